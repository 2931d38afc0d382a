// How a screen takes the window state handed over in SavedWindowState.
#pragma once

#include <cstdint>

#include "ui/form_view.h"

namespace quorvel::ui {

// Size fractions of the screen that a window takes in the normal state.
inline constexpr double kScreenFraction = 0.65;
inline constexpr double kStartScreenFraction = 0.63;

// Puts the form in `savedState` (0 normal, 1 minimized, 2 maximized); in the
// normal state it becomes `fraction` of the screen's width and height, centred.
void applyWindowState(FormView& form, uint8_t savedState, Size screen, double fraction);

// The code of the form's current state, for SavedWindowState.
uint8_t windowStateCode(const FormView& form);

}  // namespace quorvel::ui
