#include "windows/diet/recipe_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "windows/widgets.h"

namespace quorvel::ui {

namespace {

namespace c = recipe_controls;

constexpr int kNameLength = 22;     // the food record's name member
constexpr int kServingsLength = 8;  // room for a mistyped number, which the logic refuses
constexpr int kServingsWidth = 80;  // pixels

}  // namespace

void buildWindow(QtForm& form, std::type_identity<RecipeScreen>) {
  auto* layout = new QVBoxLayout(&form);
  layout->addWidget(bold(label(&form, c::kHeading)));
  auto* boxes = new QGridLayout();
  addEntryRow(boxes, 0, &form, c::kNameLabel, c::kName, kNameLength);
  boxes->addWidget(label(&form, c::kServingsLabel), 1, 0);
  boxes->addWidget(narrowBox(&form, c::kServings, kServingsLength, kServingsWidth), 1, 1);
  boxes->setColumnStretch(2, 1);
  layout->addLayout(boxes);

  auto* middle = new QHBoxLayout();
  middle->addWidget(fixedFontList(&form, c::kIngredients), 1);
  auto* texts = new QVBoxLayout();
  texts->addWidget(label(&form, c::kInstructions));
  texts->addWidget(bold(label(&form, c::kWarning)));
  texts->addStretch();
  middle->addLayout(texts, 1);
  layout->addLayout(middle, 1);

  auto* buttons = new QVBoxLayout();
  for (const char* name : {c::kSelectFood, c::kSave, c::kExit}) {
    buttons->addWidget(named<QPushButton>(&form, name));
  }
  layout->addLayout(buttons);
}

void connectWindow(QtForm& form, RecipeScreen& screen) {
  onTextEdited(form, c::kServings, screen, &RecipeScreen::servingsChanged);
  onClick(form, c::kSelectFood, [&screen] { screen.selectFoodClicked(); });
  onClick(form, c::kSave, [&screen] { screen.saveClicked(); });
  onClick(form, c::kExit, [&screen] { screen.exitClicked(); });
}

}  // namespace quorvel::ui
