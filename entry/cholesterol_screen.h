// The cholesterol history screen (Form11CholesterolEntry), last of the entry
// chain: a dated list of the user's cholesterol tests (total, LDL, HDL,
// triglycerides) kept in the user's history file, and whether the user takes
// cholesterol medication. "Go to Start" stores the list and returns to user
// selection; "Calculate Now" stores it the same way and opens the results.
//
// In demo mode and in what-if mode the history file is neither read nor
// written: the list starts empty and lives only in memory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/cholesterol_entry.h"
#include "shell/screen.h"
#include "shell/session.h"
#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel {

namespace cholesterol_controls {
inline constexpr const char* kTitle = "lblTitle";
inline constexpr const char* kDateLabel = "lblDate";
inline constexpr const char* kDateFormat = "lblDateFormat";
inline constexpr const char* kDate = "txtDate";
inline constexpr const char* kTotalLabel = "lblTotal";
inline constexpr const char* kTotal = "txtTotal";
inline constexpr const char* kLdlLabel = "lblLdl";
inline constexpr const char* kLdl = "txtLdl";
inline constexpr const char* kHdlLabel = "lblHdl";
inline constexpr const char* kHdl = "txtHdl";
inline constexpr const char* kTriglyceridesLabel = "lblTriglycerides";
inline constexpr const char* kTriglycerides = "txtTriglycerides";
inline constexpr const char* kEnter = "cmdEnter";
inline constexpr const char* kListHeading = "lblListHeading";
inline constexpr const char* kListSubheading = "lblListSubheading";
inline constexpr const char* kHistory = "lstHistory";
inline constexpr const char* kModifyFrame = "fraModify";
inline constexpr const char* kModifyCaption = "lblModify";  // the frame's caption
inline constexpr const char* kCorrect = "optCorrect";
inline constexpr const char* kDelete = "optDelete";
inline constexpr const char* kMedicationFrame = "fraMedication";
inline constexpr const char* kMedicationCaption = "lblMedication";  // the frame's caption
inline constexpr const char* kMedicationYes = "optMedicationYes";
inline constexpr const char* kMedicationNo = "optMedicationNo";
inline constexpr const char* kUntreatedLabel = "lblUntreated";
inline constexpr const char* kUntreated = "txtUntreated";
inline constexpr const char* kMedicationAgeLabel = "lblMedicationAge";
inline constexpr const char* kMedicationAge = "txtMedicationAge";
inline constexpr const char* kGoToStart = "cmdGoToStart";
inline constexpr const char* kCalculateNow = "cmdCalculateNow";
}  // namespace cholesterol_controls

// The list row of an entry, for a fixed-pitch list under the column headings:
// the date (M/D/YYYY), total, LDL, HDL and triglycerides, "n/a" for a value
// not known. An entry whose total and LDL are both 0 gives an empty row.
std::string cholesterolListRow(const CholesterolEntry& entry);

class CholesterolScreen : public Screen {
 public:
  static constexpr ScreenId kId = ScreenId::Cholesterol;
  // The messages of typed entries the screen cannot take: out of range, or no number.
  static constexpr const char* kUntreatedError = "You must enter correct value for Total Cholesterol";
  static constexpr const char* kMedicationAgeError = "ERROR:  Age entered is older than present age";

  CholesterolScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator);

  // Makes the screen ready each time it is shown: the medication answer from
  // CurrentUser, and the list loaded from the user's history file.
  void prepare() override { chol(); }
  void chol();

  // "OK to Enter" (a new entry) or "OK to Revise" (while correcting one).
  void enterClicked();
  void correctListingClicked();
  void deleteListingClicked();
  void medicationYesClicked();
  void medicationNoClicked();
  void untreatedChanged(std::string_view text);
  void medicationAgeChanged(std::string_view text);
  void goToStartClicked();
  void calculateNowClicked();

  // The entries listed, row 0 first (EntryCount is their number).
  const std::vector<CholesterolEntry>& history() const { return history_; }
  // Entries read from the file when the list was loaded or last stored.
  std::size_t loadedCount() const { return loadedCount_; }
  bool correcting() const { return correcting_; }
  bool historyChanged() const { return historyChanged_; }

 private:
  bool historyFileInUse() const;
  void loadList();
  void showList();
  void showModifyFrame(bool shown);
  void clearEntryBoxes();
  void enableMedicationBoxes(bool enabled);
  bool readValue(const char* control, const char* message, bool allowNegative, int16_t& value);
  bool readTestDate(double& date);
  bool storeHistory();
  void handOver(ScreenId next);

  Session& session_;
  ui::Ui& ui_;
  ui::FormView& form_;
  Navigator& navigator_;
  std::vector<CholesterolEntry> history_;
  std::size_t loadedCount_ = 0;
  std::size_t editIndex_ = 0;       // the entry being corrected (from 0)
  bool correcting_ = false;         // an entry is being corrected
  bool historyChanged_ = false;     // an entry was added, corrected or deleted
  bool historyUnreadable_ = false;  // reading failed: the file is left as it is
};

}  // namespace quorvel
