#include "views/nutrient_view_lines.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

#include "records/number_picture.h"
#include "records/vb_number.h"
#include "shell/session.h"

namespace quorvel {

namespace {

const char* pictureOf(uint8_t mode) {
  switch (mode) {
    case kWholeMode:
      return "#####0";
    case kOneDecimalMode:
      return "###0.0";
    case kTwoDecimalMode:
      return "##0.0#";
    default:
      return nullptr;
  }
}

// Whether the whole text (blanks around it aside) is one number: an optional
// sign, digits with an optional decimal point, an optional exponent.
bool readsAsNumber(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  const auto digit = [&](std::size_t at) {
    return at < n && std::isdigit(static_cast<unsigned char>(text[at])) != 0;
  };
  while (i < n && text[i] == ' ') ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false;
  while (digit(i)) ++i, digits = true;
  if (i < n && text[i] == '.') ++i;
  while (digit(i)) ++i, digits = true;
  if (!digits) return false;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digit(i)) return false;
    while (digit(i)) ++i;
  }
  while (i < n && text[i] == ' ') ++i;
  return i == n;
}

// The value a figure reports: a single-precision number as its 7-digit
// decimal form (0.1f reports 0.1, not 0.10000000149).
// A value that is not a finite number reports 0, as it is shown.
double figureValue(const LineValue& v) {
  const double value = v.isSingle() ? Val(StrSingle(static_cast<float>(v.number()))) : v.number();
  return std::isfinite(value) ? value : 0;
}

// x, or 0 when x is below 0 (or not a number).
template <typename T>
T max0(T x) {
  return x > 0 ? x : T{0};
}

// One view's list as it is built: the lines so far and the figures shown.
class ViewList {
 public:
  explicit ViewList(uint8_t formatMode) { line_.formatMode = formatMode; }

  void mode(uint8_t formatMode) { line_.formatMode = formatMode; }
  // A line added unchanged.
  void plain(std::string text) { out_.lines.push_back(std::move(text)); }
  ViewList& start(std::string label) {
    line_.text = std::move(label);
    return *this;
  }
  // v (gap, pad): the value after `gap` blanks and `pad` blanks raised by its size.
  ViewList& put(LineValue v, int gap, int pad, const char* figure = nullptr) {
    line_.pad = pad;
    return carried(std::move(v), gap, figure);
  }
  // v (gap, carried): `pad` stays as the previous value left it.
  ViewList& carried(LineValue v, int gap, const char* figure = nullptr) {
    if (figure != nullptr && !v.isText()) out_.figures.emplace_back(figure, figureValue(v));
    line_.gap = gap;
    line_.value = std::move(v);
    line_.formatLine();
    return *this;
  }
  // Text appended as it is, without formatLine.
  ViewList& append(std::string_view text) {
    line_.text += text;
    return *this;
  }
  void figure(const char* name, double value) {
    out_.figures.emplace_back(name, std::isfinite(value) ? value : 0);
  }
  void end() { out_.lines.push_back(line_.text); }

  ViewOutput take() { return std::move(out_); }

 private:
  LineBuilder line_;
  ViewOutput out_;
};

std::string spaces(int count) {
  return std::string(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

}  // namespace

void LineBuilder::formatLine() {
  const char* picture = pictureOf(formatMode);
  std::string shown;
  if (value.isText()) {
    shown = picture != nullptr && readsAsNumber(value.text())
                ? formatPicture(Val(value.text()), picture)
                : value.text();
  } else if (value.isSingle()) {
    shown = formatPictureSingle(static_cast<float>(value.number()), picture ? picture : "");
  } else {
    shown = formatPicture(value.number(), picture ? picture : "");
  }
  const double n = std::fabs(Val(shown));
  for (const double limit : {10000.0, 1000.0, 100.0, 10.0}) {
    if (n < limit) ++pad;
  }
  text += spaces(gap) + spaces(pad) + shown;
  value = LineValue(std::move(shown));
}

NutrientViewInputs nutrientViewInputs(const Session& s) {
  NutrientViewInputs in;
  in.diet = s.Diet.DietTotals;
  in.person = s.CurrentUser;
  in.needs = s.Body;
  in.dietCalories = s.Diet.DietCalories;
  in.averageCalories = s.AverageCalories;
  in.weeklyWeightChange = s.Diet.WeeklyWeightChange;
  in.dietSugarTsp = s.Diet.DietSugarTsp;
  in.antioxidantIndex = s.Forecast.DietNutrients.AntioxidantIndex;
  // No diet entered: the forecast took the typical diet on its own. Its totals
  // are the ones the diet analysis shows (the weight change stays unknown, 0).
  if (s.Diet.DietLines.empty()) {
    in.diet = s.Forecast.Diet.DietTotals;
    in.dietCalories = s.Forecast.Diet.DietCalories;
    in.dietSugarTsp = s.Forecast.Diet.DietSugarTsp;
  }
  return in;
}

double bodyMassIndex(double weightLb, double heightIn) {
  const double height = max0(heightIn);
  const double weight = max0(weightLb);
  if (height <= 0 || weight <= 0) return 0;
  const double index = 703 * weight / (height * height);
  return std::isfinite(index) ? index : 0;
}

ViewOutput calc3(const NutrientViewInputs& in) {
  const FoodRecord& d = in.diet;
  const UserRecord& u = in.person;
  const BodySize& need = in.needs;
  const int potassium = d.potassiumMg + u.suppPotassiumMg;
  ViewList list(kWholeMode);
  list.plain(" Mineral               Sodium    Potassium   ");
  list.start(" In Your Diet:")
      .put(d.sodiumMg, 9, 0, "sodiumMg")
      .put(d.potassiumMg, 0, 7, "potassiumMg")
      .end();
  // Sodium is not taken as a supplement: its cell stays empty.
  list.start(" In Supplements:")
      .put("", 7, 0)
      .put(u.suppPotassiumMg, 0, 7, "suppPotassiumMg")
      .end();
  list.plain("");
  list.start(" Diet+Supplements:")
      .put(d.sodiumMg, 5, 0, "sodiumTotalMg")
      .put(potassium, 0, 7, "potassiumTotalMg")
      .end();
  list.start(" Healthful Objective:")
      .put(need.SodiumLimitMg, 2, 0, "sodiumLimitMg")
      .put(need.PotassiumNeedMg, 0, 7, "potassiumNeedMg")
      .end();
  list.start(" Additional Need: Less")
      .put(max0(d.sodiumMg - need.SodiumLimitMg), 1, 0, "sodiumReductionMg")
      .end();
  list.start(spaces(18) + "More")
      .put(max0(need.PotassiumNeedMg - potassium), 0, 13, "potassiumAdditionalMg")
      .end();
  return list.take();
}

ViewOutput calccalc(const NutrientViewInputs& in) {
  const FoodRecord& d = in.diet;
  const UserRecord& u = in.person;
  const BodySize& need = in.needs;
  const float calcium = d.calciumMg + u.suppCalciumMg;
  const float magnesium = d.magnesiumMg + u.suppMagnesiumMg;
  ViewList list(kWholeMode);
  list.plain(" Mineral               Calcium    Magnesium   ");
  list.start(" In Your Diet:")
      .put(d.calciumMg, 9, 0, "calciumMg")
      .put(d.magnesiumMg, 0, 7, "magnesiumMg")
      .end();
  list.start(" In Supplements:")
      .put(u.suppCalciumMg, 7, 0, "suppCalciumMg")
      .put(u.suppMagnesiumMg, 0, 7, "suppMagnesiumMg")
      .end();
  list.plain("");
  list.start(" Diet+Supplements:")
      .put(calcium, 5, 0, "calciumTotalMg")
      .put(magnesium, 0, 7, "magnesiumTotalMg")
      .end();
  list.start(" Healthful Objective:")
      .put(need.CalciumNeedMg, 2, 0, "calciumNeedMg")
      .put(need.MagnesiumNeedMg, 0, 7, "magnesiumNeedMg")
      .end();
  list.start(" Additional Needs:")
      .put(max0(need.CalciumNeedMg - calcium), 5, 0, "calciumAdditionalMg")
      .put(max0(need.MagnesiumNeedMg - magnesium), 0, 7, "magnesiumAdditionalMg")
      .end();
  return list.take();
}

// Folic acid in whole micrograms, vitamin B6 in milligrams to one decimal.
ViewOutput calc4(const NutrientViewInputs& in) {
  const FoodRecord& d = in.diet;
  const UserRecord& u = in.person;
  const BodySize& need = in.needs;
  const float folate = d.folateMcg + u.suppFolicAcidMcg;
  const float b6 = d.vitaminB6Mg + u.suppVitaminB6Mg;
  ViewList list(kWholeMode);
  // Each line: the folic acid, then the vitamin B6.
  const auto pair = [&](const char* label, LineValue folic, int gap, const char* folicName,
                        LineValue vitamin, const char* b6Name) {
    list.start(label);
    list.mode(kWholeMode);
    list.put(std::move(folic), gap, 0, folicName);
    list.mode(kOneDecimalMode);
    list.put(std::move(vitamin), 0, 5, b6Name);
    list.end();
  };
  list.plain(" Nutrient             Folic Acid  Vitamin B6  ");
  pair(" In Your Diet:", d.folateMcg, 9, "folateMcg", d.vitaminB6Mg, "vitaminB6Mg");
  pair(" In Supplements:", u.suppFolicAcidMcg, 7, "suppFolicAcidMcg", u.suppVitaminB6Mg,
       "suppVitaminB6Mg");
  list.plain("");
  // The vitamin B6 total is rounded to one decimal first ("###.#"); a total
  // that rounds to nothing shows 0.0.
  const double b6Shown = Val(formatPictureSingle(b6, "###.#"));
  pair(" Diet+Supplements:", folate, 5, "folicAcidTotalMcg", b6Shown, nullptr);
  list.figure("vitaminB6TotalMg", Val(StrSingle(b6)));
  pair(" Healthful Objective:", need.FolicAcidNeedMcg, 2, "folicAcidNeedMcg", need.VitaminB6NeedMg,
       "vitaminB6NeedMg");
  pair(" Additional Need: More", max0(need.FolicAcidNeedMcg - folate), 1, "folicAcidAdditionalMcg",
       max0(need.VitaminB6NeedMg - b6), "vitaminB6AdditionalMg");
  return list.take();
}

// The day's glycemic load against less than 110, and teaspoons of sugar
// against less than 2.
ViewOutput calc5(const NutrientViewInputs& in) {
  constexpr int kGlycemicLoadLimit = 110;
  constexpr int kSugarLimitTsp = 2;
  const FoodRecord& d = in.diet;
  ViewList list(kWholeMode);
  list.plain(" Nutrient       Glycemic Load tsp Sugar/day");
  list.start(" In Your Diet:")
      .put(d.glycemicLoad, 6, 0, "glycemicLoad")
      .put(in.dietSugarTsp, 6, 0, "sugarTsp")
      .end();
  list.plain("");
  list.plain(" Healthful Objective:");
  list.start(" Less Than")
      .put(kGlycemicLoadLimit, 8, 2, "glycemicLoadLimit")
      .put(kSugarLimitTsp, 6, 0, "sugarLimitTsp")
      .end();
  list.start(" Reduction Needed:")
      .put(max0(Int(d.glycemicLoad + 0.5 - kGlycemicLoadLimit)), 2, 0, "glycemicLoadReduction")
      .put(max0(in.dietSugarTsp - kSugarLimitTsp), 6, 0, "sugarReductionTsp")
      .end();
  return list.take();
}

// Omega-3 fats in mg of DHA+EPA equivalents: alpha-linolenic acid counts
// 0.1667 of its weight here (the library and the sort count 0.16667).
ViewOutput calc6(const NutrientViewInputs& in) {
  const FoodRecord& d = in.diet;
  const int16_t fishOil = in.person.suppFishOilMg;
  const double allOmega3Mg = Int(1000 * d.linolenicG * 0.1667 + 1000 * d.dhaEpaG);
  const float dhaEpaMg = 1000 * d.dhaEpaG;
  ViewList list(kWholeMode);
  list.plain("            Amounts in DHA+EPA Equivalents");
  list.plain(" Nutrient        All Omega-3's  DHA+EPA");
  list.start("  In Your Diet:")
      .put(allOmega3Mg, 5, 0, "omega3Mg")
      .put(dhaEpaMg, 6, 0, "dhaEpaMg")
      .end();
  // Fish oil counts in both columns; the second lines up under the first.
  list.start("  In Supplements:")
      .put(fishOil, 3, 0, "suppOmega3Mg")
      .carried(fishOil, 2, "suppDhaEpaMg")
      .end();
  list.start(" Totals:")
      .put(allOmega3Mg + fishOil, 12, 0, "omega3TotalMg")
      .put(dhaEpaMg + fishOil, 6, 0, "dhaEpaTotalMg")
      .end();
  list.plain(" For Health:");
  list.start("  More Than:").put(in.needs.Omega3NeedMg, 6, 2, "omega3NeedMg").end();
  list.start("  Increase Needed:")
      .put(max0(Int(in.needs.Omega3NeedMg - (allOmega3Mg + fishOil))), 2, 0, "omega3AdditionalMg")
      .end();
  return list.take();
}

// Lycopene in whole micrograms, lutein in milligrams to one decimal (its
// increase needed in whole milligrams).
ViewOutput calc8(const NutrientViewInputs& in) {
  const FoodRecord& d = in.diet;
  const int16_t suppLutein = in.person.suppLuteinMg;
  const float lutein = d.luteinZeaxanthin + suppLutein;
  ViewList list(kWholeMode);
  list.plain(" Nutrient        Lycopene, mcg  Lutein, mg");
  list.start("  In Your Diet:");
  list.mode(kWholeMode);
  list.put(d.lycopeneMcg, 5, 0, "lycopeneMcg");
  list.mode(kOneDecimalMode);
  list.put(d.luteinZeaxanthin, 6, 0, "luteinMg").end();
  // No lycopene supplement: the lutein supplement stands in the lutein column.
  list.start("  In Supplements:").put(suppLutein, 14, 0, "suppLuteinMg").end();
  list.start(" Totals:");
  list.mode(kWholeMode);
  list.put(d.lycopeneMcg, 12, 0, "lycopeneTotalMcg");
  list.mode(kOneDecimalMode);
  list.put(lutein, 6, 0, "luteinTotalMg").end();
  list.plain(" For Health:");
  list.start("  More Than:");
  list.mode(kWholeMode);
  list.put(in.needs.LycopeneNeedMcg, 6, 2, "lycopeneNeedMcg");
  list.mode(kOneDecimalMode);
  list.put(in.needs.LuteinNeedMg, 6, 0, "luteinNeedMg").end();
  list.start("  Increase Needed:");
  list.mode(kWholeMode);
  list.put(max0(Int(in.needs.LycopeneNeedMcg - d.lycopeneMcg)), 2, 0, "lycopeneAdditionalMcg");
  list.put(max0(Int(in.needs.LuteinNeedMg - lutein)), 6, 0, "luteinAdditionalMg").end();
  return list.take();
}

// Vitamin E, beta-carotene, vitamin C and selenium against the goals line,
// and the antioxidant index (0 to 100). The additional needs count vitamin C
// up to 600 mg and selenium up to 100 mcg, though the goals shown are 500
// and 150.
ViewOutput calcant(const NutrientViewInputs& in) {
  constexpr int kIndexGoal = 100;
  const FoodRecord& d = in.diet;
  const UserRecord& u = in.person;
  const double index = std::isfinite(in.antioxidantIndex) ? in.antioxidantIndex : 0;
  const float vitaminE = d.vitaminEIU + u.suppVitaminEIU;
  const float betaCarotene = d.betaCaroteneIU + u.suppBetaCaroteneIU;
  const float vitaminC = d.vitaminCMg + u.suppVitaminCMg;
  const float selenium = d.seleniumMcg + u.suppSeleniumMcg;
  ViewList list(kWholeMode);
  list.plain(" Antioxidant      Vitamin E  Beta Car  Vitamin C  Selenium  Antioxidant Index");
  // The index is rounded to one decimal ("##0.0") before it is shown whole.
  list.start(" In Your Diet:")
      .put(d.vitaminEIU, 5, 0, "vitaminEIU")
      .put(d.betaCaroteneIU, 0, 6, "betaCaroteneIU")
      .put(d.vitaminCMg, 0, 4, "vitaminCMg")
      .put(d.seleniumMcg, 0, 5, "seleniumMcg")
      .put(Val(formatPicture(index, "##0.0")), 0, 10);
  list.figure("antioxidantIndex", index);
  list.end();
  list.start(" In Supplements:")
      .put(u.suppVitaminEIU, 3, 0, "suppVitaminEIU")
      .put(u.suppBetaCaroteneIU, 0, 5, "suppBetaCaroteneIU")
      .put(u.suppVitaminCMg, 0, 5, "suppVitaminCMg")
      .put(u.suppSeleniumMcg, 0, 5, "suppSeleniumMcg")
      .end();
  list.plain("");
  const double indexWhole = Int(index + 0.5);
  list.start(" Diet+Supplements:")
      .put(vitaminE, 1, 0, "vitaminETotalIU")
      .put(betaCarotene, 1, 5, "betaCaroteneTotalIU")
      .put(vitaminC, 1, 3, "vitaminCTotalMg")
      .put(selenium, 1, 4, "seleniumTotalMcg")
      .append(spaces(12) + Str(indexWhole));
  list.figure("antioxidantIndexTotal", indexWhole);
  list.end();
  list.plain(" Healthful Goals:   " + Str(200) + spaces(5) + Str(15000) + spaces(5) + Str(500) +
             spaces(6) + Str(150) + spaces(11) + Str(kIndexGoal));
  list.figure("vitaminEGoalIU", 200);
  list.figure("betaCaroteneGoalIU", 15000);
  list.figure("vitaminCGoalMg", 500);
  list.figure("seleniumGoalMcg", 150);
  list.figure("antioxidantIndexGoal", kIndexGoal);
  if (index >= kIndexGoal) return list.take();
  list.start(" Additional Needs ")
      .put(max0(200 - vitaminE), 1, 0, "vitaminEAdditionalIU")
      .put(max0(15000 - betaCarotene), 0, 6, "betaCaroteneAdditionalIU")
      .put(max0(600 - vitaminC), 0, 4, "vitaminCAdditionalMg")
      .put(max0(100 - selenium), 0, 5, "seleniumAdditionalMcg")
      .put(kIndexGoal - index, 0, 10, "antioxidantIndexAdditional")
      .end();
  list.plain("");
  list.plain(" 200 Vitamin E plus goal of one additional antioxidant usually will be sufficient.");
  return list.take();
}

// Weight and body mass index against the healthful range 20 to 26, the
// diet's calories against the average for the person, and the weight change
// a week the diet brings. Without a height or a weight the index and the
// range read "n/a".
ViewOutput calc11(const NutrientViewInputs& in) {
  constexpr int kLowIndex = 20;
  constexpr int kHighIndex = 26;
  constexpr const char* kNotAvailable = "n/a";
  const UserRecord& u = in.person;
  const double index = bodyMassIndex(u.weightLb, u.heightIn);
  ViewList list(kWholeMode);
  list.plain(" Health Factor        With This Diet    Healthful Values");
  list.start(" Recent Weight").put(u.weightLb, 11, 0, "weightLb");
  if (index > 0) {
    // Weights in pounds at body mass index 20 and 26 for this height.
    const double s = static_cast<double>(u.heightIn) * u.heightIn * 24 / 703;
    const double low = Int(s * kLowIndex / 24);
    const double high = Int(s * kHighIndex / 24);
    list.put(formatPicture(low, "0") + "-" + formatPicture(high, "0"), 10, 0);
    list.figure("weightLowLb", low);
    list.figure("weightHighLb", high);
  } else {
    // Starts where a range of three-digit weights would.
    list.put(kNotAvailable, 8, 0);
  }
  list.end();
  list.start(" BMI").put("", 3, 0);
  if (index > 0) {
    list.put(index, 14, 0, "bodyMassIndex");
  } else {
    // Right-aligned under the figures above, as "   24" would stand.
    list.put(kNotAvailable, 12, 0);
  }
  list.put("20-26", 10, 0).end();
  list.figure("bodyMassIndexLow", kLowIndex);
  list.figure("bodyMassIndexHigh", kHighIndex);
  list.plain("");
  list.start(" Calories, this Diet")
      .put(in.dietCalories, 5, 0, "dietCalories")
      .put(in.averageCalories, 13, 0, "averageCalories")
      .end();
  list.plain("");
  list.plain(" Usual Weight Change");
  list.mode(kTwoDecimalMode);
  list.start(" lbs/Week, This Diet").put(in.weeklyWeightChange, 1, 0, "weeklyWeightChangeLb").end();
  return list.take();
}

}  // namespace quorvel
