// Smoking multipliers: per cause, growing with the years smoked and the
// square root of the amount, fading after smoking stops; the smoking
// multiplier of accidents; the Well-Days costs of polluted and smoky air.
#pragma once

#include "engine/engine.h"

namespace quorvel {

// ---- Steps, run by the life table (year_schedule.h). ----

// Start and stop ages and inhaling from the working record, at the start of
// every first pass; SmokingAmount too at the full-forecast setup (age 1).
void takeSmokingInputs(const StepContext& ctx);
// AirPollutionWellDays and SecondhandSmokeWellDays (shown, never applied).
void environmentWellDays(const StepContext& ctx);
// SmokingMult of every cause for the year; SmokingAmount while the user smokes.
void smokingStep(const StepContext& ctx);
// SmokingAccidentMult.
void smokingAccidentStep(const StepContext& ctx);

// ---- The formulas. ----

// Years smoked by `age` (0..65): up to the present year while smoking, up to
// the stop age after it; 0 before starting, when nothing was ever smoked, and
// when the stop age lies below the start age.
int smokingYears(int age, int startAge, int stopAge, float amount);

// The smoking multiplier of `cause` (1..19) in the year of `age`, after
// `years` smoked at `amount` cigarette equivalents a day, with inhaling code
// `inhale` (1..4). Faded by the cause's yearly factor for every year past
// `stopAge`; lung cancer at most 80; 1 for arthritis and for a woman's cause 7.
double causeSmokingMult(int cause, int age, bool female, int inhale, int years, float amount,
                        int stopAge);

// Well-Days lost to the air of the environment code (1 rural .. 4
// urban/industrial) and to the smoke of others (1 none .. 4 quite a bit),
// against the best code; `previous` for a code outside 1..4.
float airPollutionWellDays(int environmentCode, float previous);
float secondhandSmokeWellDays(int exposureCode, float previous);

}  // namespace quorvel
