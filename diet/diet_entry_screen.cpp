#include "diet/diet_entry_screen.h"

#include <cstddef>
#include <optional>

#include "diet/food_values_screen.h"
#include "entry/typed_entry.h"
#include "records/cp1252.h"
#include "records/number_picture.h"
#include "records/vb_number.h"
#include "shell/calories.h"
#include "shell/screen_steps.h"
#include "ui/window_placement.h"
#include "views/nutrient_sort.h"

namespace quorvel {

namespace c = diet_entry_controls;

namespace {

constexpr const char* kPickWaitingMessage =
    "Press OK to enter the food picked, or Cancel to put it back and search on.";
constexpr const char* kPortionsMessage = DietEntryScreen::kPortionsError;
constexpr const char* kTimesMessage = DietEntryScreen::kTimesError;
constexpr double kMostPortions = 100;   // of one food in one entry
constexpr double kMostTimesAWeek = 70;  // ten a day

// The count typed in a box: `empty` for a blank box; nothing for a text that
// is not a number above 0 and at most `most`.
std::optional<double> typedCount(std::string_view text, double empty, double most) {
  if (trimBlanks(std::string(text)).empty()) return empty;
  const double value = Val(text);
  if (!(value > 0 && value <= most)) return std::nullopt;
  return value;
}
constexpr const char* kFullDietMessage = "200 FOOD ITEMS is the MAXIMUM ACCEPTED BY THIS PROGRAM";
constexpr const char* kNoFoodsMessage = "YOU DID NOT ENTER ANY FOOD ITEMS. RESTART ENTRIES";
constexpr const char* kTooFewCaloriesQuestion =
    "Diet Calories entered may be too low for a valid Well-Days Diet Analysis and probable long "
    "term health.  Enter Yes to add more foods, No to continue on anyway. Program will provide a "
    "useful diet analysis.";
constexpr const char* kNoFoodSelected = "ERROR:  No Food Item is Selected";
constexpr const char* kSingleFoodMessage =
    " If you are valuing a single food only, be sure to remove a previously tested food before "
    "testing another";

// Captions of the meal label, meal 1 (breakfast) to 4 (snacks).
constexpr std::array<const char*, 4> kMealSelectedTexts = {
    " BREAKFAST   SELECTED", " LUNCH        SELECTED", " DINNER        SELECTED",
    " SNACKS        SELECTED"};

// The weight-change box is shown at preparation only for a diet above this
// many calories a day; below it a forecast weight loss says little.
constexpr int kWeightChangeShownAbove = 800;

// Saturated fat grams cut down to one decimal. The sums come from
// single-precision food values (2.3 g is held as 2.2999999...), so a
// thousandth of a tenth is allowed before cutting.
double cutToOneDecimal(double grams) {
  return Int(grams * 10 + 0.001) / 10;
}

std::string trimLeadingBlanks(std::string text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::string userName(const UserRecord& user) {
  return cp1252ToUtf8(user.firstName.trimmed()) + " " + cp1252ToUtf8(user.lastName.trimmed());
}

}  // namespace

CalorieSummaryTexts calorieSummaryTexts(const CalorieSummary& summary) {
  CalorieSummaryTexts texts;
  texts.dietCalories = std::to_string(summary.dietCalories);
  texts.satFatPercent = formatPicture(summary.saturatedFatPct, "##.0");
  texts.satFatGrams = formatPicture(cutToOneDecimal(summary.saturatedFatG), "");
  texts.netCarbPercent = std::to_string(summary.netCarbPercent);
  texts.carbGrams = formatPicture(roundHalfEven(summary.carbohydrateG), "");
  texts.weightChange = trimLeadingBlanks(formatPictureSingle(summary.weeklyWeightChange, "##.00"));
  if (summary.weeklyWeightChange > 0) texts.weightChange = "+" + texts.weightChange;
  return texts;
}

std::string dietEntryTitle(const DietState& diet, const UserRecord& user) {
  const std::string gap(15, ' ');
  if (diet.weekly()) {
    if (!diet.ViewedSavedDiet) {
      return "Entering a Weekly Diet" + gap + userName(user) + ",   Weekly Diet No" +
             Str(diet.WeeklyDietNumber);
    }
    if (diet.WeeksAveraged > 1) {
      return "Viewing Your Weekly Diet For" + Str(diet.WeeksAveraged) + " Weeks";
    }
    return "Viewing Your Weekly Diet Entry No" + Str(diet.WeeklyDietNumber);
  }
  if (!diet.ViewedSavedDiet) {
    return "Entering a Daily Diet" + gap + userName(user) + ",  Daily Diet No" +
           Str(diet.DailyDietNumber);
  }
  if (diet.DaysAveraged > 1) {
    return "Viewing Your Daily Diet Entries for" + Str(diet.DaysAveraged) + " Days";
  }
  return "Viewing Your Daily Diet Entry No" + Str(diet.DailyDietNumber);
}

DietEntryScreen::DietEntryScreen(Session& session, ui::Ui& ui, ui::FormView& form,
                                 Navigator& navigator, TourScreen& tour)
    : session_(session), ui_(ui), form_(form), navigator_(navigator), tour_(tour) {
  form_.setTitle("ENTER or MODIFY FOODS in a DIET");
  form_.setText(c::kInstructions,
                "Highlight a food and dblclick to select it.  Enter Portions if not 1.  If a "
                "weekly diet enter no days eaten.  Dblclica a food to remove it. YOU MUST PRESS "
                "OK TO FINISH AN ENTRY");
  form_.setText(c::kLibraryCaption, "Food Library");
  form_.setText(c::kDietCaption, "Foods in Diet Selected");
  const char* const mealCaptions[] = {"Breakfast", "Lunch", "Dinner", "Snacks"};
  for (std::size_t i = 0; i < c::kMeals.size(); ++i) form_.setText(c::kMeals[i], mealCaptions[i]);
  for (std::size_t i = 0; i < c::kCategories.size(); ++i) {
    form_.setText(c::kCategories[i], kFoodCategories[i].caption);
  }
  form_.setText(c::kSearch, "Search");
  form_.setText(c::kNotFound, "Not Found");
  form_.setVisible(c::kNotFound, false);
  form_.setText(c::kPortionLabel, "Enter multiple or fraction of portion if not 1:");
  form_.setText(c::kTimesLabel, "Times/Wk  this food Eaten");
  form_.setText(c::kAddFood, "-->");
  form_.setText(c::kRemoveFood, "<--");
  form_.setText(c::kOk, "OK");
  form_.setText(c::kCancel, "Cancel");
  form_.setText(c::kShowFoodValues, "Show Food Values");
  form_.setText(c::kAddToLibrary, "Add Food to Library");
  form_.setText(c::kSeeLibrary, "See Food Library");
  form_.setText(c::kRecipe, "Recipe");
  form_.setText(c::kHelpInfo, "Help Info");
  form_.setText(c::kEntriesDone, "Entries Done");
  form_.setText(c::kDietCaloriesLabel, "All Calories/Day Entered:");
  form_.setText(c::kAverageCaloriesLabel, "Avg at Age@Exercise");
  form_.setText(c::kSatFatPercentLabel, "Sat Fat, % of Calories");
  form_.setText(c::kSatFatGramsLabel, "As grams");
  form_.setText(c::kNetCarbPercentLabel, "Carbo+Fiber, % Calories:");
  form_.setText(c::kCarbGramsLabel, "As grams");
  form_.setText(c::kWeightChangeLabel, "Wt Change      lbs/wk");
}

void DietEntryScreen::setTitleAndCaptions() {
  const DietState& diet = session_.Diet;
  form_.setTitle(dietEntryTitle(diet, session_.CurrentUser));
  form_.setText(c::kEntriesDone, session_.DemoMode ? "Continue Demo" : "Entries Done");
  form_.setText(c::kTimesLabel,
                diet.weekly() ? "Times/Week this Food Eaten" : "AND YOU THEN MUST CLICK OK");
  form_.setVisible(c::kTimes, diet.weekly());
  if (diet.weekly()) {
    form_.setText(c::kDietHeading,
                  diet.WeeksAveraged > 1 ? "  Eaten per Avg WEEK" : "  Foods Eaten in 1 WEEK");
  } else {
    form_.setText(c::kDietHeading,
                  diet.DaysAveraged > 1 ? "Foods Eaten per Avg Day" : "   Foods Eaten in 1 DAY");
  }
}

void DietEntryScreen::prepare() {
  if (session_.Diet.RecipeMode > 0) {
    prepareForRecipe();
    return;
  }
  ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), ui::kScreenFraction);
  form_.show();
  DietState& diet = session_.Diet;
  session_.AverageCalories = averageCalories(session_.CurrentUser, session_.BasalCalories);
  setTitleAndCaptions();
  pickedFood_ = 0;
  forgetSearch();
  form_.setText(c::kSearchText, "");
  form_.setVisible(c::kNotFound, false);
  setIdleControls();
  showScreenButtons();
  mealClicked(kBreakfast);
  if (diet.ValuingSingleFood &&
      static_cast<int>(diet.DietLines.size()) == diet.LoadedLineCount + 1) {
    ui_.message(kSingleFoodMessage, kMessageTitle);
  }
  buildDisplayNames(session_.Food);
  if (session_.HasSupplements == 2) diet.DietTotals = BlankFood;
  showLibrary(1);
  showSummary();
  const bool showWeight = diet.DietCalories > kWeightChangeShownAbove;
  form_.setVisible(c::kWeightChange, showWeight);
  form_.setVisible(c::kWeightChangeLabel, showWeight);
  if (session_.DietCompareMode == DietCompare::None) tour_.trigger(TourPageId::DietEntry, false);
}

// Picking an ingredient of a recipe: the library, the search and "OK" as
// they stand; the diet is not finished from here.
void DietEntryScreen::prepareForRecipe() {
  ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), ui::kScreenFraction);
  form_.show();
  pickedFood_ = 0;
  forgetSearch();
  setIdleControls();
  showMealLines();
  form_.setVisible(c::kOk, true);
  form_.setEnabled(c::kOk, true);
  form_.setEnabled(c::kEntriesDone, false);
}

// The buttons to the food-values, library-sort and recipe screens show while
// the build has those screens.
void DietEntryScreen::showScreenButtons() {
  const bool foodValues = navigator_.available(ScreenId::FoodValues);
  form_.setVisible(c::kShowFoodValues, foodValues);
  form_.setVisible(c::kAddToLibrary, foodValues);
  form_.setVisible(c::kSeeLibrary, navigator_.available(ScreenId::NutrientSort));
  form_.setVisible(c::kRecipe, navigator_.available(ScreenId::Recipe));
}

void DietEntryScreen::setChoicesEnabled(bool enabled) {
  for (const char* meal : c::kMeals) form_.setEnabled(meal, enabled);
  for (const char* category : c::kCategories) form_.setEnabled(category, enabled);
  for (const char* control : {c::kLibrary, c::kDietList, c::kAddFood, c::kRemoveFood,
                              c::kEntriesDone, c::kShowFoodValues, c::kAddToLibrary}) {
    form_.setEnabled(control, enabled);
  }
}

// No food picked: lists, meal and category buttons and the arrows work; the
// portion boxes and "OK" wait for a food.
void DietEntryScreen::setIdleControls() {
  setChoicesEnabled(true);
  form_.setEnabled(c::kPortion, false);
  form_.setEnabled(c::kTimes, false);
  form_.setEnabled(c::kOk, false);
  form_.setEnabled(c::kCancel, false);
}

void DietEntryScreen::forgetSearch() {
  lastMatch_ = 0;
}

void DietEntryScreen::showLibrary(int category) {
  const FoodLibrary& food = session_.Food;
  const FoodRange range = foodsInCategory(category, food.FoodCount);
  if (range.empty()) return;  // "Added Foods" before any food was added
  std::vector<std::string> items;
  for (int n = range.first; n <= range.last; ++n) {
    const auto index = static_cast<std::size_t>(n);
    items.push_back(index < food.FoodDisplayNames.size()
                        ? cp1252ToUtf8(food.FoodDisplayNames[index])
                        : std::string());
  }
  listedCategory_ = category;
  form_.setItems(c::kLibrary, items);
}

void DietEntryScreen::showMealLines() {
  const DietState& diet = session_.Diet;
  std::vector<std::string> items;
  dietRowLines_.clear();
  for (std::size_t i = 0; i < diet.DietLines.size(); ++i) {
    const DietLine& line = diet.DietLines[i];
    if (line.meal != meal_ || !(line.portions > 0)) continue;
    items.push_back(cp1252ToUtf8(dietListItem(line, session_.Food)));
    dietRowLines_.push_back(static_cast<int>(i));
  }
  // The food picked for entry shows below the meal's lines until "OK".
  const auto picked = static_cast<std::size_t>(pickedFood_);
  if (pickedFood_ > 0 && picked < session_.Food.FoodDisplayNames.size()) {
    items.push_back(cp1252ToUtf8(session_.Food.FoodDisplayNames[picked]));
  }
  form_.setItems(c::kDietList, items);
}

void DietEntryScreen::showSummary() {
  const CalorieSummary summary =
      calorieSummary(session_.Diet, session_.Food, session_.AverageCalories);
  const CalorieSummaryTexts texts = calorieSummaryTexts(summary);
  form_.setText(c::kDietCalories, texts.dietCalories);
  form_.setText(c::kAverageCalories, std::to_string(session_.AverageCalories));
  form_.setText(c::kSatFatPercent, texts.satFatPercent);
  form_.setText(c::kSatFatGrams, texts.satFatGrams);
  form_.setText(c::kNetCarbPercent, texts.netCarbPercent);
  form_.setText(c::kCarbGrams, texts.carbGrams);
  form_.setText(c::kWeightChange, texts.weightChange);
}

void DietEntryScreen::mealClicked(int meal) {
  if (meal < kBreakfast || meal > kSnacks || pickedFood_ != 0) return;
  meal_ = meal;
  form_.setText(c::kMealSelected, kMealSelectedTexts[static_cast<std::size_t>(meal - 1)]);
  showMealLines();
  form_.setEnabled(c::kPortion, false);
  form_.setEnabled(c::kTimes, false);
  form_.setEnabled(c::kOk, false);
}

void DietEntryScreen::categoryClicked(int category) {
  if (pickedFood_ != 0) return;
  showLibrary(category);
}

// A food picked for entry: everything but the portion boxes, "OK" and the
// search waits until "OK" finishes the entry, so the meal, the listed
// category and the picked food cannot change under it.
void DietEntryScreen::pick(int foodNumber) {
  pickedFood_ = foodNumber;
  session_.Diet.PortionEntry = 1;
  timesPerWeek_ = 0;
  setChoicesEnabled(false);
  form_.setText(c::kPortion, "");
  form_.setEnabled(c::kPortion, true);
  if (session_.Diet.weekly() && session_.Diet.RecipeMode == 0) {
    form_.setVisible(c::kTimes, true);
    form_.setText(c::kTimes, "");
    form_.setEnabled(c::kTimes, true);
  }
  form_.setVisible(c::kOk, true);
  form_.setEnabled(c::kOk, true);
  form_.setEnabled(c::kCancel, true);
  showMealLines();
}

void DietEntryScreen::cancelClicked() {
  if (pickedFood_ == 0) return;
  pickedFood_ = 0;  // the search goes on after it: "Search" finds the next match
  setIdleControls();
  form_.setText(c::kPortion, "");
  form_.setText(c::kTimes, "");
  form_.setCurrentRow(c::kLibrary, -1);
  showMealLines();
  // Picking an ingredient of a recipe, "OK" stays ready for the next pick.
  if (session_.Diet.RecipeMode >= 2) form_.setEnabled(c::kOk, true);
}

void DietEntryScreen::pickHighlighted() {
  if (pickedFood_ != 0) return;
  const int row = form_.currentRow(c::kLibrary);
  const FoodRange range = foodsInCategory(listedCategory_, session_.Food.FoodCount);
  if (row < 0 || !range.contains(range.first + row)) return;
  pick(range.first + row);
}

void DietEntryScreen::libraryDoubleClicked() {
  if (session_.Diet.RecipeMode > 0) return;
  pickHighlighted();
}

void DietEntryScreen::addFoodClicked() {
  pickHighlighted();
}

// The boxes keep what is typed; "OK" checks it. An empty portion box stands
// for the one portion its caption assumes.
void DietEntryScreen::portionChanged(std::string_view text) {
  session_.Diet.PortionEntry = static_cast<float>(typedCount(text, 1, kMostPortions).value_or(1));
}

void DietEntryScreen::timesPerWeekChanged(std::string_view text) {
  timesPerWeek_ = static_cast<float>(typedCount(text, 0, kMostTimesAWeek).value_or(0));
}

void DietEntryScreen::okClicked() {
  if (pickedFood_ == 0) return;
  DietState& diet = session_.Diet;
  // Portions above 0 and at most 100; in a weekly diet times a week above 0
  // and at most 70. Otherwise the entry stays open with what was typed.
  const std::optional<double> portions = typedCount(form_.text(c::kPortion), 1, kMostPortions);
  if (!portions) {
    ui_.message(kPortionsMessage, kMessageTitle);
    return;
  }
  diet.PortionEntry = static_cast<float>(*portions);
  if (diet.weekly() && diet.RecipeMode == 0) {
    const std::optional<double> times = typedCount(form_.text(c::kTimes), 0, kMostTimesAWeek);
    if (!times || *times == 0) {
      ui_.message(kTimesMessage, kMessageTitle);
      return;
    }
    timesPerWeek_ = static_cast<float>(*times);
  }
  if (diet.RecipeMode >= 2) {  // the food goes to the recipe, with its portions
    diet.RecipeIngredient = pickedFood_;
    pickedFood_ = 0;
    forgetSearch();
    setIdleControls();
    handOver(ScreenId::Recipe);
    return;
  }
  const int food = pickedFood_;
  pickedFood_ = 0;
  forgetSearch();
  setIdleControls();
  const AddLineResult result =
      addLine(diet, session_.Food, food, diet.PortionEntry, timesPerWeek_, meal_);
  if (result == AddLineResult::ReplacedLast) ui_.message(kFullDietMessage, kMessageTitle);
  showMealLines();
  showSummary();
  if (diet.DietCalories > 0) {
    form_.setVisible(c::kWeightChange, true);
    form_.setVisible(c::kWeightChangeLabel, true);
  }
}

void DietEntryScreen::removeHighlighted() {
  if (pickedFood_ != 0) return;
  const int row = form_.currentRow(c::kDietList);
  if (row < 0 || row >= static_cast<int>(dietRowLines_.size())) return;
  removeLine(session_.Diet, dietRowLines_[static_cast<std::size_t>(row)]);
  showMealLines();
  showSummary();
}

void DietEntryScreen::dietListDoubleClicked() {
  removeHighlighted();
}

void DietEntryScreen::removeFoodClicked() {
  removeHighlighted();
}

void DietEntryScreen::searchClicked() {
  const std::string letters = form_.text(c::kSearchText);
  if (letters.empty()) return;
  // A food waiting for "OK" is never replaced behind the person's back.
  if (pickedFood_ != 0) {
    ui_.message(kPickWaitingMessage, kMessageTitle);
    return;
  }
  form_.setVisible(c::kNotFound, false);
  const std::optional<FoodMatch> match = searchFoods(session_.Food, letters, lastMatch_);
  if (!match) {
    form_.setVisible(c::kNotFound, true);
    form_.setText(c::kSearchText, "");
    forgetSearch();
    if (pickedFood_ != 0) {  // the food found before is no longer picked
      pickedFood_ = 0;
      setIdleControls();
      showMealLines();
    }
    form_.setEnabled(c::kDietList, true);
    form_.setCurrentRow(c::kLibrary, -1);
    return;
  }
  showLibrary(match->category);
  form_.setCurrentRow(c::kLibrary, match->record - match->range.first);
  lastMatch_ = match->record;
  pick(match->record);
}

void DietEntryScreen::handOver(ScreenId next) {
  leaveScreen(session_, form_, navigator_, next);
}

void DietEntryScreen::entriesDoneClicked() {
  if (pickedFood_ != 0) return;
  DietState& diet = session_.Diet;
  fillLinePortions(diet);
  const bool demo = session_.DemoMode != 0;
  if (diet.DietLines.empty() && !demo) {
    ui_.message(kNoFoodsMessage, kMessageTitle);
    handOver(ScreenId::DietChoice);
    return;
  }
  if (!demo && session_.AverageCalories * 0.3 > diet.DietCalories &&
      ui_.askYesNo(kTooFewCaloriesQuestion, kMessageTitle, ui::Preset::Yes)) {
    return;
  }
  if (!diet.ValuingSingleFood && session_.DietCompareMode == DietCompare::None)
    tour_.trigger(TourPageId::DietCheck, false);
  handOver(ScreenId::DietCheck);
}

void DietEntryScreen::helpInfoClicked() {
  if (session_.Diet.ValuingSingleFood) return;
  session_.HelpTourOn = 1;
  tour_.trigger(TourPageId::DietEntry, true);
}

// The food-values screen opens over this one, which stays as it is.
void DietEntryScreen::showFoodValuesClicked() {
  const int row = form_.currentRow(c::kLibrary);
  const FoodRange range = foodsInCategory(listedCategory_, session_.Food.FoodCount);
  const int food = range.first + row;
  if (row < 0 || !range.contains(food) ||
      static_cast<std::size_t>(food) >= session_.Food.FoodTable.size()) {
    ui_.message(kNoFoodSelected, kMessageTitle);
    return;
  }
  DietState& diet = session_.Diet;
  diet.FoodEditorMode = kShowingFoodValues;
  diet.EditorFoodNumber = food;
  diet.SelectedFood = session_.Food.FoodTable[static_cast<std::size_t>(food)];
  navigator_.open(ScreenId::FoodValues);
}

void DietEntryScreen::addToLibraryClicked() {
  DietState& diet = session_.Diet;
  diet.FoodEditorMode = 0;
  diet.EditorFoodNumber = 0;
  diet.SelectedFood = BlankFood;
  navigator_.open(ScreenId::FoodValues);
}

void DietEntryScreen::seeLibraryClicked() {
  NutrientSortChoice& sort = session_.NutrientSort;
  sort.SortOpener = 1;
  sort.SortSource = kSortLibraryFoods;
  navigator_.open(ScreenId::NutrientSort);
}

void DietEntryScreen::recipeClicked() {
  if (pickedFood_ != 0) return;  // a food waits for "OK"
  DietState& diet = session_.Diet;
  if (diet.RecipeMode <= 1) diet.RecipeMode = 1;  // a recipe starts afresh
  diet.RecipeIngredient = 0;
  handOver(ScreenId::Recipe);
}

void DietEntryScreen::libraryChanged() {
  const int row = form_.currentRow(c::kLibrary);
  showLibrary(listedCategory_);
  if (row >= 0) form_.setCurrentRow(c::kLibrary, row);
  showMealLines();
}

}  // namespace quorvel
