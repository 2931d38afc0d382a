#include "entry/fitness_tests_screen.h"

#include <algorithm>
#include <optional>
#include <string>

#include "entry/typed_entry.h"
#include "records/number_picture.h"
#include "records/vb_number.h"
#include "shell/help_topics.h"
#include "shell/screen_steps.h"
#include "shell/user_store.h"
#include "ui/window_placement.h"

namespace quorvel {

namespace c = fitness_tests_controls;

namespace {

constexpr std::string_view kRangeMessage = FitnessTestsScreen::kEntryError;
constexpr std::string_view kEntryErrorTitle = "Entry Error";

// A typed heart rate, Bruce level or VO2 max: a whole number 0..254 (255 and
// more are no test result); nothing when the typed number lies outside.
std::optional<uint8_t> typedTestValue(std::string_view text) {
  const std::optional<uint8_t> value = typedValue<uint8_t>(text);
  if (!value || *value == 255) return std::nullopt;
  return value;
}

std::string wholeNumber(int value) {
  return std::to_string(value);
}

struct TestOption {
  TreadmillSetting test;
  const char* control;
};
constexpr TestOption kTestOptions[] = {{TreadmillSetting::A, c::kTestA},
                                       {TreadmillSetting::B, c::kTestB},
                                       {TreadmillSetting::C, c::kTestC}};

}  // namespace

FitnessTestsScreen::FitnessTestsScreen(Session& session, ui::Ui& ui, ui::FormView& form,
                                       Navigator& navigator)
    : session_(session), ui_(ui), form_(form), navigator_(navigator) {
  form_.setTitle("CARDIOFITNESS TESTS and the CFR");
  form_.setText(c::kTestUsed, "Test Used");
  form_.setText(c::kTestA, "Test A  No Incline, 3.5 mph");
  form_.setText(c::kTestB, "Test B  2% Incline, 3.5 mph");
  form_.setText(c::kTestC, "Test C  5% Incline, 3.3 mph");
  form_.setText(c::kTreadmillRateLabel, "Heart rate at 3 minutes");
  form_.setText(c::kBicycle, "From a  Bicyle Test");
  form_.setText(c::kBicycleRateLabel, "Heart Rate at 3 Minutes");
  form_.setText(c::kLoadLabel, "Load");
  form_.setText(c::kKpm, "KPM or");
  form_.setText(c::kWatts, "Watts");
  form_.setText(c::kBruce, "From the Bruce Method");
  form_.setText(c::kBruceLevelLabel, "Highest Level Attained");
  form_.setText(c::kBruceMinutesLabel, "Minutes into Last Level");
  form_.setText(c::kVo2MaxLabel, "VO2 Max Measured by any method");
  form_.setText(c::kTreadmillCfrLabel, "Treadmill      Basis");
  form_.setText(c::kBicycleCfrLabel, "From Bicycle");
  form_.setText(c::kBruceCfrLabel, "Bruce");
  form_.setText(c::kVo2CfrLabel, "VO2 Max");
  form_.setText(c::kAverageCfrLabel, "Avg Other Tests");
  form_.setText(c::kExerciseCfrLabel, "Exercise");
  form_.setText(c::kMustCalculate,
                "You MUST Click CALCULATE button at right following completion of each test "
                "entry to compute a result.");
  form_.setText(c::kScale, " 90 is poor;  100 averge;  115 good;  130 excellent");
  form_.setText(c::kCalculate, "CALCULATE");
  form_.setText(c::kReset, "Reset Entries");
  form_.setText(c::kBackToExercise, "Back to Exercise");
  form_.setText(c::kContinue, "Continue");
  form_.setText(c::kReturnToStart, "Return to Start");
  form_.setText(c::kInfo, "Info: Quorvel Fitness Tests");
}

bool FitnessTestsScreen::male() const {
  return session_.userBeingEdited().sexCode.trimmed() == "M";
}

bool FitnessTestsScreen::female() const {
  return session_.userBeingEdited().sexCode.trimmed() == "F";
}

void FitnessTestsScreen::refuse(const char* control) {
  ui_.message(kRangeMessage, kMessageTitle);
  form_.setText(control, "");
}

// --- prepare --------------------------------------------------------------------------------

void FitnessTestsScreen::calcfit3() {
  ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), ui::kScreenFraction);
  form_.show();
  form_.setText(c::kReturnToStart, session_.WhatIfMode ? "ReCompute Results" : "Return to Start");
  entries_ = FitnessTestEntries{};
  for (const char* box : c::kBoxes) form_.setText(box, "");
  form_.setEnabled(c::kBicycleRate, true);
  clearTestChoice();
  clearLoadEntry();
  enableLoadEntry(false);

  UserRecord& user = session_.userBeingEdited();
  if (user.vo2Max != 0) form_.setText(c::kVo2Max, wholeNumber(user.vo2Max));
  if (user.bicycleCfr > 10) form_.setText(c::kBicycleCfr, wholeNumber(user.bicycleCfr));
  if (user.treadmillCfr > 10) {
    user.treadmillCfr = static_cast<float>(roundHalfEven(user.treadmillCfr));
    form_.setText(c::kTreadmillCfr, wholeNumber(static_cast<int>(user.treadmillCfr)));
  }
  if (user.bruceCfr != 0) form_.setText(c::kBruceCfr, wholeNumber(user.bruceCfr));
  if (user.exerciseCfr > 0) {
    form_.setText(c::kExerciseCfr, formatPictureSingle(user.exerciseCfr, "###.#"));
  }
  calculate();
  entries_.NeedsCalculate = false;
}

// --- choices ----------------------------------------------------------------------------------

void FitnessTestsScreen::clearTestChoice() {
  entries_.TreadmillTest = TreadmillSetting::None;
  entries_.TreadmillRate = 0;
  for (const TestOption& option : kTestOptions) {
    form_.setEnabled(option.control, true);
    form_.setChecked(option.control, false);
  }
  form_.setEnabled(c::kTreadmillRateLabel, false);
  form_.setEnabled(c::kTreadmillRate, false);
}

void FitnessTestsScreen::chooseTest(TreadmillSetting test) {
  entries_.TreadmillTest = test;
  for (const TestOption& option : kTestOptions) {
    form_.setChecked(option.control, option.test == test);
  }
  // A new setting needs a new heart rate.
  entries_.TreadmillRate = 0;
  form_.setText(c::kTreadmillRate, "");
  form_.setEnabled(c::kTreadmillRate, true);
  form_.setEnabled(c::kTreadmillRateLabel, true);
}

void FitnessTestsScreen::testAClicked() {
  chooseTest(TreadmillSetting::A);
}
void FitnessTestsScreen::testBClicked() {
  chooseTest(TreadmillSetting::B);
}
void FitnessTestsScreen::testCClicked() {
  chooseTest(TreadmillSetting::C);
}

void FitnessTestsScreen::enableLoadEntry(bool enabled) {
  for (const char* control : {c::kLoadLabel, c::kLoad, c::kKpm, c::kWatts}) {
    form_.setEnabled(control, enabled);
  }
}

void FitnessTestsScreen::clearLoadEntry() {
  entries_.BicycleLoad = 0;
  entries_.LoadUnit = ' ';
  form_.setText(c::kLoad, "");
  form_.setChecked(c::kKpm, false);
  form_.setChecked(c::kWatts, false);
}

void FitnessTestsScreen::chooseLoadUnit(char unit) {
  entries_.LoadUnit = unit;
  form_.setChecked(c::kKpm, unit == 'K');
  form_.setChecked(c::kWatts, unit == 'W');
}

void FitnessTestsScreen::kpmClicked() {
  chooseLoadUnit('K');
}
void FitnessTestsScreen::wattsClicked() {
  chooseLoadUnit('W');
}

// --- typed boxes ------------------------------------------------------------------------------

void FitnessTestsScreen::treadmillRateChanged(std::string_view text) {
  const std::optional<uint8_t> rate = typedTestValue(text);
  if (!rate) {
    entries_.TreadmillRate = 0;
    refuse(c::kTreadmillRate);
    return;
  }
  entries_.TreadmillRate = *rate;
  calculate();
  entries_.NeedsCalculate = true;
}

void FitnessTestsScreen::bicycleRateChanged(std::string_view text) {
  const std::optional<uint8_t> rate = typedTestValue(text);
  if (!rate) {
    entries_.BicycleRate = 0;
    refuse(c::kBicycleRate);
    return;
  }
  entries_.BicycleRate = *rate;
  // The load belongs to this heart rate: it is typed again after it.
  clearLoadEntry();
  enableLoadEntry(true);
  entries_.NeedsCalculate = true;
}

void FitnessTestsScreen::loadChanged(std::string_view text) {
  const std::optional<int16_t> load = typedValue<int16_t>(text);
  if (!load) {
    entries_.BicycleLoad = 0;
    refuse(c::kLoad);
    return;
  }
  entries_.BicycleLoad = *load;
  entries_.NeedsCalculate = false;
}

void FitnessTestsScreen::bruceLevelChanged(std::string_view text) {
  const std::optional<uint8_t> level = typedTestValue(text);
  if (!level) {
    entries_.BruceLevel = 0;
    refuse(c::kBruceLevel);
    return;
  }
  entries_.BruceLevel = *level;
  entries_.BruceMinutes = FitnessTestEntries::kMinutesNotEntered;
  entries_.NeedsCalculate = true;
}

void FitnessTestsScreen::bruceMinutesChanged(std::string_view text) {
  const double minutes = Val(text);
  if (minutes < 0) {
    entries_.BruceMinutes = 0;
    refuse(c::kBruceMinutes);
    return;
  }
  entries_.BruceMinutes = static_cast<float>(std::min(minutes, kBruceLevelMinutes));
}

void FitnessTestsScreen::vo2MaxChanged(std::string_view text) {
  const std::optional<uint8_t> value = typedValue<uint8_t>(text);
  if (!value || *value > kMaxVo2Max) {
    refuse(c::kVo2Max);
    return;
  }
  // Below 11 is taken as a number still being typed.
  if (*value >= kMinVo2Max) session_.userBeingEdited().vo2Max = *value;
}

// --- the calculation --------------------------------------------------------------------------

FitnessTestsScreen::Outcome FitnessTestsScreen::calculate() {
  if (entries_.TreadmillRate != 0) treadmillStep();
  if (entries_.BicycleRate != 0 && !bicycleStep()) return Outcome::EntryError;
  if (entries_.BruceLevel != 0) {
    const Outcome bruce = bruceStep();
    if (bruce != Outcome::Completed) return bruce;
  }
  if (session_.userBeingEdited().vo2Max > kVo2CfrAbove) vo2Step();
  averageAndSave();
  entries_.NeedsCalculate = false;
  return Outcome::Completed;
}

void FitnessTestsScreen::treadmillStep() {
  const TreadmillSetting test = entries_.TreadmillTest;
  const std::optional<float> cfr = treadmillTestCfr(test, male(), entries_.TreadmillRate);
  if (!cfr) return;
  if (female()) {
    if (const auto warning = treadmillRateWarning(test, entries_.TreadmillRate)) {
      ui_.message(*warning, kMessageTitle);
    }
  }
  session_.userBeingEdited().treadmillCfr = *cfr;
  form_.setText(c::kTreadmillCfr,
                *cfr > kTreadmillShownAbove ? formatPictureSingle(*cfr, "###") : "Err");
}

bool FitnessTestsScreen::bicycleEntriesValid() {
  struct Check {
    bool failed;
    std::string_view text;
    std::string_view title;
  };
  const int rate = entries_.BicycleRate;
  const int load = entries_.BicycleLoad;
  const char unit = entries_.LoadUnit;
  const Check checks[] = {
      {load == 0, "You must enter bicyle load", kEntryErrorTitle},
      {rate > kMaxBicycleRate || rate < kMinBicycleRate, "Error in Bicycle Heart Rate Entry",
       kMessageTitle},
      {unit != 'K' && unit != 'W', "You must designate Bicyle Load as KPM or Watts",
       kEntryErrorTitle},
      {unit == 'K' && (load < kMinKpmLoad || load > kMaxKpmLoad), "Error in Bicyle Load Entry",
       kMessageTitle},
      {unit == 'W' && (load < kMinWattLoad || load > kMaxWattLoad),
       "Error in Bicyle Load or KPM or Watts Entry", kMessageTitle},
  };
  for (const Check& check : checks) {
    if (check.failed) {
      ui_.message(check.text, check.title);
      return false;
    }
  }
  return true;
}

bool FitnessTestsScreen::bicycleStep() {
  if (!bicycleEntriesValid()) return false;
  UserRecord& user = session_.userBeingEdited();
  user.bicycleCfr = 0;
  form_.setText(c::kBicycleCfr, "");
  if (user.weightLb <= 0) return true;
  const double v = bicycleValue(entries_.BicycleRate, entries_.BicycleLoad,
                                entries_.LoadUnit == 'W', user.weightLb);
  const std::optional<uint8_t> cfr = bicycleTestCfr(v, female());
  if (!cfr) {
    ui_.message("Probable Entry Error: Please recheck", kMessageTitle);
    return false;
  }
  user.bicycleCfr = *cfr;
  form_.setText(c::kBicycleCfr, wholeNumber(*cfr));
  return true;
}

FitnessTestsScreen::Outcome FitnessTestsScreen::bruceStep() {
  if (entries_.BruceMinutes == FitnessTestEntries::kMinutesNotEntered) {
    // The level was just typed: the next calculation takes it, with the minutes typed by then.
    entries_.BruceMinutes = 0;
    return Outcome::EndedEarly;
  }
  if (entries_.BruceLevel > kMaxBruceLevel) {
    ui_.message("Error on Bruce highest level entered", kMessageTitle);
    return Outcome::EntryError;
  }
  UserRecord& user = session_.userBeingEdited();
  user.bruceCfr = bruceTestCfr(entries_.BruceLevel, entries_.BruceMinutes, male(), user.ageNow);
  form_.setText(c::kBruceCfr, user.bruceCfr > 10 ? wholeNumber(user.bruceCfr) : "");
  return Outcome::Completed;
}

void FitnessTestsScreen::vo2Step() {
  UserRecord& user = session_.userBeingEdited();
  user.vo2Cfr = vo2MaxCfr(user.vo2Max, male(), user.ageNow);
  form_.setText(c::kVo2Cfr, wholeNumber(user.vo2Cfr));
}

void FitnessTestsScreen::averageAndSave() {
  UserRecord& user = session_.userBeingEdited();
  const std::optional<double> average =
      otherTestsAverage(user.vo2Cfr, user.bicycleCfr, user.bruceCfr);
  form_.setText(c::kAverageCfr, average ? formatPicture(*average, "###") : "");
  user.testCfr = testCfrFrom(user.treadmillCfr, average);
  user.cfrGeneticFactor = cfrGeneticFactorOf(user.testCfr, user.exerciseCfr);
  const Status status = saveCurrentUser(session_);
  if (!status.ok()) ui_.message(status.message(), kMessageTitle);
}

// --- buttons ----------------------------------------------------------------------------------

void FitnessTestsScreen::calculateClicked() {
  entries_.NeedsCalculate = false;
  calculate();
}

void FitnessTestsScreen::resetClicked() {
  UserRecord& user = session_.userBeingEdited();
  user.bicycleCfr = 0;
  user.treadmillCfr = 0;
  user.bruceCfr = 0;
  user.vo2Cfr = 0;
  user.vo2Max = 0;
  entries_.BicycleRate = 0;
  entries_.BruceLevel = 0;
  entries_.BruceMinutes = 0;
  // Every entry box is emptied so that none shows a value no longer in use.
  for (const char* box : c::kBoxes) {
    if (box != c::kAverageCfr && box != c::kExerciseCfr) form_.setText(box, "");
  }
  clearTestChoice();
  clearLoadEntry();
  enableLoadEntry(false);
  calculate();
}

void FitnessTestsScreen::leave(ScreenId next, bool mustBeCalculated) {
  if (mustBeCalculated && entries_.NeedsCalculate) {
    ui_.message("Click Calculate First to Calculate Some Results", "Possible Error");
    return;
  }
  // An entry error is shown and ends the calculation there; what was computed
  // before it is averaged and kept, and the screen is left as asked (it never
  // holds a person who only wants to go on).
  if (calculate() != Outcome::Completed) averageAndSave();
  leaveScreen(session_, form_, navigator_, next);
}

void FitnessTestsScreen::backToExerciseClicked() {
  leave(ScreenId::Exercise, false);
}

void FitnessTestsScreen::continueClicked() {
  leave(ScreenId::FitnessSummary, true);
}

void FitnessTestsScreen::returnToStartClicked() {
  leave(session_.WhatIfMode ? ScreenId::Results : ScreenId::UserSelection, true);
}

void FitnessTestsScreen::infoClicked() {
  session_.HelpTopic = HelpTopic::FitnessTests;
  navigator_.open(ScreenId::HelpViewer);
}

}  // namespace quorvel
