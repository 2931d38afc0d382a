// MealTotals: a diet's nutrient sums per meal and for the whole day, as the
// check screen forms them from the diet lines. Slots 1 breakfast, 2 lunch,
// 3 dinner, 4 snacks, 5 the whole day; entry 0 unused. Amounts are per day
// (a weekly diet's lines count one seventh), in the units of FoodRecord.
#pragma once

#include <array>
#include <cstdint>

namespace quorvel {

inline constexpr int kDaySlot = 5;

struct MealSlot {
  // Whole numbers: every addition is rounded (halves to even).
  int32_t calories = 0;
  int32_t calciumMg = 0;
  // Single precision sums.
  float polyFatG = 0;
  float transFatG = 0;
  float folateMcg = 0;
  float dhaEpaG = 0;
  float omega3TotalMg = 0;
  // Double precision sums.
  double proteinG = 0;
  double carbohydrateG = 0;
  double totalFatG = 0;
  double saturatedFatG = 0;
  double monoFatG = 0;
  double cholesterolMg = 0;
  double fiberG = 0;
  double betaCaroteneIU = 0;
  double vitaminB6Mg = 0;
  double vitaminB12 = 0;
  double vitaminCMg = 0;
  double vitaminEIU = 0;
  double sodiumMg = 0;
  double potassiumMg = 0;
  double magnesiumMg = 0;
  double zincMg = 0;
  double seleniumMcg = 0;
  double lycopeneMcg = 0;
  double linolenicG = 0;
  double glycemicLoad = 0;
  double luteinZeaxanthin = 0;
  // Percent of the slot's calories (fat 9, carbohydrate 4.1, protein 4 kcal/g),
  // scaled so that the day's fat, carbohydrate and protein add up to 100.
  double fatPct = 0;
  double carbPct = 0;
  double proteinPct = 0;
  double monoFatPct = 0;
  double polyFatPct = 0;
  float satFatPct = 0;
  float transFatPct = 0;
};

using MealTotals = std::array<MealSlot, kDaySlot + 1>;

}  // namespace quorvel
