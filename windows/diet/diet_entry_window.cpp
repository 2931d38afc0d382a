#include "windows/diet/diet_entry_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "windows/widgets.h"

namespace quorvel::ui {

namespace {

namespace c = diet_entry_controls;

// The category buttons in a column, the search under them.
QVBoxLayout* buildCategories(QtForm& form) {
  auto* column = new QVBoxLayout();
  for (const char* category : c::kCategories)
    column->addWidget(named<QPushButton>(&form, category));
  column->addSpacing(12);
  column->addWidget(entryBox(&form, c::kSearchText, 22));
  column->addWidget(named<QPushButton>(&form, c::kSearch));
  column->addWidget(bold(label(&form, c::kNotFound, false)));
  column->addStretch();
  return column;
}

// The library list with the portion and times boxes and "OK" under it.
QVBoxLayout* buildLibrary(QtForm& form) {
  auto* column = new QVBoxLayout();
  column->addWidget(bold(label(&form, c::kLibraryCaption, false)));
  column->addWidget(fixedFontList(&form, c::kLibrary), 1);
  auto* boxes = new QGridLayout();
  boxes->addWidget(label(&form, c::kPortionLabel), 0, 0);
  boxes->addWidget(narrowBox(&form, c::kPortion, 8, 80), 0, 1);
  boxes->addWidget(label(&form, c::kTimesLabel), 1, 0);
  boxes->addWidget(narrowBox(&form, c::kTimes, 8, 80), 1, 1);
  boxes->setColumnStretch(0, 1);
  column->addLayout(boxes);
  auto* ok = new QHBoxLayout();
  ok->addStretch();
  ok->addWidget(named<QPushButton>(&form, c::kCancel));
  ok->addWidget(named<QPushButton>(&form, c::kOk));
  column->addLayout(ok);
  return column;
}

QVBoxLayout* buildArrows(QtForm& form) {
  auto* column = new QVBoxLayout();
  column->addStretch();
  for (const char* arrow : {c::kAddFood, c::kRemoveFood}) {
    auto* button = named<QPushButton>(&form, arrow);
    button->setMaximumWidth(56);
    column->addWidget(button);
  }
  column->addStretch();
  return column;
}

constexpr int kFigureWidth = 96;  // pixels: room for "-12.34" or "32767"

QLineEdit* figureBox(QtForm& form, const char* name) {
  QLineEdit* box = resultBox(&form, name);
  box->setMaximumWidth(kFigureWidth);
  return box;
}

// The read-only summary of the diet's calories, fat and carbohydrate.
QGridLayout* buildSummary(QtForm& form) {
  auto* grid = new QGridLayout();
  const char* const cells[][4] = {
      {c::kDietCaloriesLabel, c::kDietCalories, c::kAverageCaloriesLabel, c::kAverageCalories},
      {c::kSatFatPercentLabel, c::kSatFatPercent, c::kSatFatGramsLabel, c::kSatFatGrams},
      {c::kNetCarbPercentLabel, c::kNetCarbPercent, c::kCarbGramsLabel, c::kCarbGrams},
  };
  int row = 0;
  for (const auto& cell : cells) {
    grid->addWidget(label(&form, cell[0]), row, 0);
    grid->addWidget(figureBox(form, cell[1]), row, 1);
    grid->addWidget(label(&form, cell[2]), row, 2);
    grid->addWidget(figureBox(form, cell[3]), row, 3);
    ++row;
  }
  grid->addWidget(label(&form, c::kWeightChangeLabel), row, 0);
  grid->addWidget(figureBox(form, c::kWeightChange), row, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 1);
  return grid;
}

// The meal buttons above the diet list, the summary under it.
QVBoxLayout* buildDiet(QtForm& form) {
  auto* column = new QVBoxLayout();
  auto* meals = new QHBoxLayout();
  for (const char* meal : c::kMeals) meals->addWidget(named<QPushButton>(&form, meal));
  column->addLayout(meals);
  column->addWidget(bold(label(&form, c::kMealSelected, false)));
  column->addWidget(bold(label(&form, c::kDietCaption, false)));
  column->addWidget(label(&form, c::kDietHeading, false));
  column->addWidget(fixedFontList(&form, c::kDietList), 1);
  column->addLayout(buildSummary(form));
  return column;
}

template <typename Slot>
void onDoubleClick(QtForm& form, const char* name, Slot slot) {
  auto* list = qobject_cast<QListWidget*>(form.control(name));
  if (list != nullptr) QObject::connect(list, &QListWidget::itemDoubleClicked, &form, slot);
}

}  // namespace

void buildWindow(QtForm& form, std::type_identity<DietEntryScreen>) {
  auto* layout = new QVBoxLayout(&form);
  layout->addWidget(label(&form, c::kInstructions));

  auto* lists = new QHBoxLayout();
  lists->addLayout(buildCategories(form));
  lists->addLayout(buildLibrary(form), 3);
  lists->addLayout(buildArrows(form));
  lists->addLayout(buildDiet(form), 4);
  layout->addLayout(lists, 1);

  layout->addLayout(buttonRow(&form,
                              {c::kShowFoodValues, c::kAddToLibrary, c::kSeeLibrary, c::kRecipe},
                              {c::kHelpInfo, c::kEntriesDone}));
}

void connectWindow(QtForm& form, DietEntryScreen& screen) {
  for (std::size_t i = 0; i < c::kMeals.size(); ++i) {
    const int meal = static_cast<int>(i) + 1;
    onClick(form, c::kMeals[i], [&screen, meal] { screen.mealClicked(meal); });
  }
  for (std::size_t i = 0; i < c::kCategories.size(); ++i) {
    const int category = static_cast<int>(i) + 1;
    onClick(form, c::kCategories[i], [&screen, category] { screen.categoryClicked(category); });
  }
  onClick(form, c::kSearch, [&screen] { screen.searchClicked(); });
  if (auto* search = qobject_cast<QLineEdit*>(form.control(c::kSearchText))) {
    search->setProperty(kOwnEnterProperty, true);
    QObject::connect(search, &QLineEdit::returnPressed, &form,
                     [&screen] { screen.searchClicked(); });
  }
  onDoubleClick(form, c::kLibrary, [&screen] { screen.libraryDoubleClicked(); });
  onDoubleClick(form, c::kDietList, [&screen] { screen.dietListDoubleClicked(); });
  onClick(form, c::kAddFood, [&screen] { screen.addFoodClicked(); });
  onClick(form, c::kRemoveFood, [&screen] { screen.removeFoodClicked(); });
  onNumberEdited(form, c::kPortion, screen, &DietEntryScreen::portionChanged,
                 DietEntryScreen::kPortionsError);
  onNumberEdited(form, c::kTimes, screen, &DietEntryScreen::timesPerWeekChanged,
                 DietEntryScreen::kTimesError);
  addHint(form, c::kPortion, "0-100");
  addHint(form, c::kTimes, "0-70");
  onClick(form, c::kOk, [&screen] { screen.okClicked(); });
  onClick(form, c::kCancel, [&screen] { screen.cancelClicked(); });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &form);
  QObject::connect(escape, &QShortcut::activated, &form, [&screen] { screen.cancelClicked(); });
  onClick(form, c::kHelpInfo, [&screen] { screen.helpInfoClicked(); });
  onClick(form, c::kEntriesDone, [&screen] { screen.entriesDoneClicked(); });
  onClick(form, c::kShowFoodValues, [&screen] { screen.showFoodValuesClicked(); });
  onClick(form, c::kAddToLibrary, [&screen] { screen.addToLibraryClicked(); });
  onClick(form, c::kSeeLibrary, [&screen] { screen.seeLibraryClicked(); });
  onClick(form, c::kRecipe, [&screen] { screen.recipeClicked(); });
  // Enter in the portion or times box takes the food, as "OK" does.
  helpKeys(form, c::kOk, Mnemonics::None);
}

}  // namespace quorvel::ui
