#include "windows/entry/primary_entry_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "windows/widgets.h"

namespace quorvel::ui {

namespace {

namespace c = primary_entry_controls;

// A new row below the grid's last: the caption, then its box. `maxLength` is the
// width of the record member the box fills.
void addRow(QGridLayout* grid, QWidget* parent, const char* caption, const char* boxName,
            int maxLength = kAnyLength) {
  addEntryRow(grid, grid->rowCount(), parent, caption, boxName, maxLength);
}

// Option buttons side by side in a container of their own, so that they are
// exclusive among themselves only.
template <typename Names>
QWidget* optionRow(QWidget* parent, const Names& names) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  for (const char* name : names) layout->addWidget(named<QRadioButton>(row, name));
  layout->addStretch();
  return row;
}

// A new row below the grid's last: the caption, then its options.
template <typename Names>
void addOptionRow(QGridLayout* grid, QWidget* parent, const char* caption, const Names& names) {
  const int row = grid->rowCount();
  grid->addWidget(label(parent, caption), row, 0);
  grid->addWidget(optionRow(parent, names), row, 1);
}

QLayout* buildPerson(QtForm& form) {
  auto* grid = new QGridLayout();
  grid->addWidget(bold(label(&form, c::kRequired)), 0, 0, 1, 2);
  addRow(grid, &form, c::kFirstNameLabel, c::kFirstName, 20);
  addRow(grid, &form, c::kLastNameLabel, c::kLastName, 20);
  addOptionRow(grid, &form, c::kSexLabel, std::array{c::kSexMale, c::kSexFemale});
  addRow(grid, &form, c::kAgeLabel, c::kAge);
  int row = grid->rowCount();
  grid->addWidget(label(&form, c::kHeightLabel), row, 0, 1, 2);
  grid->addWidget(label(&form, c::kFeetInchesLabel), row + 1, 0, 1, 2);
  auto* height = new QHBoxLayout();
  height->addWidget(entryBox(&form, c::kFeet, kAnyLength));
  height->addWidget(entryBox(&form, c::kInches, kAnyLength));
  grid->addLayout(height, row + 2, 0, 1, 2);
  addRow(grid, &form, c::kWeightLabel, c::kWeight);
  grid->setRowStretch(grid->rowCount(), 1);
  return grid;
}

QLayout* buildSmoking(QtForm& form) {
  auto* column = new QVBoxLayout();
  column->addWidget(optionFrame(&form, c::kSmokingFrame, c::kEverSmokedLabel,
                                {c::kSmokeYes, c::kSmokeNo}, Qt::Horizontal));
  auto* grid = new QGridLayout();
  addRow(grid, &form, c::kCigarettesLabel, c::kCigarettes);
  addRow(grid, &form, c::kCigarsPipesLabel, c::kCigarsPipes);
  addRow(grid, &form, c::kAgeStartedLabel, c::kAgeStarted);
  addRow(grid, &form, c::kAgeStoppedLabel, c::kAgeStopped);
  int row = grid->rowCount();
  grid->addWidget(label(&form, c::kInhaleLabel), row, 0, 1, 2);
  grid->addWidget(optionRow(&form, c::kInhaleOptions), row + 1, 0, 1, 2);
  column->addLayout(grid);
  column->addStretch();
  return column;
}

QLayout* buildSurroundings(QtForm& form) {
  auto* grid = new QGridLayout();
  int row = grid->rowCount();
  grid->addWidget(label(&form, c::kSecondhandLabel), row, 0, 1, 2);
  grid->addWidget(optionRow(&form, c::kSecondhandOptions), row + 1, 0, 1, 2);
  row = grid->rowCount();
  grid->addWidget(label(&form, c::kEnvironmentLabel), row, 0, 1, 2);
  grid->addWidget(label(&form, c::kEnvironmentCodesLabel), row + 1, 0, 1, 2);
  grid->addWidget(optionRow(&form, c::kEnvironmentOptions), row + 2, 0, 1, 2);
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
  grid->addWidget(bold(label(&form, c::kOptional)), 0, 0, 1, 4);
  auto pair = [&](int row, int column, const char* caption, const char* boxName, int width) {
    grid->addWidget(label(&form, caption), row, column);
    grid->addWidget(entryBox(&form, boxName, width), row, column + 1);
  };
  pair(1, 0, c::kStreetLabel, c::kStreet, 30);
  pair(1, 2, c::kCityLabel, c::kCity, 20);
  pair(2, 0, c::kStateLabel, c::kState, kAnyLength);  // longer codes are pointed out on "Continue"
  pair(2, 2, c::kZipLabel, c::kZip, 12);
  pair(3, 0, c::kEmailLabel, c::kEmail, 25);
  pair(3, 2, c::kPhoneLabel, c::kPhone, 20);
  pair(4, 0, c::kCountryLabel, c::kCountry, 15);
  return grid;
}

// The number boxes as wide as the few figures they take (a box would otherwise
// take half its column), so that the captions beside them need fewer lines.
void fitNumberBoxes(QtForm& form) {
  for (const char* name : {c::kAge, c::kWeight, c::kCigarettes, c::kCigarsPipes, c::kAgeStarted,
                           c::kAgeStopped, c::kHomeHours, c::kJobHours}) {
    if (auto* box = form.findChild<QLineEdit*>(name)) {
      box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 14);
    }
  }
}

}  // namespace

void buildWindow(QtForm& form, std::type_identity<PrimaryEntryScreen>) {
  auto* layout = new QVBoxLayout(&form);
  auto* columns = new QHBoxLayout();
  // The surroundings column holds the longest captions: it gets the most width,
  // so that they wrap into as few lines as the window's height allows.
  columns->addLayout(buildPerson(form), 3);
  columns->addLayout(buildSmoking(form), 3);
  columns->addLayout(buildSurroundings(form), 4);
  fitNumberBoxes(form);
  layout->addLayout(columns);
  layout->addSpacing(12);
  layout->addLayout(buildAddress(form));
  layout->addStretch();
  layout->addLayout(buttonRow(&form, {}, {c::kContinue}));
}

void connectWindow(QtForm& form, PrimaryEntryScreen& screen) {
  using S = PrimaryEntryScreen;
  const std::pair<const char*, void (S::*)(std::string_view)> boxes[] = {
      {c::kStreet, &S::streetChanged},
      {c::kCity, &S::cityChanged},
      {c::kState, &S::stateChanged},
      {c::kZip, &S::zipChanged},
      {c::kEmail, &S::emailChanged},
      {c::kPhone, &S::phoneChanged},
      {c::kCountry, &S::countryChanged},
  };
  for (const auto& [name, event] : boxes) onTextEdited(form, name, screen, event);
  const std::pair<const char*, void (S::*)(std::string_view)> numbers[] = {
      {c::kAge, &S::ageChanged},
      {c::kWeight, &S::weightChanged},
      {c::kCigarettes, &S::cigarettesChanged},
      {c::kCigarsPipes, &S::cigarsPipesChanged},
      {c::kAgeStarted, &S::ageStartedChanged},
      {c::kAgeStopped, &S::ageStoppedChanged},
      {c::kHomeHours, &S::homeHoursChanged},
      {c::kJobHours, &S::jobHoursChanged},
  };
  for (const auto& [name, event] : numbers) {
    onNumberEdited(form, name, screen, event, S::kEntryError);
  }
  // The feet and inches are read by "Continue", which checks them; as number
  // boxes they still refuse text that is no number when left.
  for (const char* box : {c::kFeet, c::kInches}) {
    onNumberEdited(form, box, [](std::string_view) {}, S::kEntryError);
  }
  addHint(form, c::kAge, rangeHint(18, 110, "years"));
  addHint(form, c::kFeet, "ft");
  addHint(form, c::kInches, "in");
  addHint(form, c::kWeight, rangeHint("weightLb", "lb"));
  addHint(form, c::kCigarettes, rangeHint("cigarettesPerDay", "/day"));
  addHint(form, c::kCigarsPipes, rangeHint("cigarsPipesPerDay", "/day"));
  addHint(form, c::kAgeStarted, "age");
  addHint(form, c::kAgeStopped, "age");
  addHint(form, c::kHomeHours, rangeHint(0, 24, "h"));
  addHint(form, c::kJobHours, rangeHint(0, 24, "h"));
  onClick(form, c::kSexMale, [&screen] { screen.sexClicked('M'); });
  onClick(form, c::kSexFemale, [&screen] { screen.sexClicked('F'); });
  for (uint8_t code = 1; code <= c::kInhaleOptions.size(); ++code) {
    const std::size_t i = code - 1U;
    onClick(form, c::kInhaleOptions[i], [&screen, code] { screen.inhaleClicked(code); });
    onClick(form, c::kSecondhandOptions[i], [&screen, code] { screen.secondhandClicked(code); });
    onClick(form, c::kEnvironmentOptions[i],
            [&screen, code] { screen.environmentClicked(code); });
  }
  onClick(form, c::kSmokeYes, [&screen] { screen.smokeYesClicked(); });
  onClick(form, c::kSmokeNo, [&screen] { screen.smokeNoClicked(); });
  onClick(form, c::kContinue, [&screen] { screen.continueClicked(); });
  helpKeys(form, c::kContinue);
}

}  // namespace quorvel::ui
