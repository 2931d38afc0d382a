#include "windows/analysis/meal_screen_windows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "windows/widgets.h"

namespace quorvel::ui {

namespace {

namespace c = meal_screen_controls;

// The list takes more of the height than the guidance, which scrolls.
constexpr int kListStretch = 3;
constexpr int kGuidanceStretch = 2;
// Lines of the list kept in view at the least (the fats screen has 13).
constexpr int kListLinesShown = 10;

// The heading, the list and the guidance box, then the buttons: `left` ones
// (the fats screen's diet buttons), a stretch, and the three every screen has.
void build(QtForm& form, std::initializer_list<const char*> left) {
  auto* layout = new QVBoxLayout(&form);
  layout->addWidget(bold(label(&form, c::kHeading)));
  QListWidget* list = fixedFontList(&form, c::kList);
  list->setMinimumHeight(list->fontMetrics().lineSpacing() * kListLinesShown);
  layout->addWidget(list, kListStretch);
  auto* guidance = named<QPlainTextEdit>(&form, c::kGuidance);
  guidance->setReadOnly(true);
  layout->addWidget(guidance, kGuidanceStretch);
  layout->addLayout(buttonRow(&form, left, {c::kPrint, c::kReturn, c::kContinue}));
}

template <typename Screen>
void connectCommon(QtForm& form, Screen& screen) {
  onClick(form, c::kPrint, [&screen] { screen.printClicked(); });
  onClick(form, c::kReturn, [&screen] { screen.returnClicked(); });
  onClick(form, c::kContinue, [&screen] { screen.continueClicked(); });
}

}  // namespace

void buildWindow(QtForm& form, std::type_identity<FatsScreen>) {
  build(form, {c::kSaveDiet, c::kReviewDiet});
}

void connectWindow(QtForm& form, FatsScreen& screen) {
  connectCommon(form, screen);
  onClick(form, c::kSaveDiet, [&screen] { screen.saveDietClicked(); });
  onClick(form, c::kReviewDiet, [&screen] { screen.reviewDietClicked(); });
}

void buildWindow(QtForm& form, std::type_identity<VitaminScreen>) {
  build(form, {});
}

void connectWindow(QtForm& form, VitaminScreen& screen) {
  connectCommon(form, screen);
}

void buildWindow(QtForm& form, std::type_identity<MineralScreen>) {
  build(form, {});
}

void connectWindow(QtForm& form, MineralScreen& screen) {
  connectCommon(form, screen);
}

}  // namespace quorvel::ui
