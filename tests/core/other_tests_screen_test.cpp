// The habits and other tests screen driven through the scripted adapter:
// storing as typed, the range refusals, the leaving checks in their order,
// the save and the hand-over by sex and mode.
#include "entry/other_tests_screen.h"

#include <gtest/gtest.h>

#include <functional>

#include "test_helpers.h"
#include "ui/scripted_ui.h"

namespace quorvel {
namespace {

namespace c = other_tests_controls;
using testing::makeUser;

constexpr const char* kEntryError = "AN ENTRY ERROR   PLEASE CHECK and RE-ENTER";

class OtherTestsScreenTest : public ::testing::Test {
 protected:
  OtherTestsScreenTest() {
    session.DataFolder = folder.path();
    session.CurrentUserNumber = 1;
    session.CurrentUser = makeUser(1, "Bob", "Baker");
    testing::writeUserFile(folder.path(), {session.CurrentUser});
  }

  // A person typing `text` into `box`, which calls `changed`.
  void type(const char* box, const std::string& text,
            void (OtherTestsScreen::*changed)(std::string_view)) {
    form.setText(box, text);
    (screen.*changed)(text);
  }

  std::vector<std::string> messageTexts() const {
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
  OtherTestsScreen screen{session, ui, form, navigator};
};

TEST_F(OtherTestsScreenTest, PrepareShowsTheStoredEntries) {
  UserRecord& user = session.CurrentUser;
  user.systolicBP = 130;
  user.diastolicBP = 85;
  user.aspirinPerWeek = 3;
  user.aspirinSize = 1;
  user.aspirinYears = 5;
  user.sleepHours = 7;
  user.cReactiveProtein = 1.5f;
  user.fluShots = 1;
  user.periodontalDisease = 1;
  user.examInterval = 2;
  user.eyeColor = 2;
  user.hairCondition = 14;
  screen.prepare();

  EXPECT_EQ(form.title(), "ENTRY of USER HABITS and OTHER TEST RESULTS");
  EXPECT_EQ(form.text(c::kContinue), "Continue");
  for (const auto& [box, text] :
       std::vector<std::pair<const char*, std::string>>{{c::kSystolic, "130"},
                                                        {c::kDiastolic, "85"},
                                                        {c::kAspirin, "3"},
                                                        {c::kAspirinYears, "5"},
                                                        {c::kSleep, "7"},
                                                        {c::kCrp, "1.5"},
                                                        {c::kExamYears, "2"}}) {
    EXPECT_EQ(form.text(box), text) << box;
  }
  for (const char* on : {c::kTabletBaby, c::kFluYes, c::kPneumoniaNo, c::kPeriodontalYes,
                         c::kExamsYes, c::kEyesBrown, c::kHairBitBald}) {
    EXPECT_TRUE(form.checked(on)) << on;
  }
  for (const char* off : {c::kTabletRegular, c::kFluNo, c::kPneumoniaYes, c::kExamsNo,
                          c::kEyesNeither, c::kHairFull}) {
    EXPECT_FALSE(form.checked(off)) << off;
  }
  EXPECT_TRUE(form.enabled(c::kExamYears));
  EXPECT_TRUE(form.visible(c::kHairFrame));
}

TEST_F(OtherTestsScreenTest, WomanNeverSeesHairChoicesAndGetsFullHair) {
  session.CurrentUser.sexCode.assign("F");
  screen.prepare();
  EXPECT_EQ(session.CurrentUser.hairCondition, 10);
  for (const char* hair : {c::kHairFrame, c::kMenOnly, c::kHairLabel}) {
    EXPECT_FALSE(form.visible(hair)) << hair;
  }
}

TEST_F(OtherTestsScreenTest, WhatIfModeRecomputesAndKeepsAspirinYears) {
  session.WhatIfMode = 1;
  session.CurrentUser.aspirinYears = 4;
  screen.prepare();
  EXPECT_EQ(form.text(c::kContinue), "Recompute Results");
  EXPECT_FALSE(form.visible(c::kAspirinYears));
  EXPECT_FALSE(form.visible(c::kAspirinYearsLabel));
  type(c::kAspirinYears, "9", &OtherTestsScreen::aspirinYearsChanged);
  type(c::kSystolic, "150", &OtherTestsScreen::systolicChanged);
  screen.continueClicked();
  EXPECT_EQ(session.CurrentUser.aspirinYears, 4);
  EXPECT_EQ(session.CurrentUser.systolicBP, 150);
  EXPECT_EQ(saved().systolicBP, 0);  // nothing saved in what-if mode
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::Results});
}

TEST_F(OtherTestsScreenTest, NextScreenDependsOnSex) {
  for (const auto& [sex, next] :
       {std::pair{"F", ScreenId::Female}, std::pair{"M", ScreenId::Stress},
        std::pair{"", ScreenId::Stress}}) {
    navigator.opened.clear();
    session.CurrentUser.sexCode.assign(sex);
    screen.prepare();
    screen.continueClicked();
    EXPECT_EQ(navigator.opened, std::vector<ScreenId>{next}) << sex;
    EXPECT_FALSE(form.isVisible());
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(OtherTestsScreenTest, SleepHoursRoundHalfUp) {
  struct Case {
    std::string typed;
    uint8_t hours;
    bool refused;
  };
  for (const Case& t : {Case{"7.5", 8, false}, Case{"6.4", 6, false}, Case{"6.5", 7, false},
                        Case{"0.4", 0, false}, Case{"255.4", 255, false}, Case{"255.5", 0, true},
                        Case{"-1", 0, true}, Case{"nine", 0, false}}) {
    ui.messages.clear();
    session.CurrentUser.sleepHours = 99;
    type(c::kSleep, t.typed, &OtherTestsScreen::sleepChanged);
    EXPECT_EQ(session.CurrentUser.sleepHours, t.hours) << t.typed;
    EXPECT_EQ(form.text(c::kSleep), t.refused ? "" : t.typed) << t.typed;
    EXPECT_EQ(ui.messages.size(), t.refused ? 1u : 0u) << t.typed;
  }
}

TEST_F(OtherTestsScreenTest, BoxesRefuseValuesTheirMemberCannotHold) {
  using Changed = void (OtherTestsScreen::*)(std::string_view);
  struct Case {
    const char* box;
    Changed changed;
    std::string typed;
    std::function<double(const UserRecord&)> member;
  };
  const Case cases[] = {
      {c::kSystolic, &OtherTestsScreen::systolicChanged, "256",
       [](const UserRecord& u) { return u.systolicBP; }},
      {c::kDiastolic, &OtherTestsScreen::diastolicChanged, "-5",
       [](const UserRecord& u) { return u.diastolicBP; }},
      {c::kAspirin, &OtherTestsScreen::aspirinChanged, "40000",
       [](const UserRecord& u) { return u.aspirinPerWeek; }},
      {c::kAspirinYears, &OtherTestsScreen::aspirinYearsChanged, "300",
       [](const UserRecord& u) { return u.aspirinYears; }},
      {c::kExamYears, &OtherTestsScreen::examYearsChanged, "1000",
       [](const UserRecord& u) { return u.examInterval; }},
      {c::kCrp, &OtherTestsScreen::crpChanged, "1e39",
       [](const UserRecord& u) { return u.cReactiveProtein; }},
  };
  for (const Case& t : cases) {
    ui.messages.clear();
    type(t.box, "1", t.changed);
    type(t.box, t.typed, t.changed);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{kEntryError}) << t.box;
    EXPECT_EQ(form.text(t.box), "") << t.box;
    EXPECT_EQ(t.member(session.CurrentUser), 0) << t.box;
  }
}

TEST_F(OtherTestsScreenTest, ExamYearsAboveTwoMeanNoRegularExams) {
  screen.prepare();
  screen.examsClicked(true);
  EXPECT_TRUE(form.enabled(c::kExamYears));
  EXPECT_TRUE(form.enabled(c::kExamYearsLabel));
  type(c::kExamYears, "2", &OtherTestsScreen::examYearsChanged);
  EXPECT_EQ(session.CurrentUser.examInterval, 2);
  type(c::kExamYears, "3", &OtherTestsScreen::examYearsChanged);
  EXPECT_EQ(session.CurrentUser.examInterval, 0);
  screen.continueClicked();
  EXPECT_EQ(saved().examInterval, 0);

  ui::FakeForm again;
  OtherTestsScreen(session, ui, again, navigator).prepare();
  EXPECT_TRUE(again.checked(c::kExamsNo));
  EXPECT_FALSE(again.checked(c::kExamsYes));
  EXPECT_FALSE(again.enabled(c::kExamYears));
  EXPECT_EQ(again.text(c::kExamYears), "");
}

TEST_F(OtherTestsScreenTest, ExamsYesWithoutYearsStopsContinue) {
  screen.prepare();
  screen.examsClicked(true);
  EXPECT_EQ(session.CurrentUser.examInterval, 1);
  screen.continueClicked();
  EXPECT_EQ(messageTexts(),
            std::vector<std::string>{"ERROR: Please enter Usual Number of Years Between Exams"});
  EXPECT_EQ(session.CurrentUser.examInterval, 0);
  EXPECT_TRUE(navigator.opened.empty());

  type(c::kExamYears, "1", &OtherTestsScreen::examYearsChanged);
  screen.examsClicked(false);
  EXPECT_EQ(session.CurrentUser.examInterval, 0);
  EXPECT_EQ(form.text(c::kExamYears), "");
  EXPECT_FALSE(form.enabled(c::kExamYears));
}

TEST_F(OtherTestsScreenTest, BloodPressureLimitsOnContinue) {
  struct Case {
    std::string systolic;
    std::string diastolic;
    const char* message;  // nullptr: accepted
  };
  const Case cases[] = {
      {"201", "80", "Possible Error:  Systolic pressures above 200 not accepted"},
      {"201", "121", "Possible Error:  Systolic pressures above 200 not accepted"},
      {"120", "121", "possible Error:  Diastolic pressures above 120 not accepted"},
      {"200", "120", nullptr},
  };
  for (const Case& t : cases) {
    ui.messages.clear();
    navigator.opened.clear();
    type(c::kSystolic, t.systolic, &OtherTestsScreen::systolicChanged);
    type(c::kDiastolic, t.diastolic, &OtherTestsScreen::diastolicChanged);
    screen.continueClicked();
    if (t.message != nullptr) {
      EXPECT_EQ(messageTexts(), std::vector<std::string>{t.message}) << t.systolic;
      EXPECT_TRUE(navigator.opened.empty()) << t.systolic;
      EXPECT_EQ(saved().systolicBP, 0) << t.systolic;
    } else {
      EXPECT_TRUE(ui.messages.empty());
      EXPECT_EQ(saved().systolicBP, 200);
      EXPECT_EQ(saved().diastolicBP, 120);
    }
  }
}

TEST_F(OtherTestsScreenTest, AspirinNeedsATabletSizeButIsSavedFirst) {
  screen.prepare();
  type(c::kAspirin, "3", &OtherTestsScreen::aspirinChanged);
  screen.continueClicked();
  EXPECT_EQ(messageTexts(), std::vector<std::string>{" You must enter type of aspirin"});
  EXPECT_EQ(saved().aspirinPerWeek, 3);
  EXPECT_TRUE(navigator.opened.empty());

  ui.messages.clear();
  screen.tabletSizeClicked(1);
  screen.continueClicked();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(saved().aspirinPerWeek, 3);
  EXPECT_EQ(saved().aspirinSize, 1);
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::Stress});
}

TEST_F(OtherTestsScreenTest, NoAspirinClearsTabletSizeAndYears) {
  screen.prepare();
  type(c::kAspirin, "7", &OtherTestsScreen::aspirinChanged);
  screen.tabletSizeClicked(2);
  type(c::kAspirinYears, "10", &OtherTestsScreen::aspirinYearsChanged);
  EXPECT_EQ(session.CurrentUser.aspirinYears, 10);
  type(c::kAspirin, "0", &OtherTestsScreen::aspirinChanged);
  EXPECT_FALSE(form.checked(c::kTabletRegular));
  EXPECT_EQ(form.text(c::kAspirinYears), "");
  EXPECT_EQ(session.CurrentUser.aspirinYears, 0);
  screen.continueClicked();
  EXPECT_EQ(saved().aspirinSize, 0);
}

TEST_F(OtherTestsScreenTest, ChoicesAreShownAgainAsClicked) {
  screen.prepare();
  screen.fluShotsClicked(true);
  screen.pneumoniaShotClicked(false);
  screen.periodontalClicked(true);
  screen.eyeColorClicked(1);
  screen.hairClicked(17);
  type(c::kCrp, "2.25", &OtherTestsScreen::crpChanged);
  screen.continueClicked();
  const UserRecord stored = saved();
  EXPECT_EQ(stored.fluShots, 1);
  EXPECT_EQ(stored.pneumoniaShot, 0);
  EXPECT_EQ(stored.periodontalDisease, 1);
  EXPECT_EQ(stored.eyeColor, 1);
  EXPECT_EQ(stored.hairCondition, 17);
  EXPECT_FLOAT_EQ(stored.cReactiveProtein, 2.25f);

  ui::FakeForm again;
  OtherTestsScreen(session, ui, again, navigator).prepare();
  for (const char* on :
       {c::kFluYes, c::kPneumoniaNo, c::kPeriodontalYes, c::kEyesBlue, c::kHairQuiteBald}) {
    EXPECT_TRUE(again.checked(on)) << on;
  }
  EXPECT_EQ(again.text(c::kCrp), "2.25");
}

}  // namespace
}  // namespace quorvel
