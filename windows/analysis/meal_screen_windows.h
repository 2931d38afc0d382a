// The windows of the nutrients-by-meal screens (Form24Diet3N, frm25Diet4,
// Frm26Diet5): a heading, the list of figures in a fixed-pitch font, the
// guidance text in a read-only box and a row of buttons, named as the
// screens' logic addresses them.
#pragma once

#include <type_traits>

#include "analysis/fats_screen.h"
#include "analysis/mineral_screen.h"
#include "analysis/vitamin_screen.h"
#include "windows/qt_form.h"

namespace quorvel::ui {

void buildWindow(QtForm& form, std::type_identity<FatsScreen>);
void connectWindow(QtForm& form, FatsScreen& screen);

void buildWindow(QtForm& form, std::type_identity<VitaminScreen>);
void connectWindow(QtForm& form, VitaminScreen& screen);

void buildWindow(QtForm& form, std::type_identity<MineralScreen>);
void connectWindow(QtForm& form, MineralScreen& screen);

}  // namespace quorvel::ui
