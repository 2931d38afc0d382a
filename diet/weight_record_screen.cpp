#include "diet/weight_record_screen.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "entry/primary_entry_calc.h"
#include "entry/primary_entry_screen.h"
#include "entry/typed_entry.h"
#include "records/cp1252.h"
#include "records/date_serial.h"
#include "records/fixed_text.h"
#include "records/vb_number.h"
#include "records/weight_record.h"
#include "shell/screen_steps.h"
#include "ui/window_placement.h"

namespace quorvel {

namespace c = weight_record_controls;
namespace m = weight_record_messages;

namespace {

constexpr const char* kTitle = "A RECORD of the DIET-WEIGHT PROGRAM";
constexpr const char* kNotAdded = "The entry was not added to the record. ";

// What the demo shows: a man of 180 lb on a diet of 2000 calories a day, eating 2030 of late.
constexpr const char* kDemoWeightObjective = "180";
constexpr const char* kDemoCalorieObjective = "2000";
constexpr const char* kDemoRecentCalories = "2030";

constexpr std::size_t kListDateWidth = 11;
constexpr int kPrintFontPoints = 11;
constexpr std::size_t kPrintIndent = 35;
// Printed columns under the heading: the date from column 35, the weight
// right-aligned under "Weight" (columns 50-55), the calories under "Calories"
// (59-66) and the note under "Notes" (from 77).
constexpr std::size_t kPrintDateWidth = 15;
constexpr std::size_t kPrintWeightWidth = 6;
constexpr std::size_t kPrintCaloriesWidth = 8;
constexpr std::size_t kEntriesPerPrintBlock = 4;

std::string blanks(std::size_t n) {
  return std::string(n, ' ');
}

std::string padRight(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

std::string padLeft(const std::string& text, std::size_t width) {
  return text.size() < width ? blanks(width - text.size()) + text : text;
}

// An objective as the user record holds it (pounds, calories a day); empty
// while none is set.
std::string objectiveText(float value) {
  if (!std::isfinite(value) || value <= 0) return {};
  return trimBlanks(StrSingle(value));
}

std::string noteText(const WeightRecordEntry& entry) {
  return cp1252ToUtf8(entry.note.trimmed());
}

}  // namespace

std::string weightListLine(const WeightRecordEntry& entry) {
  return padRight(entryDateText(entry), kListDateWidth) + "  " + std::to_string(entry.weightLb) +
         "   " + std::to_string(entry.dietCalories) + "   " + noteText(entry);
}

std::vector<std::string> weightPrintLines(const std::string& name,
                                          const std::vector<WeightRecordEntry>& entries) {
  std::vector<std::string> lines = {
      "",
      blanks(kPrintIndent) + "Weight and Diet Calorie Record of " + name,
      "",
      "",
      blanks(kPrintIndent) + "Date" + blanks(11) + "Weight" + blanks(3) + "Calories" + blanks(10) +
          "Notes",
      ""};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const WeightRecordEntry& entry = entries[i];
    lines.push_back(blanks(kPrintIndent) + padRight(entryDateText(entry), kPrintDateWidth) +
                    padLeft(std::to_string(entry.weightLb), kPrintWeightWidth) + blanks(3) +
                    padLeft(std::to_string(entry.dietCalories), kPrintCaloriesWidth) + blanks(10) +
                    noteText(entry));
    if ((i + 1) % kEntriesPerPrintBlock == 0) lines.emplace_back();
  }
  return lines;
}

WeightRecordScreen::WeightRecordScreen(Session& session, ui::Ui& ui, ui::FormView& form,
                                       Navigator& navigator)
    : session_(session), ui_(ui), form_(form), navigator_(navigator) {
  form_.setTitle(kTitle);
  form_.setText(c::kWeightObjectiveLabel, "Weight Objective");
  form_.setText(c::kCalorieObjectiveLabel, "Diet Calorie Objective");
  form_.setText(c::kRecentCaloriesLabel, "Recent Diet Calories/Day");
  form_.setText(c::kWeightLabel, "Enter Most Recent Weight");
  form_.setText(c::kNoteLabel, "Enter Note");
  form_.setText(c::kDateLabel, "Entry Date");
  form_.setText(c::kListHeading,
                "Date                  Weight       Calories/Day                       Notes");
  form_.setText(c::kListNote,
                "Record above your weight that accompanies the Diet Calories entered with a note "
                "of any actions taken or problems.");
  form_.setText(c::kAdd, "Add to Record");
  form_.setText(c::kPrint, "Print this Record");
  form_.setText(c::kReturn, "Return to Previous");
  form_.setText(c::kRestart, "Restart Entries");
}

// The demo people share their numbers with real users' files, so only a
// chosen user outside the demo has a record to add to.
bool WeightRecordScreen::writable() const {
  return session_.DemoMode == 0 && session_.UserFileNumber > 0;
}

void WeightRecordScreen::prepare() {
  ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), ui::kScreenFraction);
  form_.show();
  const bool demo = session_.DemoMode != 0;
  if (demo) {
    form_.setText(c::kWeightObjective, kDemoWeightObjective);
    form_.setText(c::kCalorieObjective, kDemoCalorieObjective);
    form_.setText(c::kRecentCalories, kDemoRecentCalories);
  } else {
    const UserRecord& user = session_.CurrentUser;
    form_.setText(c::kWeightObjective, objectiveText(user.weightObjective));
    form_.setText(c::kCalorieObjective, objectiveText(user.calorieObjective));
    form_.setText(c::kRecentCalories, std::to_string(session_.Diet.DietCalories));
  }
  form_.setText(c::kWeight, "");
  form_.setText(c::kNote, "");
  form_.setText(c::kDate, shortDate(todaySerial()));
  lockBoxes(demo);
  form_.setVisible(c::kAdd, !demo);
  form_.setVisible(c::kPrint, !demo);
  form_.setEnabled(c::kAdd, false);
  loadEntries();
  showList();
}

void WeightRecordScreen::lockBoxes(bool locked) {
  for (const char* box : {c::kWeightObjective, c::kCalorieObjective, c::kRecentCalories, c::kWeight,
                          c::kNote, c::kDate}) {
    form_.setEnabled(box, !locked);
  }
}

void WeightRecordScreen::loadEntries() {
  entries_.clear();
  Status status;
  if (session_.DemoMode != 0) {
    status = readWeightRecord(demoWeightFile(session_.ShippedFolder), entries_);
  } else if (session_.UserFileNumber > 0) {
    status =
        readWeightRecord(userWeightFile(session_.DataFolder, session_.UserFileNumber), entries_);
  }
  if (reportIfFailed(ui_, status)) entries_.clear();
}

void WeightRecordScreen::showList() {
  std::vector<std::string> lines;
  lines.reserve(entries_.size());
  for (const WeightRecordEntry& entry : entries_) lines.push_back(weightListLine(entry));
  form_.setItems(c::kEntries, lines);
}

void WeightRecordScreen::weightChanged(std::string_view text) {
  form_.setEnabled(c::kAdd, writable() && !trimBlanks(text).empty());
}

void WeightRecordScreen::addClicked() {
  if (!writable()) return;
  const std::optional<int16_t> weight = typedValue<int16_t>(form_.text(c::kWeight));
  if (weight && *weight == 0) return;  // a weight of 0 (or no number) adds nothing
  if (!weight || !bodyWeightAccepted(*weight, session_.CurrentUser.ageNow)) {
    ui_.message(primary_entry_messages::kBodyWeight, kMessageTitle);
    return;
  }
  const std::optional<double> date = parseShortDate(form_.text(c::kDate));
  if (!date) {
    ui_.message(m::kDateFormat, kMessageTitle);
    return;
  }
  WeightRecordEntry entry;
  entry.weightLb = *weight;
  entry.dietCalories = std::max<int16_t>(session_.Diet.DietCalories, 0);
  entry.entryDate = *date;
  entry.note.assign(utf8ToCp1252(form_.text(c::kNote)));
  const Status status =
      appendWeightEntry(userWeightFile(session_.DataFolder, session_.UserFileNumber), entry);
  if (!status.ok()) {
    ui_.message(kNotAdded + status.message(), kMessageTitle);
    return;
  }
  entries_.push_back(entry);
  showList();
  form_.setEnabled(c::kAdd, false);
}

void WeightRecordScreen::printClicked() {
  if (!ui_.askYesNo(m::kPrinterQuestion, m::kPrinterTitle, ui::Preset::Yes)) return;
  const std::string name = cp1252ToUtf8(userListName(session_.CurrentUser));
  ui_.print(
      ui::PrintJob{"Quorvel Weight Record", weightPrintLines(name, entries_), kPrintFontPoints, 1});
  form_.show();
}

void WeightRecordScreen::returnClicked() {
  leaveScreen(session_, form_, navigator_, ScreenId::DietCheck);
}

void WeightRecordScreen::restartClicked() {
  session_.leaveWhatIf();
  leaveScreen(session_, form_, navigator_, ScreenId::UserSelection);
}

}  // namespace quorvel
