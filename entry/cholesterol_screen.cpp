#include "entry/cholesterol_screen.h"

#include <cmath>
#include <optional>

#include "records/cholesterol_history.h"
#include "entry/typed_entry.h"
#include "records/date_serial.h"
#include "shell/screen_steps.h"
#include "shell/user_store.h"
#include "ui/window_placement.h"

namespace quorvel {

namespace c = cholesterol_controls;

namespace {

constexpr const char* kEntryTitle = "Entry of Cholesterol and Related Values";
constexpr const char* kCorrectionTitle = "Modify any or all Values Below";
constexpr const char* kEnterCaption = "OK to Enter";
constexpr const char* kReviseCaption = "OK to Revise";

constexpr const char* kTotalMessage = CholesterolScreen::kUntreatedError;
constexpr const char* kLdlMessage = "You must enter correct value for LDL Cholesterol";
constexpr const char* kHdlMessage = "You must enter correct value for HDL Cholesterol";
constexpr const char* kTriglyceridesMessage = "You must enter correct value for Triglycerides";
constexpr const char* kDateMessage = "You did not check Correct to Correct, or did not enter date";
constexpr const char* kNoRowToCorrect = "ERROR: You must highlight an item to correct it";
constexpr const char* kNoRowToDelete = "ERROR: You Must Highlight an Item to Delete It";
constexpr const char* kAgeTooHigh = CholesterolScreen::kMedicationAgeError;
constexpr const char* kCorrectionPending =
    "You Must 'Press OK to Enter' after entering a Correction";
constexpr const char* kDamagedMessage =
    "FILE FOR CHOLESTEROL VALUES IS DAMAGED. SORRY, PLS RE-ENTER VALUES";

constexpr int16_t kLowestTotal = 50;  // mg/dl; a lower total is a typing error

std::string valueText(int16_t value) {
  return std::to_string(value);
}

}  // namespace

std::string cholesterolListRow(const CholesterolEntry& entry) {
  if (entry.totalChol == 0 && entry.ldl == 0) return {};
  std::string ldl = entry.ldl == 0 ? std::string() : valueText(entry.ldl);
  if (ldl.size() < 3) ldl.insert(0, " ");
  if (ldl.size() < 2) ldl.insert(0, " ");
  if (entry.ldl == 0) ldl = "n/a";
  const std::string hdl = entry.hdl == 0 ? "n/a" : " " + valueText(entry.hdl);
  std::string triglycerides = entry.triglycerides == 0 ? "n/a" : valueText(entry.triglycerides);
  if (triglycerides.size() < 3) triglycerides.insert(0, " ");
  // Dates of one-digit months and days are shorter: pad so the totals line up.
  const CivilDate date = civilFromSerial(entry.testDate);
  const int pad = 2 - (date.day >= 10 ? 1 : 0) - (date.month >= 10 ? 1 : 0);
  return shortDate(entry.testDate) + std::string(static_cast<std::size_t>(pad + 3), ' ') +
         valueText(entry.totalChol) + "    " + ldl + "   " + hdl + "     " + triglycerides;
}

CholesterolScreen::CholesterolScreen(Session& session, ui::Ui& ui, ui::FormView& form,
                                     Navigator& navigator)
    : session_(session), ui_(ui), form_(form), navigator_(navigator) {
  form_.setTitle("ENTRY OF RESULTS of CHOLESTEROL TESTING");
  form_.setText(c::kTitle, kEntryTitle);
  form_.setText(c::kDateLabel, "Date(Year in 4 digits)");
  form_.setText(c::kDateFormat, "  MM/DD/YYYY");
  form_.setText(c::kTotalLabel, "Total Serum Cholesterol");
  form_.setText(c::kLdlLabel, "LDL Cholesterol");
  form_.setText(c::kHdlLabel, "HDL Cholesterol");
  form_.setText(c::kTriglyceridesLabel, "Triglycerides");
  form_.setText(c::kEnter, kEnterCaption);
  form_.setText(c::kListHeading,
                "   Date                        Total         LDL         HDL    Tryglycerides");
  form_.setText(c::kListSubheading, "  - - - - - - - - -  Cholesterol - - - - - - - - - - - -");
  form_.setText(c::kModifyCaption, "To Modify a Listing Highlight it and Choose:");
  form_.setText(c::kCorrect, "Correct Listing");
  form_.setText(c::kDelete, "Delete Listing");
  form_.setText(c::kMedicationCaption, "Take Cholesterol Medication?");
  form_.setText(c::kMedicationYes, "Yes");
  form_.setText(c::kMedicationNo, "No");
  form_.setText(c::kUntreatedLabel, "Total Cholesterol Without Medication");
  form_.setText(c::kMedicationAgeLabel, "Age Medication was First Taken  ");
  form_.setText(c::kGoToStart, "Go to Start");
  form_.setText(c::kCalculateNow, "Calculate Now");
}

// The demo users and the what-if trials share their numbers with real users'
// files, so the file belongs to the list only in user mode outside what-if.
bool CholesterolScreen::historyFileInUse() const {
  return !session_.DemoMode && !session_.WhatIfMode && session_.UserFileNumber > 0;
}

void CholesterolScreen::chol() {
  ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), ui::kScreenFraction);
  form_.show();
  form_.setChecked(c::kCorrect, false);
  form_.setChecked(c::kDelete, false);
  showModifyFrame(false);
  clearEntryBoxes();
  enableMedicationBoxes(false);
  const UserRecord& user = session_.CurrentUser;
  if (user.cholMedicationAge != 0) {
    medicationYesClicked();
    form_.setText(c::kUntreated, user.cholUntreated > 0 ? valueText(user.cholUntreated) : "");
    form_.setText(c::kMedicationAge, std::to_string(user.cholMedicationAge));
  } else {
    medicationNoClicked();
  }
  form_.setText(c::kEnter, kEnterCaption);
  correcting_ = false;
  historyChanged_ = false;
  form_.setText(c::kTitle, kEntryTitle);
  loadList();
}

void CholesterolScreen::loadList() {
  history_.clear();
  historyUnreadable_ = false;
  if (historyFileInUse()) {
    CholesterolHistoryRead read;
    const Status status =
        readCholesterolHistory(session_.DataFolder, session_.UserFileNumber, read);
    if (!status.ok()) {
      historyUnreadable_ = true;
      reportIfFailed(ui_, status);
    } else if (read.damaged) {
      ui_.message(kDamagedMessage, kMessageTitle);
      reportIfFailed(ui_,
                     moveAsideCholesterolHistory(session_.DataFolder, session_.UserFileNumber));
    } else {
      history_ = std::move(read.entries);
    }
  }
  loadedCount_ = history_.size();
  showList();
}

void CholesterolScreen::showList() {
  std::vector<std::string> rows;
  rows.reserve(history_.size());
  for (const CholesterolEntry& entry : history_) rows.push_back(cholesterolListRow(entry));
  form_.setItems(c::kHistory, rows);
  showModifyFrame(!history_.empty());
}

void CholesterolScreen::showModifyFrame(bool shown) {
  for (const char* control : {c::kModifyFrame, c::kCorrect, c::kDelete}) {
    form_.setVisible(control, shown);
  }
}

void CholesterolScreen::clearEntryBoxes() {
  for (const char* box : {c::kDate, c::kTotal, c::kLdl, c::kHdl, c::kTriglycerides}) {
    form_.setText(box, "");
  }
}

void CholesterolScreen::enableMedicationBoxes(bool enabled) {
  for (const char* control :
       {c::kUntreated, c::kUntreatedLabel, c::kMedicationAge, c::kMedicationAgeLabel}) {
    form_.setEnabled(control, enabled);
  }
}

// A value box as an Integer; a value that does not fit (or a negative one,
// where 0 already means "not known") is refused and its box emptied.
bool CholesterolScreen::readValue(const char* control, const char* message, bool allowNegative,
                                  int16_t& value) {
  const std::optional<int16_t> typed = typedValue<int16_t>(form_.text(control));
  if (!typed || (!allowNegative && *typed < 0)) {
    ui_.message(message, kMessageTitle);
    form_.setText(control, "");
    return false;
  }
  value = *typed;
  return true;
}

// Today in demo mode; otherwise the date box, M/D/YYYY, a day from the date
// of birth to today.
bool CholesterolScreen::readTestDate(double& date) {
  if (session_.DemoMode) {
    date = todaySerial();
    return true;
  }
  const std::optional<double> typed = parseShortDate(form_.text(c::kDate));
  const double birthDay = std::floor(session_.CurrentUser.birthDate);
  if (!typed || *typed < birthDay || *typed > todaySerial()) {
    ui_.message(kDateMessage, kMessageTitle);
    return false;
  }
  date = *typed;
  return true;
}

void CholesterolScreen::enterClicked() {
  CholesterolEntry entry;
  // A total below 50 is refused by the check after the range checks.
  if (!readValue(c::kTotal, kTotalMessage, true, entry.totalChol) ||
      !readValue(c::kLdl, kLdlMessage, false, entry.ldl) ||
      !readValue(c::kHdl, kHdlMessage, false, entry.hdl) ||
      !readValue(c::kTriglycerides, kTriglyceridesMessage, false, entry.triglycerides)) {
    return;
  }
  if (entry.totalChol < kLowestTotal) {
    ui_.message(kTotalMessage, kMessageTitle);
    return;
  }
  if (!readTestDate(entry.testDate)) return;

  if (correcting_ && editIndex_ < history_.size()) {
    history_[editIndex_] = entry;
  } else {
    history_.push_back(entry);
  }
  historyChanged_ = true;
  showList();
  form_.setText(c::kEnter, kEnterCaption);
  form_.setText(c::kTitle, kEntryTitle);
  form_.setChecked(c::kCorrect, false);
  form_.setChecked(c::kDelete, false);
  clearEntryBoxes();
  correcting_ = false;
}

void CholesterolScreen::correctListingClicked() {
  const int row = form_.currentRow(c::kHistory);
  if (row < 0 || static_cast<std::size_t>(row) >= history_.size()) {
    ui_.message(kNoRowToCorrect, kMessageTitle);
    form_.setChecked(c::kCorrect, false);
    return;
  }
  editIndex_ = static_cast<std::size_t>(row);
  correcting_ = true;
  const CholesterolEntry& entry = history_[editIndex_];
  form_.setText(c::kDate, shortDate(entry.testDate));
  form_.setText(c::kTotal, valueText(entry.totalChol));
  form_.setText(c::kLdl, valueText(entry.ldl));
  form_.setText(c::kHdl, valueText(entry.hdl));
  form_.setText(c::kTriglycerides, valueText(entry.triglycerides));
  showModifyFrame(false);
  form_.setText(c::kTitle, kCorrectionTitle);
  form_.setText(c::kEnter, kReviseCaption);
}

void CholesterolScreen::deleteListingClicked() {
  const int row = form_.currentRow(c::kHistory);
  form_.setChecked(c::kDelete, false);
  if (row < 0 || static_cast<std::size_t>(row) >= history_.size()) {
    ui_.message(kNoRowToDelete, kMessageTitle);
    return;
  }
  history_.erase(history_.begin() + row);
  historyChanged_ = true;
  if (!history_.empty()) {
    showList();
    return;
  }
  form_.setItems(c::kHistory, {""});
  session_.CurrentUser.hasCholesterolHistory = 0;
  showModifyFrame(false);
  correcting_ = false;
}

void CholesterolScreen::medicationYesClicked() {
  form_.setChecked(c::kMedicationYes, true);
  form_.setChecked(c::kMedicationNo, false);
  session_.CurrentUser.cholesterolMedication = -1;
  enableMedicationBoxes(true);
}

void CholesterolScreen::medicationNoClicked() {
  form_.setChecked(c::kMedicationNo, true);
  form_.setChecked(c::kMedicationYes, false);
  UserRecord& user = session_.CurrentUser;
  user.cholesterolMedication = 0;
  user.cholUntreated = 0;
  user.cholMedicationAge = 0;
  form_.setText(c::kUntreated, "");
  form_.setText(c::kMedicationAge, "");
  enableMedicationBoxes(false);
}

void CholesterolScreen::untreatedChanged(std::string_view text) {
  storeTyped(ui_, form_, c::kUntreated, text, session_.CurrentUser.cholUntreated, kTotalMessage);
}

// An age above the present age is refused and the box emptied, so no part of
// a refused age stays stored.
void CholesterolScreen::medicationAgeChanged(std::string_view text) {
  UserRecord& user = session_.CurrentUser;
  const std::optional<uint8_t> age = typedValue<uint8_t>(text);
  if (!age || *age > user.ageNow) {
    ui_.message(kAgeTooHigh, kMessageTitle);
    form_.setText(c::kMedicationAge, "");
    user.cholMedicationAge = 0;
    return;
  }
  user.cholMedicationAge = *age;
}

// Stores the list as the leaving buttons do: the history flag and, when the
// list changed, the file (sorted by date) before the user record. Returns
// false, leaving the screen open, while a correction is pending or when the
// file could not be written (the old file is then kept whole).
bool CholesterolScreen::storeHistory() {
  if (correcting_) {
    ui_.message(kCorrectionPending, kMessageTitle);
    return false;
  }
  UserRecord& user = session_.CurrentUser;
  if (history_.empty() && !session_.WhatIfMode) {
    user.cholGeneticFactorPct = 0;
    user.hdlGeneticFactorPct = 0;
    user.hasCholesterolHistory = 0;
  }
  if (!history_.empty()) user.hasCholesterolHistory = 1;
  if (historyChanged_) {
    user.cholesterolEngineValue = 0;
    sortByTestDate(history_);
    if (historyFileInUse() && !historyUnreadable_) {
      const Status status =
          writeCholesterolHistory(session_.DataFolder, session_.UserFileNumber, history_);
      if (!status.ok()) {
        reportIfFailed(ui_, status);
        showList();
        return false;
      }
      loadedCount_ = history_.size();
    }
  }
  reportIfFailed(ui_, saveCurrentUser(session_));
  if (historyChanged_) {
    // Derived again by the next forecast; the next save stores 0.
    user.cholGeneticFactorPct = 0;
    user.hdlGeneticFactorPct = 0;
    historyChanged_ = false;
    showList();
  }
  return true;
}

void CholesterolScreen::handOver(ScreenId next) {
  leaveScreen(session_, form_, navigator_, next);
}

void CholesterolScreen::goToStartClicked() {
  if (storeHistory()) handOver(ScreenId::UserSelection);
}

void CholesterolScreen::calculateNowClicked() {
  if (storeHistory()) handOver(ScreenId::Results);
}

}  // namespace quorvel
