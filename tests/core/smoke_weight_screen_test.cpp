// The weight-and-smoking change window, opened in what-if mode from the results.
#include "entry/smoke_weight_screen.h"

#include <gtest/gtest.h>

#include "test_helpers.h"
#include "ui/scripted_ui.h"

namespace quorvel {
namespace {

namespace c = smoke_weight_controls;

class SmokeWeightScreenTest : public ::testing::Test {
 protected:
  SmokeWeightScreenTest() : screen(session, ui, form, navigator) {
    session.DataFolder = folder.path();
    session.CurrentUserNumber = 1;
    session.WhatIfMode = 1;
    UserRecord& user = session.CurrentUser;
    user = testing::makeUser(1, "Sam", "Smoker");
    user.ageNow = 45;
    user.weightLb = 200;
    user.cigarettesPerDay = 20;
    user.ageStoppedSmoking = 120;
  }

  void typeWeight(std::string_view text) {
    form.setText(c::kWeight, text);
    screen.weightChanged(text);
  }

  testing::TempFolder folder;
  Session session;
  ui::ScriptedUi ui;
  ui::FakeForm form;
  testing::RecordingNavigator navigator;
  SmokeWeightScreen screen;
};

TEST_F(SmokeWeightScreenTest, OnlyACurrentSmokerIsOfferedTheSmokingChoice) {
  struct Case {
    float cigarettes;
    uint8_t stopped;
    const char* title;
  };
  for (const Case& k : {Case{20, 120, "Change Weight and/or Smoking"},
                        Case{20, 110, "Change Weight and/or Smoking"},
                        Case{20, 40, "Change Weight"}, Case{0, 120, "Change Weight"}}) {
    session.CurrentUser.cigarettesPerDay = k.cigarettes;
    session.CurrentUser.ageStoppedSmoking = k.stopped;
    session.SavedWindowState = 2;
    screen.weight2();
    EXPECT_EQ(form.title(), k.title);
    EXPECT_EQ(form.visible(c::kFutureYearsFrame), k.cigarettes > 0 && k.stopped > 45);
    EXPECT_EQ(form.text(c::kWeight), "200");
    EXPECT_EQ(form.windowState(), ui::WindowState::Normal);
  }
}

TEST_F(SmokeWeightScreenTest, SmokingChoiceSetsTheStopAge) {
  screen.weight2();
  screen.stopSmokingClicked();
  EXPECT_EQ(session.CurrentUser.ageStoppedSmoking, 45);
  screen.continueSmokingClicked();
  EXPECT_EQ(session.CurrentUser.ageStoppedSmoking, 110);
}

TEST_F(SmokeWeightScreenTest, ComputeOutlookRecomputesTheResultsWithoutSaving) {
  screen.weight2();
  typeWeight("170");
  EXPECT_EQ(session.CurrentUser.weightLb, 170);
  screen.computeOutlookClicked();
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::Results});
  EXPECT_TRUE(screen.recomputeRequested());
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(testing::readUserFile(folder.path()).empty());
}

TEST_F(SmokeWeightScreenTest, ExitShowsTheResultsWithTheNewBodySize) {
  screen.weight2();
  typeWeight("171");
  session.CurrentUser.ageNow = 50;
  screen.exitOptionClicked();
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::Results});
  EXPECT_FALSE(screen.recomputeRequested());
  EXPECT_DOUBLE_EQ(session.Body.BodySizeFactor, 0.91);  // a man of 50 at the average 171 lb
}

TEST_F(SmokeWeightScreenTest, WeightsNoPersonHasAreRefusedOnLeaving) {
  struct Case {
    int age;
    const char* typed;
    bool accepted;
  };
  for (const Case& k : {Case{45, "0", false}, Case{18, "0", false}, Case{45, "24", false},
                        Case{18, "24", true}, Case{45, "801", false}, Case{45, "", false}}) {
    session.CurrentUser.ageNow = static_cast<uint8_t>(k.age);
    session.Body.BodySizeFactor = 0.5;
    screen.weight2();
    typeWeight(k.typed);
    ui.messages.clear();
    navigator.opened.clear();
    screen.exitOptionClicked();
    if (k.accepted) {
      EXPECT_TRUE(ui.messages.empty());
      continue;
    }
    ASSERT_EQ(ui.messages.size(), 1u) << k.typed;
    EXPECT_EQ(ui.messages[0].text, "ERROR:  You must enter recent body weight in pounds");
    EXPECT_TRUE(navigator.opened.empty());
    EXPECT_EQ(session.Body.BodySizeFactor, 0.5);  // body size as it was
    screen.computeOutlookClicked();
    EXPECT_TRUE(navigator.opened.empty()) << k.typed;
  }
}

TEST_F(SmokeWeightScreenTest, WeightBeyondAnIntegerIsRefusedAndEmptied) {
  screen.weight2();
  typeWeight("99999");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Entry Error noted.  Please Check and Re-Enter");
  EXPECT_EQ(form.text(c::kWeight), "");
  EXPECT_EQ(session.CurrentUser.weightLb, 0);
}

}  // namespace
}  // namespace quorvel
