// The diet-entry screen (FormLifeDiet2): foods are picked from the library,
// one category at a time or by their first letters, given a portion multiple
// (and, in a weekly diet, the times a week they are eaten) and entered into
// the meal shown; a running calorie summary follows every change.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "diet/diet_lines.h"
#include "shell/screen.h"
#include "shell/session.h"
#include "shell/tour_screen.h"
#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel {

namespace diet_entry_controls {
inline constexpr const char* kInstructions = "lblInstructions";
inline constexpr const char* kLibraryCaption = "lblFoodLibrary";
inline constexpr const char* kLibrary = "lstFoodLibrary";
inline constexpr const char* kDietCaption = "lblDietSelected";
inline constexpr const char* kDietHeading = "lblDietHeading";
inline constexpr const char* kDietList = "lstDiet";
inline constexpr const char* kMealSelected = "lblMealSelected";
// Meal buttons, meal 1 (breakfast) to 4 (snacks).
inline constexpr std::array<const char*, 4> kMeals = {"cmdBreakfast", "cmdLunch", "cmdDinner",
                                                      "cmdSnacks"};
// Category buttons, category 1 to 11 of the food library.
inline constexpr std::array<const char*, kFoodCategoryCount> kCategories = {
    "cmdCategory1", "cmdCategory2", "cmdCategory3", "cmdCategory4",  "cmdCategory5", "cmdCategory6",
    "cmdCategory7", "cmdCategory8", "cmdCategory9", "cmdCategory10", "cmdCategory11"};
inline constexpr const char* kSearchText = "txtSearch";
inline constexpr const char* kSearch = "cmdSearch";
inline constexpr const char* kNotFound = "lblNotFound";
inline constexpr const char* kPortionLabel = "lblPortion";
inline constexpr const char* kPortion = "txtPortion";
inline constexpr const char* kTimesLabel = "lblTimesPerWeek";
inline constexpr const char* kTimes = "txtTimesPerWeek";
inline constexpr const char* kAddFood = "cmdAddFood";
inline constexpr const char* kRemoveFood = "cmdRemoveFood";
inline constexpr const char* kOk = "cmdOK";
inline constexpr const char* kCancel = "cmdCancelPick";  // puts a picked food back (Esc too)
inline constexpr const char* kShowFoodValues = "cmdShowFoodValues";
inline constexpr const char* kAddToLibrary = "cmdAddFoodToLibrary";
inline constexpr const char* kSeeLibrary = "cmdSeeFoodLibrary";
inline constexpr const char* kRecipe = "cmdRecipe";
inline constexpr const char* kHelpInfo = "cmdHelpInfo";
inline constexpr const char* kEntriesDone = "cmdEntriesDone";
// The locked summary: a caption and a read-only box each.
inline constexpr const char* kDietCaloriesLabel = "lblDietCalories";
inline constexpr const char* kDietCalories = "txtDietCalories";
inline constexpr const char* kAverageCaloriesLabel = "lblAverageCalories";
inline constexpr const char* kAverageCalories = "txtAverageCalories";
inline constexpr const char* kSatFatPercentLabel = "lblSatFatPercent";
inline constexpr const char* kSatFatPercent = "txtSatFatPercent";
inline constexpr const char* kSatFatGramsLabel = "lblSatFatGrams";
inline constexpr const char* kSatFatGrams = "txtSatFatGrams";
inline constexpr const char* kNetCarbPercentLabel = "lblNetCarbPercent";
inline constexpr const char* kNetCarbPercent = "txtNetCarbPercent";
inline constexpr const char* kCarbGramsLabel = "lblCarbGrams";
inline constexpr const char* kCarbGrams = "txtCarbGrams";
inline constexpr const char* kWeightChangeLabel = "lblWeightChange";
inline constexpr const char* kWeightChange = "txtWeightChange";
}  // namespace diet_entry_controls

// The texts of the summary boxes for a calorie summary.
struct CalorieSummaryTexts {
  std::string dietCalories;
  std::string satFatPercent;  // "##.0"
  std::string satFatGrams;    // cut down to one decimal
  std::string netCarbPercent;
  std::string carbGrams;     // nearest whole number
  std::string weightChange;  // "##.00", "+" in front when positive
};
CalorieSummaryTexts calorieSummaryTexts(const CalorieSummary& summary);

// The window title for the diet in DietState (entered or viewed, daily or
// weekly, one diet or an average of several).
std::string dietEntryTitle(const DietState& diet, const UserRecord& user);

class DietEntryScreen : public Screen {
 public:
  static constexpr ScreenId kId = ScreenId::DietEntry;
  // The messages of typed entries the screen cannot take: out of range, or no number.
  static constexpr const char* kPortionsError = "Enter portions above 0 and at most 100";
  static constexpr const char* kTimesError = "Enter times a week above 0 and at most 70";

  DietEntryScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator,
                  TourScreen& tour);

  // Prepares the screen for the diet in session.Diet.
  void prepare() override;
  void Calculate() { prepare(); }

  // Meal 1 (breakfast) to 4 (snacks).
  void mealClicked(int meal);
  // Category 1 to 11 of the food library.
  void categoryClicked(int category);
  void searchClicked();
  // Picks the highlighted library food for entry.
  void libraryDoubleClicked();
  void addFoodClicked();
  void portionChanged(std::string_view text);
  void timesPerWeekChanged(std::string_view text);
  void okClicked();
  // Puts the picked food back without entering it: the choices open again.
  void cancelClicked();
  // Deletes the line the highlighted diet-list row shows.
  void dietListDoubleClicked();
  void removeFoodClicked();
  void entriesDoneClicked();
  void helpInfoClicked();
  // "Show Food Values": the food-values screen for the highlighted library food.
  void showFoodValuesClicked();
  // "Add Food to Library": the food-values screen for a food of the household's own.
  void addToLibraryClicked();
  // "See Food Library": the nutrient sort of the library opens over this screen.
  void seeLibraryClicked();
  // "Recipe": starts a recipe; while an ingredient is being picked, goes back
  // to the recipe without one.
  void recipeClicked();
  // The library changed under the screen (a food added or changed): the
  // listed category is listed again, its highlighted food kept.
  void libraryChanged();

  int meal() const { return meal_; }
  // The DietLines index (from 0) each diet-list row shows, row 0 first.
  const std::vector<int>& dietRowLines() const { return dietRowLines_; }
  // The food picked for entry and waiting for "OK" (0: none).
  int pickedFood() const { return pickedFood_; }

 private:
  void setTitleAndCaptions();
  void prepareForRecipe();
  void showLibrary(int category);
  void showMealLines();
  void showSummary();
  void pick(int foodNumber);
  void pickHighlighted();
  void setIdleControls();
  void setChoicesEnabled(bool enabled);
  void showScreenButtons();
  void forgetSearch();
  void removeHighlighted();
  void handOver(ScreenId next);

  Session& session_;
  ui::Ui& ui_;
  ui::FormView& form_;
  Navigator& navigator_;
  TourScreen& tour_;
  int meal_ = kBreakfast;
  int listedCategory_ = 1;
  std::vector<int> dietRowLines_;
  int pickedFood_ = 0;
  float timesPerWeek_ = 0;
  int lastMatch_ = 0;  // record of the last search match; 0 when the search starts over
};

}  // namespace quorvel
