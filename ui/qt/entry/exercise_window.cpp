#include "ui/qt/entry/exercise_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>
#include <string>

namespace quorvel::ui {

namespace {

namespace c = exercise_controls;

constexpr int kEntryLength = 10;  // room for a mistyped value, which the logic refuses

template <typename Widget>
Widget* named(QWidget* parent, const QString& objectName) {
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

// One activity's column of the grid: minutes, the frame of its choices, its
// heart rate; rows line up across the five activities.
void addActivityColumn(QtForm& form, QGridLayout* grid, int column, Activity activity) {
  const c::ActivityControls& controls = c::controlsOf(activity);
  grid->addWidget(label(&form, controls.minutesLabel), 0, column, Qt::AlignBottom);
  grid->addWidget(entryBox(&form, controls.minutes), 1, column);
  auto* frame = named<QGroupBox>(&form, controls.choiceFrame);
  auto* choices = new QVBoxLayout(frame);
  choices->addWidget(label(frame, controls.choiceCaption));
  for (const ActivityChoice& choice : activityChoices(activity)) {
    choices->addWidget(named<QRadioButton>(
        frame, QString::fromStdString(c::choiceControl(activity, choice.code))));
  }
  choices->addStretch();
  grid->addWidget(frame, 2, column);
  if (controls.heartRate == nullptr) return;
  grid->addWidget(label(&form, controls.heartRateLabel), 3, column, Qt::AlignBottom);
  grid->addWidget(entryBox(&form, controls.heartRate), 4, column);
}

QGridLayout* buildPersonalRows(QtForm& form) {
  auto* grid = new QGridLayout();
  grid->addWidget(label(&form, c::kRestingLabel), 0, 0);
  grid->addWidget(entryBox(&form, c::kResting), 0, 1);
  grid->addWidget(label(&form, c::kStepsLabel), 1, 0);
  grid->addWidget(entryBox(&form, c::kSteps), 1, 1);
  grid->addWidget(label(&form, c::kMaxRateLabel), 2, 0);
  grid->addWidget(resultBox(&form, c::kMaxRate), 2, 1);
  grid->setColumnStretch(0, 1);
  return grid;
}

// Pulse points and calories of the activity last computed and of the totals,
// then the CFR with its rating and the genetic factor.
QGridLayout* buildResultRows(QtForm& form) {
  auto* grid = new QGridLayout();
  grid->addWidget(label(&form, c::kPulsePointsHeading), 0, 1);
  grid->addWidget(label(&form, c::kCaloriesHeading), 0, 2);
  grid->addWidget(label(&form, c::kThisActivity), 1, 0);
  grid->addWidget(resultBox(&form, c::kActivityPulsePoints), 1, 1);
  grid->addWidget(resultBox(&form, c::kActivityCalories), 1, 2);
  grid->addWidget(label(&form, c::kTotals), 2, 0);
  grid->addWidget(resultBox(&form, c::kTotalPulsePoints), 2, 1);
  grid->addWidget(resultBox(&form, c::kTotalCalories), 2, 2);
  grid->addWidget(label(&form, c::kCfrLabel), 3, 0);
  grid->addWidget(resultBox(&form, c::kCfr), 3, 1);
  grid->addWidget(resultBox(&form, c::kCfrRating), 3, 2);
  grid->addWidget(label(&form, c::kGeneticFactorLabel), 4, 0);
  grid->addWidget(resultBox(&form, c::kGeneticFactor), 4, 1);
  grid->addWidget(label(&form, c::kActualCfrLabel), 5, 0);
  grid->addWidget(resultBox(&form, c::kActualCfr), 5, 1);
  return grid;
}

void onTyped(QtForm& form, const char* name, std::function<void(std::string_view)> handler) {
  auto* edit = qobject_cast<QLineEdit*>(form.control(name));
  if (edit == nullptr) return;
  QObject::connect(edit, &QLineEdit::textEdited, &form,
                   [handler](const QString& text) { handler(fromQt(text)); });
}

void connectActivity(QtForm& form, ExerciseScreen& screen, Activity activity) {
  const c::ActivityControls& controls = c::controlsOf(activity);
  onTyped(form, controls.minutes,
          [&screen, activity](std::string_view text) { screen.minutesChanged(activity, text); });
  if (controls.heartRate != nullptr) {
    onTyped(form, controls.heartRate, [&screen, activity](std::string_view text) {
      screen.heartRateChanged(activity, text);
    });
  }
  for (const ActivityChoice& choice : activityChoices(activity)) {
    const std::string name = c::choiceControl(activity, choice.code);
    const uint8_t code = choice.code;
    onClick(form, name.c_str(),
            [&screen, activity, code] { screen.choiceClicked(activity, code); });
  }
}

}  // namespace

void buildExerciseWindow(QtForm& form) {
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
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(named<QPushButton>(&form, c::kHelp));
  buttons->addStretch();
  for (const char* button : {c::kBackToStart, c::kFitness, c::kContinue}) {
    buttons->addWidget(named<QPushButton>(&form, button));
  }
  layout->addLayout(buttons);
}

void connectExerciseWindow(QtForm& form, ExerciseScreen& screen) {
  for (Activity activity : kActivities) connectActivity(form, screen, activity);
  onTyped(form, c::kResting,
          [&screen](std::string_view text) { screen.restingHeartRateChanged(text); });
  onTyped(form, c::kSteps, [&screen](std::string_view text) { screen.stepsChanged(text); });
  onClick(form, c::kContinue, [&screen] { screen.continueClicked(); });
  onClick(form, c::kBackToStart, [&screen] { screen.backToStartClicked(); });
  onClick(form, c::kFitness, [&screen] { screen.fitnessClicked(); });
  onClick(form, c::kHelp, [&screen] { screen.helpClicked(); });
}

}  // namespace quorvel::ui
