// The diet summary of actions (Formdietsummary): the summary's list, its
// printout, the nutrient sort on the diet or the library, and the ways back
// to the diet analysis and to the main results.
#pragma once

#include "shell/screen.h"
#include "shell/session.h"
#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel {

namespace diet_summary_controls {
inline constexpr const char* kList = "lstSummary";
inline constexpr const char* kPrint = "cmdPrintSummary";
inline constexpr const char* kSortDiet = "cmdAnyNutrientDiet";
inline constexpr const char* kSortLibrary = "cmdAnyNutrientLibrary";
inline constexpr const char* kReturnToAnalysis = "cmdReturnToDietAnalysis";
inline constexpr const char* kReturnToResults = "cmdReturnToMainResults";
}  // namespace diet_summary_controls

class DietSummaryScreen : public Screen {
 public:
  static constexpr ScreenId kId = ScreenId::DietSummary;

  DietSummaryScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator);

  void prepare() override { calc12(); }
  // Gathers the diet's top foods afresh and lists the summary.
  void calc12();

  // "Print Out Summary": the print dialog, then the printout.
  void printClicked();
  // "Any Nutriet, Your Diet" and "Any Nutrient, Library": the nutrient sort
  // on calories over this screen.
  void sortDietClicked();
  void sortLibraryClicked();
  // "Return to Diet Analysis": the nutrient sort goes too when it is shown.
  void returnToAnalysisClicked();
  // "Return to Main Results": the results as they stand, without a new forecast.
  void returnToResultsClicked();

 private:
  void showList();
  void openSort(int source);

  Session& session_;
  ui::Ui& ui_;
  ui::FormView& form_;
  Navigator& navigator_;
};

}  // namespace quorvel
