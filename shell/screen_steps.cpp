#include "shell/screen_steps.h"

#include "ui/window_placement.h"

namespace quorvel {

void leaveScreen(Session& session, ui::FormView& form, Navigator& navigator, ScreenId next) {
  session.SavedWindowState = ui::windowStateCode(form);
  form.hide();
  navigator.open(next);
}

bool reportIfFailed(ui::Ui& ui, const Status& status) {
  if (!status.ok() && !status.message().empty()) ui.message(status.message(), kMessageTitle);
  return !status.ok();
}

}  // namespace quorvel
