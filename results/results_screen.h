// The main results screen (Formquorvel3calc), where every forecast ends. It
// runs the forecast when it is opened, then shows as a fixed-pitch list the
// chances of getting and of dying of the major diseases to the age ahead,
// with the habits now and with good habits, and under the list the future
// Well-Days and what good habits could add. A second view lists all 19
// causes, sorted. Its buttons try changes in what-if mode (nothing entered is
// saved) on the entry screens, which open this screen again to recompute.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "results/results_charts.h"
#include "results/results_text.h"
#include "shell/screen.h"
#include "shell/session.h"
#include "shell/tour_screen.h"
#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel {

class SmokeWeightScreen;

namespace results_controls {
inline constexpr const char* kTitleLine = "lblTitleLine";
inline constexpr const char* kList = "lstResults";
inline constexpr const char* kWellDaysNow = "lblWellDaysNow";
inline constexpr const char* kWellDaysGood = "lblWellDaysGood";
inline constexpr const char* kListAll = "cmdListAll";  // "List All Diseases" / "To Main Results"
inline constexpr const char* kReturn = "cmdReturn";    // back to the start, or sort on deaths
inline constexpr const char* kChangeAges = "cmdChangeAges";
inline constexpr const char* kAgeAheadLabel = "lblAgeAhead";
inline constexpr const char* kAgeAhead = "txtAgeAhead";
inline constexpr const char* kWeightSmoking = "cmdWeightSmoking";
inline constexpr const char* kExercise = "cmdExercise";
inline constexpr const char* kFemaleFactors = "cmdFemaleFactors";
inline constexpr const char* kExploreHabits = "cmdExploreHabits";  // shown as a clickable label
inline constexpr const char* kOtherFactors = "cmdOtherFactors";
inline constexpr const char* kHelpInfo = "cmdHelpInfo";
// Buttons to the diet, benefit, single-disease and help screens.
inline constexpr const char* kAnotherDiet = "cmdAnotherDiet";
inline constexpr const char* kVsOtherDiet = "cmdVsOtherDiet";
inline constexpr const char* kValueFood = "cmdValueFood";
inline constexpr const char* kValueSupplements = "cmdValueSupplements";
inline constexpr const char* kDietAnalysis = "cmdDietAnalysis";
inline constexpr const char* kMoreWellDays = "cmdMoreWellDays";
inline constexpr const char* kHeartDiseases = "cmdHeartDiseases";
inline constexpr const char* kDiabetes = "cmdDiabetes";
inline constexpr const char* kBreastCancer = "cmdBreastCancer";
inline constexpr const char* kColonCancer = "cmdColonCancer";
inline constexpr const char* kProstateCancer = "cmdProstateCancer";  // "Genital Cancer" for women
inline constexpr const char* kLungCancer = "cmdLungCancer";
inline constexpr const char* kDementia = "cmdDementia";
inline constexpr const char* kMacular = "cmdMacular";
inline constexpr const char* kMoreHelp = "cmdMoreHelp";
inline constexpr const char* kSaveReport = "cmdSaveReport";  // "Save Report": the PDF report
}  // namespace results_controls

inline constexpr const char* kAgeAheadTooLowMessage = "ERROR:  Age must be above present age";
inline constexpr const char* kAgeAheadTooHighMessage =
    "ERROR:  The forecast ends at age 110. Please enter an age ahead of 110 or less.";

class ResultsScreen : public Screen {
 public:
  static constexpr ScreenId kId = ScreenId::Results;

  // `weightChange` is the weight-and-smoking window this screen opens while it
  // stays visible; when that window hands back without asking for a
  // recomputation, the results are shown again as they are.
  ResultsScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator,
                TourScreen& tour, const SmokeWeightScreen* weightChange = nullptr);

  // Opening the screen: runs the forecast (calclife) and shows its results.
  void prepare() override;
  // Fills the list and the Well-Days lines from the finished forecast.
  void showResults();

  void listAllClicked();     // "List All Diseases" / "To Main Results"
  void returnClicked();      // "Return to Start Menu" / "Sort on Death Rates"
  void changeAgesClicked();  // "Change Ages for Above Risk Estimates"
  void ageAheadChanged(std::string_view text);
  void weightSmokingClicked();     // "Weight/Smoking"
  void exerciseClicked();          // "Exercise/Fitness"
  void femaleFactorsClicked();     // " Female Factors"
  void exploreHabitsClicked();     // "-- Explore Risks vs. Different Habits --"
  void otherFactorsClicked();      // "Change Other Factors"
  void helpInfoClicked();          // "Help Info"
  void moreHelpClicked();          // "More Help Info"
  void anotherDietClicked();       // "Value Another Diet"
  void vsOtherDietClicked();       // " Value Vs Other Diet"
  void valueFoodClicked();         // "Health Value a Food"
  void valueSupplementsClicked();  // "Value Supplements"
  void dietAnalysisClicked();      // "Diet Analysis"
  // "Save Report": asks where, then writes the report of the results shown as a PDF.
  void saveReportClicked();

  // The benefit and disease views, drawn in the same list; "To Main Results"
  // (listAllClicked) returns to the main view.
  void showView(int kind, int first, int last);
  void heartDiseasesClicked();  // "Heart Diseases"
  void lungCancerClicked();     // "Lung Cancer"
  void breastCancerClicked();   // "Breast Cancer" (women)
  void colonCancerClicked();    // "Colon etc. Cancer"
  void genitalCancerClicked();  // "Prostate Cancer" / "Genital Cancer"
  void diabetesClicked();       // "Diabetes"
  void dementiaClicked();       // "Dementia, Alzheimer"
  void macularClicked();        // "Macular Degeneration"
  void moreWellDaysClicked();   // "Get More Well-Days!"

  // The view on display: 0 the main or all-causes view, else the benefit view's kind.
  int viewKind() const { return viewKind_; }
  // 1 once the heart or the all-diseases benefit view has been opened (the
  // nutrient-sort screen reads it).
  uint8_t resultsView() const { return resultsView_; }

  ResultsSort sortMode() const { return sortMode_; }
  // Well-Days now less the baseline at the last display (0 without a baseline).
  int32_t wellDaysChange() const { return wellDaysChange_; }

 private:
  enum class Opened { ByAnotherScreen, FromThisScreen };
  void runForecast(Opened opened);
  void showButtons();
  void openView(int kind);
  void showWellDays();
  void showCharts(bool complete);
  void leaveForSelection();
  void handOver(ScreenId next, bool hideThis);
  ScreenId dietAnalysisScreen() const;
  void startWhatIf();

  Session& session_;
  ui::Ui& ui_;
  ui::FormView& form_;
  Navigator& navigator_;
  TourScreen& tour_;
  const SmokeWeightScreen* weightChange_;
  ResultsSort sortMode_ = ResultsSort::CauseOrder;
  bool sortButtonArmed_ = false;  // the return button sorts on death rates
  bool ageLabelShown_ = false;
  bool weightChangeOpen_ = false;  // the weight-and-smoking window was opened from here
  bool resultsShown_ = false;      // a forecast of this run has been displayed
  int16_t shownAgeAhead_ = 0;      // the age ahead of the last forecast shown
  int32_t wellDaysChange_ = 0;
  int viewKind_ = 0;
  uint8_t resultsView_ = 0;
  std::string resultsTitle_ = kResultsWindowTitle;  // the window title of the main view
  // The average person's curve of the last sex and age drawn: it changes with
  // neither what-if trials nor diets, so it is forecast once for each.
  std::optional<AverageSurvival> average_;
  bool chartsComplete_ = false;  // the charts drawn are of a forecast that ran to its end
};

}  // namespace quorvel
