#include "shell/selection_screen.h"

#include "diet/food_library.h"
#include "results/forecast_run.h"
#include "shell/screen_steps.h"
#include "shell/user_store.h"
#include "ui/window_placement.h"

namespace quorvel {

namespace c = selection_controls;

SelectionScreen::SelectionScreen(Session& session, ui::Ui& ui, ui::FormView& form,
                                 Navigator& navigator, TourScreen& tour)
    : session_(session), ui_(ui), form_(form), navigator_(navigator), tour_(tour) {
  form_.setTitle("NAME SELECTION and SOME USER OPTIONS");
  form_.setText(c::kSelectUser, "Select User Name");
  form_.setText(c::kSelectOption, "And select one of the following options:");
  form_.setText(c::kOr, "Or");
  form_.setText(c::kEnterEdit, "Enter or Edit Wellness information");
  form_.setText(c::kComputeResults, "Compute Results from Data Entered ");
  form_.setText(c::kNewUser, "Start a NEW USER NAME and Record in Quorvel");
  form_.setText(c::kDeleteUser, "Delete a User from Program");
  form_.setText(c::kShowHelp, "Show Help");
  form_.setText(c::kDemoProgram, "Demo Program");
  form_.setText(c::kResetRisks, "Reset to Original Risks");
  form_.setText(c::kRestartEntries, "Restart Entries");
}

void SelectionScreen::openUserFile() {
  const bool demo = session_.DemoMode != 0;
  form_.setVisible(c::kDemoProgram, !demo);
  form_.setText(c::kMode, demo ? "DEMO Program in Use" : "User Program Accessed");
  if (demo) return;
  const RecordFile file = quorvel::openUserFile(session_);
  if (file.length() == 0) {
    session_.CurrentUserNumber = 1;
    session_.CurrentUser.slotInUse = 1;
  }
  reportIfFailed(ui_, file.ensureExists());
}

void SelectionScreen::resetControls() {
  form_.setItems(c::kNames, {});
  listRecordNumbers_.clear();
  chosen_ = false;
  session_.AgeAheadEdited = 0;
  session_.UserCount = 0;
  form_.setVisible(c::kResetRisks, session_.BaselineWellDays != 0);
  if (session_.BaselineWellDays != 0) form_.setText(c::kResetRisks, "Reset Well-Days");
  form_.setVisible(c::kShowHelp, !session_.DemoMode);
  form_.setEnabled(c::kShowHelp, false);
}

void SelectionScreen::prepareUserSelection() {
  ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), ui::kScreenFraction);
  form_.show();
  openUserFile();
  resetControls();
  std::vector<std::string> names;
  const Status namesRead = readUserNames(session_, names);
  reportIfFailed(ui_, namesRead);
  session_.UserCount = static_cast<int>(names.size());
  reportIfFailed(
      ui_, loadHouseholdFoodLibrary(session_.DataFolder, session_.ShippedFolder, session_.Food));
  if (const std::string damage = damagedFoodsMessage(session_.Food); !damage.empty()) {
    ui_.message(damage, kMessageTitle);
  }
  if (session_.UserCount == 0) {
    if (session_.DemoMode) {
      ui_.message("The demo users could not be read from the program's data folder " +
                      session_.ShippedFolder.string() + ".",
                  kMessageTitle);
    } else if (namesRead.ok()) {
      // A first user: always from a blank record, never from a deleted person's.
      // Not when the file could not be read: its users may all be there.
      reportIfFailed(ui_, startNewUser(session_));
      handOver(ScreenId::PrimaryEntry);
      return;
    }
  }
  fillList(names);
  session_.leaveWhatIf();
  form_.setEnabled(c::kComputeResults, false);
  form_.setEnabled(c::kEnterEdit, false);
  form_.setChecked(c::kEnterEdit, false);
  form_.setChecked(c::kComputeResults, false);
  form_.setChecked(c::kNewUser, false);
}

void SelectionScreen::fillList(const std::vector<std::string>& names) {
  if (session_.DemoMode) {
    session_.CurrentUser.ageNow = static_cast<uint8_t>(session_.effectiveDemoAge());
  }
  std::vector<std::string> items;
  for (const UserListEntry& entry : userListEntries(session_, names)) {
    items.push_back(entry.text);
    listRecordNumbers_.push_back(entry.recordNumber);
  }
  form_.setItems(c::kNames, items);
}

void SelectionScreen::enableChoiceButtons(bool chosen) {
  const UserRecord& user = session_.CurrentUser;
  form_.setEnabled(c::kComputeResults,
                   chosen && (user.occupationalCalories > 0 || user.exerciseTotal > 0));
  form_.setEnabled(c::kShowHelp, chosen);
  form_.setEnabled(c::kEnterEdit, chosen);
  form_.setEnabled(c::kNewUser, true);
}

void SelectionScreen::chooseRow(int row) {
  if (row < 0 || row >= static_cast<int>(listRecordNumbers_.size())) return;
  const int record = listRecordNumbers_[static_cast<std::size_t>(row)];
  session_.forgetDiet();
  session_.CurrentUserNumber = record;
  std::string damage;
  reportIfFailed(ui_, OpenUser(session_, &damage));
  if (!damage.empty()) ui_.message(damage, kMessageTitle);
  session_.UserFileNumber = record;
  session_.CurrentUser.slotInUse = record;
  chosen_ = true;
  chosenListText_ = form_.items(c::kNames).at(static_cast<std::size_t>(row));
  enableChoiceButtons(true);
}

void SelectionScreen::handOver(ScreenId next) {
  leaveScreen(session_, form_, navigator_, next);
}

void SelectionScreen::enterOrEdit() {
  if (!chosen_) return;
  reportIfFailed(ui_, OpenUser(session_));
  session_.ComputeResultsPath = 0;
  session_.forgetDiet();
  handOver(ScreenId::PrimaryEntry);
}

void SelectionScreen::computeResults() {
  if (!chosen_) return;
  DietState& diet = session_.Diet;
  diet.RecipeMode = 0;
  diet.ViewingSavedDiets = false;
  diet.ProrateToAverage = false;
  diet.ProrateFactor = 1.0f;
  session_.HasSupplements = 0;
  session_.DietCompareMode = DietCompare::None;
  session_.ComputeResultsPath = 1;
  tour_.hide();
  reportIfFailed(ui_, OpenUser(session_));
  preparePersonForForecast(session_);
  handOver(ScreenId::DietChoice);
}

void SelectionScreen::newUser() {
  const Status status = startNewUser(session_);
  if (!status.ok()) {
    form_.setChecked(c::kNewUser, false);
    reportIfFailed(ui_, status);
    return;
  }
  session_.forgetDiet();
  startPersonAfresh(session_);
  handOver(ScreenId::PrimaryEntry);
}

void SelectionScreen::deleteUser() {
  if (!chosen_ || session_.CurrentUserNumber == 0) {
    ui_.message("ERROR:  You must select a user to Delete", kMessageTitle);
    return;
  }
  session_.UserFileNumber = session_.CurrentUserNumber;
  const bool yes = ui_.askYesNo("Are you sure you wish to delete " + chosenListText_, kMessageTitle,
                                ui::Preset::No);
  if (!yes || session_.DemoMode) return;
  reportIfFailed(ui_, deleteCurrentUser(session_));
  startPersonAfresh(session_);  // the numbers after the deleted user now name other people
  prepareUserSelection();
  form_.setEnabled(c::kNewUser, true);
}

void SelectionScreen::showHelp() {
  session_.TourPage = TourPageId::Welcome;
  session_.HelpTourOn = 1;
  session_.BaselineWellDays = 0;
  session_.GroupRisksStored = 0;
  tour_.democalc();
}

void SelectionScreen::demoProgram() {
  session_.DemoMode = 1;
  session_.TourPage = TourPageId::Welcome;
  session_.BaselineWellDays = 0;
  session_.GroupRisksStored = 0;
  tour_.democalc();
  form_.hide();
}

void SelectionScreen::resetRisks() {
  session_.BaselineWellDays = 0;
  session_.GroupRisksStored = 0;
  form_.setText(c::kResetRisks, "Well-Days & Risks Reset");
}

void SelectionScreen::restartEntries() {
  session_.DemoMode = 0;
  prepareUserSelection();
  form_.setChecked(c::kNewUser, false);
}

}  // namespace quorvel
