// The stress and motor-vehicle screen driven as a person would click it, and
// the stress score behind it.
#include "entry/stress_screen.h"

#include <gtest/gtest.h>

#include "entry/stress_calc.h"
#include "test_helpers.h"
#include "ui/scripted_ui.h"

namespace quorvel {
namespace {

namespace c = stress_controls;

struct Answers {
  uint8_t walk, eat, speak, job, spouse, widowed, traffic, divorced;
};

UserRecord withAnswers(const Answers& a) {
  UserRecord user;
  user.walkSpeed = a.walk;
  user.eatSpeed = a.eat;
  user.speakSpeed = a.speak;
  user.jobAttitude = a.job;
  user.spouseRelations = a.spouse;
  user.widowed = a.widowed;
  user.trafficReaction = a.traffic;
  user.divorced = a.divorced;
  return user;
}

TEST(StressScoreTest, SumsTheAnswersWithUnansweredAsDefaults) {
  struct Case {
    const char* name;
    Answers answers;
    int score;
  };
  const Case cases[] = {
      {"defaults, excellent spouse", {0, 0, 0, 0, 1, 1, 0, 0}, 13},
      {"all highest, widowed, divorced", {4, 4, 4, 4, 4, 3, 4, 3}, 31},
      {"all calmest", {1, 1, 1, 1, 1, 1, 1, 1}, 8},
      {"nothing answered", {0, 0, 0, 0, 0, 0, 0, 0}, 15},
      {"divorced only", {1, 1, 1, 1, 1, 1, 1, 3}, 11},
  };
  for (const Case& c : cases) {
    UserRecord user = withAnswers(c.answers);
    applyStressDefaults(user);
    EXPECT_EQ(stressScore(user), c.score) << c.name;
  }
}

TEST(StressScoreTest, DefaultsAreStoredAndScoreFitsItsByte) {
  UserRecord user = withAnswers({0, 3, 0, 0, 0, 0, 0, 0});
  applyStressDefaults(user);
  EXPECT_EQ(user.spouseRelations, 2);
  EXPECT_EQ(user.eatSpeed, 3);
  EXPECT_EQ(user.divorced, 1);
  EXPECT_EQ(stressScore(withAnswers({255, 255, 255, 255, 255, 255, 255, 255})), 255);
}

class StressScreenTest : public ::testing::Test {
 protected:
  StressScreenTest() : screen(session, ui, form, navigator) {
    session.DataFolder = folder.path();
    UserRecord user = testing::makeUser(1, "Ann", "Smith");
    testing::writeUserFile(folder.path(), {user});
    session.CurrentUserNumber = 1;
    session.CurrentUser = user;
  }

  // Answers the driving questions so that "Continue" computes the score.
  void answerDriving() {
    for (const char* option : {"optTravel1", "optVehicle3", "optSeatBelt4", "optCellPhone1"}) {
      screen.choiceClicked(option);
    }
  }

  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : ui.messages) texts.push_back(shown.text);
    return texts;
  }

  UserRecord saved() const { return testing::readUserFile(folder.path()).at(0); }

  testing::TempFolder folder;
  Session session;
  ui::ScriptedUi ui;
  ui::FakeForm form;
  testing::RecordingNavigator navigator;
  StressScreen screen;
};

TEST_F(StressScreenTest, PrepareStoresDefaultsAndSelectsThem) {
  screen.prepare();
  const UserRecord& user = session.CurrentUser;
  EXPECT_EQ(form.title(), "USER STRESS and MOTOR VEHICLE RISKS");
  EXPECT_EQ(form.text("lblSeatBelt"), "Use Seat Belt     Cell Phone");
  EXPECT_EQ(form.text("optSpouse2"), "No Spouse ");
  EXPECT_EQ(user.walkSpeed, 2);
  EXPECT_EQ(user.vehicleType, 3);
  EXPECT_EQ(user.seatBelt, 3);
  EXPECT_EQ(user.cellPhone, 2);
  EXPECT_EQ(user.widowed, 1);
  EXPECT_EQ(user.divorced, 1);
  EXPECT_EQ(user.spouseRelations, 0);
  EXPECT_TRUE(form.checked("optWalk2"));
  EXPECT_TRUE(form.checked("optVehicle3"));
  EXPECT_TRUE(form.checked("optCellPhone2"));
  EXPECT_TRUE(form.checked("optWidowedNo"));
  EXPECT_TRUE(form.checked(c::kDivorcedNo));
  for (const c::Choice& choice : c::kSpouseChoices) EXPECT_FALSE(form.checked(choice.option));
  EXPECT_FALSE(form.visible(c::kDivorceCount));
  EXPECT_FALSE(form.visible(c::kDivorceCountLabel));
  EXPECT_EQ(user.milesPerYear, 10);
  EXPECT_EQ(form.text(c::kMiles), "10");
  EXPECT_TRUE(form.isVisible());
}

TEST_F(StressScreenTest, PrepareShowsStoredMilesAndDivorces) {
  struct Case {
    uint8_t miles, divorced, count;
    std::string milesText, countText;
    bool countShown;
  };
  const Case cases[] = {
      {8, 1, 0, "8 ", "", false},
      {12, 3, 2, "12", "2", true},
      {25, 3, 1, "25", "", true},  // a single divorce is not shown
  };
  for (const Case& c : cases) {
    session.CurrentUser.milesPerYear = c.miles;
    session.CurrentUser.divorced = c.divorced;
    session.CurrentUser.divorceCount = c.count;
    screen.prepare();
    EXPECT_EQ(form.text(c::kMiles), c.milesText);
    EXPECT_EQ(form.text(c::kDivorceCount), c.countText);
    EXPECT_EQ(form.visible(c::kDivorceCount), c.countShown);
    EXPECT_EQ(form.checked(c::kDivorcedYes), c.divorced == 3);
  }
}

TEST_F(StressScreenTest, HighestAnswersScore31AndOpenTheCholesterolHistory) {
  screen.prepare();
  for (const char* option : {"optWalk4", "optEat4", "optSpeak4", "optJob4", "optSpouse4",
                             "optTraffic4", "optWidowedYes"}) {
    screen.choiceClicked(option);
  }
  screen.divorcedYesClicked();
  screen.divorceCountChanged("2");
  answerDriving();
  session.SavedWindowState = 0;
  form.setWindowState(ui::WindowState::Maximized);
  screen.continueClicked();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(session.CurrentUser.stressScore, 31);
  const UserRecord stored = saved();
  EXPECT_EQ(stored.stressScore, 31);
  EXPECT_EQ(stored.divorceCount, 2);
  EXPECT_EQ(stored.seatBelt, 4);
  EXPECT_EQ(session.SavedWindowState, 2);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::Cholesterol});
}

TEST_F(StressScreenTest, UnansweredSpouseCountsAndIsStoredAsTwo) {
  screen.prepare();
  screen.choiceClicked("optSpouse1");
  screen.continueClicked();
  EXPECT_EQ(session.CurrentUser.stressScore, 13);
  session.CurrentUser.spouseRelations = 0;
  screen.prepare();
  screen.continueClicked();
  EXPECT_EQ(session.CurrentUser.stressScore, 14);
  EXPECT_EQ(saved().spouseRelations, 2);
}

TEST_F(StressScreenTest, MissingDrivingAnswerWarnsKeepsScoreAndStillLeaves) {
  struct Case {
    uint8_t UserRecord::*member;
    std::string message;
  };
  const Case cases[] = {
      {&UserRecord::milesPerYear, "ERROR: You must enter Motor Vehicle miles per year"},
      {&UserRecord::travelSpeed, "ERROR:  You must enter usual travel speed"},
      {&UserRecord::vehicleType, "Error:  You must enter most usual vehicle type used"},
      {&UserRecord::seatBelt, "Error:  You must enter use of seat belt"},
      {&UserRecord::cellPhone, "Error:  You must enter use of cell phone"},
  };
  for (const Case& c : cases) {
    screen.prepare();
    session.CurrentUser.stressScore = 20;
    session.CurrentUser.*c.member = 0;
    ui.messages.clear();
    navigator.opened.clear();
    screen.continueClicked();
    EXPECT_EQ(messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(session.CurrentUser.stressScore, 20) << c.message;
    EXPECT_EQ(saved().stressScore, 20);
    EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::Cholesterol});
  }
}

TEST_F(StressScreenTest, MilesBoxStoresOrRefusesWhatItCannotHold) {
  screen.prepare();
  screen.milesChanged("15");
  EXPECT_EQ(session.CurrentUser.milesPerYear, 15);
  screen.milesChanged("300");
  EXPECT_EQ(messages(), std::vector<std::string>{"Entry Error noted.  Please Check and Re-Enter"});
  EXPECT_EQ(form.text(c::kMiles), "");
  EXPECT_EQ(session.CurrentUser.milesPerYear, 0);
  screen.divorcedYesClicked();
  screen.divorceCountChanged("-1");
  EXPECT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(form.text(c::kDivorceCount), "");
  screen.milesChanged("");
  screen.continueClicked();
  EXPECT_EQ(ui.messages.back().text, "ERROR: You must enter Motor Vehicle miles per year");
}

TEST_F(StressScreenTest, DivorcedChoiceShowsOrEmptiesTheCount) {
  screen.prepare();
  screen.divorcedYesClicked();
  EXPECT_EQ(session.CurrentUser.divorced, 3);
  EXPECT_TRUE(form.visible(c::kDivorceCount));
  EXPECT_TRUE(form.enabled(c::kDivorceCount));
  screen.divorceCountChanged("2");
  screen.divorcedNoClicked();
  EXPECT_EQ(session.CurrentUser.divorced, 1);
  EXPECT_EQ(session.CurrentUser.divorceCount, 0);
  EXPECT_EQ(form.text(c::kDivorceCount), "");
  EXPECT_FALSE(form.enabled(c::kDivorceCount));
}

TEST_F(StressScreenTest, WhatIfModeSavesNothing) {
  session.WhatIfMode = 1;
  screen.prepare();
  screen.choiceClicked("optWalk4");
  screen.continueClicked();
  EXPECT_EQ(session.CurrentUser.walkSpeed, 4);
  EXPECT_EQ(saved().walkSpeed, 0);
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::Cholesterol});
}

}  // namespace
}  // namespace quorvel
