#include "windows/diet/food_values_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "windows/widgets.h"

namespace quorvel::ui {

namespace {

namespace c = food_values_controls;

constexpr int kNumberLength = 12;  // room for a mistyped amount, which the logic refuses
constexpr int kNumberWidth = 80;   // pixels
constexpr int kNameLength = 22;    // the record's name member
constexpr int kPortionLength = 9;  // the record's portion member

// Every box keeps room for its whole value however small the window: the
// name its 22 letters, the portion its 9, a number its usual digits.
QLineEdit* amountBox(QtForm& form, const c::FoodValueBox& box, std::size_t index) {
  QLineEdit* edit = nullptr;
  if (index == c::kNameBox) {
    edit = entryBox(&form, box.box, kNameLength);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(kNameLength, 'M')) / 2 +
                          24);
  } else if (index == c::kPortionBox) {
    edit = narrowBox(&form, box.box, kPortionLength, 2 * kNumberWidth);
    edit->setMinimumWidth(2 * kNumberWidth);
  } else {
    edit = narrowBox(&form, box.box, kNumberLength, kNumberWidth);
  }
  edit->setMinimumWidth(std::max(edit->minimumWidth(), kNumberWidth * 3 / 4));
  return edit;
}

// The boxes of one group, a caption and its boxes a row; the vitamin and
// mineral columns have a heading over the amount and percent boxes.
QGridLayout* buildGroup(QtForm& form, c::FoodBoxGroup group, const char* heading) {
  auto* grid = new QGridLayout();
  int row = 0;
  if (heading != nullptr) grid->addWidget(label(&form, heading, false), row++, 1, 1, 2);
  for (std::size_t i = 0; i < c::kFoodValueBoxes.size(); ++i) {
    const c::FoodValueBox& box = c::kFoodValueBoxes[i];
    if (box.group != group) continue;
    grid->addWidget(label(&form, box.label, false), row, 0);  // one line: rows are a box high
    grid->addWidget(amountBox(form, box, i), row, 1);
    if (box.percentBox != nullptr) {
      grid->addWidget(narrowBox(&form, box.percentBox, kNumberLength, kNumberWidth), row, 2);
    }
    const std::string_view member = box.member;
    if (member == "linolenicG") grid->addWidget(label(&form, c::kLinolenicNote, false), row, 2);
    if (member == "dhaEpaG") grid->addWidget(label(&form, c::kDhaEpaNote, false), row, 2);
    ++row;
  }
  if (group == c::FoodBoxGroup::Other) {
    for (const auto& [caption, box] : {std::pair{c::kOmega3Label, c::kOmega3},
                                       std::pair{c::kAntioxidantLabel, c::kAntioxidant}}) {
      grid->addWidget(label(&form, caption), row, 0);
      resultBox(&form, box)->setMaximumWidth(kNumberWidth);
      grid->addWidget(form.control(box), row, 1);
      ++row;
    }
  }
  grid->setRowStretch(row, 1);
  grid->setColumnStretch(0, 1);
  return grid;
}

}  // namespace

void buildWindow(QtForm& form, std::type_identity<FoodValuesScreen>) {
  auto* layout = new QVBoxLayout(&form);
  layout->addWidget(label(&form, c::kInstructions));
  layout->addWidget(bold(label(&form, c::kShownNote)));
  auto* columns = new QHBoxLayout();
  columns->addLayout(buildGroup(form, c::FoodBoxGroup::General, nullptr), 1);
  columns->addSpacing(16);
  columns->addLayout(buildGroup(form, c::FoodBoxGroup::Vitamins, c::kVitaminHeading), 1);
  columns->addSpacing(16);
  columns->addLayout(buildGroup(form, c::FoodBoxGroup::Minerals, c::kMineralHeading), 1);
  columns->addSpacing(16);
  columns->addLayout(buildGroup(form, c::FoodBoxGroup::Other, nullptr), 1);
  layout->addLayout(columns, 1);
  layout->addLayout(buttonRow(&form, {c::kSave}, {c::kExit}));
}

void connectWindow(QtForm& form, FoodValuesScreen& screen) {
  for (std::size_t i = 0; i < c::kFoodValueBoxes.size(); ++i) {
    const c::FoodValueBox& box = c::kFoodValueBoxes[i];
    onTextEdited(form, box.box,
                 [&screen, i](std::string_view text) { screen.amountChanged(i, text); });
    if (box.percentBox != nullptr) {
      onTextEdited(form, box.percentBox,
                   [&screen, i](std::string_view text) { screen.percentChanged(i, text); });
    }
  }
  onClick(form, c::kSave, [&screen] { screen.saveClicked(); });
  onClick(form, c::kExit, [&screen] { screen.exitClicked(); });
}

}  // namespace quorvel::ui
