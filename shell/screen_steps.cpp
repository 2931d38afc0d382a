#include "shell/screen_steps.h"

#include "ui/window_placement.h"

namespace quorvel {

void leaveScreen(Session& session, ui::FormView& form, Navigator& navigator, ScreenId next) {
  session.SavedWindowState = ui::windowStateCode(form);
  form.hide();
  navigator.open(next);
}

void backToResults(Session& session, ui::FormView& form, Navigator& navigator) {
  session.ShowResultsAgain = true;
  leaveScreen(session, form, navigator, ScreenId::Results);
}

bool reportIfFailed(ui::Ui& ui, const Status& status) {
  if (!status.ok() && !status.message().empty()) ui.message(status.message(), kMessageTitle);
  return !status.ok();
}

}  // namespace quorvel
