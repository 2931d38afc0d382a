// The diet-weight record screen (Frm31Weight2): a dated record of the user's
// body weight, the diet's calories at the time and a note, kept in the
// user's weight record file and listed under the objectives. Opened from the
// diet check screen; it adds entries and prints the record.
//
// In demo mode the demo record that ships with the program is listed, every
// box is locked and nothing is added or printed. Nothing is written without
// a chosen user either.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/weight_record_entry.h"
#include "shell/screen.h"
#include "shell/session.h"
#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel {

namespace weight_record_controls {
inline constexpr const char* kWeightObjectiveLabel = "lblWeightObjective";
inline constexpr const char* kWeightObjective = "txtWeightObjective";
inline constexpr const char* kCalorieObjectiveLabel = "lblCalorieObjective";
inline constexpr const char* kCalorieObjective = "txtCalorieObjective";
inline constexpr const char* kRecentCaloriesLabel = "lblRecentCalories";
inline constexpr const char* kRecentCalories = "txtRecentCalories";
inline constexpr const char* kWeightLabel = "lblWeight";
inline constexpr const char* kWeight = "txtWeight";
inline constexpr const char* kNoteLabel = "lblNote";
inline constexpr const char* kNote = "txtNote";
inline constexpr const char* kDateLabel = "lblEntryDate";
inline constexpr const char* kDate = "txtEntryDate";
inline constexpr const char* kListHeading = "lblListHeading";
inline constexpr const char* kEntries = "lstEntries";
inline constexpr const char* kListNote = "lblListNote";
inline constexpr const char* kAdd = "cmdAdd";
inline constexpr const char* kPrint = "cmdPrint";
inline constexpr const char* kReturn = "cmdReturn";
inline constexpr const char* kRestart = "cmdRestart";
}  // namespace weight_record_controls

namespace weight_record_messages {
inline constexpr const char* kDateFormat = "Please enter the date as MM/DD/YYYY";
inline constexpr const char* kPrinterQuestion = "IS YOUR PRINTER ON, WITH PAPER?";
inline constexpr const char* kPrinterTitle = "   PLEASE CHECK YOUR PRINTER";
}  // namespace weight_record_messages

// The list line of an entry: the date (M/D/YYYY) padded with blanks to 11
// characters, two blanks, the weight, three blanks, the calories, three
// blanks and the note, in UTF-8. The command line prints the same lines.
std::string weightListLine(const WeightRecordEntry& entry);

// The printed record of `name` (first and last name): its title, the column
// heading, and a line per entry with an empty line after every fourth.
std::vector<std::string> weightPrintLines(const std::string& name,
                                          const std::vector<WeightRecordEntry>& entries);

class WeightRecordScreen : public Screen {
 public:
  static constexpr ScreenId kId = ScreenId::DietWeight;

  WeightRecordScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator);

  // Shows the objectives, the diet's calories and today's date, and lists the
  // record (the demo record in demo mode), each time the screen is shown.
  void prepare() override;

  // Typing in the weight box makes "Add to Record" available.
  void weightChanged(std::string_view text);
  // Adds the typed weight (rounded to whole pounds), the diet's calories, the
  // entry date and the note to the user's record; a weight of 0 adds nothing.
  void addClicked();
  void printClicked();
  void returnClicked();
  void restartClicked();

  // The entries listed, in file order (record n is entries()[n - 1]).
  const std::vector<WeightRecordEntry>& entries() const { return entries_; }

 private:
  bool writable() const;
  void lockBoxes(bool locked);
  void loadEntries();
  void showList();

  Session& session_;
  ui::Ui& ui_;
  ui::FormView& form_;
  Navigator& navigator_;
  std::vector<WeightRecordEntry> entries_;
};

}  // namespace quorvel
