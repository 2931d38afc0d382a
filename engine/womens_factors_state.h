// What the women's factors steps keep between the years and passes of a
// forecast, beyond the multipliers they set (multipliers.h). Set at age 1 of a
// full forecast of a woman and reused by every later pass and recomputation.
#pragma once

namespace quorvel {

struct WomensFactorsState {
  // Breast-cancer multiplier from the menopause age on (about 0.68..1.32).
  float MenopauseBase = 1;
  // The pill multipliers of genital, colorectal and breast cancer as set at
  // age 1, before they fade in the years after the pill is stopped.
  float PillGenitalUnfaded = 1;
  float PillColonUnfaded = 1;
  float PillBreastUnfaded = 1;
};

}  // namespace quorvel
