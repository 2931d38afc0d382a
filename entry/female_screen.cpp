/*
 * Runs the women's entry screen, which is filled from and writes into the user record being edited
 * in the session. The constructor sets the captions once. Each visit, calcfemale empties and
 * re-enables the reused window, shows the stored values and enables or disables the dependent
 * boxes; in what-if mode it also locks facts that are already past. Each typed box or clicked
 * choice stores its value in the record and adjusts the boxes that depend on it. Continue and
 * Return to Start run a chain of checks that stops at the first failing one, then save the record
 * and hand over to the next screen.
 */
#include "entry/female_screen.h"

#include <string>

#include "entry/typed_entry.h"
#include "shell/screen_steps.h"
#include "shell/user_store.h"
#include "ui/window_placement.h"

namespace quorvel {

namespace c = female_controls;

namespace {

// Every typed box passes this message to storeTyped.
constexpr const char* kRangeMessage = FemaleScreen::kEntryError;

// Stands for "not stopping": an empty or zero hormone stop age is turned into this value, and
// calcfemale never shows it in the stop box.
constexpr uint8_t kNotStopping = 110;          // hormonesStopAge: hormones not being stopped
// Written into pillStopAge when it is zero at preparation, and used by fixPillStop when a stop
// before the start has no menopause age to fall back on.
constexpr uint8_t kPillStopWhenNotGiven = 50;  // pillStopAge, and the usual menopause age
constexpr uint8_t kEarliestFirstPeriod = 10;
constexpr uint8_t kLatestFirstPeriod = 18;
constexpr uint8_t kEarliestFirstChild = 10;
// The comparison is strict: a woman of 55 is not asked, one of 56 is.
constexpr int kMenopauseQuestionAge = 55;  // older women are asked about menopause once
// Continue passes this as the lowest start age that triggers the restart check, so start ages of
// 20 or less never trigger it there.
constexpr int kMammogramRestartAge = 20;   // what-if start ages above this need a restart
constexpr int kWhatIfFixedAge = 50;        // what-if: children and pills fixed from this age

// resetControls empties and enables these boxes, unchecks and enables the options, and only
// enables the remaining labels and frames.
constexpr const char* kBoxes[] = {c::kFirstPeriod,    c::kChildren,       c::kFirstChild,
                                  c::kBreastFed,      c::kPillStart,      c::kPillStop,
                                  c::kHormonesStart,  c::kHormonesStop,   c::kInternalYears,
                                  c::kMammogramYears, c::kMammogramStart, c::kMenopause};
constexpr const char* kOptions[] = {c::kEstrogen,        c::kEstrogenProgestin, c::kInternalYes,
                                    c::kInternalNo,      c::kMammogramYes,      c::kMammogramNo,
                                    c::kHysterectomyYes, c::kHysterectomyNo};
constexpr const char* kOthers[] = {
    c::kFirstPeriodLabel, c::kChildrenLabel,      c::kFirstChildLabel,     c::kBreastFedLabel,
    c::kPillStartLabel,   c::kPillStopLabel,      c::kHormonesStartLabel,  c::kHormonesStopLabel,
    c::kHormoneTypeFrame, c::kInternalYearsLabel, c::kMammogramYearsLabel, c::kMammogramStartLabel,
    c::kMenopauseLabel,   c::kInternalFrame,      c::kMammogramFrame,      c::kHysterectomyFrame};

}  // namespace

// Only the fixed captions are set here; values and enabled states are set on each visit by
// calcfemale.
FemaleScreen::FemaleScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator)
    : session_(session), ui_(ui), form_(form), navigator_(navigator) {
  form_.setTitle("ENTRY of TESTS and OTHER FACTORS for WOMEN");
  form_.setText(c::kFirstPeriodLabel, "Enter your age when a    first Period was had");
  form_.setText(c::kChildrenLabel, "No of Children now or planned");
  form_.setText(c::kFirstChildLabel, "Your age when your      First Child was born");
  form_.setText(c::kBreastFedLabel,
                "If Children Breast Fed, Enter Approx No Months per Child this Done");
  form_.setText(c::kPillStartLabel, "If you take birth control pills, enter age this was started");
  form_.setText(c::kPillStopLabel, "Enter/Edit age stopped, or age you plan to stop");
  form_.setText(c::kHormonesStartLabel,
                "If you take Female Hormones, enter age this was started, or approx age you "
                "expect to start");
  form_.setText(c::kHormonesStopLabel,
                "Enter age you stopped taking them or age if you plan to stop");
  form_.setText(c::kHormoneTypeCaption, "Type Hormone");
  form_.setText(c::kEstrogen, "Estrogen");
  form_.setText(c::kEstrogenProgestin, "Estrogen + Progestin");
  form_.setText(c::kInternalCaption, "Do you get Internal Exams from your doctor");
  form_.setText(c::kMammogramCaption, "Do you get regular Mammograms?");
  form_.setText(c::kHysterectomyCaption, "Had a Hysterectomy?");
  for (const char* yes : {c::kInternalYes, c::kMammogramYes, c::kHysterectomyYes}) {
    form_.setText(yes, "Yes");
  }
  for (const char* no : {c::kInternalNo, c::kMammogramNo, c::kHysterectomyNo}) {
    form_.setText(no, "No");
  }
  form_.setText(c::kInternalYearsLabel, "How many years are usual between exams");
  form_.setText(c::kMammogramYearsLabel, "How many years are usual between exams");
  form_.setText(c::kMammogramStartLabel, "Age Mammograms were Started ");
  form_.setText(c::kMenopauseLabel,
                "If you have experienced the Menopause or removal of ovaries, enter the age "
                "that this occured");
  form_.setText(c::kNote,
                "The above factors may be involved to some extent in your  risk of both cancer "
                "and heart disease");
  form_.setText(c::kContinue, "Continue");
  form_.setText(c::kReturnToStart, "Return to Start");
}

// The window is reused from one visit to the next: every box starts empty and
// every control enabled, as on a freshly loaded screen.
void FemaleScreen::resetControls() {
  for (const char* box : kBoxes) {
    form_.setText(box, "");
    form_.setEnabled(box, true);
  }
  for (const char* option : kOptions) {
    form_.setChecked(option, false);
    form_.setEnabled(option, true);
  }
  for (const char* other : kOthers) form_.setEnabled(other, true);
}

void FemaleScreen::showAge(const char* box, int age) {
  form_.setText(box, std::to_string(age));
}

// The window is placed and shown before resetControls, and only then are the stored values filled
// in, so nothing left over from an earlier visit survives.
void FemaleScreen::calcfemale() {
  UserRecord& user = session_.userBeingEdited();
  const bool whatIf = session_.WhatIfMode != 0;
  ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), ui::kScreenFraction);
  form_.show();
  resetControls();
  form_.setText(c::kContinue, whatIf ? "Recompute Results" : "Continue");
  // The breast-fed box starts disabled and is enabled again only through enableChildBoxes when a
  // child count is on record.
  form_.setEnabled(c::kBreastFedLabel, false);
  form_.setEnabled(c::kBreastFed, false);

  // A stored first-period age locks its label, and in what-if mode it locks the box as well.
  if (user.firstPeriodAge != 0) {
    showAge(c::kFirstPeriod, user.firstPeriodAge);
    form_.setEnabled(c::kFirstPeriodLabel, false);
    if (whatIf) form_.setEnabled(c::kFirstPeriod, false);
  }
  if (user.childrenCount != 0) {
    showAge(c::kChildren, user.childrenCount);
    enableChildBoxes(true);
    if (user.breastFeedMonths != 0) showAge(c::kBreastFed, user.breastFeedMonths);
  }
  if (user.firstChildAge != 0) showAge(c::kFirstChild, user.firstChildAge);

  if (whatIf) {
    // A forecast cannot change the past: children and pills are fixed from 50 on,
    // and a first child already born stays as entered.
    if (user.ageNow >= kWhatIfFixedAge) {
      for (const char* control : {c::kChildren, c::kChildrenLabel, c::kPillStart,
                                  c::kPillStartLabel, c::kPillStop, c::kPillStopLabel}) {
        form_.setEnabled(control, false);
      }
    }
    // For example, with ageNow 40 a first child at 28 is locked, while a first child planned at 45
    // stays editable.
    if (user.firstChildAge != 0 && user.firstChildAge <= user.ageNow) {
      form_.setEnabled(c::kFirstChild, false);
      form_.setEnabled(c::kFirstChildLabel, false);
    }
  }

  // These defaults are written into the record, not just shown. The pill stop box therefore shows
  // 50 even with no start age, and disableUnusedStops then disables that box.
  if (user.pillStopAge == 0) user.pillStopAge = kPillStopWhenNotGiven;
  if (user.hormonesStopAge == 0) user.hormonesStopAge = kNotStopping;
  if (user.pillStartAge > 0) showAge(c::kPillStart, user.pillStartAge);
  showAge(c::kPillStop, user.pillStopAge);
  if (user.hormonesStartAge != 0) showAge(c::kHormonesStart, user.hormonesStartAge);
  // Only stop ages over 30 other than the no-stop value are shown. Both 110 and 25 leave the box
  // empty.
  if (user.hormonesStopAge > 30 && user.hormonesStopAge != kNotStopping) {
    showAge(c::kHormonesStop, user.hormonesStopAge);
  }
  if (user.mammogramStartAge != 0) showAge(c::kMammogramStart, user.mammogramStartAge);

  // Selecting a choice here has the same effect as clicking it.
  if (user.internalExamInterval != 0) {
    form_.setChecked(c::kInternalYes, true);
    internalYesClicked();
    // The years are shown after the click handler has enabled the box. On the No path,
    // internalNoClicked zeroes an interval that is already zero.
    showAge(c::kInternalYears, user.internalExamInterval);
  } else {
    form_.setChecked(c::kInternalNo, true);
    internalNoClicked();
  }
  if (user.mammogramInterval != 0) {
    form_.setChecked(c::kMammogramYes, true);
    mammogramYesClicked();
    showAge(c::kMammogramYears, user.mammogramInterval);
  } else {
    form_.setChecked(c::kMammogramNo, true);
    mammogramNoClicked();
  }

  // refresh runs after all the boxes are filled, so the menopause box, the choice checks and the
  // stop-box states reflect the record as just shown.
  refresh();
  // Cleared on each visit, so checkMenopauseAsked asks its question once per visit.
  menopauseAsked_ = false;
}

// Turns the first-child and breast-fed boxes on or off together with their labels.
void FemaleScreen::enableChildBoxes(bool enabled) {
  for (const char* control :
       {c::kFirstChild, c::kFirstChildLabel, c::kBreastFed, c::kBreastFedLabel}) {
    form_.setEnabled(control, enabled);
  }
}

void FemaleScreen::enableHormoneType(bool enabled) {
  for (const char* control : {c::kHormoneTypeFrame, c::kEstrogen, c::kEstrogenProgestin,
                              c::kHormonesStopLabel, c::kHormonesStop}) {
    form_.setEnabled(control, enabled);
  }
}

// The menopause box is disabled for ages 30 and under. Nothing here enables it again;
// resetControls does that on the next visit.
void FemaleScreen::showMenopause() {
  const UserRecord& user = session_.userBeingEdited();
  if (user.menopauseAge != 0) showAge(c::kMenopause, user.menopauseAge);
  if (user.ageNow <= 30) form_.setEnabled(c::kMenopause, false);
}

// Sets the hormone type choices from codes 1 and 2, and the hysterectomy choice from zero versus
// non-zero.
void FemaleScreen::disableUnusedStops() {
  const UserRecord& user = session_.userBeingEdited();
  if (user.pillStartAge == 0) form_.setEnabled(c::kPillStop, false);
  form_.setChecked(c::kEstrogen, user.hormoneType == 1);
  form_.setChecked(c::kEstrogenProgestin, user.hormoneType == 2);
  form_.setChecked(c::kHysterectomyNo, user.hysterectomy == 0);
  form_.setChecked(c::kHysterectomyYes, user.hysterectomy != 0);
  if (user.hormonesStartAge == 0) enableHormoneType(false);
}

// After showing, it ensures hormonesStopAge is never left at zero, so checkHormoneStop compares
// against the no-stop value instead.
void FemaleScreen::refresh() {
  showMenopause();
  disableUnusedStops();
  if (session_.userBeingEdited().hormonesStopAge == 0) {
    session_.userBeingEdited().hormonesStopAge = kNotStopping;
  }
}

// --- typed boxes and choices --------------------------------------------------

void FemaleScreen::firstPeriodChanged(std::string_view text) {
  // storeTyped writes the typed value straight into the record field it is given.
  storeTyped(ui_, form_, c::kFirstPeriod, text, session_.userBeingEdited().firstPeriodAge,
             kRangeMessage);
}

void FemaleScreen::childrenChanged(std::string_view text) {
  UserRecord& user = session_.userBeingEdited();
  storeTyped(ui_, form_, c::kChildren, text, user.childrenCount, kRangeMessage);
  // The child boxes follow the stored count, not the raw text, so any text that leaves the count
  // at zero disables them.
  enableChildBoxes(user.childrenCount != 0);
  if (user.childrenCount == 0) {
    // The ages stay in the record (the forecast reads them only with children)
    // and come back into view when a number of children is typed again.
    form_.setText(c::kFirstChild, "");
    form_.setText(c::kBreastFed, "");
    return;
  }
  // The ages kept in the record reappear once the count is non-zero again.
  if (user.firstChildAge != 0) showAge(c::kFirstChild, user.firstChildAge);
  if (user.breastFeedMonths != 0) showAge(c::kBreastFed, user.breastFeedMonths);
}

void FemaleScreen::firstChildChanged(std::string_view text) {
  storeTyped(ui_, form_, c::kFirstChild, text, session_.userBeingEdited().firstChildAge,
             kRangeMessage);
}

void FemaleScreen::breastFedChanged(std::string_view text) {
  storeTyped(ui_, form_, c::kBreastFed, text, session_.userBeingEdited().breastFeedMonths,
             kRangeMessage);
}

// A start age of zero turns the pill stop off: the box is disabled and emptied, and pillStopAge
// becomes 0.
void FemaleScreen::pillStartChanged(std::string_view text) {
  UserRecord& user = session_.userBeingEdited();
  storeTyped(ui_, form_, c::kPillStart, text, user.pillStartAge, kRangeMessage);
  const bool takesPills = user.pillStartAge > 0;
  form_.setEnabled(c::kPillStop, takesPills);
  if (!takesPills) {
    form_.setText(c::kPillStop, "");
    user.pillStopAge = 0;
  }
}

void FemaleScreen::pillStopChanged(std::string_view text) {
  storeTyped(ui_, form_, c::kPillStop, text, session_.userBeingEdited().pillStopAge, kRangeMessage);
}

// Any edit of the start age empties the stop box. With a start age, the stop becomes "not
// stopping" and the type controls are enabled; without one, the stop and type are cleared and the
// controls disabled.
void FemaleScreen::hormonesStartChanged(std::string_view text) {
  UserRecord& user = session_.userBeingEdited();
  storeTyped(ui_, form_, c::kHormonesStart, text, user.hormonesStartAge, kRangeMessage);
  form_.setText(c::kHormonesStop, "");
  if (user.hormonesStartAge != 0) {
    user.hormonesStopAge = kNotStopping;  // what the emptied stop box stands for
    enableHormoneType(true);
    return;
  }
  user.hormonesStopAge = 0;
  user.hormoneType = 0;
  form_.setChecked(c::kEstrogen, false);
  form_.setChecked(c::kEstrogenProgestin, false);
  enableHormoneType(false);
}

void FemaleScreen::hormonesStopChanged(std::string_view text) {
  UserRecord& user = session_.userBeingEdited();
  storeTyped(ui_, form_, c::kHormonesStop, text, user.hormonesStopAge, kRangeMessage);
  // For example, with a start of 45 and the stop box emptied, the stop becomes 110, and
  // checkHormoneStop (110 is not below 45) passes.
  if (user.hormonesStopAge == 0) user.hormonesStopAge = kNotStopping;
}

void FemaleScreen::estrogenClicked() {
  // Codes 1 and 2 are the values that disableUnusedStops maps back to the two choices.
  session_.userBeingEdited().hormoneType = 1;
}

void FemaleScreen::estrogenProgestinClicked() {
  session_.userBeingEdited().hormoneType = 2;
}

void FemaleScreen::internalYesClicked() {
  // Yes only enables the years box. The interval stays as it was until typed, and
  // checkInternalYears demands a non-zero value.
  form_.setEnabled(c::kInternalYears, true);
}

void FemaleScreen::internalNoClicked() {
  session_.userBeingEdited().internalExamInterval = 0;
  form_.setText(c::kInternalYears, "");
  form_.setEnabled(c::kInternalYears, false);
}

void FemaleScreen::internalYearsChanged(std::string_view text) {
  storeTyped(ui_, form_, c::kInternalYears, text, session_.userBeingEdited().internalExamInterval,
             kRangeMessage);
}

// Regular mammograms say nothing about hormones: hormonesStopAge stays as typed.
void FemaleScreen::mammogramYesClicked() {
  for (const char* control :
       {c::kMammogramYears, c::kMammogramYearsLabel, c::kMammogramStart, c::kMammogramStartLabel}) {
    form_.setEnabled(control, true);
  }
}

void FemaleScreen::mammogramNoClicked() {
  // No zeroes both mammogram values in the record as well as emptying and disabling their boxes.
  session_.userBeingEdited().mammogramInterval = 0;
  session_.userBeingEdited().mammogramStartAge = 0;
  for (const char* box : {c::kMammogramYears, c::kMammogramStart}) form_.setText(box, "");
  for (const char* control :
       {c::kMammogramYears, c::kMammogramYearsLabel, c::kMammogramStart, c::kMammogramStartLabel}) {
    form_.setEnabled(control, false);
  }
}

void FemaleScreen::mammogramYearsChanged(std::string_view text) {
  storeTyped(ui_, form_, c::kMammogramYears, text, session_.userBeingEdited().mammogramInterval,
             kRangeMessage);
}

// The years between mammograms are typed after the start age: a new start age
// empties them.
void FemaleScreen::mammogramStartChanged(std::string_view text) {
  UserRecord& user = session_.userBeingEdited();
  storeTyped(ui_, form_, c::kMammogramStart, text, user.mammogramStartAge, kRangeMessage);
  form_.setText(c::kMammogramYears, "");
  user.mammogramInterval = 0;
}

void FemaleScreen::menopauseChanged(std::string_view text) {
  storeTyped(ui_, form_, c::kMenopause, text, session_.userBeingEdited().menopauseAge,
             kRangeMessage);
}

void FemaleScreen::hysterectomyYesClicked() {
  // Yes is stored as -1; disableUnusedStops treats any non-zero value as Yes.
  session_.userBeingEdited().hysterectomy = -1;
}

void FemaleScreen::hysterectomyNoClicked() {
  session_.userBeingEdited().hysterectomy = 0;
}

// --- leaving checks --------------------------------------------------------------

bool FemaleScreen::fail(const char* message) {
  // Shows the message and returns false, so each check can end with return fail(...).
  ui_.message(message, kMessageTitle);
  return false;
}

// A first period is required; ages outside 10..18 are brought to the nearest
// end with a message, and the checks go on.
bool FemaleScreen::checkFirstPeriod() {
  // A reference, so the clamped age goes back into the record. For example, 8 becomes 10 with a
  // message and the check still returns true.
  uint8_t& age = session_.userBeingEdited().firstPeriodAge;
  if (age == 0) return fail("You MUST enter age at first Period");
  if (age < kEarliestFirstPeriod) {
    age = kEarliestFirstPeriod;
    ui_.message("Age 10 is earliest first period age used in Quorvel", kMessageTitle);
    showAge(c::kFirstPeriod, age);
  } else if (age > kLatestFirstPeriod) {
    age = kLatestFirstPeriod;
    ui_.message("Age 18 is latest first period age used in Quorvel", kMessageTitle);
    showAge(c::kFirstPeriod, age);
  }
  return true;
}

bool FemaleScreen::checkHormoneStop() {
  const UserRecord& user = session_.userBeingEdited();
  // For example, a start of 45 with a stop of 40 fails. A stop of 110 ("not stopping") always
  // passes.
  if (user.hormonesStopAge < user.hormonesStartAge) {
    return fail("ERROR:  Hormones age stopped less than present age");
  }
  return true;
}

bool FemaleScreen::checkFirstChild() {
  const UserRecord& user = session_.userBeingEdited();
  // With children on record, a first-child age under 10, including an unset 0, fails.
  if (user.childrenCount != 0 && user.firstChildAge < kEarliestFirstChild) {
    return fail("You MUST enter age when first child was born");
  }
  return true;
}

bool FemaleScreen::checkInternalYears() {
  // This reads the option button on the form, not the record.
  if (form_.checked(c::kInternalYes) && session_.userBeingEdited().internalExamInterval == 0) {
    return fail("You MUST enter no years between internal exams");
  }
  return true;
}

bool FemaleScreen::checkHormoneType() {
  const UserRecord& user = session_.userBeingEdited();
  if (user.hormonesStartAge != 0 && user.hormoneType == 0) {
    return fail("You MUST enter type of hormones taken");
  }
  return true;
}

// Older women without a menopause age are asked once; pressing the button
// again goes on with the age left at 0.
bool FemaleScreen::checkMenopauseAsked() {
  const UserRecord& user = session_.userBeingEdited();
  // The flag is set before failing, so a second press passes. For example, at age 60 with no
  // menopause age, the first press shows the question and the second goes on.
  if (user.ageNow > kMenopauseQuestionAge && user.menopauseAge == 0 && !menopauseAsked_) {
    menopauseAsked_ = true;
    return fail(
        "Are you sure you have not passed menopause? if not, enter age it happened, otherwise "
        "press Continue again");
  }
  return true;
}

// In what-if mode the mammogram history cannot start before today.
bool FemaleScreen::checkMammogramRestart(bool outsideDemoOnly, int lowestStart) {
  const UserRecord& user = session_.userBeingEdited();
  // Outside what-if mode this always passes. When outsideDemoOnly is set, demo mode skips the
  // check too.
  if (session_.WhatIfMode == 0 || (outsideDemoOnly && session_.DemoMode != 0)) return true;
  // For example, with ageNow 45 and lowestStart 20, a start of 30 fails while 18 and 45 pass. With
  // lowestStart 0, any start from 1 to 44 fails.
  if (user.mammogramStartAge > lowestStart && user.mammogramStartAge < user.ageNow) {
    return fail(
        "You must restart program to enter a starting age for mammograms lower than present "
        "age");
  }
  return true;
}

// Pills stopped before they were started are taken as stopped at menopause
// (or 50); without pills there is no stop age.
void FemaleScreen::fixPillStop() {
  UserRecord& user = session_.userBeingEdited();
  // For example, a start of 20 and a stop of 18 with no menopause age give a stop of 50.
  if (user.pillStartAge > 0 && user.pillStopAge < user.pillStartAge) {
    user.pillStopAge = user.menopauseAge != 0 ? user.menopauseAge : kPillStopWhenNotGiven;
    showAge(c::kPillStop, user.pillStopAge);
  }
  if (user.pillStartAge == 0) {
    form_.setText(c::kPillStop, "");
    user.pillStopAge = 0;
  }
}

void FemaleScreen::leave(ScreenId next) {
  leaveScreen(session_, form_, navigator_, next);
}

void FemaleScreen::continueClicked() {
  const UserRecord& user = session_.userBeingEdited();
  const bool whatIf = session_.WhatIfMode != 0;
  // The checks run in a fixed order and the first failure ends the click with its message.
  if (!checkFirstPeriod() || !checkHormoneStop() || !checkFirstChild() || !checkInternalYears()) {
    return;
  }
  // In what-if mode the mammogram interval is not demanded here.
  if (form_.checked(c::kMammogramYes) && user.mammogramInterval == 0 && !whatIf) {
    fail("You MUST enter no years between mammograph exams");
    return;
  }
  if (!checkHormoneType() || !checkMenopauseAsked()) return;
  // Runs only after the earlier checks pass. If the restart check then fails, the corrected stop
  // age stays in the record and on screen.
  fixPillStop();
  if (!checkMammogramRestart(true, kMammogramRestartAge)) return;
  refresh();
  const Status status = saveCurrentUser(session_);
  // A failed save shows its message, but the screen is still left.
  if (!status.ok()) ui_.message(status.message(), kMessageTitle);
  // What-if mode goes to Results; otherwise it goes to Stress.
  leave(whatIf ? ScreenId::Results : ScreenId::Stress);
}

void FemaleScreen::returnToStartClicked() {
  const UserRecord& user = session_.userBeingEdited();
  // Unlike Continue, the first-child check comes before the hormone-stop check, and no pill-stop
  // correction is made.
  if (!checkFirstPeriod() || !checkFirstChild() || !checkHormoneStop() || !checkInternalYears()) {
    return;
  }
  const bool mammograms = form_.checked(c::kMammogramYes);
  // Here the interval is demanded only when the start age is above 20, and in what-if mode as
  // well.
  if (mammograms && user.mammogramStartAge > kMammogramRestartAge && user.mammogramInterval == 0) {
    fail("You MUST enter no years between mammograph exams");
    return;
  }
  if (!checkHormoneType()) return;
  if (mammograms && user.mammogramStartAge == 0) {
    fail("You MUST enter age at which mammograms were started");
    return;
  }
  if (!checkMenopauseAsked()) return;
  const Status status = saveCurrentUser(session_);
  if (!status.ok()) ui_.message(status.message(), kMessageTitle);
  // The record is already saved when this runs, so a failure here keeps the screen open with the
  // saved values. Passing 0 and false means any start age below the present age fails in what-if
  // mode, demo or not.
  if (!checkMammogramRestart(false, 0)) return;
  refresh();
  leave(ScreenId::UserSelection);
}

}  // namespace quorvel
