// The nutrient table: after every forecast, the part of the person's possible
// gain in Well-Days that a better diet could bring is divided among 15 diet
// factors. Each factor's Well-Days are
//   q x FactorShare,  q = 0.0001 x (WellDaysGood - WellDaysNow) x DietShare,
// with DietShare the diet's share of the good-habits gain (factor entry 380,
// percent) and FactorShare the factor's share of the diet's part (entries
// 418..433, percent). Beside them stand the diet's value and the healthful one.
//
// Rows, in their fixed order, with the diet value's units:
//   1 saturated fat, % of calories      9 calcium, mg/day
//   2 fiber, g/day                     10 magnesium, mg/day
//   3 antioxidant index, 0..100        11 potassium, mg/day
//   4 diet cholesterol score, 0..50    12 zinc, mg/day
//   5 folic acid, mcg/day              13 lycopene, mcg/day
//   6 omega-3 as DHA+EPA, mg/day       14 glycemic load, per day
//   7 trans fat, % of calories         15 lutein, mg/day
//   8 sodium, mg/day
// Supplements count (rows 5, 6, 9..12, 15) only when the forecast took them.
#pragma once

#include <string>
#include <string_view>

#include "analysis/diet_analysis_state.h"
#include "engine/engine.h"
#include "records/food_record.h"

namespace quorvel {

namespace nutrient_row {
inline constexpr int kSaturatedFat = 1;
inline constexpr int kFiber = 2;
inline constexpr int kAntioxidants = 3;
inline constexpr int kCholesterolScore = 4;
inline constexpr int kFolicAcid = 5;
inline constexpr int kOmega3 = 6;
inline constexpr int kTransFat = 7;
inline constexpr int kSodium = 8;
inline constexpr int kCalcium = 9;
inline constexpr int kMagnesium = 10;
inline constexpr int kPotassium = 11;
inline constexpr int kZinc = 12;
inline constexpr int kLycopene = 13;
inline constexpr int kGlycemicLoad = 14;
inline constexpr int kLutein = 15;
}  // namespace nutrient_row

// The row's 22-character name ("Diet Saturated Fat    ").
const std::string& nutrientRowName(int row);
// The factor-table entry that holds the row's share of the diet's gain.
int nutrientFactorEntry(int row);

// The diet cholesterol score: how far the diet's fats, cholesterol and fiber
// would raise total cholesterol above a healthful diet's (mg/dl):
//   s = (sat% - 7.5) x 1.4 + (15 - mono%) x 0.3 + (9 - poly%) x 0.8
//     + (cholesterol mg - 150) x 0.06 + (trans% - 3) x 1.5 + (25 - fiber g) x 1.2
// with the fats in percent of calories. The value is Int(s + 0.5), at most 50;
// above 50 the scale is 50 / value, else 1.
struct CholesterolScore {
  float value = 0;
  float scale = 1;
};
CholesterolScore dietCholesterolScore(const FoodRecord& dayTotals);

// The table of a finished forecast (its diet, supplements, needs, shares and
// Well-Days), without touching any comparison.
NutrientTable nutrientTableOf(const Engine& forecast);

// After a forecast: the table, and the comparison's columns of the first diet
// (the forecast compared nothing) or of the changed diet (it valued a food,
// another diet or supplements). `dietHeading` names the diet forecast.
void fillNutrientTable(const Engine& forecast, DietAnalysisState& analysis,
                       std::string_view dietHeading = {});

// True when the forecast valued a change (a food, another diet, supplements).
bool comparesDiets(DietCompare mode);

}  // namespace quorvel
