#include "ui/qt/entry/fitness_summary_window.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel::ui {

namespace {

namespace c = fitness_summary_controls;

template <typename Widget>
Widget* named(QWidget* parent, const char* objectName) {
  auto* widget = new Widget(parent);
  widget->setObjectName(objectName);
  return widget;
}

QLabel* label(QWidget* parent, const char* objectName) {
  auto* l = named<QLabel>(parent, objectName);
  l->setWordWrap(true);
  return l;
}

QLineEdit* figureBox(QWidget* parent, const char* objectName) {
  auto* edit = named<QLineEdit>(parent, objectName);
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::NoFocus);
  edit->setAlignment(Qt::AlignRight);
  return edit;
}

// Activity rows: caption, pulse points per week, calories per day.
QGridLayout* buildRows(QtForm& form) {
  auto* grid = new QGridLayout();
  grid->addWidget(label(&form, c::kPulsePointsHeading), 0, 1);
  grid->addWidget(label(&form, c::kCaloriesHeading), 0, 2);
  int row = 1;
  for (const c::Row& r : c::kRows) {
    grid->addWidget(label(&form, r.label), row, 0);
    grid->addWidget(figureBox(&form, r.pulsePoints), row, 1);
    grid->addWidget(figureBox(&form, r.calories), row, 2);
    ++row;
  }
  grid->setColumnStretch(0, 2);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  return grid;
}

// The CFR and the table of what it means for the risks.
QVBoxLayout* buildCfrColumn(QtForm& form) {
  auto* column = new QVBoxLayout();
  auto* cfr = new QHBoxLayout();
  cfr->addWidget(label(&form, c::kCfrLabel), 1);
  cfr->addWidget(figureBox(&form, c::kCfr));
  column->addLayout(cfr);
  column->addWidget(label(&form, c::kRiskHeading));
  column->addWidget(label(&form, c::kRiskColumns));
  auto* table = named<QListWidget>(&form, c::kRiskTable);
  table->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setMaximumHeight(8 * table->fontMetrics().height());
  column->addWidget(table);
  column->addWidget(label(&form, c::kNote));
  column->addStretch();
  return column;
}

}  // namespace

void buildFitnessSummaryWindow(QtForm& form) {
  auto* layout = new QVBoxLayout(&form);
  auto* columns = new QHBoxLayout();
  auto* rows = new QVBoxLayout();
  rows->addLayout(buildRows(form));
  rows->addStretch();
  columns->addLayout(rows, 3);
  columns->addLayout(buildCfrColumn(form), 2);
  layout->addLayout(columns, 1);
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(named<QPushButton>(&form, c::kMorePulsePoints));
  buttons->addStretch();
  buttons->addWidget(named<QPushButton>(&form, c::kReviseExercise));
  buttons->addWidget(named<QPushButton>(&form, c::kReturnToStart));
  layout->addLayout(buttons);
}

void connectFitnessSummaryWindow(QtForm& form, FitnessSummaryScreen& screen) {
  onClick(form, c::kMorePulsePoints, [&screen] { screen.morePulsePointsClicked(); });
  onClick(form, c::kReviseExercise, [&screen] { screen.reviseExerciseClicked(); });
  onClick(form, c::kReturnToStart, [&screen] { screen.returnToStartClicked(); });
}

}  // namespace quorvel::ui
