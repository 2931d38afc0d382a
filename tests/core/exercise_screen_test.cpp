// The exercise screen driven as a person would type and click: the figures it
// keeps in the record, the leaving checks, the save and the hand-over.
#include "entry/exercise_screen.h"

#include <gtest/gtest.h>

#include "shell/user_store.h"
#include "test_helpers.h"
#include "ui/scripted_ui.h"

namespace quorvel {
namespace {

namespace c = exercise_controls;
using testing::RecordingNavigator;
using testing::TempFolder;

constexpr const char* kRangeMessage = "Entry Error noted.  Please Check and Re-Enter";
constexpr const char* kQuestion =
    "This completes minimim entry needed for a Quorvel result. Enter YES to continue entries, NO "
    "to return to Start";
constexpr const char* kReminder =
    "If not now known, please take your heart rate in the morning before breakfast"
    "and before any exercise after resting quietly or 2 or more minutes and enter it here later";

class ExerciseScreenTest : public ::testing::Test {
 protected:
  ExerciseScreenTest() : screen(session, ui, form, navigator) {
    session.DataFolder = folder.path();
    UserRecord& user = session.CurrentUser;
    user = testing::makeUser(1, "Ann", "Walker");
    user.ageNow = 50;
    user.weightLb = 171;
    user.heightIn = 69;
    user.restingHeartRate = 70;
    session.CurrentUserNumber = 1;
    session.UserFileNumber = 1;
    testing::writeUserFile(folder.path(), {user});
  }

  void prepare() {
    computeBodySize(session.CurrentUser, session.Body);
    screen.prepare();
  }

  // Minutes and a choice for one activity, as typed and clicked.
  void enter(Activity activity, const char* minutes, uint8_t code) {
    screen.minutesChanged(activity, minutes);
    if (code != 0) screen.choiceClicked(activity, code);
  }

  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& shown : ui.messages) texts.push_back(shown.text);
    return texts;
  }

  UserRecord saved() const { return testing::readUserFile(folder.path()).at(0); }

  TempFolder folder;
  Session session;
  ui::ScriptedUi ui;
  ui::FakeForm form;
  RecordingNavigator navigator;
  ExerciseScreen screen;
};

TEST_F(ExerciseScreenTest, PrepareWithNoExercise) {
  session.WhatIfMode = 1;
  prepare();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.title(), " ENTRY of USER EXERCISE and ESTIMATE of CARDIOFITNESS");
  EXPECT_EQ(form.text(c::kMaxRate), "145");
  EXPECT_EQ(form.text(c::kContinue), "Return to Results");
  EXPECT_EQ(form.text(c::kResting), "70");
  EXPECT_EQ(form.text(c::kWalking.minutes), "");
  EXPECT_EQ(session.BasalCalories, 1665);
  // Only the 100 pulse points every person earns at home and on the job.
  EXPECT_EQ(form.text(c::kTotalPulsePoints), "100");
  EXPECT_EQ(form.text(c::kTotalCalories), "100");
  EXPECT_EQ(form.text(c::kActivityPulsePoints), "0");
  EXPECT_EQ(form.text(c::kThisActivity), "This Activity");
  EXPECT_FLOAT_EQ(session.CurrentUser.exerciseCfr, 88.4f);
  EXPECT_EQ(form.text(c::kCfr), "88 ");
  EXPECT_EQ(form.text(c::kCfrRating), "Very Poor");
  EXPECT_FALSE(form.visible(c::kGeneticFactor));
  EXPECT_FALSE(form.visible(c::kActualCfrLabel));
  EXPECT_EQ(session.AverageCalories, 1665 + 100 + 170);
  EXPECT_TRUE(ui.messages.empty());
}

// The demo people's derived members, recomputed from their entries alone.
TEST_F(ExerciseScreenTest, RecomputesTheDemoPeople) {
  session.ShippedFolder = QUORVEL_TEST_SHARE_DIR;
  session.DemoMode = 1;
  session.DemoAge = 50;
  struct Case {
    int number;
    int16_t averageCalories;
  };
  for (const Case& person : {Case{1, 1665 + 59 + 370 + 170}, Case{2, 1142 + 59 + 370}}) {
    session.CurrentUserNumber = person.number;
    ASSERT_TRUE(OpenUser(session).ok());
    const UserRecord shipped = session.CurrentUser;
    UserRecord entries = shipped;
    for (Activity activity : kActivities) storeActivityFigures(entries, activity, {});
    storeTotals(entries, {});
    session.CurrentUser = entries;
    prepare();
    const UserRecord& user = session.CurrentUser;
    EXPECT_EQ(user.walkPulsePoints, 1878);
    EXPECT_EQ(user.walkCalories, 48);
    EXPECT_EQ(user.aerobicPulsePoints, 650);
    EXPECT_EQ(user.aerobicCalories, 11);
    EXPECT_EQ(user.occupationalPulsePoints, 1260);
    EXPECT_EQ(user.occupationalCalories, 370);
    EXPECT_FLOAT_EQ(user.exerciseCfr, 100.0f);
    EXPECT_EQ(user, shipped) << "person " << person.number;
    EXPECT_EQ(session.AverageCalories, person.averageCalories);
    EXPECT_EQ(form.text(c::kCfrRating), "Average");
    EXPECT_EQ(form.text(c::kThisActivity), "      Aerobics");
    EXPECT_TRUE(form.checked(c::choiceControl(Activity::Walking, 5)));
    EXPECT_EQ(form.text(c::kSteps), "5000");
  }
}

TEST_F(ExerciseScreenTest, WalkingAsTyped) {
  prepare();
  enter(Activity::Walking, "150", 6);
  const UserRecord& user = session.CurrentUser;
  EXPECT_EQ(user.walkPace, 6);
  EXPECT_EQ(user.walkPulsePoints, 3565);
  EXPECT_EQ(user.walkCalories, 84);
  EXPECT_EQ(form.text(c::kThisActivity), "      Walking");
  EXPECT_EQ(form.text(c::kActivityPulsePoints), "3565");
  EXPECT_EQ(form.text(c::kActivityCalories), "84");
  EXPECT_EQ(form.text(c::kTotalPulsePoints), "3665");
  EXPECT_EQ(user.exerciseTotal, 3565);

  screen.heartRateChanged(Activity::Walking, "120");  // D = (120 - 70) x 70 / 70 = 50
  EXPECT_EQ(user.walkPulsePoints, 6250);
  EXPECT_EQ(user.walkCalories, 84);

  screen.restingHeartRateChanged("60");   // the scale stays 70 / 70 until the next preparation
  EXPECT_EQ(user.walkPulsePoints, 9000);  // D = 60: 150 x 3600 / 60
  EXPECT_EQ(form.text(c::kThisActivity), "      Walking");
}

TEST_F(ExerciseScreenTest, RestingRateChangeRedoesEveryActivity) {
  session.CurrentUser.restingHeartRate = 0;
  prepare();
  enter(Activity::Running, "60", 6);
  screen.heartRateChanged(Activity::Running, "135");  // D = 135 - 75
  enter(Activity::Sports, "60", 2);
  EXPECT_EQ(session.CurrentUser.runPulsePoints, 3600);
  screen.restingHeartRateChanged("65");  // D = 135 - 65, unscaled
  EXPECT_EQ(session.CurrentUser.runPulsePoints, 4900);
  EXPECT_EQ(form.text(c::kThisActivity), "       Sports");
  EXPECT_EQ(session.CurrentUser.exerciseTotal, 4900 + 2500);
}

TEST_F(ExerciseScreenTest, HeartRateAboveTheMaximumIsHeldToIt) {
  prepare();
  enter(Activity::Walking, "60", 5);
  screen.heartRateChanged(Activity::Walking, "160");
  EXPECT_EQ(session.CurrentUser.walkHeartRate, 145);
  EXPECT_EQ(form.text(c::kWalking.heartRate), "145");
  EXPECT_EQ(messageTexts(),
            std::vector<std::string>{
                "This Heart Rate entered is Above the 85% of Maximum Heart Rate of 145    Thus the "
                "85% of maximum value is assumed for this Heart Rate entry"});
}

TEST_F(ExerciseScreenTest, ResetMinutesClearChoiceAndHeartRate) {
  prepare();
  enter(Activity::Walking, "60", 5);
  screen.heartRateChanged(Activity::Walking, "120");
  screen.minutesChanged(Activity::Walking, "0");
  const UserRecord& user = session.CurrentUser;
  EXPECT_EQ(user.walkPace, 0);
  EXPECT_EQ(user.walkHeartRate, 0);
  EXPECT_EQ(user.walkPulsePoints, 0);
  EXPECT_FALSE(form.checked(c::choiceControl(Activity::Walking, 5)));
  EXPECT_EQ(form.text(c::kWalking.heartRate), "");
  EXPECT_EQ(form.text(c::kThisActivity), "This Activity");
}

TEST_F(ExerciseScreenTest, ValuesTheMemberCannotHoldAreRefused) {
  prepare();
  session.CurrentUser.stepsPerDay = 5000;
  struct Case {
    const char* control;
    std::function<void()> type;
    std::function<long()> member;
  };
  UserRecord& user = session.CurrentUser;
  const Case cases[] = {
      {c::kWalking.minutes, [&] { screen.minutesChanged(Activity::Walking, "40000"); },
       [&] { return long{user.walkMinutes}; }},
      {c::kSports.minutes, [&] { screen.minutesChanged(Activity::Sports, "-30"); },
       [&] { return long{user.sportsMinutes}; }},
      {c::kRunning.heartRate, [&] { screen.heartRateChanged(Activity::Running, "300"); },
       [&] { return long{user.runHeartRate}; }},
      {c::kResting, [&] { screen.restingHeartRateChanged("256"); },
       [&] { return long{user.restingHeartRate}; }},
      {c::kSteps, [&] { screen.stepsChanged("3000000000"); },
       [&] { return long{user.stepsPerDay}; }},
  };
  for (const Case& entry : cases) {
    ui.messages.clear();
    form.setText(entry.control, "typed");
    entry.type();
    EXPECT_EQ(messageTexts(), std::vector<std::string>{kRangeMessage}) << entry.control;
    EXPECT_EQ(form.text(entry.control), "") << entry.control;
    EXPECT_EQ(entry.member(), 0) << entry.control;
  }
}

TEST_F(ExerciseScreenTest, PointsAndCaloriesBeyondTheirMembersAreLimited) {
  prepare();
  enter(Activity::Weights, "32767", 4);  // 32767 x 2500 / 60 points, 32767 x 600 / 420 calories
  EXPECT_EQ(session.CurrentUser.weightsPulsePoints, 32767);
  EXPECT_EQ(session.CurrentUser.weightsCalories, 32767);
  EXPECT_FLOAT_EQ(session.CurrentUser.exerciseCfr, exerciseCfrFor(32767 + 100));
}

TEST_F(ExerciseScreenTest, GeneticFactorShownWithTheActualCfr) {
  session.CurrentUser.testCfr = 123;
  session.CurrentUser.cfrGeneticFactor = 1.12f;
  session.CurrentUser.homeActiveHours = 20;  // 8100 points: CFR 110.6
  prepare();
  EXPECT_FLOAT_EQ(session.CurrentUser.exerciseCfr, 110.6f);
  EXPECT_EQ(form.text(c::kCfrRating), "Good");
  EXPECT_TRUE(form.visible(c::kGeneticFactorLabel));
  EXPECT_EQ(form.text(c::kGeneticFactor), "1.12");
  EXPECT_EQ(form.text(c::kActualCfr), "124");  // Int(1.12 x 110.6 + 0.5)
}

TEST_F(ExerciseScreenTest, LeavingChecksShowTheFirstFailure) {
  enum Exit { Continue, BackToStart, Fitness };
  struct Case {
    const char* what;
    std::function<void()> setUp;
    Exit exit;
    const char* message;  // nullptr: the screen is left
  };
  const Case cases[] = {
      {"a pace with no minutes", [&] { session.CurrentUser.walkPace = 6; }, Continue,
       "Must enter walking minutes per Week"},
      {"running with no pace", [&] { screen.minutesChanged(Activity::Running, "30"); }, BackToStart,
       "Must enter running intensity"},
      {"other aerobic with no intensity", [&] { screen.minutesChanged(Activity::Aerobic, "30"); },
       Continue, "Must enter steady aerobics intensity"},
      {"first failure only",
       [&] {
         screen.minutesChanged(Activity::Weights, "30");
         screen.minutesChanged(Activity::Sports, "30");
       },
       Fitness, "Must enter weights+calisthenics intensity"},
      {"sports with no intensity", [&] { screen.minutesChanged(Activity::Sports, "30"); }, Continue,
       "Must enter sports intensity"},
      {"a heart rate stands in for the intensity",
       [&] {
         screen.minutesChanged(Activity::Weights, "30");
         screen.heartRateChanged(Activity::Weights, "120");
       },
       Continue, nullptr},
      {"but not for the fitness tests",
       [&] {
         screen.minutesChanged(Activity::Weights, "30");
         screen.heartRateChanged(Activity::Weights, "120");
       },
       Fitness, "Must enter weights+calisthenics intensity"},
  };
  session.CurrentUser.stressScore = 14;
  const UserRecord stored = session.CurrentUser;
  for (const Case& c : cases) {
    session.CurrentUser = stored;
    navigator.opened.clear();
    ui.messages.clear();
    testing::writeUserFile(folder.path(), {stored});
    prepare();
    c.setUp();
    if (c.exit == Continue) screen.continueClicked();
    if (c.exit == BackToStart) screen.backToStartClicked();
    if (c.exit == Fitness) screen.fitnessClicked();
    if (c.message == nullptr) {
      EXPECT_TRUE(ui.messages.empty()) << c.what;
      EXPECT_EQ(navigator.opened.size(), 1u) << c.what;
      continue;
    }
    EXPECT_EQ(messageTexts(), std::vector<std::string>{c.message}) << c.what;
    EXPECT_TRUE(navigator.opened.empty()) << c.what;
    EXPECT_TRUE(form.isVisible()) << c.what;
    EXPECT_EQ(saved().exerciseTotal, 0) << c.what;  // nothing saved
  }
}

TEST_F(ExerciseScreenTest, FirstPassOffersToReturnToSelection) {
  struct Case {
    bool answer;
    ScreenId next;
  };
  for (const Case& c : {Case{false, ScreenId::UserSelection}, Case{true, ScreenId::Disease}}) {
    navigator.opened.clear();
    ui.questions.clear();
    session.SavedWindowState = 0;
    prepare();
    form.setWindowState(ui::WindowState::Maximized);
    enter(Activity::Walking, "150", 6);
    ui.answers = {c.answer};
    screen.continueClicked();
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].text, kQuestion);
    EXPECT_EQ(ui.presets[0], ui::Preset::Yes);  // Enter goes on with the entries
    EXPECT_EQ(navigator.opened, std::vector<ScreenId>{c.next});
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(session.SavedWindowState, 2);
    EXPECT_EQ(saved().walkPulsePoints, 3565);
    EXPECT_EQ(saved().exerciseTotal, 3565);
  }
}

TEST_F(ExerciseScreenTest, ContinueAfterACompletedChainOrFromTheResults) {
  session.CurrentUser.stressScore = 14;
  prepare();
  screen.continueClicked();
  EXPECT_TRUE(ui.questions.empty());
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::Disease});

  session.CurrentUser.stressScore = 0;
  session.WhatIfMode = 1;
  navigator.opened.clear();
  prepare();
  enter(Activity::Walking, "150", 6);
  screen.continueClicked();
  EXPECT_TRUE(ui.questions.empty());
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::Results});
  EXPECT_EQ(saved().walkPulsePoints, 0);  // what-if changes are never saved
}

TEST_F(ExerciseScreenTest, OtherExitsAndHelp) {
  session.CurrentUser.stressScore = 14;
  prepare();
  screen.helpClicked();
  EXPECT_EQ(session.HelpTopic, HelpTopic::Exercise);
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::HelpViewer});
  EXPECT_TRUE(form.isVisible());

  screen.fitnessClicked();
  EXPECT_EQ(navigator.opened.back(), ScreenId::FitnessTests);
  prepare();
  screen.backToStartClicked();
  EXPECT_EQ(navigator.opened.back(), ScreenId::UserSelection);
  EXPECT_FALSE(form.isVisible());
}

TEST_F(ExerciseScreenTest, RestingRateReminder) {
  struct Case {
    uint8_t demo;
    bool fitness;
    bool reminded;
  };
  session.CurrentUser.stressScore = 14;
  session.CurrentUser.restingHeartRate = 0;
  for (const Case& c : {Case{0, false, true}, Case{1, false, false}, Case{1, true, true}}) {
    ui.messages.clear();
    session.DemoMode = c.demo;
    prepare();
    if (c.fitness) {
      screen.fitnessClicked();
    } else {
      screen.continueClicked();
    }
    EXPECT_EQ(messageTexts(),
              c.reminded ? std::vector<std::string>{kReminder} : std::vector<std::string>{})
        << int{c.demo} << c.fitness;
  }
}

TEST_F(ExerciseScreenTest, LowRestingRateIsNotScaled) {
  session.CurrentUser.restingHeartRate = 15;
  prepare();
  EXPECT_DOUBLE_EQ(screen.restScale(), 1.0);
  enter(Activity::Running, "60", 6);
  screen.heartRateChanged(Activity::Running, "135");
  EXPECT_EQ(session.CurrentUser.runPulsePoints, 3600);  // D = 135 - 75
}

}  // namespace
}  // namespace quorvel
