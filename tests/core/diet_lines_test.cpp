// The working diet's lines: foods outside the library, and the weight change.
#include "diet/diet_lines.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

FoodLibrary smallLibrary() {
  FoodLibrary library;
  library.FoodCount = 2;
  library.FoodTable.assign(3, FoodRecord{});
  library.FoodDisplayNames = {"", "TOAST 1 SLICE", "RICE 1 CUP"};
  library.FoodTable[1].calories = 100;
  library.FoodTable[2].calories = 200;
  library.FoodTable[2].carbohydrateG = 45;
  library.FoodTable[2].fiberG = 1;
  return library;
}

TEST(DietLines, AFoodOutsideTheLibraryAddsNothingAndShowsAsUnknown) {
  const FoodLibrary library = smallLibrary();
  DietState diet;
  diet.DailyDietNumber = 1;
  EXPECT_EQ(addLine(diet, library, 3, 1, 0, kLunch), AddLineResult::NotInLibrary);
  EXPECT_EQ(addLine(diet, library, 1, 2, 0, kLunch), AddLineResult::Added);
  DietLine damaged = diet.DietLines[0];
  damaged.foodNumber = 999;  // a damaged record of the diet file
  diet.DietLines.push_back(damaged);
  EXPECT_EQ(dietListItem(diet.DietLines[0], library), "TOAST 1 SLICE          2");
  EXPECT_EQ(dietListItem(diet.DietLines[1], library), "UNKNOWN FOOD #999      2");
  EXPECT_EQ(calorieSummary(diet, library, 2000).dietCalories, 200);
}

TEST(DietLines, WeightChangeWeighsCarbohydrateAndOtherCalories) {
  const FoodLibrary library = smallLibrary();
  DietState diet;
  diet.DailyDietNumber = 1;
  for (int i = 0; i < 10; ++i) addLine(diet, library, 2, 1, 0, kDinner);  // 2000 kcal
  const CalorieSummary summary = calorieSummary(diet, library, 2000);
  EXPECT_EQ(summary.dietCalories, 2000);
  EXPECT_EQ(summary.netCarbPercent, 88);  // 400 x (450 - 10) / 2000
  // 2000 x 0.07 x (88 / 2500 + 12 / 4500) less the average 2000 x 3.5 x (1/4500 + 1/2500)
  EXPECT_NEAR(summary.weeklyWeightChange, 5.3013 - 4.3556, 1e-3);
  DietState none;
  EXPECT_EQ(calorieSummary(none, library, 2000).netCarbPercent, 0);
  EXPECT_LT(none.WeeklyWeightChange, 0);  // eating nothing loses weight
}

}  // namespace
}  // namespace quorvel
