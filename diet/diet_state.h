// The shared values that describe the diet in use.
#pragma once

namespace quorvel {

struct DietState {
  bool RecipeInProgress = false;   // a recipe is being built from library foods
  bool ViewingSavedDiets = false;  // the diet choice is choosing saved diets to view
  bool ProrateToAverage = false;   // prorate the diet to the average calorie need
  float ProrateFactor = 1.0f;      // AverageCalories / diet calories when prorating
  bool DietSaved = false;          // the diet on screen has been saved
  bool SummaryPrinting = false;    // the diet summary is being printed
};

}  // namespace quorvel
