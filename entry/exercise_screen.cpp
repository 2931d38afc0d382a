#include "entry/exercise_screen.h"

#include <algorithm>

#include "entry/typed_entry.h"
#include "records/number_picture.h"
#include "records/vb_number.h"
#include "shell/calories.h"
#include "shell/help_topics.h"
#include "shell/screen_steps.h"
#include "shell/user_store.h"
#include "ui/window_placement.h"

namespace quorvel {

namespace c = exercise_controls;

namespace exercise_controls {

const ActivityControls& controlsOf(Activity activity) {
  // In the order of Activity: walking, running, other aerobic, weights, sports.
  static constexpr const ActivityControls* kControls[] = {&kWalking, &kRunning, &kAerobic,
                                                          &kWeights, &kSports};
  return *kControls[static_cast<std::size_t>(activity)];
}

std::string choiceControl(Activity activity, uint8_t code) {
  return controlsOf(activity).choicePrefix + std::to_string(code);
}

}  // namespace exercise_controls

namespace {

constexpr const char* kTitle = " ENTRY of USER EXERCISE and ESTIMATE of CARDIOFITNESS";
constexpr const char* kRangeMessage = ExerciseScreen::kEntryError;
constexpr const char* kHeartRateLabel =
    " Usual Exercise Heart Rate During Above Exercise, if Known,  Beats / Minute";
constexpr const char* kThisActivityCaption = "This Activity";
constexpr const char* kRestingReminder =
    "If not now known, please take your heart rate in the morning before breakfast"
    "and before any exercise after resting quietly or 2 or more minutes and enter it here later";
constexpr const char* kMinimumEntryQuestion =
    "This completes minimim entry needed for a Quorvel result. Enter YES to continue entries, NO "
    "to return to Start";

// Captions and messages of one activity.
struct ActivityTexts {
  const char* minutesCaption;
  const char* choiceCaption;
  const char* name;  // the This-Activity label while it shows this activity
  const char* missingMinutes;
  const char* missingIntensity;
};

const ActivityTexts& textsOf(Activity activity) {
  static constexpr ActivityTexts kWalk{
      "Aerobic Walking, in sessions of at least 3 steady minutes or more, Minutes/ Week",
      "Rate in Miles/Hour", "      Walking", "Must enter walking minutes per Week",
      "Must enter walking intensity"};
  static constexpr ActivityTexts kRun{"Jogging or Running Minutes/ Week", "Rate in Miles/Hour",
                                      "      Running", "Must enter running minutes per Week",
                                      "Must enter running intensity"};
  static constexpr ActivityTexts kAerobic{
      "Other Aerobic Exercise as swimming, bicycling etc. Minutes/ Week", "Intensity",
      "      Aerobics", "Must enter steady aerobic minutes per Week",
      "Must enter steady aerobics intensity"};
  static constexpr ActivityTexts kWeights{"  Weights Calisthenics etc, Minutes per Week",
                                          "   Intensity", "      Weights",
                                          "Must enter weights+calisthenics minutes per Week",
                                          "Must enter weights+calisthenics intensity"};
  static constexpr ActivityTexts kSports{
      "Sports as Tennis, Volley Ball, Golf Minutes/ Week", "   Intensity", "       Sports",
      "Must enter sports minutes per Week", "Must enter sports intensity"};
  // In the order of Activity.
  static constexpr const ActivityTexts* kTexts[] = {&kWalk, &kRun, &kAerobic, &kWeights, &kSports};
  return *kTexts[static_cast<std::size_t>(activity)];
}

// A box shows a stored count only when it is above 0.
std::string countText(long value) {
  return value > 0 ? std::to_string(value) : std::string();
}

}  // namespace

ExerciseScreen::ExerciseScreen(Session& session, ui::Ui& ui, ui::FormView& form,
                               Navigator& navigator)
    : session_(session), ui_(ui), form_(form), navigator_(navigator) {
  form_.setTitle(kTitle);
  for (Activity activity : kActivities) {
    const c::ActivityControls& controls = c::controlsOf(activity);
    const ActivityTexts& texts = textsOf(activity);
    form_.setText(controls.minutesLabel, texts.minutesCaption);
    form_.setText(controls.choiceCaption, texts.choiceCaption);
    for (const ActivityChoice& choice : activityChoices(activity)) {
      form_.setText(c::choiceControl(activity, choice.code), choice.caption);
    }
    if (controls.heartRateLabel != nullptr) form_.setText(controls.heartRateLabel, kHeartRateLabel);
  }
  form_.setText(c::kRestingLabel, "Your Low Resting Heart Rate, in Morning before Breakfast");
  form_.setText(c::kStepsLabel, "Step Count, Usual No/Day");
  form_.setText(c::kMaxRateLabel, " 85% Max      HR");
  form_.setText(c::kPulsePointsHeading, "Pulse Points/Week");
  form_.setText(c::kCaloriesHeading, "Calories/Day");
  form_.setText(c::kThisActivity, kThisActivityCaption);
  form_.setText(c::kTotals, "Totals");
  form_.setText(c::kCfrLabel, "Exercise Cardiofitness Ratio, CFR");
  form_.setText(c::kGeneticFactorLabel, "CFR Genetic Factor");
  form_.setText(c::kActualCfrLabel, "Actual CFR");
  form_.setText(c::kContinue, "Continue");
  form_.setText(c::kBackToStart, "Back To Start");
  form_.setText(c::kFitness, "Enter Fitness Measure ");
  form_.setText(c::kHelp, "Help-Info");
}

void ExerciseScreen::calcfit1() {
  UserRecord& user = session_.userBeingEdited();
  ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), ui::kScreenFraction);
  form_.show();
  for (const char* box :
       {c::kActivityPulsePoints, c::kActivityCalories, c::kTotalPulsePoints, c::kTotalCalories}) {
    form_.setText(box, "0");
  }
  form_.setText(c::kThisActivity, kThisActivityCaption);
  shown_.reset();
  maxExerciseRate_ = quorvel::maxExerciseRate(user.ageNow);
  form_.setText(c::kMaxRate, std::to_string(maxExerciseRate_));
  restScale_ = quorvel::restScale(user.restingHeartRate);
  form_.setText(c::kContinue, session_.WhatIfMode ? "Return to Results" : "Continue");
  if (const auto basal = exerciseBasalCalories(user)) session_.BasalCalories = *basal;
  showEntries();
  // Every activity is redone; the boxes then show the last one with a choice or a heart rate.
  std::optional<Activity> last;
  for (Activity activity : kActivities) {
    computeActivity(activity, false);
    if (isNamed(activity)) last = activity;
  }
  if (last) showActivity(*last);
}

void ExerciseScreen::showEntries() {
  UserRecord& user = session_.userBeingEdited();
  for (Activity activity : kActivities) {
    const c::ActivityControls& controls = c::controlsOf(activity);
    const ActivityEntries entries = activityEntries(user, activity);
    form_.setText(controls.minutes, countText(entries.minutes));
    for (const ActivityChoice& choice : activityChoices(activity)) {
      form_.setChecked(c::choiceControl(activity, choice.code), choice.code == entries.code);
    }
    if (controls.heartRate != nullptr)
      form_.setText(controls.heartRate, countText(entries.heartRate));
  }
  form_.setText(c::kSteps, countText(user.stepsPerDay));
  form_.setText(c::kResting, countText(user.restingHeartRate));
}

double ExerciseScreen::relativeWeightFor(Activity activity) const {
  if (activity == Activity::Walking) return session_.Body.RelativeWeight;
  const UserRecord& user = session_.userBeingEdited();
  const int age = std::clamp<int>(user.ageNow, 1, kMaxAge);
  const double average = session_.Body.AverageWeightByAge[static_cast<std::size_t>(age)];
  return average > 0 ? user.weightLb / average : 0.0;
}

void ExerciseScreen::holdHeartRateToMaximum(Activity activity) {
  uint8_t* rate = heartRateMember(session_.userBeingEdited(), activity);
  if (rate == nullptr || *rate <= maxExerciseRate_) return;
  *rate = static_cast<uint8_t>(maxExerciseRate_);
  form_.setText(c::controlsOf(activity).heartRate, std::to_string(maxExerciseRate_));
  ui_.message("This Heart Rate entered is Above the 85% of Maximum Heart Rate of" +
                  Str(maxExerciseRate_) +
                  "    Thus the 85% of maximum value is assumed for this Heart Rate entry",
              kMessageTitle);
}

void ExerciseScreen::computeActivity(Activity activity, bool display) {
  UserRecord& user = session_.userBeingEdited();
  if (minutesMember(user, activity) == 0) {
    for (const ActivityChoice& choice : activityChoices(activity)) {
      form_.setChecked(c::choiceControl(activity, choice.code), false);
    }
    codeMember(user, activity) = 0;
    if (uint8_t* rate = heartRateMember(user, activity)) {
      *rate = 0;
      form_.setText(c::controlsOf(activity).heartRate, "");
    }
  }
  holdHeartRateToMaximum(activity);
  const ActivityEntries entries = activityEntries(user, activity);
  const ActivityInput input{entries.minutes,       entries.code, entries.heartRate,
                            user.restingHeartRate, restScale_,   relativeWeightFor(activity)};
  storeActivityFigures(user, activity, activityFigures(activity, input));
  if (display) showActivity(activity);
  computeTotals();
}

bool ExerciseScreen::isNamed(Activity activity) const {
  const ActivityEntries entries = activityEntries(session_.userBeingEdited(), activity);
  return entries.code != 0 || entries.heartRate != 0;
}

void ExerciseScreen::showActivity(Activity activity) {
  // An activity without a choice or a heart rate shows 0 under the plain caption.
  const bool named = isNamed(activity);
  const ActivityFigures figures =
      named ? storedActivityFigures(session_.userBeingEdited(), activity) : ActivityFigures{};
  form_.setText(c::kThisActivity, named ? textsOf(activity).name : kThisActivityCaption);
  form_.setText(c::kActivityPulsePoints, std::to_string(figures.pulsePoints));
  form_.setText(c::kActivityCalories, std::to_string(figures.calories));
  if (named) {
    shown_ = activity;
  } else {
    shown_.reset();
  }
}

void ExerciseScreen::computeTotals() {
  UserRecord& user = session_.userBeingEdited();
  const ExerciseTotals totals = exerciseTotals(user, session_.Body.RelativeWeight);
  storeTotals(user, totals);
  form_.setText(c::kTotalPulsePoints, std::to_string(totals.allPulsePoints()));
  form_.setText(c::kTotalCalories, std::to_string(totals.allCalories()));
  const auto rounded = static_cast<long>(Int(static_cast<double>(totals.exerciseCfr) + 0.5));
  form_.setText(c::kCfr, std::to_string(rounded) + " ");
  form_.setText(c::kCfrRating, cfrRating(totals.exerciseCfr));
  showGeneticFactor();
  session_.AverageCalories = averageCalories(user, session_.BasalCalories);
}

void ExerciseScreen::showGeneticFactor() {
  const UserRecord& user = session_.userBeingEdited();
  const bool shown = user.cfrGeneticFactor != 0;
  for (const char* control :
       {c::kGeneticFactorLabel, c::kGeneticFactor, c::kActualCfrLabel, c::kActualCfr}) {
    form_.setVisible(control, shown);
  }
  if (!shown) return;
  form_.setText(c::kGeneticFactor, formatPictureSingle(user.cfrGeneticFactor, "0.00"));
  form_.setText(c::kActualCfr, std::to_string(actualCfr(user.cfrGeneticFactor, user.exerciseCfr)));
}

template <typename T>
bool ExerciseScreen::storeEntry(std::string_view control, std::string_view text, T& member) {
  // Minutes, heart rates and steps are counts: a negative one is refused like one too large.
  const std::optional<T> value = typedValue<T>(text);
  if (value && *value >= 0) {
    member = *value;
    return true;
  }
  ui_.message(kRangeMessage, kMessageTitle);
  form_.setText(control, "");
  member = 0;
  return false;
}

void ExerciseScreen::minutesChanged(Activity activity, std::string_view text) {
  storeEntry(c::controlsOf(activity).minutes, text,
             minutesMember(session_.userBeingEdited(), activity));
  computeActivity(activity);
}

void ExerciseScreen::heartRateChanged(Activity activity, std::string_view text) {
  uint8_t* rate = heartRateMember(session_.userBeingEdited(), activity);
  if (rate == nullptr) return;
  storeEntry(c::controlsOf(activity).heartRate, text, *rate);
  computeActivity(activity);
}

void ExerciseScreen::choiceClicked(Activity activity, uint8_t code) {
  if (findChoice(activity, code) == nullptr) return;
  codeMember(session_.userBeingEdited(), activity) = code;
  form_.setChecked(c::choiceControl(activity, code), true);
  computeActivity(activity);
}

void ExerciseScreen::restingHeartRateChanged(std::string_view text) {
  storeEntry(c::kResting, text, session_.userBeingEdited().restingHeartRate);
  // Every activity with a heart rate depends on the resting rate; the one shown is redone last
  // so the This-Activity boxes keep showing it.
  for (Activity activity : kActivities) {
    if (activity != shown_) computeActivity(activity, false);
  }
  if (shown_) computeActivity(*shown_);
}

void ExerciseScreen::stepsChanged(std::string_view text) {
  storeEntry(c::kSteps, text, session_.userBeingEdited().stepsPerDay);
}

bool ExerciseScreen::entriesComplete(Exit exit) {
  for (Activity activity : kActivities) {
    const ActivityEntries entries = activityEntries(session_.userBeingEdited(), activity);
    if (entries.code != 0 && entries.minutes == 0) {
      ui_.message(textsOf(activity).missingMinutes, kMessageTitle);
      return false;
    }
    // A known heart rate stands in for the intensity, except for the fitness tests.
    const bool rateGiven = exit != Exit::Fitness && entries.heartRate != 0;
    if (entries.minutes > 0 && entries.code == 0 && !rateGiven) {
      ui_.message(textsOf(activity).missingIntensity, kMessageTitle);
      return false;
    }
  }
  return true;
}

void ExerciseScreen::remindRestingRate(Exit exit) {
  if (session_.userBeingEdited().restingHeartRate != 0) return;
  if (exit == Exit::Continue && session_.DemoMode) return;
  ui_.message(kRestingReminder, kMessageTitle);
}

bool ExerciseScreen::leave(Exit exit) {
  if (!entriesComplete(exit)) return false;
  remindRestingRate(exit);
  const Status status = saveCurrentUser(session_);
  if (!status.ok()) ui_.message(status.message(), kMessageTitle);
  return true;
}

void ExerciseScreen::handOver(ScreenId next) {
  leaveScreen(session_, form_, navigator_, next);
}

void ExerciseScreen::continueClicked() {
  if (!leave(Exit::Continue)) return;
  if (session_.WhatIfMode) {
    handOver(ScreenId::Results);
    return;
  }
  if (session_.userBeingEdited().stressScore != 0) {
    handOver(ScreenId::Disease);
    return;
  }
  // A first pass through the entry chain: the forecast can already be computed.
  const bool moreEntries = ui_.askYesNo(kMinimumEntryQuestion, kMessageTitle, ui::Preset::Yes);
  handOver(moreEntries ? ScreenId::Disease : ScreenId::UserSelection);
}

void ExerciseScreen::backToStartClicked() {
  if (leave(Exit::BackToStart)) handOver(ScreenId::UserSelection);
}

void ExerciseScreen::fitnessClicked() {
  if (leave(Exit::Fitness)) handOver(ScreenId::FitnessTests);
}

void ExerciseScreen::helpClicked() {
  session_.HelpTopic = HelpTopic::Exercise;
  navigator_.open(ScreenId::HelpViewer);
}

}  // namespace quorvel
