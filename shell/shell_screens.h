// ShellScreens: the screens of the application shell wired together. It is
// the navigator they hand over through; the Qt program and the tests build it
// over their own forms.
#pragma once

#include <functional>

#include "shell/navigator.h"
#include "shell/selection_screen.h"
#include "shell/session.h"
#include "shell/start_screen.h"
#include "shell/tour_screen.h"

namespace quorvel {

struct ShellForms {
  ui::FormView& start;
  ui::FormView& selection;
  ui::FormView& tour;
};

class ShellScreens : public Navigator {
 public:
  ShellScreens(Session& session, ui::Ui& ui, const ShellForms& forms);

  void open(ScreenId screen) override;
  void hide(ScreenId screen) override;

  StartScreen& start() { return start_; }
  SelectionScreen& selection() { return selection_; }
  TourScreen& tour() { return tour_; }

  // Screens not in this build yet, in the order they were asked for.
  const std::vector<ScreenId>& unavailableOpened() const { return unavailableOpened_; }

 private:
  void openUnavailable(ScreenId screen);

  Session& session_;
  ui::Ui& ui_;
  ShellForms forms_;
  TourScreen tour_;
  SelectionScreen selection_;
  StartScreen start_;
  std::vector<ScreenId> unavailableOpened_;
};

}  // namespace quorvel
