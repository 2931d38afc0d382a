#include "engine/blood_pressure.h"

namespace quorvel {

// Will fill AverageSystolic and AverageDiastolic by age and sex (mm Hg).
void fillAverageBloodPressure(const StepContext&) {}

// Will take SystolicDeviation and DiastolicDeviation from the entered pressures.
void computeBpDeviations(const StepContext&, bool) {}

// Will compare the user's risk from pressure with the average person's of the year.
void bloodPressureStep(const StepContext& ctx) {
  ctx.engine.Mult.BpMult = 1;
  ctx.engine.Mult.BpHeartMult = 1;
}

// Will raise the systolic pressure by the diet's sodium above the limit (mg a day).
void sodiumStep(const StepContext& ctx) {
  ctx.engine.Mult.SodiumHeartMult = 1;
  ctx.engine.Mult.SodiumStrokeMult = 1;
}

// Will lower the stroke risk with potassium (mg a day, 1000..4500).
void potassiumStep(const StepContext& ctx) {
  ctx.engine.Mult.PotassiumStrokeMult = 1;
}

// Will weigh body mass and the year's blood-pressure multiplier for kidney disease.
void kidneyStep(const StepContext& ctx) {
  ctx.engine.Mult.BmiKidneyMult = 1;
  ctx.engine.Mult.BpKidneyMult = 1;
}

}  // namespace quorvel
