#include "engine/diet_nutrients.h"

namespace quorvel {

// Will take long-chain omega-3 grams a day from fish, fish oil and linolenic acid.
void omega3Step(const StepContext& ctx) {
  ctx.engine.Mult.Omega3HeartMult = 1;
}

// Will take magnesium (mg a day, 100..500) for heart disease.
void magnesiumStep(const StepContext& ctx) {
  ctx.engine.Mult.MagnesiumHeartMult = 1;
}

// Will take the diet's glycemic load against 120.8.
void glycemicLoadStep(const StepContext& ctx) {
  ctx.engine.Mult.GlycemicHeartMult = 1;
  ctx.engine.Mult.GlycemicGenitalMult = 1;
}

// Will take calcium (mg a day, 0 counting as 585, at most 1200).
void calciumStep(const StepContext& ctx) {
  Multipliers& m = ctx.engine.Mult;
  m.CalciumColonMult = 1;
  m.CalciumProstateMult = 1;
  m.CalciumStrokeMult = 1;
}

// Will take vitamin B6 (mg) and folate (mcg) of the diet totals and supplements.
void b6FolateStep(const StepContext& ctx) {
  ctx.engine.Mult.B6FolateMult = 1;
  ctx.engine.Mult.FolateColonMult = 1;
}

// Will take lycopene (mcg a day) and remember the first year's value.
void lycopeneStep(const StepContext& ctx) {
  ctx.engine.Mult.LycopeneMult = 1;
}

// Will move the lycopene multiplier geometrically to a new intake over 15 years.
void lycopenePhaseInStep(const StepContext&) {}

// Will take fiber (g, 7..30) and saturated fat (% of calories, 7.5..16).
void fiberSatFatStep(const StepContext& ctx) {
  Multipliers& m = ctx.engine.Mult;
  m.FiberCancerMult = 1;
  m.SatFatColonMult = 1;
  m.SatFatProstateMult = 1;
  m.SatFatBreastMult = 1;
  m.SatFatCancerMult = 1;
}

// Will score vitamins E and C, beta-carotene and selenium against their goals.
void antioxidantStep(const StepContext& ctx) {
  ctx.engine.Mult.AntioxHeartMult = 1;
  ctx.engine.Mult.AntioxCancerMult = 1;
}

// Will take zinc (mg a day, at most 25) for prostate cancer.
void zincStep(const StepContext& ctx) {
  ctx.engine.Mult.ZincProstateMult = 1;
}

// Will take fitness, vitamin C with beta-carotene and fish oil for respiratory disease.
void respiratoryStep(const StepContext& ctx) {
  Multipliers& m = ctx.engine.Mult;
  m.FitnessRespMult = 1;
  m.AntioxRespMult = 1;
  m.Omega3RespMult = 1;
}

}  // namespace quorvel
