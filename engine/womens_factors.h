// Women's factors multipliers: reproductive history, menopause, birth-control
// pills, female hormones, mammograms and internal examinations, for breast,
// genital and colorectal cancer, heart disease and stroke. Women only: for a
// man the life table never runs these steps and the multipliers stay 1.
#pragma once

#include <optional>

#include "engine/engine.h"
#include "records/user_record.h"

namespace quorvel {

// ---- Steps, run by the life table (year_schedule.h). ----

void reproductiveFactorsStep(const StepContext& ctx);  // ReproductiveMult (age 1)
void menopauseBaseStep(const StepContext& ctx);        // MenopauseBase (age 1)
void pillStep(const StepContext& ctx);                 // the pill multipliers (age 1)
// The pill multipliers of the year: faded for each year since the pill was
// stopped, up to ten; safe to run in any year of any pass.
void pillFadeStep(const StepContext& ctx);
// MenopauseMult: MenopauseBase from the menopause age on, 1 before.
void menopauseStep(const StepContext& ctx);
void mammogramStep(const StepContext& ctx);        // MammogramMult
void internalExamStep(const StepContext& ctx);     // InternalExamMult
void pillRiskFactorsStep(const StepContext& ctx);  // PillRiskFactors at 40, pass 1
void hormonesStep(const StepContext& ctx);         // the hormone multipliers

// ---- The formulas. Ages in whole years; multipliers 1 = no effect. ----

// Breast-cancer multiplier of the first period, the children, the months each
// was breast-fed and the age at the first child; at least 0.4.
float reproductiveMultiplier(const UserRecord& woman);

// Breast-cancer multiplier from the menopause age on: 1.028 a year against 48,
// the years limited to -10..12, scaled to 1 at 50 (0.72..1.32).
float menopauseBase(int menopauseAge);

struct PillMultipliers {
  float genital = 1;
  float colon = 1;
  float breast = 1;
};

// The pill multipliers for pills taken from startAge to stopAge; all 1 when
// startAge is 10 or less (no pills).
PillMultipliers pillMultipliers(int startAge, int stopAge);

// The pill multipliers `yearsStopped` years after stopping: each year the excess
// over 1 keeps 0.955 of itself (genital, colorectal) or 0.75 (breast), for at
// most ten years; then they hold.
PillMultipliers fadedPillMultipliers(const PillMultipliers& unfaded, int yearsStopped);

// The mean of the pill multipliers weighted by the year's incidence of their
// cancers (genital, colorectal, breast); the plain mean when all three are 0.
float pillCancerMean(const PillMultipliers& pill, float genitalIncidence, float colonIncidence,
                     float breastIncidence);

// Breast-cancer multiplier at `age` of mammograms every `interval` years since
// `startAge`: exp(k x years), the years at most 20. Nothing (the previous value
// holds) for an interval of 4 or more, or before the first mammogram year.
std::optional<float> mammogramMultiplier(int age, int startAge, int interval);

// Genital-cancer multiplier of internal examinations every `interval` years (0
// none); nothing (the previous value holds) for an interval above 3.
std::optional<float> internalExamMultiplier(int interval);

struct HormoneUse {
  int startAge = 0;
  int stopAge = 0;  // 110 when not stopping
  int type = 0;     // 1 estrogen, 2 estrogen with progestin
  bool hysterectomy = false;
  int latestTestAge = 0;  // age at the latest cholesterol test, 0 none
};

struct HormoneMultipliers {
  float heart = 1;
  float stroke = 1;
  float breast = 1;
  float genital = 1;
  float colon = 1;
};

// The hormone multipliers of the year `age`, from those of the year before:
// recomputed while she takes them, carried for two years after stopping, then
// back to 1 (genital cancer after four years).
HormoneMultipliers hormoneYear(const HormoneUse& use, int age, HormoneMultipliers previous);

}  // namespace quorvel
