// Cholesterol, lipid profile and coronary plaque: the average and the user's
// lipid profile by age, the cholesterol change the diet predicts, the lipid
// multipliers of heart disease and stroke, and a yearly plaque model.
#pragma once

#include "engine/engine.h"

namespace quorvel {

// Average total, LDL and HDL cholesterol and triglycerides for ages 1..110.
void fillAverageLipids(const StepContext& ctx);
// Reads the user's cholesterol history file (ages at test and values).
void readCholesterolTests(const StepContext& ctx);
// The user's profile by age from the history, or the average without one.
void buildUserLipids(const StepContext& ctx);
// The saved copy of the user's profile, taken after it is built and restored
// at the start of every pass that begins after the present age.
void saveLipidProfile(const StepContext& ctx);
void restoreLipidProfile(const StepContext& ctx);
// DietCholMult, TransFatMult and, at age 1, CholGeneticMult.
void dietCholesterolStep(const StepContext& ctx);
// HdlMult, TriglycerideMult and CholRiskRatio of the year.
void lipidMultipliersStep(const StepContext& ctx);
// The plaque accumulator starts at 0 in the first year of a full forecast.
void resetPlaque(const StepContext& ctx);
// Clears the estimated artery narrowing of both passes.
void clearArteryNarrowing(const StepContext& ctx);
// The year's plaque growth and the estimated artery narrowing.
void coronaryPlaqueStep(const StepContext& ctx);

}  // namespace quorvel
