// What every screen's logic does the same way: leaving for the next screen,
// and telling the person about a failure.
#pragma once

#include "records/status.h"
#include "shell/navigator.h"
#include "shell/session.h"
#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel {

// The screen hides and the next one is shown and prepared; the window state
// (normal, minimized, maximized) is kept so the next window opens the same way.
void leaveScreen(Session& session, ui::FormView& form, Navigator& navigator, ScreenId next);

// Back to the results on display, shown again as they stand (no new forecast).
void backToResults(Session& session, ui::FormView& form, Navigator& navigator);

// Shows a failed status's message (when it has one); true when it failed.
bool reportIfFailed(ui::Ui& ui, const Status& status);

}  // namespace quorvel
