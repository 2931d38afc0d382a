/*
 * Builds the nutrient analysis list that both this screen and the command line show.
 * nutrientAnalysisView writes heading lines naming the change and its Well-Days, then one line per
 * nutrient row whose Well-Days moved by at least 0.5, in groups of four, then notes. It reads the
 * comparison columns that fillNutrientTable left in Session::Analysis and puts its own good-health
 * values in column 4. calc10 places the window and fills the list. Each button raises a tour page
 * and then leaves for its screen.
 */
#include "analysis/nutrient_analysis_screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "analysis/comparison_text.h"
#include "analysis/nutrient_table.h"
#include "analysis/text_columns.h"
#include "diet/food_values_screen.h"
#include "records/number_picture.h"
#include "records/vb_number.h"
#include "shell/screen_steps.h"
#include "ui/window_placement.h"

namespace quorvel {

namespace c = nutrient_analysis_controls;

const char* const kNutrientAnalysisNote =
    "These figures assume the changed diet is kept for life. They count the effects of 15 "
    "nutrient groups on up to 17 groups of disease and death. Amounts above a good-health "
    "target earn no further credit, so raising a nutrient that already meets its target gains "
    "nothing here. GAIN means fewer Well-Days are left to gain from that nutrient after the "
    "change; LOSS means more. The gains and losses are approximate; the total change in "
    "Well-Days at the top is the most accurate figure.";

namespace {

struct Row {
  std::string name;
  // Indexed like Results, so element 0 stays unused.
  std::array<float, 6> column{};  // 1..5 as in NutrientResults
};

std::string valueCell(float value) {
  // One decimal below 20 and whole figures above, right-aligned in five columns; a wider figure
  // pushes the rest of the line right.
  return rightAligned(formatPictureSingle(value, value < 20 ? "0.0" : "####"), 5);
}

// "1000(2.7 yrs)": a potential in Well-Days and years.
std::string potentialText(double wellDays) {
  return formatPicture(wellDays, "####") + "(" + yearsText(wellDays, true) + " yrs)";
}

std::string titleOf(DietCompare mode) {
  switch (mode) {
    case DietCompare::OtherDiet:
      return " GAINS and LOSSES in WELL-DAYS by NUTRIENT for a CHANGE in DIET";
    case DietCompare::Supplements:
      return " GAINS and LOSSES in WELL-DAYS by NUTRIENT for a DIET SUPPLEMENT ADDITION";
    default:
      return " GAINS and LOSSES in WELL-DAYS by NUTRIENT from a FOOD CHANGE";
  }
}

std::string changeKind(DietCompare mode) {
  switch (mode) {
    case DietCompare::OtherDiet:
      return "   CHANGE in DIET   ";
    case DietCompare::Supplements:
      return " SUPPLEMENT ADDED ";
    default:
      return " CHANGE, FOOD ADDED";
  }
}

// Only the size is shown and the sign picks the word, so a change of 0 reads as a Gain; -35 gives
// 35 Well-Days and " Loss".
std::string gainOrLoss(int32_t change) {
  return Str(std::abs(change)) + " Well-Days" + (change < 0 ? " Loss" : " Gain");
}

void headingLines(const Session& s, DietCompare asked, DietCompare mode,
                  std::vector<std::string>& out) {
  const DietAnalysisState& a = s.Analysis;
  // Index 1 holds the first diet's improvement potential and index 2 the changed diet's.
  const std::string p1 = potentialText(a.DietImprovementWellDays[1]);
  const std::string potential = " WELL-DAYS POTENTIAL for IMPROVING ORIGINAL DIET were " + p1;
  // `asked` has already named the column heading; `mode` is None after a zero change, which falls
  // to the default line alone.
  switch (mode) {
    case DietCompare::Food:
      out.push_back(potential);
      out.push_back(" THIS DIET PLUS " + valuedFoodName(s) + "," + s.Diet.ValuedAmountText + " or" +
                    gainOrLoss(a.WellDaysChange));
      break;
    case DietCompare::OtherDiet:
      out.push_back(std::string(" 2nd Diet") + " is" + Str(std::abs(a.WellDaysChange)) +
                    " Well-Days" + (a.WellDaysChange < 0 ? " Poorer" : " Better"));
      break;
    case DietCompare::Supplements:
      out.push_back(potential);
      out.push_back(" THIS DIET PLUS SUPPLEMENT are " +
                    potentialText(a.DietImprovementWellDays[2]) + " or" +
                    gainOrLoss(a.WellDaysChange));
      break;
    default:
      out.push_back(" POTENTIAL WELL-DAYS for IMPROVING DIET are " + p1);
      break;
  }
  out.push_back(std::string(s.HasSupplements == 1
                                ? " Effect of Dietary Supplements Included"
                                : " Effect of Dietary Supplements entered NOT included") +
                blanks(5) + proratedText(s));
  out.push_back(mode == DietCompare::OtherDiet ? blanks(42) + "FOR" : "");
  out.push_back(blanks(10) + "WELL-DAYS DEFICIENCIES," + changeKind(asked) + blanks(2) +
                "-----------NUTRIENTS-----------");
  out.push_back(std::string(" NUTRIENT") + blanks(14) + "ORIG DIET" + blanks(3) + "  GAIN    LOSS" +
                blanks(4) + "ORIG DIET  NEW DIET  GOOD HEALTH");
}

// One row's line, or nothing when its Well-Days changed by less than 0.5.
std::optional<std::string> rowLine(const Row& row, bool supplements) {
  // Well-Days left to gain before minus after: positive when the changed diet leaves fewer (a
  // gain). `d` is how far the nutrient's value moved.
  double change = row.column[1] - row.column[2];
  const double d = row.column[5] - row.column[3];
  if (std::fabs(change) < 0.5) return std::nullopt;
  bool gain = change > 0;
  // Antioxidants are capped at 30 per point of change. A change of 50 with d = 1 shows 30, and d =
  // -2 turns it to -60, a loss.
  if (startsWithAny(row.name, {"Antiox"})) {
    change = std::min(change, 30 * d);
    gain = change >= 0;
  } else if (change > 0 && d < 0 &&
             startsWithAny(row.name, {"Diet O", "Folic ", "Lycope", "Calciu", "Lutein", "Magnes",
                                      "Potass", "Dietar"})) {
    change = -change;  // more is better, and the change gave less
    gain = false;
  } else if (change > 0 && d > 0 &&
             startsWithAny(row.name, {"Glycem", "Diet S", "Choles", "Sodium", "Trans "})) {
    change = -change;  // less is better, and the change gave more
    gain = false;
  }
  // Truncates toward zero: 3.8 gives 3 and -2.7 gives -2.
  change = std::trunc(change);
  const std::string changeCell =
      std::fabs(change) > 1.9 ? rightAligned(formatPicture(change, "0"), 5) : blanks(5);
  // The first diet's Well-Days, rounded to whole by adding 0.5 before Int.
  std::string line = fitted(row.name, kNutrientNameLength) + blanks(2) +
                     rightAligned(formatPicture(Int(row.column[1] + 0.5), "0"), 5) +
                     blanks(gain ? 6 : 14) + changeCell;
  // The values stand in the same columns after a gain and after a loss (also
  // a loss that rounds to no figure).
  if (supplements) {
    line += blanks(gain ? 9 : 1);
  } else {
    line += blanks(gain ? 13 : 5);
  }
  line += valueCell(row.column[3]) + blanks(6) + valueCell(row.column[5]) +
          blanks(supplements ? 5 : 7) + valueCell(row.column[4]);
  // A trailing minus marks four of the less-is-better rows; cholesterol takes a blank instead.
  if (startsWithAny(row.name, {"Glycem", "Diet S", "Sodium", "Trans "})) line += "-";
  if (startsWithAny(row.name, {"Choles"})) line += " ";
  return line;
}

}  // namespace

PerNutrient<float> goodHealthValues(double f) {
  namespace r = nutrient_row;
  // A factor of 0, below 0, NaN or infinite is taken as 1.
  if (!(f > 0) || !std::isfinite(f)) f = 1;
  PerNutrient<float> v{};
  v[r::kSaturatedFat] = 7.5F;
  v[r::kFiber] = static_cast<float>(Int(250 / f) / 10);
  v[r::kAntioxidants] = 100;
  v[r::kCholesterolScore] = 0;
  v[r::kFolicAcid] = static_cast<float>(10 * Int(65 / f));
  v[r::kOmega3] = static_cast<float>(Int(400 / f));
  v[r::kTransFat] = static_cast<float>(Int(30 / f) / 10);
  // Larger factors lower the targets: sodium at f = 1 is 10 x Int(240) = 2400, at f = 1.25 it is
  // 10 x Int(192) = 1920.
  v[r::kSodium] = static_cast<float>(10 * Int(240 / f));
  v[r::kCalcium] = static_cast<float>(10 * Int(100 / f));
  v[r::kMagnesium] = static_cast<float>(10 * Int(45 / f));
  v[r::kPotassium] = static_cast<float>(10 * Int(350 / f));
  v[r::kZinc] = static_cast<float>(Int(15 / f));
  v[r::kLycopene] = static_cast<float>(Int(3400 / f));
  v[r::kGlycemicLoad] = 110;
  v[r::kLutein] = static_cast<float>(roundHalfEven(Int(60 / f) / 10));
  return v;
}

NutrientAnalysisView nutrientAnalysisView(const Session& s) {
  const DietAnalysisState& a = s.Analysis;
  const DietCompare asked = shownComparison(s);
  DietCompare mode = asked;
  // A zero change keeps the title from `asked` but heads the list with the plain potential line
  // only.
  if (a.WellDaysChange == 0) mode = DietCompare::None;
  NutrientAnalysisView view;
  view.title = titleOf(asked);
  headingLines(s, asked, mode, view.lines);

  // A copy of the columns, with the good-health values in column 4, sorted
  // by the first diet's Well-Days (equal rows keep their order).
  const PerNutrient<float> good = goodHealthValues(s.Forecast.Scope.Body.BodySizeFactor);
  std::vector<Row> rows;
  for (int r = 1; r <= kNutrientRows; ++r) {
    const auto i = static_cast<std::size_t>(r);
    Row row{a.Table[i].rowName, {}};
    // Column 4 is copied here too, then overwritten just below with the good-health value.
    for (std::size_t col = 1; col <= 5; ++col) row.column[col] = a.Results[col][i];
    row.column[4] = good[i];
    rows.push_back(std::move(row));
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Row& x, const Row& y) { return x.column[1] > y.column[1]; });
  const bool supplements = mode == DietCompare::Supplements;
  // Rows of four, an empty line between groups (when a row of the next group is listed).
  bool gap = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::size_t position = i + 1;
    // `gap` stays set until a listed row uses it. If rows 5 to 8 are all skipped and row 9 is
    // listed, one empty line goes before row 9.
    gap = gap || position == 5 || position == 9 || position == 13;
    if (auto line = rowLine(rows[i], supplements)) {
      // exchange clears the flag, so a group gets at most one empty line.
      if (std::exchange(gap, false)) view.lines.push_back("");
      view.lines.push_back(std::move(*line));
    }
  }
  if (supplements) {
    view.lines.push_back("");
    view.lines.push_back(
        " NOTE: Although a supplement reduces mostly the nutrient risk involved - as");
    view.lines.push_back(
        " antioxidant, folic acid, etc, it also reduces the potential benefit for");
    view.lines.push_back(
        " reducing risks from other nutrients as risks for diseases approach closer to zero.");
  }
  view.lines.push_back("");
  // The note appears when the fall in Well-Days left is under 70 percent of the total change; e.g.
  // a potential of 300 then 200 gives 100, under 0.7 x 200 = 140.
  if (a.DietImprovementWellDays[1] - a.DietImprovementWellDays[2] < 0.7 * a.WellDaysChange) {
    view.lines.push_back(
        "  Note: The change in above nutrients that originally failed to meet targets may not");
    view.lines.push_back(
        "  equal the total change in Well-days. Some of of benefit comes from changes in");
    view.lines.push_back(
        "  risks of other nutrients. The total change in Well-days usually will be most accurate.");
    view.lines.push_back("");
  }
  return view;
}

std::vector<std::string> nutrientAnalysisLines(Session& s) {
  NutrientAnalysisView view = nutrientAnalysisView(s);
  // The screen shows the title in a label of its own, so only the command line's lines carry it
  // first.
  view.lines.insert(view.lines.begin(), view.title);
  return view.lines;
}

NutrientAnalysisScreen::NutrientAnalysisScreen(Session& session, ui::Ui& ui, ui::FormView& form,
                                               Navigator& navigator, TourScreen& tour)
    : AnalysisScreen(session, ui, form, navigator, tour) {
  form_.setTitle("NUTRIENT ANALYSIS of a DIET CHANGE");
  form_.setText(c::kNote, kNutrientAnalysisNote);
  form_.setText(c::kDietAnalysis, "Diet Analysis");
  form_.setText(c::kDiseases, "Diseases");
  form_.setText(c::kMainResults, "Main Results");
  form_.setText(c::kFoodValued, "Nutrients of Food Valued");
}

void NutrientAnalysisScreen::calc10() {
  // The window is placed before the tour page is raised and the list filled.
  ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), ui::kScreenFraction);
  tour_.trigger(TourPageId::NutrientChanges, false);
  const NutrientAnalysisView view = nutrientAnalysisView(session_);
  form_.setText(c::kTitleLine, view.title);
  form_.setItems(c::kList, view.lines);
  // Buttons for screens the navigator cannot open are hidden rather than left to fail.
  form_.setVisible(c::kDiseases, navigator_.available(ScreenId::DiseaseAnalysis));
  form_.setVisible(c::kFoodValued, navigator_.available(ScreenId::FoodValues));
  form_.show();
}

// Each button raises its tour page before leaving, so the page is up when the next screen opens.
void NutrientAnalysisScreen::dietAnalysisClicked() {
  tour_.trigger(TourPageId::DietAnalysis, false);
  leaveScreen(session_, form_, navigator_, ScreenId::Deficiency);
}

void NutrientAnalysisScreen::diseasesClicked() {
  tour_.trigger(TourPageId::DiseaseChanges, false);
  leaveScreen(session_, form_, navigator_, ScreenId::DiseaseAnalysis);
}

void NutrientAnalysisScreen::mainResultsClicked() {
  tour_.trigger(TourPageId::Results, false);
  backToResults(session_, form_, navigator_);
}

// The food valued, shown over this screen in the food-values screen.
void NutrientAnalysisScreen::foodValuedClicked() {
  DietState& diet = session_.Diet;
  const int food = diet.SelectedFoodNumber;
  // Food numbers start at 1 and must lie within FoodTable; 0 or a number past its end gives the
  // message and nothing opens.
  if (food < 1 || static_cast<std::size_t>(food) >= session_.Food.FoodTable.size()) {
    ui_.message(kNoFoodValuedMessage, kMessageTitle);
    return;
  }
  // Mode, number and record are set before navigator_.open, so they are in place when the
  // food-values screen is opened.
  diet.FoodEditorMode = kShowingFoodValues;
  diet.EditorFoodNumber = food;
  diet.SelectedFood = session_.Food.FoodTable[static_cast<std::size_t>(food)];
  navigator_.open(ScreenId::FoodValues);
}

}  // namespace quorvel
