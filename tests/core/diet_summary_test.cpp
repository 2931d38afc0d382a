// The diet summary of actions: which findings its list holds for a diet's
// totals, the foods it names for each concern (blank where the diet has
// fewer than three), the printout's heading, spacing and font sizes, and the
// screen's buttons.
#include "analysis/diet_summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "analysis/diet_summary_screen.h"
#include "engine/body_size.h"
#include "records/diet_line.h"
#include "test_helpers.h"
#include "ui/scripted_ui.h"

namespace quorvel {
namespace {

namespace c = diet_summary_controls;

constexpr int kCake = 1;
constexpr int kButter = 2;
constexpr int kApple = 3;

std::string pad26(const std::string& name) {
  return name + std::string(kSortNameWidth - name.size(), ' ');
}

bool holds(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool mentions(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

class DietSummaryTest : public ::testing::Test {
 protected:
  DietSummaryTest() {
    // A man of 50 at 171 lb: sodium limit 1970 mg, trans fat 3.2 %, vitamin E
    // 210 IU, omega-3 439 mg, fiber 27.4 g.
    session.CurrentUser = testing::makeUser(1, "Ann", "Lee");
    session.CurrentUser.ageNow = 50;
    session.CurrentUser.weightLb = 171;
    computeBodySize(session.CurrentUser, session.Body);
    session.AverageCalories = 2000;
    session.BaselineWellDays = 31234;

    FoodLibrary& food = session.Food;
    food.FoodCount = kMinimumFoodCount;
    food.FoodTable.assign(kMinimumFoodCount + 1, FoodRecord{});
    const auto add = [&](int n, const char* name, const char* portion, float satFat) {
      FoodRecord& f = food.FoodTable[static_cast<std::size_t>(n)];
      f.foodName.assign(name);
      f.portion.assign(portion);
      f.calories = 100;
      f.saturatedFatG = satFat;
    };
    add(kCake, "CAKE", "1 SLICE", 12);
    add(kButter, "BUTTER", "1 TBSP", 7);
    add(kApple, "APPLE", "1 MED", 0);
    buildDisplayNames(food);
    session.Diet.DailyDietNumber = 3;
    for (const int n : {kApple, kButter, kCake}) {
      DietLine line;
      line.lineName.assign(food.FoodDisplayNames[static_cast<std::size_t>(n)]);
      line.foodNumber = static_cast<int16_t>(n);
      line.portions = 1;
      line.meal = kLunch;
      session.Diet.DietLines.push_back(line);
    }
  }

  std::vector<std::string> lines() { return dietSummaryLines(session); }
  FoodRecord& totals() { return session.Diet.DietTotals; }

  Session session;
};

// Each finding at and just past its threshold: at it, the "at or below" line
// (or none, for sodium); past it, the finding and the diet's foods for it.
TEST_F(DietSummaryTest, FindingsAtAndPastTheirThresholds) {
  struct Case {
    const char* what;
    std::function<void(Session&)> set;
    std::string present;
    std::string absent;
  };
  const std::string satFatFoods = " " + pad26("CAKE 1 SLICE") + " " + pad26("BUTTER 1 TBSP") + " ";
  const Case cases[] = {
      {"saturated fat 7.5", [](Session& s) { s.Diet.DietTotals.saturatedFatG = 7.5f; },
       " SATURATED FAT is at or below Health Target", " SATURATED FAT at"},
      {"saturated fat 7.6", [](Session& s) { s.Diet.DietTotals.saturatedFatG = 7.6f; },
       " SATURATED FAT at 7.6% is above 7.5% target    Review Foods that are Highest in this "
       "Diet for Sat Fat",
       " SATURATED FAT is at or below Health Target"},
      {"sodium 900 above the limit", [](Session& s) { s.Diet.DietTotals.sodiumMg = 2870; }, "",
       "SODIUM"},
      {"sodium 1001 above the limit", [](Session& s) { s.Diet.DietTotals.sodiumMg = 2971; },
       " SODIUM of 2971 is above target of  1970      Review these Foods that are Highest in this "
       "Diet for Sodium",
       ""},
      {"glycemic load 110", [](Session& s) { s.Diet.DietTotals.glycemicLoad = 110; },
       " GLYCEMIC LOAD is at or better than Health Target", " GLYCEMIC LOAD at"},
      {"glycemic load 111", [](Session& s) { s.Diet.DietTotals.glycemicLoad = 111; },
       " GLYCEMIC LOAD at 111 is above target of 110     Review Foods that are Highest in this "
       "Diet for Glycemic Load",
       ""},
      {"trans fat at the limit", [](Session& s) { s.Diet.DietTotals.transFatG = 3.2f; },
       " TRANSFAT is at or below Health Target", " TRANSFAT of"},
      {"trans fat above", [](Session& s) { s.Diet.DietTotals.transFatG = 3.3f; },
       " TRANSFAT of 3.3% is above target of  3.2      Review these Foods that are Highest in "
       "this Diet for Transfat",
       ""},
      {"no weight gain", [](Session& s) { s.Diet.WeeklyWeightChange = 0.1f; },
       " This Diet eaten regularly should not increase WEIGHT", " WEIGHT Gain"},
      {"weight gain", [](Session& s) { s.Diet.WeeklyWeightChange = 0.45f; },
       " WEIGHT Gain with This Diet .5 Lbs/Week    Check Foods that are Highest in this Diet for "
       "Weight & Calories",
       ""},
      {"omega-3 below", [](Session& s) { s.Diet.DietTotals.dhaEpaG = 0.3f; },
       " OMEGA-3 FATS at  300 mg/day is below health target of 439 mg/day   Some foods for higher "
       "Omega-3's are:",
       ""},
      {"omega-3 with fish oil",
       [](Session& s) {
         s.Diet.DietTotals.dhaEpaG = 0.3f;
         s.CurrentUser.suppFishOilMg = 139;
       },
       " OMEGA-3 FATS in this Diet are Adequate for Health", " OMEGA-3 FATS at"},
      {"vitamin E 12 and a 400 IU supplement",
       [](Session& s) {
         s.Diet.DietTotals.vitaminEIU = 12;
         s.CurrentUser.suppVitaminEIU = 400;
       },
       " Your ANTIOXIDANTS in Diet & Supplements:  Vitamin E = 412        Vitamin C = 0        "
       "Selenium =  0",
       ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Session& s = session;
    const DietState diet = s.Diet;
    const UserRecord user = s.CurrentUser;
    s.Diet.DietCalories = 2500;
    test.set(s);
    const std::vector<std::string> shown = lines();
    if (!test.present.empty()) {
      EXPECT_TRUE(holds(shown, test.present));
    }
    if (!test.absent.empty()) {
      EXPECT_FALSE(mentions(shown, test.absent));
    }
    s.Diet = diet;
    s.CurrentUser = user;
  }
  // Past a threshold the next line names the diet's foods highest in it: two
  // here, the third name left blank, and the summary goes on to its end.
  totals().saturatedFatG = 9;
  const std::vector<std::string> shown = lines();
  const auto finding = std::find_if(shown.begin(), shown.end(), [](const std::string& l) {
    return l.rfind(" SATURATED FAT at", 0) == 0;
  });
  ASSERT_NE(finding, shown.end());
  EXPECT_EQ(*(finding + 1), satFatFoods);
  EXPECT_EQ(shown[shown.size() - 2],
            " Calcium  500-800 mg + 400 IU Vitamin D        Magnesium  250 mg        Lutein  6 "
            "mg                 Zinc  15 mg");
}

TEST_F(DietSummaryTest, TopFoodsPerConcernBlankWhereTheDietHasFewer) {
  const DietSummaryTopFoods top = dietSummaryTopFoods(session);
  EXPECT_EQ(top[0][0], "Weight Change");
  EXPECT_EQ(top[1], (std::array<std::string, 4>{"Saturated Fat", pad26("CAKE 1 SLICE"),
                                                pad26("BUTTER 1 TBSP"), ""}));
  EXPECT_EQ(top[4], (std::array<std::string, 4>{"Sodium", "", "", ""}));
}

// The healthful values stand under the diet's: the screen and the printer
// space them differently.
TEST_F(DietSummaryTest, PrintoutHeadingSpacingAndFontSizes) {
  const std::vector<std::string> screen = lines();
  const DietSummaryPrintout printout = dietSummaryPrintout(session);
  ASSERT_EQ(printout.lines.size(), screen.size() + 1);
  ASSERT_EQ(printout.points.size(), printout.lines.size());
  EXPECT_EQ(printout.lines[0],
            "For Ann Lee:  Summary Diet Analysis of DAILY DIET No 3   31234 Well-Days");
  EXPECT_EQ(printout.points[0], 12);
  for (std::size_t i = 0; i < screen.size(); ++i) {
    const std::string& line = printout.lines[i + 1];
    const bool title = line == " FOODS in THIS DIET for REDUCTION or ELIMINATION" ||
                       line.rfind(" FOODS DEFICIENT", 0) == 0 ||
                       line.rfind(" DIET SUPPLEMENTS that", 0) == 0 ||
                       line.rfind(" USUAL QUORVEL", 0) == 0;
    EXPECT_EQ(printout.points[i + 1], title ? 11 : 9) << line;
    if (line.rfind(" Healthful Values", 0) != 0) {
      EXPECT_EQ(line, screen[i]);
    }
  }
  const std::string values = " Healthful Values" + std::string(65, ' ') + " 105- 210" +
                             std::string(20, ' ') + " 270- 540" + std::string(22, ' ') + " 80- 160";
  EXPECT_TRUE(holds(screen, values));
  EXPECT_TRUE(holds(printout.lines, " Healthful Values" + std::string(60, ' ') + " 105- 210" +
                                        std::string(19, ' ') + " 270- 540" + std::string(16, ' ') +
                                        " 80- 160"));
  EXPECT_TRUE(holds(
      screen, " Healthful Values" + std::string(102, ' ') + " 760" + std::string(31, ' ') + "5.4"));
}

TEST_F(DietSummaryTest, PrintedHeadingNamesTheDiet) {
  struct Case {
    uint8_t demo;
    int daily, dailyFirst, dailyLast, weekly, weeklyFirst, weeklyLast;
    std::string diet;
  };
  const Case cases[] = {
      {0, 3, 0, 0, 0, 0, 0, " DAILY DIET No 3"},
      {0, 1, 2, 5, 0, 0, 0, " DAILY DIET Nos 2 to 5"},
      {1, 0, 0, 0, 1, 0, 0, " DEMO WEEKLY DIET No 1"},
      {0, 0, 0, 0, 1, 2, 4, " WEEKLY DIET Nos 2 to 4"},
  };
  for (const Case& test : cases) {
    DietState& d = session.Diet;
    session.DemoMode = test.demo;
    d.DailyDietNumber = test.daily;
    d.DailyRangeFirst = test.dailyFirst;
    d.DailyRangeLast = test.dailyLast;
    d.WeeklyDietNumber = static_cast<uint8_t>(test.weekly);
    d.WeeklyRangeFirst = test.weeklyFirst;
    d.WeeklyRangeLast = test.weeklyLast;
    EXPECT_EQ(dietSummaryPrintout(session).lines[0],
              "For Ann Lee:  Summary Diet Analysis of" + test.diet + "   31234 Well-Days");
  }
}

class DietSummaryScreenTest : public DietSummaryTest {
 protected:
  ui::ScriptedUi ui;
  ui::FakeForm form;
  testing::RecordingNavigator navigator;
  DietSummaryScreen screen{session, ui, form, navigator};
};

TEST_F(DietSummaryScreenTest, ListPrintAndButtons) {
  screen.prepare();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.title(), "ACTIONS NEEDED to CORRECT DIET DEFICIENCIES");
  EXPECT_EQ(form.text(c::kSortDiet), "Any Nutriet, Your Diet");
  EXPECT_EQ(form.items(c::kList), dietSummaryLines(session));

  screen.printClicked();  // the print dialog cancelled
  EXPECT_TRUE(ui.printed.empty());
  ui.printAnswers.push_back(2);
  screen.printClicked();
  ASSERT_EQ(ui.printed.size(), 1u);
  const ui::PrintJob& job = ui.printed[0];
  EXPECT_EQ(job.copies, 2);
  EXPECT_EQ(job.fontPoints, 9);
  const DietSummaryPrintout printout = dietSummaryPrintout(session);
  EXPECT_EQ(job.lines, printout.lines);
  EXPECT_EQ(job.linePoints, printout.points);

  screen.sortLibraryClicked();
  EXPECT_EQ(session.NutrientSort.SortSource, kSortLibraryFoods);
  EXPECT_EQ(session.NutrientSort.SortMode, kCaloriesMeasure);
  screen.sortDietClicked();
  EXPECT_EQ(session.NutrientSort.SortSource, kSortDietFoods);
  EXPECT_EQ(navigator.opened,
            (std::vector<ScreenId>{ScreenId::NutrientSort, ScreenId::NutrientSort}));
  EXPECT_TRUE(form.isVisible());  // the sort opens over the summary

  screen.returnToAnalysisClicked();
  EXPECT_EQ(navigator.hidden, std::vector<ScreenId>{ScreenId::NutrientSort});
  EXPECT_EQ(navigator.opened.back(), ScreenId::Deficiency);
  EXPECT_FALSE(form.isVisible());

  screen.prepare();
  screen.returnToResultsClicked();
  EXPECT_TRUE(session.ShowResultsAgain);
  EXPECT_EQ(navigator.opened.back(), ScreenId::Results);
}

TEST_F(DietSummaryTest, ReturnToDietAnalysisHiddenWithoutIt) {
  ui::ScriptedUi ui;
  ui::FakeForm form;
  testing::RecordingNavigator navigator({ScreenId::Deficiency});
  DietSummaryScreen screen(session, ui, form, navigator);
  screen.prepare();
  EXPECT_FALSE(form.visible(c::kReturnToAnalysis));
  EXPECT_TRUE(form.visible(c::kReturnToResults));
}

}  // namespace
}  // namespace quorvel
