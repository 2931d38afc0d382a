#include "ui/qt/entry/disease_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quorvel::ui {

namespace {

namespace c = disease_controls;

constexpr int kAgeLength = 5;  // room for a mistyped value, which the logic refuses
constexpr int kYLength = 3;    // "Y", or an age in the heart row's sibling box

template <typename Widget>
Widget* named(QWidget* parent, const char* objectName) {
  auto* widget = new Widget(parent);
  widget->setObjectName(objectName);
  return widget;
}

QLabel* label(QWidget* parent, const char* objectName) {
  auto* l = named<QLabel>(parent, objectName);
  l->setWordWrap(true);
  return l;
}

QLineEdit* box(QWidget* parent, const char* objectName, int maxLength) {
  auto* edit = named<QLineEdit>(parent, objectName);
  edit->setMaxLength(maxLength);
  return edit;
}

QGroupBox* buildParentSmokedFrame(QtForm& form) {
  auto* frame = named<QGroupBox>(&form, c::kParentSmokedFrame);
  auto* layout = new QHBoxLayout(frame);
  layout->addWidget(label(frame, c::kParentSmokedCaption), 1);
  layout->addWidget(named<QRadioButton>(frame, c::kParentSmokedYes));
  layout->addWidget(named<QRadioButton>(frame, c::kParentSmokedNo));
  return frame;
}

// The user's own diseases: caption and age box per row.
QVBoxLayout* buildOwnColumn(QtForm& form) {
  auto* column = new QVBoxLayout();
  column->addWidget(label(&form, c::kEstimateAge));
  auto* grid = new QGridLayout();
  grid->addWidget(label(&form, c::kYouHad), 0, 1);
  int row = 1;
  for (const c::OwnRow& own : c::kOwnRows) {
    grid->addWidget(label(&form, own.label), row, 0);
    grid->addWidget(box(&form, own.box, kAgeLength), row, 1);
    ++row;
  }
  column->addLayout(grid);
  column->addWidget(buildParentSmokedFrame(form));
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
    grid->addWidget(label(&form, family.label), row, 0);
    grid->addWidget(box(&form, family.age, kAgeLength), row, 1);
    if (family.sibling != nullptr) grid->addWidget(box(&form, family.sibling, kYLength), row, 2);
    if (family.several != nullptr) grid->addWidget(box(&form, family.several, kYLength), row, 3);
    ++row;
  }
  for (int col = 0; col < 4; ++col) grid->setColumnStretch(col, 1);
  column->addLayout(grid);
  column->addStretch();
  return column;
}

// Typing (not setText from the logic) in box `name` calls handler(name, text).
template <typename Handler>
void onTyped(QtForm& form, const char* name, Handler handler) {
  auto* edit = qobject_cast<QLineEdit*>(form.control(name));
  QObject::connect(edit, &QLineEdit::textEdited, &form,
                   [name, handler](const QString& text) { handler(name, fromQt(text)); });
}

}  // namespace

void buildDiseaseWindow(QtForm& form) {
  auto* layout = new QVBoxLayout(&form);
  auto* columns = new QHBoxLayout();
  columns->addLayout(buildOwnColumn(form), 2);
  columns->addLayout(buildFamilyColumn(form), 3);
  layout->addLayout(columns, 1);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(named<QPushButton>(&form, c::kContinue));
  layout->addLayout(buttons);
}

void connectDiseaseWindow(QtForm& form, DiseaseScreen& screen) {
  const auto age = [&screen](const char* name, const std::string& text) {
    screen.ageTyped(name, text);
  };
  const auto yBox = [&screen](const char* name, const std::string& text) {
    screen.yBoxTyped(name, text);
  };
  for (const c::OwnRow& own : c::kOwnRows) onTyped(form, own.box, age);
  for (const c::FamilyRow& family : c::kFamilyRows) {
    onTyped(form, family.age, age);
    if (family.sibling != nullptr) onTyped(form, family.sibling, yBox);
    if (family.several != nullptr) onTyped(form, family.several, yBox);
  }
  onClick(form, c::kParentSmokedYes, [&screen] { screen.parentSmokedClicked(true); });
  onClick(form, c::kParentSmokedNo, [&screen] { screen.parentSmokedClicked(false); });
  onClick(form, c::kContinue, [&screen] { screen.continueClicked(); });
}

}  // namespace quorvel::ui
