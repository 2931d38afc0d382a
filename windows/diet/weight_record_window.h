// The window of the diet-weight record screen (Frm31Weight2): the objectives
// and the diet's calories, the boxes of a new entry, the record's list under
// its heading and the buttons, named as the screen's logic addresses them.
#pragma once

#include <type_traits>

#include "diet/weight_record_screen.h"
#include "windows/qt_form.h"

namespace quorvel::ui {

void buildWindow(QtForm& form, std::type_identity<WeightRecordScreen>);
void connectWindow(QtForm& form, WeightRecordScreen& screen);

}  // namespace quorvel::ui
