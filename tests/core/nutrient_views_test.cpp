// The single-nutrient views: formatLine, each view's whole list on one diet,
// the edge cases of the lists (targets met, roundings, the antioxidant needs
// against their goals, a missing height or weight), the command line's
// names, and the views over the scripted adapter: opened from the deficiency
// screen, the sort opened over them and closed again, "Return to Diet
// Analysis" and "Value Food Changes".
#include "views/nutrient_views.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "analysis/deficiency_screen.h"
#include "diet/food_library.h"
#include "shell/screens.h"
#include "test_helpers.h"
#include "ui/scripted_ui.h"
#include "views/nutrient_sort.h"
#include "views/nutrient_sort_screen.h"
#include "views/nutrient_view_lines.h"

namespace quorvel {
namespace {

namespace c = nutrient_view_controls;

// Builds a run of blanks for spelling out the column gaps of the expected lines; the count must be
// zero or more, because a negative int turns into a huge size_t.
std::string b(int count) {
  return std::string(static_cast<std::size_t>(count), ' ');
}

// ---- formatLine ----

struct FormatCase {
  const char* name;
  uint8_t mode;
  // A LineValue takes a double, a float or a string, so one table can hold numeric cases and text
  // cases alike.
  LineValue value;
  std::string appended;  // with gap 0 and pad 0
};

// Each case starts from the text "x" with gap and pad at zero and checks only what formatLine
// appends. For example, 1234.6 in whole mode rounds to 1235 behind one blank, while 0 gets four
// blanks. Text that is a number ("72.4") is rounded like a number, text led by a number ("20-26")
// is kept whole, and NaN shows as 0.
TEST(NutrientViewLines, FormatLineRightAlignsByTheSizeOfTheNumber) {
  const std::vector<FormatCase> cases = {
      {"rounded whole", kWholeMode, 1234.6, " 1235"},
      {"zero", kWholeMode, 0, "    0"},
      {"empty text", kWholeMode, "", "    "},
      {"text led by a number", kWholeMode, "20-26", "   20-26"},
      {"text that is a number", kWholeMode, "72.4", "   72"},
      {"one decimal", kOneDecimalMode, 2.5, "    2.5"},
      {"one decimal, single precision", kOneDecimalMode, 0.45f, "    0.5"},
      {"two decimals, negative", kTwoDecimalMode, -0.25, "    -0.25"},
      {"two decimals, at most", kTwoDecimalMode, 12.345, "   12.35"},
      {"five digits", kWholeMode, 15000, "15000"},
      {"no picture", 0, 12.5, "   12.5"},
      {"not a number", kWholeMode, std::numeric_limits<double>::quiet_NaN(), "    0"},
  };
  // A fresh LineBuilder for every case keeps the pad that one formatLine call leaves behind from
  // reaching the next case, as the carried-pad test below shows it would.
  for (const FormatCase& k : cases) {
    SCOPED_TRACE(k.name);
    LineBuilder line;
    line.text = "x";
    line.formatMode = k.mode;
    line.value = k.value;
    line.formatLine();
    EXPECT_EQ(line.text, "x" + k.appended);
  }
}

// The gap goes before the padding; the padding a value raised stays raised
// for a value that carries it.
TEST(NutrientViewLines, GapAndCarriedPad) {
  // One builder across two calls, so the second call sees the pad that the first call left.
  LineBuilder line;
  line.formatMode = kWholeMode;
  line.gap = 3;
  line.value = 0;
  // The first value's blanks are the gap of 3 plus the pad of 4, then "0": seven blanks in all.
  line.formatLine();
  // A single whole-mode zero raises the pad to 4.
  EXPECT_EQ(line.pad, 4);
  line.gap = 2;
  line.value = 0;
  // The second value's ten blanks are the gap of 2 placed first, with the remaining eight as
  // padding.
  line.formatLine();
  EXPECT_EQ(line.text, b(7) + "0" + b(10) + "0");
}

// ---- the lists ----

// One diet of a person of average size, its targets set as Body would for
// that size.
NutrientViewInputs averageDiet() {
  // The inputs are chosen so that every view has a need left over. Sodium 3412 against a limit of
  // 1800 gives 1612 to cut. Potassium 2650 + 99 = 2749 against 3500 gives 751 more. Calcium 812.4
  // + 500 = 1312 is over 1000, so 0. Magnesium 301.6 shows 302 and lacks 148.
  NutrientViewInputs in;
  BodySize& need = in.needs;
  need.SodiumLimitMg = 1800;
  need.PotassiumNeedMg = 3500;
  need.CalciumNeedMg = 1000;
  need.MagnesiumNeedMg = 450;
  need.FolicAcidNeedMcg = 700;
  // Vitamin B6: 1.84 + 2 = 3.84, shown 3.8, so 1.2 short of 5. Folic acid 356.2 + 400 = 756 is
  // already over 700.
  need.VitaminB6NeedMg = 5;
  // Omega-3: 1200 mg of linolenic acid x 0.1667 + 150 DHA+EPA = 350, plus 300 of fish oil = 650.
  // DHA+EPA is 150 + 300 = 450, over 400, so no increase.
  need.Omega3NeedMg = 400;
  need.LycopeneNeedMcg = 3400;
  need.LuteinNeedMg = 6;
  FoodRecord& d = in.diet;
  d.sodiumMg = 3412;
  d.potassiumMg = 2650;
  d.calciumMg = 812.4f;
  d.magnesiumMg = 301.6f;
  d.folateMcg = 356.2f;
  d.vitaminB6Mg = 1.84f;
  // Glycemic load 131.6 shows 132 and is 22 above the limit of 110 that the list shows.
  d.glycemicLoad = 131.6f;
  d.linolenicG = 1.2f;
  d.dhaEpaG = 0.15f;
  // Lycopene 3400 - 2480 = 920 needed; lutein 2.3 of 6.
  d.lycopeneMcg = 2480;
  d.luteinZeaxanthin = 2.3f;
  // Vitamin E 14.6 + 100 = 114.6, shown 115, so 85 short of 200. Beta carotene lacks 15000 - 6120
  // = 8880.
  d.vitaminEIU = 14.6f;
  d.betaCaroteneIU = 6120;
  // Vitamin C 96.4 + 250 = 346, and the need of 254 counts from 600. Selenium 88.2 lacks 12 of
  // 100.
  d.vitaminCMg = 96.4f;
  d.seleniumMcg = 88.2f;
  UserRecord& u = in.person;
  u.suppPotassiumMg = 99;
  u.suppCalciumMg = 500;
  u.suppFolicAcidMcg = 400;
  u.suppVitaminB6Mg = 2;
  u.suppFishOilMg = 300;
  u.suppVitaminEIU = 100;
  u.suppVitaminCMg = 250;
  // 170 lb at 70 in gives a BMI of 24 and a healthful range of 139-181 lb.
  u.weightLb = 170;
  u.heightIn = 70;
  in.dietCalories = 2310;
  in.averageCalories = 2150;
  in.weeklyWeightChange = 0.27f;
  in.dietSugarTsp = 9;
  // An index of 64 lacks 36 of the goal of 100, so the antioxidant list keeps its closing note.
  in.antioxidantIndex = 64;
  return in;
}

using ListOf = ViewOutput (*)(const NutrientViewInputs&);

// Pairs a view's list function with every line it must return for averageDiet.
struct WholeList {
  const char* name;
  ListOf list;
  std::vector<std::string> lines;
};

// Lines are compared whole, so a single blank out of place in any column fails the view.
TEST(NutrientViewLines, EachViewsWholeList) {
  const std::vector<WholeList> lists = {
      {"sodium and potassium",
       &calc3,
       {" Mineral               Sodium    Potassium   ",
        " In Your Diet:" + b(10) + "3412" + b(8) + "2650",
        " In Supplements:" + b(21) + "99",  // sodium's cell is empty
        "", " Diet+Supplements:" + b(6) + "3412" + b(8) + "2749",
        " Healthful Objective:" + b(3) + "1800" + b(8) + "3500",
        " Additional Need: Less" + b(2) + "1612", b(18) + "More" + b(15) + "751"}},
      {"calcium and magnesium",
       &calccalc,
       {" Mineral               Calcium    Magnesium   ",
        " In Your Diet:" + b(11) + "812" + b(9) + "302",
        " In Supplements:" + b(9) + "500" + b(11) + "0", "",
        " Diet+Supplements:" + b(6) + "1312" + b(9) + "302",
        " Healthful Objective:" + b(3) + "1000" + b(9) + "450",
        " Additional Needs:" + b(9) + "0" + b(9) + "148"}},
      {"folic acid and vitamin B6",
       &calc4,
       {" Nutrient             Folic Acid  Vitamin B6  ",
        " In Your Diet:" + b(11) + "356" + b(9) + "1.8",
        " In Supplements:" + b(9) + "400" + b(9) + "2.0", "",
        " Diet+Supplements:" + b(7) + "756" + b(9) + "3.8",
        " Healthful Objective:" + b(4) + "700" + b(9) + "5.0",
        " Additional Need: More" + b(5) + "0" + b(9) + "1.2"}},
      {"glycemic load",
       &calc5,
       {" Nutrient       Glycemic Load tsp Sugar/day",
        " In Your Diet:" + b(8) + "132" + b(10) + "9", "",
        " Healthful Objective:", " Less Than" + b(12) + "110" + b(10) + "2",
        " Reduction Needed:" + b(5) + "22" + b(10) + "7"}},
      {"omega-3",
       &calc6,
       {"            Amounts in DHA+EPA Equivalents", " Nutrient        All Omega-3's  DHA+EPA",
        "  In Your Diet:" + b(7) + "350" + b(8) + "150",  // 1200 x 0.1667 + 150
        "  In Supplements:" + b(5) + "300" + b(6) + "300",
        " Totals:" + b(14) + "650" + b(8) + "450", " For Health:", "  More Than:" + b(10) + "400",
        "  Increase Needed:" + b(6) + "0"}},
      {"lycopene and lutein",
       &calc8,
       {" Nutrient        Lycopene, mcg  Lutein, mg",
        "  In Your Diet:" + b(6) + "2480" + b(10) + "2.3", "  In Supplements:" + b(18) + "0.0",
        " Totals:" + b(13) + "2480" + b(10) + "2.3",
        " For Health:", "  More Than:" + b(9) + "3400" + b(10) + "6.0",
        "  Increase Needed:" + b(4) + "920" + b(10) + "3"}},
      {"antioxidants",
       &calcant,
       {" Antioxidant      Vitamin E  Beta Car  Vitamin C  Selenium  Antioxidant Index",
        " In Your Diet:" + b(8) + "15" + b(7) + "6120" + b(7) + "96" + b(8) + "88" + b(13) + "64",
        " In Supplements:" + b(5) + "100" + b(9) + "0" + b(7) + "250" + b(9) + "0", "",
        " Diet+Supplements:" + b(3) + "115" + b(7) + "6120" + b(6) + "346" + b(8) + "88" + b(13) +
            "64",
        " Healthful Goals:    200" + b(5) + " 15000" + b(5) + " 500" + b(6) + " 150" + b(11) +
            " 100",
        " Additional Needs " + b(4) + "85" + b(7) + "8880" + b(6) + "254" + b(8) + "12" + b(13) +
            "36",
        "", " 200 Vitamin E plus goal of one additional antioxidant usually will be sufficient."}},
      {"diet and weight",
       &calc11,
       {" Health Factor        With This Diet    Healthful Values",
        " Recent Weight" + b(13) + "170" + b(12) + "139-181",
        " BMI" + b(7) + b(17) + "24" + b(13) + "20-26", "",
        " Calories, this Diet" + b(6) + "2310" + b(14) + "2150", "", " Usual Weight Change",
        " lbs/Week, This Diet" + b(5) + "0.27"}},
  };
  // The inputs are built once and kept const, so every view reads the same unchanged diet.
  const NutrientViewInputs in = averageDiet();
  for (const WholeList& expected : lists) {
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(expected.list(in).lines, expected.lines);
  }
}

// A single change to averageDiet and the one line of one view that the change must alter.
struct LineCase {
  const char* name;
  std::function<void(NutrientViewInputs&)> change;
  ListOf list;
  std::size_t line;      // index in the list
  std::string expected;  // the whole line
};

TEST(NutrientViewLines, EdgesOfTheLines) {
  const std::vector<LineCase> cases = {
      {"sodium under its limit needs no cut",
       [](NutrientViewInputs& in) { in.diet.sodiumMg = 1500; }, &calc3, 6,
       " Additional Need: Less" + b(5) + "0"},
      {"potassium with its supplement over the need",
       [](NutrientViewInputs& in) { in.person.suppPotassiumMg = 900; }, &calc3, 7,
       b(18) + "More" + b(17) + "0"},
      {"no fish oil", [](NutrientViewInputs& in) { in.person.suppFishOilMg = 0; }, &calc6, 3,
       "  In Supplements:" + b(7) + "0" + b(10) + "0"},
      // 5999 mg of linolenic acid: 1000.03 at 0.1667 (at 0.16667 it would be 999.85).
      {"omega-3 counts linolenic acid at 0.1667",
       [](NutrientViewInputs& in) {
         // Zeroing DHA+EPA leaves the first column as linolenic acid alone, 5999 mg x 0.1667.
         in.diet.linolenicG = 5.999f;
         in.diet.dhaEpaG = 0;
       },
       &calc6, 2, "  In Your Diet:" + b(6) + "1000" + b(10) + "0"},
      {"glycemic load 110.4 needs no reduction",
       [](NutrientViewInputs& in) { in.diet.glycemicLoad = 110.4f; }, &calc5, 5,
       " Reduction Needed:" + b(6) + "0" + b(10) + "7"},
      {"glycemic load 110.5 needs 1", [](NutrientViewInputs& in) { in.diet.glycemicLoad = 110.5f; },
       &calc5, 5, " Reduction Needed:" + b(6) + "1" + b(10) + "7"},
      {"vitamin B6 of nothing shows 0.0",
       [](NutrientViewInputs& in) {
         // 0.04 mg with no supplement stays below 0.05, so one-decimal mode shows 0.0.
         in.diet.vitaminB6Mg = 0.04f;
         in.person.suppVitaminB6Mg = 0;
       },
       &calc4, 4, " Diet+Supplements:" + b(7) + "756" + b(9) + "0.0"},
      {"antioxidant index 72.4 shows 72",
       [](NutrientViewInputs& in) { in.antioxidantIndex = 72.4; }, &calcant, 1,
       " In Your Diet:" + b(8) + "15" + b(7) + "6120" + b(7) + "96" + b(8) + "88" + b(13) + "72"},
      {"antioxidant index 72.4 lacks 28",
       [](NutrientViewInputs& in) { in.antioxidantIndex = 72.4; }, &calcant, 6,
       " Additional Needs " + b(4) + "85" + b(7) + "8880" + b(6) + "254" + b(8) + "12" + b(13) +
           "28"},
      // The needs count from 600 mg and 100 mcg while the goals shown are 500 and 150.
      {"vitamin C of 550 needs 50 more, selenium of 120 none",
       [](NutrientViewInputs& in) {
         // Vitamin C 450 + 100 = 550, which is 50 short of 600. Selenium 120 is over 100, so it
         // needs nothing.
         in.diet.vitaminCMg = 450;
         in.person.suppVitaminCMg = 100;
         in.diet.seleniumMcg = 120;
       },
       &calcant, 6,
       " Additional Needs " + b(4) + "85" + b(7) + "8880" + b(7) + "50" + b(9) + "0" + b(13) +
           "36"},
      {"no height", [](NutrientViewInputs& in) { in.person.heightIn = 0; }, &calc11, 2,
       " BMI" + b(7) + b(16) + "n/a" + b(13) + "20-26"},
      {"no weight", [](NutrientViewInputs& in) { in.person.weightLb = 0; }, &calc11, 1,
       " Recent Weight" + b(15) + "0" + b(12) + "n/a"},
      {"a height below 0 is no height", [](NutrientViewInputs& in) { in.person.heightIn = -70; },
       &calc11, 1, " Recent Weight" + b(13) + "170" + b(12) + "n/a"},
  };
  // Each case starts from a fresh averageDiet, so no change reaches a later case. The ASSERT stops
  // the case before an index past the end is read.
  for (const LineCase& k : cases) {
    SCOPED_TRACE(k.name);
    NutrientViewInputs in = averageDiet();
    k.change(in);
    const std::vector<std::string> lines = k.list(in).lines;
    ASSERT_LT(k.line, lines.size());
    EXPECT_EQ(lines[k.line], k.expected);
  }
}

// With an index of 100 the list stops after the goals row: six lines, with no needs row and no
// note.
TEST(NutrientViewLines, AntioxidantListEndsAtTheGoalsWhenTheIndexIsFull) {
  NutrientViewInputs in = averageDiet();
  in.antioxidantIndex = 100;
  const std::vector<std::string> lines = calcant(in).lines;
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines.back(), " Healthful Goals:    200      15000      500       150            100");
}

// Broken or missing values never show as garbage: every line and figure of
// every view stays finite.
TEST(NutrientViewLines, NothingButFiguresFromBrokenValues) {
  // Default inputs with NaN, infinite and negative values in fields that every view reads.
  NutrientViewInputs in;
  in.diet.calciumMg = std::numeric_limits<float>::quiet_NaN();
  in.diet.vitaminEIU = -5;
  in.diet.glycemicLoad = std::numeric_limits<float>::infinity();
  in.person.heightIn = std::numeric_limits<float>::quiet_NaN();
  in.person.weightLb = -3;
  in.antioxidantIndex = std::numeric_limits<double>::quiet_NaN();
  // Runs every registered view kind and checks both the printed lines and the named figures.
  for (const NutrientViewKind& kind : nutrientViewKinds()) {
    SCOPED_TRACE(kind.cliName);
    const ViewOutput out = kind.list(in);
    for (const std::string& line : out.lines) {
      // A NaN or infinite double left unchecked would print as "nan" or "inf", so each line is
      // searched for those texts.
      EXPECT_EQ(line.find("nan"), std::string::npos) << line;
      EXPECT_EQ(line.find("inf"), std::string::npos) << line;
    }
    for (const auto& [name, value] : out.figures) EXPECT_TRUE(std::isfinite(value)) << name;
  }
}

// ---- the command line ----

TEST(NutrientViewOutput, NamesAndFigures) {
  // One diet line marks a diet as entered, so the views read Diet.DietTotals rather than the
  // forecast's diet.
  Session session;
  session.Diet.DietLines.resize(1);  // a diet entered
  session.Diet.DietTotals.sodiumMg = 3412;
  session.Diet.DietTotals.potassiumMg = 2650;
  session.CurrentUser.suppPotassiumMg = 99;
  session.Body.SodiumLimitMg = 1800;
  session.Body.PotassiumNeedMg = 3500;
  // The view name is matched without regard to case.
  const std::optional<ViewOutput> out = nutrientViewOutput(session, "SoDiUm");
  ASSERT_TRUE(out);
  const std::vector<std::pair<std::string, double>> figures = {
      {"sodiumMg", 3412},        {"potassiumMg", 2650},       {"suppPotassiumMg", 99},
      {"sodiumTotalMg", 3412},   {"potassiumTotalMg", 2749},  {"sodiumLimitMg", 1800},
      {"potassiumNeedMg", 3500}, {"sodiumReductionMg", 1612}, {"potassiumAdditionalMg", 751},
  };
  // Vector equality checks the figures' order and names as well as their values.
  EXPECT_EQ(out->figures, figures);
  EXPECT_EQ(out->lines[1], " In Your Diet:" + b(10) + "3412" + b(8) + "2650");

  // Each view is reached by some name, in either case.
  for (const char* name :
       {"calcium", "folic", "glycemic", "omega3", "lycopene", "antioxidants", "WEIGHT"}) {
    EXPECT_TRUE(nutrientViewOutput(session, name)) << name;
  }
  // An unknown name and an empty name both give no output.
  EXPECT_FALSE(nutrientViewOutput(session, "cholesterol"));
  EXPECT_FALSE(nutrientViewOutput(session, ""));
}

TEST(NutrientViewOutput, TheViewsReadTheSession) {
  Session session;
  session.Diet.DietLines.resize(1);  // a diet entered
  session.Diet.DietTotals.vitaminCMg = 96.4f;
  session.CurrentUser.suppVitaminCMg = 250;
  session.Forecast.DietNutrients.AntioxidantIndex = 64;
  session.CurrentUser.weightLb = 170;
  session.CurrentUser.heightIn = 70;
  session.Diet.DietCalories = 2310;
  session.AverageCalories = 2150;
  session.Diet.WeeklyWeightChange = -0.5f;
  session.Diet.DietSugarTsp = 9;
  // Finds a figure by name. A missing name records a failure and returns 0, so the remaining
  // checks still run. The view itself must exist, since out is dereferenced unchecked.
  const auto figure = [&](const char* view, const std::string& name) {
    const std::optional<ViewOutput> out = nutrientViewOutput(session, view);
    for (const auto& [n, value] : out->figures) {
      if (n == name) return value;
    }
    ADD_FAILURE() << name;
    return 0.0;
  };
  // Diet vitamin C 96.4 plus the supplement's 250.
  EXPECT_DOUBLE_EQ(figure("antioxidants", "vitaminCTotalMg"), 346.4);
  EXPECT_DOUBLE_EQ(figure("antioxidants", "antioxidantIndex"), 64);
  EXPECT_DOUBLE_EQ(figure("weight", "weightLowLb"), 139);
  EXPECT_DOUBLE_EQ(figure("weight", "weightHighLb"), 181);
  // 170 lb at 70 in gives a BMI of about 24.39.
  EXPECT_NEAR(figure("weight", "bodyMassIndex"), 24.39, 0.005);
  EXPECT_DOUBLE_EQ(figure("weight", "averageCalories"), 2150);
  EXPECT_DOUBLE_EQ(figure("weight", "weeklyWeightChangeLb"), -0.5);
  EXPECT_DOUBLE_EQ(figure("glycemic", "sugarTsp"), 9);
  // The index is worked out for the view alone.
  EXPECT_EQ(session.Forecast.BodyMassIndex, 0);
  // No diet entered: the forecast took the typical diet on its own, and the
  // views show its totals, as the diet analysis does.
  session.Diet.DietLines.clear();
  session.Forecast.Diet.DietTotals.vitaminCMg = 50;
  session.Forecast.Diet.DietSugarTsp = 4;
  // The forecast's 50 plus the user's supplement of 250: the supplements still come from
  // CurrentUser.
  EXPECT_DOUBLE_EQ(figure("antioxidants", "vitaminCTotalMg"), 300);
  EXPECT_DOUBLE_EQ(figure("glycemic", "sugarTsp"), 4);
}

// ---- the views over the scripted adapter ----

class NutrientViewScreens : public ::testing::Test {
 protected:
  // A 1366 x 768 screen and a library of blank records, with only record 1 named. The deficiency
  // screen is opened first, since the views are reached through its buttons.
  NutrientViewScreens() {
    ui.screen = {1366, 768};
    session.CurrentUser = testing::makeUser(1, "Ann", "Lee");
    session.CurrentUser.weightLb = 170;
    session.CurrentUser.heightIn = 70;
    session.Food.FoodCount = kMinimumFoodCount;
    session.Food.FoodTable.assign(kMinimumFoodCount + 1, FoodRecord{});
    session.Food.FoodTable[1].foodName.assign("APPLE");
    buildDisplayNames(session.Food);
    session.Diet.DailyDietNumber = 1;
    session.Diet.DietTotals.sodiumMg = 3412;
    session.Diet.DietTotals.vitaminCMg = 96.4f;
    screens.open(ScreenId::Deficiency);
  }
  ui::FakeForm& form(ScreenId id) { return forms.form(id); }
  // Maps a view's id to its screen type; any id not listed falls to the diet-and-weight view.
  NutrientViewBase& view(ScreenId id) {
    switch (id) {
      case ScreenId::PotassiumSodiumView:
        return screens.get<PotassiumSodiumViewScreen>();
      case ScreenId::CalciumMagnesiumView:
        return screens.get<CalciumMagnesiumViewScreen>();
      case ScreenId::FolicAcidView:
        return screens.get<FolicAcidViewScreen>();
      case ScreenId::GlycemicView:
        return screens.get<GlycemicViewScreen>();
      case ScreenId::Omega3View:
        return screens.get<Omega3ViewScreen>();
      case ScreenId::LycopeneLuteinView:
        return screens.get<LycopeneLuteinViewScreen>();
      case ScreenId::AntioxidantView:
        return screens.get<AntioxidantViewScreen>();
      default:
        return screens.get<DietWeightViewScreen>();
    }
  }
  // The view opened by its button on the deficiency screen.
  void openFromDeficiency(ScreenId id) { screens.get<DeficiencyScreen>().nutrientClicked(id); }

  // Declared before screens, which takes references to session, ui and forms at its construction,
  // so this order must stay.
  Session session;
  ui::ScriptedUi ui;
  testing::FakeForms forms;
  Screens screens{session, ui, forms};
};

// The deficiency screen is reopened each round, because opening a view hides it.
TEST_F(NutrientViewScreens, OpenedByTheDeficiencyScreensButtons) {
  for (const NutrientViewKind& kind : nutrientViewKinds()) {
    SCOPED_TRACE(kind.cliName);
    ASSERT_TRUE(screens.available(kind.id));
    screens.open(ScreenId::Deficiency);
    form(ScreenId::Deficiency).setWindowState(ui::WindowState::Normal);
    openFromDeficiency(kind.id);
    ui::FakeForm& shown = form(kind.id);
    EXPECT_TRUE(shown.isVisible());
    EXPECT_FALSE(form(ScreenId::Deficiency).isVisible());
    EXPECT_EQ(shown.title(), kind.title);
    // 0.65 x 1366 = 887.9, so 888 wide, and 0.65 x 768 = 499.2, so 499 high. (1366 - 888) / 2 =
    // 239 and (768 - 499) / 2 = 134.5, so 134.
    EXPECT_EQ(shown.geometry(), (ui::Rect{239, 134, 888, 499}));  // 0.65 of the screen, centred
    EXPECT_EQ(shown.items(c::kList), kind.list(nutrientViewInputs(session)).lines);
    // Only the first texts().size() text controls show; the rest stay hidden.
    const std::size_t texts = kind.texts().size();
    for (std::size_t i = 0; i < c::kTexts.size(); ++i) {
      EXPECT_EQ(shown.visible(c::kTexts[i]), i < texts) << i;
      if (i < texts) {
        EXPECT_EQ(shown.text(c::kTexts[i]), kind.texts()[i]);
      }
    }
    // The second nutrient's sort buttons show only for views that sort two nutrients.
    EXPECT_EQ(shown.visible(c::kSortDiet[1]), kind.sortCount == 2);
    EXPECT_EQ(shown.visible(c::kSortLibrary[1]), kind.sortCount == 2);
    EXPECT_EQ(shown.visible(c::kValueFoodChanges), kind.id == ScreenId::AntioxidantView);
    EXPECT_EQ(shown.text(c::kReturn), "Return to Diet Analysis");
    // Returning closes the view, so the next kind starts from the deficiency screen.
    view(kind.id).returnClicked();
  }
}

// A saved state of 2 opens the view maximized, but demo mode opens it normal whatever was saved.
TEST_F(NutrientViewScreens, DemoAndTourOpenTheViewNormal) {
  session.SavedWindowState = 2;
  session.DemoMode = 1;
  screens.open(ScreenId::GlycemicView);
  EXPECT_EQ(form(ScreenId::GlycemicView).windowState(), ui::WindowState::Normal);
  session.DemoMode = 0;
  screens.open(ScreenId::GlycemicView);
  EXPECT_EQ(form(ScreenId::GlycemicView).windowState(), ui::WindowState::Maximized);
}

// One sort button of one view: its caption, the measure it opens the sort on, and whether the sort
// takes over the view's maximized state.
struct SortButton {
  ScreenId view;
  int nutrient;  // 0 or 1
  int source;
  const char* caption;
  int measure;
  bool keepsState;
};

// Each sort button opens the sort on its measure over the view, which stays
// open beneath; "Exit" on the sort shows the view as it was.
TEST_F(NutrientViewScreens, SortButtonsOpenTheSortOverTheView) {
  // The table lists both sources for each nutrient of every view. Measures use the sort's
  // numbering, as in the nutrient sort's own tests.
  constexpr int kDiet = kSortDietFoods;
  constexpr int kLibrary = kSortLibraryFoods;
  using enum ScreenId;
  const std::vector<SortButton> buttons = {
      {PotassiumSodiumView, 0, kDiet, "Sodium, Your Diet", 7, true},
      {PotassiumSodiumView, 0, kLibrary, "Sodium, Library", 7, true},
      {PotassiumSodiumView, 1, kDiet, "Potassium, Your Diet", 9, true},
      {PotassiumSodiumView, 1, kLibrary, "Potassium, Library", 9, false},
      {CalciumMagnesiumView, 0, kDiet, "Calcium, Your Diet", 14, false},
      {CalciumMagnesiumView, 0, kLibrary, "Calcium, Library", 14, false},
      {CalciumMagnesiumView, 1, kDiet, "Magnesium, Your Diet", 15, false},
      {CalciumMagnesiumView, 1, kLibrary, "Magnesium, Library", 15, false},
      {FolicAcidView, 0, kDiet, "Folic Acid, Your Diet", 16, true},
      {FolicAcidView, 0, kLibrary, "Folic Acid, Library", 16, true},
      {FolicAcidView, 1, kDiet, "Vitamin B6, Your Diet", 12, true},
      {FolicAcidView, 1, kLibrary, "Vitamin B6, Library", 12, true},
      {GlycemicView, 0, kDiet, "Glycemic Load, Your Diet", 19, true},
      {GlycemicView, 0, kLibrary, "Glycemic Load, Library", 19, true},
      {Omega3View, 0, kDiet, "Omega-3's, Your Diet", 18, true},
      {Omega3View, 0, kLibrary, "Omega-3's, Library", 18, false},
      {LycopeneLuteinView, 0, kDiet, "Lycopene, Your Diet", 17, true},
      {LycopeneLuteinView, 0, kLibrary, "Lycopene, Library", 17, true},
      {LycopeneLuteinView, 1, kDiet, "Lutein, Your Diet", 24, false},
      {LycopeneLuteinView, 1, kLibrary, "Lutein, Library", 24, false},
      {AntioxidantView, 0, kDiet, "Vitamin C, Your Diet", 11, false},
      {AntioxidantView, 0, kLibrary, "Vitamin C, Library", 11, false},
      {AntioxidantView, 1, kDiet, "Selenium, Your Diet", 13, true},
      {AntioxidantView, 1, kLibrary, "Seleium, Library", 13, false},
      {DietWeightView, 0, kDiet, "Weight, Your Diet", 21, false},
      {DietWeightView, 0, kLibrary, "Weight, Library", 21, false},
  };
  ui::FakeForm& sort = form(ScreenId::NutrientSort);
  for (const SortButton& button : buttons) {
    SCOPED_TRACE(button.caption);
    openFromDeficiency(button.view);
    // The saved state is reset after each view opens, so every row starts the sort from the same
    // saved state.
    session.SavedWindowState = 0;
    ui::FakeForm& shown = form(button.view);
    const char* control =
        button.source == kDiet ? c::kSortDiet[button.nutrient] : c::kSortLibrary[button.nutrient];
    EXPECT_EQ(shown.text(control), button.caption);
    // The list is kept to check that opening and closing the sort leaves the view's lines
    // unchanged.
    const std::vector<std::string> list = shown.items(c::kList);
    // Maximizing the view shows which buttons carry its state over to the sort (keepsState) and
    // which open the sort normal.
    shown.setWindowState(ui::WindowState::Maximized);

    view(button.view).sortClicked(button.nutrient, button.source);
    EXPECT_TRUE(sort.isVisible());
    EXPECT_TRUE(shown.isVisible());  // beneath the sort
    EXPECT_EQ(session.NutrientSort.SortMode, button.measure);
    EXPECT_EQ(session.NutrientSort.SortSource, button.source);
    // Opener 2 is the same value the diet entry's "See Food Library" sets.
    EXPECT_EQ(session.NutrientSort.SortOpener, 2);
    EXPECT_EQ(sort.checked(nutrient_sort_controls::kLibrary), button.source == kLibrary);
    EXPECT_EQ(sort.windowState(),
              button.keepsState ? ui::WindowState::Maximized : ui::WindowState::Normal);

    screens.get<NutrientSortScreen>().exitClicked();
    EXPECT_FALSE(sort.isVisible());
    EXPECT_TRUE(shown.isVisible());
    EXPECT_EQ(shown.items(c::kList), list);
    // Closes the view so the next row opens it fresh from the deficiency screen.
    view(button.view).returnClicked();
  }
}

TEST_F(NutrientViewScreens, ReturnToDietAnalysisClosesTheViewAndTheSort) {
  for (const NutrientViewKind& kind : nutrientViewKinds()) {
    SCOPED_TRACE(kind.cliName);
    session.SavedWindowState = 0;
    openFromDeficiency(kind.id);
    // The sort is opened over the view on its first nutrient, then the view is maximized and the
    // saved state cleared. The only state left to hand over is the view's own.
    view(kind.id).sortClicked(0, kSortLibraryFoods);
    form(kind.id).setWindowState(ui::WindowState::Maximized);
    session.SavedWindowState = 0;

    view(kind.id).returnClicked();
    EXPECT_FALSE(form(kind.id).isVisible());
    EXPECT_FALSE(form(ScreenId::NutrientSort).isVisible());
    EXPECT_TRUE(form(ScreenId::Deficiency).isVisible());
    // Returning also clears the sort's opener.
    EXPECT_EQ(session.NutrientSort.SortOpener, 0);
    // All but the antioxidant and weight views hand their window state over.
    const bool kept = kind.id != ScreenId::AntioxidantView && kind.id != ScreenId::DietWeightView;
    EXPECT_EQ(form(ScreenId::Deficiency).windowState(),
              kept ? ui::WindowState::Maximized : ui::WindowState::Normal);
  }
}

// The antioxidant view's "Value Food Changes" takes the deficiency screen's
// road to the diet entry: one food valued against the diet as it stands,
// whose totals stay as they are.
TEST_F(NutrientViewScreens, ValueFoodChangesKeepsTheDietsTotals) {
  // Set to 1 to check that valuing a food leaves it as it was.
  session.HasSupplements = 1;
  openFromDeficiency(ScreenId::AntioxidantView);
  // A copy of the totals taken before the sort and the valuing, for comparison afterwards.
  const FoodRecord totals = session.Diet.DietTotals;
  // The sort is opened so the test can see that valuing a food closes it too.
  view(ScreenId::AntioxidantView).sortClicked(0, kSortDietFoods);

  view(ScreenId::AntioxidantView).valueFoodChangesClicked();
  EXPECT_TRUE(form(ScreenId::DietEntry).isVisible());
  EXPECT_FALSE(form(ScreenId::AntioxidantView).isVisible());
  EXPECT_FALSE(form(ScreenId::NutrientSort).isVisible());
  EXPECT_EQ(session.Diet.DietTotals, totals);
  EXPECT_EQ(session.HasSupplements, 1);
  // What-if mode, an active trial, food comparison and single-food valuing are all set, with
  // opener 3, as the path to the diet entry needs.
  EXPECT_EQ(session.WhatIfMode, 1);
  EXPECT_TRUE(session.TrialActive);
  EXPECT_EQ(session.DietCompareMode, DietCompare::Food);
  EXPECT_TRUE(session.Diet.ValuingSingleFood);
  EXPECT_EQ(session.NutrientSort.SortOpener, 3);
  // No other view has the button.
  openFromDeficiency(ScreenId::DietWeightView);
  view(ScreenId::DietWeightView).valueFoodChangesClicked();
  EXPECT_TRUE(form(ScreenId::DietWeightView).isVisible());
}

}  // namespace
}  // namespace quorvel
