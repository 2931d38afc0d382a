/*
 * Builds the diet check window: two calorie boxes, explanatory labels, a framed grid of supplement
 * amount boxes, and rows of buttons. It then connects the supplement edits and all the buttons to
 * DietCheckScreen. Amount typed into a box reaches the screen as text with the box's index, and
 * checking or refusing it is left to the screen.
 */
#include "windows/diet/diet_check_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "windows/widgets.h"

namespace quorvel::ui {

namespace {

namespace c = diet_check_controls;

constexpr int kSupplementColumns = 3;  // label and box pairs side by side
constexpr int kAmountLength = 8;       // room for a mistyped amount, which the logic refuses
constexpr int kAmountWidth = 80;       // pixels

QGridLayout* buildCalories(QtForm& form) {
  auto* grid = new QGridLayout();
  // The returned result box is narrowed so that a caption and its box read as one pair.
  addResultRow(grid, 0, &form, c::kDietCaloriesLabel, c::kDietCalories)
      ->setMaximumWidth(kAmountWidth);
  addResultRow(grid, 1, &form, c::kAverageCaloriesLabel, c::kAverageCalories)
      ->setMaximumWidth(kAmountWidth);
  // The empty third column takes all spare width, holding the two columns to the left.
  grid->setColumnStretch(2, 1);  // the boxes stay beside their captions
  return grid;
}

QGroupBox* buildSupplements(QtForm& form) {
  // captionFrame gives back both the group box and its layout. The controls below are parented to
  // the frame.
  const auto [frame, layout] =
      captionFrame(&form, c::kSupplementsFrame, c::kSupplementsLabel, Qt::Vertical);
  // The cast assumes captionFrame created that control as a QLabel.
  bold(static_cast<QLabel*>(form.control(c::kSupplementsLabel)));
  auto* grid = new QGridLayout();
  int placed = 0;
  for (const c::SupplementBox& box : c::kSupplementBoxes) {
    const int row = placed / kSupplementColumns;
    // Each supplement takes two grid columns. With 3 per row, the fifth box (placed 4) goes to row
    // 1, its label to column 2 and its box to column 3.
    const int column = 2 * (placed % kSupplementColumns);
    grid->addWidget(label(frame, box.label), row, column);
    grid->addWidget(narrowBox(frame, box.box, kAmountLength, kAmountWidth), row, column + 1);
    ++placed;
  }
  // Only the label columns stretch, so the boxes keep their narrow width.
  for (int column = 0; column < kSupplementColumns; ++column) grid->setColumnStretch(2 * column, 1);
  layout->addLayout(grid);
  auto* buttons = new QHBoxLayout();
  auto* choice = named<QPushButton>(frame, c::kSupplementChoice);
  choice->setCheckable(true);  // the logic sets its state after every click
  buttons->addWidget(choice);
  buttons->addStretch();
  buttons->addWidget(named<QPushButton>(frame, c::kSaveSupplements));
  layout->addLayout(buttons);
  return frame;
}

QHBoxLayout* saveRow(QtForm& form) {
  auto* row = new QHBoxLayout();
  // The note takes the spare width and pushes the save button to the right.
  row->addWidget(label(&form, c::kSaveNote), 1);
  row->addWidget(named<QPushButton>(&form, c::kSaveDiet));
  return row;
}

}  // namespace

void buildWindow(QtForm& form, std::type_identity<DietCheckScreen>) {
  auto* layout = new QVBoxLayout(&form);
  layout->addLayout(buildCalories(form));
  layout->addWidget(label(&form, c::kExplain));
  layout->addWidget(bold(label(&form, c::kProrate)));
  layout->addWidget(label(&form, c::kDemoOptions));
  layout->addWidget(buildSupplements(form));
  layout->addStretch();
  // The top-to-bottom order here is the order on screen.
  layout->addLayout(buttonRow(&form, {c::kAnotherMeal, c::kReviewEntries, c::kRecordWeight},
                              {c::kNutrientsByMeal, c::kPrintDiet, c::kShowHelp}));
  layout->addLayout(saveRow(form));
  layout->addLayout(buttonRow(&form, {c::kCompute}, {c::kComputeProrated}));
}

void connectWindow(QtForm& form, DietCheckScreen& screen) {
  using S = DietCheckScreen;
  for (std::size_t i = 0; i < c::kSupplementBoxes.size(); ++i) {
    onTextEdited(form, c::kSupplementBoxes[i].box,
                 [&screen, i](std::string_view text) { screen.supplementChanged(i, text); });
  }
  onClick(form, c::kSupplementChoice, [&screen] { screen.supplementChoiceClicked(); });
  onClick(form, c::kSaveSupplements, [&screen] { screen.saveSupplementsClicked(); });
  // A table of member-function pointers replaces one onClick call per button. Each entry pairs a
  // control name with its handler.
  const std::pair<const char*, void (S::*)()> buttons[] = {
      {c::kAnotherMeal, &S::anotherMealClicked},
      {c::kRecordWeight, &S::recordWeightClicked},
      {c::kReviewEntries, &S::reviewEntriesClicked},
      {c::kShowHelp, &S::showHelpClicked},
      {c::kPrintDiet, &S::printDietClicked},
      {c::kSaveDiet, &S::saveDietClicked},
      {c::kNutrientsByMeal, &S::nutrientsByMealClicked},
      {c::kCompute, &S::computeClicked},
      {c::kComputeProrated, &S::computeProratedClicked}};
  for (const auto& [name, click] : buttons) {
    // Calls the handler through the pointer on the captured screen, which must outlive the
    // connections.
    onClick(form, name, [&screen, click] { (screen.*click)(); });
  }
}

}  // namespace quorvel::ui
