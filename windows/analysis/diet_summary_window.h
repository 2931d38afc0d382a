// The window of the diet summary of actions (Formdietsummary): the summary's
// list and its five buttons, named as the screen's logic addresses them.
#pragma once

#include <type_traits>

#include "analysis/diet_summary_screen.h"
#include "windows/qt_form.h"

namespace quorvel::ui {

void buildWindow(QtForm& form, std::type_identity<DietSummaryScreen>);
void connectWindow(QtForm& form, DietSummaryScreen& screen);

}  // namespace quorvel::ui
