#include "views/nutrient_sort.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>

#include "diet/diet_lines.h"
#include "diet/diet_totals.h"
#include "records/fixed_text.h"
#include "records/number_picture.h"
#include "records/vb_number.h"
#include "shell/session.h"

namespace quorvel {

namespace {

// Number, button, what it reads, whether the library holds it whole, then the
// headings: diet and library after a button, diet and library at a preparation.
const std::array<SortMeasure, kSortMeasureCount> kMeasures = {{
    {1, "Saturated Fat", "saturatedFatG", false,
     "Gms Sat Fat/Day     Foods and Portion Size          Portions/day",
     "Gms Sat Fat       Foods and Amounts",
     "Gms Sat Fat/Day     Foods and Portion Size          Portions/day",
     "Gms Sat Fat     Foods and Amounts"},
    {2, "Total Fat", "totalFatG", false,
     "Gms Total Fat/Day   Foods, & Portion Size         Portions/day",
     "Gms Total Fat      Foods and Amounts", nullptr, nullptr},
    {3, "PolyUnsat Fat", "polyFatG", false,
     "Gms PolyUnsat Fat/Day   Foods and Portion Size        Portions/day",
     "Gms PolyUnsat Fat    Foods and Amounts", nullptr, nullptr},
    {4, "Carbohydrate", "carbohydrateG", false,
     "Gms Carbohydrates Foods and Portion Size            Portions/day",
     "Carbohydrates    Foods and Amounts", nullptr, nullptr},
    {5, "Protein", "proteinG", false,
     "Gms Protein/Day    Foods and Portion Size                Portions/day",
     " Gms Protein       Foods and Amounts", nullptr, nullptr},
    {6, "Fiber", "fiberG", false,
     "Gms Fiber/Day     Foods and Portion Size             Portions/day",
     "  Gms Fiber            Foods and Amounts",
     "Gms Fiber/Day     Foods and Portion Size             Portions/day",
     "  Gms Fiber            Foods and Amounts"},
    {7, "Sodium", "sodiumMg", false, "Mg Sodium/Day   Foods and Portion Size         Portions/day",
     " Mg Sodium       Foods and Amounts",
     "Gms Sodium/Day    Foods and Portion Size        Portions/day",
     " Mg Sodium              Foods and Amount"},
    {8, "Calories", "calories", false,
     "Calories/Day      Foods & Portion Size                Portions/day",
     "     Calories         Food and Amounts   Portions",
     "Calories/Day      Foods & Portion Size               Portions/day",
     "     Calories             Food and Amounts"},
    {9, " Potassium", "potassiumMg", false,
     " Mg/Day Potassium      Foods & Portion Size        Portions/day",
     " Mg Potassium       Food and Amounts",
     "Mg Potassium/Day  Foods & Portion Size         Portions/day",
     " Mg Potassium            Food and Amounts"},
    {10, " Vitamin E", "vitaminEIU", false,
     " IU /Day of Vitamin E   Foods & Portion Size        Portions/day",
     " IU Vitamin E        Food and Amounts", nullptr, nullptr},
    {11, "Vitamin C", "vitaminCMg", false,
     " Mg/Day Vitamin C    Foods & Portion Size        Portions/day",
     " mg Vitamin C       Food and Amounts       Portions",
     " Mg Vitamin C       Food and Amounts                Portions/day",
     "  Mg Vitamin C       Food and Amounts"},
    {12, "Vitamin B6", "vitaminB6Mg", false,
     " Mg/Day Vitamin B6    Foods & Portion Size        Portions/day",
     " mg Vitamin B6       Food and Amounts",
     " Mg Vitamin B6     Food and Amounts                Portions/day",
     " Mg Vitamin B6      Food and Amounts"},
    {13, "Selenium", "seleniumMcg", false,
     " Mcg/Day Selenium     Foods & Portion Size          Portions/day",
     " mcg Selenium        Food and Amounts",
     " Mcg/Day Selenium     Foods & Portion Size          Portions/day",
     " Mcg Selenium        Food and Amounts"},
    {14, "Calcium", "calciumMg", false,
     " Mg/Day Calcium     Foods & Portion Size          Portions/day",
     " mg Calcium        Food and Amounts",
     " Mg/Day Calcium  Foods & Portion Size     Portions/day",
     " Mg Calcium          Food and Amounts"},
    {15, "Magnesium", "magnesiumMg", false,
     " Mg/Day Magnesium     Foods & Portion Size         Portions/day",
     " mg Magnesium        Food and Amounts",
     " Mg/Day of Magnesium Foods & Portion Size Portions/day",
     " Mg Magnesium        Food and Amounts"},
    {16, "Folic Acid", "folateMcg", false,
     " mcg/Day Folic Acid     Foods & Portion Size        Portions/day",
     " mcg Folic Acid         Foods & Portion Size",
     " Mcg Folic Acid      Foods & Portion Size          Portions/day",
     " Mcg Folic Acid        Food and Amounts"},
    {17, "Lycopene", "lycopeneMcg", false,
     " mcg/Day Lycopene     Foods & Portion Size       Portions/day",
     " mcg/day Lycopene        Food and Amounts",
     " mcg Lycopene        Foods & Portion Size          Portions/day",
     " Mcg Lycopene          Food and Amounts"},
    {18, "Omega-3 ", "omega3", true, " Omega-3, equiv DHA+EPA Foods & Port Size     Portions/day",
     " omega3, equiv DHA+EPA      Food and Amounts",
     " Omega-3, DHA-EPA equiv's  Foods & Portion Size          Portions/day",
     " Omega-3,DHA-EPA equiv's  Food and Amounts"},
    {19, "Glycemic Load", "glycemicLoad", true,
     " Glycemic load       Foods & Portion Size             Portions/day",
     " Glycemic Load        Food and Amounts",
     " Glycemic Load        Foods & Portion Size         ",
     " Glycemic Load          Food and Amounts"},
    {20, "Transfat", "transFatG", false,
     " gm/Day Transfat     Foods & Portion Size         Portions/day",
     " gm Transfat         Foods & Portion Size",
     " Gm/Day Transfat     Foods & Portion Size         Portions/day",
     " Gm Transfat          Food and Amounts"},
    {21, "Weight Change", "weightChange", false,
     " Weight Change Lb/Wk   Foods & Portion Size  Portions/Day Eaten  ",
     " Weight Change/Week for Eating One Portion per Day",
     " Weight Change,lb/wk  Foods & Portion Size         Portions/day",
     " Weight Change in lbs/wk for eating on Portion per Day"},
    {22, "Antioxidants", "antioxidantLoad", true,
     " Antioxidant Load    Foods & Portion Size           Portions/day",
     " Antioxidant Load     Food and Amounts", nullptr, nullptr},
    {23, "Beta Carotene", "betaCaroteneIU", true,
     " Beta Carotene          Foods and Amounts            Portions/day",
     " Beta Carotene           Food and Amounts            Portions/day",
     " IU Beta Carotene     Foods & Portion Size        Portions/day",
     " IU Beta Carotene       Food and Amounts"},
    {24, "Lutein", "luteinZeaxanthin", false,
     " Lutein               Foods and Amounts                Portions/day",
     " Lutein                Food and Amounts",
     " Mg Lutein           Foods & Portion Size         Portions/day",
     " Mg Lutein              Food and Amounts"},
}};

// Weight change in pounds a week: what the portion's calories beyond those of
// its fat and carbohydrate add (E above 10 kcal, 2500 kcal a pound), and what
// its protein, net carbohydrate and fat add.
constexpr double kCaloriesPerPound = 2500;
constexpr double kExcessCaloriesAbove = 10;
constexpr double kProteinPounds = 0.0008889;
constexpr double kNetCarbPounds = 0.0016;
constexpr double kFatPounds = 0.002;

// The omega-3 measure of a food: DHA+EPA plus one sixth of alpha-linolenic
// acid, in mg of DHA+EPA equivalents.
double omega3Mg(const FoodRecord& food) {
  return 1000.0 * food.dhaEpaG + 166.67 * food.linolenicG;
}

// Measure `measure` of one portion of `food`, for the measures a food member
// (or omega-3) gives; 0 for weight change and antioxidant load.
double perPortion(const FoodRecord& food, int measure) {
  switch (measure) {
    case 1:
      return food.saturatedFatG;
    case 2:
      return food.totalFatG;
    case 3:
      return food.polyFatG;
    case 4:
      return food.carbohydrateG;
    case 5:
      return food.proteinG;
    case 6:
      return food.fiberG;
    case 7:
      return food.sodiumMg;
    case 8:
      return food.calories;
    case 9:
      return food.potassiumMg;
    case 10:
      return food.vitaminEIU;
    case 11:
      return food.vitaminCMg;
    case 12:
      return food.vitaminB6Mg;
    case 13:
      return food.seleniumMcg;
    case 14:
      return food.calciumMg;
    case 15:
      return food.magnesiumMg;
    case 16:
      return food.folateMcg;
    case 17:
      return food.lycopeneMcg;
    case 18:
      return omega3Mg(food);
    case 19:
      return food.glycemicLoad;
    case 20:
      return food.transFatG;
    case 23:
      return food.betaCaroteneIU;
    case 24:
      return food.luteinZeaxanthin;
    default:
      return 0;
  }
}

// Lists hold single-precision amounts; anything not finite counts as 0, so a
// damaged food can neither upset the order nor show as garbage.
float single(double value) {
  const auto f = static_cast<float>(value);
  return std::isfinite(f) ? f : 0.0f;
}

// Ten times a single-precision amount, cut down to tenths. The product is
// taken in single precision, as the amount is held, so that 0.7 gives 0.7
// and not the 0.6 that its binary form times 10 would.
double cutToTenths(float value) {
  return Int(single(10.0 * value)) / 10;
}

double antioxidants(double vitaminEIU, double betaCaroteneIU, double vitaminCMg,
                    double seleniumMcg) {
  return antioxidantLoadOf({vitaminEIU, betaCaroteneIU, vitaminCMg, seleniumMcg});
}

// The sodium, calorie, potassium and vitamin C lists show whole numbers.
bool shownWhole(int measure) {
  return measure == kSodiumMeasure || measure == kCaloriesMeasure || measure == 9 || measure == 11;
}

// A value as the lists write it: the number with its leading blank, a blank
// more for each of below 1000, below 100 and below 10 (and for a 0 of the
// six fat, carbohydrate, protein and fiber measures), cut or padded to 7.
std::string valueText(double value, int measure) {
  std::string text = Str(value);
  for (const double limit : {1000.0, 100.0, 10.0}) {
    if (value < limit) text.insert(0, 1, ' ');
  }
  if (measure >= 1 && measure <= 6 && value == 0) text.insert(0, 1, ' ');
  text.resize(7, ' ');
  return text;
}

std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

bool sameText(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

int validMeasure(int measure) {
  return measure >= 1 && measure <= kSortMeasureCount ? measure : kCaloriesMeasure;
}

}  // namespace

const std::array<SortMeasure, kSortMeasureCount>& sortMeasures() {
  return kMeasures;
}

const SortMeasure& sortMeasure(int number) {
  return kMeasures[static_cast<std::size_t>(validMeasure(number) - 1)];
}

std::optional<int> sortMeasureByName(std::string_view name) {
  for (const SortMeasure& measure : kMeasures) {
    if (sameText(measure.name, name)) return measure.number;
  }
  return std::nullopt;
}

std::string sortHeading(int measure, bool library, bool prepared) {
  const SortMeasure& m = sortMeasure(measure);
  const char* preparedHeading = library ? m.libraryPreparedHeading : m.dietPreparedHeading;
  if (prepared && preparedHeading != nullptr) return preparedHeading;
  return library ? m.libraryHeading : m.dietHeading;
}

std::vector<SortRow> dietSortRows(const Session& session) {
  const DietState& diet = session.Diet;
  // A copy of the lines, each food once: a later line of a food already
  // listed (at any meal) adds its portions to the first and is dropped.
  std::vector<DietLine> lines;
  for (const DietLine& line : diet.DietLines) {
    const auto first = std::find_if(lines.begin(), lines.end(), [&](const DietLine& kept) {
      return kept.foodNumber == line.foodNumber;
    });
    if (first == lines.end()) {
      lines.push_back(line);
    } else {
      first->portions = single(static_cast<double>(first->portions) + line.portions);
    }
  }
  const float prorate =
      std::isfinite(diet.ProrateFactor) && diet.ProrateFactor != 0 ? diet.ProrateFactor : 1.0f;
  // Days the portions cover: a week, times the weeks averaged; or the days averaged.
  int days = diet.weekly() ? 7 : 1;
  if (diet.WeeksAveraged > 1) days *= diet.WeeksAveraged;
  if (diet.DaysAveraged > 1) days = diet.DaysAveraged;

  std::vector<SortRow> rows;
  rows.reserve(lines.size());
  for (const DietLine& line : lines) {
    const FoodRecord& food = dietFood(session.Food, line.foodNumber);
    SortRow row;
    row.food = line.foodNumber;
    row.name = padded(line.lineName.trimmed(), kSortNameWidth);
    row.portion = trimBlanks(food.portion.trimmed());
    const float portions = single(double{line.portions} * prorate);
    const float perDay = single(static_cast<double>(portions) / days);
    row.portionsPerDay = perDay;
    for (int m = 1; m <= kSortMeasureCount; ++m) {
      row.values[static_cast<std::size_t>(m)] = single(perPortion(food, m) * perDay);
    }
    const auto value = [&row](int m) { return double{row.values[static_cast<std::size_t>(m)]}; };
    const double excess =
        food.calories - 9.0 * food.totalFatG - 4.0 * (double{food.carbohydrateG} + food.fiberG);
    const double fromExcess =
        excess > kExcessCaloriesAbove ? perDay * excess / kCaloriesPerPound : 0.0;
    row.values[kWeightChangeMeasure] =
        single(7 * (fromExcess + kProteinPounds * value(5) +
                    kNetCarbPounds * (value(4) - value(6)) + kFatPounds * value(2)));
    row.values[kAntioxidantMeasure] =
        single(antioxidants(value(10), value(23), value(11), value(13)));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<SortRow> librarySortRows(const FoodLibrary& library) {
  std::vector<SortRow> rows;
  const int last = std::min<int>(library.FoodCount, static_cast<int>(library.FoodTable.size()) - 1);
  for (int n = 1; n <= last; ++n) {
    const FoodRecord& food = library.FoodTable[static_cast<std::size_t>(n)];
    const std::string& raw = food.foodName.raw();
    if (raw.empty() || static_cast<unsigned char>(raw.front()) <= 64) continue;
    SortRow row;
    row.food = n;
    row.name = food.foodName.trimmed();
    row.portion = trimBlanks(food.portion.trimmed());
    for (const SortMeasure& m : kMeasures) {
      const double amount = perPortion(food, m.number);
      row.values[static_cast<std::size_t>(m.number)] =
          single(m.libraryWhole ? roundHalfEven(amount) : amount);
    }
    const double excess =
        food.calories - 9.0 * food.totalFatG - 4.0 * (double{food.carbohydrateG} + food.proteinG);
    const double fromExcess = excess > kExcessCaloriesAbove ? excess / kCaloriesPerPound : 0.0;
    row.values[kWeightChangeMeasure] =
        single(7 * (fromExcess + kProteinPounds * food.proteinG +
                    kNetCarbPounds * (double{food.carbohydrateG} - food.fiberG) +
                    kFatPounds * food.totalFatG));
    row.values[kAntioxidantMeasure] = single(roundHalfEven(
        antioxidants(food.vitaminEIU, food.betaCaroteneIU, food.vitaminCMg, food.seleniumMcg)));
    rows.push_back(std::move(row));
  }
  return rows;
}

void sortRows(std::vector<SortRow>& rows, int measure) {
  const auto m = static_cast<std::size_t>(validMeasure(measure));
  std::stable_sort(rows.begin(), rows.end(),
                   [m](const SortRow& a, const SortRow& b) { return a.values[m] > b.values[m]; });
}

std::vector<SortLine> dietSortLines(const std::vector<SortRow>& sorted, const DietState& diet,
                                    int measure) {
  measure = validMeasure(measure);
  const bool daily = diet.DailyDietNumber > 0;
  // An averaged diet's amounts are per day of the average; its portions too.
  float averaged = 1;
  if (daily) averaged *= static_cast<float>(diet.DaysAveraged);
  if (diet.weekly()) averaged *= static_cast<float>(diet.WeeksAveraged);
  std::vector<SortLine> shown;
  for (const SortRow& row : sorted) {
    float v = single(double{row.values[static_cast<std::size_t>(measure)]} * averaged);
    if (shownWhole(measure)) {
      if (v > 0) v = single(Int(double{v} + 0.5));
    } else if (v > 10) {
      v = single(cutToTenths(v));
    }
    if (v < 0.01f) break;
    if (v > 100) v = single(Int(v));
    const double value = Val(formatPictureSingle(v, "#####.####"));
    const float portions = single(double{row.portionsPerDay} * averaged);
    const std::string portionText = formatPictureSingle(portions, "##.##");
    std::string text = valueText(value, measure);
    if (daily) {
      text +=
          "  " + row.name + (measure == kSatFatMeasure ? std::string(7, ' ') : "") + portionText;
    } else {
      text += "   " + row.name + portionText + " ";
    }
    shown.push_back(
        {row.food, trimBlanks(row.name), row.portion, portions, value, std::move(text)});
  }
  return shown;
}

std::vector<SortLine> librarySortLines(const std::vector<SortRow>& sorted, int measure) {
  measure = validMeasure(measure);
  const bool whole = shownWhole(measure) || measure == kBetaCaroteneMeasure;
  std::vector<SortLine> shown;
  for (const SortRow& row : sorted) {
    const float v = row.values[static_cast<std::size_t>(measure)];
    const double cut = whole ? Int(v) : cutToTenths(v);
    const double value = Val(formatPicture(cut, "####0.0#"));
    if (value < 0.09) continue;
    shown.push_back({row.food, row.name, row.portion, 0, value,
                     valueText(value, measure) + "   " + row.name + "," + row.portion});
  }
  return shown;
}

std::vector<SortLine> nutrientSortList(const Session& session, int source, int measure) {
  const bool library = source == kSortLibraryFoods;
  std::vector<SortRow> rows = library ? librarySortRows(session.Food) : dietSortRows(session);
  sortRows(rows, measure);
  return library ? librarySortLines(rows, measure) : dietSortLines(rows, session.Diet, measure);
}

std::array<std::string, 3> topDietFoods(const Session& session, int measure) {
  std::vector<SortRow> rows = dietSortRows(session);
  sortRows(rows, measure);
  const std::vector<SortLine> shown = dietSortLines(rows, session.Diet, measure);
  std::array<std::string, 3> names;
  for (std::size_t i = 0; i < names.size() && i < shown.size(); ++i) {
    names[i] = padded(shown[i].name, kSortNameWidth);
  }
  return names;
}

}  // namespace quorvel
