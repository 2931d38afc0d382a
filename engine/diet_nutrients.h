// Diet nutrient multipliers: the day's nutrient totals of the diet and the
// supplements, each limited to a range and put through a curve that makes the
// average person's multiplier about 1 (a sex constant divides the curve), then
// limited once more.
//
// Units, all per day: omega-3 and fiber in g, fish oil in mg of DHA+EPA,
// magnesium, calcium, vitamins B6 and C and zinc in mg, folate, lycopene and
// selenium in mcg, vitamin E and beta-carotene in IU, saturated fat in percent
// of calories, glycemic load in its own units. Amounts below 0 count as 0.
// Every multiplier is 1 for no effect.
#pragma once

#include "engine/engine.h"

namespace quorvel {

// ---- The curves, free of the engine. ----

// Long-chain omega-3 (g of DHA+EPA equivalents) for heart disease and stroke,
// within 0.6..1.2 (0.25 g: 0.867 for a woman, 1.068 for a man).
float omega3HeartMultOf(double omega3G, bool female);

// Magnesium of diet and supplements (mg); 0 (no diet) gives 1, otherwise the
// amount counts within 100..500 and the multiplier lies within 0.825..1.1.
float magnesiumHeartMultOf(double magnesiumMg, bool female);

// Glycemic load against 120.8: heart disease and stroke; women's genital cancer
// (1 for men). Unlimited.
float glycemicHeartMultOf(double glycemicLoad, bool female);
float glycemicGenitalMultOf(double glycemicLoad, bool female);

// Calcium of diet and supplements (mg): 0 (no diet) counts as the average 585,
// at most 1200.
struct CalciumMultipliers {
  float colon = 1;
  float prostate = 1;  // acts on men only
  float stroke = 1;
};
CalciumMultipliers calciumMultipliersOf(double calciumMg, bool female);

// Vitamin B6 (mg, counted within 1..5) and folate (mcg, within 150..800) for
// heart disease and stroke, within 0.65..1.1; folate for colorectal cancer, at
// least 0.6.
float b6FolateMultOf(double vitaminB6Mg, double folateMcg, bool female);
float folateColonMultOf(double folateMcg, bool female);

// Lycopene (mcg) before its limits: exp(-0.00015 L) / K.
float lycopeneValueOf(double lycopeneMcg, bool female);
// The yearly factor that takes the first year's value to `target` in 15 years.
float lycopeneYearFactor(float first, float target);
// The value `yearsAfterNow` (n) years after the present age while a changed
// intake phases in: first x factor^n for n = 1..15, the target otherwise.
float lycopenePhasedValue(float first, float factor, int yearsAfterNow, float target);
// The multiplier of lung, digestive, breast, colorectal and prostate or genital
// cancer: the value within 0.645..1.29.
float lycopeneMultOf(float value);

// Fiber (g, counted within 7..30) for breast, colorectal and prostate or
// genital cancer.
float fiberCancerMultOf(double fiberG, bool female);

// Saturated fat (percent of calories, counted within 7.5..16) for the cancers.
struct SatFatMultipliers {
  float colon = 1;     // 0.64..1.49
  float prostate = 1;  // prostate or genital cancer, 0.65..1.46
  float breast = 1;    // women, 0.9..1.1; 1 for men
  float cancer = 1;    // lung, digestive and other cancers, 0.77..1.26
};
SatFatMultipliers satFatMultipliersOf(double satFatPct, bool female);

// The four antioxidants of a day. Each counts up to its cap (vitamin E 200 IU,
// vitamin C 500 mg, beta-carotene 12000 IU, selenium 150 mcg) and by its square
// root; beta-carotene weighs a third (x 0.333).
struct AntioxidantIntake {
  double vitaminEIU = 0;
  double vitaminCMg = 0;
  double betaCaroteneIU = 0;
  double seleniumMcg = 0;
};
// Heart value (heart, stroke, dementia, other disease) and cancer value, each at
// least 0.6 and unlimited above (nothing at all: exp(0.825) and exp(0.878)).
float antioxidantHeartValueOf(const AntioxidantIntake& intake);
float antioxidantCancerValueOf(const AntioxidantIntake& intake);
// The antioxidant index the diet views show: 100 meets the goal, at most 100,
// -33 for nothing at all (no lower limit).
int antioxidantIndexOf(const AntioxidantIntake& intake);
// Supplements take full effect over 20 years: the weighted mean of the diet and
// the supplement values `yearsAfterNow` (1..20) years after the present age,
// the supplement value from the 21st year on.
float antioxidantPhasedValue(float diet, float withSupplements, int yearsAfterNow);

// Zinc of diet and supplements (mg, at most 25) for prostate cancer (men).
float zincProstateMultOf(double zincMg);

// Respiratory disease: fitness (CFR surplus over the average of the age);
// vitamin C (mg, counted within 50..300) with beta-carotene (IU); fish oil
// (mg of DHA+EPA, at least 0.55).
float fitnessRespMultOf(double fitnessSurplus);
float antioxidantRespMultOf(double vitaminCMg, double betaCaroteneIU, bool female);
float omega3RespMultOf(double fishOilMg, bool female);

// ---- The steps the year schedule runs. ----

void omega3Step(const StepContext& ctx);        // Omega3HeartMult
void magnesiumStep(const StepContext& ctx);     // MagnesiumHeartMult
void glycemicLoadStep(const StepContext& ctx);  // GlycemicHeartMult, GlycemicGenitalMult
void calciumStep(const StepContext& ctx);       // calcium for stroke, colon, prostate
void b6FolateStep(const StepContext& ctx);      // B6FolateMult, FolateColonMult
// LycopeneMult. At age 1 of a full forecast it also resets the module's state
// (it is the first of these steps to run there) and keeps the first year's value.
void lycopeneStep(const StepContext& ctx);
void lycopenePhaseInStep(const StepContext& ctx);  // a changed lycopene intake over 15 years
void fiberSatFatStep(const StepContext& ctx);      // fiber and saturated fat for the cancers
void antioxidantStep(const StepContext& ctx);      // AntioxHeartMult, AntioxCancerMult, the index
void zincStep(const StepContext& ctx);             // ZincProstateMult (men)
void respiratoryStep(const StepContext& ctx);      // fitness, omega-3 and vitamin C for the lungs

}  // namespace quorvel
