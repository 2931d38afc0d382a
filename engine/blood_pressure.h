// Blood pressure, sodium, potassium and kidney multipliers: the average
// pressures by age and sex, the user's deviation from them, and the relative
// risks they give for heart disease, stroke, diabetes and kidney disease.
#pragma once

#include "engine/engine.h"

namespace quorvel {

// Average systolic and diastolic pressure for ages 1..110.
void fillAverageBloodPressure(const StepContext& ctx);
// The user's pressures less the averages at ageNow; `firstYear` at age 1 of a
// full forecast, when the deviations before a treatment are also taken.
void computeBpDeviations(const StepContext& ctx, bool firstYear);
// BpMult of the year; BpHeartMult in the year after the present age.
void bloodPressureStep(const StepContext& ctx);
// SodiumHeartMult and SodiumStrokeMult from the diet's sodium.
void sodiumStep(const StepContext& ctx);
// PotassiumStrokeMult from the diet's and supplements' potassium.
void potassiumStep(const StepContext& ctx);
// BmiKidneyMult and BpKidneyMult.
void kidneyStep(const StepContext& ctx);

}  // namespace quorvel
