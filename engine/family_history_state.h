// What the family history, diabetes, dementia and macular degeneration steps
// keep between the years and passes of a forecast, beyond the multipliers they
// set (multipliers.h).
#pragma once

namespace quorvel {

struct FamilyHistoryState {
  // The year's body-mass factor of diabetes before the women's correction:
  // exp(0.227 x BMI - 4.64) / k, BMI within 18..38. Set by the diabetes step
  // every year from 18; the kidney step of the same year reads it.
  float BmiDiabetesBase = 1;
};

}  // namespace quorvel
