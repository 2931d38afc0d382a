/*
 * Builds the diet summary as text lines, each paired with a printer font size, for either the
 * screen or the printer. buildSummary adds the printed heading (printer only) and then three
 * sections in a fixed order: foods to reduce, nutrients that fall short, and supplements. Each
 * section writes through a SummaryWriter, which keeps the lines and sizes in step. The only layout
 * difference between screen and printer is the spacing from gap. dietSummaryTopFoods finds the
 * three highest foods of the diet for each concern, and the reductions section prints them under
 * each limit that is exceeded.
 */
#include "analysis/diet_summary.h"

#include <cstddef>

#include "records/number_picture.h"
#include "records/vb_number.h"

namespace quorvel {

namespace {

// Above these the diet gains weight, has too much saturated fat or too high a
// glycemic load; below the antioxidant index its antioxidants fall short.
constexpr float kWeightGainAbove = 0.1f;  // lb a week
// Compared with the saturated fat total, which the summary prints as a percent of calories.
constexpr float kSatFatTargetPct = 7.5f;
constexpr double kGlycemicLoadTarget = 110;
// Every threshold here is tested with a strict comparison, so a diet exactly at a threshold falls
// on the not-flagged side; an antioxidant index of 75 is not reported.
constexpr int kAntioxidantIndexBelow = 75;
// Sodium is said only when it exceeds the limit by more than this, in mg.
constexpr double kSodiumMarginMg = 1000;

// A local helper that returns `count` spaces, used for padding within lines.
std::string blanks(std::size_t count) {
  return std::string(count, ' ');
}

// The lines with their printer font sizes. The screen and the printer space
// the supplement values differently: `screenBlanks` or `printerBlanks`.
class SummaryWriter {
 public:
  // The printing flag is fixed when the writer is built and only changes what gap returns.
  explicit SummaryWriter(bool printing) : printing_(printing) {}

  void heading(std::string text) { add(std::move(text), kSummaryHeadingPoints); }
  void title(std::string text) { add(std::move(text), kSummaryTitlePoints); }
  void line(std::string text) { add(std::move(text), kSummaryTextPoints); }
  void empty(int count = 1) {
    for (int i = 0; i < count; ++i) line("");
  }
  std::string gap(std::size_t screenBlanks, std::size_t printerBlanks) const {
    return blanks(printing_ ? printerBlanks : screenBlanks);
  }

  // Moves the collected printout out, so the writer should not be used to add lines afterwards.
  DietSummaryPrintout done() { return std::move(out_); }

 private:
  // Each line and its size are pushed together, so index i of `lines` always matches index i of
  // `points`.
  void add(std::string text, int points) {
    out_.lines.push_back(std::move(text));
    out_.points.push_back(points);
  }
  bool printing_;
  DietSummaryPrintout out_;
};

// The three foods of a concern on one line, a blank before each and two
// between the last two.
std::string foodsLine(const std::array<std::string, 4>& column, bool wideLastGap) {
  // Element 0 of the column holds the concern's title and is not printed here; elements 1 to 3 are
  // the foods, so foods A, B and C give " A B  C" when the wide gap is asked for.
  return " " + column[1] + " " + column[2] + (wideLastGap ? "  " : " ") + column[3];
}

// The concern is found by its measure. An unknown measure falls back to the first concern's column
// rather than failing.
const std::array<std::string, 4>& column(const DietSummaryTopFoods& top, int measure) {
  for (std::size_t i = 0; i < kDietSummaryConcerns.size(); ++i) {
    if (kDietSummaryConcerns[i].measure == measure) return top[i];
  }
  return top[0];
}

// "For Ann Lee:  Summary Diet Analysis of DAILY DIET No 3   31200 Well-Days".
std::string printedHeading(const Session& s) {
  const DietState& diet = s.Diet;
  // Demo sessions get " DEMO " before the diet name.
  std::string named = s.DemoMode != 0 ? " DEMO " : " ";
  if (diet.weekly()) {
    // A range is named when its first number is above 0; otherwise the single weekly or daily diet
    // number is used.
    named += diet.WeeklyRangeFirst > 0 ? "WEEKLY DIET Nos" + Str(diet.WeeklyRangeFirst) + " to" +
                                             Str(diet.WeeklyRangeLast)
                                       : "WEEKLY DIET No" + Str(diet.WeeklyDietNumber);
  } else {
    named += diet.DailyRangeFirst > 0
                 ? "DAILY DIET Nos" + Str(diet.DailyRangeFirst) + " to" + Str(diet.DailyRangeLast)
                 : "DAILY DIET No" + Str(diet.DailyDietNumber);
  }
  // The user's names are trimmed before they go into the heading, and the baseline Well-Days end
  // it.
  return "For " + s.CurrentUser.firstName.trimmed() + " " + s.CurrentUser.lastName.trimmed() +
         ": " + " Summary Diet Analysis of" + named + "  " + Str(s.BaselineWellDays) + " Well-Days";
}

// The foods to cut down or leave out.
void writeReductions(const Session& s, const DietSummaryTopFoods& top, SummaryWriter& out) {
  const DietState& diet = s.Diet;
  const FoodRecord& totals = diet.DietTotals;
  const BodySize& body = s.Body;
  out.empty();
  out.title(" FOODS in THIS DIET for REDUCTION or ELIMINATION");
  out.empty();

  // Weight gain is reported only when the calories are above average and the gain is above 0.1 lb
  // a week. In every other case, including high calories with a smaller gain, the diet is said not
  // to add weight.
  if (diet.DietCalories > s.AverageCalories && diet.WeeklyWeightChange > kWeightGainAbove) {
    out.line(" WEIGHT Gain with This Diet " + formatPictureSingle(diet.WeeklyWeightChange, "#.#") +
             " Lbs/Week" + "    Check Foods that are Highest in this Diet for Weight & Calories");
    out.line(foodsLine(column(top, kWeightChangeMeasure), true));
  } else {
    out.line(" This Diet eaten regularly should not increase WEIGHT");
  }

  if (totals.saturatedFatG > kSatFatTargetPct) {
    out.line(" SATURATED FAT at " + formatPictureSingle(totals.saturatedFatG, "##.##") + "%" +
             " is above 7.5% target  " +
             "  Review Foods that are Highest in this Diet for Sat Fat");
    out.line(foodsLine(column(top, kSatFatMeasure), false));
  } else {
    out.line(" SATURATED FAT is at or below Health Target");
  }

  // The limit is compared as the percent is held, in single precision, so a
  // diet exactly at a limit of 3.2 is not above it.
  if (totals.transFatG > static_cast<float>(body.TransFatLimitPct)) {
    out.line(" TRANSFAT of " + formatPictureSingle(totals.transFatG, "#.#") + "%" +
             " is above target of " + Str(body.TransFatLimitPct) +
             "      Review these Foods that are Highest in this Diet for Transfat");
    out.line(foodsLine(column(top, kTransFatMeasure), false));
  } else {
    out.line(" TRANSFAT is at or below Health Target");
  }

  // Unlike the other limits this one has no line when it is met. With a limit of 2300 mg, sodium
  // is reported only above 3300 mg.
  if (totals.sodiumMg > body.SodiumLimitMg + kSodiumMarginMg) {
    out.line(" SODIUM of " + formatPicture(totals.sodiumMg, "#.#") + " is above target of " +
             Str(body.SodiumLimitMg) +
             "      Review these Foods that are Highest in this Diet for Sodium");
    out.line(foodsLine(column(top, kSodiumMeasure), false));
  }

  // The 110 in the message matches kGlycemicLoadTarget only while both stay the same.
  if (totals.glycemicLoad > kGlycemicLoadTarget) {
    out.line(" GLYCEMIC LOAD at " + formatPictureSingle(totals.glycemicLoad, "###") +
             " is above target of 110 " +
             "    Review Foods that are Highest in this Diet for Glycemic Load");
    out.line(foodsLine(column(top, kGlycemicLoadMeasure), false));
  } else {
    out.line(" GLYCEMIC LOAD is at or better than Health Target");
  }
}

// The nutrients that fall short, with foods that supply them.
void writeShortfalls(const Session& s, SummaryWriter& out) {
  const FoodRecord& totals = s.Diet.DietTotals;
  const UserRecord& user = s.CurrentUser;
  const BodySize& body = s.Body;
  out.empty(2);
  out.title(" FOODS DEFICIENT in THIS DIET THAT SHOULD BE INCREASED for BEST HEALTH");
  out.empty();

  const int antioxidantIndex = s.Forecast.DietNutrients.AntioxidantIndex;
  // There is no line when the index is at or above 75.
  if (antioxidantIndex < kAntioxidantIndexBelow) {
    out.line(" ANTIOXIDANTS at " + Str(antioxidantIndex) + " are below target of 100." +
             "  Try the following and supplements also are usually needed:");
    out.line(
        " Canteloupe half at 26; Spinach at 18; Egg substitute at 15; Tuna fish at 15;"
        " Carrots at 14.  See Library");
  }

  // DHA+EPA in mg, taken in single precision as the grams are held, and one
  // sixth of alpha-linolenic acid, each cut to whole mg, plus the fish oil.
  const double omega3 =
      Int(totals.dhaEpaG * 1000.0f) + Int(totals.linolenicG * 0.1667 * 1000) + user.suppFishOilMg;
  if (omega3 < body.Omega3NeedMg) {
    out.line(" OMEGA-3 FATS at " + Str(omega3) + " mg/day" + " is below health target of" +
             Str(body.Omega3NeedMg) + " mg/day" + "   Some foods for higher Omega-3's are:");
    out.line(
        " Flaxseed oil 1 tsp=1125 equiv mg;  Salmon 3oz, 1175 mg;  Walnuts 1 oz, 1035;  "
        " Fish Oil Suppl 1 gm, 365 mg");
    out.line(" See above library for omega-3's for more");
  } else {
    out.line(" OMEGA-3 FATS in this Diet are Adequate for Health");
  }

  // Fiber and lycopene are judged on the diet alone; potassium below also adds the user's
  // supplement.
  if (totals.fiberG < body.FiberNeedG) {
    out.line(" DIETARY FIBER at " + formatPictureSingle(totals.fiberG, "##") + " gms/day" +
             " is below health target of " + Str(Int(body.FiberNeedG)) + " gms/day." +
             "   Try these or other Foods for higher Fiber:");
    out.line(
        " Cereal, all bran, 14;   Lentils, 8.2;   Bran muffin, 7;   Baked beans, 7   "
        " Lima Beans, 7;   Cereal Shred Wheat, 5.3");
    out.line(" See above library for Fiber for more");
  } else {
    out.line(" FIBER in this Diet is Adequate for Health");
  }

  if (totals.lycopeneMcg < body.LycopeneNeedMcg) {
    out.line(" DIET of LYCOPENE of " + formatPicture(Int(totals.lycopeneMcg), "##0") + " mcg/day" +
             " is below health target of " + StrSingle(body.LycopeneNeedMcg) + " mcg/day");
    out.line(
        " Suggest these or other Lycopene Foods:  Spaghetti/Tomato 1 cup, 14,800;"
        "    Tomato Soup 1 cup, 14,000;");
    out.line(
        " Tomato Juice 4 oz, 11,000;      Cooked Tomato 1/2 cup, 3650;      Pizza slice, 3,000");
    out.line(" See Food Library at Lycopene for more ideas on Lycopene");
  } else {
    out.line(" LYCOPENE in this Diet is Adequate for Health");
  }

  // The supplement is added in double precision after the float total is widened.
  const double potassium = static_cast<double>(totals.potassiumMg) + user.suppPotassiumMg;
  if (potassium < body.PotassiumNeedMg) {
    out.line(" DIET + SUPPLEMENT of POTASSIUM of " + formatPicture(potassium, "####") + " mg/day" +
             " is below health target of " + Str(body.PotassiumNeedMg) + " mg/day");
    out.line(
        " Suggest:   Canteloupe 737;    Sweet Potato  537;   Cereal,All Bran 508,"
        "    Lima Beans 478;  Milk 8oz 400-450;");
    out.line(" Banana 422;    Spinach 419;    Potato abt 400;   Bran Muffin  380");
  } else {
    out.line(" POTASSIUM in this Diet appears Adequate for Health");
  }
}

// "105- 210": half the need to the need.
std::string needRange(double need) {
  // Halved without rounding, so an odd need yields a fractional lower bound.
  return Str(need / 2) + "-" + Str(need);
}

// Diet plus supplement of each nutrient supplements usually supply, under it
// the healthful values.
void writeSupplements(const Session& s, SummaryWriter& out) {
  const FoodRecord& totals = s.Diet.DietTotals;
  const UserRecord& user = s.CurrentUser;
  const BodySize& body = s.Body;
  // Adds the user's supplement to the diet total as a double; every "Diet & Supplements" figure in
  // this section comes from it.
  const auto with = [](float diet, int16_t supplement) { return double{diet} + supplement; };
  const std::string healthful = " Healthful Values";
  out.empty(2);
  out.title(" DIET SUPPLEMENTS that USUALLY SHOULD be TAKEN - in amounts per day");
  out.empty();

  out.line(" Your ANTIOXIDANTS in Diet & Supplements:  Vitamin E =" +
           Str(Int(with(totals.vitaminEIU, user.suppVitaminEIU))) + blanks(8) +
           "Vitamin C =" + Str(Int(with(totals.vitaminCMg, user.suppVitaminCMg))) + blanks(8) +
           "Selenium = " + Str(Int(with(totals.seleniumMcg, user.suppSeleniumMcg))));
  // The healthful values are spaced to sit under the figures above them, and the screen and the
  // printer need different blank counts for this.
  out.line(healthful + out.gap(65, 60) + needRange(body.VitaminENeedIU) + out.gap(20, 19) +
           needRange(body.VitaminCNeedMg) + out.gap(22, 16) + needRange(body.SeleniumNeedMcg));
  out.line(
      " Possible from foods, Vitamin C:  Canteloupe 101; Orange, 70; Orange Juice 4oz"
      " 62      See Food Library");
  out.line(blanks(41) +
           "Selenium:    Seminola 70;  Tuna fish 40;      But diet supplements are most useful");
  out.empty();

  out.line(" FOLIC ACID and VITAMIN B Values in Diet & Supplements:    Folic Acid =" +
           Str(Int(with(totals.folateMcg, user.suppFolicAcidMcg))) + blanks(8) +
           "Vitamin B6=" + formatPicture(with(totals.vitaminB6Mg, user.suppVitaminB6Mg), "0.0"));
  out.line(healthful + out.gap(102, 92) + Str(body.FolicAcidNeedMcg) + out.gap(31, 27) +
           formatPicture(body.VitaminB6NeedMg, "0.0"));
  out.line(
      " Folic from foods:   Fortified Cereals 150-450;   Lentils 179;   Pasta 146;   Asparagus 134"
      "    Spinach 131");
  out.line(
      " For Vitamin B6: Mostly Cereals.     But diet supplements are most useful for Folic and B6");
  out.empty();

  out.line(" CALCIUM Values in Diet & Supplements:" + blanks(40) +
           formatPicture(with(totals.calciumMg, user.suppCalciumMg), "####"));
  out.line(healthful + out.gap(82, 77) + Str(body.CalciumNeedMg));
  out.line(
      " Calcium from foods in mg:     Total Cereal 1000;      Milk 8oz 270-350;"
      "    Lasagna 225;    Cheese 1oz 200");
  out.line(" Supplement of 500-1000 mg/day recommended, should include 400 IU Vitamin D");
  out.empty();

  out.line(" MAGNESIUM Values in Diet & Supplement:" + blanks(36) +
           formatPicture(with(totals.magnesiumMg, user.suppMagnesiumMg), "####"));
  out.line(healthful + out.gap(83, 78) + Str(body.MagnesiumNeedMg));
  out.line(
      " Magnesium from some foods in mg:     Quinoa 1000;     Cereal All-Bran 171;"
      "    Bran Muffin 90;    Spinach 78");
  out.line(" Diet supplement of 250 mg/day usually recommended");
  out.empty();

  out.line(" LUTEIN Values in Diet + Supplements:" + blanks(46) +
           formatPicture(with(totals.luteinZeaxanthin, user.suppLuteinMg), "###0.0"));
  out.line(healthful + out.gap(86, 83) + Str(body.LuteinNeedMg));
  out.line(
      " Lutein from some foods in mg:   Spinach 7.5;    Broccoli 1.7;    Succhini 1.2"
      "     Corn 1.1;      Peas 1.1");
  out.line(" Diet supplement of 6 mg/day usually recommended");
  out.empty();

  out.line(" ZINC Values in Diet + Supplements:" + blanks(52) +
           formatPicture(with(totals.zincMg, user.suppZincMg), "###0.0"));
  out.line(healthful + out.gap(86, 83) + Str(body.ZincNeedMg));
  out.line(" Diet supplement of 10-15 mg/day usually recommended");
  out.empty();

  out.title(" USUAL QUORVEL RECOMMENDATIONS for DIETARY SUPPLEMENTS per DAY:");
  out.empty();
  out.line(
      "  Vitamin E 200-400 IU     Vitamin C 500 mg;    Selenium  50-100 mcg"
      "    Folic Acid  400 mcg   Vitamin B6  15 mg");
  out.line(
      " Calcium  500-800 mg + 400 IU Vitamin D        Magnesium  250 mg"
      "        Lutein  6 mg                 Zinc  15 mg");
  out.empty();
}

// The top foods are computed once per build, before the reductions are written. The heading, and
// so its font size entry, exists only in the printed version.
DietSummaryPrintout buildSummary(const Session& session, bool printing) {
  SummaryWriter out(printing);
  if (printing) out.heading(printedHeading(session));
  writeReductions(session, dietSummaryTopFoods(session), out);
  writeShortfalls(session, out);
  writeSupplements(session, out);
  return out.done();
}

}  // namespace

// Row i follows kDietSummaryConcerns[i], with the title at index 0 and the three foods at 1 to 3;
// column() relies on this order to find a concern by its measure.
DietSummaryTopFoods dietSummaryTopFoods(const Session& session) {
  DietSummaryTopFoods top;
  for (std::size_t i = 0; i < kDietSummaryConcerns.size(); ++i) {
    top[i][0] = kDietSummaryConcerns[i].title;
    const std::array<std::string, 3> foods = topDietFoods(session, kDietSummaryConcerns[i].measure);
    for (std::size_t row = 0; row < foods.size(); ++row) top[i][row + 1] = foods[row];
  }
  return top;
}

// The screen version: spacing for the screen, no heading, and the font sizes dropped.
std::vector<std::string> dietSummaryLines(Session& session) {
  return buildSummary(session, false).lines;
}

// The printer version keeps the font sizes beside the lines for the printer to use.
DietSummaryPrintout dietSummaryPrintout(const Session& session) {
  return buildSummary(session, true);
}

}  // namespace quorvel
