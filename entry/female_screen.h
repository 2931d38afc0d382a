// The women's factors screen (Form15Female): reproductive history, birth
// control pills, female hormones, internal exams, mammograms, menopause and
// hysterectomy. Opened for women by the habits screen (and by the results in
// what-if mode); leads to the stress screen, or back to user selection.
//
// Ages are whole years in Bytes (pillStartAge is an Integer). hormonesStopAge
// 110 means "not stopping": this screen shows it as an empty box, and an
// empty stop-age box stores 110.
#pragma once

#include <string_view>

#include "shell/screen.h"
#include "shell/session.h"
#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel {

namespace female_controls {
inline constexpr const char* kFirstPeriodLabel = "lblFirstPeriod";
inline constexpr const char* kFirstPeriod = "txtFirstPeriod";
inline constexpr const char* kChildrenLabel = "lblChildren";
inline constexpr const char* kChildren = "txtChildren";
inline constexpr const char* kFirstChildLabel = "lblFirstChild";
inline constexpr const char* kFirstChild = "txtFirstChild";
inline constexpr const char* kBreastFedLabel = "lblBreastFed";
inline constexpr const char* kBreastFed = "txtBreastFed";
inline constexpr const char* kPillStartLabel = "lblPillStart";
inline constexpr const char* kPillStart = "txtPillStart";
inline constexpr const char* kPillStopLabel = "lblPillStop";
inline constexpr const char* kPillStop = "txtPillStop";
inline constexpr const char* kHormonesStartLabel = "lblHormonesStart";
inline constexpr const char* kHormonesStart = "txtHormonesStart";
inline constexpr const char* kHormonesStopLabel = "lblHormonesStop";
inline constexpr const char* kHormonesStop = "txtHormonesStop";
inline constexpr const char* kHormoneTypeFrame = "fraHormoneType";
inline constexpr const char* kHormoneTypeCaption = "lblHormoneType";
inline constexpr const char* kEstrogen = "optEstrogen";
inline constexpr const char* kEstrogenProgestin = "optEstrogenProgestin";
inline constexpr const char* kInternalFrame = "fraInternalExams";
inline constexpr const char* kInternalCaption = "lblInternalExams";
inline constexpr const char* kInternalYes = "optInternalYes";
inline constexpr const char* kInternalNo = "optInternalNo";
inline constexpr const char* kInternalYearsLabel = "lblInternalYears";
inline constexpr const char* kInternalYears = "txtInternalYears";
inline constexpr const char* kMammogramFrame = "fraMammograms";
inline constexpr const char* kMammogramCaption = "lblMammograms";
inline constexpr const char* kMammogramYes = "optMammogramYes";
inline constexpr const char* kMammogramNo = "optMammogramNo";
inline constexpr const char* kMammogramYearsLabel = "lblMammogramYears";
inline constexpr const char* kMammogramYears = "txtMammogramYears";
inline constexpr const char* kMammogramStartLabel = "lblMammogramStart";
inline constexpr const char* kMammogramStart = "txtMammogramStart";
inline constexpr const char* kMenopauseLabel = "lblMenopause";
inline constexpr const char* kMenopause = "txtMenopause";
inline constexpr const char* kHysterectomyFrame = "fraHysterectomy";
inline constexpr const char* kHysterectomyCaption = "lblHysterectomy";
inline constexpr const char* kHysterectomyYes = "optHysterectomyYes";
inline constexpr const char* kHysterectomyNo = "optHysterectomyNo";
inline constexpr const char* kNote = "lblNote";
inline constexpr const char* kContinue = "cmdContinue";
inline constexpr const char* kReturnToStart = "cmdReturnToStart";
}  // namespace female_controls

class FemaleScreen : public Screen {
 public:
  static constexpr ScreenId kId = ScreenId::Female;
  // The message of a typed entry the screen cannot take: out of range, or no number.
  static constexpr const char* kEntryError = "Entry Error noted.  Please Check and Re-Enter";

  FemaleScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator);

  // The screen's prepare operation: sizes the window and shows the record.
  void calcfemale();
  void prepare() override { calcfemale(); }

  void firstPeriodChanged(std::string_view text);
  void childrenChanged(std::string_view text);
  void firstChildChanged(std::string_view text);
  void breastFedChanged(std::string_view text);
  void pillStartChanged(std::string_view text);
  void pillStopChanged(std::string_view text);
  void hormonesStartChanged(std::string_view text);
  void hormonesStopChanged(std::string_view text);
  void estrogenClicked();
  void estrogenProgestinClicked();
  void internalYesClicked();
  void internalNoClicked();
  void internalYearsChanged(std::string_view text);
  void mammogramYesClicked();
  void mammogramNoClicked();
  void mammogramYearsChanged(std::string_view text);
  void mammogramStartChanged(std::string_view text);
  void menopauseChanged(std::string_view text);
  void hysterectomyYesClicked();
  void hysterectomyNoClicked();

  // Checks the entries, saves and opens the stress screen (the results in
  // what-if mode). A failed check shows its message and keeps the screen open.
  void continueClicked();
  // Checks the entries, saves and returns to user selection.
  void returnToStartClicked();

 private:
  void resetControls();
  void showAge(const char* box, int age);
  void enableChildBoxes(bool enabled);
  void enableHormoneType(bool enabled);
  void showMenopause();
  void disableUnusedStops();
  void refresh();

  // The leaving checks; each shows its message and returns false on failure.
  bool checkFirstPeriod();
  bool checkHormoneStop();
  bool checkFirstChild();
  bool checkInternalYears();
  bool checkHormoneType();
  bool checkMenopauseAsked();
  bool checkMammogramRestart(bool outsideDemoOnly, int lowestStart);
  bool fail(const char* message);
  void fixPillStop();
  void leave(ScreenId next);

  Session& session_;
  ui::Ui& ui_;
  ui::FormView& form_;
  Navigator& navigator_;
  bool menopauseAsked_ = false;  // the menopause question was asked once since prepare
};

}  // namespace quorvel
