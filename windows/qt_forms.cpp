#include "windows/qt_forms.h"

#include <type_traits>

#include "shell/screen_registry.h"

#include "windows/analysis/diet_analysis_windows.h"
#include "windows/analysis/diet_summary_window.h"
#include "windows/analysis/meal_screen_windows.h"
#include "windows/diet/diet_check_window.h"
#include "windows/diet/diet_choice_window.h"
#include "windows/diet/diet_entry_window.h"
#include "windows/diet/food_values_window.h"
#include "windows/diet/recipe_window.h"
#include "windows/diet/weight_record_window.h"
#include "windows/entry/cholesterol_window.h"
#include "windows/entry/disease_window.h"
#include "windows/entry/exercise_window.h"
#include "windows/entry/female_window.h"
#include "windows/entry/fitness_summary_window.h"
#include "windows/entry/fitness_tests_window.h"
#include "windows/entry/other_tests_window.h"
#include "windows/entry/primary_entry_window.h"
#include "windows/entry/smoke_weight_window.h"
#include "windows/entry/stress_window.h"
#include "windows/results_window.h"
#include "windows/shell_windows.h"
#include "windows/views/diet_cholesterol_window.h"
#include "windows/views/nutrient_sort_window.h"
#include "windows/views/nutrient_view_windows.h"

namespace quorvel::ui {

namespace {

// Lays out each registered screen's window under its object name.
struct WindowBuilder {
  std::map<ScreenId, std::unique_ptr<QtForm>>& windows;

  template <class T, class... Make>
  void add(const char* objectName, Make&&...) {
    auto window = std::make_unique<QtForm>(objectName);
    buildWindow(*window, std::type_identity<T>{});
    windows[T::kId] = std::move(window);
  }
};

// Forwards each window's clicks and typing to its screen's logic.
struct WindowConnector {
  QtForms& forms;
  Screens& screens;

  template <class T, class... Make>
  void add(const char*, Make&&...) {
    QtForm& window = forms.window(T::kId);
    window.setTyping(screens.typingUi());
    connectWindow(window, screens.get<T>());
  }
};

}  // namespace

QtForms::QtForms() {
  WindowBuilder builder{windows_};
  registerScreens(builder);
}

QtForms::~QtForms() = default;

QtForm& QtForms::window(ScreenId screen) {
  // Only registered screens are opened (Navigator::available); any other id
  // gets an empty window rather than a crash.
  std::unique_ptr<QtForm>& window = windows_[screen];
  if (!window) window = std::make_unique<QtForm>("unregisteredScreen");
  return *window;
}

void QtForms::connect(Screens& screens) {
  WindowConnector connector{*this, screens};
  registerScreens(connector);
}

}  // namespace quorvel::ui
