// The window of the nutrient sort (Frm24DietSort): the 24 measure buttons,
// the choice of the diet's foods or the library's, the heading over the
// fixed-pitch list, the notes and the buttons, named as the screen's logic
// addresses them.
#pragma once

#include <type_traits>

#include "views/nutrient_sort_screen.h"
#include "windows/qt_form.h"

namespace quorvel::ui {

void buildWindow(QtForm& form, std::type_identity<NutrientSortScreen>);
void connectWindow(QtForm& form, NutrientSortScreen& screen);

}  // namespace quorvel::ui
