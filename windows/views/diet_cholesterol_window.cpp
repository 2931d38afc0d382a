#include "windows/views/diet_cholesterol_window.h"

#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "windows/widgets.h"

namespace quorvel::ui {

namespace {

namespace c = diet_cholesterol_controls;

// The list on top, as wide as the window so that its longest line (the
// added-risk line, 85 characters) shows whole; below it the explanatory text,
// which wraps and scrolls, beside the buttons.
constexpr int kListStretch = 3;
constexpr int kLowerStretch = 2;
constexpr int kListLinesShown = 11;  // the factor lines and the totals at the least

// The fixed-pitch font at the size of the window's other texts at least.
void legible(QListWidget* list) {
  QFont font = list->font();
  const qreal normal = QApplication::font().pointSizeF();
  if (normal > 0 && font.pointSizeF() < normal) font.setPointSizeF(normal);
  list->setFont(font);
  list->setMinimumHeight(list->fontMetrics().lineSpacing() * kListLinesShown);
}

}  // namespace

void buildWindow(QtForm& form, std::type_identity<DietCholesterolScreen>) {
  auto* layout = new QVBoxLayout(&form);
  QListWidget* list = fixedFontList(&form, c::kList);
  legible(list);
  layout->addWidget(list, kListStretch);

  auto* lower = new QHBoxLayout();
  auto* about = named<QPlainTextEdit>(&form, c::kAbout);
  about->setReadOnly(true);
  lower->addWidget(about, 1);
  // One row per nutrient: the diet's foods beside the library's.
  auto* buttons = new QVBoxLayout();
  auto* sorts = new QGridLayout();
  int i = 0;
  for (const c::SortButton& button : c::kSortButtons) {
    sorts->addWidget(named<QPushButton>(&form, button.name), i / 2, i % 2);
    ++i;
  }
  buttons->addLayout(sorts);
  buttons->addStretch();
  buttons->addWidget(named<QPushButton>(&form, c::kReturn));
  lower->addLayout(buttons);
  layout->addLayout(lower, kLowerStretch);
}

void connectWindow(QtForm& form, DietCholesterolScreen& screen) {
  for (const c::SortButton& button : c::kSortButtons) {
    onClick(form, button.name, [&screen, &button] { screen.sortClicked(button); });
  }
  onClick(form, c::kReturn, [&screen] { screen.returnClicked(); });
}

}  // namespace quorvel::ui
