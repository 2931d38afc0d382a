#include "windows/entry/stress_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <map>
#include <string>
#include <utility>

#include "windows/widgets.h"

namespace quorvel::ui {

namespace {

namespace c = stress_controls;

constexpr int kFrameColumns = 4;
constexpr int kBoxLength = 4;  // miles in thousands, or a count of divorces
constexpr int kBoxWidth = 60;  // pixels

// The options of one question in a column of their own: option buttons are
// exclusive among siblings, so two questions sharing a frame each get a column.
QWidget* optionColumn(QWidget* frame, const c::Question& question) {
  auto* column = new QWidget(frame);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  for (const c::Choice& choice : question.choices) {
    layout->addWidget(named<QRadioButton>(column, choice.option));
  }
  layout->addStretch();
  return column;
}

QGroupBox* divorceFrame(QtForm& form) {
  auto* frame = named<QGroupBox>(&form, c::kDivorcedFrame);
  auto* layout = new QGridLayout(frame);
  layout->addWidget(named<QLabel>(frame, c::kDivorcedCaption), 0, 0, 1, 2);
  layout->addWidget(named<QRadioButton>(frame, c::kDivorcedNo), 1, 0);
  layout->addWidget(named<QRadioButton>(frame, c::kDivorcedYes), 2, 0);
  layout->addWidget(named<QLabel>(frame, c::kDivorceCountLabel), 1, 1);
  layout->addWidget(narrowBox(frame, c::kDivorceCount, kBoxLength, kBoxWidth), 2, 1);
  layout->setRowStretch(3, 1);
  return frame;
}

QHBoxLayout* milesRow(QtForm& form) {
  auto* row = new QHBoxLayout();
  row->addWidget(named<QLabel>(&form, c::kMilesLabel));
  row->addWidget(narrowBox(&form, c::kMiles, kBoxLength, kBoxWidth));
  row->addWidget(named<QLabel>(&form, c::kThousands));
  row->addStretch();
  return row;
}

// Every question frame in screen order, the divorce frame after "Widow or
// Widower?", laid out row by row.
QGridLayout* buildFrames(QtForm& form) {
  auto* grid = new QGridLayout();
  // Each frame and its row of option columns.
  std::map<std::string, std::pair<QGroupBox*, QHBoxLayout*>> columnsOf;
  int placed = 0;
  auto place = [&](QGroupBox* frame) {
    grid->addWidget(frame, placed / kFrameColumns, placed % kFrameColumns);
    ++placed;
  };
  for (const c::Question& question : c::kQuestions) {
    auto found = columnsOf.find(question.frame);
    if (found == columnsOf.end()) {
      const auto [frame, layout] =
          captionFrame(&form, question.frame, question.captionLabel, Qt::Vertical);
      auto* columns = new QHBoxLayout();
      layout->addLayout(columns);
      found = columnsOf.emplace(question.frame, std::pair{frame, columns}).first;
      place(frame);
    }
    const auto [frame, columns] = found->second;
    columns->addWidget(optionColumn(frame, question));
    if (question.member == &UserRecord::widowed) place(divorceFrame(form));
  }
  return grid;
}

}  // namespace

void buildWindow(QtForm& form, std::type_identity<StressScreen>) {
  auto* layout = new QVBoxLayout(&form);
  layout->addLayout(buildFrames(form), 1);
  layout->addLayout(milesRow(form));
  layout->addLayout(buttonRow(&form, {}, {c::kContinue}));
}

void connectWindow(QtForm& form, StressScreen& screen) {
  for (const c::Question& question : c::kQuestions) {
    for (const c::Choice& choice : question.choices) {
      const char* option = choice.option;
      onClick(form, option, [&screen, option] { screen.choiceClicked(option); });
    }
  }
  onClick(form, c::kDivorcedYes, [&screen] { screen.divorcedYesClicked(); });
  onClick(form, c::kDivorcedNo, [&screen] { screen.divorcedNoClicked(); });
  onNumberEdited(form, c::kMiles, screen, &StressScreen::milesChanged, StressScreen::kEntryError);
  onNumberEdited(form, c::kDivorceCount, screen, &StressScreen::divorceCountChanged,
                 StressScreen::kEntryError);
  addHint(form, c::kMiles, "(" + rangeHint("milesPerYear", "") + ")", c::kThousands);
  onClick(form, c::kContinue, [&screen] { screen.continueClicked(); });
  helpKeys(form, c::kContinue);
}

}  // namespace quorvel::ui
