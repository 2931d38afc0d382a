/*
 * Runs the nutrient sort screen, with every choice kept in session_.NutrientSort, which openers
 * set and the buttons change. calculate7A places and shows the window, then fillScreen rebuilds
 * the working rows for the chosen source, sets the heading and controls, and hands off to
 * showList. Measure buttons only reorder the rows already built, while the source buttons rebuild
 * them through fillScreen. Exit hides the screen and saves its window state. Back to Start also
 * leaves the what-if and opens either the results or user selection.
 */
#include "views/nutrient_sort_screen.h"

#include <cmath>
#include <cstddef>

#include "records/cp1252.h"
#include "ui/window_placement.h"

namespace quorvel {

namespace c = nutrient_sort_controls;

namespace {

constexpr const char* kTitle = "NUTRIENTS in a DIET or in the FOOD LIBRARY, SORTED in AMOUNT ORDER";
constexpr const char* kDietTitle = "Nutrient Amounts of Foods in Your Diet";
constexpr const char* kLibraryTitle = "Nutrients in Foods in the Quorvel Food Library";
constexpr const char* kDietNote =
    "Above amounts are for amounts per portion and number of portions included, and are not "
    "comparative values for nutrients";
constexpr const char* kLibraryNote =
    "Above amounts are for portion sizes noted, and are not comparative values for nutrients.";
constexpr const char* kSourcesNote =
    "Nutrient amounts  from different sources vary.  Values are typical and are based on portions "
    "you entered";

// ResultsView while the results screen shows the improvements of the person's diet.
constexpr uint8_t kDietImprovementView = 2;

// The sort opens at half the screen's width and height, in its top-left corner.
constexpr double kSortScreenFraction = 0.5;

}  // namespace

NutrientSortScreen::NutrientSortScreen(Session& session, ui::Ui& ui, ui::FormView& form,
                                       Navigator& navigator)
    : session_(session), ui_(ui), form_(form), navigator_(navigator) {
  form_.setTitle(kTitle);
  for (const SortMeasure& measure : sortMeasures()) {
    // Measure n's caption goes on kMeasures[n - 1], matching sortMeasures, which holds measure n
    // at index n - 1.
    form_.setText(c::kMeasures[static_cast<std::size_t>(measure.number - 1)], measure.caption);
  }
  form_.setText(c::kYourDiet, "Your Diet Foods");
  form_.setText(c::kLibrary, "All Foods in  Library");
  form_.setText(c::kNote, kSourcesNote);
  form_.setText(c::kListNote, "");
  form_.setText(c::kExit, "Exit");
  form_.setText(c::kBackToStart, "Back to Start");
  // Stays hidden until fillScreen finds the results showing the diet's improvements.
  form_.setVisible(c::kBackToStart, false);
}

void NutrientSortScreen::calculate7A() {
  // Saved codes up to 2 are used as window states directly; any larger code opens the window
  // normal.
  const ui::WindowState state = session_.SavedWindowState <= 2
                                    ? static_cast<ui::WindowState>(session_.SavedWindowState)
                                    : ui::WindowState::Normal;
  form_.setWindowState(state);
  // A maximized window keeps its size; otherwise it goes to the top left at half the screen, e.g.
  // 1365 by 768 gives 683 by 384, since lround takes 682.5 up.
  if (state != ui::WindowState::Maximized) {
    const ui::Size screen = ui_.screenSize();
    form_.setGeometry({0, 0, static_cast<int>(std::lround(screen.width * kSortScreenFraction)),
                       static_cast<int>(std::lround(screen.height * kSortScreenFraction))});
  }
  form_.show();
  fillScreen();
}

// The preparation's work on the lists and controls; the source buttons run it
// again without moving the window.
void NutrientSortScreen::fillScreen() {
  NutrientSortChoice& choice = session_.NutrientSort;
  choice.SortOpener = 2;
  form_.setText(c::kNote, kSourcesNote);
  form_.setVisible(c::kNote, true);
  // A measure an opener left outside 1..24 becomes calories, so the heading and sort always get a
  // valid measure.
  if (choice.SortMode < 1 || choice.SortMode > kSortMeasureCount)
    choice.SortMode = kCaloriesMeasure;
  const bool improvements = choice.ResultsView == kDietImprovementView;
  if (improvements) {
    // Only the improvements view touches these buttons (18, 17, 19), making sure they show; other
    // views leave their visibility as it was.
    for (const int measure : {kOmega3Measure, kLycopeneMeasure, kGlycemicLoadMeasure}) {
      form_.setVisible(c::kMeasures[static_cast<std::size_t>(measure - 1)], true);
    }
    form_.setVisible(c::kNote, false);
  }
  form_.setVisible(c::kBackToStart, improvements);
  const bool library = choice.SortSource == kSortLibraryFoods;
  form_.setChecked(c::kLibrary, library);
  form_.setChecked(c::kYourDiet, !library);
  // Both lists are emptied and only the chosen source is rebuilt, so rows from the other source
  // never linger after a switch.
  dietRows_.clear();
  libraryRows_.clear();
  if (library) {
    libraryRows_ = librarySortRows(session_.Food);
  } else {
    dietRows_ = dietSortRows(session_);
  }
  // The preparation heading (prepared = true); a measure button later replaces it with that
  // button's heading.
  form_.setText(c::kHeading, cp1252ToUtf8(sortHeading(choice.SortMode, library, true)));
  showList();
}

// Sorts the list of the source chosen on the current measure and shows it.
void NutrientSortScreen::showList() {
  const NutrientSortChoice& choice = session_.NutrientSort;
  std::vector<SortLine> shown;
  if (choice.SortSource == kSortLibraryFoods) {
    // sortRows is stable and reorders the stored rows in place, so rows of equal value keep the
    // order the previous measure left, not library or diet order.
    sortRows(libraryRows_, choice.SortMode);
    shown = librarySortLines(libraryRows_, choice.SortMode);
  } else {
    sortRows(dietRows_, choice.SortMode);
    shown = dietSortLines(dietRows_, session_.Diet, choice.SortMode);
  }
  std::vector<std::string> items;
  items.reserve(shown.size());
  // Line texts are Windows-1252 and are converted for the list here.
  for (const SortLine& line : shown) items.push_back(cp1252ToUtf8(line.text));
  form_.setItems(c::kList, items);
}

void NutrientSortScreen::measureClicked(int measure) {
  // Numbers outside 1..24 are ignored, leaving the measure, heading and list as they were.
  if (measure < 1 || measure > kSortMeasureCount) return;
  NutrientSortChoice& choice = session_.NutrientSort;
  choice.SortMode = measure;
  form_.setText(c::kHeading,
                cp1252ToUtf8(sortHeading(measure, choice.SortSource == kSortLibraryFoods, false)));
  // Reorders the rows already built; nothing is rebuilt from the session.
  showList();
}

void NutrientSortScreen::yourDietClicked() {
  session_.NutrientSort.SortSource = kSortDietFoods;
  form_.setTitle(kDietTitle);
  form_.setText(c::kListNote, kDietNote);
  fillScreen();
}

void NutrientSortScreen::libraryClicked() {
  // Empties the shown list before the rebuild; yourDietClicked leaves it until showList replaces
  // it.
  form_.setItems(c::kList, {});
  session_.NutrientSort.SortSource = kSortLibraryFoods;
  form_.setTitle(kLibraryTitle);
  form_.setText(c::kListNote, kLibraryNote);
  fillScreen();
}

// The opener is still open beneath: the sort only goes out of sight.
void NutrientSortScreen::exitClicked() {
  // Kept in the session so the next calculate7A reopens the window in the same state.
  session_.SavedWindowState = ui::windowStateCode(form_);
  form_.hide();
}

void NutrientSortScreen::backToStartClicked() {
  session_.SavedWindowState = ui::windowStateCode(form_);
  form_.hide();
  session_.leaveWhatIf();
  // Any view but the improvements returns to user selection; the improvements view sets
  // ShowResultsAgain and reopens the results.
  if (session_.NutrientSort.ResultsView != kDietImprovementView) {
    navigator_.open(ScreenId::UserSelection);
    return;
  }
  session_.ShowResultsAgain = true;
  navigator_.open(ScreenId::Results);
}

}  // namespace quorvel
