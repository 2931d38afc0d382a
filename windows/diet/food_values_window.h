// The window of the food-values screen (Frm23AddFood): a caption and a box
// for every value of the food in four columns (the portion's make-up, the
// vitamins and the minerals with their percent-of-requirement boxes, the
// other values and the computed omega-3 total and antioxidant load), and the
// save and exit buttons, named as the screen's logic addresses them.
#pragma once

#include <type_traits>

#include "diet/food_values_screen.h"
#include "windows/qt_form.h"

namespace quorvel::ui {

void buildWindow(QtForm& form, std::type_identity<FoodValuesScreen>);
void connectWindow(QtForm& form, FoodValuesScreen& screen);

}  // namespace quorvel::ui
