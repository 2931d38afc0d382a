#include "ui/qt/entry/other_tests_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace quorvel::ui {

namespace {

namespace c = other_tests_controls;

constexpr int kNumberLength = 8;  // room for a mistyped value, which the logic refuses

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

// A caption and its box side by side.
QHBoxLayout* labelledBox(QtForm& form, const char* caption, const char* box) {
  auto* row = new QHBoxLayout();
  row->addWidget(label(&form, caption), 1);
  auto* edit = named<QLineEdit>(&form, box);
  edit->setMaxLength(kNumberLength);
  row->addWidget(edit);
  return row;
}

// A frame with its caption and option buttons, side by side or stacked.
QGroupBox* optionFrame(QtForm& form, const char* frameName, const char* caption,
                       std::initializer_list<const char*> options, bool stacked) {
  auto* frame = named<QGroupBox>(&form, frameName);
  QBoxLayout* layout = stacked ? static_cast<QBoxLayout*>(new QVBoxLayout(frame))
                               : static_cast<QBoxLayout*>(new QHBoxLayout(frame));
  layout->addWidget(label(frame, caption), stacked ? 0 : 1);
  for (const char* option : options) layout->addWidget(named<QRadioButton>(frame, option));
  return frame;
}

QVBoxLayout* buildHealthColumn(QtForm& form) {
  auto* column = new QVBoxLayout();
  column->addWidget(label(&form, c::kBloodPressure));
  auto* pressure = new QHBoxLayout();
  pressure->addLayout(labelledBox(form, c::kSystolicLabel, c::kSystolic));
  pressure->addLayout(labelledBox(form, c::kDiastolicLabel, c::kDiastolic));
  column->addLayout(pressure);
  column->addLayout(labelledBox(form, c::kSleepLabel, c::kSleep));
  auto* exams =
      optionFrame(form, c::kExamsFrame, c::kExamsLabel, {c::kExamsYes, c::kExamsNo}, false);
  auto* years = new QHBoxLayout();
  years->addWidget(label(exams, c::kExamYearsLabel), 1);
  auto* yearsBox = named<QLineEdit>(exams, c::kExamYears);
  yearsBox->setMaxLength(kNumberLength);
  years->addWidget(yearsBox);
  static_cast<QBoxLayout*>(exams->layout())->addLayout(years);
  column->addWidget(exams);
  column->addWidget(optionFrame(form, c::kFluFrame, c::kFluLabel, {c::kFluYes, c::kFluNo}, false));
  column->addWidget(optionFrame(form, c::kPneumoniaFrame, c::kPneumoniaLabel,
                                {c::kPneumoniaYes, c::kPneumoniaNo}, false));
  column->addWidget(optionFrame(form, c::kPeriodontalFrame, c::kPeriodontalLabel,
                                {c::kPeriodontalYes, c::kPeriodontalNo}, false));
  column->addStretch();
  return column;
}

QVBoxLayout* buildAspirinColumn(QtForm& form) {
  auto* column = new QVBoxLayout();
  column->addLayout(labelledBox(form, c::kAspirinLabel, c::kAspirin));
  column->addWidget(optionFrame(form, c::kTabletFrame, c::kTabletLabel,
                                {c::kTabletRegular, c::kTabletBaby}, true));
  column->addLayout(labelledBox(form, c::kAspirinYearsLabel, c::kAspirinYears));
  column->addLayout(labelledBox(form, c::kCrpLabel, c::kCrp));
  column->addWidget(optionFrame(form, c::kEyesFrame, c::kEyesLabel,
                                {c::kEyesBlue, c::kEyesBrown, c::kEyesNeither}, true));
  column->addWidget(label(&form, c::kAlcohol));
  column->addStretch();
  return column;
}

QVBoxLayout* buildHairColumn(QtForm& form) {
  auto* column = new QVBoxLayout();
  column->addWidget(label(&form, c::kMenOnly));
  column->addWidget(
      optionFrame(form, c::kHairFrame, c::kHairLabel,
                  {c::kHairFull, c::kHairReceding, c::kHairBitBald, c::kHairQuiteBald}, true));
  column->addStretch();
  return column;
}

// Typing (not setText from the logic) in box `name` calls the screen's event.
void onTyped(QtForm& form, const char* name, OtherTestsScreen& screen,
             void (OtherTestsScreen::*changed)(std::string_view)) {
  auto* edit = qobject_cast<QLineEdit*>(form.control(name));
  QObject::connect(edit, &QLineEdit::textEdited, &form,
                   [&screen, changed](const QString& text) { (screen.*changed)(fromQt(text)); });
}

}  // namespace

void buildOtherTestsWindow(QtForm& form) {
  auto* layout = new QVBoxLayout(&form);
  auto* columns = new QHBoxLayout();
  columns->addLayout(buildHealthColumn(form), 1);
  columns->addLayout(buildAspirinColumn(form), 1);
  columns->addLayout(buildHairColumn(form), 1);
  layout->addLayout(columns, 1);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(named<QPushButton>(&form, c::kContinue));
  layout->addLayout(buttons);
}

void connectOtherTestsWindow(QtForm& form, OtherTestsScreen& screen) {
  using S = OtherTestsScreen;
  onTyped(form, c::kSystolic, screen, &S::systolicChanged);
  onTyped(form, c::kDiastolic, screen, &S::diastolicChanged);
  onTyped(form, c::kSleep, screen, &S::sleepChanged);
  onTyped(form, c::kExamYears, screen, &S::examYearsChanged);
  onTyped(form, c::kAspirin, screen, &S::aspirinChanged);
  onTyped(form, c::kAspirinYears, screen, &S::aspirinYearsChanged);
  onTyped(form, c::kCrp, screen, &S::crpChanged);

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
}

}  // namespace quorvel::ui
