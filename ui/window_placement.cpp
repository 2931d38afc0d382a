#include "ui/window_placement.h"

#include <cmath>

namespace quorvel::ui {

void applyWindowState(FormView& form, uint8_t savedState, Size screen, double fraction) {
  const WindowState state =
      savedState <= 2 ? static_cast<WindowState>(savedState) : WindowState::Normal;
  form.setWindowState(state);
  if (state != WindowState::Normal) return;
  const int width = static_cast<int>(std::lround(screen.width * fraction));
  const int height = static_cast<int>(std::lround(screen.height * fraction));
  form.setGeometry({(screen.width - width) / 2, (screen.height - height) / 2, width, height});
}

uint8_t windowStateCode(const FormView& form) {
  return static_cast<uint8_t>(form.windowState());
}

}  // namespace quorvel::ui
