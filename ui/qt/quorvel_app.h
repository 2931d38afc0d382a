// QuorvelApp: one run of the windowed program over a data folder: the
// session, the Qt adapter, the shell's windows and their logic.
#pragma once

#include <filesystem>

#include "shell/session.h"
#include "shell/shell_screens.h"
#include "ui/qt/qt_ui.h"
#include "ui/qt/shell_windows.h"

namespace quorvel::ui {

class QuorvelApp {
 public:
  explicit QuorvelApp(const std::filesystem::path& dataFolder);

  // Opens the start screen.
  void start();

  Session& session() { return session_; }
  ShellWindows& windows() { return windows_; }
  ShellScreens& screens() { return screens_; }

 private:
  Session session_;
  QtUi ui_;
  ShellWindows windows_;
  ShellScreens screens_;
};

// The program: parses --data-dir, prepares the data folder, opens the start
// screen and runs until the last window is closed.
int runQuorvel(int argc, char** argv);

}  // namespace quorvel::ui
