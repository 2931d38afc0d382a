#include "diet/diet_lines.h"

#include <algorithm>
#include <cmath>

#include "records/date_serial.h"
#include "records/number_picture.h"
#include "records/vb_number.h"

namespace quorvel {

namespace {

bool inLibrary(const FoodLibrary& food, int foodNumber) {
  return foodNumber >= 1 && foodNumber <= food.FoodCount &&
         foodNumber < static_cast<int>(food.FoodTable.size());
}

// Portions rounded to one decimal (halves to even), in the plain shortest form.
std::string oneDecimal(double portions) {
  return formatPicture(roundHalfEven(portions * 10) / 10, "");
}

// Weight change, lb a week: carbohydrate calories count 2500 a pound and the
// others 4500; the average person's calories are taken as half of each.
float weightChangePerWeek(int averageCalories, int dietCalories, int netCarbPercent) {
  const double average = averageCalories * 3.5 / 4500 + averageCalories * 3.5 / 2500;
  const double eaten = dietCalories * 0.07 * netCarbPercent / 2500 +
                       dietCalories * 0.07 * (100 - netCarbPercent) / 4500;
  return static_cast<float>(eaten - average);
}

}  // namespace

const FoodRecord& dietFood(const FoodLibrary& food, int foodNumber) {
  return inLibrary(food, foodNumber) ? food.FoodTable[foodNumber] : BlankFood;
}

std::string valuedAmountText(float portions, bool weekly) {
  const bool whole = portions == std::floor(portions);
  return formatPictureSingle(portions, whole ? "#0" : "#0.0") + (weekly ? " port/wk" : " port/day");
}

AddLineResult addLine(DietState& diet, const FoodLibrary& food, int foodNumber, float portionEntry,
                      float timesPerWeek, int meal) {
  if (!inLibrary(food, foodNumber)) return AddLineResult::NotInLibrary;
  float portions = portionEntry;
  if (diet.weekly()) {
    portions = portionEntry * timesPerWeek;
    if (portions == 0) portions = 1;
  }
  DietLine line;
  const std::string& name = foodNumber < static_cast<int>(food.FoodDisplayNames.size())
                                ? food.FoodDisplayNames[foodNumber]
                                : food.FoodTable[foodNumber].foodName.trimmed();
  line.lineName.assign(name);
  line.portions = portions;
  line.foodNumber = static_cast<int16_t>(foodNumber);
  line.meal = static_cast<int16_t>(meal);
  line.dailyDietNo = static_cast<int16_t>(diet.DailyDietNumber);
  line.weeklyDietNo = diet.WeeklyDietNumber;
  line.entryDate = todaySerial();

  AddLineResult result = AddLineResult::Added;
  if (static_cast<int>(diet.DietLines.size()) >= kMaxDietLines) {
    diet.DietLines.resize(kMaxDietLines);
    diet.DietLines.back() = line;
    result = AddLineResult::ReplacedLast;
  } else {
    diet.DietLines.push_back(line);
  }
  fillLinePortions(diet);

  if (diet.ValuingSingleFood) {
    if (static_cast<int>(diet.DietLines.size()) == diet.LoadedLineCount + 1) {
      diet.SelectedFoodNumber = foodNumber;
      diet.ValuedAmountText = valuedAmountText(portions, diet.weekly());
    } else {
      diet.SelectedFoodNumber = 0;
    }
  }
  return result;
}

void removeLine(DietState& diet, int index) {
  if (index < 0 || index >= static_cast<int>(diet.DietLines.size())) return;
  diet.DietLines.erase(diet.DietLines.begin() + index);
  fillLinePortions(diet);
  if (diet.LoadedLineCount > 0) {
    diet.DietSaved = false;
    diet.SelectedFoodNumber = 0;
  }
}

void fillLinePortions(DietState& diet) {
  diet.LinePortions.clear();
  diet.LinePortions.reserve(diet.DietLines.size());
  for (const DietLine& line : diet.DietLines) diet.LinePortions.push_back(line.portions);
}

CalorieSummary calorieSummary(DietState& diet, const FoodLibrary& food, int averageCalories) {
  double calories = 0;
  double fiber = 0;
  CalorieSummary summary;
  for (const DietLine& line : diet.DietLines) {
    const double p = diet.weekly() ? line.portions / 7.0 : line.portions;
    const FoodRecord& f = dietFood(food, line.foodNumber);
    calories += p * f.calories;
    summary.saturatedFatG += p * f.saturatedFatG;
    summary.carbohydrateG += p * f.carbohydrateG;
    fiber += p * f.fiberG;
  }
  summary.dietCalories = static_cast<int16_t>(std::clamp(Int(calories + 0.5), -32768.0, 32767.0));
  if (calories > 0) {
    summary.saturatedFatPct = 900 * summary.saturatedFatG / calories;
    summary.netCarbPercent =
        static_cast<int>(Int(0.5 + 400 * (summary.carbohydrateG - fiber) / calories));
  }
  summary.weeklyWeightChange =
      weightChangePerWeek(averageCalories, summary.dietCalories, summary.netCarbPercent);
  diet.DietCalories = summary.dietCalories;
  diet.NetCarbPercent = summary.netCarbPercent;
  diet.WeeklyWeightChange = summary.weeklyWeightChange;
  return summary;
}

std::string dietListItem(const DietLine& line, const FoodLibrary& food) {
  FixedText name(kDietLineNameWidth);
  if (line.foodNumber >= 1 && line.foodNumber <= food.FoodCount) {
    name = line.lineName;
  } else {
    name.assign("UNKNOWN FOOD #" + std::to_string(line.foodNumber));
  }
  std::string item = name.raw();
  for (char& c : item) {
    if (c == '\0') c = ' ';
  }
  return item + " " + oneDecimal(line.portions);
}

}  // namespace quorvel
