// The diet analysis as the screens share it: the nutrient table of the last
// forecast, and the comparison of a first diet with a changed one (a food
// added, another diet, supplements). Filled after a forecast by the screen or
// command that ran it; the forecast itself never reads any of it.
//
// Rows are numbered 1..15 in the table's fixed order (entry 0 unused); the
// comparison's columns and snapshots are numbered 1 (first diet) and 2
// (changed diet).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/cause_arrays.h"

namespace quorvel {

inline constexpr int kNutrientRows = 15;
inline constexpr int kNutrientNameLength = 22;

template <typename T>
using PerNutrient = std::array<T, kNutrientRows + 1>;

// One diet factor: the Well-Days bringing it to its healthful value would
// add, the diet's value and the healthful value (units per row: see
// nutrient_table.h).
struct NutrientRow {
  std::string rowName;  // exactly 22 characters
  double wellDays = 0;
  float dietValue = 0;
  float healthfulValue = 0;
};

using NutrientTable = PerNutrient<NutrientRow>;

// The five columns kept for the comparison screens: 1 Well-Days of the first
// diet, 2 of the changed diet, 3 diet values of the first diet, 4 the
// good-health values (set by the nutrient analysis on its own copy), 5 diet
// values of the changed diet.
using NutrientResults = std::array<PerNutrient<float>, 6>;

struct DietAnalysisState {
  bool Filled = false;  // a forecast has filled the table
  NutrientTable Table;
  PerNutrient<float> HealthfulValues{};  // the second copy of the healthful values
  NutrientResults Results{};
  // Well-Days improving the first (1) and the changed (2) diet could bring.
  std::array<double, 3> DietImprovementWellDays{};
  // Well-Days of the first diet; after a changed diet, the whole-number
  // difference changed minus first.
  float CompareWellDays = 0;
  float CholesterolScoreScale = 1;  // at most 1
  // Each disease's chance of getting it from now to the age ahead, habits as
  // entered: 1 first diet, 2 changed diet.
  std::array<PerCause<float>, 3> DiseaseRiskSnapshot{};
  // The changed diet's Well-Days less the first diet's, whole part (0 before
  // a changed diet has been forecast).
  int32_t WellDaysChange = 0;
  double FirstWellDaysNow = 0;  // Well-Days of the first diet's forecast
  bool FirstFilled = false;     // the first diet's columns hold a forecast
  // The diets compared, as the results' heading names them.
  std::string FirstDietHeading;
  std::string ChangedDietHeading;
};

// What the nutrient sort lists and who opened it.
struct NutrientSortChoice {
  int SortMode = 0;        // the measure 1..24; 0 not chosen (taken as calories)
  uint8_t SortSource = 1;  // 1 the diet's foods, 2 all foods of the library
  // 1 the diet-entry screen, 2 a single-nutrient view, the diet summary or the
  // sort itself, 3 the antioxidant view's "Value Food Changes", 0 after a view
  // went back to the diet analysis.
  uint8_t SortOpener = 0;
  uint8_t ResultsView = 0;  // 2 while the results show the improvements of the user's diet
};

}  // namespace quorvel
