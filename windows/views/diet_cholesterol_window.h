// The window of the diet cholesterol view (Formcholesterol): the fixed-pitch
// list beside the read-only explanatory text, the six sort buttons and
// "Return to Diet Analysis", named as the screen's logic addresses them.
#pragma once

#include <type_traits>

#include "views/diet_cholesterol_view.h"
#include "windows/qt_form.h"

namespace quorvel::ui {

void buildWindow(QtForm& form, std::type_identity<DietCholesterolScreen>);
void connectWindow(QtForm& form, DietCholesterolScreen& screen);

}  // namespace quorvel::ui
