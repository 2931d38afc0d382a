#include "results/results_screen.h"

#include <optional>
#include <utility>

#include "engine/life_table.h"
#include "entry/smoke_weight_screen.h"
#include "entry/typed_entry.h"
#include "records/vb_number.h"
#include "results/benefit_views.h"
#include "results/results_report.h"
#include "results/forecast_run.h"
#include "shell/help_topics.h"
#include "shell/screen_steps.h"
#include "ui/window_placement.h"

namespace quorvel {

namespace c = results_controls;

namespace {

// Shown in the main view and hidden in the all-causes view.
constexpr const char* kMainViewControls[] = {
    c::kChangeAges,   c::kAgeAhead, c::kWeightSmoking, c::kExercise,    c::kExploreHabits,
    c::kOtherFactors, c::kHelpInfo, c::kMoreHelp,      c::kWellDaysNow, c::kWellDaysGood};

// The buttons that value diets, foods and supplements: main view only.
constexpr const char* kDietButtons[] = {c::kAnotherDiet, c::kVsOtherDiet, c::kValueFood,
                                        c::kValueSupplements};

// The buttons that open the benefit and disease views: main view only
// ("Breast Cancer" for women only).
constexpr const char* kViewButtons[] = {c::kMoreWellDays, c::kHeartDiseases, c::kDiabetes,
                                        c::kBreastCancer, c::kColonCancer,   c::kProstateCancer,
                                        c::kLungCancer,   c::kDementia,      c::kMacular};

constexpr const char* kReturnCaption = "Return to Start Menu";

}  // namespace

ResultsScreen::ResultsScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator,
                             TourScreen& tour, const SmokeWeightScreen* weightChange)
    : session_(session),
      ui_(ui),
      form_(form),
      navigator_(navigator),
      tour_(tour),
      weightChange_(weightChange) {
  form_.setTitle(kResultsWindowTitle);
  form_.setText(c::kListAll, "List All Diseases");
  form_.setText(c::kSaveReport, "Save Report");
  form_.setText(c::kReturn, kReturnCaption);
  form_.setText(c::kChangeAges, "Change Ages for Above Risk Estimates");
  form_.setText(c::kAgeAheadLabel, "Enter Age Ahead to Compute New Risks");
  form_.setText(c::kWeightSmoking, "Weight/Smoking");
  form_.setText(c::kExercise, "Exercise/Fitness");
  form_.setText(c::kFemaleFactors, " Female Factors");
  form_.setText(c::kExploreHabits, "-- Explore Risks vs. Different Habits --");
  form_.setText(c::kOtherFactors, "Change Other Factors");
  form_.setText(c::kAnotherDiet, "Value Another Diet");
  form_.setText(c::kVsOtherDiet, " Value Vs Other Diet");
  form_.setText(c::kValueFood, "Health Value a Food");
  form_.setText(c::kValueSupplements, "Value Supplements");
  form_.setText(c::kDietAnalysis, "Diet Analysis");
  form_.setText(c::kMoreWellDays, "Get More Well-Days!");
  form_.setText(c::kHeartDiseases, "Heart Diseases");
  form_.setText(c::kDiabetes, "Diabetes");
  form_.setText(c::kBreastCancer, "Breast Cancer");
  form_.setText(c::kColonCancer, "Colon etc. Cancer");
  form_.setText(c::kProstateCancer, "Prostate Cancer");
  form_.setText(c::kLungCancer, "Lung Cancer");
  form_.setText(c::kDementia, "Dementia, Alzheimer");
  form_.setText(c::kMacular, "Macular Degeneration");
  form_.setText(c::kHelpInfo, "Help Info");
  form_.setText(c::kMoreHelp, "More Help Info");
  form_.setVisible(c::kDietAnalysis, false);
  form_.setVisible(c::kAgeAheadLabel, false);
}

void ResultsScreen::prepare() {
  // "Main Results" of the analysis screens: the forecast on display, unchanged.
  if (std::exchange(session_.ShowResultsAgain, false) && resultsShown_) {
    ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), ui::kScreenFraction);
    form_.show();
    if (viewKind_ == 0) showResults();
    return;
  }
  // The weight-and-smoking window hands back here either way; only "Compute
  // Outlook Now" asks for a new forecast.
  const bool backFromWeightChange = std::exchange(weightChangeOpen_, false);
  if (backFromWeightChange && resultsShown_ && weightChange_ != nullptr &&
      !weightChange_->recomputeRequested()) {
    form_.show();
    showResults();
    return;
  }
  runForecast(Opened::ByAnotherScreen);
}

void ResultsScreen::runForecast(Opened opened) {
  const bool whatIf = session_.WhatIfMode == 1;
  if (opened == Opened::FromThisScreen) session_.SavedWindowState = ui::windowStateCode(form_);
  const ForecastOutcome outcome = forecastNow(session_);
  for (const std::string& text : outcome.shown()) ui_.message(text, kMessageTitle);
  if (outcome.end == ForecastEnd::Failed) {
    ui_.message(outcome.status.message(), kMessageTitle);
    if (opened == Opened::ByAnotherScreen) leaveForSelection();
    return;
  }
  if (outcome.end == ForecastEnd::Refused) {
    // The results on display stay, with the age ahead they were computed for.
    const bool keep = resultsShown_ && (whatIf || opened == Opened::FromThisScreen);
    if (keep) session_.AgeAhead = shownAgeAhead_;
    if (!keep) leaveForSelection();
    return;
  }
  reportIfFailed(ui_, outcome.status);  // a failed save of the genetic factors
  if (opened == Opened::ByAnotherScreen) {
    ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), ui::kScreenFraction);
  }
  resultsTitle_ = resultsWindowTitle(session_.Forecast.Scope.CurrentUser.ageNow, whatIf);
  form_.setTitle(resultsTitle_);
  shownAgeAhead_ = session_.AgeAhead;
  sortButtonArmed_ = false;  // a new forecast opens in the main view
  if (std::exchange(viewKind_, 0) != 0) session_.Forecast.ListAllMode = 0;
  form_.setText(c::kReturn, kReturnCaption);
  form_.show();
  showResults();
}

void ResultsScreen::showResults() {
  Engine& engine = session_.Forecast;
  showButtons();
  const bool allCauses = engine.ListAllMode == 1;
  form_.setText(c::kTitleLine, resultsTitleLine(session_, dietHeading(session_)));
  const ResultsList list = resultsListLines(session_, engine, allCauses, sortMode_);
  form_.setItems(c::kList, list.lines);
  form_.setEnabled(c::kMoreWellDays, !list.seriousIllness);
  resultsShown_ = true;
  // A forecast that overflowed fills no nutrient table: its curves are cut short too.
  showCharts(session_.Analysis.Filled && !list.seriousIllness);
  if (list.seriousIllness) {
    form_.setText(c::kWellDaysNow, "");
    form_.setText(c::kWellDaysGood, "");
    return;
  }
  if (!allCauses) showWellDays();
}

void ResultsScreen::showCharts(bool complete) {
  namespace charts = results_charts;
  const Engine& engine = session_.Forecast;
  const int ageNow = session_.CurrentUser.ageNow;
  const bool female = session_.IsFemale != 0;
  if (complete && (!average_ || average_->female != female || average_->ageNow != ageNow)) {
    average_ = averagePersonSurvival(session_, female, ageNow);
  }
  chartsComplete_ = complete;
  form_.setChart(charts::kSurvival, survivalChart(engine, ageNow, complete, average_));
  form_.setChart(charts::kRisks, diseaseRiskChart(session_, engine, complete));
  form_.setChart(charts::kChanges,
                 habitChangeChart(engine, view_kind::kAllDiseases, female, complete));
}

void ResultsScreen::showWellDays() {
  const Engine& engine = session_.Forecast;
  const WellDaysLines lines =
      wellDaysLines(engine.WellDaysNow, engine.WellDaysGood, session_.BaselineWellDays,
                    session_.AgeAheadEdited != 0, session_.CurrentUser.ageNow);
  form_.setText(c::kWellDaysNow, lines.first);
  form_.setText(c::kWellDaysGood, lines.second);
  if (lines.wellDaysChange) wellDaysChange_ = *lines.wellDaysChange;
  session_.BaselineWellDays = nextBaselineWellDays(session_.BaselineWellDays, engine.WellDaysNow);
}

void ResultsScreen::showButtons() {
  const bool mainView = session_.Forecast.ListAllMode == 0;
  const bool female = session_.IsFemale != 0;
  form_.setText(c::kListAll, mainView ? "List All Diseases" : "To Main Results");
  for (const char* control : kMainViewControls) form_.setVisible(control, mainView);
  form_.setVisible(c::kFemaleFactors, mainView && female);
  form_.setVisible(c::kAgeAheadLabel, mainView && ageLabelShown_);
  // The habits explored there are the women's factors: a heading only for men.
  form_.setEnabled(c::kExploreHabits, female);
  form_.setText(c::kWeightSmoking,
                session_.personToForecast().cigarettesPerDay == 0 ? "Weight" : "Weight/Smoking");
  form_.setText(c::kProstateCancer, female ? "Genital Cancer" : "Prostate Cancer");
  for (const char* button : kViewButtons) form_.setVisible(button, mainView);
  form_.setVisible(c::kBreastCancer, mainView && female);
  for (const char* button : kDietButtons) form_.setVisible(button, mainView);
  // In the all-causes view the button sorts once; after that it would leave the
  // results, so it stays hidden there: "To Main Results" is the way back.
  form_.setVisible(c::kReturn, mainView || sortButtonArmed_);
  // "Diet Analysis" opens the deficiency screen: hidden while the registry lacks it.
  form_.setVisible(c::kDietAnalysis, mainView && navigator_.available(dietAnalysisScreen()));
}

void ResultsScreen::listAllClicked() {
  Engine& engine = session_.Forecast;
  if (std::exchange(viewKind_, 0) != 0) form_.setTitle(resultsTitle_);  // "To Main Results"
  form_.setText(c::kHelpInfo, "Information");
  sortMode_ = ResultsSort::ByDisease;
  if (engine.ListAllMode == 0) {
    engine.ListAllMode = 1;
    form_.setText(c::kReturn, "Sort on Death Rates");
    sortButtonArmed_ = true;
  } else {
    engine.ListAllMode = 0;
    form_.setText(c::kReturn, "Return to Start");
    sortButtonArmed_ = false;
  }
  showResults();
}

void ResultsScreen::returnClicked() {
  if (sortButtonArmed_) {
    form_.setText(c::kReturn, kReturnCaption);
    sortButtonArmed_ = false;
    sortMode_ = ResultsSort::ByDeath;
    showResults();
    return;
  }
  tour_.hide();
  session_.leaveWhatIf();
  handOver(ScreenId::UserSelection, true);
}

void ResultsScreen::changeAgesClicked() {
  if (session_.AgeAheadEdited != 1) {
    ageLabelShown_ = true;
    form_.setVisible(c::kAgeAheadLabel, true);
    return;
  }
  session_.WhatIfMode = 1;
  session_.GroupRisksStored = 0;
  runForecast(Opened::FromThisScreen);
  form_.setText(c::kChangeAges, "Change Age Ahead for Above Risk Estimates");
  session_.AgeAheadEdited = 0;
}

void ResultsScreen::ageAheadChanged(std::string_view text) {
  const double typed = Val(text);
  if (typed > 15 && typed <= session_.CurrentUser.ageNow) {
    ui_.message(kAgeAheadTooLowMessage, kMessageTitle);
    return;
  }
  const std::optional<int16_t> age = typedValue<int16_t>(text);
  if (!age || *age > kLastAge) {
    ui_.message(kAgeAheadTooHighMessage, kMessageTitle);
    form_.setText(c::kAgeAhead, "");
    return;
  }
  session_.AgeAhead = *age;
  session_.AgeAheadEdited = 1;
  form_.setText(c::kChangeAges, "Compute Risk at Above Revised Ages");
}

// Changes tried from here go into a trial record, never into the saved one.
void ResultsScreen::startWhatIf() {
  session_.startTrial();
}

void ResultsScreen::handOver(ScreenId next, bool hideThis) {
  session_.SavedWindowState = ui::windowStateCode(form_);
  if (hideThis) form_.hide();
  weightChangeOpen_ = next == ScreenId::SmokeWeight;
  navigator_.open(next);
}

void ResultsScreen::leaveForSelection() {
  form_.hide();
  navigator_.open(ScreenId::UserSelection);
}

// The weight window opens beside the results, which stay on the screen.
void ResultsScreen::weightSmokingClicked() {
  startWhatIf();
  handOver(ScreenId::SmokeWeight, false);
}

void ResultsScreen::exerciseClicked() {
  startWhatIf();
  handOver(ScreenId::Exercise, true);
}

void ResultsScreen::femaleFactorsClicked() {
  startWhatIf();
  handOver(ScreenId::Female, true);
}

void ResultsScreen::exploreHabitsClicked() {
  if (session_.IsFemale == 0) return;
  startWhatIf();
  handOver(ScreenId::Female, true);
}

void ResultsScreen::otherFactorsClicked() {
  startWhatIf();
  handOver(ScreenId::OtherTests, true);
}

// "More Help Info": the results' help text beside the results.
void ResultsScreen::moreHelpClicked() {
  session_.HelpTopic = HelpTopic::Results;
  session_.SavedWindowState = ui::windowStateCode(form_);
  navigator_.open(ScreenId::HelpViewer);
}

void ResultsScreen::helpInfoClicked() {
  session_.HelpTourOn = 1;
  session_.BaselineWellDays = 0;
  session_.GroupRisksStored = 0;
  session_.WhatIfMode = 1;
  session_.SavedWindowState = ui::windowStateCode(form_);
  tour_.trigger(TourPageId::Results, true);
}

// ---- Diets, foods and supplements. ----

void ResultsScreen::anotherDietClicked() {
  session_.leaveWhatIf();
  session_.DietCompareMode = DietCompare::None;
  handOver(ScreenId::DietChoice, true);
}

void ResultsScreen::vsOtherDietClicked() {
  session_.leaveWhatIf();
  session_.DietCompareMode = DietCompare::OtherDiet;
  handOver(ScreenId::DietChoice, true);
}

// The diet as it stands, in what-if mode: the next line entered is the food
// valued (the lines already there count as loaded).
void ResultsScreen::valueFoodClicked() {
  tour_.trigger(TourPageId::FoodValued, false);
  session_.startValuingFood();
  handOver(ScreenId::DietEntry, true);
}

void ResultsScreen::valueSupplementsClicked() {
  tour_.trigger(TourPageId::Supplements, false);
  session_.DietCompareMode = DietCompare::Supplements;
  startWhatIf();
  handOver(ScreenId::DietCheck, true);
}

// The diet summary while it is being compared, else the deficiency screen.
ScreenId ResultsScreen::dietAnalysisScreen() const {
  return session_.DietCompareMode == DietCompare::Summary ? ScreenId::DietSummary
                                                          : ScreenId::Deficiency;
}

void ResultsScreen::dietAnalysisClicked() {
  if (session_.DemoMode != 0 || session_.HelpTourOn != 0) {
    form_.setWindowState(ui::WindowState::Normal);
  }
  handOver(dietAnalysisScreen(), true);
}

// ---- Benefit and disease views. ----

void ResultsScreen::saveReportClicked() {
  if (!resultsShown_) return;
  const std::string date = todayIsoDate();
  const std::optional<std::string> path =
      ui_.askSavePdf("Save Report", reportFileName(session_, date));
  if (!path) return;
  const ui::Report report =
      resultsReport(session_, session_.Forecast, chartsComplete_, average_, date);
  if (ui_.saveReport(report, *path)) ui_.message("The report was saved as " + *path, kMessageTitle);
}

void ResultsScreen::showView(int kind, int first, int last) {
  namespace k = view_kind;
  Engine& engine = session_.Forecast;
  // The colon view alone leaves the saved window state as it was.
  if (kind != k::kColonCancer) session_.SavedWindowState = ui::windowStateCode(form_);
  if (kind == k::kHeart || kind == k::kAllDiseases) resultsView_ = 1;
  if (kind == k::kAllDiseases) form_.setText(c::kOtherFactors, "Various Good Habit Risks");
  viewKind_ = kind;
  engine.DietWellDaysPotential = dietWellDaysPotential(engine);
  if (session_.DietCompareMode == DietCompare::None) {
    engine.FirstDietWellDaysPotential = engine.DietWellDaysPotential;
  }
  const BenefitView view = benefitView(session_, engine, kind, FactorRange{first, last});
  form_.setChart(results_charts::kChanges,
                 habitChangeChart(engine, kind, session_.IsFemale != 0, chartsComplete_));
  form_.setTitle(kBenefitWindowTitle);
  form_.setText(c::kTitleLine, view.titleLine);
  form_.setItems(c::kList, view.lines);
  form_.setText(c::kListAll, "To Main Results");
  engine.ListAllMode = 1;
  session_.AgeAheadEdited = 0;
  for (const char* control : kMainViewControls) form_.setVisible(control, false);
  for (const char* button : kViewButtons) form_.setVisible(button, false);
  for (const char* button : kDietButtons) form_.setVisible(button, false);
  form_.setVisible(c::kFemaleFactors, false);
  form_.setVisible(c::kAgeAheadLabel, false);
}

void ResultsScreen::openView(int kind) {
  const std::optional<FactorRange> range = viewRange(kind, session_.IsFemale != 0);
  if (range) showView(kind, range->first, range->last);
}

void ResultsScreen::heartDiseasesClicked() {
  openView(view_kind::kHeart);
}
void ResultsScreen::lungCancerClicked() {
  openView(view_kind::kLungCancer);
}
void ResultsScreen::breastCancerClicked() {
  openView(view_kind::kBreastCancer);
}
void ResultsScreen::colonCancerClicked() {
  openView(view_kind::kColonCancer);
}
void ResultsScreen::genitalCancerClicked() {
  openView(view_kind::kGenitalCancer);
}
void ResultsScreen::diabetesClicked() {
  openView(view_kind::kDiabetes);
}
void ResultsScreen::dementiaClicked() {
  openView(view_kind::kDementia);
}
void ResultsScreen::macularClicked() {
  openView(view_kind::kMacular);
}
void ResultsScreen::moreWellDaysClicked() {
  openView(view_kind::kAllDiseases);
}

}  // namespace quorvel
