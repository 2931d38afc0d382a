// The nutrients-by-meal screens: their flags at the edges of each target,
// whole rows of each list on a small day of meals, the glycemic index of a
// diet without carbohydrate beyond its fiber, and the chain of screens from
// the check screen's "View Nutrients by Meal" back to the check screen,
// driven through the registered screens over in-memory windows.
#include "analysis/meal_screens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/fats_screen.h"
#include "analysis/meal_guidance_texts.h"
#include "analysis/mineral_screen.h"
#include "analysis/vitamin_screen.h"
#include "diet/diet_check_screen.h"
#include "records/diet_line.h"
#include "shell/screens.h"
#include "test_helpers.h"

namespace quorvel {
namespace {

namespace c = meal_screen_controls;
namespace dc = diet_check_controls;

std::string b(std::size_t n) {
  return std::string(n, ' ');
}

TEST(MealFlagsTest, EachFlagAtTheEdgesOfItsTarget) {
  struct Case {
    const char* what;
    std::string flag;
    const char* expected;
  };
  using namespace meal_flags;
  const Case cases[] = {
      // Day calories against an average of 2000: above it, above 1.25 times it.
      {"calories 2000", calories(2000, 2000), " OK  "},
      {"calories 2400", calories(2400, 2000), " HIGH"},
      {"calories 2500", calories(2500, 2000), " HIGH"},
      {"calories 2600", calories(2600, 2000), "VHIGH"},
      {"calories, no average", calories(2600, 0), "     "},
      {"fat 30", fat(30), " OK  "},
      {"fat 36", fat(36), "HIGH "},
      {"fat 37.5", fat(37.5), "HIGH "},
      {"fat 38", fat(38), "VHIGH"},
      {"cholesterol 150", cholesterol(150, 150), " OK  "},
      {"cholesterol 190", cholesterol(190, 150), "HIGH "},
      {"cholesterol 191", cholesterol(191, 150), "VHIGH"},
      {"fiber 25", fiber(25, 25), "  OK"},
      {"fiber 15", fiber(15, 25), " LOW "},
      {"fiber 14.9", fiber(14.9, 25), "VLOW "},
      {"fiber, no need", fiber(0, 0), "    "},
      {"vitamin C at need", vitamin(500, 500), " OK "},
      {"vitamin C 0.6 of need", vitamin(300, 500), "LOW "},
      {"vitamin C below 0.6", vitamin(299, 500), "VLOW"},
      {"folic acid 10 below", folicAcid(690, 700), " OK "},
      {"folic acid 11 below", folicAcid(689, 700), "LOW "},
      {"folic acid half", folicAcid(350, 700), "VLOW"},
      {"sodium at limit + 1000", sodium(2800, 1800), "HIGH "},
      {"sodium above it", sodium(2801, 1800), "VHIGH"},
      {"sodium at limit", sodium(1800, 1800), " OK  "},
      {"potassium 100 below", potassium(3400, 3500), " OK  "},
      {"potassium 101 below", potassium(3399, 3500), " LOW "},
      {"potassium 801 below", potassium(2699, 3500), "VLOW "},
      {"calcium 50 below", calcium(950, 1000), " OK  "},
      {"calcium 150 below", calcium(850, 1000), " LOW "},
      {"calcium 450 below", calcium(550, 1000), "VLOW "},
      {"magnesium 20 below", magnesium(430, 450), "  OK "},
      {"magnesium 21 below", magnesium(429, 450), " LOW "},
      {"magnesium 201 below", magnesium(249, 450), "VLOW"},
      {"zinc 1 below", zinc(14, 15), " OK  "},
      {"zinc 2 below", zinc(13, 15), " LOW "},
      {"zinc 6 below", zinc(9, 15), "VLOW "},
      {"selenium 20 below", selenium(130, 150), "  OK  "},
      {"selenium 21 below", selenium(129, 150), " LOW"},
      {"selenium 71 below", selenium(79, 150), "VLOW"},
      {"selenium, no need", selenium(79, 0), "      "},
  };
  for (const Case& k : cases) EXPECT_EQ(k.flag, k.expected) << k.what;
}

// A day of three meals (no snacks) and a man of average size.
class MealListsTest : public ::testing::Test {
 protected:
  MealListsTest() {
    session.CurrentUser = testing::makeUser(1, "Bob", "Hart");
    session.CurrentUser.sexCode.assign("M");
    session.AverageCalories = 2000;
    BodySize& body = session.Body;
    body.CholesterolLimitMg = 150;
    body.FiberNeedG = 25;
    body.BetaCaroteneNeedIU = 15000;
    body.VitaminCNeedMg = 500;
    body.VitaminENeedIU = 200;
    body.VitaminB6NeedMg = 5;
    body.VitaminB12NeedMcg = 5;
    body.FolicAcidNeedMcg = 700;
    body.SodiumLimitMg = 1800;
    body.PotassiumNeedMg = 3500;
    body.CalciumNeedMg = 1000;
    body.MagnesiumNeedMg = 450;
    body.ZincNeedMg = 15;
    body.SeleniumNeedMcg = 150;

    MealTotals& m = session.Diet.Meals;
    meal(m[1], 420, 20.4, 61.5, 18.1, 12, 6);
    meal(m[2], 650, 32.4, 48.6, 19, 85, 7.25);
    meal(m[3], 900, 36, 44, 20, 140, 9);
    MealSlot& day = m[kDaySlot];
    meal(day, 1970, 30.9, 49.9, 19.2, 237, 22.25);
    day.totalFatG = 67.6;
    day.saturatedFatG = 16.4;
    day.monoFatG = 25.1;
    day.polyFatG = 14.6f;
    day.carbohydrateG = 245.7;
    day.proteinG = 94.6;
    day.transFatG = 1.25f;
    day.glycemicLoad = 118.4;
    day.betaCaroteneIU = 9134;
    day.vitaminCMg = 125;
    day.vitaminEIU = 14.6;
    day.vitaminB6Mg = 1.85;
    day.vitaminB12 = 4.5;
    day.folateMcg = 384.9f;
    day.sodiumMg = 3210.7;
    day.potassiumMg = 2750.2;
    day.calciumMg = 640;
    day.magnesiumMg = 305.9;
    day.zincMg = 9.8;
    day.seleniumMcg = 88.6;

    UserRecord& user = session.CurrentUser;
    user.suppVitaminCMg = 500;
    user.suppVitaminEIU = 400;
    user.suppFolicAcidMcg = 400;
    user.suppCalciumMg = 500;
    user.suppZincMg = 15;
    user.suppSeleniumMcg = 100;
  }

  static void meal(MealSlot& slot, int calories, double fat, double carb, double protein,
                   double cholesterol, double fiber) {
    slot.calories = calories;
    slot.fatPct = fat;
    slot.carbPct = carb;
    slot.proteinPct = protein;
    slot.cholesterolMg = cholesterol;
    slot.fiberG = fiber;
  }

  Session session;
};

// Caption, two blanks, six cells of 8 right-aligned (one blank before the
// cholesterol); an empty meal shows blank calories and percents.
TEST_F(MealListsTest, FatsListRowsFlagsAndDayFigures) {
  const std::vector<std::string> lines = fatsScreenLines(session);
  const std::vector<std::string> expected = {
      "     Percentages of Calories from    Diet-Chol     Fiber",
      "          Calories/Day     Fat    Carbohydrate   Protein     mg/day     gms/day",
      "  Breakfast    " + b(7) + "420" + b(8) + "20" + b(8) + "62" + b(8) + "18" + b(7) + "12" +
          b(7) + "6.0",
      "  Lunch        " + b(7) + "650" + b(8) + "32" + b(8) + "49" + b(8) + "19" + b(7) + "85" +
          b(7) + "7.3",
      "  Dinner       " + b(7) + "900" + b(8) + "36" + b(8) + "44" + b(8) + "20" + b(6) + "140" +
          b(7) + "9.0",
      "  Snacks       " + b(48) + "0" + b(7) + "0.0",
      "",
      "  Total Diet   " + b(6) + "1970" + b(8) + "31" + b(8) + "50" + b(8) + "19" + b(6) + "237" +
          b(6) + "22.3",
      // Calories under the average, fat above 30 percent, cholesterol more than
      // 40 mg above its limit, fiber under its need but not 10 g under.
      "Possible Problems" + b(3) + " OK  " + b(5) + "HIGH " + b(24) + "VHIGH" + b(5) + " LOW ",
      "",
      " Grams:TotFat=68 SatFat=16 MUnsFat=25 PUnsFat=15 Carb=246 Prot=95 Tranf=1.3",
      " % Calories: Saturated Fat= 7.5  MonoUnsatfat=11.5  PolyUnsatfat=6.7",
      " Glycemic Load= 118 grams      Glycemic Index= 53",
  };
  EXPECT_EQ(lines, expected);
}

// No carbohydrate beyond the fiber leaves the index blank, and an empty day
// shows no figure that is not a number.
TEST_F(MealListsTest, GlycemicIndexOnlyWithCarbohydrateBeyondFiber) {
  struct Case {
    double carbohydrate;
    double fiber;
    double load;
    const char* expected;
  };
  for (const Case& k :
       {Case{245.7, 22.25, 118.4, " Glycemic Load= 118 grams      Glycemic Index= 53"},
        Case{20, 20, 5, " Glycemic Load= 5 grams      Glycemic Index= "},
        Case{10, 12, 5, " Glycemic Load= 5 grams      Glycemic Index= "},
        Case{0, 0, 0, " Glycemic Load=  grams      Glycemic Index= "}}) {
    MealSlot& day = session.Diet.Meals[kDaySlot];
    day.carbohydrateG = k.carbohydrate;
    day.fiberG = k.fiber;
    day.glycemicLoad = k.load;
    EXPECT_EQ(fatsScreenLines(session).back(), k.expected) << k.carbohydrate << " " << k.fiber;
  }
}

TEST_F(MealListsTest, AnEmptyDayAndUnknownNeedsShowNoGarbage) {
  session.Diet.Meals = MealTotals{};
  session.Body = BodySize{};
  session.AverageCalories = 0;
  for (auto lines :
       {fatsScreenLines(session), vitaminScreenLines(session), mineralScreenLines(session)}) {
    for (const std::string& line : lines) {
      EXPECT_EQ(line.find("nan"), std::string::npos) << line;
      EXPECT_EQ(line.find("inf"), std::string::npos) << line;
      EXPECT_EQ(line.find("HIGH"), std::string::npos) << line;
      EXPECT_EQ(line.find("LOW"), std::string::npos) << line;
    }
  }
  EXPECT_EQ(fatsScreenLines(session)[11],
            " % Calories: Saturated Fat= .0  MonoUnsatfat=.0  PolyUnsatfat=.0");
}

// Captions of 21 characters, cells of 6 two blanks apart; the day's
// beta-carotene, vitamin C and folate rounded to tens in the meal totals.
TEST_F(MealListsTest, VitaminListRoundsToTensAndFlagsTotals) {
  const std::vector<std::string> lines = vitaminScreenLines(session);
  const MealSlot& day = session.Diet.Meals[kDaySlot];
  EXPECT_EQ(day.betaCaroteneIU, 9130);
  EXPECT_EQ(day.vitaminCMg, 130);  // 125 rounds up
  EXPECT_EQ(day.folateMcg, 380.0f);
  const std::vector<std::string> expected = {
      b(21) + "IU Beta Vitamin Vitamin Vitamin Vitamin Folic",
      b(21) + "Carotene  C,mg   E,IU    B6,mg  B12mcg Acid,mcg",
      " Values from Diet    " + std::string(" 9,130") + b(5) + "130" + b(6) + "15" + b(7) + "2" +
          b(7) + "5" + b(5) + "380",
      " Vitamin Supplements " + b(11) + "500" + b(5) + "400" + b(21) + "400",
      " Your Total Values   " + std::string(" 9,130") + b(5) + "630" + b(5) + "415" + b(7) + "2" +
          b(7) + "5" + b(5) + "780",
      "",
      " Approx RDA Values   " + std::string(" 3,000") + b(6) + "60" + b(6) + "10" + b(7) + "2" +
          b(7) + "3" + " 200-400",
      " For Best Health     " + std::string(" 15000") + b(4) + " 500" + b(4) + " 200" + b(6) +
          " 5" + b(6) + " 5" + b(4) + " 700",
      "",
      // Beta-carotene under its need but above 0.6 of it, B6 under 0.6 of it,
      // B12 under it; folic acid, C and E over.
      " Possible Problems     " + std::string("LOW ") + b(4) + " OK " + b(4) + " OK " + b(4) +
          "VLOW" + b(4) + "LOW " + b(4) + " OK ",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(vitaminScreenLines(session), expected);  // the rounding holds on a second opening

  session.CurrentUser.sexCode.assign("F");
  EXPECT_EQ(vitaminScreenLines(session)[6].substr(21, 6), " 2,400");
}

// Figures end under the last letter of their column's heading.
TEST_F(MealListsTest, MineralListAlignsUnderTheHeading) {
  session.CurrentUser.sexCode.assign("F");
  const std::vector<std::string> expected = {
      b(19) + "Sodium  Potassium  Calcium  Magnesium  Zinc Selenium",
      " From Your Diet " + b(5) + "3210" + b(7) + "2750" + b(6) + "640" + b(8) + "305" + b(5) +
          "9" + b(7) + "88",
      " Diet Supplements        " + b(10) + "0" + b(6) + "500" + b(10) + "0" + b(4) + "15" + b(6) +
          "100",
      " Your Total Values" + b(3) + "3210" + b(7) + "2750" + b(5) + "1140" + b(8) + "305" + b(4) +
          "24" + b(6) + "188",
      "",
      " RDA Values" + b(14) + b(7) + "2500" + b(5) + "1000" + b(8) + "300" + b(4) + "15" + b(7) +
          "55",
      " For Best Health   " + b(2) + "1800" + b(7) + "3500" + b(5) + "1000" + b(8) + "450" + b(4) +
          "15" + b(6) + "150",
      "",
      // Sodium more than 1000 mg over its limit; potassium and magnesium short.
      " Possible Problems  " + std::string("VHIGH") + b(4) + " LOW " + b(4) + " OK  " + b(4) +
          " LOW " + b(2) + " OK  " + b(2) + "  OK  ",
  };
  EXPECT_EQ(mineralScreenLines(session), expected);
  session.CurrentUser.sexCode.assign("M");
  EXPECT_EQ(mineralScreenLines(session)[5].substr(69), "70");
}

TEST(MealGuidanceTest, PrintedLinesKeepEveryWordWithinTheWidth) {
  for (std::string_view text : {fatsGuidanceText(), vitaminGuidanceText(), mineralGuidanceText()}) {
    const std::vector<std::string> lines = guidancePrintLines(text);
    std::string joined;
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), kGuidancePrintWidth) << line;
      EXPECT_FALSE(!line.empty() && (line.front() == ' ' || line.back() == ' ')) << line;
      joined += line.empty() ? "\n\n" : (joined.empty() || joined.back() == '\n' ? "" : " ") + line;
    }
    EXPECT_EQ(joined, text);
  }
}

// The check screen's "View Nutrients by Meal" and the three screens behind
// it, registered as in the program, over in-memory windows.
class MealChainTest : public ::testing::Test {
 protected:
  MealChainTest() {
    testing::setUpPlainDiet(session, folder.path(), kPlain);
    session.ShippedFolder = folder.path();
  }

  static constexpr int kPlain = 10;

  ui::FakeForm& form(ScreenId id) { return forms.form(id); }
  void openCheckScreen() {
    screens.open(ScreenId::DietCheck);
    ASSERT_TRUE(form(ScreenId::DietCheck).isVisible());
  }
  // Only `id` of the chain and the check screen is shown.
  void expectShownAlone(ScreenId id) {
    for (ScreenId other : {ScreenId::DietCheck, ScreenId::FatsByMeal, ScreenId::Vitamins,
                           ScreenId::Minerals, ScreenId::DietChoice, ScreenId::DietEntry}) {
      EXPECT_EQ(form(other).isVisible(), other == id) << static_cast<int>(other);
    }
  }
  std::uintmax_t dietFileBytes() const {
    const auto path = folder / "Dietuser1";
    return std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0;
  }

  testing::TempFolder folder;
  Session session;
  ui::ScriptedUi ui;
  testing::FakeForms forms;
  Screens screens{session, ui, forms};
};

// The button prorates, takes the supplement boxes into the record and saves
// it, then the chain runs fats, vitamins, minerals and back to the check
// screen, which computes the totals again.
TEST_F(MealChainTest, NutrientsByMealRunsTheChainBackToTheCheckScreen) {
  openCheckScreen();
  ui::FakeForm& check = form(ScreenId::DietCheck);
  ASSERT_TRUE(check.visible(dc::kNutrientsByMeal));
  check.setText(dc::kSupplementBoxes[1].box, "250");    // vitamin C
  check.setText(dc::kSupplementBoxes[0].box, "20000");  // beta-carotene, over its cap
  const int16_t entered = session.Diet.DietCalories;
  ASSERT_NE(entered, session.AverageCalories);
  screens.get<DietCheckScreen>().nutrientsByMealClicked();

  // Prorated, but the diet's own calories stay: prorating scales from them,
  // and an unprorated forecast or the weight record must not take the average.
  EXPECT_TRUE(session.Diet.ProrateToAverage);
  EXPECT_EQ(session.Diet.DietCalories, entered);
  EXPECT_EQ(session.CurrentUser.suppVitaminCMg, 250);
  EXPECT_EQ(session.CurrentUser.suppBetaCaroteneIU, kMaxSuppBetaCaroteneIU);
  EXPECT_EQ(testing::readUserFile(folder.path()).at(0).suppVitaminCMg, 250);
  EXPECT_EQ(check.text(dc::kProrate), "Calories and Nutrients ARE Prorated");
  EXPECT_TRUE(ui.messages.empty());

  ui::FakeForm& fats = form(ScreenId::FatsByMeal);
  expectShownAlone(ScreenId::FatsByMeal);
  EXPECT_EQ(fats.title(), "DIETARY FATS, CALORIE, FIBER and OTHER VALUES");
  EXPECT_EQ(fats.text(c::kHeading), "YOUR DIET CALORIES, FATS, CARBOHYDRATES and PROTEIN");
  EXPECT_EQ(fats.items(c::kList), fatsScreenLines(session));
  EXPECT_EQ(fats.items(c::kList).at(3).substr(0, 25), "  Lunch        " + b(6) + "1000");
  EXPECT_EQ(fats.text(c::kGuidance), fatsGuidanceText());

  screens.get<FatsScreen>().continueClicked();
  expectShownAlone(ScreenId::Vitamins);
  EXPECT_EQ(form(ScreenId::Vitamins).title(), "SOME KEY DIET VITAMINS and HEALTH TARGETS");
  // Vitamin C: 100 mg from the diet, the 250 mg supplement, 350 together.
  const std::vector<std::string> vitamins = form(ScreenId::Vitamins).items(c::kList);
  EXPECT_EQ(vitamins.at(2).substr(29, 6), "   100");
  EXPECT_EQ(vitamins.at(3).substr(21, 14), "12,000     250");
  EXPECT_EQ(vitamins.at(4).substr(29, 6), "   350");

  screens.get<VitaminScreen>().continueClicked();
  expectShownAlone(ScreenId::Minerals);
  EXPECT_EQ(form(ScreenId::Minerals).text(c::kHeading),
            "KEY DIET MINERAL NUTRIENTS vs. GUIDELINES in mg or mcg");
  EXPECT_EQ(form(ScreenId::Minerals).items(c::kList).at(1).substr(0, 25),
            " From Your Diet " + b(5) + "1400");

  check.setText(dc::kDietCalories, "stale");
  screens.get<MineralScreen>().continueClicked();
  expectShownAlone(ScreenId::DietCheck);
  EXPECT_EQ(check.text(dc::kDietCalories), std::to_string(entered));
  EXPECT_FALSE(check.visible(dc::kProrate));
  EXPECT_FALSE(form(ScreenId::Tour).isVisible());
  EXPECT_TRUE(ui.messages.empty());
}

// In what-if mode the boxes go into the trial and nothing is saved; in the
// demo the tour hides for the chain and comes back with the check screen.
TEST_F(MealChainTest, WhatIfAndDemoSaveNothing) {
  session.startTrial();
  openCheckScreen();
  form(ScreenId::DietCheck).setText(dc::kSupplementBoxes[11].box, "100");  // selenium
  screens.get<DietCheckScreen>().nutrientsByMealClicked();
  EXPECT_EQ(session.TrialUser.suppSeleniumMcg, 100);
  EXPECT_EQ(session.CurrentUser.suppSeleniumMcg, 0);
  EXPECT_EQ(testing::readUserFile(folder.path()).at(0).suppSeleniumMcg, 0);
  screens.open(ScreenId::Minerals);
  EXPECT_EQ(form(ScreenId::Minerals).items(c::kList).at(2).substr(63), "     100");

  session.leaveWhatIf();
  session.DemoMode = 1;
  session.TourPage = TourPageId::DietCheck;
  screens.get<TourScreen>().democalc();
  openCheckScreen();
  ASSERT_TRUE(form(ScreenId::Tour).isVisible());
  form(ScreenId::DietCheck).setText(dc::kSupplementBoxes[11].box, "150");
  screens.get<DietCheckScreen>().nutrientsByMealClicked();
  EXPECT_FALSE(form(ScreenId::Tour).isVisible());
  EXPECT_EQ(testing::readUserFile(folder.path()).at(0).suppSeleniumMcg, 0);
  EXPECT_FALSE(form(ScreenId::FatsByMeal).visible(c::kSaveDiet));
  EXPECT_FALSE(form(ScreenId::FatsByMeal).enabled(c::kSaveDiet));
  EXPECT_FALSE(form(ScreenId::FatsByMeal).visible(c::kReviewDiet));
  screens.get<FatsScreen>().continueClicked();
  screens.get<VitaminScreen>().continueClicked();
  screens.get<MineralScreen>().continueClicked();
  EXPECT_TRUE(form(ScreenId::Tour).isVisible());
  EXPECT_TRUE(form(ScreenId::DietCheck).isVisible());
  EXPECT_TRUE(ui.messages.empty());
}

// "Save this Diet Entry" and "Review Diet before Saving" are offered only for
// a diet not yet saved; saving writes the diet file once.
TEST_F(MealChainTest, SaveAndReviewAnUnsavedDiet) {
  openCheckScreen();
  screens.get<DietCheckScreen>().nutrientsByMealClicked();
  ui::FakeForm& fats = form(ScreenId::FatsByMeal);
  ASSERT_TRUE(fats.visible(c::kSaveDiet));
  EXPECT_TRUE(fats.enabled(c::kSaveDiet));
  EXPECT_EQ(fats.text(c::kSaveDiet), "Save this Diet Entry");
  ASSERT_TRUE(fats.visible(c::kReviewDiet));
  EXPECT_EQ(fats.text(c::kReviewDiet), "Review Diet before Saving");
  ASSERT_EQ(dietFileBytes(), 0u);

  screens.get<FatsScreen>().saveDietClicked();
  EXPECT_EQ(dietFileBytes(), kDietLineSize);
  EXPECT_TRUE(session.Diet.DietSaved);
  EXPECT_EQ(fats.text(c::kSaveDiet), "File Saved");
  EXPECT_FALSE(fats.visible(c::kReviewDiet));
  screens.get<FatsScreen>().saveDietClicked();
  EXPECT_EQ(dietFileBytes(), kDietLineSize);

  screens.open(ScreenId::FatsByMeal);  // opened again: the diet is saved
  EXPECT_FALSE(fats.visible(c::kSaveDiet));
  EXPECT_FALSE(fats.visible(c::kReviewDiet));

  session.Diet.DietSaved = false;
  screens.open(ScreenId::FatsByMeal);
  screens.get<FatsScreen>().reviewDietClicked();
  expectShownAlone(ScreenId::DietEntry);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MealChainTest, ReturnToDietEntryOpensTheDietChoice) {
  for (ScreenId id : {ScreenId::FatsByMeal, ScreenId::Vitamins, ScreenId::Minerals}) {
    screens.open(id);
    if (id == ScreenId::FatsByMeal) screens.get<FatsScreen>().returnClicked();
    if (id == ScreenId::Vitamins) screens.get<VitaminScreen>().returnClicked();
    if (id == ScreenId::Minerals) screens.get<MineralScreen>().returnClicked();
    expectShownAlone(ScreenId::DietChoice);
    form(ScreenId::DietChoice).hide();
  }
}

// "Print Above Guidelines": Yes prints the guidance at 11 points (the fats
// screen's after an empty line), No prints nothing; the screen stays.
TEST_F(MealChainTest, PrintingAsksThenPrintsTheGuidance) {
  screens.open(ScreenId::FatsByMeal);
  screens.open(ScreenId::Minerals);
  ui.answers = {false, true, true};
  screens.get<FatsScreen>().printClicked();
  EXPECT_TRUE(ui.printed.empty());
  screens.get<FatsScreen>().printClicked();
  screens.get<MineralScreen>().printClicked();
  ASSERT_EQ(ui.questions.size(), 3u);
  for (const auto& question : ui.questions) {
    EXPECT_EQ(question.text, "IS YOUR PRINTER ON, WITH PAPER?");
    EXPECT_EQ(question.title, "   PLEASE CHECK YOUR PRINTER");
  }
  ASSERT_EQ(ui.printed.size(), 2u);
  std::vector<std::string> fatsLines = {""};
  for (const std::string& line : guidancePrintLines(fatsGuidanceText())) fatsLines.push_back(line);
  EXPECT_EQ(ui.printed[0].lines, fatsLines);
  EXPECT_EQ(ui.printed[1].lines, guidancePrintLines(mineralGuidanceText()));
  for (const ui::PrintJob& job : ui.printed) {
    EXPECT_EQ(job.fontPoints, 11);
    EXPECT_EQ(job.copies, 1);
  }
  EXPECT_TRUE(form(ScreenId::FatsByMeal).isVisible());
  EXPECT_TRUE(form(ScreenId::Minerals).isVisible());
}

}  // namespace
}  // namespace quorvel
