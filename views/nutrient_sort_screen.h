// The nutrient sort (Frm24DietSort): the foods of the diet in use or of the
// whole library, listed in decreasing order of one of 24 nutrients. Openers
// set NutrientSortChoice (measure, source, opener) and open the screen; it
// sits over its opener, which stays open beneath it.
#pragma once

#include <array>
#include <vector>

#include "shell/screen.h"
#include "shell/session.h"
#include "ui/form_view.h"
#include "ui/ui.h"
#include "views/nutrient_sort.h"

namespace quorvel {

namespace nutrient_sort_controls {
// The measure buttons, measure 1 to 24.
inline constexpr std::array<const char*, kSortMeasureCount> kMeasures = {
    "cmdNutrient1",  "cmdNutrient2",  "cmdNutrient3",  "cmdNutrient4",  "cmdNutrient5",
    "cmdNutrient6",  "cmdNutrient7",  "cmdNutrient8",  "cmdNutrient9",  "cmdNutrient10",
    "cmdNutrient11", "cmdNutrient12", "cmdNutrient13", "cmdNutrient14", "cmdNutrient15",
    "cmdNutrient16", "cmdNutrient17", "cmdNutrient18", "cmdNutrient19", "cmdNutrient20",
    "cmdNutrient21", "cmdNutrient22", "cmdNutrient23", "cmdNutrient24"};
inline constexpr const char* kYourDiet = "optYourDiet";
inline constexpr const char* kLibrary = "optLibrary";
inline constexpr const char* kHeading = "lblHeading";
inline constexpr const char* kList = "lstSorted";
inline constexpr const char* kListNote = "lblListNote";  // what the amounts are, under the list
inline constexpr const char* kNote = "lblNote";          // amounts vary between sources
inline constexpr const char* kExit = "cmdExit";
inline constexpr const char* kBackToStart = "cmdBackToStart";
}  // namespace nutrient_sort_controls

class NutrientSortScreen : public Screen {
 public:
  static constexpr ScreenId kId = ScreenId::NutrientSort;

  NutrientSortScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator);

  void prepare() override { calculate7A(); }
  // Places the window (half the screen at the top left unless maximized) and
  // lists the foods NutrientSortChoice asks for.
  void calculate7A();

  // Measure button 1..24: the lists as built, in that measure's order.
  void measureClicked(int measure);
  // "Your Diet Foods" and "All Foods in  Library".
  void yourDietClicked();
  void libraryClicked();
  void exitClicked();
  // "Back to Start" (shown only while the results show the diet's improvements).
  void backToStartClicked();

 private:
  void fillScreen();
  void showList();

  Session& session_;
  ui::Ui& ui_;
  ui::FormView& form_;
  Navigator& navigator_;
  // The working lists, rebuilt at each preparation and reordered by the buttons.
  std::vector<SortRow> dietRows_;
  std::vector<SortRow> libraryRows_;
};

}  // namespace quorvel
