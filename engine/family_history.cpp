#include "engine/family_history.h"

namespace quorvel {

// Will weigh the age at onset of relatives' heart disease, stroke, diabetes and cancer.
void familyHistoryStep(const StepContext& ctx) {
  Multipliers& m = ctx.engine.Mult;
  m.FamilyCardioMult = 1;
  m.FamilyDiabetesMult = 1;
  m.FamilyCancerMult = 1;
}

// Will weigh body mass, fitness, glycemic load, fiber, magnesium, sugar and years of diabetes.
void diabetesStep(const StepContext& ctx) {
  Multipliers& m = ctx.engine.Mult;
  m.BmiDiabetesMult = 1;
  m.FitnessDiabetesMult = 1;
  m.GlycemicDiabetesMult = 1;
  m.FiberDiabetesMult = 1;
  m.MagnesiumDiabetesMult = 1;
  m.SugarMult = 1;
}

// Will weigh body mass, fitness, family, diabetes, omega-3, folate and aspirin.
void dementiaStep(const StepContext& ctx) {
  Multipliers& m = ctx.engine.Mult;
  m.BmiDementiaMult = 1;
  m.FitnessDementiaMult = 1;
  m.Omega3DementiaMult = 1;
  m.FolateDementiaMult = 1;
  m.AspirinDementiaMult = 1;
}

// Will weigh body mass, fitness, pressure, diabetes, eyes and family (health), and
// lutein, antioxidants, fats and omega-3 (diet).
void macularStep(const StepContext& ctx) {
  Multipliers& m = ctx.engine.Mult;
  m.BmiMacularMult = 1;
  m.FitnessMacularMult = 1;
  m.BpMacularMult = 1;
  m.LuteinMult = 1;
  m.AntioxMacularMult = 1;
  m.FatMacularMult = 1;
  m.Omega3MacularMult = 1;
}

void macularCombination(const StepContext& ctx) {
  Multipliers& m = ctx.engine.Mult;
  m.MacularHealth = m.FamilyMacularMult * m.EyeColorMult * m.CataractMult * m.HdlMult *
                    m.DiabetesMacularMult * m.BpMacularMult * m.FitnessMacularMult *
                    m.BmiMacularMult;
  m.MacularDiet = m.LuteinMult * m.AntioxMacularMult * m.FatMacularMult * m.Omega3MacularMult;
  // A profile equal to the average one (ratio exactly 1) takes the diet's cholesterol instead.
  m.MacularCholMult = m.CholRiskRatio == 1 ? m.DietCholMult : m.CholRiskRatio;
}

}  // namespace quorvel
