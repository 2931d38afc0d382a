/*
 * Builds the deficiency list from the session's analysis state and runs the screen that shows it.
 * deficiencyView depends only on the session: heading lines, an optional comparison line, then the
 * 15 nutrient rows sorted by gain. calc9 places the window, starts the tour page, builds that
 * view, clears the session's compare mode when the comparison shows no difference, sets each
 * button's visibility and fills the list. Each click handler may trigger a tour page and then
 * leaves for another screen through the navigator.
 */
#include "analysis/deficiency_screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "analysis/comparison_text.h"
#include "analysis/nutrient_table.h"
#include "analysis/text_columns.h"
#include "records/number_picture.h"
#include "records/vb_number.h"
#include "shell/screen_steps.h"
#include "ui/window_placement.h"

namespace quorvel {

namespace c = deficiency_controls;

const char* const kDeficiencyNote =
    "The Well-Days beside each nutrient are the part of your possible gain that bringing that "
    "nutrient to its healthful value could add; the nutrients at the top are the most important "
    "ones to improve. OK means a gain under 10 Well-Days. A minus sign after a healthful value "
    "marks an upper limit. The Diet Summary lists the foods of your diet to cut back, the "
    "nutrients to add and the foods that supply them.";

const char* const kNoNutrientTable =
    " No forecast of Well-Days to divide among the nutrients: compute the outlook first.";

namespace {

// A copy of one table row, taking its Well-Days and diet value from the column the current mode
// selects.
struct ShownRow {
  std::string name;
  double wellDays = 0;
  float dietValue = 0;
  float healthfulValue = 0;
};

// Gains under 10 show " OK" and larger gains show whole numbers; both are right-aligned in 5
// characters, so 9.9 gives "   OK".
std::string wellDaysCell(double wellDays) {
  return rightAligned(wellDays < 10 ? " OK" : formatPicture(wellDays, "####"), 5);
}

// Values under 20 keep one decimal, so small amounts such as 4.5 are not shown as whole numbers.
std::string dietValueCell(float value) {
  return rightAligned(formatPictureSingle(value, value < 20 ? "0.0" : "####"), 5);
}

// The prefixes are matched against the start of the row's name. The first list always shows one
// decimal, and the second gets a trailing minus, which the note explains as an upper limit.
std::string healthfulCell(const ShownRow& row) {
  const bool alwaysDecimal =
      startsWithAny(row.name, {"Diet S", "Dietar", "Trans ", "Lutein", "Zinc"});
  const char* picture = alwaysDecimal || row.healthfulValue < 20 ? "#0.0" : "####";
  std::string cell = rightAligned(formatPictureSingle(row.healthfulValue, picture), 5);
  if (startsWithAny(row.name, {"Diet S", "Choles", "Sodium", "Trans ", "Glycem"})) cell += "-";
  return cell;
}

// The rows from the largest gain to the smallest; rows of equal gain keep
// the table's order.
std::vector<ShownRow> shownRows(const DietAnalysisState& a, bool comparing) {
  // When comparing, the rows use the changed diet (column 2 for Well-Days and 5 for values);
  // otherwise they use the first diet (columns 1 and 3). Entry 0 is unused, so the loop runs from
  // 1 to 15.
  const auto& wellDays = a.Results[comparing ? 2 : 1];
  const auto& values = a.Results[comparing ? 5 : 3];
  std::vector<ShownRow> rows;
  for (int row = 1; row <= kNutrientRows; ++row) {
    const auto i = static_cast<std::size_t>(row);
    ShownRow shown{a.Table[i].rowName, wellDays[i], values[i], a.HealthfulValues[i]};
    // Omega-3 above its target gains nothing more.
    if (row == nutrient_row::kOmega3 && shown.dietValue >= shown.healthfulValue) {
      shown.wellDays = 0;
    }
    rows.push_back(std::move(shown));
  }
  // A stable sort with a descending comparison keeps rows of equal gain, such as several zeros, in
  // table order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const ShownRow& x, const ShownRow& y) { return x.wellDays > y.wellDays; });
  return rows;
}

// Makes the one line describing the comparison. Modes that do not compare give an empty string,
// but deficiencyView calls this only while comparing.
std::string modeLine(const Session& s, DietCompare mode) {
  const DietAnalysisState& a = s.Analysis;
  switch (mode) {
    case DietCompare::Food: {
      // A change of exactly 0 reads "Better", because only a negative change reads "Poorer".
      const double change = a.WellDaysChange;
      return " THIS DIET PLUS " + valuedFoodName(s) + "," + s.Diet.ValuedAmountText + " is " +
             formatPicture(change, "####") + "(" + yearsText(change, true) + " yrs)" +
             " Well-Days" + (change < 0 ? " Poorer" : " Better");
    }
    case DietCompare::OtherDiet: {
      // Both figures use the absolute difference; the sign only chooses between Poorer and Better.
      const double change = a.CompareWellDays;
      return std::string(" 2nd Diet") + " is" + Str(std::fabs(change)) + " Well-Days" + "(" +
             yearsText(std::fabs(change), false) + " Yrs)" + (change < 0 ? " Poorer" : " Better");
    }
    case DietCompare::Supplements: {
      // The figure is the changed diet's potential, but Gain or Loss is chosen by the sign of
      // WellDaysChange, and a change of 0 reads "Loss".
      const double potential = a.DietImprovementWellDays[2];
      return " THIS DIET PLUS SUPPLEMENT: " + formatPicture(potential, "####") + "(" +
             yearsText(potential, false) + " yrs)" + (a.WellDaysChange > 0 ? " Gain" : " Loss");
    }
    default:
      return "";
  }
}

// The day's carbohydrate less fiber, percent of calories: as the entry screen
// summed it, or from the forecast's totals when no diet was entered.
int netCarbPercent(const Session& s) {
  // When a diet was entered, this is the entry screen's own sum, used as is.
  if (!s.Diet.DietLines.empty()) return s.Diet.NetCarbPercent;
  const ForecastDiet& diet = s.Forecast.Diet;
  // Returns 0 when the forecast has no calories, which also avoids dividing by zero.
  if (diet.DietCalories <= 0) return 0;
  // Fiber calories as a percent: 4 calories per gram times 100. With 20 g of fiber in 2000
  // calories this is 4.0, so a carbohydrate figure of 50 gives Int(46.5), which is 46.
  const double fiberPct = 400.0 * diet.DietTotals.fiberG / diet.DietCalories;
  return static_cast<int>(Int(diet.DietTotals.carbohydrateG - fiberPct + 0.5));
}

// Shown in order beside rows 3 to 7 while comparing, so the five pieces read as one hint down the
// right edge.
constexpr std::array<const char*, 5> kCompareHints = {
    "CLICK NUTRIENT &", "DISEASE RISK", "ANALYSIS BELOW to", "RISK due to a", "CHANGED FACTOR"};

}  // namespace

DeficiencyView deficiencyView(const Session& s) {
  const DietAnalysisState& a = s.Analysis;
  DeficiencyView view;
  // With no filled table the view is a single message line and the mode stays None.
  if (!a.Filled) {
    view.lines.push_back(kNoNutrientTable);
    return view;
  }
  view.mode = shownComparison(s);
  // When the whole-number potentials of both diets are equal, the comparison is dropped even if
  // the session asks for one; calc9 then clears the session's mode too.
  if (Int(a.DietImprovementWellDays[1]) == Int(a.DietImprovementWellDays[2])) {
    view.mode = DietCompare::None;
  }
  const bool comparing = view.mode != DietCompare::None;
  const ForecastDiet& diet = s.Forecast.Diet;
  std::vector<std::string>& out = view.lines;

  const double first = a.DietImprovementWellDays[1];
  // The lines come in a fixed order: potential, the optional mode line, supplements and calories,
  // two column headings, then the rows.
  out.push_back(std::string(" POTENTIAL WELL-DAYS for IMPROVING ") + "Original Diet" + " were" +
                Str(Int(first)) + "(" + yearsText(first, false) + " yrs)");
  if (comparing) out.push_back(modeLine(s, view.mode));
  out.push_back(std::string(s.HasSupplements == 1 ? " Supplements are Included"
                                                  : " Supplements are Not Included") +
                blanks(3) + proratedText(s) + blanks(4) +
                "Diet Calories=" + Str(diet.DietCalories) + " AvgCal=" + Str(s.AverageCalories));
  out.push_back(blanks(23) + "DEFICIENCIES IN" + blanks(5) + " ------DIET NUTRIENTS-------" +
                blanks(3) + " % TotFat=" + Str(Int(diet.DietTotals.totalFatG)));
  out.push_back(std::string(" DIET NUTRIENT") + blanks(5) + "WELL-DAYS vs HEALTHFUL" +
                "  DIET VALUES " + " GOOD HEALH VALUES" + blanks(2) +
                "% Carbo+fib=" + Str(netCarbPercent(s)));

  // The rows are always shown from the largest gain to the smallest.
  const std::vector<ShownRow> rows = shownRows(a, comparing);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int position = static_cast<int>(i) + 1;
    // An extra line before the 6th and 11th rows splits the 15 rows into three groups of five.
    // Before the 6th row, while comparing, that line carries "VIEW CHANGES in" at column 71.
    if (position == 6) out.push_back(comparing ? blanks(71) + "VIEW CHANGES in" : "");
    if (position == 11) out.push_back("");
    const ShownRow& row = rows[i];
    // The name is fitted to 22 characters and each cell is 5 wide, so the columns line up under
    // the headings.
    std::string line = fitted(row.name, kNutrientNameLength) + blanks(4) +
                       wellDaysCell(row.wellDays) + blanks(15) + dietValueCell(row.dietValue) +
                       blanks(9) + healthfulCell(row);
    if (comparing && position >= 3 && position <= 7) {
      line += blanks(5) + kCompareHints[static_cast<std::size_t>(position - 3)];
    }
    out.push_back(std::move(line));
  }
  return view;
}

std::vector<std::string> deficiencyLines(Session& s) {
  return deficiencyView(s).lines;
}

// Captions are set once here; which buttons are visible is decided again each time calc9 runs.
DeficiencyScreen::DeficiencyScreen(Session& session, ui::Ui& ui, ui::FormView& form,
                                   Navigator& navigator, TourScreen& tour)
    : AnalysisScreen(session, ui, form, navigator, tour) {
  form_.setTitle(kDeficiencyTitle);
  form_.setText(c::kNote, kDeficiencyNote);
  for (const c::NutrientButton& button : c::kNutrientButtons) {
    form_.setText(button.name, button.caption);
  }
  form_.setText(c::kMainResults, "Main Results");
  form_.setText(c::kNutrientAnalysis, "Nutrient Analysis");
  form_.setText(c::kDiseaseChanges, "Disease Risk Changes");
  form_.setText(c::kDietEntry, "Diet Entry");
  form_.setText(c::kDietSummary, "Diet Summary");
  form_.setText(c::kHelpDiet, "Help Info: Get More Well Days from Diet");
  form_.setVisible(c::kHelpDiet, false);
}

// Runs each time the screen is prepared. The view is built after the window is placed and the tour
// page is triggered, and button visibility depends on the mode that view settles on.
void DeficiencyScreen::calc9() {
  ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), ui::kScreenFraction);
  tour_.trigger(TourPageId::DietAnalysis, false);
  form_.setVisible(c::kHelpDiet, false);
  const DeficiencyView view = deficiencyView(session_);
  // The cleared mode is written back to the session, so later screens see no comparison as well.
  // This happens only when the session had asked for a comparing mode.
  if (view.mode == DietCompare::None && comparesDiets(session_.DietCompareMode)) {
    session_.DietCompareMode = DietCompare::None;  // the change made no difference
  }
  const bool comparing = view.mode != DietCompare::None;
  // The change buttons appear only during a comparison and only when the navigator can open their
  // screen.
  form_.setVisible(c::kNutrientAnalysis,
                   comparing && navigator_.available(ScreenId::NutrientAnalysis));
  form_.setVisible(c::kDiseaseChanges,
                   comparing && navigator_.available(ScreenId::DiseaseAnalysis));
  // The summary names foods of the diet entered: none when the forecast took
  // the typical diet on its own.
  form_.setVisible(c::kDietSummary,
                   navigator_.available(ScreenId::DietSummary) && !session_.Diet.DietLines.empty());
  form_.setVisible(c::kDietEntry, navigator_.available(ScreenId::DietEntry));
  // Several buttons open the same view, so they appear and disappear together.
  for (const c::NutrientButton& button : c::kNutrientButtons) {
    form_.setVisible(button.name, navigator_.available(button.view));
  }
  // The list is replaced with the new lines each time, never appended to.
  form_.setItems(c::kList, view.lines);
  form_.show();
}

void DeficiencyScreen::nutrientClicked(ScreenId view) {
  leaveScreen(session_, form_, navigator_, view);
}

void DeficiencyScreen::mainResultsClicked() {
  tour_.trigger(TourPageId::Results, false);
  backToResults(session_, form_, navigator_);
}

void DeficiencyScreen::nutrientAnalysisClicked() {
  tour_.trigger(TourPageId::NutrientChanges, false);
  leaveScreen(session_, form_, navigator_, ScreenId::NutrientAnalysis);
}

void DeficiencyScreen::diseaseChangesClicked() {
  // The disease tour page is triggered only in demo mode, and it is the only trigger here that
  // passes true.
  if (session_.DemoMode != 0) tour_.trigger(TourPageId::DiseaseChanges, true);
  leaveScreen(session_, form_, navigator_, ScreenId::DiseaseAnalysis);
}

// Value a change: one food added to the diet as it stands.
void DeficiencyScreen::dietEntryClicked() {
  tour_.trigger(TourPageId::FoodValued, false);
  // Called before leaving, while this screen still holds the session, so that diet entry opens
  // with a food being valued.
  session_.startValuingFood();
  leaveScreen(session_, form_, navigator_, ScreenId::DietEntry);
}

void DeficiencyScreen::dietSummaryClicked() {
  leaveScreen(session_, form_, navigator_, ScreenId::DietSummary);
}

}  // namespace quorvel
