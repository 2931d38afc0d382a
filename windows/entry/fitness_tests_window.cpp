#include "windows/entry/fitness_tests_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "entry/fitness_calc.h"
#include "windows/widgets.h"

namespace quorvel::ui {

namespace {

namespace c = fitness_tests_controls;

constexpr int kEntryLength = 6;  // room for a mistyped value, which the logic refuses

// A frame with its caption label on top and a grid of caption-box rows below.
QGroupBox* frame(QtForm& form, const char* name, const char* caption, QGridLayout*& grid) {
  const auto [box, layout] = captionFrame(&form, name, caption, Qt::Vertical);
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
  addEntryRow(grid, 3, box, c::kTreadmillRateLabel, c::kTreadmillRate, kEntryLength);
  return box;
}

QGroupBox* buildBicycleFrame(QtForm& form) {
  QGridLayout* grid = nullptr;
  QGroupBox* box = frame(form, c::kBicycleFrame, c::kBicycle, grid);
  addEntryRow(grid, 0, box, c::kBicycleRateLabel, c::kBicycleRate, kEntryLength);
  addEntryRow(grid, 1, box, c::kLoadLabel, c::kLoad, kEntryLength);
  auto* units = new QHBoxLayout();
  units->addWidget(named<QRadioButton>(box, c::kKpm));
  units->addWidget(named<QRadioButton>(box, c::kWatts));
  grid->addLayout(units, 2, 0, 1, 2);
  return box;
}

QGroupBox* buildBruceFrame(QtForm& form) {
  QGridLayout* grid = nullptr;
  QGroupBox* box = frame(form, c::kBruceFrame, c::kBruce, grid);
  addEntryRow(grid, 0, box, c::kBruceLevelLabel, c::kBruceLevel, kEntryLength);
  addEntryRow(grid, 1, box, c::kBruceMinutesLabel, c::kBruceMinutes, kEntryLength);
  return box;
}

QVBoxLayout* buildEntryColumn(QtForm& form) {
  auto* column = new QVBoxLayout();
  column->addWidget(buildTreadmillFrame(form));
  column->addWidget(buildBicycleFrame(form));
  column->addWidget(buildBruceFrame(form));
  column->addLayout(entryRow(&form, c::kVo2MaxLabel, c::kVo2Max, kEntryLength));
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
    addResultRow(grid, row, frameBox, result.caption, result.box);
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

}  // namespace

void buildWindow(QtForm& form, std::type_identity<FitnessTestsScreen>) {
  auto* layout = new QVBoxLayout(&form);
  auto* columns = new QHBoxLayout();
  columns->addLayout(buildEntryColumn(form), 3);
  columns->addLayout(buildResultColumn(form), 2);
  layout->addLayout(columns, 1);
  layout->addLayout(
      buttonRow(&form, {c::kInfo}, {c::kBackToExercise, c::kContinue, c::kReturnToStart}));
}

void connectWindow(QtForm& form, FitnessTestsScreen& screen) {
  using S = FitnessTestsScreen;
  const std::pair<const char*, void (S::*)(std::string_view)> boxes[] = {
      {c::kTreadmillRate, &S::treadmillRateChanged}, {c::kBicycleRate, &S::bicycleRateChanged},
      {c::kLoad, &S::loadChanged},                   {c::kBruceLevel, &S::bruceLevelChanged},
      {c::kBruceMinutes, &S::bruceMinutesChanged},   {c::kVo2Max, &S::vo2MaxChanged},
  };
  for (const auto& [name, changed] : boxes) {
    onNumberEdited(form, name, screen, changed, S::kEntryError);
  }
  // What each box takes; a treadmill rate is checked against the test chosen.
  addHint(form, c::kTreadmillRate, "beats/min");
  addHint(form, c::kBicycleRate, rangeHint(kMinBicycleRate, kMaxBicycleRate, "/min"));
  addHint(form, c::kLoad,
          rangeHint(kMinKpmLoad, kMaxKpmLoad, "kpm;") + " " +
              rangeHint(kMinWattLoad, kMaxWattLoad, "W"));
  addHint(form, c::kBruceLevel, rangeHint(1, kMaxBruceLevel));
  addHint(form, c::kBruceMinutes, rangeHint(0, kBruceLevelMinutes, "min"));
  addHint(form, c::kVo2Max, rangeHint(kMinVo2Max, kMaxVo2Max, "ml/kg/min"));
  helpKeys(form, c::kCalculate);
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
