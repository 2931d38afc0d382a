// The shared values that describe the diet in use and the food library in memory.
#pragma once

#include <cstdint>
#include <vector>

#include "records/record_file.h"

namespace quorvel {

struct DietState {
  bool RecipeInProgress = false;   // a recipe is being built from library foods
  bool ViewingSavedDiets = false;  // the diet choice is choosing saved diets to view
  bool ProrateToAverage = false;   // prorate the diet to the average calorie need
  float ProrateFactor = 1.0f;      // AverageCalories / diet calories when prorating
  bool DietSaved = false;          // the diet on screen has been saved
  bool SummaryPrinting = false;    // the diet summary is being printed
};

// The food library as loaded at user selection: raw 143-byte food records,
// numbered from 1 (index 0 unused).
struct FoodLibrary {
  long FoodCount = 0;
  std::vector<RecordBytes> FoodTable;
};

}  // namespace quorvel
