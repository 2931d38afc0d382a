/*
 * Measures how each major disease's risk changes between the two risk snapshots of the diet
 * analysis and divides the total change of nutrient Well-Days among the diseases. `diseaseChanges`
 * does the arithmetic. `diseaseAnalysisView` adds the title and the list lines, reading the
 * analysis state, cause weights, disease names and sex from the session. `diseaseAnalysisLines`
 * puts the title first. The screen's `calc13` shows those lines after triggering its tour page.
 */
#include "analysis/disease_analysis_screen.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string_view>

#include "analysis/comparison_text.h"
#include "analysis/text_columns.h"
#include "records/number_picture.h"
#include "records/vb_number.h"
#include "shell/screen_steps.h"
#include "ui/window_placement.h"

namespace quorvel {

namespace c = disease_analysis_controls;

namespace {

// Below this the weighted changes count as none: nothing to divide T among.
constexpr double kNoWeightedChange = 1e-9;
// A relative limit: the weighted sum must also exceed 1e-5 times the sum of the absolute weighted
// changes. For example, with +0.3 and -0.3 plus noise of 1e-8, the size is 0.6, the limit is 6e-6,
// and the 1e-8 sum falls below it.
constexpr double kCancellation = 1e-5;

// Names are tested by their first three characters only, after fitting to 20. Rows starting with
// any of the five prefixes are never listed, and rows starting with "Bre" are listed only for
// women.
bool hidden(std::string_view name, bool female) {
  for (std::string_view prefix : {"Flu", "All", "Oth", "Kid", "Mot"}) {
    if (name.substr(0, 3) == prefix) return true;
  }
  return !female && name.substr(0, 3) == "Bre";
}

// Word used in the title; any mode other than another diet or supplements is worded as a food
// change.
std::string changeWord(DietCompare mode) {
  switch (mode) {
    case DietCompare::OtherDiet:
      return "DIET";
    case DietCompare::Supplements:
      return "SUPPLEMENT";
    default:
      return "FOOD";
  }
}

// The first list line, worded for the comparison shown. The default case reports the potential
// Well-Days held in `DietImprovementWellDays[1]`, as a "####" picture and in years.
std::string headingLine(const Session& s, DietCompare mode) {
  const DietAnalysisState& a = s.Analysis;
  switch (mode) {
    case DietCompare::Food:
      return " ORIGINAL DIET Plus " + valuedFoodName(s) + "," + s.Diet.ValuedAmountText;
    case DietCompare::OtherDiet:
      return " Changes in Risks for " + a.FirstDietHeading + " vs. " + a.ChangedDietHeading;
    case DietCompare::Supplements:
      return " For " + a.ChangedDietHeading + " Plus Supplements";
    default: {
      const double potential = a.DietImprovementWellDays[1];
      return std::string(" POTENTIAL WELL-DAYS for IMPROVING ") + " are " +
             formatPicture(potential, "####") + "(" + yearsText(potential, true) + " yrs)";
    }
  }
}

}  // namespace

DiseaseChanges diseaseChanges(const PerCause<float>& first, const PerCause<float>& changed,
                              const PerCause<double>& causeWeight, double total) {
  DiseaseChanges out;
  // Zero-initialised so slot 0, which no cause uses, stays 0 and adds nothing to `size` below.
  PerCause<double> weighted{};
  for (int cause = 1; cause <= kLastCause; ++cause) {
    const auto i = static_cast<std::size_t>(cause);
    // A first risk of 0 gives a change of 0 rather than a division by zero. Example: first 0.02
    // and changed 0.018 give -0.1; with a cause weight of 3, the weighted change is -0.3.
    out.relativeChange[i] = first[i] == 0 ? 0 : (changed[i] - first[i]) / double{first[i]};
    weighted[i] = causeWeight[i] * out.relativeChange[i];
  }
  // Causes start at index 1, so the sum skips slot 0.
  const double sum = std::accumulate(weighted.begin() + 1, weighted.end(), 0.0);
  double size = 0;
  for (const double w : weighted) size += std::fabs(w);
  // Changes that cancel out leave rounding noise of the single-precision
  // risks (about 1e-7 of their size): dividing by it would give millions.
  if (std::fabs(sum) < std::max(kNoWeightedChange, kCancellation * size) || !std::isfinite(sum)) {
    return out;
  }
  for (int cause = 1; cause <= kLastCause; ++cause) {
    const auto i = static_cast<std::size_t>(cause);
    // The shares add up to `total`. Example: weighted changes -0.3 and -0.1 give a sum of -0.4;
    // with T = 20, the diseases get 15 and 5.
    out.wellDays[i] = weighted[i] * total / sum;
  }
  return out;
}

DiseaseAnalysisView diseaseAnalysisView(const Session& s) {
  const DietAnalysisState& a = s.Analysis;
  const DietCompare mode = shownComparison(s);
  const bool female = s.IsFemale != 0;
  DiseaseAnalysisView view;
  view.title = " EFFECT OF A " + changeWord(mode) + " CHANGE on RISKS OF MAJOR DISEASES for " +
               (female ? "WOMEN" : "MEN") + ", Age" + Str(s.CurrentUser.ageNow) + " to" +
               Str(s.AgeAhead);
  // T is the first diet's nutrient Well-Days less the changed diet's, summed over the nutrient
  // rows; the float results are widened to double before subtracting.
  double total = 0;
  for (int row = 1; row <= kNutrientRows; ++row) {
    const auto i = static_cast<std::size_t>(row);
    total += double{a.Results[1][i]} - a.Results[2][i];
  }
  view.changes = diseaseChanges(a.DiseaseRiskSnapshot[1], a.DiseaseRiskSnapshot[2],
                                s.Forecast.CauseWeight, total);

  std::vector<std::string>& out = view.lines;
  out.push_back(headingLine(s, mode));
  out.push_back(std::string(s.HasSupplements == 1 ? " Supplements are Included"
                                                  : " Supplements are Not Included") +
                blanks(5) + proratedText(s));

  // Largest percent change first; equal ones keep the causes' order.
  std::vector<int> order(kLastCause);
  std::iota(order.begin(), order.end(), 1);
  const auto& x = view.changes.relativeChange;
  std::stable_sort(order.begin(), order.end(), [&](int p, int q) {
    return x[static_cast<std::size_t>(p)] > x[static_cast<std::size_t>(q)];
  });
  out.push_back("");
  out.push_back(blanks(15) + " CHANGE in RISK of DISEASE" + blanks(3) + "CHANGE in WELL-DAYS");
  // Counts only listed rows, so the blank lines before the 5th, 9th and 13th visible rows split
  // the list into groups of four.
  int shown = 0;
  for (const int cause : order) {
    const auto i = static_cast<std::size_t>(cause);
    const std::string name = fitted(s.DiseaseNames[i], 20);
    if (hidden(name, female)) continue;
    ++shown;
    if (shown == 5 || shown == 9 || shown == 13) out.push_back("");
    const double percent = 100 * x[i];
    // A change under 0.9 percent in size shows as "0", and its Well-Days cell shows "0" too. For
    // example, -0.85 percent lists as 0 and 0.
    const bool zero = std::fabs(percent) < 0.9;
    const std::string percentCell = rightAligned(zero ? "0" : formatPicture(percent, "#0.0"), 5);
    const double wellDays = view.changes.wellDays[i];
    // Well-Days under 0.1 in size also show "0".
    const std::string wellDaysCell =
        zero || std::fabs(wellDays) < 0.1 ? "0" : formatPicture(wellDays, "###");
    out.push_back(" " + name + blanks(4) + percentCell + blanks(18) +
                  rightAligned(wellDaysCell.empty() ? "0" : wellDaysCell, 5));
  }
  out.push_back("");
  return view;
}

std::vector<std::string> diseaseAnalysisLines(Session& s) {
  DiseaseAnalysisView view = diseaseAnalysisView(s);
  // The title goes in front so callers get one list, with the title as its first line.
  view.lines.insert(view.lines.begin(), view.title);
  return view.lines;
}

DiseaseAnalysisScreen::DiseaseAnalysisScreen(Session& session, ui::Ui& ui, ui::FormView& form,
                                             Navigator& navigator, TourScreen& tour)
    : AnalysisScreen(session, ui, form, navigator, tour) {
  form_.setTitle(kDiseaseAnalysisTitle);
  form_.setText(c::kNutrientAnalysis, "See Nutrient Analysis");
  form_.setText(c::kDietAnalysis, "Return to Diet Analysis");
}

void DiseaseAnalysisScreen::calc13() {
  ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), ui::kScreenFraction);
  // The tour page is triggered before the list is filled and the form shown.
  tour_.trigger(TourPageId::DiseaseChanges, false);
  form_.setItems(c::kList, diseaseAnalysisLines(session_));
  form_.show();
}

void DiseaseAnalysisScreen::nutrientAnalysisClicked() {
  tour_.trigger(TourPageId::NutrientChanges, false);
  // Each button triggers the tour page of the screen it goes to before leaving.
  leaveScreen(session_, form_, navigator_, ScreenId::NutrientAnalysis);
}

void DiseaseAnalysisScreen::dietAnalysisClicked() {
  tour_.trigger(TourPageId::DietAnalysis, false);
  leaveScreen(session_, form_, navigator_, ScreenId::Deficiency);
}

}  // namespace quorvel
