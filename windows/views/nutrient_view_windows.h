// The windows of the eight single-nutrient views: the fixed-pitch list, the
// read-only texts beside each other under it, and the buttons, named as the
// views' logic addresses them. All eight share one layout.
#pragma once

#include <type_traits>

#include "views/nutrient_views.h"
#include "windows/qt_form.h"

namespace quorvel::ui {

// The layout and the buttons every view shares.
void buildNutrientViewLayout(QtForm& form);
void connectNutrientViewButtons(QtForm& form, NutrientViewBase& screen);

template <ScreenId Id>
void buildWindow(QtForm& form, std::type_identity<NutrientViewScreen<Id>>) {
  buildNutrientViewLayout(form);
}

template <ScreenId Id>
void connectWindow(QtForm& form, NutrientViewScreen<Id>& screen) {
  connectNutrientViewButtons(form, screen);
}

}  // namespace quorvel::ui
