// Changes to the working diet (DietState::DietLines) as foods are entered and
// removed, and the running calorie summary the entry screen shows.
#pragma once

#include <string>

#include "diet/diet_state.h"
#include "diet/food_library.h"

namespace quorvel {

enum class AddLineResult {
  Added,
  ReplacedLast,  // the diet was full (200 lines): the new line replaced line 200
  NotInLibrary,  // the food number lies outside the library: nothing added
};

// Adds a line for food `foodNumber` eaten at `meal`: `portionEntry` portions
// (daily), or `portionEntry` x `timesPerWeek` portions (weekly; 1 when that
// gives 0). The line takes the food's display name cut to 22 characters, the
// diet's numbers and today's date. When a single food is being valued, the
// first line beyond the loaded ones becomes the valued food.
AddLineResult addLine(DietState& diet, const FoodLibrary& food, int foodNumber, float portionEntry,
                      float timesPerWeek, int meal);

// Deletes line `index` (0-based) of the working diet; the lines after it move
// up. A diet loaded with lines is no longer the saved one.
void removeLine(DietState& diet, int index);

// The entry screen's summary of the lines as they stand. Per day; a weekly
// diet's portions count one seventh.
struct CalorieSummary {
  int16_t dietCalories = 0;  // whole part of (calories + 0.5)
  double saturatedFatG = 0;
  double carbohydrateG = 0;
  double saturatedFatPct = 0;    // 900 x saturated fat / calories; 0 without calories
  int netCarbPercent = 0;        // carbohydrate less fiber, percent of calories
  float weeklyWeightChange = 0;  // lb a week against the average person's calories
};

// Computes the summary and stores DietCalories, NetCarbPercent and
// WeeklyWeightChange in `diet`. A line whose food lies outside the library
// adds nothing.
CalorieSummary calorieSummary(DietState& diet, const FoodLibrary& food, int averageCalories);

// The food of line `foodNumber`, or a blank food when the number lies
// outside the library.
const FoodRecord& dietFood(const FoodLibrary& food, int foodNumber);

// The diet-list item of a line: the 22-character name, a blank and the
// portions rounded to one decimal; a food outside the library shows as unknown.
std::string dietListItem(const DietLine& line, const FoodLibrary& food);

// LinePortions taken from the lines' portions.
void fillLinePortions(DietState& diet);

// The whole food value text of a valued amount: "2 port/day", "1.5 port/wk".
std::string valuedAmountText(float portions, bool weekly);

}  // namespace quorvel
