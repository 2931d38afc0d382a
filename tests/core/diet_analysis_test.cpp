// The nutrient table after a forecast, the comparison of a first and a
// changed diet, and the lines of the deficiency screen and of the nutrient
// and disease analyses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/comparison_text.h"
#include "analysis/deficiency_screen.h"
#include "analysis/disease_analysis_screen.h"
#include "analysis/nutrient_analysis_screen.h"
#include "analysis/nutrient_table.h"
#include "engine/disease_names.h"
#include "results/forecast_run.h"
#include "shell/session.h"

namespace quorvel {
namespace {

namespace r = nutrient_row;

// A finished forecast with a gain of 2000 Well-Days, half of it the diet's.
Engine forecastWithGain(double now = 10000, DietCompare mode = DietCompare::None) {
  Engine e;
  e.WellDaysNow = now;
  e.WellDaysGood = static_cast<int32_t>(now) + 2000;
  e.FactorTable[kDietShareEntry].factorValue = 50;
  e.Scope.DietCompareMode = mode;
  e.Scope.Body.SodiumLimitMg = 1970;
  return e;
}

bool contains(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

const std::string* lineStarting(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& line : lines) {
    if (line.rfind(start, 0) == 0) return &line;
  }
  return nullptr;
}

TEST(NutrientTable, SharesTheDietsPartOfTheGainAmongTheFactors) {
  Engine e = forecastWithGain();
  e.FactorTable[421].factorValue = 20;  // saturated fat
  e.FactorTable[425].factorValue = 5;   // sodium
  DietAnalysisState a;
  fillNutrientTable(e, a);
  EXPECT_DOUBLE_EQ(a.Table[r::kSaturatedFat].wellDays, 200);  // 0.0001 x 2000 x 50 x 20
  EXPECT_DOUBLE_EQ(a.Table[r::kSodium].wellDays, 50);
  EXPECT_DOUBLE_EQ(a.DietImprovementWellDays[1], 1000);
  EXPECT_EQ(a.Results[1][r::kSaturatedFat], 200);
  EXPECT_EQ(a.Table[r::kSodium].healthfulValue, 1970);
  for (int row = 1; row <= kNutrientRows; ++row) {
    EXPECT_EQ(a.Table[static_cast<std::size_t>(row)].rowName.size(), 22u) << row;
  }
  EXPECT_EQ(a.Table[r::kLycopene].rowName, "Lycopene/Tomato Intake");
}

TEST(NutrientTable, SupplementsCountOnlyWhenTheForecastTookThem) {
  Engine e = forecastWithGain();
  e.Diet.DietTotals.calciumMg = 800;
  e.Diet.DietTotals.dhaEpaG = 0.2f;
  e.Diet.DietTotals.linolenicG = 1.2f;
  e.Scope.CurrentUser.suppCalciumMg = 500;
  e.Scope.CurrentUser.suppFishOilMg = 300;
  EXPECT_EQ(nutrientTableOf(e)[r::kCalcium].dietValue, 800);
  EXPECT_NEAR(nutrientTableOf(e)[r::kOmega3].dietValue, 200 + 200.004, 1e-3);
  e.ForecastHasSupplements = 1;
  EXPECT_EQ(nutrientTableOf(e)[r::kCalcium].dietValue, 1300);
  EXPECT_NEAR(nutrientTableOf(e)[r::kOmega3].dietValue, 700.004, 1e-3);
}

TEST(NutrientTable, CholesterolScoreIsCappedAtFifty) {
  FoodRecord t;
  t.saturatedFatG = 12;
  t.monoFatG = 10;
  t.polyFatG = 6;
  t.cholesterolMg = 400;
  t.transFatG = 2;
  t.fiberG = 10;
  // 6.3 + 1.5 + 2.4 + 15 - 1.5 + 18 = 41.7
  EXPECT_EQ(dietCholesterolScore(t).value, 42);
  EXPECT_EQ(dietCholesterolScore(t).scale, 1);
  t.cholesterolMg = 400 + (80 - 41.7f) / 0.06f;  // a score of 80
  EXPECT_EQ(dietCholesterolScore(t).value, 50);
  EXPECT_FLOAT_EQ(dietCholesterolScore(t).scale, 0.625f);
}

// The first diet's columns stay with the comparison; a changed diet fills
// its own, and each change is measured from the first diet.
TEST(NutrientTable, ChangedDietsAreComparedWithTheFirst) {
  DietAnalysisState a;
  Engine first = forecastWithGain(10000);
  first.FactorTable[421].factorValue = 20;
  first.IncidenceRiskNow[1] = 0.2f;
  fillNutrientTable(first, a, "WEEKLY DIET No 1");
  Engine food = forecastWithGain(10375.6, DietCompare::Food);
  food.FactorTable[421].factorValue = 10;
  food.IncidenceRiskNow[1] = 0.15f;
  fillNutrientTable(food, a, "WEEKLY DIET No 1");
  EXPECT_EQ(a.Results[1][r::kSaturatedFat], 200);
  EXPECT_NEAR(a.Results[2][r::kSaturatedFat], 100, 0.05);
  EXPECT_EQ(a.WellDaysChange, 375);
  EXPECT_EQ(a.CompareWellDays, 375);
  EXPECT_EQ(a.DiseaseRiskSnapshot[1][1], 0.2f);
  EXPECT_EQ(a.DiseaseRiskSnapshot[2][1], 0.15f);
  // A second change in a row: again against the first diet.
  fillNutrientTable(forecastWithGain(10100, DietCompare::Food), a);
  EXPECT_EQ(a.WellDaysChange, 100);
  EXPECT_EQ(a.Results[1][r::kSaturatedFat], 200);
}

TEST(NutrientTable, AnotherPersonStartsWithoutAComparison) {
  Session s;
  s.CurrentUserNumber = 1;
  fillNutrientTable(forecastWithGain(), s.Analysis);
  s.CurrentUserNumber = 2;
  startPersonAfresh(s);
  EXPECT_FALSE(s.Analysis.FirstFilled);
  EXPECT_FALSE(s.Analysis.Filled);
  EXPECT_EQ(s.Analysis.DietImprovementWellDays[1], 0);
  // Nothing to list until a forecast fills the table again.
  EXPECT_EQ(deficiencyLines(s), std::vector<std::string>{kNoNutrientTable});
}

// ---- The deficiency screen. ----

Session sessionWith(const Engine& e) {
  Session s;
  s.Forecast = e;
  fillNutrientTable(e, s.Analysis);
  return s;
}

TEST(DeficiencyLines, RowsFromTheLargestGainWithTheirCells) {
  Engine e = forecastWithGain();
  e.Diet.DietTotals.saturatedFatG = 12;
  e.Diet.DietTotals.sodiumMg = 3398;
  e.FactorTable[421].factorValue = 20;    // saturated fat: 200 Well-Days
  e.FactorTable[425].factorValue = 6;     // sodium: 60
  e.FactorTable[426].factorValue = 6;     // calcium: 60, after sodium in the table
  e.FactorTable[423].factorValue = 0.9f;  // fiber: 9, shown as OK
  Session s = sessionWith(e);
  const std::vector<std::string> lines = deficiencyLines(s);
  const auto at = [&](const std::string& start) {
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.rfind(start, 0) == 0;
    });
    return found - lines.begin();
  };
  EXPECT_EQ(lines[0], " POTENTIAL WELL-DAYS for IMPROVING Original Diet were 1000(2.7 yrs)");
  // name (22), 4 blanks, Well-Days (5), 15 blanks, diet value (5), 9 blanks, healthful (5)
  const auto row = [](const char* name, const char* wellDays, const char* diet,
                      const char* healthful) {
    return std::string(name) + "    " + wellDays + std::string(15, ' ') + diet +
           std::string(9, ' ') + healthful;
  };
  EXPECT_EQ(*lineStarting(lines, "Diet Saturated Fat"),
            row("Diet Saturated Fat    ", "  200", " 12.0", "  7.5-"));
  EXPECT_EQ(*lineStarting(lines, "Sodium or Salt"),
            row("Sodium or Salt Intake ", "   60", " 3398", " 1970-"));
  EXPECT_EQ(*lineStarting(lines, "Dietary Fiber"),
            row("Dietary Fiber         ", "   OK", "  0.0", "  0.0"));
  EXPECT_LT(at("Diet Saturated Fat"), at("Sodium or Salt"));
  EXPECT_LT(at("Sodium or Salt"), at("Calcium Intake"));  // equal: the table's order
  EXPECT_LT(at("Calcium Intake"), at("Dietary Fiber"));
}

TEST(DeficiencyLines, AValuedFoodShowsItsChange) {
  Session s;
  s.Food.FoodTable.resize(3);
  s.Food.FoodTable[2].foodName.assign("Spinach raw");
  s.Diet.DietLines.resize(3);
  s.Diet.LoadedLineCount = 2;
  s.Diet.SelectedFoodNumber = 2;
  s.Diet.ValuedAmountText = "2 port/day";
  Engine first = forecastWithGain(10000);
  first.FactorTable[421].factorValue = 20;
  fillNutrientTable(first, s.Analysis);
  s.Forecast = forecastWithGain(10375, DietCompare::Food);
  s.Forecast.FactorTable[kDietShareEntry].factorValue = 40;
  fillNutrientTable(s.Forecast, s.Analysis);
  s.DietCompareMode = DietCompare::Food;
  const DeficiencyView view = deficiencyView(s);
  EXPECT_EQ(view.mode, DietCompare::Food);
  EXPECT_EQ(view.lines[1],
            " THIS DIET PLUS SPINACH RAW,2 port/day is 375(1.0 yrs) Well-Days Better");
  EXPECT_TRUE(contains(view.lines, std::string(71, ' ') + "VIEW CHANGES in"));
  EXPECT_TRUE(contains(view.lines, "     CLICK NUTRIENT &"));
  // Equal potentials: nothing to compare.
  s.Forecast.FactorTable[kDietShareEntry].factorValue = 50;
  fillNutrientTable(s.Forecast, s.Analysis);
  EXPECT_EQ(deficiencyView(s).mode, DietCompare::None);
}

// ---- The nutrient analysis. ----

Session comparison(std::initializer_list<std::array<float, 5>> rows) {
  Session s;
  s.DietCompareMode = DietCompare::Food;
  s.Analysis.FirstFilled = true;
  s.Analysis.WellDaysChange = 100;
  s.Analysis.DietImprovementWellDays = {0, 1000, 900};
  s.Forecast.Scope.Body.BodySizeFactor = 1;
  for (int row = 1; row <= kNutrientRows; ++row) {
    s.Analysis.Table[static_cast<std::size_t>(row)].rowName = nutrientRowName(row);
  }
  for (const std::array<float, 5>& values : rows) {
    const auto row = static_cast<std::size_t>(values[0]);
    s.Analysis.Results[1][row] = values[1];
    s.Analysis.Results[2][row] = values[2];
    s.Analysis.Results[3][row] = values[3];
    s.Analysis.Results[5][row] = values[4];
  }
  return s;
}

TEST(NutrientAnalysisLines, GainsAndLossesByNutrient) {
  // row, first Well-Days, changed Well-Days, first value, changed value
  Session s = comparison({{r::kSodium, 63, 51, 3398, 3566},
                          {r::kTransFat, 30, 28.5f, 1, 2},  // a loss of 1.5: no figure
                          {r::kCalcium, 57, 51, 883, 898},
                          {r::kZinc, 10, 8.5, 10, 11},
                          {r::kLutein, 20, 19.8f, 1, 1}});
  const std::vector<std::string> lines = nutrientAnalysisView(s).lines;
  // Fewer Well-Days left to gain from sodium, but more sodium: a loss.
  const std::string b6(6, ' '), b7(7, ' '), b13(13, ' '), b14(14, ' ');
  // name, 2 blanks, first Well-Days; GAIN 6 blanks on (LOSS 14), the change
  // (5); the first value 13 blanks on (5 after a loss); 6 blanks, the new
  // value; 7 blanks, the good-health value.
  EXPECT_EQ(*lineStarting(lines, "Sodium"), std::string("Sodium or Salt Intake ") + "     63" +
                                                b14 + "  -12" + "      3398" + b6 + " 3566" + b7 +
                                                " 2400-");
  EXPECT_EQ(*lineStarting(lines, "Calcium"), std::string("Calcium Intake        ") + "     57" +
                                                 b6 + "    6" + b13 + "  883" + b6 + "  898" + b7 +
                                                 " 1000");
  // A change of 1.5 is listed without a figure; one below 0.5 not at all.
  EXPECT_EQ(*lineStarting(lines, "Zinc"), std::string("Zinc Intake           ") + "     10" + b6 +
                                              "     " + b13 + " 10.0" + b6 + " 11.0" + b7 +
                                              " 15.0");
  EXPECT_EQ(lineStarting(lines, "Lutein"), nullptr);
  // A loss too small for a figure keeps the values in their columns.
  EXPECT_EQ(lineStarting(lines, "Trans")->find(" 1.0"), lineStarting(lines, "Zinc")->find("10.0"));
}

TEST(NutrientAnalysisLines, NoChangeListsTheHeadingsOnly) {
  Session s = comparison({{r::kSodium, 63, 62.6f, 3398, 3400}});
  for (int row = 1; row <= kNutrientRows; ++row) {
    EXPECT_EQ(lineStarting(nutrientAnalysisView(s).lines, nutrientRowName(row)), nullptr);
  }
}

TEST(NutrientAnalysisLines, TheScreensOwnTargetsLeaveTheNeedsAlone) {
  const PerNutrient<float> good = goodHealthValues(1);
  EXPECT_EQ(good[r::kSodium], 2400);
  EXPECT_EQ(good[r::kFolicAcid], 650);
  EXPECT_EQ(good[r::kFiber], 25);
  EXPECT_EQ(good[r::kLutein], 6);
  Session s = comparison({{r::kSodium, 63, 51, 3398, 3566}});
  s.Body.SodiumLimitMg = 1800;
  nutrientAnalysisView(s);
  EXPECT_EQ(s.Body.SodiumLimitMg, 1800);
  EXPECT_EQ(goodHealthValues(0)[r::kSodium], 2400);  // no body size yet: taken as 1
}

// ---- The disease analysis. ----

TEST(DiseaseAnalysis, WellDaysFollowTheWeightedChanges) {
  PerCause<float> first{}, changed{};
  PerCause<double> weight{};
  weight.fill(1);
  first[1] = 0.1f;
  changed[1] = 0.13f;  // +30 %
  first[2] = 0.2f;
  changed[2] = 0.22f;  // +10 %
  changed[3] = 0.05f;  // no first risk: no change
  const DiseaseChanges d = diseaseChanges(first, changed, weight, 100);
  EXPECT_NEAR(d.wellDays[1], 75, 1e-4);
  EXPECT_NEAR(d.wellDays[2], 25, 1e-4);
  EXPECT_EQ(d.relativeChange[3], 0);
  EXPECT_EQ(d.wellDays[3], 0);
  // Weighted changes that cancel out: no share for anyone, never a division by 0.
  changed[2] = 0.2f - 0.06f;  // -30 %
  const DiseaseChanges none = diseaseChanges(first, changed, weight, 100);
  for (double w : none.wellDays) EXPECT_EQ(w, 0);
}

TEST(DiseaseAnalysis, LinesBySexWithSmallChangesShownAsZero) {
  for (const bool female : {false, true}) {
    Session s;
    s.IsFemale = female ? 1 : 0;
    setDiseaseNames(s, female);
    s.DietCompareMode = DietCompare::Food;
    s.Analysis.FirstFilled = true;
    s.Forecast.CauseWeight.fill(1);
    s.Analysis.Results[1][1] = 100;
    s.Analysis.DiseaseRiskSnapshot[1].fill(0.1f);
    s.Analysis.DiseaseRiskSnapshot[2].fill(0.1f);
    s.Analysis.DiseaseRiskSnapshot[2][1] = 0.08f;          // heart disease -20 %
    s.Analysis.DiseaseRiskSnapshot[2][2] = 0.1f * 0.995f;  // stroke -0.5 %
    const std::vector<std::string> lines = diseaseAnalysisLines(s);
    EXPECT_EQ(contains(lines, "Breast"), female);
    EXPECT_FALSE(contains(lines, " Flu"));
    const std::string* heart = lineStarting(lines, " Heart");
    ASSERT_NE(heart, nullptr);
    // Heart disease has 0.2 of the 0.205 weighted change: 98 of the 100 Well-Days.
    EXPECT_EQ(heart->substr(21), "    -20.0" + std::string(18, ' ') + "   98");
    EXPECT_EQ(lineStarting(lines, " Stroke")->substr(21),
              "        0" + std::string(18, ' ') + "    0");
    EXPECT_EQ(lines[0], std::string(" EFFECT OF A FOOD CHANGE on RISKS OF MAJOR DISEASES for ") +
                            (female ? "WOMEN" : "MEN") + ", Age 0 to 0");
  }
}

}  // namespace
}  // namespace quorvel
