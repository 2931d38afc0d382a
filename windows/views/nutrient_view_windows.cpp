#include "windows/views/nutrient_view_windows.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "views/nutrient_sort.h"
#include "windows/widgets.h"

namespace quorvel::ui {

namespace {

namespace c = nutrient_view_controls;

// The longest list (the antioxidants below their goals) has 10 lines; the
// list keeps them all in view and the texts take the rest of the height.
constexpr int kListLines = 10;

// The list over the texts, side by side, over the buttons: the sort buttons
// in a grid of one row per nutrient on the left, the buttons that leave on
// the right.
void buildLayout(QtForm& form) {
  auto* layout = new QVBoxLayout(&form);
  QListWidget* list = fixedFontList(&form, c::kList);
  // Bold, and never smaller than the system's normal text.
  QFont font = list->font();
  const qreal normalPoints = QApplication::font().pointSizeF();
  if (font.pointSizeF() < normalPoints) font.setPointSizeF(normalPoints);
  font.setBold(true);
  list->setFont(font);
  const int frame = 2 * list->frameWidth() + 4;
  list->setFixedHeight(list->fontMetrics().lineSpacing() * kListLines + frame);
  list->setSelectionMode(QAbstractItemView::NoSelection);
  list->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(list);

  auto* texts = new QHBoxLayout();
  for (const char* name : c::kTexts) {
    auto* text = named<QPlainTextEdit>(&form, name);
    text->setReadOnly(true);
    text->setFocusPolicy(Qt::NoFocus);
    texts->addWidget(text, 1);
  }
  layout->addLayout(texts, 1);

  auto* buttons = new QGridLayout();
  for (std::size_t i = 0; i < c::kSortDiet.size(); ++i) {
    const int row = static_cast<int>(i);
    buttons->addWidget(named<QPushButton>(&form, c::kSortDiet[i]), row, 0);
    buttons->addWidget(named<QPushButton>(&form, c::kSortLibrary[i]), row, 1);
  }
  buttons->setColumnStretch(2, 1);
  buttons->addWidget(named<QPushButton>(&form, c::kValueFoodChanges), 0, 3);
  buttons->addWidget(named<QPushButton>(&form, c::kReturn), 1, 3);
  layout->addLayout(buttons);
}

void connectButtons(QtForm& form, NutrientViewBase& screen) {
  for (std::size_t i = 0; i < c::kSortDiet.size(); ++i) {
    const int nutrient = static_cast<int>(i);
    onClick(form, c::kSortDiet[i],
            [&screen, nutrient] { screen.sortClicked(nutrient, kSortDietFoods); });
    onClick(form, c::kSortLibrary[i],
            [&screen, nutrient] { screen.sortClicked(nutrient, kSortLibraryFoods); });
  }
  onClick(form, c::kReturn, [&screen] { screen.returnClicked(); });
  onClick(form, c::kValueFoodChanges, [&screen] { screen.valueFoodChangesClicked(); });
}

}  // namespace

void buildNutrientViewLayout(QtForm& form) {
  buildLayout(form);
}

void connectNutrientViewButtons(QtForm& form, NutrientViewBase& screen) {
  connectButtons(form, screen);
}

}  // namespace quorvel::ui
