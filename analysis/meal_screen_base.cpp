/*
 * Gives the three nutrients-by-meal screens their common behaviour. The constructor fills the
 * shared controls from the Texts it keeps. showList places and shows the window, then fills the
 * list. printLines and printClicked turn the guidance into a print job. returnClicked and leave
 * hand control to the navigator through leaveScreen.
 */
#include "analysis/meal_screen_base.h"

#include "analysis/meal_guidance_texts.h"
#include "shell/screen_steps.h"
#include "ui/window_placement.h"

namespace quorvel {

namespace c = meal_screen_controls;
namespace m = meal_screen_messages;

MealScreenBase::MealScreenBase(Session& session, ui::Ui& ui, ui::FormView& form,
                               Navigator& navigator, const Texts& texts)
    : session_(session), ui_(ui), form_(form), navigator_(navigator), texts_(texts) {
  form_.setTitle(texts_.title);
  form_.setText(c::kHeading, texts_.heading);
  form_.setText(c::kGuidance, texts_.guidance);
  form_.setText(c::kPrint, "Print Above Guidelines");
  form_.setText(c::kContinue, "Continue");
  form_.setText(c::kReturn, "Return to Diet Entry");
}

void MealScreenBase::showList(const std::vector<std::string>& lines) {
  // The window takes the session's saved state, sized against the screen, before it is shown; the
  // figures are listed only after that.
  ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), ui::kScreenFraction);
  form_.show();
  form_.setItems(c::kList, lines);
}

std::vector<std::string> MealScreenBase::printLines() const {
  std::vector<std::string> lines;
  // An optional empty first line, then the guidance wrapped to kGuidancePrintWidth by
  // guidancePrintLines, so the printout matches the width assumed for 11-point type.
  if (texts_.blankLineFirst) lines.emplace_back();
  for (std::string& line : guidancePrintLines(texts_.guidance)) lines.push_back(std::move(line));
  return lines;
}

void MealScreenBase::printClicked() {
  if (ui_.askYesNo(m::kPrinterQuestion, m::kPrinterTitle, ui::Preset::Yes)) {
    ui_.print(ui::PrintJob{texts_.printTitle, printLines(), kGuidancePrintPoints, 1});
  }
  form_.show();
}

void MealScreenBase::returnClicked() {
  leave(ScreenId::DietChoice);
}

void MealScreenBase::leave(ScreenId next) {
  leaveScreen(session_, form_, navigator_, next);
}

}  // namespace quorvel
