// The nutrient sort: the diet's foods and the library's read on each of the
// 24 measures, sorted in decreasing order and written as the sort lists them;
// the diet in use is never changed by it; and the screen over the
// scripted adapter, opened from the diet-entry screen.
#include "views/nutrient_sort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diet/diet_entry_screen.h"
#include "records/diet_line.h"
#include "shell/screens.h"
#include "test_helpers.h"
#include "ui/scripted_ui.h"
#include "views/nutrient_sort_screen.h"

namespace quorvel {
namespace {

namespace c = nutrient_sort_controls;

constexpr int kApple = 1;
constexpr int kBeans = 2;
constexpr int kCake = 3;
constexpr int kTea = 4;
constexpr int kToast = 5;
constexpr int kAlpha = 6;

FoodRecord food(const char* name, const char* portion) {
  FoodRecord f;
  f.foodName.assign(name);
  f.portion.assign(portion);
  return f;
}

// A library of 370 records (blank foods beyond the six below).
FoodLibrary smallLibrary() {
  FoodLibrary library;
  library.FoodCount = kMinimumFoodCount;
  library.FoodTable.assign(kMinimumFoodCount + 1, FoodRecord{});
  FoodRecord& apple = library.FoodTable[kApple] = food("APPLE", "1 MED");
  apple.calories = 80;
  apple.carbohydrateG = 21;
  apple.fiberG = 3.7f;
  FoodRecord& beans = library.FoodTable[kBeans] = food("BEANS", "1 CUP");
  beans.calories = 250;
  beans.proteinG = 15;
  beans.carbohydrateG = 45;
  beans.fiberG = 12.34f;
  beans.vitaminB6Mg = 0.02f;
  beans.transFatG = 0.1f;
  FoodRecord& cake = library.FoodTable[kCake] = food("CAKE", "1 SLICE");
  cake.calories = 1250;
  cake.totalFatG = 60;
  cake.saturatedFatG = 12;
  cake.fiberG = 0.55f;
  cake.transFatG = 0.08f;
  FoodRecord& tea = library.FoodTable[kTea] = food("TEA", "1 CUP");
  tea.calories = 2;
  tea.vitaminB6Mg = 0.005f;
  // 100 kcal, 5 g fat, 10 g carbohydrate, 2 g fiber, 3 g protein: 100 - 45 -
  // 52 = 3 kcal of its own, not above 10, so only protein, net carbohydrate
  // and fat count: 7 x (0.0026667 + 0.0128 + 0.01) = 0.178 lb a week.
  FoodRecord& toast = library.FoodTable[kToast] = food("TOAST", "1 SLICE");
  toast.calories = 100;
  toast.totalFatG = 5;
  toast.carbohydrateG = 10;
  toast.fiberG = 2;
  toast.proteinG = 3;
  // Every member distinct, so that a measure reading the wrong one shows.
  FoodRecord& alpha = library.FoodTable[kAlpha] = food("ALPHA", "1 OZ");
  alpha.calories = 300;
  alpha.proteinG = 11;
  alpha.carbohydrateG = 41;
  alpha.totalFatG = 9;
  alpha.saturatedFatG = 4.2f;
  alpha.monoFatG = 3.3f;
  alpha.polyFatG = 3.1f;
  alpha.cholesterolMg = 30;
  alpha.fiberG = 5.3f;
  alpha.betaCaroteneIU = 1200;
  alpha.vitaminB6Mg = 0.7f;
  alpha.vitaminB12 = 0.9f;
  alpha.vitaminCMg = 61;
  alpha.vitaminEIU = 13;
  alpha.folateMcg = 105;
  alpha.sodiumMg = 407;
  alpha.potassiumMg = 512;
  alpha.calciumMg = 203;
  alpha.magnesiumMg = 57;
  alpha.zincMg = 2.2f;
  alpha.seleniumMcg = 23;
  alpha.transFatG = 0.6f;
  alpha.lycopeneMcg = 1111;
  alpha.linolenicG = 0.6f;
  alpha.dhaEpaG = 0.2f;
  alpha.glycemicLoad = 17.5f;
  alpha.luteinZeaxanthin = 1.4f;
  buildDisplayNames(library);
  return library;
}

DietLine line(const FoodLibrary& library, int foodNumber, float portions, int16_t meal) {
  DietLine l;
  l.lineName.assign(library.FoodDisplayNames.at(static_cast<std::size_t>(foodNumber)));
  l.foodNumber = static_cast<int16_t>(foodNumber);
  l.portions = portions;
  l.meal = meal;
  return l;
}

std::string pad26(const std::string& name) {
  return name + std::string(kSortNameWidth - name.size(), ' ');
}

// A daily diet's row: value, 2 blanks, name, portions.
std::string dailyRow(const std::string& value, const std::string& name,
                     const std::string& portions) {
  return value + "  " + pad26(name) + portions;
}

std::vector<std::string> texts(const std::vector<SortLine>& lines) {
  std::vector<std::string> out;
  for (const SortLine& l : lines) out.push_back(l.text);
  return out;
}

class NutrientSortTest : public ::testing::Test {
 protected:
  NutrientSortTest() {
    session.Food = smallLibrary();
    session.Diet.DailyDietNumber = 1;
  }
  void diet(std::vector<DietLine> lines) { session.Diet.DietLines = std::move(lines); }
  DietLine on(int foodNumber, float portions, int16_t meal = kBreakfast) const {
    return line(session.Food, foodNumber, portions, meal);
  }
  std::vector<std::string> dietList(int measure) const {
    return texts(nutrientSortList(session, kSortDietFoods, measure));
  }
  std::vector<std::string> libraryList(int measure) const {
    return texts(nutrientSortList(session, kSortLibraryFoods, measure));
  }

  Session session;
};

// The same food at two meals is one row with the portions added; calories are
// whole numbers, right-aligned; fiber above 10 is cut to one decimal, and a
// value is cut to 7 characters (0.55 shows as 0.5).
TEST_F(NutrientSortTest, DietRowsMergeFoodsAndAlignTheirValues) {
  diet({on(kApple, 1), on(kBeans, 1, kLunch), on(kApple, 2, kDinner), on(kCake, 1, kSnacks)});
  EXPECT_EQ(dietList(kCaloriesMeasure),
            (std::vector<std::string>{dailyRow(" 1250  ", "CAKE 1 SLICE", "1"),
                                      dailyRow("  250  ", "BEANS 1 CUP", "1"),
                                      dailyRow("  240  ", "APPLE 1 MED", "3")}));
  EXPECT_EQ(dietList(6), (std::vector<std::string>{dailyRow("   12.3", "BEANS 1 CUP", "1"),
                                                   dailyRow("   11.1", "APPLE 1 MED", "3"),
                                                   dailyRow("    0.5", "CAKE 1 SLICE", "1")}));
  // Saturated fat: seven more blanks before the portions of a daily diet.
  EXPECT_EQ(dietList(kSatFatMeasure),
            std::vector<std::string>{"   12    " + pad26("CAKE 1 SLICE") + "       1"});
}

// How the diet covers its days: a weekly diet's portions are a seventh a day
// (and its rows end in a blank); an averaged diet's are per day of the average.
TEST_F(NutrientSortTest, WeeklyAndAveragedDietsShowAmountsPerDay) {
  struct Case {
    const char* what;
    int dailyNumber, weeklyNumber, daysAveraged, weeksAveraged;
    float portions;
    std::string row;
  };
  const Case cases[] = {
      {"weekly", 0, 1, 1, 1, 14, "  500     " + pad26("BEANS 1 CUP") + "2 "},
      {"3 weeks averaged", 0, 1, 1, 3, 14, "  500     " + pad26("BEANS 1 CUP") + "2 "},
      {"2 days averaged", 1, 0, 2, 1, 1.5f, dailyRow("  375  ", "BEANS 1 CUP", "1.5")},
      {"prorated by 2", 1, 0, 1, 1, 0.5f, dailyRow("  250  ", "BEANS 1 CUP", "1")},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    DietState& d = session.Diet;
    d.DailyDietNumber = test.dailyNumber;
    d.WeeklyDietNumber = static_cast<uint8_t>(test.weeklyNumber);
    d.DaysAveraged = test.daysAveraged;
    d.WeeksAveraged = test.weeksAveraged;
    d.ProrateFactor = std::string(test.what) == "prorated by 2" ? 2.0f : 1.0f;
    diet({on(kBeans, test.portions)});
    EXPECT_EQ(dietList(kCaloriesMeasure), std::vector<std::string>{test.row});
  }
}

// The diet list ends at the first value below 0.01; the library leaves out
// the foods below 0.09 and lists the rest.
TEST_F(NutrientSortTest, TheListsEndAtTheirSmallestValues) {
  diet({on(kTea, 1), on(kBeans, 1)});
  EXPECT_EQ(dietList(12), std::vector<std::string>{dailyRow("    0.0", "BEANS 1 CUP", "1")});
  EXPECT_EQ(libraryList(kTransFatMeasure),
            (std::vector<std::string>{"    0.6   ALPHA,1 OZ", "    0.1   BEANS,1 CUP"}));
  diet({on(kTea, 1)});
  EXPECT_TRUE(dietList(12).empty());
  // An empty diet and a food outside the library list nothing.
  diet({});
  EXPECT_TRUE(dietList(kCaloriesMeasure).empty());
  diet({on(kBeans, 1)});
  session.Diet.DietLines[0].foodNumber = 9999;
  EXPECT_TRUE(dietList(kCaloriesMeasure).empty());
}

TEST_F(NutrientSortTest, LibraryWeightChangeOfAFoodWithFewCaloriesOfItsOwn) {
  const std::vector<SortRow> rows = librarySortRows(session.Food);
  ASSERT_EQ(rows.size(), 6u);  // the blank foods are not listed
  EXPECT_EQ(rows[kToast - 1].name, "TOAST");
  EXPECT_NEAR(rows[kToast - 1].values[kWeightChangeMeasure], 0.178, 0.0005);
  const std::vector<std::string> list = libraryList(kWeightChangeMeasure);
  EXPECT_NE(std::find(list.begin(), list.end(), "    0.1   TOAST,1 SLICE"), list.end());
}

// Each measure read from its own member: food ALPHA eaten twice a day in a
// daily diet, and one portion of it in the library.
TEST_F(NutrientSortTest, EachMeasureOnADietAndOnTheLibrary) {
  struct Case {
    int measure;
    double dietValue;
    const char* dietText;
    double libraryValue;
    const char* libraryText;
  };
  const Case cases[] = {
      {1, 8.4, "    8.4", 4.2, "    4.2"},
      {2, 18, "   18  ", 9, "    9  "},
      {3, 6.2, "    6.2", 3.1, "    3.1"},
      {4, 82, "   82  ", 41, "   41  "},
      {5, 22, "   22  ", 11, "   11  "},
      {6, 10.6, "   10.6", 5.3, "    5.3"},
      {7, 814, "  814  ", 407, "  407  "},
      {8, 600, "  600  ", 300, "  300  "},
      {9, 1024, " 1024  ", 512, "  512  "},
      {10, 26, "   26  ", 13, "   13  "},
      {11, 122, "  122  ", 61, "   61  "},
      {12, 1.4, "    1.4", 0.7, "    0.7"},
      {13, 46, "   46  ", 23, "   23  "},
      {14, 406, "  406  ", 203, "  203  "},
      {15, 114, "  114  ", 57, "   57  "},
      {16, 210, "  210  ", 105, "  105  "},
      {17, 2222, " 2222  ", 1111, " 1111  "},
      {18, 600.004, "  600  ", 300, "  300  "},  // 1000 x 0.2 + 166.67 x 0.6 a portion
      {19, 35, "   35  ", 18, "   18  "},        // the library's 17.5 rounds to the even 18
      {20, 1.2, "    1.2", 0.6, "    0.6"},
      {21, 1.37785, "    1.3", 0.62509, "    0.6"},
      {22, 24.4906, "   24.4", 17, "   17  "},
      {23, 2400, " 2400  ", 1200, " 1200  "},
      {24, 2.8, "    2.8", 1.4, "    1.4"},
  };
  ASSERT_EQ(std::size(cases), static_cast<std::size_t>(kSortMeasureCount));
  diet({on(kAlpha, 2)});
  const std::vector<SortRow> dietRows = dietSortRows(session);
  ASSERT_EQ(dietRows.size(), 1u);
  const std::vector<SortRow> libraryRows = librarySortRows(session.Food);
  const SortRow& libraryRow = libraryRows[kAlpha - 1];
  for (const Case& test : cases) {
    SCOPED_TRACE(sortMeasure(test.measure).caption);
    const auto m = static_cast<std::size_t>(test.measure);
    EXPECT_NEAR(dietRows[0].values[m], test.dietValue, 1e-4 * test.dietValue);
    EXPECT_NEAR(libraryRow.values[m], test.libraryValue, 1e-4 * test.libraryValue);
    EXPECT_EQ(dietList(test.measure),
              std::vector<std::string>{dailyRow(
                  test.dietText, "ALPHA 1 OZ", test.measure == kSatFatMeasure ? "       2" : "2")});
    const std::vector<std::string> library = libraryList(test.measure);
    EXPECT_NE(
        std::find(library.begin(), library.end(), std::string(test.libraryText) + "   ALPHA,1 OZ"),
        library.end());
  }
}

// Decreasing order; foods of equal value keep the library's order.
TEST_F(NutrientSortTest, SortIsDecreasingAndKeepsTiesInOrder) {
  session.Food.FoodTable[kTea].calories = 250;  // as much as the beans, listed after them
  const std::vector<SortLine> lines =
      nutrientSortList(session, kSortLibraryFoods, kCaloriesMeasure);
  std::vector<int> order;
  for (const SortLine& l : lines) order.push_back(l.food);
  EXPECT_EQ(order, (std::vector<int>{kCake, kAlpha, kBeans, kTea, kToast, kApple}));
}

// Building, sorting and listing work on a copy: the diet in use stays as it
// was, and a second preparation (the prorate factor not 1) lists the same.
TEST_F(NutrientSortTest, TheDietInUseIsNeverChanged) {
  diet({on(kApple, 1), on(kBeans, 1, kLunch), on(kApple, 2, kDinner)});
  session.Diet.LinePortions = {1, 1, 2};
  session.Diet.ProrateFactor = 1.5f;
  const DietState before = session.Diet;
  std::vector<DietLineBytes> bytes;
  for (const DietLine& l : before.DietLines) bytes.push_back(encodeDietLine(l));

  ui::ScriptedUi ui;
  ui::FakeForm form;
  testing::RecordingNavigator navigator;
  NutrientSortScreen screen(session, ui, form, navigator);
  session.NutrientSort.SortSource = kSortDietFoods;
  screen.prepare();
  const std::vector<std::string> first = form.items(c::kList);
  screen.measureClicked(6);
  topDietFoods(session, kWeightChangeMeasure);
  screen.prepare();
  screen.measureClicked(kCaloriesMeasure);
  EXPECT_EQ(form.items(c::kList), first);
  EXPECT_EQ(first, (std::vector<std::string>{dailyRow("  375  ", "BEANS 1 CUP", "1.5"),
                                             dailyRow("  360  ", "APPLE 1 MED", "4.5")}));

  ASSERT_EQ(session.Diet.DietLines.size(), bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    EXPECT_EQ(encodeDietLine(session.Diet.DietLines[i]), bytes[i]) << i;
  }
  EXPECT_EQ(session.Diet.LinePortions, before.LinePortions);
  EXPECT_EQ(session.Diet.ProrateFactor, before.ProrateFactor);
}

TEST_F(NutrientSortTest, TopDietFoodsAreTheFirstRowsOrBlank) {
  diet({on(kApple, 1), on(kBeans, 1), on(kCake, 1), on(kTea, 1)});
  EXPECT_EQ(topDietFoods(session, kCaloriesMeasure),
            (std::array<std::string, 3>{pad26("CAKE 1 SLICE"), pad26("BEANS 1 CUP"),
                                        pad26("APPLE 1 MED")}));
  // Only the cake has saturated fat: the rest of the column stays blank.
  EXPECT_EQ(topDietFoods(session, kSatFatMeasure),
            (std::array<std::string, 3>{pad26("CAKE 1 SLICE"), "", ""}));
}

TEST(NutrientSortMeasures, NamesAndHeadings) {
  EXPECT_EQ(sortMeasureByName("SODIUMMG"), kSodiumMeasure);
  EXPECT_EQ(sortMeasureByName("weightchange"), kWeightChangeMeasure);
  EXPECT_EQ(sortMeasureByName("omega3"), kOmega3Measure);
  EXPECT_EQ(sortMeasureByName("antioxidantLoad"), kAntioxidantMeasure);
  EXPECT_FALSE(sortMeasureByName("sugar"));
  // At a preparation some measures have headings of their own; the others keep the button's.
  EXPECT_EQ(sortHeading(7, false, true),
            "Gms Sodium/Day    Foods and Portion Size        Portions/day");
  EXPECT_EQ(sortHeading(7, false, false),
            "Mg Sodium/Day   Foods and Portion Size         Portions/day");
  EXPECT_EQ(sortHeading(2, true, true), "Gms Total Fat      Foods and Amounts");
  EXPECT_EQ(sortHeading(0, true, false), "     Calories         Food and Amounts   Portions");
}

// The screen through the registered screens: "See Food Library" on the diet
// entry opens it over the library; the buttons, the sources and "Exit".
class NutrientSortScreenTest : public ::testing::Test {
 protected:
  NutrientSortScreenTest() {
    session.CurrentUser = testing::makeUser(1, "Ann", "Lee");
    session.Food = smallLibrary();
    session.Diet.DailyDietNumber = 1;
    session.Diet.DietLines = {line(session.Food, kBeans, 2, kLunch)};
    screens.open(ScreenId::DietEntry);
  }
  NutrientSortScreen& sort() { return screens.get<NutrientSortScreen>(); }
  ui::FakeForm& form() { return forms.form(ScreenId::NutrientSort); }

  Session session;
  ui::ScriptedUi ui;
  testing::FakeForms forms;
  Screens screens{session, ui, forms};
};

TEST_F(NutrientSortScreenTest, OpenedFromTheDietEntryOverTheLibrary) {
  ui.screen = {1366, 768};
  session.SavedWindowState = 0;
  screens.get<DietEntryScreen>().seeLibraryClicked();
  ASSERT_TRUE(form().isVisible());
  EXPECT_TRUE(forms.form(ScreenId::DietEntry).isVisible());  // still open beneath
  EXPECT_EQ(session.NutrientSort.SortOpener, 2);
  EXPECT_EQ(session.NutrientSort.SortMode, kCaloriesMeasure);  // 0: not chosen
  EXPECT_EQ(form().geometry(), (ui::Rect{0, 0, 683, 384}));
  EXPECT_TRUE(form().checked(c::kLibrary));
  EXPECT_FALSE(form().checked(c::kYourDiet));
  EXPECT_FALSE(form().visible(c::kBackToStart));
  EXPECT_TRUE(form().visible(c::kNote));
  EXPECT_EQ(form().text(c::kHeading), "     Calories             Food and Amounts");
  EXPECT_EQ(form().items(c::kList).front(), " 1250     CAKE,1 SLICE");
  EXPECT_EQ(form().text(c::kMeasures[8]), " Potassium");

  sort().measureClicked(kSodiumMeasure);
  EXPECT_EQ(form().text(c::kHeading), " Mg Sodium       Foods and Amounts");
  EXPECT_EQ(form().items(c::kList), std::vector<std::string>{"  407     ALPHA,1 OZ"});

  sort().yourDietClicked();
  EXPECT_EQ(form().title(), "Nutrient Amounts of Foods in Your Diet");
  EXPECT_EQ(form().text(c::kListNote),
            "Above amounts are for amounts per portion and number of portions included, and are "
            "not comparative values for nutrients");
  EXPECT_TRUE(form().checked(c::kYourDiet));
  EXPECT_EQ(form().text(c::kHeading),
            "Gms Sodium/Day    Foods and Portion Size        Portions/day");
  EXPECT_TRUE(form().items(c::kList).empty());  // the beans have no sodium
  sort().measureClicked(kCaloriesMeasure);
  EXPECT_EQ(form().items(c::kList),
            std::vector<std::string>{dailyRow("  500  ", "BEANS 1 CUP", "2")});

  sort().libraryClicked();
  EXPECT_EQ(form().title(), "Nutrients in Foods in the Quorvel Food Library");
  EXPECT_EQ(form().items(c::kList).size(), 6u);

  form().setWindowState(ui::WindowState::Maximized);
  sort().exitClicked();
  EXPECT_FALSE(form().isVisible());
  EXPECT_TRUE(forms.form(ScreenId::DietEntry).isVisible());
  EXPECT_EQ(session.SavedWindowState, 2);
}

// "Back to Start" shows only while the results show the diet's improvements;
// it leaves what-if mode for the results shown again, or else for the user
// selection.
TEST(NutrientSortScreen, BackToStart) {
  for (const uint8_t view : {uint8_t{2}, uint8_t{0}}) {
    SCOPED_TRACE(int{view});
    Session session;
    session.NutrientSort.ResultsView = view;
    session.WhatIfMode = 1;
    ui::ScriptedUi ui;
    ui::FakeForm form;
    testing::RecordingNavigator navigator;
    NutrientSortScreen screen(session, ui, form, navigator);
    screen.prepare();
    const bool improvements = view == 2;
    EXPECT_EQ(form.visible(c::kBackToStart), improvements);
    EXPECT_EQ(form.visible(c::kNote), !improvements);
    screen.backToStartClicked();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(session.WhatIfMode, 0);
    EXPECT_EQ(session.ShowResultsAgain, improvements);
    EXPECT_EQ(navigator.opened,
              std::vector<ScreenId>{improvements ? ScreenId::Results : ScreenId::UserSelection});
  }
}

}  // namespace
}  // namespace quorvel
