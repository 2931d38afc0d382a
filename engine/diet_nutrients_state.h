// What the diet nutrient steps keep between the years and passes of a
// forecast, beyond the multipliers they set (multipliers.h).
#pragma once

namespace quorvel {

struct DietNutrientsState {};

}  // namespace quorvel
