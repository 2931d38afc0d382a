#include "windows/entry/disease_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "windows/widgets.h"

namespace quorvel::ui {

namespace {

namespace c = disease_controls;

constexpr int kAgeLength = 5;  // room for a mistyped value, which the logic refuses

// An age box as wide as the few figures it takes.
QLineEdit* ageWidth(QLineEdit* box) {
  box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 14);
  return box;
}

// The user's own diseases: caption and age box per row.
QVBoxLayout* buildOwnColumn(QtForm& form) {
  auto* column = new QVBoxLayout();
  column->addWidget(label(&form, c::kEstimateAge));
  auto* grid = new QGridLayout();
  grid->addWidget(label(&form, c::kYouHad), 0, 1);
  int row = 1;
  for (const c::OwnRow& own : c::kOwnRows) {
    ageWidth(addEntryRow(grid, row, &form, own.label, own.box, kAgeLength));
    ++row;
  }
  // The captions take the spare width, so that each keeps one line.
  grid->setColumnStretch(0, 1);
  column->addLayout(grid);
  column->addWidget(optionFrame(&form, c::kParentSmokedFrame, c::kParentSmokedCaption,
                                {c::kParentSmokedYes, c::kParentSmokedNo}, Qt::Horizontal));
  column->addStretch();
  return column;
}

// The family rows: caption, age box, brother-or-sister box, two-or-more box.
QVBoxLayout* buildFamilyColumn(QtForm& form) {
  auto* column = new QVBoxLayout();
  column->addWidget(label(&form, c::kFamilyHeading));
  auto* grid = new QGridLayout();
  grid->addWidget(label(&form, c::kFamilyAgeColumn), 0, 1);
  grid->addWidget(label(&form, c::kSiblingColumn), 0, 2);
  grid->addWidget(label(&form, c::kSeveralColumn), 0, 3);
  int row = 1;
  for (const c::FamilyRow& family : c::kFamilyRows) {
    addEntryRow(grid, row, &form, family.label, family.age, kAgeLength);
    if (family.sibling != nullptr) grid->addWidget(named<QCheckBox>(&form, family.sibling), row, 2);
    if (family.several != nullptr) grid->addWidget(named<QCheckBox>(&form, family.several), row, 3);
    ++row;
  }
  for (int col = 0; col < 4; ++col) grid->setColumnStretch(col, 1);
  column->addLayout(grid);
  column->addStretch();
  return column;
}

// Typing (not setText from the logic) in age box `name` calls screen.ageTyped(name, text),
// as one of the window's number boxes.
void onAgeTyped(QtForm& form, const char* name, DiseaseScreen& screen) {
  onNumberEdited(
      form, name, [name, &screen](std::string_view text) { screen.ageTyped(name, text); },
      DiseaseScreen::kEntryError);
}

// A click on check box `name` calls screen.yBoxClicked(name, checked).
void onYBox(QtForm& form, const char* name, DiseaseScreen& screen) {
  if (auto* box = qobject_cast<QCheckBox*>(form.control(name))) {
    QObject::connect(box, &QCheckBox::clicked, &form, [name, &screen](bool checked) {
      screen.yBoxClicked(name, checked);
    });
  }
}

}  // namespace

void buildWindow(QtForm& form, std::type_identity<DiseaseScreen>) {
  auto* layout = new QVBoxLayout(&form);
  auto* columns = new QHBoxLayout();
  columns->addLayout(buildOwnColumn(form), 2);
  columns->addLayout(buildFamilyColumn(form), 3);
  layout->addLayout(columns, 1);
  layout->addLayout(buttonRow(&form, {}, {c::kContinue}));
}

void connectWindow(QtForm& form, DiseaseScreen& screen) {
  for (const c::OwnRow& own : c::kOwnRows) {
    onAgeTyped(form, own.box, screen);
    addHint(form, own.box, "age");
  }
  for (const c::FamilyRow& family : c::kFamilyRows) {
    onAgeTyped(form, family.age, screen);
    addHint(form, family.age, rangeHint(1, kMaxFamilyAge));
    if (family.sibling != nullptr) onYBox(form, family.sibling, screen);
    if (family.several != nullptr) onYBox(form, family.several, screen);
  }
  onClick(form, c::kParentSmokedYes, [&screen] { screen.parentSmokedClicked(true); });
  onClick(form, c::kParentSmokedNo, [&screen] { screen.parentSmokedClicked(false); });
  onClick(form, c::kContinue, [&screen] { screen.continueClicked(); });
  helpKeys(form, c::kContinue);
}

}  // namespace quorvel::ui
