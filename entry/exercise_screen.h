// The exercise screen (Form18Exercise): the week's exercise in five activities,
// the heart rates during them, the resting heart rate and the daily steps. As
// the person types it recomputes the pulse points and calories of the activity
// changed, the totals with home and job activity, the cardiofitness ratio (CFR)
// with its rating and the average calories per day, all kept in CurrentUser.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "entry/exercise_calc.h"
#include "shell/screen.h"
#include "shell/session.h"
#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel {

namespace exercise_controls {

// The controls of one activity. Its choices are named choicePrefix followed
// by the code ("optWalkPace6"); sports has no heart-rate box (nullptr).
struct ActivityControls {
  const char* minutesLabel;
  const char* minutes;
  const char* choiceFrame;
  const char* choiceCaption;  // a label inside the frame
  const char* choicePrefix;
  const char* heartRateLabel;
  const char* heartRate;
};

inline constexpr ActivityControls kWalking{"lblWalkMinutes",  "txtWalkMinutes", "fraWalkPace",
                                           "lblWalkPace",     "optWalkPace",    "lblWalkHeartRate",
                                           "txtWalkHeartRate"};
inline constexpr ActivityControls kRunning{"lblRunMinutes",  "txtRunMinutes", "fraRunPace",
                                           "lblRunPace",     "optRunPace",    "lblRunHeartRate",
                                           "txtRunHeartRate"};
inline constexpr ActivityControls kAerobic{
    "lblAerobicMinutes",   "txtAerobicMinutes",   "fraAerobicIntensity", "lblAerobicIntensity",
    "optAerobicIntensity", "lblAerobicHeartRate", "txtAerobicHeartRate"};
inline constexpr ActivityControls kWeights{
    "lblWeightsMinutes",   "txtWeightsMinutes",   "fraWeightsIntensity", "lblWeightsIntensity",
    "optWeightsIntensity", "lblWeightsHeartRate", "txtWeightsHeartRate"};
inline constexpr ActivityControls kSports{"lblSportsMinutes",
                                          "txtSportsMinutes",
                                          "fraSportsIntensity",
                                          "lblSportsIntensity",
                                          "optSportsIntensity",
                                          nullptr,
                                          nullptr};

const ActivityControls& controlsOf(Activity activity);
// The option button of a pace or intensity code.
std::string choiceControl(Activity activity, uint8_t code);

inline constexpr const char* kRestingLabel = "lblRestingHeartRate";
inline constexpr const char* kResting = "txtRestingHeartRate";
inline constexpr const char* kStepsLabel = "lblSteps";
inline constexpr const char* kSteps = "txtSteps";
inline constexpr const char* kMaxRateLabel = "lblMaxRate";
inline constexpr const char* kMaxRate = "txtMaxRate";
inline constexpr const char* kPulsePointsHeading = "lblPulsePoints";
inline constexpr const char* kCaloriesHeading = "lblCalories";
inline constexpr const char* kThisActivity = "lblThisActivity";
inline constexpr const char* kTotals = "lblTotals";
inline constexpr const char* kActivityPulsePoints = "txtActivityPulsePoints";
inline constexpr const char* kActivityCalories = "txtActivityCalories";
inline constexpr const char* kTotalPulsePoints = "txtTotalPulsePoints";
inline constexpr const char* kTotalCalories = "txtTotalCalories";
inline constexpr const char* kCfrLabel = "lblCfr";
inline constexpr const char* kCfr = "txtCfr";
inline constexpr const char* kCfrRating = "txtCfrRating";
inline constexpr const char* kGeneticFactorLabel = "lblGeneticFactor";
inline constexpr const char* kGeneticFactor = "txtGeneticFactor";
inline constexpr const char* kActualCfrLabel = "lblActualCfr";
inline constexpr const char* kActualCfr = "txtActualCfr";
inline constexpr const char* kContinue = "cmdContinue";
inline constexpr const char* kBackToStart = "cmdBackToStart";
inline constexpr const char* kFitness = "cmdFitness";
inline constexpr const char* kHelp = "cmdHelp";

}  // namespace exercise_controls

class ExerciseScreen : public Screen {
 public:
  static constexpr ScreenId kId = ScreenId::Exercise;
  // The message of a typed entry the screen cannot take: out of range, or no number.
  static constexpr const char* kEntryError = "Entry Error noted.  Please Check and Re-Enter";

  ExerciseScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator);

  // Prepares the screen from CurrentUser (calcfit1): the 85% maximum heart
  // rate, the resting-rate scale, the basal calories, every stored entry shown
  // and every activity and the totals recomputed.
  void prepare() override { calcfit1(); }
  void calcfit1();

  // Typing in an activity's boxes, a click on one of its choices.
  void minutesChanged(Activity activity, std::string_view text);
  void heartRateChanged(Activity activity, std::string_view text);
  void choiceClicked(Activity activity, uint8_t code);
  void restingHeartRateChanged(std::string_view text);
  void stepsChanged(std::string_view text);

  void continueClicked();
  void backToStartClicked();
  void fitnessClicked();
  void helpClicked();

  int maxExerciseRate() const { return maxExerciseRate_; }
  double restScale() const { return restScale_; }

 private:
  enum class Exit { Continue, BackToStart, Fitness };

  // Recomputes one activity and the totals; `display` shows it in the This-Activity boxes.
  void computeActivity(Activity activity, bool display = true);
  void computeTotals();
  // An activity with a choice or a heart rate has figures of its own to show.
  bool isNamed(Activity activity) const;
  void showActivity(Activity activity);
  void showGeneticFactor();
  void holdHeartRateToMaximum(Activity activity);
  void showEntries();
  double relativeWeightFor(Activity activity) const;
  bool entriesComplete(Exit exit);
  void remindRestingRate(Exit exit);
  bool leave(Exit exit);
  void handOver(ScreenId next);
  template <typename T>
  bool storeEntry(std::string_view control, std::string_view text, T& member);

  Session& session_;
  ui::Ui& ui_;
  ui::FormView& form_;
  Navigator& navigator_;
  int maxExerciseRate_ = 0;        // the 85% maximum heart rate, fixed at preparation
  double restScale_ = 1;           // fixed at preparation; the resting rate typed later counts
  std::optional<Activity> shown_;  // the activity the This-Activity boxes show
};

}  // namespace quorvel
