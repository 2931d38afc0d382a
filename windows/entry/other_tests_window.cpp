#include "windows/entry/other_tests_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "windows/widgets.h"

namespace quorvel::ui {

namespace {

namespace c = other_tests_controls;

constexpr int kNumberLength = 8;  // room for a mistyped value, which the logic refuses

QVBoxLayout* buildHealthColumn(QtForm& form) {
  auto* column = new QVBoxLayout();
  column->addWidget(label(&form, c::kBloodPressure));
  // The two pressures one under the other: side by side their captions wrap.
  auto* pressure = new QVBoxLayout();
  pressure->addLayout(entryRow(&form, c::kSystolicLabel, c::kSystolic, kNumberLength));
  pressure->addLayout(entryRow(&form, c::kDiastolicLabel, c::kDiastolic, kNumberLength));
  column->addLayout(pressure);
  column->addLayout(entryRow(&form, c::kSleepLabel, c::kSleep, kNumberLength));
  auto* exams = optionFrame(&form, c::kExamsFrame, c::kExamsLabel, {c::kExamsYes, c::kExamsNo},
                            Qt::Horizontal);
  static_cast<QBoxLayout*>(exams->layout())
      ->addLayout(entryRow(exams, c::kExamYearsLabel, c::kExamYears, kNumberLength));
  column->addWidget(exams);
  column->addWidget(
      optionFrame(&form, c::kFluFrame, c::kFluLabel, {c::kFluYes, c::kFluNo}, Qt::Horizontal));
  column->addWidget(optionFrame(&form, c::kPneumoniaFrame, c::kPneumoniaLabel,
                                {c::kPneumoniaYes, c::kPneumoniaNo}, Qt::Horizontal));
  column->addWidget(optionFrame(&form, c::kPeriodontalFrame, c::kPeriodontalLabel,
                                {c::kPeriodontalYes, c::kPeriodontalNo}, Qt::Horizontal));
  column->addStretch();
  return column;
}

QVBoxLayout* buildAspirinColumn(QtForm& form) {
  auto* column = new QVBoxLayout();
  column->addLayout(entryRow(&form, c::kAspirinLabel, c::kAspirin, kNumberLength));
  column->addWidget(optionFrame(&form, c::kTabletFrame, c::kTabletLabel,
                                {c::kTabletRegular, c::kTabletBaby}, Qt::Vertical));
  column->addLayout(entryRow(&form, c::kAspirinYearsLabel, c::kAspirinYears, kNumberLength));
  column->addLayout(entryRow(&form, c::kCrpLabel, c::kCrp, kNumberLength));
  column->addWidget(optionFrame(&form, c::kEyesFrame, c::kEyesLabel,
                                {c::kEyesBlue, c::kEyesBrown, c::kEyesNeither}, Qt::Vertical));
  column->addWidget(label(&form, c::kAlcohol));
  column->addStretch();
  return column;
}

QVBoxLayout* buildHairColumn(QtForm& form) {
  auto* column = new QVBoxLayout();
  column->addWidget(label(&form, c::kMenOnly));
  column->addWidget(optionFrame(
      &form, c::kHairFrame, c::kHairLabel,
      {c::kHairFull, c::kHairReceding, c::kHairBitBald, c::kHairQuiteBald}, Qt::Vertical));
  column->addStretch();
  return column;
}

// The number boxes as wide as the few figures they take (a box would otherwise
// take a third of its row), so that the captions beside them keep one or two lines.
void fitNumberBoxes(QtForm& form) {
  for (const char* name : {c::kSystolic, c::kDiastolic, c::kSleep, c::kExamYears, c::kAspirin,
                           c::kAspirinYears, c::kCrp}) {
    if (auto* box = form.findChild<QLineEdit*>(name)) {
      box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 14);
    }
  }
}

}  // namespace

void buildWindow(QtForm& form, std::type_identity<OtherTestsScreen>) {
  auto* layout = new QVBoxLayout(&form);
  auto* columns = new QHBoxLayout();
  // The health column holds two boxes side by side; the hair column only short
  // option captions, which need the least width.
  columns->addLayout(buildHealthColumn(form), 4);
  columns->addLayout(buildAspirinColumn(form), 3);
  columns->addLayout(buildHairColumn(form), 2);
  fitNumberBoxes(form);
  layout->addLayout(columns, 1);
  layout->addLayout(buttonRow(&form, {}, {c::kContinue}));
}

void connectWindow(QtForm& form, OtherTestsScreen& screen) {
  using S = OtherTestsScreen;
  const std::pair<const char*, void (S::*)(std::string_view)> boxes[] = {
      {c::kSystolic, &S::systolicChanged},     {c::kDiastolic, &S::diastolicChanged},
      {c::kSleep, &S::sleepChanged},           {c::kExamYears, &S::examYearsChanged},
      {c::kAspirin, &S::aspirinChanged},       {c::kAspirinYears, &S::aspirinYearsChanged},
      {c::kCrp, &S::crpChanged},
  };
  for (const auto& [name, changed] : boxes) {
    onNumberEdited(form, name, screen, changed, S::kEntryError);
  }
  // "Continue" takes pressures up to 200 and 120; more than 2 years means no regular exams.
  addHint(form, c::kSystolic, "up to 200");
  addHint(form, c::kDiastolic, "up to 120");
  addHint(form, c::kSleep, rangeHint("sleepHours", "h"));
  addHint(form, c::kExamYears, rangeHint(1, 2));
  addHint(form, c::kAspirin, rangeHint("aspirinPerWeek", ""));
  addHint(form, c::kAspirinYears, "years");
  addHint(form, c::kCrp, rangeHint("cReactiveProtein", "mg/l"));

  onClick(form, c::kExamsYes, [&screen] { screen.examsClicked(true); });
  onClick(form, c::kExamsNo, [&screen] { screen.examsClicked(false); });
  onClick(form, c::kFluYes, [&screen] { screen.fluShotsClicked(true); });
  onClick(form, c::kFluNo, [&screen] { screen.fluShotsClicked(false); });
  onClick(form, c::kPneumoniaYes, [&screen] { screen.pneumoniaShotClicked(true); });
  onClick(form, c::kPneumoniaNo, [&screen] { screen.pneumoniaShotClicked(false); });
  onClick(form, c::kPeriodontalYes, [&screen] { screen.periodontalClicked(true); });
  onClick(form, c::kPeriodontalNo, [&screen] { screen.periodontalClicked(false); });
  onClick(form, c::kTabletRegular, [&screen] { screen.tabletSizeClicked(2); });
  onClick(form, c::kTabletBaby, [&screen] { screen.tabletSizeClicked(1); });
  onClick(form, c::kEyesBlue, [&screen] { screen.eyeColorClicked(1); });
  onClick(form, c::kEyesBrown, [&screen] { screen.eyeColorClicked(2); });
  onClick(form, c::kEyesNeither, [&screen] { screen.eyeColorClicked(0); });
  onClick(form, c::kHairFull, [&screen] { screen.hairClicked(10); });
  onClick(form, c::kHairReceding, [&screen] { screen.hairClicked(12); });
  onClick(form, c::kHairBitBald, [&screen] { screen.hairClicked(14); });
  onClick(form, c::kHairQuiteBald, [&screen] { screen.hairClicked(17); });
  onClick(form, c::kContinue, [&screen] { screen.continueClicked(); });
  helpKeys(form, c::kContinue);
}

}  // namespace quorvel::ui
