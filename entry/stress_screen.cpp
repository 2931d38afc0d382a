#include "entry/stress_screen.h"

#include <string>

#include "entry/stress_calc.h"
#include "entry/typed_entry.h"
#include "shell/user_store.h"
#include "ui/window_placement.h"

namespace quorvel {

namespace c = stress_controls;

namespace {

constexpr const char* kRangeMessage = StressScreen::kEntryError;
constexpr uint8_t kMilesWhenNotGiven = 10;  // thousands of miles per year
constexpr uint8_t kYes = 3;                 // widowed / divorced "Yes"

// Miles per year in thousands as the box shows them: one or two digits are
// followed by a blank so the ",000" beside the box lines up.
std::string milesText(uint8_t miles) {
  std::string text = std::to_string(miles);
  if (miles < 10) text += ' ';
  return text;
}

}  // namespace

StressScreen::StressScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator)
    : session_(session), ui_(ui), form_(form), navigator_(navigator) {
  form_.setTitle("USER STRESS and MOTOR VEHICLE RISKS");
  for (const c::Question& question : c::kQuestions) {
    if (question.captionLabel != nullptr) form_.setText(question.captionLabel, question.caption);
    for (const c::Choice& choice : question.choices) form_.setText(choice.option, choice.caption);
  }
  form_.setText(c::kDivorcedCaption, "Divorced?");
  form_.setText(c::kDivorcedNo, "No");
  form_.setText(c::kDivorcedYes, "Yes");
  form_.setText(c::kDivorceCountLabel, "If so, No of Times");
  form_.setText(c::kMilesLabel, "Miles/Yr in Thousands");
  form_.setText(c::kThousands, ",000");
  form_.setText(c::kContinue, "Continue");
}

void StressScreen::selectStored(const c::Question& question) {
  UserRecord& user = session_.CurrentUser;
  uint8_t& member = user.*question.member;
  if (member == 0) member = question.whenZero;
  for (const c::Choice& choice : question.choices) form_.setChecked(choice.option, false);
  uint8_t shown = member;
  if (question.member == &UserRecord::widowed && shown != kYes) shown = 1;
  for (const c::Choice& choice : question.choices) {
    if (choice.code == shown) form_.setChecked(choice.option, true);
  }
}

void StressScreen::showDivorceCount(bool shown) {
  form_.setVisible(c::kDivorceCount, shown);
  form_.setVisible(c::kDivorceCountLabel, shown);
}

void StressScreen::prepare() {
  ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), ui::kScreenFraction);
  form_.show();
  for (const c::Question& question : c::kQuestions) selectStored(question);

  UserRecord& user = session_.CurrentUser;
  form_.setChecked(c::kDivorcedYes, false);
  form_.setChecked(c::kDivorcedNo, false);
  form_.setText(c::kDivorceCount, "");
  if (user.divorced >= kYes) {
    form_.setChecked(c::kDivorcedYes, true);
    showDivorceCount(true);
    form_.setEnabled(c::kDivorceCount, true);
  } else {
    form_.setChecked(c::kDivorcedNo, true);
    user.divorced = kNotDivorced;
    showDivorceCount(false);
  }
  if (user.divorceCount > 1) form_.setText(c::kDivorceCount, std::to_string(user.divorceCount));

  if (user.milesPerYear == 0) user.milesPerYear = kMilesWhenNotGiven;
  form_.setText(c::kMiles, milesText(user.milesPerYear));
}

void StressScreen::choiceClicked(std::string_view option) {
  for (const c::Question& question : c::kQuestions) {
    for (const c::Choice& choice : question.choices) {
      if (option == choice.option) {
        session_.CurrentUser.*question.member = choice.code;
        return;
      }
    }
  }
}

void StressScreen::divorcedYesClicked() {
  session_.CurrentUser.divorced = kYes;
  showDivorceCount(true);
  form_.setEnabled(c::kDivorceCount, true);
}

void StressScreen::divorcedNoClicked() {
  session_.CurrentUser.divorced = kNotDivorced;
  session_.CurrentUser.divorceCount = 0;
  form_.setText(c::kDivorceCount, "");
  form_.setEnabled(c::kDivorceCount, false);
}

void StressScreen::milesChanged(std::string_view text) {
  storeTyped(ui_, form_, c::kMiles, text, session_.CurrentUser.milesPerYear, kRangeMessage);
}

void StressScreen::divorceCountChanged(std::string_view text) {
  storeTyped(ui_, form_, c::kDivorceCount, text, session_.CurrentUser.divorceCount, kRangeMessage);
}

const char* StressScreen::missingDrivingAnswer() const {
  const UserRecord& user = session_.CurrentUser;
  if (user.milesPerYear == 0) return "ERROR: You must enter Motor Vehicle miles per year";
  if (user.travelSpeed == 0) return "ERROR:  You must enter usual travel speed";
  if (user.vehicleType == 0) return "Error:  You must enter most usual vehicle type used";
  if (user.seatBelt == 0) return "Error:  You must enter use of seat belt";
  if (user.cellPhone == 0) return "Error:  You must enter use of cell phone";
  return nullptr;
}

void StressScreen::continueClicked() {
  if (const char* missing = missingDrivingAnswer()) {
    ui_.message(missing, kMessageTitle);  // the score keeps its previous value
  } else {
    applyStressDefaults(session_.CurrentUser);
    session_.CurrentUser.stressScore = stressScore(session_.CurrentUser);
  }
  session_.SavedWindowState = ui::windowStateCode(form_);
  form_.hide();
  const Status status = saveCurrentUser(session_);
  if (!status.ok()) ui_.message(status.message(), kMessageTitle);
  navigator_.open(ScreenId::Cholesterol);
}

}  // namespace quorvel
