#include "ui/qt/qt_forms.h"

#include <functional>

#include "ui/qt/shell_windows.h"

namespace quorvel::ui {

namespace {

// One screen's window: its object name, how it is laid out and how its
// widgets reach the screen's logic.
struct WindowKind {
  ScreenId screen;
  const char* objectName;
  void (*build)(QtForm&);
  std::function<void(QtForm&, Screens&)> connect;
};

const std::vector<WindowKind>& windowKinds() {
  static const std::vector<WindowKind> kinds = {
      {ScreenId::Start, "Formquorvel3start", buildStartWindow,
       [](QtForm& f, Screens& s) { connectStartWindow(f, s.start()); }},
      {ScreenId::UserSelection, "Form8NameFind3", buildSelectionWindow,
       [](QtForm& f, Screens& s) { connectSelectionWindow(f, s.selection()); }},
      {ScreenId::Tour, "formDemoEntry", buildTourWindow,
       [](QtForm& f, Screens& s) { connectTourWindow(f, s.tour()); }},
  };
  return kinds;
}

}  // namespace

QtForms::QtForms() {
  for (const WindowKind& kind : windowKinds()) {
    auto window = std::make_unique<QtForm>(kind.objectName);
    kind.build(*window);
    windows_[kind.screen] = std::move(window);
  }
}

QtForms::~QtForms() = default;

QtForm& QtForms::window(ScreenId screen) {
  std::unique_ptr<QtForm>& window = windows_[screen];
  if (!window) window = std::make_unique<QtForm>("unavailableScreen");
  return *window;
}

void QtForms::connect(Screens& screens) {
  for (const WindowKind& kind : windowKinds()) kind.connect(window(kind.screen), screens);
}

}  // namespace quorvel::ui
