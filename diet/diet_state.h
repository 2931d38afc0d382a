// The shared values that describe the diet in use: the diet being entered or
// viewed, the diet file as last read, the totals the check screen forms from
// the diet and the flags that steer the diet screens. Part of the session.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "diet/meal_totals.h"
#include "records/diet_line.h"
#include "records/food_record.h"

namespace quorvel {

inline constexpr int kMaxDietLines = 200;         // lines one diet can hold
inline constexpr int kMaxWeeklyDietNumber = 255;  // weekly numbers are stored in a byte

struct DietState {
  // The steps of a recipe built from library foods: 0 none, 1 just started,
  // n >= 2 while ingredient n (they are numbered from 2) is picked on the
  // diet-entry screen. RecipeIngredient is the food its "OK" picked (0: none yet).
  int RecipeMode = 0;
  int RecipeIngredient = 0;
  bool ViewingSavedDiets = false;  // the diet choice is choosing saved diets to view
  bool ProrateToAverage = false;   // prorate the diet to the average calorie need
  float ProrateFactor = 1.0f;      // AverageCalories / diet calories when prorating
  bool DietSaved = false;          // the diet on screen has been saved (or came from the file)
  bool ViewedSavedDiet = false;    // the diet came from the file through viewing
  bool SummaryPrinting = false;    // the diet summary is being printed

  // ---- The diet being entered or viewed. ----
  // DietLineCount is DietLines.size(), at most 200. LinePortions has an entry
  // per line (portions as the totals take them).
  std::vector<DietLine> DietLines;
  std::vector<float> LinePortions;
  int LoadedLineCount = 0;       // lines when loaded or copied; a line beyond is new
  int DailyDietNumber = 0;       // 0 when the diet is weekly
  uint8_t WeeklyDietNumber = 0;  // 0 when the diet is daily
  int DaysAveraged = 1;          // daily diets the viewed diet averages
  int WeeksAveraged = 1;         // weekly diets the viewed diet averages
  // Ranges typed on the choice screen when several diets are averaged (0: none).
  int DailyRangeFirst = 0;
  int DailyRangeLast = 0;
  int WeeklyRangeFirst = 0;
  int WeeklyRangeLast = 0;
  // The diet in use is the typical US diet of the demo file, held apart from
  // the user's own diet file (it is saved, if at all, under a new number).
  bool TypicalDietInUse = false;

  // ---- The diet file as last read (DietFileLineCount is DietFileLines.size()). ----
  std::vector<DietLine> DietFileLines;
  int DailyDietCount = 0;   // highest daily diet number in the file
  int WeeklyDietCount = 0;  // highest weekly diet number in the file

  // ---- The entry screen's running summary. ----
  int16_t DietCalories = 0;      // calories a day of the diet as entered
  int NetCarbPercent = 0;        // percent of calories from carbohydrate less fiber
  float WeeklyWeightChange = 0;  // forecast change of body weight, lb a week
  float PortionEntry = 1;        // portion multiple typed for the food being entered

  // ---- Totals formed by the check screen. ----
  MealTotals Meals;
  FoodRecord DietTotals;        // fat, carbohydrate, protein members in percent of calories
  float DietDrinksPerWeek = 0;  // alcoholic drinks a week
  int16_t DietSugarTsp = 0;     // teaspoons of sugar a day
  double AntioxidantLoad = 0;

  // ---- Valuing a single food from the results. ----
  bool ValuingSingleFood = false;  // the next line entered is the food being valued
  int SelectedFoodNumber = 0;      // record number of the food valued or shown (0: none)
  std::string ValuedAmountText;    // "2 port/day", "1.5 port/wk"

  // ---- The food-values screen: the food it shows or the one being added. ----
  // Kept apart from SelectedFoodNumber, so showing a food never changes the food valued.
  int FoodEditorMode = 0;    // 2: showing (and changing) a library food; else adding one
  int EditorFoodNumber = 0;  // record number of the food shown; 0 when adding
  FoodRecord SelectedFood;   // the food's values as shown and typed

  bool weekly() const { return WeeklyDietNumber != 0; }
};

}  // namespace quorvel
