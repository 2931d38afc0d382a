#include "windows/entry/fitness_summary_window.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/column_align.h"
#include "windows/widgets.h"

namespace quorvel::ui {

namespace {

namespace c = fitness_summary_controls;

// A result box with its figure at the right, so that columns of figures line up.
QLineEdit* figureBox(QWidget* parent, const char* name) {
  QLineEdit* edit = resultBox(parent, name);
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
  // The column headings sit over the table in its font, re-padded to its
  // columns, starting where its text starts inside its frame.
  QListWidget* table = fixedFontList(&form, c::kRiskTable);
  table->setProperty(kAlignedListProperty, 0);
  QLabel* columns = label(&form, c::kRiskColumns, false);
  columns->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  columns->setIndent(table->frameWidth() +
                     table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
  columns->setProperty(kListHeadingProperty, c::kRiskTable);
  column->addWidget(columns);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setMaximumHeight(8 * table->fontMetrics().height());
  column->addWidget(table);
  column->addWidget(label(&form, c::kNote));
  column->addStretch();
  return column;
}

}  // namespace

void buildWindow(QtForm& form, std::type_identity<FitnessSummaryScreen>) {
  auto* layout = new QVBoxLayout(&form);
  auto* columns = new QHBoxLayout();
  auto* rows = new QVBoxLayout();
  rows->addLayout(buildRows(form));
  rows->addStretch();
  // The risk table's columns, in the fixed-pitch font, need the wider half.
  columns->addLayout(rows, 2);
  columns->addLayout(buildCfrColumn(form), 3);
  layout->addLayout(columns, 1);
  layout->addLayout(
      buttonRow(&form, {c::kMorePulsePoints}, {c::kReviseExercise, c::kReturnToStart}));
}

void connectWindow(QtForm& form, FitnessSummaryScreen& screen) {
  onClick(form, c::kMorePulsePoints, [&screen] { screen.morePulsePointsClicked(); });
  onClick(form, c::kReviseExercise, [&screen] { screen.reviseExerciseClicked(); });
  onClick(form, c::kReturnToStart, [&screen] { screen.returnToStartClicked(); });
}

}  // namespace quorvel::ui
