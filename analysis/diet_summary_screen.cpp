/*
 * Runs the diet summary screen. `calc12` (reached through `prepare`) places and shows the form and
 * hides the buttons whose target screens the navigator does not offer. It then fills the list from
 * `dietSummaryLines`, converted from Windows-1252 to UTF-8. Printing asks for a copy count, builds
 * the printout with a font size per line, prints, and lists the summary again. The sort buttons
 * write the session's nutrient-sort choice before opening that screen, and the two return buttons
 * leave through the shared screen steps.
 */
#include "analysis/diet_summary_screen.h"

#include <optional>
#include <string>
#include <vector>

#include "analysis/diet_summary.h"
#include "records/cp1252.h"
#include "shell/screen_steps.h"
#include "ui/window_placement.h"
#include "views/nutrient_sort.h"

namespace quorvel {

namespace c = diet_summary_controls;

namespace {
// Title given to every print job of this screen.
constexpr const char* kPrintTitle = "Quorvel Diet Summary";
}  // namespace

DietSummaryScreen::DietSummaryScreen(Session& session, ui::Ui& ui, ui::FormView& form,
                                     Navigator& navigator)
    : session_(session), ui_(ui), form_(form), navigator_(navigator) {
  form_.setTitle("ACTIONS NEEDED to CORRECT DIET DEFICIENCIES");
  form_.setText(c::kPrint, "Print Out Summary");
  form_.setText(c::kSortDiet, "Any Nutriet, Your Diet");
  form_.setText(c::kSortLibrary, "Any Nutrient, Library");
  form_.setText(c::kReturnToAnalysis, "Return to Diet Analysis");
  form_.setText(c::kReturnToResults, "Return to Main Results");
}

void DietSummaryScreen::calc12() {
  // The saved window state is applied before `show`, so the form first appears at that placement,
  // sized by the screen fraction.
  ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), ui::kScreenFraction);
  form_.show();
  // The buttons to screens this build lacks are hidden.
  const bool sort = navigator_.available(ScreenId::NutrientSort);
  form_.setVisible(c::kSortDiet, sort);
  form_.setVisible(c::kSortLibrary, sort);
  form_.setVisible(c::kReturnToAnalysis, navigator_.available(ScreenId::Deficiency));
  form_.setVisible(c::kReturnToResults, navigator_.available(ScreenId::Results));
  // The list is filled only after the buttons are set, on every showing.
  showList();
}

void DietSummaryScreen::showList() {
  std::vector<std::string> items;
  // Each summary line is built in Windows-1252 and converted one by one, so the list keeps the
  // same count and order of lines.
  for (const std::string& line : dietSummaryLines(session_)) items.push_back(cp1252ToUtf8(line));
  form_.setItems(c::kList, items);
}

void DietSummaryScreen::printClicked() {
  const std::optional<int> copies = ui_.askPrintCopies();
  // An empty answer, or zero or fewer copies, prints nothing and leaves the list as it was.
  if (!copies || *copies <= 0) return;
  DietSummaryPrintout printout = dietSummaryPrintout(session_);
  ui::PrintJob job;
  job.title = kPrintTitle;
  for (const std::string& line : printout.lines) job.lines.push_back(cp1252ToUtf8(line));
  // The job carries a base font size and, in `linePoints`, one size per line taken from the
  // printout; `points` is moved last, after its lines were copied, and the printout is not read
  // afterwards.
  job.fontPoints = kSummaryTextPoints;
  job.copies = *copies;
  job.linePoints = std::move(printout.points);
  ui_.print(job);
  showList();  // gathered afresh, as after any showing
}

void DietSummaryScreen::openSort(int source) {
  NutrientSortChoice& choice = session_.NutrientSort;
  // These fields are set in the session before `open`, so the sort screen finds its source, opener
  // and calories measure when it starts.
  choice.SortSource = static_cast<uint8_t>(source);
  choice.SortOpener = 2;
  choice.SortMode = kCaloriesMeasure;
  navigator_.open(ScreenId::NutrientSort);
}

void DietSummaryScreen::sortDietClicked() {
  openSort(kSortDietFoods);
}

void DietSummaryScreen::sortLibraryClicked() {
  openSort(kSortLibraryFoods);
}

void DietSummaryScreen::returnToAnalysisClicked() {
  // The sort screen may be open over this one; it is hidden first so it does not stay behind once
  // this form is left.
  navigator_.hide(ScreenId::NutrientSort);
  leaveScreen(session_, form_, navigator_, ScreenId::Deficiency);
}

void DietSummaryScreen::returnToResultsClicked() {
  backToResults(session_, form_, navigator_);
}

}  // namespace quorvel
