/*
 * Builds the nutrient sort window and wires its buttons to the screen logic. buildWindow lays out
 * the two source options over a row holding the measure-button grid and the list with its heading
 * and note, then the general note and the bottom buttons. connectWindow finds the buttons by the
 * object names buildWindow gave them and forwards each click to the screen.
 */
#include "windows/views/nutrient_sort_window.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSizePolicy>
#include <QVBoxLayout>

#include "windows/widgets.h"

namespace quorvel::ui {

namespace {

namespace c = nutrient_sort_controls;

// The window opens at half the screen: the buttons go in three columns of
// eight beside the list, so that both fit 683 x 384 pixels.
constexpr int kButtonColumns = 3;

// Fills the grid row by row in the order of kMeasures. For example, index 7 gives 7 / 3 = row 2
// and 7 % 3 = column 1.
QGridLayout* buildMeasureButtons(QtForm& form) {
  auto* grid = new QGridLayout();
  grid->setSpacing(2);
  for (std::size_t i = 0; i < c::kMeasures.size(); ++i) {
    auto* button = named<QPushButton>(&form, c::kMeasures[i]);
    // Minimum vertically keeps each button at least its natural height, so the rows of the grid
    // cannot squeeze the captions.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    const int n = static_cast<int>(i);
    grid->addWidget(button, n / kButtonColumns, n % kButtonColumns);
  }
  return grid;
}

}  // namespace

void buildWindow(QtForm& form, std::type_identity<NutrientSortScreen>) {
  auto* layout = new QVBoxLayout(&form);
  auto* sources = new QHBoxLayout();
  sources->addWidget(named<QRadioButton>(&form, c::kYourDiet));
  sources->addWidget(named<QRadioButton>(&form, c::kLibrary));
  sources->addStretch();
  layout->addLayout(sources);

  auto* middle = new QHBoxLayout();
  auto* buttons = new QVBoxLayout();
  buttons->addLayout(buildMeasureButtons(form));
  // The stretch under the grid keeps the buttons packed at the top when the list is taller.
  buttons->addStretch();
  middle->addLayout(buttons);
  auto* list = new QVBoxLayout();
  QLabel* heading = label(&form, c::kHeading, false);
  // The heading uses the same fixed-width font as the list, so its column titles line up with the
  // figures below.
  heading->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  list->addWidget(heading);
  list->addWidget(fixedFontList(&form, c::kList), 1);
  list->addWidget(label(&form, c::kListNote));
  // Stretch 1 gives the list column all the spare width; the button column keeps only what the
  // grid needs.
  middle->addLayout(list, 1);
  layout->addLayout(middle, 1);

  layout->addWidget(label(&form, c::kNote));
  layout->addLayout(buttonRow(&form, {c::kBackToStart}, {c::kExit}));
}

void connectWindow(QtForm& form, NutrientSortScreen& screen) {
  for (std::size_t i = 0; i < c::kMeasures.size(); ++i) {
    // Measures are numbered from 1, so the button at index 0 calls measureClicked(1).
    const int measure = static_cast<int>(i) + 1;
    onClick(form, c::kMeasures[i], [&screen, measure] { screen.measureClicked(measure); });
  }
  onClick(form, c::kYourDiet, [&screen] { screen.yourDietClicked(); });
  onClick(form, c::kLibrary, [&screen] { screen.libraryClicked(); });
  onClick(form, c::kExit, [&screen] { screen.exitClicked(); });
  onClick(form, c::kBackToStart, [&screen] { screen.backToStartClicked(); });
}

}  // namespace quorvel::ui
