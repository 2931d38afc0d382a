// The window of the recipe screen (Frmrecipe): the recipe's name and
// servings, the list of its foods, the instructions and the warning, and the
// three buttons, named as the screen's logic addresses them.
#pragma once

#include <type_traits>

#include "diet/recipe_screen.h"
#include "windows/qt_form.h"

namespace quorvel::ui {

void buildWindow(QtForm& form, std::type_identity<RecipeScreen>);
void connectWindow(QtForm& form, RecipeScreen& screen);

}  // namespace quorvel::ui
