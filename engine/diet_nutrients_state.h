// What the diet nutrient steps keep between the years and passes of a
// forecast, beyond the multipliers they set (multipliers.h). Reset at age 1 of
// every full forecast; the lycopene values of the first year then last through
// the recomputations that follow.
#pragma once

namespace quorvel {

struct DietNutrientsState {
  // Lycopene multiplier (before its limits) of the first year of the full
  // forecast, and the yearly factor that moves it to a changed intake.
  float LycopeneFirst = 1;
  float LycopeneStep = 1;
  // Antioxidant values of the diet alone and of diet plus supplements, taken in
  // the habit years (18 and the year after the present age).
  float HeartAntioxDiet = 1;
  float CancerAntioxDiet = 1;
  float HeartAntioxSupp = 1;
  float CancerAntioxSupp = 1;
  // Score of the antioxidant intake of pass 1 for the diet views: 100 meets the
  // goal, at most 100, negative for very little.
  int AntioxidantIndex = 0;
};

}  // namespace quorvel
