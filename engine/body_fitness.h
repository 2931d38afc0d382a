// Body size and fitness multipliers: body-mass index, height and
// cardiofitness (CFR) turned into risk multipliers, the fitness surplus every
// other module uses, and the body and fitness factors of arthritis and
// osteoporosis.
#pragma once

#include "engine/engine.h"

namespace quorvel {

// AverageCfr for ages 1..110.
void fillAverageCfr(const StepContext& ctx);
// FitnessSurplus: the user's CFR less the average at ageNow, at least -15.
void fitnessSurplusStep(const StepContext& ctx);
// FitnessHeartMult and FitnessCancerMult.
void fitnessStep(const StepContext& ctx);
// The body-mass multipliers of heart disease, other diseases and the cancers.
void bodyMassStep(const StepContext& ctx);
// HeightHeartMult and HeightCancerMult.
void heightStep(const StepContext& ctx);
// BmiArthritisMult and FitnessArthritisMult.
void arthritisStep(const StepContext& ctx);
// BmiBoneMult, FitnessBoneMult, HormoneBoneMult and CalciumBoneMult.
void osteoporosisStep(const StepContext& ctx);

}  // namespace quorvel
