// The windows of the deficiency screen and of the nutrient and disease
// analyses of a diet change: a fixed-pitch list, a note, and the buttons,
// named as the screens' logic addresses them.
#pragma once

#include <type_traits>

#include "analysis/deficiency_screen.h"
#include "analysis/disease_analysis_screen.h"
#include "analysis/nutrient_analysis_screen.h"
#include "windows/qt_form.h"

namespace quorvel::ui {

void buildWindow(QtForm& form, std::type_identity<DeficiencyScreen>);
void connectWindow(QtForm& form, DeficiencyScreen& screen);

void buildWindow(QtForm& form, std::type_identity<NutrientAnalysisScreen>);
void connectWindow(QtForm& form, NutrientAnalysisScreen& screen);

void buildWindow(QtForm& form, std::type_identity<DiseaseAnalysisScreen>);
void connectWindow(QtForm& form, DiseaseAnalysisScreen& screen);

}  // namespace quorvel::ui
