#include "ui/qt/entry/primary_entry_window.h"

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

namespace c = primary_entry_controls;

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

QLabel* heading(QWidget* parent, const char* objectName) {
  QLabel* l = label(parent, objectName);
  QFont bold = l->font();
  bold.setBold(true);
  l->setFont(bold);
  return l;
}

// A text box; `maxLength` is the width of the record member it fills (0: no limit).
QLineEdit* box(QWidget* parent, const char* objectName, int maxLength = 0) {
  auto* edit = named<QLineEdit>(parent, objectName);
  if (maxLength > 0) edit->setMaxLength(maxLength);
  return edit;
}

// One row of a grid: the caption, then its box.
void addRow(QGridLayout* grid, QWidget* parent, const char* caption, const char* boxName,
            int maxLength = 0) {
  const int row = grid->rowCount();
  grid->addWidget(label(parent, caption), row, 0);
  grid->addWidget(box(parent, boxName, maxLength), row, 1);
}

QLayout* buildPerson(QtForm& form) {
  auto* grid = new QGridLayout();
  grid->addWidget(heading(&form, c::kRequired), 0, 0, 1, 2);
  addRow(grid, &form, c::kFirstNameLabel, c::kFirstName, 20);
  addRow(grid, &form, c::kLastNameLabel, c::kLastName, 20);
  addRow(grid, &form, c::kSexLabel, c::kSex);
  addRow(grid, &form, c::kAgeLabel, c::kAge);
  int row = grid->rowCount();
  grid->addWidget(label(&form, c::kHeightLabel), row, 0, 1, 2);
  grid->addWidget(label(&form, c::kFeetInchesLabel), row + 1, 0, 1, 2);
  auto* height = new QHBoxLayout();
  height->addWidget(box(&form, c::kFeet));
  height->addWidget(box(&form, c::kInches));
  grid->addLayout(height, row + 2, 0, 1, 2);
  addRow(grid, &form, c::kWeightLabel, c::kWeight);
  grid->setRowStretch(grid->rowCount(), 1);
  return grid;
}

QLayout* buildSmoking(QtForm& form) {
  auto* column = new QVBoxLayout();
  auto* frame = named<QGroupBox>(&form, c::kSmokingFrame);
  auto* choice = new QHBoxLayout(frame);
  choice->addWidget(label(frame, c::kEverSmokedLabel), 1);
  choice->addWidget(named<QRadioButton>(frame, c::kSmokeYes));
  choice->addWidget(named<QRadioButton>(frame, c::kSmokeNo));
  column->addWidget(frame);
  auto* grid = new QGridLayout();
  addRow(grid, &form, c::kCigarettesLabel, c::kCigarettes);
  addRow(grid, &form, c::kCigarsPipesLabel, c::kCigarsPipes);
  addRow(grid, &form, c::kAgeStartedLabel, c::kAgeStarted);
  addRow(grid, &form, c::kAgeStoppedLabel, c::kAgeStopped);
  addRow(grid, &form, c::kInhaleLabel, c::kInhale);
  column->addLayout(grid);
  column->addStretch();
  return column;
}

QLayout* buildSurroundings(QtForm& form) {
  auto* grid = new QGridLayout();
  addRow(grid, &form, c::kSecondhandLabel, c::kSecondhand);
  int row = grid->rowCount();
  grid->addWidget(label(&form, c::kEnvironmentLabel), row, 0, 1, 2);
  addRow(grid, &form, c::kEnvironmentCodesLabel, c::kEnvironment);
  row = grid->rowCount();
  grid->addWidget(label(&form, c::kActiveHoursLabel), row, 0, 1, 2);
  addRow(grid, &form, c::kHomeHoursLabel, c::kHomeHours);
  addRow(grid, &form, c::kJobHoursLabel, c::kJobHours);
  grid->addWidget(label(&form, c::kHoursNote), grid->rowCount(), 0, 1, 2);
  grid->setRowStretch(grid->rowCount(), 1);
  return grid;
}

QLayout* buildAddress(QtForm& form) {
  auto* grid = new QGridLayout();
  grid->addWidget(heading(&form, c::kOptional), 0, 0, 1, 4);
  auto pair = [&](int row, int column, const char* caption, const char* boxName, int width) {
    grid->addWidget(label(&form, caption), row, column);
    grid->addWidget(box(&form, boxName, width), row, column + 1);
  };
  pair(1, 0, c::kStreetLabel, c::kStreet, 30);
  pair(1, 2, c::kCityLabel, c::kCity, 20);
  pair(2, 0, c::kStateLabel, c::kState, 0);  // longer codes are pointed out on "Continue"
  pair(2, 2, c::kZipLabel, c::kZip, 12);
  pair(3, 0, c::kEmailLabel, c::kEmail, 25);
  pair(3, 2, c::kPhoneLabel, c::kPhone, 20);
  pair(4, 0, c::kCountryLabel, c::kCountry, 15);
  return grid;
}

void onTyping(QtForm& form, const char* name, PrimaryEntryScreen& screen,
              void (PrimaryEntryScreen::*event)(std::string_view)) {
  auto* edit = qobject_cast<QLineEdit*>(form.control(name));
  QObject::connect(edit, &QLineEdit::textEdited, &form,
                   [&screen, event](const QString& text) { (screen.*event)(fromQt(text)); });
}

}  // namespace

void buildPrimaryEntryWindow(QtForm& form) {
  auto* layout = new QVBoxLayout(&form);
  auto* columns = new QHBoxLayout();
  columns->addLayout(buildPerson(form), 1);
  columns->addLayout(buildSmoking(form), 1);
  columns->addLayout(buildSurroundings(form), 1);
  layout->addLayout(columns);
  layout->addSpacing(12);
  layout->addLayout(buildAddress(form));
  layout->addStretch();
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(named<QPushButton>(&form, c::kContinue));
  layout->addLayout(buttons);
}

void connectPrimaryEntryWindow(QtForm& form, PrimaryEntryScreen& screen) {
  using S = PrimaryEntryScreen;
  const std::pair<const char*, void (S::*)(std::string_view)> boxes[] = {
      {c::kSex, &S::sexChanged},
      {c::kAge, &S::ageChanged},
      {c::kWeight, &S::weightChanged},
      {c::kCigarettes, &S::cigarettesChanged},
      {c::kCigarsPipes, &S::cigarsPipesChanged},
      {c::kAgeStarted, &S::ageStartedChanged},
      {c::kAgeStopped, &S::ageStoppedChanged},
      {c::kInhale, &S::inhaleChanged},
      {c::kSecondhand, &S::secondhandChanged},
      {c::kEnvironment, &S::environmentChanged},
      {c::kHomeHours, &S::homeHoursChanged},
      {c::kJobHours, &S::jobHoursChanged},
      {c::kStreet, &S::streetChanged},
      {c::kCity, &S::cityChanged},
      {c::kState, &S::stateChanged},
      {c::kZip, &S::zipChanged},
      {c::kEmail, &S::emailChanged},
      {c::kPhone, &S::phoneChanged},
      {c::kCountry, &S::countryChanged},
  };
  for (const auto& [name, event] : boxes) onTyping(form, name, screen, event);
  onClick(form, c::kSmokeYes, [&screen] { screen.smokeYesClicked(); });
  onClick(form, c::kSmokeNo, [&screen] { screen.smokeNoClicked(); });
  onClick(form, c::kContinue, [&screen] { screen.continueClicked(); });
}

}  // namespace quorvel::ui
