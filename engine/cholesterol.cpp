#include "engine/cholesterol.h"

namespace quorvel {

// Will fill AverageLipids (mg/dl) by age and sex.
void fillAverageLipids(const StepContext&) {}

// Will read the dated tests of the user's history file into CholesterolTests.
void readCholesterolTests(const StepContext&) {}

// Will scale the average profile by the ratios of the user's tests.
void buildUserLipids(const StepContext&) {}

// Will keep a copy of the user's total, LDL and HDL rows.
void saveLipidProfile(const StepContext&) {}

// Will put the saved rows back.
void restoreLipidProfile(const StepContext&) {}

// Will turn the diet's fats, cholesterol and fiber into a cholesterol change (mg/dl) and its risk.
void dietCholesterolStep(const StepContext& ctx) {
  ctx.engine.Mult.DietCholMult = 1;
  ctx.engine.Mult.TransFatMult = 1;
}

// Will compare the user's HDL ratio and triglycerides with the average person's.
void lipidMultipliersStep(const StepContext& ctx) {
  ctx.engine.Mult.HdlMult = 1;
  ctx.engine.Mult.TriglycerideMult = 1;
  ctx.engine.Mult.CholRiskRatio = 1;
}

// Will set Plaque to 0.
void resetPlaque(const StepContext&) {}

// Will clear ArteryNarrowingPct.
void clearArteryNarrowing(const StepContext& ctx) {
  ctx.engine.ArteryNarrowingPct.fill(0);
}

// Will grow Plaque from LDL above 50 mg/dl and derive NarrowingPct.
void coronaryPlaqueStep(const StepContext&) {}

}  // namespace quorvel
