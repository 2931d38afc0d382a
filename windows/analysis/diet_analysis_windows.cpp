/*
 * Builds the Qt widgets of the deficiency, nutrient-analysis and disease-analysis screens and
 * wires their buttons to the screens' methods. Each screen has a buildWindow overload, chosen by a
 * std::type_identity tag, and a connectWindow overload. The connect functions address controls by
 * the same names the build functions gave them, so a screen's build comes before its connect.
 */
#include "windows/analysis/diet_analysis_windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "windows/widgets.h"

namespace quorvel::ui {

namespace {

// With 8 per row, button index 9 lands in row 1, column 1.
constexpr int kNutrientColumns = 8;  // nutrient buttons in a row

QHBoxLayout* buttons(QWidget* parent, std::initializer_list<const char*> names) {
  auto* row = new QHBoxLayout();
  // The row has no parent until the caller adds it with addLayout, which takes ownership.
  for (const char* name : names) row->addWidget(named<QPushButton>(parent, name));
  return row;
}

}  // namespace

void buildWindow(QtForm& form, std::type_identity<DeficiencyScreen>) {
  namespace c = deficiency_controls;
  auto* layout = new QVBoxLayout(&form);
  // A stretch of 1 gives the list all spare height, since nothing else stretches.
  layout->addWidget(fixedFontList(&form, c::kList), 1);
  layout->addWidget(label(&form, c::kNote));
  auto* nutrients = new QGridLayout();
  int column = 0;
  for (const c::NutrientButton& button : c::kNutrientButtons) {
    // The running index is split into a row and a column, so buttons fill each row left to right
    // in table order.
    nutrients->addWidget(named<QPushButton>(&form, button.name), column / kNutrientColumns,
                         column % kNutrientColumns);
    ++column;
  }
  layout->addLayout(nutrients);
  layout->addLayout(buttons(&form, {c::kMainResults, c::kNutrientAnalysis, c::kDiseaseChanges,
                                    c::kDietEntry, c::kDietSummary, c::kHelpDiet}));
}

void connectWindow(QtForm& form, DeficiencyScreen& screen) {
  namespace c = deficiency_controls;
  for (const c::NutrientButton& button : c::kNutrientButtons) {
    const ScreenId view = button.view;
    // The view id is copied into each lambda, so each button carries its own id. The screen is
    // captured by reference and must outlive the form's connections.
    onClick(form, button.name, [&screen, view] { screen.nutrientClicked(view); });
  }
  onClick(form, c::kMainResults, [&screen] { screen.mainResultsClicked(); });
  onClick(form, c::kNutrientAnalysis, [&screen] { screen.nutrientAnalysisClicked(); });
  onClick(form, c::kDiseaseChanges, [&screen] { screen.diseaseChangesClicked(); });
  onClick(form, c::kDietEntry, [&screen] { screen.dietEntryClicked(); });
  onClick(form, c::kDietSummary, [&screen] { screen.dietSummaryClicked(); });
}

void buildWindow(QtForm& form, std::type_identity<NutrientAnalysisScreen>) {
  namespace c = nutrient_analysis_controls;
  auto* layout = new QVBoxLayout(&form);
  layout->addWidget(bold(label(&form, c::kTitleLine)));
  layout->addWidget(fixedFontList(&form, c::kList), 1);
  layout->addWidget(label(&form, c::kNote));
  // Four buttons in one row, in the order given.
  layout->addLayout(
      buttons(&form, {c::kDietAnalysis, c::kDiseases, c::kMainResults, c::kFoodValued}));
}

void connectWindow(QtForm& form, NutrientAnalysisScreen& screen) {
  namespace c = nutrient_analysis_controls;
  onClick(form, c::kDietAnalysis, [&screen] { screen.dietAnalysisClicked(); });
  onClick(form, c::kDiseases, [&screen] { screen.diseasesClicked(); });
  onClick(form, c::kMainResults, [&screen] { screen.mainResultsClicked(); });
  onClick(form, c::kFoodValued, [&screen] { screen.foodValuedClicked(); });
}

void buildWindow(QtForm& form, std::type_identity<DiseaseAnalysisScreen>) {
  namespace c = disease_analysis_controls;
  auto* layout = new QVBoxLayout(&form);
  layout->addWidget(fixedFontList(&form, c::kList), 1);
  // The list takes the height and the two buttons sit beneath it.
  layout->addLayout(buttons(&form, {c::kNutrientAnalysis, c::kDietAnalysis}));
}

void connectWindow(QtForm& form, DiseaseAnalysisScreen& screen) {
  namespace c = disease_analysis_controls;
  onClick(form, c::kNutrientAnalysis, [&screen] { screen.nutrientAnalysisClicked(); });
  onClick(form, c::kDietAnalysis, [&screen] { screen.dietAnalysisClicked(); });
}

}  // namespace quorvel::ui
