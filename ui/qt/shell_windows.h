// The windows of the application shell: the start screen, the user-selection
// screen and the tour window. Each is a thin view: it lays out widgets with
// the object names the screen logic uses and forwards clicks and typing.
#pragma once

#include <memory>

#include "shell/shell_screens.h"
#include "ui/qt/qt_form.h"

namespace quorvel::ui {

class ShellWindows {
 public:
  ShellWindows();
  ~ShellWindows();

  QtForm& start() { return *start_; }
  QtForm& selection() { return *selection_; }
  QtForm& tour() { return *tour_; }
  ShellForms forms() { return {*start_, *selection_, *tour_}; }

  // Forwards the widgets' events to the screens' logic.
  void connect(ShellScreens& screens);

 private:
  std::unique_ptr<QtForm> start_;
  std::unique_ptr<QtForm> selection_;
  std::unique_ptr<QtForm> tour_;
};

}  // namespace quorvel::ui
