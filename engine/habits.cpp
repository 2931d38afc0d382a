#include "engine/habits.h"

namespace quorvel {

// Will take the J-shaped effect of drinks a week on heart disease and their harm elsewhere.
void alcoholStep(const StepContext& ctx) {
  Multipliers& m = ctx.engine.Mult;
  m.AlcoholHeartMult = 1;
  m.AlcoholCancerMultE = 1;
  m.AlcoholCancerMultA = 1;
}

// Will lower cancers by the years of regular aspirin (at most 20).
void aspirinCancerStep(const StepContext& ctx) {
  ctx.engine.Mult.AspirinCancerMult = 1;
}

// Will lower heart disease by the aspirin tablets a week.
void aspirinHeartStep(const StepContext&) {}

// Will raise flu and pneumonia deaths without the yearly shots.
void fluStep(const StepContext& ctx) {
  ctx.engine.Mult.FluMult = 1;
}

// Will weigh C-reactive protein (mg/l) against 1.15 by the cholesterol level.
void crpStep(const StepContext&) {}

// Will weigh vehicle, seat belt, speed, miles a year and phone use.
void drivingStep(const StepContext& ctx) {
  ctx.engine.Mult.DrivingMult = 1;
}

// Will weigh hours of sleep against 7 or 8.
void sleepStep(const StepContext& ctx) {
  ctx.engine.Mult.SleepHeartMult = 1;
  ctx.engine.Mult.SleepStrokeMult = 1;
}

// Will take 0.7 + 0.02 x the stress score.
void stressStep(const StepContext& ctx) {
  ctx.engine.Mult.StressMult = 1;
}

// Will take 1.3 with periodontal disease.
void periodontalStep(const StepContext& ctx) {
  ctx.engine.Mult.PeriodontalMult = 1;
}

// Will take the hair condition code / 10.
void baldnessStep(const StepContext& ctx) {
  ctx.engine.Mult.BaldnessMult = 1;
}

// Will lower risks by the interval of medical examinations.
void examStep(const StepContext&) {}

}  // namespace quorvel
