#include "windows/analysis/diet_summary_window.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "windows/widgets.h"

namespace quorvel::ui {

namespace {
namespace c = diet_summary_controls;
}  // namespace

void buildWindow(QtForm& form, std::type_identity<DietSummaryScreen>) {
  auto* layout = new QVBoxLayout(&form);
  // The summary's runs of blanks put each healthful value under the diet's
  // value in the narrow blanks of a proportional font, so the list keeps the
  // window's own font. Its lines run wider than the window: it scrolls sideways.
  auto* list = named<QListWidget>(&form, c::kList);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  layout->addWidget(list, 1);
  layout->addLayout(buttonRow(&form, {c::kPrint, c::kSortDiet, c::kSortLibrary},
                              {c::kReturnToAnalysis, c::kReturnToResults}));
}

void connectWindow(QtForm& form, DietSummaryScreen& screen) {
  onClick(form, c::kPrint, [&screen] { screen.printClicked(); });
  onClick(form, c::kSortDiet, [&screen] { screen.sortDietClicked(); });
  onClick(form, c::kSortLibrary, [&screen] { screen.sortLibraryClicked(); });
  onClick(form, c::kReturnToAnalysis, [&screen] { screen.returnToAnalysisClicked(); });
  onClick(form, c::kReturnToResults, [&screen] { screen.returnToResultsClicked(); });
}

}  // namespace quorvel::ui
