#include "engine/body_fitness.h"

namespace quorvel {

// Will fill AverageCfr: 117 up to 14, then 100 + 0.12 x (50 - age), within 80..150.
void fillAverageCfr(const StepContext&) {}

// Will take the measured or estimated CFR against the average of the present age.
void fitnessSurplusStep(const StepContext& ctx) {
  ctx.engine.FitnessSurplus = 0;
}

// Will lower heart and cancer risks exponentially with the fitness surplus.
void fitnessStep(const StepContext& ctx) {
  ctx.engine.Mult.FitnessHeartMult = 1;
  ctx.engine.Mult.FitnessCancerMult = 1;
}

// Will evaluate the body-mass curves of each cause (kg/m^2) by sex.
void bodyMassStep(const StepContext& ctx) {
  Multipliers& m = ctx.engine.Mult;
  m.BmiHeartMult = 1;
  m.BmiOtherMult = 1;
  m.BmiOtherCancerMult = 1;
  m.BmiColonMult = 1;
  m.BmiProstateMult = 1;
  m.BmiBreastMult = 1;
}

// Will weigh height (inches from 64 for women, 68 for men, within 6) for heart and cancer.
void heightStep(const StepContext& ctx) {
  ctx.engine.Mult.HeightHeartMult = 1;
  ctx.engine.Mult.HeightCancerMult = 1;
}

// Will raise arthritis with body mass and lower it with fitness.
void arthritisStep(const StepContext& ctx) {
  ctx.engine.Mult.BmiArthritisMult = 1;
  ctx.engine.Mult.FitnessArthritisMult = 1;
}

// Will weigh thinness, fitness, hormones and calcium (mg a day) for bone loss.
void osteoporosisStep(const StepContext& ctx) {
  Multipliers& m = ctx.engine.Mult;
  m.BmiBoneMult = 1;
  m.FitnessBoneMult = 1;
  m.CalciumBoneMult = 1;
}

}  // namespace quorvel
