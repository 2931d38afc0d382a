#include "engine/womens_factors.h"

namespace quorvel {

// Will weigh the first period, children, breast-feeding and the age at the first child.
void reproductiveFactorsStep(const StepContext& ctx) {
  ctx.engine.Mult.ReproductiveMult = 1;
}

// Will weigh the menopause age against 48 (1 at the default 50).
void menopauseBaseStep(const StepContext&) {}

// Will set the genital, colon and breast multipliers of pill use.
void pillStep(const StepContext& ctx) {
  Multipliers& m = ctx.engine.Mult;
  m.PillGenitalMult = 1;
  m.PillColonMult = 1;
  m.PillBreastMult = 1;
}

// Will set MenopauseMult to the menopause base from the menopause age on.
void menopauseStep(const StepContext& ctx) {
  ctx.engine.Mult.MenopauseMult = 1;
}

// Will lower breast cancer by the years of regular mammograms.
void mammogramStep(const StepContext& ctx) {
  ctx.engine.Mult.MammogramMult = 1;
}

// Will lower genital cancer by the interval of internal examinations.
void internalExamStep(const StepContext& ctx) {
  ctx.engine.Mult.InternalExamMult = 1;
}

// Will record the pill multipliers at 40 for the views.
void pillRiskFactorsStep(const StepContext&) {}

// Will weigh the years on estrogen or estrogen with progestin.
void hormonesStep(const StepContext& ctx) {
  Multipliers& m = ctx.engine.Mult;
  m.HormoneHeartMult = 1;
  m.HormoneStrokeMult = 1;
  m.HormoneBreastMult = 1;
  m.HormoneGenitalMult = 1;
  m.HormoneColonMult = 1;
}

}  // namespace quorvel
