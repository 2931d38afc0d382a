// Family history, diabetes, dementia and macular degeneration multipliers:
// the diseases of relatives, the years with diabetes, and the multipliers of
// the three diseases built mostly from other factors.
#pragma once

#include "engine/engine.h"

namespace quorvel {

// FamilyCardioMult, FamilyDiabetesMult and FamilyCancerMult.
void familyHistoryStep(const StepContext& ctx);
// The diabetes multipliers and the diabetes multipliers of heart disease and cancers.
void diabetesStep(const StepContext& ctx);
// The dementia multipliers.
void dementiaStep(const StepContext& ctx);
// The health and diet factors of macular degeneration.
void macularStep(const StepContext& ctx);
// MacularHealth, MacularDiet and MacularCholMult of the year, from the factors.
void macularCombination(const StepContext& ctx);

}  // namespace quorvel
