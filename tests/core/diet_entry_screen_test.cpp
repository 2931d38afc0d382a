// The diet-entry screen driven through the scripted adapter over a small
// in-memory food library: titles, meals and their list rows, picking and
// entering foods (daily and weekly), the 200-line limit, removing, the
// calorie summary texts, the search, and the leaving checks.
#include "diet/diet_entry_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <deque>

#include "test_helpers.h"
#include "ui/scripted_ui.h"

namespace quorvel {
namespace {

namespace c = diet_entry_controls;

// Record 5 is never given values by setFood, so it keeps the blank record; a diet line of it adds
// no calories, fat or carbohydrate.
constexpr int kBlankFood = 5;  // a library record with no food values

// Builds a session for the female user Ann Smith with basal calories of 1500, a library of blank
// records in which six foods are set, and daily diet 1. The tour member is declared before the
// screen, so it is constructed first and the screen's constructor receives a built tour.
class DietEntryScreenTest : public ::testing::Test {
 protected:
  DietEntryScreenTest()
      : tour(session, ui, tourForm, navigator), screen(session, ui, form, navigator, tour) {
    session.CurrentUser = testing::makeUser(1, "Ann", "Smith");
    session.CurrentUser.sexCode.assign("F");
    session.BasalCalories = 1500;  // AverageCalories 1500: too low below 450 kcal a day
    FoodLibrary& food = session.Food;
    food.FoodCount = kMinimumFoodCount;
    // The table holds kMinimumFoodCount + 1 records so that food number n is index n; record 0 is
    // never used as a food.
    food.FoodTable.assign(kMinimumFoodCount + 1, BlankFood);
    setFood(1, "APPLE", "1 MED", 100, 0.3f, 25, 4);
    setFood(2, "APPLE JUICE", "1 CUP", 120, 0, 30, 0);
    setFood(3, "BANANA", "1 MED", 105, 0.1f, 27, 3);
    setFood(42, "BREAD WHITE", "1 SLICE", 80, 0.2f, 15, 1);
    setFood(43, "BAGEL", "1 MED", 250, 0.3f, 48, 2);
    setFood(290, "CAF\xC9 AU LAIT", "1 CUP", 90, 2, 9, 0);  // Windows-1252 E acute
    // Every test starts on daily diet 1 unless it switches to a weekly one.
    dailyDiet(1);
  }

  // Sets only the name, portion, calories, saturated fat, carbohydrate and fiber; every other
  // field keeps its blank value. Calories are narrowed to int16_t, so they must fit that range.
  void setFood(int n, const char* name, const char* portion, int calories, float satFat,
               float carbs, float fiber) {
    FoodRecord& f = session.Food.FoodTable[static_cast<std::size_t>(n)];
    f.foodName.assign(name);
    f.portion.assign(portion);
    f.calories = static_cast<int16_t>(calories);
    f.saturatedFatG = satFat;
    f.carbohydrateG = carbs;
    f.fiberG = fiber;
  }
  // Only one of the two diet numbers is non-zero at a time, which marks the diet as daily or
  // weekly.
  void dailyDiet(int number) {
    session.Diet.DailyDietNumber = number;
    session.Diet.WeeklyDietNumber = 0;
  }
  void weeklyDiet(int number) {
    session.Diet.DailyDietNumber = 0;
    session.Diet.WeeklyDietNumber = static_cast<uint8_t>(number);
  }
  // Builds a line directly, without going through the screen, named "FOOD n" rather than after the
  // library food, so rows made from it are told apart from picked ones.
  static DietLine line(int food, float portions, int meal) {
    DietLine l;
    l.lineName.assign("FOOD " + std::to_string(food));
    l.portions = portions;
    l.foodNumber = static_cast<int16_t>(food);
    l.meal = static_cast<int16_t>(meal);
    return l;
  }
  // Picks a food the way a user does: the category, then a double-click on a library row. The
  // entry is then left waiting for "OK".
  void pickFood(int category, int row) {
    screen.categoryClicked(category);
    form.setCurrentRow(c::kLibrary, row);
    screen.libraryDoubleClicked();
  }
  // Sets the box's text and then calls the screen's change handler for the portion and times
  // boxes, as typing would; any other control only gets its text.
  void type(const char* control, const std::string& text) {
    form.setText(control, text);
    if (std::string_view(control) == c::kPortion) screen.portionChanged(text);
    if (std::string_view(control) == c::kTimes) screen.timesPerWeekChanged(text);
  }
  std::vector<int> foodNumbers() const {
    std::vector<int> out;
    for (const DietLine& l : session.Diet.DietLines) out.push_back(l.foodNumber);
    return out;
  }
  std::vector<std::string> dietRows() const { return form.items(c::kDietList); }
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& shown : ui.messages) out.push_back(shown.text);
    return out;
  }

  Session session;
  ui::ScriptedUi ui;
  ui::FakeForm form;
  ui::FakeForm tourForm;
  testing::RecordingNavigator navigator;
  TourScreen tour;
  DietEntryScreen screen;
};

// Each case sets the diet kind, whether a saved diet is being viewed, the diet number, and the
// count averaged, which goes to weeks or days according to the kind while the other stays 1.
TEST_F(DietEntryScreenTest, TitleHeadingAndTimesBoxForEachKindOfDiet) {
  const std::string gap(15, ' ');
  struct Case {
    bool weekly;
    bool viewed;
    int number;
    int averaged;
    std::string title;
    std::string heading;
  };
  // An entered diet's title adds 15 blanks and the user's name. The weekly one has three blanks
  // after the comma and the daily one two.
  const Case cases[] = {
      {true, false, 3, 1, "Entering a Weekly Diet" + gap + "Ann Smith,   Weekly Diet No 3",
       "  Foods Eaten in 1 WEEK"},
      {true, true, 2, 1, "Viewing Your Weekly Diet Entry No 2", "  Foods Eaten in 1 WEEK"},
      {true, true, 1, 3, "Viewing Your Weekly Diet For 3 Weeks", "  Eaten per Avg WEEK"},
      {false, false, 1, 1, "Entering a Daily Diet" + gap + "Ann Smith,  Daily Diet No 1",
       "   Foods Eaten in 1 DAY"},
      {false, true, 4, 1, "Viewing Your Daily Diet Entry No 4", "   Foods Eaten in 1 DAY"},
      {false, true, 1, 3, "Viewing Your Daily Diet Entries for 3 Days", "Foods Eaten per Avg Day"},
  };
  for (const Case& test : cases) {
    DietState& diet = session.Diet;
    test.weekly ? weeklyDiet(test.number) : dailyDiet(test.number);
    diet.ViewedSavedDiet = test.viewed;
    diet.WeeksAveraged = test.weekly ? test.averaged : 1;
    diet.DaysAveraged = test.weekly ? 1 : test.averaged;
    screen.prepare();
    EXPECT_EQ(form.title(), test.title);
    EXPECT_EQ(form.text(c::kDietHeading), test.heading) << test.title;
    EXPECT_EQ(form.text(c::kTimesLabel),
              test.weekly ? "Times/Week this Food Eaten" : "AND YOU THEN MUST CLICK OK");
    EXPECT_EQ(form.visible(c::kTimes), test.weekly);
  }
}

// Each button to another screen follows the registry: hidden while the build lacks its screen.
TEST_F(DietEntryScreenTest, ButtonsToScreensTheBuildLacksAreHidden) {
  // Each pair names the one screen the build lacks and the buttons that must then be hidden; the
  // food-values screen governs two buttons.
  for (const auto& [lacking, hidden] : std::vector<std::pair<ScreenId, std::vector<const char*>>>{
           {ScreenId::FoodValues, {c::kShowFoodValues, c::kAddToLibrary}},
           {ScreenId::NutrientSort, {c::kSeeLibrary}},
           {ScreenId::Recipe, {c::kRecipe}}}) {
    // The lacking set is replaced on every pass, so only one screen is missing at a time.
    navigator.lacking = {lacking};
    screen.prepare();
    for (const char* button : {c::kShowFoodValues, c::kAddToLibrary, c::kSeeLibrary, c::kRecipe}) {
      // Any button not named for the lacking screen must stay visible.
      const bool expectHidden = std::find(hidden.begin(), hidden.end(), button) != hidden.end();
      EXPECT_EQ(form.visible(button), !expectHidden) << button;
    }
  }
}

TEST_F(DietEntryScreenTest, PrepareShowsBreakfastFruitsAndTheSummary) {
  // Nine apples at breakfast and one banana at lunch.
  session.Diet.DietLines = {line(1, 9, kBreakfast), line(3, 1, kLunch)};
  screen.prepare();
  EXPECT_EQ(form.text(c::kMealSelected), " BREAKFAST   SELECTED");
  // Only the breakfast line is listed, because prepare selects breakfast.
  EXPECT_EQ(dietRows().size(), 1u);
  const std::vector<std::string> library = form.items(c::kLibrary);
  ASSERT_EQ(library.size(), 36u);  // records 1 to 36
  EXPECT_EQ(library[0], "APPLE 1 MED");
  EXPECT_EQ(form.text(c::kEntriesDone), "Entries Done");
  // 9 × 100 + 105 = 1005: the total counts every meal, not only the one listed.
  EXPECT_EQ(form.text(c::kDietCalories), "1005");  // 9 apples and a banana
  EXPECT_EQ(form.text(c::kAverageCalories), "1500");
  EXPECT_TRUE(form.visible(c::kWeightChange));  // above 800 kcal
  EXPECT_FALSE(form.enabled(c::kOk));
  EXPECT_TRUE(form.visible(c::kShowFoodValues));  // the fixture's build has every screen
  EXPECT_TRUE(form.visible(c::kRecipe));
  EXPECT_EQ(session.TourPage, TourPageId::None);  // neither demo nor help tour

  // Exactly 800 kcal is not above 800, so the weight change is hidden.
  session.Diet.DietLines = {line(1, 8, kBreakfast)};  // 800 kcal: no weight change shown
  session.DemoMode = 1;
  screen.prepare();
  EXPECT_FALSE(form.visible(c::kWeightChange));
  EXPECT_EQ(form.text(c::kEntriesDone), "Continue Demo");
  EXPECT_EQ(session.TourPage, TourPageId::DietEntry);
}

TEST_F(DietEntryScreenTest, TourAndHelpInfoFollowCompareModeAndSingleFoodValuing) {
  session.HelpTourOn = 1;
  session.DietCompareMode = DietCompare::Food;
  session.Diet.ValuingSingleFood = true;
  // Two lines but only one loaded, while a single food is being valued: prepare shows the warning
  // below.
  session.Diet.LoadedLineCount = 1;
  session.Diet.DietLines = {line(1, 1, kBreakfast), line(2, 1, kBreakfast)};
  screen.prepare();
  EXPECT_EQ(session.TourPage, TourPageId::None);
  EXPECT_EQ(messages(),
            std::vector<std::string>{
                " If you are valuing a single food only, be sure to remove a previously "
                "tested food before testing another"});
  // While a single food is being valued, the help button does not start the tour.
  screen.helpInfoClicked();
  EXPECT_EQ(session.TourPage, TourPageId::None);

  // Once these are cleared, the same button turns the help tour on and shows the diet-entry page.
  session.Diet.ValuingSingleFood = false;
  session.HelpTourOn = 0;
  screen.helpInfoClicked();
  EXPECT_EQ(session.HelpTourOn, 1);
  EXPECT_EQ(session.TourPage, TourPageId::DietEntry);
}

TEST_F(DietEntryScreenTest, MealButtonsListTheirLinesWithPortionsAndMapRowsToLines) {
  session.Diet.DietLines = {line(1, 1, kBreakfast), line(2, 1.25f, kLunch), line(3, 2, kDinner),
                            line(42, 0, kLunch), line(43, 1, kBreakfast)};
  screen.prepare();
  struct Case {
    int meal;
    std::string label;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {kBreakfast, " BREAKFAST   SELECTED", {0, 4}},
      {kLunch, " LUNCH        SELECTED", {1}},  // the line of 0 portions is not listed
      {kDinner, " DINNER        SELECTED", {2}},
      {kSnacks, " SNACKS        SELECTED", {}},
  };
  for (const Case& test : cases) {
    // Category 2 is chosen on every pass; its list begins with record 42, and a change of meal
    // must not reset it.
    screen.categoryClicked(2);
    screen.mealClicked(test.meal);
    EXPECT_EQ(form.text(c::kMealSelected), test.label);
    EXPECT_EQ(screen.dietRowLines(), test.lines) << test.label;
    std::vector<std::string> rows;
    // The expected rows are rendered from the line indices the screen reports, so row i must show
    // line dietRowLines()[i].
    for (int i : test.lines) {
      rows.push_back(
          dietListItem(session.Diet.DietLines[static_cast<std::size_t>(i)], session.Food));
    }
    EXPECT_EQ(dietRows(), rows);
    EXPECT_EQ(form.items(c::kLibrary).at(0), "BREAD WHITE 1 SLICE");  // category kept
  }
  EXPECT_EQ(dietRows(), std::vector<std::string>{});
  screen.mealClicked(kLunch);
  EXPECT_EQ(dietRows().at(0), "FOOD 2" + std::string(16, ' ') + " 1.2");  // 1.25 to even
}

TEST_F(DietEntryScreenTest, RemovingTheOnlyLunchItemDeletesThatLineAndNoOther) {
  session.Diet.DietLines = {line(1, 1, kBreakfast), line(2, 1, kLunch), line(3, 2, kDinner),
                            line(42, 0, kLunch), line(43, 1, kBreakfast)};
  // Five lines were loaded and the diet is marked saved, so a removal must clear that mark.
  session.Diet.LoadedLineCount = 5;
  session.Diet.DietSaved = true;
  screen.prepare();
  screen.mealClicked(kLunch);
  screen.removeFoodClicked();  // nothing highlighted: nothing removed
  EXPECT_EQ(foodNumbers().size(), 5u);
  form.setCurrentRow(c::kDietList, 0);
  screen.dietListDoubleClicked();
  EXPECT_EQ(foodNumbers(), (std::vector<int>{1, 3, 42, 43}));
  EXPECT_EQ(session.Diet.LinePortions.size(), 4u);
  EXPECT_TRUE(dietRows().empty());
  EXPECT_FALSE(session.Diet.DietSaved);
  // 100 + 2 × 105 + 0 × 80 + 250 = 560.
  EXPECT_EQ(form.text(c::kDietCalories), "560");  // apple, two bananas, bagel

  screen.mealClicked(kBreakfast);
  // After the removal the breakfast rows are foods 1 and 43, so row 1 removes the bagel.
  form.setCurrentRow(c::kDietList, 1);
  screen.removeFoodClicked();
  EXPECT_EQ(foodNumbers(), (std::vector<int>{1, 3, 42}));
}

TEST_F(DietEntryScreenTest, PickingAFoodLocksTheChoicesUntilOk) {
  screen.prepare();
  screen.mealClicked(kDinner);
  screen.categoryClicked(kAddedFoodsCategory);  // no added foods: fruits stay listed
  EXPECT_EQ(form.items(c::kLibrary).at(0), "APPLE 1 MED");
  form.setCurrentRow(c::kLibrary, 1);
  // The add button picks the highlighted row just as a double-click does.
  screen.addFoodClicked();
  EXPECT_EQ(screen.pickedFood(), 2);  // row 1 of the fruits
  // While waiting for "OK", the picked food is shown alone in the diet list under its library name
  // and portion.
  EXPECT_EQ(dietRows(), std::vector<std::string>{"APPLE JUICE 1 CUP"});
  for (const char* locked : {c::kLibrary, c::kDietList, c::kEntriesDone, c::kAddFood,
                             c::kRemoveFood, c::kMeals[0], c::kCategories[1]}) {
    EXPECT_FALSE(form.enabled(locked)) << locked;
  }
  EXPECT_TRUE(form.enabled(c::kPortion));
  EXPECT_TRUE(form.enabled(c::kOk));

  // Portions above 0 and at most 100: otherwise "OK" says so, the box keeps
  // what was typed and the entry stays open.
  for (const char* refused : {"1e40", "101", "0", "-1", "abc"}) {
    // "1e40" is beyond float's range and "abc" is not a number; both are refused like values
    // outside the range.
    type(c::kPortion, refused);
    screen.okClicked();
    EXPECT_EQ(messages().back(), "Enter portions above 0 and at most 100") << refused;
    EXPECT_EQ(form.text(c::kPortion), refused);
    EXPECT_TRUE(session.Diet.DietLines.empty()) << refused;
    EXPECT_EQ(screen.pickedFood(), 2);
  }
  // Half a cup of apple juice at 120 kcal gives the 60 kcal checked below.
  type(c::kPortion, "0.5");
  screen.okClicked();
  ASSERT_EQ(session.Diet.DietLines.size(), 1u);
  const DietLine& entered = session.Diet.DietLines[0];
  EXPECT_EQ(entered.foodNumber, 2);
  EXPECT_EQ(entered.meal, kDinner);
  EXPECT_EQ(entered.portions, 0.5f);
  // The line takes the diet number of the current daily diet, 1 in this session.
  EXPECT_EQ(entered.dailyDietNo, 1);
  EXPECT_EQ(entered.lineName.trimmed(), "APPLE JUICE 1 CUP");
  EXPECT_EQ(dietRows(), std::vector<std::string>{dietListItem(entered, session.Food)});
  EXPECT_EQ(form.text(c::kDietCalories), "60");
  EXPECT_TRUE(form.visible(c::kWeightChange));
  EXPECT_TRUE(form.enabled(c::kLibrary));
  EXPECT_FALSE(form.enabled(c::kOk));
  screen.okClicked();  // no food picked: nothing more is entered
  EXPECT_EQ(session.Diet.DietLines.size(), 1u);
}

TEST_F(DietEntryScreenTest, WeeklyEntryWaitsForTimesAndStoresPortionsPerWeek) {
  weeklyDiet(2);
  screen.prepare();
  // Row 0 of the fruits is the apple, food 1.
  pickFood(1, 0);
  EXPECT_TRUE(form.enabled(c::kTimes));
  // No times a week yet, or times outside above 0 to 70: "OK" says what is
  // missing and the entry stays open with what was typed.
  for (const char* refused : {"", "-2", "0", "71", "3.4e38"}) {
    // "3.4e38" still fits a float but is above 70; the empty box counts as missing.
    type(c::kTimes, refused);
    screen.okClicked();
    EXPECT_EQ(messages().back(), "Enter times a week above 0 and at most 70") << refused;
    EXPECT_EQ(form.text(c::kTimes), refused);
    EXPECT_TRUE(session.Diet.DietLines.empty());
    EXPECT_EQ(screen.pickedFood(), 1);
    EXPECT_TRUE(form.enabled(c::kOk));
  }
  type(c::kTimes, "7");
  screen.okClicked();
  ASSERT_EQ(session.Diet.DietLines.size(), 1u);
  // Seven times a week is stored as 7 portions for the week. The day's calories are 7 × 100 / 7 =
  // 100.
  EXPECT_EQ(session.Diet.DietLines[0].portions, 7);
  EXPECT_EQ(session.Diet.DietLines[0].weeklyDietNo, 2);
  EXPECT_EQ(session.Diet.DietCalories, 100);  // one apple a day
  // The row pads the food's text before the portion count, as the daily rows do.
  EXPECT_EQ(dietRows().at(0), "APPLE 1 MED" + std::string(11, ' ') + " 7");
  EXPECT_FALSE(form.enabled(c::kTimes));
}

TEST_F(DietEntryScreenTest, The201stLineShowsTheLimitAndReplacesLine200) {
  // The diet already holds the 200-line maximum, all bananas at snacks.
  session.Diet.DietLines.assign(kMaxDietLines, line(3, 1, kSnacks));
  screen.prepare();
  pickFood(1, 0);
  screen.okClicked();
  EXPECT_EQ(messages(),
            std::vector<std::string>{"200 FOOD ITEMS is the MAXIMUM ACCEPTED BY THIS PROGRAM"});
  ASSERT_EQ(session.Diet.DietLines.size(), 200u);
  EXPECT_EQ(session.Diet.DietLines[198].foodNumber, 3);
  EXPECT_EQ(session.Diet.DietLines[199].foodNumber, 1);
  EXPECT_EQ(session.Diet.DietLines[199].meal, kBreakfast);
}

TEST_F(DietEntryScreenTest, ZeroCalorieDietShowsZeroPercents) {
  // Three portions of the blank record give a diet of 0 kcal.
  session.Diet.DietLines = {line(kBlankFood, 3, kBreakfast)};
  screen.prepare();
  EXPECT_EQ(form.text(c::kDietCalories), "0");
  // With zero calories the percents come out 0. The saturated-fat percent keeps its one-decimal
  // picture with no leading zero.
  EXPECT_EQ(form.text(c::kSatFatPercent), ".0");
  EXPECT_EQ(form.text(c::kNetCarbPercent), "0");
  EXPECT_EQ(form.text(c::kSatFatGrams), "0");
  EXPECT_EQ(form.text(c::kCarbGrams), "0");
  EXPECT_EQ(session.Diet.NetCarbPercent, 0);
  EXPECT_FALSE(form.visible(c::kWeightChange));
}

// Halves go to the even neighbour (12.5 shows as 12, 13.5 as 14), while 22.39 shows as 22.3, cut
// rather than rounded. The weight change takes a sign unless it is zero, and values below 1 drop
// the leading zero.
TEST(CalorieSummaryTexts, PicturesCutsAndSigns) {
  struct Case {
    CalorieSummary summary;
    CalorieSummaryTexts texts;
  };
  const Case cases[] = {
      {{2000, 2.3f, 12.5, 10.35, 55, 0.456f}, {"2000", "10.4", "2.3", "55", "12", "+.46"}},
      {{1450, 22.39, 13.5, 13.96, 48, -1.234f}, {"1450", "14.0", "22.3", "48", "14", "-1.23"}},
      {{-5, 0.04, 0.4, 0, 0, 0}, {"-5", ".0", "0", "0", "0", ".00"}},
  };
  for (const Case& test : cases) {
    const CalorieSummaryTexts texts = calorieSummaryTexts(test.summary);
    EXPECT_EQ(texts.dietCalories, test.texts.dietCalories);
    EXPECT_EQ(texts.satFatPercent, test.texts.satFatPercent);
    EXPECT_EQ(texts.satFatGrams, test.texts.satFatGrams);
    EXPECT_EQ(texts.netCarbPercent, test.texts.netCarbPercent);
    EXPECT_EQ(texts.carbGrams, test.texts.carbGrams);
    EXPECT_EQ(texts.weightChange, test.texts.weightChange);
  }
}

TEST_F(DietEntryScreenTest, SearchFindsPicksAndContinuesAfterTheLastMatch) {
  screen.prepare();
  // "app" matches APPLE (food 1) and then APPLE JUICE (food 2).
  form.setText(c::kSearchText, "app");
  screen.searchClicked();
  EXPECT_EQ(screen.pickedFood(), 1);
  EXPECT_EQ(form.currentRow(c::kLibrary), 0);
  // A food found by the search locks the choices just as a picked one does, and opens "OK" and
  // "Cancel".
  EXPECT_FALSE(form.enabled(c::kDietList));
  EXPECT_FALSE(form.enabled(c::kMeals[1]));
  EXPECT_TRUE(form.enabled(c::kOk));
  EXPECT_TRUE(form.enabled(c::kCancel));
  // A food waiting for "OK" is never replaced: a second search says so.
  screen.searchClicked();
  EXPECT_EQ(screen.pickedFood(), 1);
  EXPECT_EQ(messages(),
            std::vector<std::string>{
                "Press OK to enter the food picked, or Cancel to put it back and search on."});
  // Cancel puts it back: nothing entered, the choices open; the search goes on.
  type(c::kPortion, "2");
  // Cancel also empties the portion box that was typed into.
  screen.cancelClicked();
  EXPECT_EQ(screen.pickedFood(), 0);
  EXPECT_TRUE(session.Diet.DietLines.empty());
  EXPECT_TRUE(form.enabled(c::kDietList));
  EXPECT_FALSE(form.enabled(c::kOk));
  EXPECT_FALSE(form.enabled(c::kCancel));
  EXPECT_EQ(form.text(c::kPortion), "");
  screen.searchClicked();
  // The search resumes after the last match, landing on food 2 in row 1.
  EXPECT_EQ(screen.pickedFood(), 2);
  EXPECT_EQ(form.currentRow(c::kLibrary), 1);
  EXPECT_EQ(dietRows(), std::vector<std::string>{"APPLE JUICE 1 CUP"});
  screen.cancelClicked();
  screen.searchClicked();  // no third food: the search ends
  EXPECT_TRUE(form.visible(c::kNotFound));
  EXPECT_EQ(form.text(c::kSearchText), "");
  EXPECT_EQ(screen.pickedFood(), 0);
  // When no match is left, the library highlight is cleared as well as the pick.
  EXPECT_EQ(form.currentRow(c::kLibrary), -1);
  EXPECT_TRUE(form.enabled(c::kDietList));
  EXPECT_FALSE(form.enabled(c::kOk));

  form.setText(c::kSearchText, "caf");  // another category, a Windows-1252 name
  screen.searchClicked();
  EXPECT_FALSE(form.visible(c::kNotFound));
  EXPECT_EQ(screen.pickedFood(), 290);
  // The search has switched to the category that starts at record 286, so food 290 is row 4. The
  // list shows its Windows-1252 name as UTF-8.
  EXPECT_EQ(form.items(c::kLibrary).at(290 - 286), "CAF\u00c9 AU LAIT 1 CUP");
  EXPECT_EQ(form.currentRow(c::kLibrary), 290 - 286);
  screen.okClicked();
  EXPECT_EQ(foodNumbers(), std::vector<int>{290});
  form.setText(c::kSearchText, "app");  // OK ended the search: it starts over
  screen.searchClicked();
  EXPECT_EQ(screen.pickedFood(), 1);
  EXPECT_EQ(ui.messages.size(), 1u);  // only the one of the second search
}

TEST_F(DietEntryScreenTest, EntriesDoneChecksLinesAndCaloriesThenOpensTheCheck) {
  const std::string question =
      "Diet Calories entered may be too low for a valid Well-Days Diet Analysis and probable long "
      "term health.  Enter Yes to add more foods, No to continue on anyway. Program will provide "
      "a useful diet analysis.";
  // Each case gives the mode, the lines, the scripted answers, and the messages, questions and
  // opened screens expected.
  struct Case {
    const char* name;
    bool demo;
    float apples;  // 100 kcal each; no line when 0
    std::deque<bool> answers;
    std::vector<std::string> messages;
    std::size_t questions;
    std::vector<ScreenId> opened;
  };
  // No lines return to the diet choice with a message. In demo mode neither that message nor the
  // low-calorie question appears. Four apples (400 kcal) are asked about, five (500) are not, and
  // "Yes" keeps the entry open.
  const Case cases[] = {
      {"no lines",
       false,
       0,
       {},
       {"YOU DID NOT ENTER ANY FOOD ITEMS. RESTART ENTRIES"},
       0,
       {ScreenId::DietChoice}},
      {"demo without lines", true, 0, {}, {}, 0, {ScreenId::DietCheck}},
      {"too low, Yes", false, 4, {true}, {}, 1, {}},
      {"too low, No", false, 4, {false}, {}, 1, {ScreenId::DietCheck}},
      {"demo too low", true, 4, {}, {}, 0, {ScreenId::DietCheck}},
      {"enough", false, 5, {}, {}, 0, {ScreenId::DietCheck}},
  };
  // Everything a case touches is reset before it runs, so cases do not leak into each other.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    session.DemoMode = test.demo ? 1 : 0;
    session.TourPage = TourPageId::None;
    session.Diet.DietLines.clear();
    if (test.apples > 0) session.Diet.DietLines = {line(1, test.apples, kBreakfast)};
    ui.messages.clear();
    ui.questions.clear();
    // The question consumes the scripted answers in order; a case that expects no question leaves
    // the queue empty.
    ui.answers = test.answers;
    navigator.opened.clear();
    screen.prepare();
    screen.entriesDoneClicked();
    EXPECT_EQ(messages(), test.messages);
    ASSERT_EQ(ui.questions.size(), test.questions);
    if (test.questions > 0) {
      EXPECT_EQ(ui.questions[0].text, question);
    }
    EXPECT_EQ(navigator.opened, test.opened);
    // The entry stays visible only when no other screen was opened.
    EXPECT_EQ(form.isVisible(), test.opened.empty());
    // After "Entries Done" the portion list matches the line count.
    EXPECT_EQ(session.Diet.LinePortions.size(), session.Diet.DietLines.size());
    const bool check = !test.opened.empty() && test.opened[0] == ScreenId::DietCheck;
    const TourPageId expected = check ? TourPageId::DietCheck : TourPageId::DietEntry;
    // Only demo mode sets a tour page: the check's page when the check opens, otherwise the
    // entry's own page set by prepare.
    EXPECT_EQ(session.TourPage, test.demo ? expected : TourPageId::None);
  }
}

}  // namespace
}  // namespace quorvel
