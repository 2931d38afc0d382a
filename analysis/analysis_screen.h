// What the diet-analysis screens are built from: the session they read, the
// adapter, their own window, the navigator and the tour window they keep in
// step.
#pragma once

#include "shell/screen.h"
#include "shell/session.h"
#include "shell/tour_screen.h"
#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel {

class AnalysisScreen : public Screen {
 protected:
  AnalysisScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator,
                 TourScreen& tour)
      : session_(session), ui_(ui), form_(form), navigator_(navigator), tour_(tour) {}

  Session& session_;
  ui::Ui& ui_;
  ui::FormView& form_;
  Navigator& navigator_;
  TourScreen& tour_;
};

}  // namespace quorvel
