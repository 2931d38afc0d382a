#include "diet/diet_check_screen.h"

#include <optional>
#include <string>

#include "diet/diet_totals.h"
#include "diet/stored_diets.h"
#include "entry/typed_entry.h"
#include "records/vb_number.h"
#include "shell/screen_steps.h"
#include "shell/user_store.h"
#include "ui/window_placement.h"

namespace quorvel {

namespace c = diet_check_controls;

namespace {

constexpr const char* kTitle = "CHECK DIET, ENTER DIET SUPPLEMENTS, and START COMPUTE";
constexpr const char* kEntryError = "Entry Error noted.  Please Check and Re-Enter";
constexpr const char* kSaveDietCaption = "Save this Diet Now";
constexpr const char* kFileSaved = "File is Saved";
constexpr const char* kSaveSupplementsCaption =
    "Important:  Click here to Save any Supplement Changes";
constexpr const char* kSupplementsSaved = " Supplement Changes are Saved";
constexpr const char* kWithSupplements = "Results to be Computed WITH Supplements";
constexpr const char* kWithoutSupplements = "Results to be Computed WITHOUT Supplements";
constexpr const char* kNoSupplementsAreEntered = "No Supplements are Entered";
constexpr const char* kNoSupplementsEntered = "No Supplements Entered";
constexpr const char* kNotProrated = "Calories and Nutrients are Not Prorated";
constexpr const char* kProrated = "Calories and Nutrients Are Prorated";
constexpr const char* kProratedByMeal = "Calories and Nutrients ARE Prorated";

}  // namespace

DietCheckScreen::DietCheckScreen(Session& session, ui::Ui& ui, ui::FormView& form,
                                 Navigator& navigator, TourScreen& tour)
    : session_(session), ui_(ui), form_(form), navigator_(navigator), tour_(tour) {
  form_.setTitle(kTitle);
  form_.setText(c::kDietCaloriesLabel, "Daily Calories from your Diet Entry");
  form_.setText(c::kAverageCaloriesLabel,
                "Average Daily Calories for a Person of your Height, Weight, Exercise and Age");
  form_.setText(c::kExplain,
                "Diet calories well below the average may mean that some foods were not "
                "entered. The calories and nutrients can be prorated to the usual amount for "
                "your weight, exercise and age, or the diet entries can be reviewed.");
  form_.setText(c::kDemoOptions, "Options Disabled during Demo");
  form_.setText(c::kSupplementsLabel, "Enter Dietary Supplements Taken Regularly");
  for (const c::SupplementBox& box : c::kSupplementBoxes) form_.setText(box.label, box.caption);
  form_.setText(c::kSupplementChoice, kNoSupplementsAreEntered);
  form_.setText(c::kSaveSupplements, kSaveSupplementsCaption);
  form_.setText(c::kAnotherMeal, "Enter Another Meal");
  form_.setText(c::kRecordWeight, "Record Weight and Calories");
  form_.setText(c::kShowHelp, "Show Help");
  form_.setText(c::kPrintDiet, "Print Diet");
  form_.setText(c::kReviewEntries, "Review Diet Entries");
  form_.setText(c::kNutrientsByMeal, "View Nutrients by Meal");
  form_.setText(c::kSaveDiet, kSaveDietCaption);
  form_.setText(c::kSaveNote,
                "If this is a Complete New Entered Diet Save it Now.    (Note: A saved diet "
                "cannot be changed)");
  form_.setText(c::kCompute, "Compute Outlook  Do Not Prorate to Avg Calories");
  form_.setText(c::kComputeProrated, "  Compute Outlook & Prorate to Avg Calories");
}

void DietCheckScreen::calculate2() {
  ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), ui::kScreenFraction);
  form_.show();
  form_.setVisible(c::kDemoOptions, false);
  form_.setVisible(c::kProrate, false);
  session_.Diet.ViewingSavedDiets = false;
  showButtons();
  showSupplements();
  prepareDietTotals(session_);
  if (session_.HasSupplements == 1) {
    showChoice(true, kWithSupplements);
  } else {
    showChoice(false, kNoSupplementsAreEntered);
  }
  form_.setText(c::kDietCalories, std::to_string(session_.Diet.DietCalories));
  form_.setText(c::kAverageCalories, std::to_string(session_.AverageCalories));
}

// The save button and its note: not in demo mode nor for a diet already saved,
// but always in what-if mode. The compute buttons: both, except while a single
// food is valued, which keeps the way it was computed before.
void DietCheckScreen::showButtons() {
  const DietState& diet = session_.Diet;
  const bool save = session_.WhatIfMode != 0 || (session_.DemoMode == 0 && !diet.DietSaved);
  form_.setText(c::kSaveDiet, kSaveDietCaption);
  form_.setVisible(c::kSaveDiet, save);
  form_.setVisible(c::kSaveNote, save);
  const bool valuing = diet.ValuingSingleFood;
  form_.setVisible(c::kCompute, !valuing || !diet.ProrateToAverage);
  form_.setVisible(c::kComputeProrated, !valuing || diet.ProrateToAverage);
  // Buttons to the diet-weight record (not in the demo) and the nutrients by
  // meal, while the build has those screens.
  form_.setVisible(c::kRecordWeight,
                   session_.DemoMode == 0 && navigator_.available(ScreenId::DietWeight));
  form_.setVisible(c::kNutrientsByMeal, navigator_.available(ScreenId::FatsByMeal));
}

void DietCheckScreen::showSupplements() {
  const UserRecord& user = session_.userBeingEdited();
  for (const c::SupplementBox& box : c::kSupplementBoxes) {
    const int16_t amount = user.*box.member;
    form_.setText(box.box, amount > 0 ? std::to_string(amount) : std::string());
  }
  form_.setText(c::kSaveSupplements, kSaveSupplementsCaption);
}

void DietCheckScreen::showChoice(bool on, std::string_view caption) {
  withSupplements_ = on;
  form_.setChecked(c::kSupplementChoice, on);
  form_.setText(c::kSupplementChoice, caption);
}

// The typed amount, rounded to a whole number, into the user record (the
// trial in what-if mode). A negative amount or one the record cannot
// hold is refused and the box emptied.
void DietCheckScreen::supplementChanged(std::size_t index, std::string_view text) {
  if (index >= c::kSupplementBoxes.size()) return;
  const c::SupplementBox& box = c::kSupplementBoxes[index];
  const std::string cap = std::to_string(kMaxSuppBetaCaroteneIU);
  if (index == c::kBetaCaroteneBox && Val(text) > kMaxSuppBetaCaroteneIU) {
    text = cap;
    form_.setText(box.box, cap);
  }
  std::optional<int16_t> amount = typedValue<int16_t>(text);
  if (!amount || *amount < 0) {
    ui_.message(kEntryError, kMessageTitle);
    form_.setText(box.box, "");
    amount = 0;
  }
  // In what-if mode the trial takes it: nothing typed there is saved.
  session_.userBeingEdited().*box.member = *amount;
  // Outside what-if mode an amount typed is the person's: a choice left at
  // "No Supplements are Entered" would save it and leave it out of the
  // forecast, so it turns the choice on. In what-if mode some do not.
  const bool turnsOn = session_.WhatIfMode == 0 ? *amount > 0 : box.turnsOnInWhatIf;
  if (turnsOn && session_.HasSupplements != 1) {
    // The compute buttons take the supplements from the choice: it goes on too.
    session_.HasSupplements = 1;
    showChoice(true, kWithSupplements);
  }
}

void DietCheckScreen::supplementChoiceClicked() {
  if (withSupplements_ || session_.HasSupplements == 1) {
    session_.HasSupplements = 0;
    showChoice(false, kWithoutSupplements);
  } else {
    session_.HasSupplements = 1;
    showChoice(true, kWithSupplements);
  }
}

void DietCheckScreen::saveSupplementsClicked() {
  if (session_.WhatIfMode == 0) {
    const Status status = saveCurrentUser(session_);
    reportIfFailed(ui_, status);
    if (status.ok()) form_.setText(c::kSaveSupplements, kSupplementsSaved);
  }
  updateHasSupplements(session_);
  if (session_.HasSupplements == 1) {
    showChoice(true, kWithSupplements);
  } else {
    showChoice(false, kNoSupplementsEntered);
  }
}

void DietCheckScreen::startForecast(bool prorate, std::string_view prorateText) {
  takeDietForForecast(session_, prorate, withSupplements_);
  form_.setText(c::kProrate, prorateText);
  form_.setVisible(c::kProrate, true);
  tour_.trigger(TourPageId::Results, false);
  handOver(ScreenId::Results);
}

void DietCheckScreen::computeClicked() {
  if (session_.WhatIfMode == 0) {
    const Status saved = saveDiet(session_);
    reportIfFailed(ui_, saved);
    if (saved.ok() && session_.Diet.DietSaved) form_.setText(c::kSaveDiet, kFileSaved);
    reportIfFailed(ui_, saveCurrentUser(session_));
  }
  startForecast(false, kNotProrated);
}

void DietCheckScreen::computeProratedClicked() {
  form_.setText(c::kDietCalories, std::to_string(session_.AverageCalories));
  startForecast(true, kProrated);
}

void DietCheckScreen::handOver(ScreenId next) {
  leaveScreen(session_, form_, navigator_, next);
}

void DietCheckScreen::anotherMealClicked() {
  handOver(ScreenId::DietChoice);
}

void DietCheckScreen::recordWeightClicked() {
  handOver(ScreenId::DietWeight);
}

void DietCheckScreen::reviewEntriesClicked() {
  tour_.trigger(TourPageId::DietCheck, false);
  handOver(ScreenId::DietEntry);
}

void DietCheckScreen::showHelpClicked() {
  session_.HelpTourOn = 1;
  session_.BaselineWellDays = 0;
  session_.GroupRisksStored = 0;
  tour_.trigger(TourPageId::DietCheck, true);
}

void DietCheckScreen::printDietClicked() {
  printDiet(session_, ui_);
}

void DietCheckScreen::saveDietClicked() {
  if (saveDietNow(session_, ui_)) form_.setText(c::kSaveDiet, kFileSaved);
}

void DietCheckScreen::nutrientsByMealClicked() {
  DietState& diet = session_.Diet;
  // Prorated from here on; the diet's own calories stay as entered: they are
  // what the prorating scales from, and what an unprorated forecast and the
  // weight record take.
  diet.ProrateToAverage = true;
  // Each supplement again as its box shows it (the trial's in what-if mode).
  // Typing has refused a bad amount already; one set otherwise counts as none.
  UserRecord& user = session_.userBeingEdited();
  for (std::size_t i = 0; i < c::kSupplementBoxes.size(); ++i) {
    const c::SupplementBox& box = c::kSupplementBoxes[i];
    std::string text = form_.text(box.box);
    if (i == c::kBetaCaroteneBox && Val(text) > kMaxSuppBetaCaroteneIU) {
      text = std::to_string(kMaxSuppBetaCaroteneIU);
      form_.setText(box.box, text);
    }
    std::optional<int16_t> amount = typedValue<int16_t>(text);
    if (!amount || *amount < 0) {
      ui_.message(kEntryError, kMessageTitle);
      form_.setText(box.box, "");
      amount = 0;
    }
    user.*box.member = *amount;
  }
  if (session_.WhatIfMode == 0) reportIfFailed(ui_, saveCurrentUser(session_));
  form_.setText(c::kProrate, kProratedByMeal);
  form_.setVisible(c::kProrate, true);
  if (session_.DemoMode != 0) tour_.hide();
  handOver(ScreenId::FatsByMeal);
}

}  // namespace quorvel
