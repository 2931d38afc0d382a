// The fitness-test screen (form20fitness): turns the result of one or more
// standard exercise tests into cardiofitness ratios (CFR), averages them into
// testCfr and compares that with the exercise estimate exerciseCfr to give the
// cfrGeneticFactor. Opened from the exercise screen; leads on to the fitness
// summary.
//
// The test entries live only while the screen is open; what persists are the
// CFR members of CurrentUser (and vo2Max), saved after every calculation.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "entry/fitness_calc.h"
#include "shell/screen.h"
#include "shell/session.h"
#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel {

namespace fitness_tests_controls {
// Specific treadmill test.
inline constexpr const char* kTestFrame = "fraTestUsed";
inline constexpr const char* kTestUsed = "lblTestUsed";
inline constexpr const char* kTestA = "optTestA";
inline constexpr const char* kTestB = "optTestB";
inline constexpr const char* kTestC = "optTestC";
inline constexpr const char* kTreadmillRateLabel = "lblTreadmillRate";
inline constexpr const char* kTreadmillRate = "txtTreadmillRate";

// Bicycle test.
inline constexpr const char* kBicycleFrame = "fraBicycle";
inline constexpr const char* kBicycle = "lblBicycle";
inline constexpr const char* kBicycleRateLabel = "lblBicycleRate";
inline constexpr const char* kBicycleRate = "txtBicycleRate";
inline constexpr const char* kLoadLabel = "lblLoad";
inline constexpr const char* kLoad = "txtLoad";
inline constexpr const char* kKpm = "optKpm";
inline constexpr const char* kWatts = "optWatts";

// Bruce protocol.
inline constexpr const char* kBruceFrame = "fraBruce";
inline constexpr const char* kBruce = "lblBruce";
inline constexpr const char* kBruceLevelLabel = "lblBruceLevel";
inline constexpr const char* kBruceLevel = "txtBruceLevel";
inline constexpr const char* kBruceMinutesLabel = "lblBruceMinutes";
inline constexpr const char* kBruceMinutes = "txtBruceMinutes";

// VO2 max.
inline constexpr const char* kVo2MaxLabel = "lblVo2Max";
inline constexpr const char* kVo2Max = "txtVo2Max";

// Read-only results.
inline constexpr const char* kResultsFrame = "fraResults";
inline constexpr const char* kTreadmillCfrLabel = "lblTreadmillCfr";
inline constexpr const char* kTreadmillCfr = "txtTreadmillCfr";
inline constexpr const char* kBicycleCfrLabel = "lblBicycleCfr";
inline constexpr const char* kBicycleCfr = "txtBicycleCfr";
inline constexpr const char* kBruceCfrLabel = "lblBruceCfr";
inline constexpr const char* kBruceCfr = "txtBruceCfr";
inline constexpr const char* kVo2CfrLabel = "lblVo2Cfr";
inline constexpr const char* kVo2Cfr = "txtVo2Cfr";
inline constexpr const char* kAverageCfrLabel = "lblAverageCfr";
inline constexpr const char* kAverageCfr = "txtAverageCfr";
inline constexpr const char* kExerciseCfrLabel = "lblExerciseCfr";
inline constexpr const char* kExerciseCfr = "txtExerciseCfr";

inline constexpr const char* kMustCalculate = "lblMustCalculate";
inline constexpr const char* kScale = "lblScale";

inline constexpr const char* kCalculate = "cmdCalculate";
inline constexpr const char* kReset = "cmdReset";
inline constexpr const char* kBackToExercise = "cmdBackToExercise";
inline constexpr const char* kContinue = "cmdContinue";
inline constexpr const char* kReturnToStart = "cmdReturnToStart";
inline constexpr const char* kInfo = "cmdInfo";

// Every text box, entries first, then results.
inline constexpr std::array<const char*, 12> kBoxes{
    kTreadmillRate, kBicycleRate, kLoad,     kBruceLevel, kBruceMinutes, kVo2Max,
    kTreadmillCfr,  kBicycleCfr,  kBruceCfr, kVo2Cfr,     kAverageCfr,   kExerciseCfr};
}  // namespace fitness_tests_controls

// The test entries of the open screen (not stored in the user record).
struct FitnessTestEntries {
  // Sentinel of BruceMinutes: the level was typed and its minutes not yet.
  static constexpr float kMinutesNotEntered = 250;

  TreadmillSetting TreadmillTest = TreadmillSetting::None;
  uint8_t TreadmillRate = 0;                // beats per minute at 3 minutes of the treadmill test
  uint8_t BicycleRate = 0;                  // beats per minute at 3 minutes of the bicycle test
  int16_t BicycleLoad = 0;                  // kpm/min or watts, as LoadUnit says
  char LoadUnit = ' ';                      // 'K' kpm, 'W' watts, ' ' not chosen
  uint8_t BruceLevel = 0;                   // highest Bruce level attained, 0 = none
  float BruceMinutes = kMinutesNotEntered;  // minutes into the last level, at most 3
  bool NeedsCalculate = false;              // entries changed since the last calculation
};

class FitnessTestsScreen : public Screen {
 public:
  static constexpr ScreenId kId = ScreenId::FitnessTests;
  // The message of a typed entry the screen cannot take: out of range, or no number.
  static constexpr const char* kEntryError = "Entry Error noted.  Please Check and Re-Enter";

  FitnessTestsScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator);

  // The screen's prepare operation.
  void calcfit3();
  void prepare() override { calcfit3(); }

  // Option buttons.
  void testAClicked();
  void testBClicked();
  void testCClicked();
  void kpmClicked();
  void wattsClicked();

  // Typed boxes.
  void treadmillRateChanged(std::string_view text);
  void bicycleRateChanged(std::string_view text);
  void loadChanged(std::string_view text);
  void bruceLevelChanged(std::string_view text);
  void bruceMinutesChanged(std::string_view text);
  void vo2MaxChanged(std::string_view text);

  // Buttons.
  void calculateClicked();
  void resetClicked();
  void backToExerciseClicked();
  void continueClicked();
  void returnToStartClicked();
  void infoClicked();

  const FitnessTestEntries& entries() const { return entries_; }

 private:
  // How a calculation ended: all steps run, stopped early without an error (a
  // Bruce level waiting for its minutes), or stopped on an entry error shown.
  enum class Outcome { Completed, EndedEarly, EntryError };

  Outcome calculate();
  void treadmillStep();
  bool bicycleStep();
  bool bicycleEntriesValid();
  Outcome bruceStep();
  void vo2Step();
  void averageAndSave();

  void chooseTest(TreadmillSetting test);
  void chooseLoadUnit(char unit);
  void enableLoadEntry(bool enabled);
  void clearLoadEntry();
  void clearTestChoice();
  // Shows the screen's entry-error message and empties the box.
  void refuse(const char* control);
  bool male() const;
  bool female() const;
  // Leaves for `next` after a calculation; with `mustBeCalculated` only when
  // no entry has changed since the last calculation.
  void leave(ScreenId next, bool mustBeCalculated);

  Session& session_;
  ui::Ui& ui_;
  ui::FormView& form_;
  Navigator& navigator_;
  FitnessTestEntries entries_;
};

}  // namespace quorvel
