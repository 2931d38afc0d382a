#include "ui/qt/entry/fitness_tests_window.h"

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

namespace c = fitness_tests_controls;

constexpr int kEntryLength = 6;  // room for a mistyped value, which the logic refuses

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

QLineEdit* entryBox(QWidget* parent, const char* objectName) {
  auto* edit = named<QLineEdit>(parent, objectName);
  edit->setMaxLength(kEntryLength);
  return edit;
}

QLineEdit* resultBox(QWidget* parent, const char* objectName) {
  auto* edit = named<QLineEdit>(parent, objectName);
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::NoFocus);
  return edit;
}

// A frame with its caption label on top and a grid of caption-box rows below.
QGroupBox* frame(QtForm& form, const char* name, const char* caption, QGridLayout*& grid) {
  auto* box = named<QGroupBox>(&form, name);
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(label(box, caption));
  grid = new QGridLayout();
  layout->addLayout(grid);
  return box;
}

QGroupBox* buildTreadmillFrame(QtForm& form) {
  QGridLayout* grid = nullptr;
  QGroupBox* box = frame(form, c::kTestFrame, c::kTestUsed, grid);
  grid->addWidget(named<QRadioButton>(box, c::kTestA), 0, 0, 1, 2);
  grid->addWidget(named<QRadioButton>(box, c::kTestB), 1, 0, 1, 2);
  grid->addWidget(named<QRadioButton>(box, c::kTestC), 2, 0, 1, 2);
  grid->addWidget(label(box, c::kTreadmillRateLabel), 3, 0);
  grid->addWidget(entryBox(box, c::kTreadmillRate), 3, 1);
  return box;
}

QGroupBox* buildBicycleFrame(QtForm& form) {
  QGridLayout* grid = nullptr;
  QGroupBox* box = frame(form, c::kBicycleFrame, c::kBicycle, grid);
  grid->addWidget(label(box, c::kBicycleRateLabel), 0, 0);
  grid->addWidget(entryBox(box, c::kBicycleRate), 0, 1);
  grid->addWidget(label(box, c::kLoadLabel), 1, 0);
  grid->addWidget(entryBox(box, c::kLoad), 1, 1);
  auto* units = new QHBoxLayout();
  units->addWidget(named<QRadioButton>(box, c::kKpm));
  units->addWidget(named<QRadioButton>(box, c::kWatts));
  grid->addLayout(units, 2, 0, 1, 2);
  return box;
}

QGroupBox* buildBruceFrame(QtForm& form) {
  QGridLayout* grid = nullptr;
  QGroupBox* box = frame(form, c::kBruceFrame, c::kBruce, grid);
  grid->addWidget(label(box, c::kBruceLevelLabel), 0, 0);
  grid->addWidget(entryBox(box, c::kBruceLevel), 0, 1);
  grid->addWidget(label(box, c::kBruceMinutesLabel), 1, 0);
  grid->addWidget(entryBox(box, c::kBruceMinutes), 1, 1);
  return box;
}

QVBoxLayout* buildEntryColumn(QtForm& form) {
  auto* column = new QVBoxLayout();
  column->addWidget(buildTreadmillFrame(form));
  column->addWidget(buildBicycleFrame(form));
  column->addWidget(buildBruceFrame(form));
  auto* vo2 = new QHBoxLayout();
  vo2->addWidget(label(&form, c::kVo2MaxLabel), 1);
  vo2->addWidget(entryBox(&form, c::kVo2Max));
  column->addLayout(vo2);
  column->addStretch();
  return column;
}

QVBoxLayout* buildResultColumn(QtForm& form) {
  struct Result {
    const char* caption;
    const char* box;
  };
  const Result results[] = {
      {c::kTreadmillCfrLabel, c::kTreadmillCfr}, {c::kBicycleCfrLabel, c::kBicycleCfr},
      {c::kBruceCfrLabel, c::kBruceCfr},         {c::kVo2CfrLabel, c::kVo2Cfr},
      {c::kAverageCfrLabel, c::kAverageCfr},     {c::kExerciseCfrLabel, c::kExerciseCfr},
  };
  auto* column = new QVBoxLayout();
  auto* frameBox = named<QGroupBox>(&form, c::kResultsFrame);
  auto* grid = new QGridLayout(frameBox);
  int row = 0;
  for (const Result& result : results) {
    grid->addWidget(label(frameBox, result.caption), row, 0);
    grid->addWidget(resultBox(frameBox, result.box), row, 1);
    ++row;
  }
  column->addWidget(frameBox);
  column->addWidget(label(&form, c::kScale));
  column->addWidget(label(&form, c::kMustCalculate));
  column->addWidget(named<QPushButton>(&form, c::kCalculate));
  column->addWidget(named<QPushButton>(&form, c::kReset));
  column->addStretch();
  return column;
}

// Typing (not setText from the logic) in box `name` calls the screen's handler.
void onTyped(QtForm& form, const char* name, FitnessTestsScreen& screen,
             void (FitnessTestsScreen::*handler)(std::string_view)) {
  auto* edit = qobject_cast<QLineEdit*>(form.control(name));
  QObject::connect(edit, &QLineEdit::textEdited, &form,
                   [&screen, handler](const QString& text) { (screen.*handler)(fromQt(text)); });
}

}  // namespace

void buildFitnessTestsWindow(QtForm& form) {
  auto* layout = new QVBoxLayout(&form);
  auto* columns = new QHBoxLayout();
  columns->addLayout(buildEntryColumn(form), 3);
  columns->addLayout(buildResultColumn(form), 2);
  layout->addLayout(columns, 1);
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(named<QPushButton>(&form, c::kInfo));
  buttons->addStretch();
  for (const char* button : {c::kBackToExercise, c::kContinue, c::kReturnToStart}) {
    buttons->addWidget(named<QPushButton>(&form, button));
  }
  layout->addLayout(buttons);
}

void connectFitnessTestsWindow(QtForm& form, FitnessTestsScreen& screen) {
  using S = FitnessTestsScreen;
  onTyped(form, c::kTreadmillRate, screen, &S::treadmillRateChanged);
  onTyped(form, c::kBicycleRate, screen, &S::bicycleRateChanged);
  onTyped(form, c::kLoad, screen, &S::loadChanged);
  onTyped(form, c::kBruceLevel, screen, &S::bruceLevelChanged);
  onTyped(form, c::kBruceMinutes, screen, &S::bruceMinutesChanged);
  onTyped(form, c::kVo2Max, screen, &S::vo2MaxChanged);
  onClick(form, c::kTestA, [&screen] { screen.testAClicked(); });
  onClick(form, c::kTestB, [&screen] { screen.testBClicked(); });
  onClick(form, c::kTestC, [&screen] { screen.testCClicked(); });
  onClick(form, c::kKpm, [&screen] { screen.kpmClicked(); });
  onClick(form, c::kWatts, [&screen] { screen.wattsClicked(); });
  onClick(form, c::kCalculate, [&screen] { screen.calculateClicked(); });
  onClick(form, c::kReset, [&screen] { screen.resetClicked(); });
  onClick(form, c::kBackToExercise, [&screen] { screen.backToExerciseClicked(); });
  onClick(form, c::kContinue, [&screen] { screen.continueClicked(); });
  onClick(form, c::kReturnToStart, [&screen] { screen.returnToStartClicked(); });
  onClick(form, c::kInfo, [&screen] { screen.infoClicked(); });
}

}  // namespace quorvel::ui
