/*
 * Lets the user enter habits and other test results, writing each typed box into the user being
 * edited as it changes and each yes/no, eye or hair choice when clicked. f14 fills the form from
 * that record, and continueClicked checks the entries, saves and moves to the next screen. The
 * aspirin tablet size is the one exception: clicking a size only changes the form, and
 * chosenTabletSize copies it into the record when leaving. In what-if mode the aspirin years are
 * hidden and ignored, and Continue goes to the results.
 */
#include "entry/other_tests_screen.h"

#include <array>
#include <optional>
#include <string>

#include "entry/typed_entry.h"
#include "records/fixed_text.h"
#include "records/vb_number.h"
#include "shell/screen_steps.h"
#include "shell/user_store.h"
#include "ui/window_placement.h"

namespace quorvel {

namespace c = other_tests_controls;

namespace {

constexpr const char* kTitle = "ENTRY of USER HABITS and OTHER TEST RESULTS";
constexpr const char* kEntryError = OtherTestsScreen::kEntryError;
constexpr const char* kExamYearsError = "ERROR: Please enter Usual Number of Years Between Exams";
constexpr const char* kSystolicError = "Possible Error:  Systolic pressures above 200 not accepted";
constexpr const char* kDiastolicError =
    "possible Error:  Diastolic pressures above 120 not accepted";
constexpr const char* kAspirinTypeError = " You must enter type of aspirin";

// An option button and the code it stands for.
struct Choice {
  // Name of the option button in the form.
  const char* option;
  // Value kept in the user record when this option is checked.
  uint8_t code;
};

constexpr std::array<Choice, 2> kTabletSizes{{{c::kTabletRegular, 2}, {c::kTabletBaby, 1}}};
constexpr std::array<Choice, 3> kEyeColors{
    {{c::kEyesBlue, 1}, {c::kEyesBrown, 2}, {c::kEyesNeither, 0}}};
constexpr std::array<Choice, 4> kHairConditions{
    {{c::kHairFull, 10}, {c::kHairReceding, 12}, {c::kHairBitBald, 14}, {c::kHairQuiteBald, 17}}};
// Lowest hair code; a stored value below it is raised to full hair when the form is filled.
constexpr uint8_t kFullHair = 10;

// Checks the option of `code` and clears the others of its group.
template <std::size_t N>
void select(ui::FormView& form, const std::array<Choice, N>& group, int code) {
  // Any code that no choice carries, such as -1, leaves every option of the group unchecked.
  for (const Choice& choice : group) form.setChecked(choice.option, choice.code == code);
}

void selectYesNo(ui::FormView& form, const char* yes, const char* no, bool isYes) {
  form.setChecked(yes, isYes);
  form.setChecked(no, !isYes);
}

std::string wholeText(int value) {
  // A zero shows as an empty box, so an unset value and a typed 0 look the same on screen.
  return value == 0 ? std::string() : std::to_string(value);
}

// A Single as typed back into its box: the number text without its leading blank.
std::string singleText(float value) {
  return trimBlanks(StrSingle(value));
}

}  // namespace

OtherTestsScreen::OtherTestsScreen(Session& session, ui::Ui& ui, ui::FormView& form,
                                   Navigator& navigator)
    : session_(session), ui_(ui), form_(form), navigator_(navigator) {
  form_.setTitle(kTitle);
  form_.setText(c::kBloodPressure, "Usual Blood Pressure");
  form_.setText(c::kSystolicLabel, "Systolic or Higher No  /");
  form_.setText(c::kDiastolicLabel, "Diastolic or Lower No");
  form_.setText(c::kSleepLabel, "Usual Hours of Sleep each Night");
  form_.setText(c::kExamsLabel, "Have Medical Exams?");
  form_.setText(c::kExamYearsLabel, "Years usual between exams");
  form_.setText(c::kFluLabel, "Flu shots each year?");
  form_.setText(c::kPneumoniaLabel, "Pneumonia Shot?");
  form_.setText(c::kPeriodontalLabel, "Periodontal Disease?");
  for (const char* yes : {c::kExamsYes, c::kFluYes, c::kPneumoniaYes, c::kPeriodontalYes}) {
    form_.setText(yes, "Yes");
  }
  for (const char* no : {c::kExamsNo, c::kFluNo, c::kPneumoniaNo, c::kPeriodontalNo}) {
    form_.setText(no, "No");
  }
  form_.setText(c::kAspirinLabel, "Aspirin, Times/wk  for health");
  form_.setText(c::kTabletLabel, "Tablet Size");
  form_.setText(c::kTabletRegular, "Regular (325mg)");
  form_.setText(c::kTabletBaby, "Baby (75/81mg)");
  form_.setText(c::kAspirinYearsLabel, "No years aspirin taken this way");
  form_.setText(c::kCrpLabel, "C-reactive protein, mg/l, special option   (not required)");
  form_.setText(c::kEyesLabel, "Color of Eyes");
  form_.setText(c::kEyesBlue, "Blue or light");
  form_.setText(c::kEyesBrown, "Brown or dark");
  form_.setText(c::kEyesNeither, "Neither");
  form_.setText(c::kMenOnly, "For Men Only");
  form_.setText(c::kHairLabel, "Hair Condition at or before age 55");
  form_.setText(c::kHairFull, "Full Hair");
  form_.setText(c::kHairReceding, "Hairline receding ");
  form_.setText(c::kHairBitBald, "Bit Bald at Top;");
  form_.setText(c::kHairQuiteBald, "Quite Bald at top");
  form_.setText(c::kAlcohol, "Alcohol Drinks: Enter your drinks by type as diet entries");
  form_.setText(c::kContinue, "Continue");
}

void OtherTestsScreen::f14() {
  // The window must be placed and shown before its boxes are filled.
  ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), ui::kScreenFraction);
  form_.show();
  const bool whatIf = session_.WhatIfMode != 0;
  form_.setText(c::kContinue, whatIf ? "Recompute Results" : "Continue");
  UserRecord& user = session_.userBeingEdited();
  form_.setText(c::kSystolic, wholeText(user.systolicBP));
  form_.setText(c::kDiastolic, wholeText(user.diastolicBP));
  showAspirin();
  form_.setText(c::kSleep, wholeText(user.sleepHours));
  // Only a positive value is shown; zero or below leaves the optional box empty.
  form_.setText(c::kCrp, user.cReactiveProtein > 0 ? singleText(user.cReactiveProtein) : "");
  selectYesNo(form_, c::kFluYes, c::kFluNo, user.fluShots == 1);
  selectYesNo(form_, c::kPneumoniaYes, c::kPneumoniaNo, user.pneumoniaShot == 1);
  selectYesNo(form_, c::kPeriodontalYes, c::kPeriodontalNo, user.periodontalDisease == 1);
  // Any nonzero interval counts as yes; showExams empties the years box on no, and the next line
  // fills it again, blank for 0.
  showExams(user.examInterval != 0);
  form_.setText(c::kExamYears, wholeText(user.examInterval));
  form_.setVisible(c::kAspirinYears, !whatIf);
  form_.setVisible(c::kAspirinYearsLabel, !whatIf);
  select(form_, kEyeColors, user.eyeColor);
  // Writes into the record as well as the form, so a record read with a hair code below 10 is
  // saved back as full hair.
  if (user.hairCondition < kFullHair) user.hairCondition = kFullHair;
  select(form_, kHairConditions, user.hairCondition);
  // Any sex code but F, including a blank one, counts as a man here and shows the hair controls.
  const bool man = user.sexCode.trimmed() != "F";
  for (const char* hair : {c::kHairFrame, c::kMenOnly, c::kHairLabel}) {
    form_.setVisible(hair, man);
  }
}

void OtherTestsScreen::showAspirin() {
  const UserRecord& user = session_.userBeingEdited();
  // With no weekly aspirin, the tablet choice and years are cleared rather than shown from stale
  // record values.
  if (user.aspirinPerWeek <= 0) {
    form_.setText(c::kAspirin, "");
    select(form_, kTabletSizes, -1);
    form_.setText(c::kAspirinYears, "");
    return;
  }
  form_.setText(c::kAspirin, std::to_string(user.aspirinPerWeek));
  select(form_, kTabletSizes, user.aspirinSize);
  form_.setText(c::kAspirinYears, wholeText(user.aspirinYears));
}

void OtherTestsScreen::showExams(bool yes) {
  selectYesNo(form_, c::kExamsYes, c::kExamsNo, yes);
  form_.setEnabled(c::kExamYears, yes);
  form_.setEnabled(c::kExamYearsLabel, yes);
  if (!yes) form_.setText(c::kExamYears, "");
}

template <typename T>
bool OtherTestsScreen::store(std::string_view box, std::string_view text, T& member) {
  // All typed boxes share one conversion path and the screen's own entry-error message.
  return storeTyped(ui_, form_, box, text, member, kEntryError);
}

void OtherTestsScreen::systolicChanged(std::string_view text) {
  store(c::kSystolic, text, session_.userBeingEdited().systolicBP);
}

void OtherTestsScreen::diastolicChanged(std::string_view text) {
  store(c::kDiastolic, text, session_.userBeingEdited().diastolicBP);
}

void OtherTestsScreen::sleepChanged(std::string_view text) {
  // Whole hours, halves rounded up: 7.5 -> 8, 6.4 -> 6.
  const std::optional<uint8_t> hours = toByte(Int(Val(text) + 0.5));
  // A failed conversion still overwrites the record with 0 before the message, so the old value
  // does not survive a bad entry.
  session_.userBeingEdited().sleepHours = hours.value_or(0);
  if (hours) return;
  ui_.message(kEntryError, kMessageTitle);
  form_.setText(c::kSleep, "");
}

void OtherTestsScreen::examYearsChanged(std::string_view text) {
  uint8_t years = 0;
  // Typed into a local first so the two-year cap below is applied before the record changes; for
  // example 3 is stored as 0 and 2 as 2.
  store(c::kExamYears, text, years);
  // More than two years between exams counts as no regular exams.
  session_.userBeingEdited().examInterval = years > 2 ? 0 : years;
}

void OtherTestsScreen::aspirinChanged(std::string_view text) {
  store(c::kAspirin, text, session_.userBeingEdited().aspirinPerWeek);
  // Clearing is tied to the stored count, so an entry that leaves the count at 0 also empties the
  // size and years.
  if (session_.userBeingEdited().aspirinPerWeek == 0) clearAspirinEntries();
}

void OtherTestsScreen::clearAspirinEntries() {
  select(form_, kTabletSizes, -1);
  form_.setText(c::kAspirinYears, "");
  // Sends the emptied text through the normal store path so the record's years follow the box; in
  // what-if mode the record is left alone.
  aspirinYearsChanged("");
}

void OtherTestsScreen::aspirinYearsChanged(std::string_view text) {
  // What-if changes try habits from now on; the years already taken stay.
  if (session_.WhatIfMode) return;
  store(c::kAspirinYears, text, session_.userBeingEdited().aspirinYears);
}

void OtherTestsScreen::crpChanged(std::string_view text) {
  store(c::kCrp, text, session_.userBeingEdited().cReactiveProtein);
}

void OtherTestsScreen::examsClicked(bool yes) {
  // 1 only marks yes until a years value is typed; continueClicked refuses to leave while the
  // years box reads 0.
  session_.userBeingEdited().examInterval = yes ? 1 : 0;
  showExams(yes);
}

void OtherTestsScreen::fluShotsClicked(bool yes) {
  session_.userBeingEdited().fluShots = yes ? 1 : 0;
  selectYesNo(form_, c::kFluYes, c::kFluNo, yes);
}

void OtherTestsScreen::pneumoniaShotClicked(bool yes) {
  session_.userBeingEdited().pneumoniaShot = yes ? 1 : 0;
  selectYesNo(form_, c::kPneumoniaYes, c::kPneumoniaNo, yes);
}

void OtherTestsScreen::periodontalClicked(bool yes) {
  session_.userBeingEdited().periodontalDisease = yes ? 1 : 0;
  selectYesNo(form_, c::kPeriodontalYes, c::kPeriodontalNo, yes);
}

void OtherTestsScreen::tabletSizeClicked(uint8_t size) {
  // Only the form changes here; the size reaches the record in continueClicked.
  select(form_, kTabletSizes, size);
}

void OtherTestsScreen::eyeColorClicked(uint8_t code) {
  session_.userBeingEdited().eyeColor = code;
  select(form_, kEyeColors, code);
}

void OtherTestsScreen::hairClicked(uint8_t code) {
  session_.userBeingEdited().hairCondition = code;
  select(form_, kHairConditions, code);
}

uint8_t OtherTestsScreen::chosenTabletSize() const {
  for (const Choice& choice : kTabletSizes) {
    // The first checked option wins, so regular is returned if both were somehow checked.
    if (form_.checked(choice.option)) return choice.code;
  }
  // No size chosen gives 0, which continueClicked treats as a missing aspirin type when aspirin is
  // taken.
  return 0;
}

ScreenId OtherTestsScreen::nextScreen() const {
  if (session_.WhatIfMode) return ScreenId::Results;
  // Only a trimmed F sends the user to the women's screen; every other code goes to the stress
  // screen.
  return session_.userBeingEdited().sexCode.trimmed() == "F" ? ScreenId::Female : ScreenId::Stress;
}

void OtherTestsScreen::continueClicked() {
  UserRecord& user = session_.userBeingEdited();
  if (form_.checked(c::kExamsYes) && Val(form_.text(c::kExamYears)) == 0) {
    ui_.message(kExamYearsError, kMessageTitle);
    // Resets the interval so the record does not keep the placeholder 1 from examsClicked.
    user.examInterval = 0;
    return;
  }
  // Copied before saving so the saved record carries the size checked on the form.
  user.aspirinSize = chosenTabletSize();
  // The limits are strict: a systolic of exactly 200 or a diastolic of exactly 120 passes.
  if (user.systolicBP > kMaxSystolicBP) {
    ui_.message(kSystolicError, kMessageTitle);
    return;
  }
  if (user.diastolicBP > kMaxDiastolicBP) {
    ui_.message(kDiastolicError, kMessageTitle);
    return;
  }
  const Status saved = saveCurrentUser(session_);
  if (!saved.ok()) {
    ui_.message(saved.message(), kMessageTitle);
    return;
  }
  // Runs after the save, so when it stops the user from leaving the record is already saved with
  // aspirinSize 0.
  if (user.aspirinPerWeek > 0 && user.aspirinSize == 0) {
    ui_.message(kAspirinTypeError, kMessageTitle);
    return;
  }
  // nextScreen picks results in what-if mode, otherwise the women's or stress screen by sex code.
  leaveScreen(session_, form_, navigator_, nextScreen());
}

}  // namespace quorvel
