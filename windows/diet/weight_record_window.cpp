#include "windows/diet/weight_record_window.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "records/weight_record_entry.h"
#include "windows/widgets.h"

namespace quorvel::ui {

namespace {

namespace c = weight_record_controls;

constexpr int kAmountWidth = 80;  // pixels
constexpr int kWeightLength = 8;  // room for a mistyped weight, which the logic refuses
constexpr int kDateLength = 12;   // M/D/YYYY with blanks around it
constexpr int kDateWidth = 120;   // pixels

// The objectives and the diet's calories, shown only.
QGridLayout* buildObjectives(QtForm& form) {
  auto* grid = new QGridLayout();
  int row = 0;
  for (const auto& [caption, box] : {std::pair{c::kWeightObjectiveLabel, c::kWeightObjective},
                                     std::pair{c::kCalorieObjectiveLabel, c::kCalorieObjective},
                                     std::pair{c::kRecentCaloriesLabel, c::kRecentCalories}}) {
    addResultRow(grid, row++, &form, caption, box)->setMaximumWidth(kAmountWidth);
  }
  grid->setColumnStretch(2, 1);
  return grid;
}

// The boxes of a new entry.
QGridLayout* buildEntry(QtForm& form) {
  auto* grid = new QGridLayout();
  addEntryRow(grid, 0, &form, c::kWeightLabel, c::kWeight, kWeightLength)
      ->setMaximumWidth(kAmountWidth);
  addEntryRow(grid, 1, &form, c::kNoteLabel, c::kNote, static_cast<int>(kWeightNoteWidth));
  addEntryRow(grid, 2, &form, c::kDateLabel, c::kDate, kDateLength)->setMaximumWidth(kDateWidth);
  grid->setColumnStretch(1, 1);
  return grid;
}

}  // namespace

void buildWindow(QtForm& form, std::type_identity<WeightRecordScreen>) {
  auto* layout = new QVBoxLayout(&form);
  auto* top = new QHBoxLayout();
  top->addLayout(buildObjectives(form), 1);
  top->addLayout(buildEntry(form), 1);
  layout->addLayout(top);
  QLabel* heading = label(&form, c::kListHeading, false);
  heading->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  layout->addWidget(heading);
  layout->addWidget(fixedFontList(&form, c::kEntries), 1);
  layout->addWidget(label(&form, c::kListNote));
  layout->addLayout(buttonRow(&form, {c::kAdd, c::kPrint}, {c::kReturn, c::kRestart}));
}

void connectWindow(QtForm& form, WeightRecordScreen& screen) {
  using S = WeightRecordScreen;
  onTextEdited(form, c::kWeight, screen, &S::weightChanged);
  const std::pair<const char*, void (S::*)()> buttons[] = {{c::kAdd, &S::addClicked},
                                                           {c::kPrint, &S::printClicked},
                                                           {c::kReturn, &S::returnClicked},
                                                           {c::kRestart, &S::restartClicked}};
  for (const auto& [name, click] : buttons) {
    onClick(form, name, [&screen, click] { (screen.*click)(); });
  }
}

}  // namespace quorvel::ui
