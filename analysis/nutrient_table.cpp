/*
 * Builds the nutrient table from a finished forecast. nutrientTableOf reads the diet totals, the
 * person's supplements and body-size needs, and each row's factor share. fillNutrientTable stores
 * the table and copies its Well-Days and diet values into the comparison columns: 1 and 3 for a
 * plain forecast, or 2 and 5 for one that valued a change. A plain forecast also records the first
 * diet's Well-Days, which a changed forecast subtracts from its own; with no first diet filled,
 * the change counts as 0.
 */
#include "analysis/nutrient_table.h"

#include <array>

#include "analysis/text_columns.h"
#include "records/vb_number.h"

namespace quorvel {

namespace {

struct RowSpec {
  const char* name;  // cut or padded to 22 characters
  int factorEntry;
};

// Entry 0 is a blank so rows run 1..kNutrientRows as nutrient_row numbers them; nutrientRowName
// cuts or pads every name to the name length.
constexpr std::array<RowSpec, kNutrientRows + 1> kRows = {{
    {"", 0},
    {"Diet Saturated Fat     ", 421},
    {"Dietary Fiber          ", 423},
    {"Antioxidants (Index)   ", 419},
    {"Cholest Diff from Diet ", 420},
    {"Folic Acid & Vit B6    ", 418},
    {"Diet Omega-3 Fats      ", 430},
    {"Trans Fats             ", 424},
    {"Sodium or Salt Intake  ", 425},
    {"Calcium Intake         ", 426},
    {"Magnesium Intake      ", 427},
    {"Potassium Intake      ", 428},
    {"Zinc Intake           ", 429},
    {"Lycopene/Tomato Intake", 431},
    {"Glycemic Load         ", 432},
    {"Lutein Intake         ", 433},
}};

// Alpha-linolenic acid counts for omega-3 at a sixth of DHA+EPA.
constexpr double kLinolenicShare = 0.16667;

// The entry indexes FactorTable with no bounds check, so it must lie within the table.
float factorShare(const Engine& e, int entry) {
  return e.FactorTable[static_cast<std::size_t>(entry)].factorValue;
}

// The diet's part of the good-habits gain, Well-Days: 0.01 x gain x DietShare.
double dietImprovement(const Engine& e) {
  // Example: WellDaysGood 2000, WellDaysNow 1500 and DietShare 40 give 0.01 x 500 x 40 = 200
  // Well-Days.
  return 0.01 * (e.WellDaysGood - e.WellDaysNow) * factorShare(e, kDietShareEntry);
}

}  // namespace

const std::string& nutrientRowName(int row) {
  static const std::array<std::string, kNutrientRows + 1> kNames = [] {
    std::array<std::string, kNutrientRows + 1> names;
    for (int r = 1; r <= kNutrientRows; ++r) {
      names[static_cast<std::size_t>(r)] =
          fitted(kRows[static_cast<std::size_t>(r)].name, kNutrientNameLength);
    }
    return names;
  }();
  // at throws std::out_of_range for a row outside 0..kNutrientRows; row 0 gives a name of blanks.
  return kNames.at(static_cast<std::size_t>(row));
}

int nutrientFactorEntry(int row) {
  return kRows.at(static_cast<std::size_t>(row)).factorEntry;
}

bool comparesDiets(DietCompare mode) {
  return mode == DietCompare::Food || mode == DietCompare::OtherDiet ||
         mode == DietCompare::Supplements;
}

CholesterolScore dietCholesterolScore(const FoodRecord& t) {
  const double s = (t.saturatedFatG - 7.5) * 1.4 + (15 - t.monoFatG) * 0.3 +
                   (9 - t.polyFatG) * 0.8 + (t.cholesterolMg - 150) * 0.06 +
                   (t.transFatG - 3) * 1.5 + (25 - t.fiberG) * 1.2;
  CholesterolScore score;
  // Example: s = 99.6 gives Int(100.1) = 100, above 50, so scale = 50 / 100 = 0.5 and value = 50;
  // s = 30 keeps scale 1.
  score.value = static_cast<float>(Int(s + 0.5));
  if (score.value > 50) {
    score.scale = 50 / score.value;
    score.value = 50;
  }
  return score;
}

NutrientTable nutrientTableOf(const Engine& e) {
  namespace r = nutrient_row;
  const FoodRecord& t = e.Diet.DietTotals;
  const UserRecord& person = e.Scope.CurrentUser;
  const BodySize& need = e.Scope.Body;
  // Supplements count only when the forecast took them.
  const double supp = e.ForecastHasSupplements == 1 ? 1 : 0;
  // A hundredth of the diet's Well-Days, so each row is q x its percent share: a gain of 500 and
  // DietShare 40 give q = 2, and a share of 25 gives 50 Well-Days.
  const double q = 0.0001 * (e.WellDaysGood - e.WellDaysNow) * factorShare(e, kDietShareEntry);

  PerNutrient<double> diet{};
  PerNutrient<double> healthful{};
  diet[r::kSaturatedFat] = t.saturatedFatG;
  healthful[r::kSaturatedFat] = 7.5;
  diet[r::kFiber] = t.fiberG;
  healthful[r::kFiber] = need.FiberNeedG;
  diet[r::kAntioxidants] = e.DietNutrients.AntioxidantIndex;
  healthful[r::kAntioxidants] = 100;
  diet[r::kCholesterolScore] = dietCholesterolScore(t).value;
  healthful[r::kCholesterolScore] = 0;
  diet[r::kFolicAcid] = t.folateMcg + supp * person.suppFolicAcidMcg;
  healthful[r::kFolicAcid] = need.FolicAcidNeedMcg;
  diet[r::kOmega3] =
      t.dhaEpaG * 1000.0 + t.linolenicG * 1000.0 * kLinolenicShare + supp * person.suppFishOilMg;
  healthful[r::kOmega3] = need.Omega3NeedMg;
  diet[r::kTransFat] = t.transFatG;
  healthful[r::kTransFat] = need.TransFatLimitPct;
  diet[r::kSodium] = t.sodiumMg;
  healthful[r::kSodium] = need.SodiumLimitMg;
  diet[r::kCalcium] = t.calciumMg + supp * person.suppCalciumMg;
  healthful[r::kCalcium] = need.CalciumNeedMg;
  diet[r::kMagnesium] = t.magnesiumMg + supp * person.suppMagnesiumMg;
  healthful[r::kMagnesium] = need.MagnesiumNeedMg;
  diet[r::kPotassium] = t.potassiumMg + supp * person.suppPotassiumMg;
  healthful[r::kPotassium] = need.PotassiumNeedMg;
  diet[r::kZinc] = t.zincMg + supp * person.suppZincMg;
  healthful[r::kZinc] = need.ZincNeedMg;
  diet[r::kLycopene] = t.lycopeneMcg;
  healthful[r::kLycopene] = need.LycopeneNeedMcg;
  diet[r::kGlycemicLoad] = t.glycemicLoad;
  healthful[r::kGlycemicLoad] = 110;
  diet[r::kLutein] = t.luteinZeaxanthin + supp * person.suppLuteinMg;
  healthful[r::kLutein] = need.LuteinNeedMg;

  NutrientTable table;
  for (int row = 1; row <= kNutrientRows; ++row) {
    const auto i = static_cast<std::size_t>(row);
    table[i].rowName = nutrientRowName(row);
    // Kept as a double here; Results receives it as a float below.
    table[i].wellDays = q * factorShare(e, nutrientFactorEntry(row));
    table[i].dietValue = static_cast<float>(diet[i]);
    table[i].healthfulValue = static_cast<float>(healthful[i]);
  }
  return table;
}

void fillNutrientTable(const Engine& e, DietAnalysisState& a, std::string_view dietHeading) {
  a.Table = nutrientTableOf(e);
  // Filled marks the table as holding a forecast's figures; the command line prints nutrients only
  // when it is set.
  a.Filled = true;
  a.CholesterolScoreScale = dietCholesterolScore(e.Diet.DietTotals).scale;
  const bool changed = comparesDiets(e.Scope.DietCompareMode);
  // A changed forecast writes columns 2 and 5, leaving the first diet's 1 and 3 for the
  // comparison; column 4 is never written here.
  const int wellDaysColumn = changed ? 2 : 1;
  const int valueColumn = changed ? 5 : 3;
  for (int row = 1; row <= kNutrientRows; ++row) {
    const auto i = static_cast<std::size_t>(row);
    a.Results[static_cast<std::size_t>(wellDaysColumn)][i] =
        static_cast<float>(a.Table[i].wellDays);
    a.Results[static_cast<std::size_t>(valueColumn)][i] = a.Table[i].dietValue;
    // Every forecast overwrites the healthful values, so they are the last forecast's.
    a.HealthfulValues[i] = a.Table[i].healthfulValue;
  }
  // Index 1 keeps the first diet's incidence risks and index 2 the changed diet's.
  a.DiseaseRiskSnapshot[changed ? 2 : 1] = e.IncidenceRiskNow;
  if (!changed) {
    a.DietImprovementWellDays[1] = dietImprovement(e);
    a.CompareWellDays = static_cast<float>(e.WellDaysNow);
    a.FirstWellDaysNow = e.WellDaysNow;
    a.FirstFilled = true;
    a.FirstDietHeading = std::string(dietHeading);
    a.WellDaysChange = 0;
    return;
  }
  a.DietImprovementWellDays[2] = dietImprovement(e);
  // Always measured from the first diet's forecast, so a second change valued
  // in a row is compared with the first diet again, not with the last difference.
  const double change = a.FirstFilled ? Int(e.WellDaysNow - a.FirstWellDaysNow) : 0;
  a.CompareWellDays = static_cast<float>(change);
  a.WellDaysChange = static_cast<int32_t>(change);
  a.ChangedDietHeading = std::string(dietHeading);
}

}  // namespace quorvel
