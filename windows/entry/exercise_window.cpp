#include "windows/entry/exercise_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string>

#include "windows/widgets.h"

namespace quorvel::ui {

namespace {

namespace c = exercise_controls;

constexpr int kEntryLength = 10;  // room for a mistyped value, which the logic refuses

// One activity's column of the grid: minutes, the frame of its choices, its
// heart rate; rows line up across the five activities.
void addActivityColumn(QtForm& form, QGridLayout* grid, int column, Activity activity) {
  const c::ActivityControls& controls = c::controlsOf(activity);
  grid->addWidget(label(&form, controls.minutesLabel), 0, column, Qt::AlignBottom);
  grid->addWidget(entryBox(&form, controls.minutes, kEntryLength), 1, column);
  const auto [frame, choices] =
      captionFrame(&form, controls.choiceFrame, controls.choiceCaption, Qt::Vertical);
  for (const ActivityChoice& choice : activityChoices(activity)) {
    choices->addWidget(named<QRadioButton>(
        frame, QString::fromStdString(c::choiceControl(activity, choice.code))));
  }
  choices->addStretch();
  grid->addWidget(frame, 2, column);
  if (controls.heartRate == nullptr) return;
  grid->addWidget(label(&form, controls.heartRateLabel), 3, column, Qt::AlignBottom);
  grid->addWidget(entryBox(&form, controls.heartRate, kEntryLength), 4, column);
}

QGridLayout* buildPersonalRows(QtForm& form) {
  auto* grid = new QGridLayout();
  addEntryRow(grid, 0, &form, c::kRestingLabel, c::kResting, kEntryLength);
  addEntryRow(grid, 1, &form, c::kStepsLabel, c::kSteps, kEntryLength);
  addResultRow(grid, 2, &form, c::kMaxRateLabel, c::kMaxRate);
  grid->setColumnStretch(0, 1);
  return grid;
}

// Pulse points and calories of the activity last computed and of the totals,
// then the CFR with its rating and the genetic factor.
QGridLayout* buildResultRows(QtForm& form) {
  auto* grid = new QGridLayout();
  grid->addWidget(label(&form, c::kPulsePointsHeading), 0, 1);
  grid->addWidget(label(&form, c::kCaloriesHeading), 0, 2);
  addResultRow(grid, 1, &form, c::kThisActivity, c::kActivityPulsePoints);
  grid->addWidget(resultBox(&form, c::kActivityCalories), 1, 2);
  addResultRow(grid, 2, &form, c::kTotals, c::kTotalPulsePoints);
  grid->addWidget(resultBox(&form, c::kTotalCalories), 2, 2);
  addResultRow(grid, 3, &form, c::kCfrLabel, c::kCfr);
  grid->addWidget(resultBox(&form, c::kCfrRating), 3, 2);
  addResultRow(grid, 4, &form, c::kGeneticFactorLabel, c::kGeneticFactor);
  addResultRow(grid, 5, &form, c::kActualCfrLabel, c::kActualCfr);
  return grid;
}

void connectActivity(QtForm& form, ExerciseScreen& screen, Activity activity) {
  const c::ActivityControls& controls = c::controlsOf(activity);
  onNumberEdited(
      form, controls.minutes,
      [&screen, activity](std::string_view text) { screen.minutesChanged(activity, text); },
      ExerciseScreen::kEntryError);
  addHint(form, controls.minutes, "min/wk");
  if (controls.heartRate != nullptr) {
    // A rate above 85% of the maximum is put back to it, with a word, when the box is left.
    onNumberEdited(
        form, controls.heartRate,
        [&screen, activity](std::string_view text) { screen.heartRateChanged(activity, text); },
        ExerciseScreen::kEntryError);
    addHint(form, controls.heartRate, "/min");
  }
  for (const ActivityChoice& choice : activityChoices(activity)) {
    const std::string name = c::choiceControl(activity, choice.code);
    const uint8_t code = choice.code;
    onClick(form, name.c_str(),
            [&screen, activity, code] { screen.choiceClicked(activity, code); });
  }
}

}  // namespace

void buildWindow(QtForm& form, std::type_identity<ExerciseScreen>) {
  auto* layout = new QVBoxLayout(&form);
  auto* activities = new QGridLayout();
  int column = 0;
  for (Activity activity : kActivities) {
    addActivityColumn(form, activities, column, activity);
    activities->setColumnStretch(column++, 1);
  }
  layout->addLayout(activities);
  layout->addStretch(1);
  auto* lower = new QHBoxLayout();
  lower->addLayout(buildPersonalRows(form), 1);
  lower->addLayout(buildResultRows(form), 1);
  layout->addLayout(lower);
  layout->addLayout(buttonRow(&form, {c::kHelp}, {c::kBackToStart, c::kFitness, c::kContinue}));
}

void connectWindow(QtForm& form, ExerciseScreen& screen) {
  for (Activity activity : kActivities) connectActivity(form, screen, activity);
  onNumberEdited(form, c::kResting, screen, &ExerciseScreen::restingHeartRateChanged,
                 ExerciseScreen::kEntryError);
  onNumberEdited(form, c::kSteps, screen, &ExerciseScreen::stepsChanged,
                 ExerciseScreen::kEntryError);
  addHint(form, c::kResting, "beats/min");
  addHint(form, c::kSteps, "steps/day");
  onClick(form, c::kContinue, [&screen] { screen.continueClicked(); });
  onClick(form, c::kBackToStart, [&screen] { screen.backToStartClicked(); });
  onClick(form, c::kFitness, [&screen] { screen.fitnessClicked(); });
  onClick(form, c::kHelp, [&screen] { screen.helpClicked(); });
  helpKeys(form, c::kContinue);
}

}  // namespace quorvel::ui
