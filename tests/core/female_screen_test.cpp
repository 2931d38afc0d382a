// The women's factors screen driven as a person would type and click: what
// prepare shows, what each box and choice stores, the leaving checks with
// their messages, the save and the hand-over.
#include "entry/female_screen.h"

#include <gtest/gtest.h>

#include <functional>

#include "test_helpers.h"
#include "ui/scripted_ui.h"

namespace quorvel {
namespace {

namespace c = female_controls;

constexpr const char* kRangeMessage = "Entry Error noted.  Please Check and Re-Enter";

class FemaleScreenTest : public ::testing::Test {
 protected:
  FemaleScreenTest() : screen(session, ui, form, navigator) {
    session.DataFolder = folder.path();
    UserRecord user = testing::makeUser(1, "Ann", "Smith");
    user.sexCode.assign("F");
    user.firstPeriodAge = 12;
    testing::writeUserFile(folder.path(), {user});
    session.CurrentUserNumber = 1;
    session.CurrentUser = user;
  }

  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : ui.messages) texts.push_back(shown.text);
    return texts;
  }

  UserRecord saved() const { return testing::readUserFile(folder.path()).at(0); }
  UserRecord& user() { return session.CurrentUser; }

  // A click on "Yes" checks the option and runs its event.
  void clickInternalYes() {
    form.setChecked(c::kInternalNo, false);
    form.setChecked(c::kInternalYes, true);
    screen.internalYesClicked();
  }
  void clickMammogramYes() {
    form.setChecked(c::kMammogramNo, false);
    form.setChecked(c::kMammogramYes, true);
    screen.mammogramYesClicked();
  }

  testing::TempFolder folder;
  Session session;
  ui::ScriptedUi ui;
  ui::FakeForm form;
  testing::RecordingNavigator navigator;
  FemaleScreen screen;
};

TEST_F(FemaleScreenTest, PrepareShowsTheRecord) {
  user().childrenCount = 2;
  user().firstChildAge = 25;
  user().breastFeedMonths = 6;
  user().pillStartAge = 20;
  user().internalExamInterval = 1;
  user().menopauseAge = 0;
  screen.calcfemale();
  EXPECT_EQ(form.title(), "ENTRY of TESTS and OTHER FACTORS for WOMEN");
  EXPECT_EQ(form.text(c::kFirstPeriodLabel), "Enter your age when a    first Period was had");
  EXPECT_EQ(form.text(c::kContinue), "Continue");
  EXPECT_EQ(form.text(c::kFirstPeriod), "12");
  EXPECT_FALSE(form.enabled(c::kFirstPeriodLabel));
  EXPECT_TRUE(form.enabled(c::kFirstPeriod));
  EXPECT_EQ(form.text(c::kChildren), "2");
  EXPECT_EQ(form.text(c::kFirstChild), "25");
  EXPECT_EQ(form.text(c::kBreastFed), "6");
  EXPECT_TRUE(form.enabled(c::kBreastFed));
  // Pills without a stop age stop at 50; hormones not started are not stopping.
  EXPECT_EQ(user().pillStopAge, 50);
  EXPECT_EQ(form.text(c::kPillStop), "50");
  EXPECT_TRUE(form.enabled(c::kPillStop));
  EXPECT_EQ(user().hormonesStopAge, 110);
  EXPECT_EQ(form.text(c::kHormonesStop), "");
  EXPECT_FALSE(form.enabled(c::kHormonesStop));
  EXPECT_FALSE(form.enabled(c::kHormoneTypeFrame));
  EXPECT_FALSE(form.enabled(c::kEstrogen));
  EXPECT_TRUE(form.checked(c::kInternalYes));
  EXPECT_EQ(form.text(c::kInternalYears), "1");
  EXPECT_TRUE(form.checked(c::kMammogramNo));
  EXPECT_FALSE(form.enabled(c::kMammogramYears));
  EXPECT_FALSE(form.enabled(c::kMammogramStart));
  EXPECT_TRUE(form.checked(c::kHysterectomyNo));
  EXPECT_TRUE(form.isVisible());
}

TEST_F(FemaleScreenTest, PrepareInWhatIfModeFixesThePast) {
  session.WhatIfMode = 1;
  user().ageNow = 55;
  user().childrenCount = 1;
  user().firstChildAge = 30;
  user().hormonesStartAge = 50;
  user().hormonesStopAge = 60;
  user().hormoneType = 2;
  user().hysterectomy = -1;
  screen.calcfemale();
  EXPECT_EQ(form.text(c::kContinue), "Recompute Results");
  for (const char* control : {c::kFirstPeriod, c::kChildren, c::kChildrenLabel, c::kPillStart,
                              c::kPillStop, c::kFirstChild, c::kFirstChildLabel}) {
    EXPECT_FALSE(form.enabled(control)) << control;
  }
  EXPECT_EQ(form.text(c::kHormonesStop), "60");
  EXPECT_TRUE(form.enabled(c::kHormonesStop));
  EXPECT_TRUE(form.checked(c::kEstrogenProgestin));
  EXPECT_TRUE(form.checked(c::kHysterectomyYes));
}

TEST_F(FemaleScreenTest, FirstPeriodIsRequiredAndKeptWithin10To18) {
  struct Case {
    std::string typed;
    std::vector<std::string> messages;
    uint8_t stored;
    bool leaves;
  };
  const Case cases[] = {
      {"", {"You MUST enter age at first Period"}, 0, false},
      {"9", {"Age 10 is earliest first period age used in Quorvel"}, 10, true},
      {"19", {"Age 18 is latest first period age used in Quorvel"}, 18, true},
      {"13", {}, 13, true},
  };
  for (const Case& c : cases) {
    screen.calcfemale();
    ui.messages.clear();
    navigator.opened.clear();
    screen.firstPeriodChanged(c.typed);
    screen.continueClicked();
    EXPECT_EQ(messages(), c.messages) << c.typed;
    EXPECT_EQ(user().firstPeriodAge, c.stored) << c.typed;
    EXPECT_EQ(navigator.opened.size(), c.leaves ? 1u : 0u) << c.typed;
  }
}

TEST_F(FemaleScreenTest, ContinueRefusesIncompleteEntriesInOrder) {
  // Each case also leaves a later check failing: only the first is reported.
  struct Case {
    const char* name;
    std::function<void()> enter;
    std::string message;
  };
  const Case cases[] = {
      {"hormones stopped before started",
       [this] {
         screen.hormonesStartChanged("48");
         screen.estrogenClicked();
         screen.hormonesStopChanged("45");
         screen.childrenChanged("2");
       },
       "ERROR:  Hormones age stopped less than present age"},
      {"first child age missing",
       [this] {
         screen.childrenChanged("2");
         screen.firstChildChanged("9");
         clickInternalYes();
       },
       "You MUST enter age when first child was born"},
      {"internal exam years missing",
       [this] {
         clickInternalYes();
         clickMammogramYes();
       },
       "You MUST enter no years between internal exams"},
      {"mammogram years missing",
       [this] {
         clickMammogramYes();
         screen.mammogramStartChanged("45");
         screen.hormonesStartChanged("48");
       },
       "You MUST enter no years between mammograph exams"},
      {"hormone type missing", [this] { screen.hormonesStartChanged("48"); },
       "You MUST enter type of hormones taken"},
  };
  for (const Case& c : cases) {
    session.CurrentUser = saved();
    user().ageNow = 60;  // the menopause question would come next
    screen.calcfemale();
    ui.messages.clear();
    c.enter();
    screen.continueClicked();
    EXPECT_EQ(messages(), std::vector<std::string>{c.message}) << c.name;
    EXPECT_TRUE(navigator.opened.empty()) << c.name;
  }
}

TEST_F(FemaleScreenTest, HormoneStartOfZeroClearsTypeAndStopAge) {
  screen.calcfemale();
  screen.hormonesStartChanged("48");
  EXPECT_TRUE(form.enabled(c::kHormoneTypeFrame));
  EXPECT_TRUE(form.enabled(c::kHormonesStop));
  form.setChecked(c::kEstrogen, true);
  screen.estrogenClicked();
  screen.hormonesStopChanged("60");
  screen.hormonesStartChanged("");
  EXPECT_EQ(user().hormoneType, 0);
  EXPECT_EQ(user().hormonesStopAge, 0);
  EXPECT_FALSE(form.checked(c::kEstrogen));
  EXPECT_FALSE(form.enabled(c::kEstrogen));
  EXPECT_FALSE(form.enabled(c::kHormoneTypeFrame));
  EXPECT_EQ(form.text(c::kHormonesStop), "");
  screen.continueClicked();
  EXPECT_EQ(saved().hormonesStopAge, 110);  // 0 is stored as "not stopping"
}

TEST_F(FemaleScreenTest, EmptyHormoneStopBoxMeansNotStopping) {
  screen.calcfemale();
  screen.hormonesStartChanged("5");
  screen.hormonesStartChanged("");
  screen.hormonesStartChanged("4");
  screen.hormonesStartChanged("48");  // retyped: the stop box is emptied
  EXPECT_EQ(user().hormonesStopAge, 110);
  screen.hormonesStopChanged("55");
  EXPECT_EQ(user().hormonesStopAge, 55);
  screen.hormonesStopChanged("");
  EXPECT_EQ(user().hormonesStopAge, 110);
  screen.estrogenClicked();
  screen.continueClicked();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(saved().hormonesStopAge, 110);
  EXPECT_EQ(saved().hormoneType, 1);
}

TEST_F(FemaleScreenTest, MammogramsYesLeavesTypedHormoneStopAge) {
  screen.calcfemale();
  screen.hormonesStartChanged("48");
  screen.hormonesStopChanged("60");
  screen.estrogenProgestinClicked();
  clickMammogramYes();
  EXPECT_EQ(user().hormonesStopAge, 60);
  EXPECT_TRUE(form.enabled(c::kMammogramYears));
  EXPECT_TRUE(form.enabled(c::kMammogramStartLabel));
  screen.mammogramStartChanged("45");
  screen.mammogramYearsChanged("2");
  screen.continueClicked();
  const UserRecord stored = saved();
  EXPECT_EQ(stored.hormonesStopAge, 60);
  EXPECT_EQ(stored.mammogramStartAge, 45);
  EXPECT_EQ(stored.mammogramInterval, 2);
}

TEST_F(FemaleScreenTest, MammogramStartTypedAfterYearsEmptiesThem) {
  screen.calcfemale();
  clickMammogramYes();
  screen.mammogramYearsChanged("2");
  screen.mammogramStartChanged("45");
  EXPECT_EQ(form.text(c::kMammogramYears), "");
  EXPECT_EQ(user().mammogramInterval, 0);
  screen.continueClicked();
  EXPECT_EQ(messages(),
            std::vector<std::string>{"You MUST enter no years between mammograph exams"});
  // "No" clears both.
  form.setChecked(c::kMammogramNo, true);
  form.setChecked(c::kMammogramYes, false);
  screen.mammogramNoClicked();
  EXPECT_EQ(user().mammogramStartAge, 0);
  EXPECT_EQ(form.text(c::kMammogramStart), "");
  EXPECT_FALSE(form.enabled(c::kMammogramStart));
}

TEST_F(FemaleScreenTest, MenopauseQuestionIsAskedOnceAfter55) {
  const std::string question =
      "Are you sure you have not passed menopause? if not, enter age it happened, otherwise "
      "press Continue again";
  user().ageNow = 60;
  screen.calcfemale();
  screen.continueClicked();
  EXPECT_EQ(messages(), std::vector<std::string>{question});
  EXPECT_TRUE(navigator.opened.empty());
  screen.continueClicked();
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::Stress});
  EXPECT_EQ(saved().menopauseAge, 0);
  screen.calcfemale();  // asked again on the next visit
  screen.continueClicked();
  EXPECT_EQ(ui.messages.size(), 2u);
  user().ageNow = 55;
  screen.calcfemale();
  screen.continueClicked();
  EXPECT_EQ(ui.messages.size(), 2u);
}

TEST_F(FemaleScreenTest, PillStopBeforeStartBecomesMenopauseOr50) {
  struct Case {
    std::string start, stop;
    uint8_t menopause, expected;
  };
  const Case cases[] = {
      {"20", "", 0, 50},    {"20", "15", 0, 50}, {"20", "15", 48, 48},
      {"20", "30", 48, 30}, {"", "", 0, 0},
  };
  for (const Case& c : cases) {
    user().menopauseAge = c.menopause;
    screen.calcfemale();
    screen.pillStartChanged(c.start);
    if (!c.start.empty()) screen.pillStopChanged(c.stop);
    screen.continueClicked();
    EXPECT_EQ(saved().pillStopAge, c.expected) << c.start << "-" << c.stop;
  }
}

TEST_F(FemaleScreenTest, NoPillsEmptiesAndDisablesTheStopBox) {
  screen.calcfemale();
  screen.pillStartChanged("18");
  EXPECT_TRUE(form.enabled(c::kPillStop));
  screen.pillStartChanged("0");
  EXPECT_EQ(user().pillStopAge, 0);
  EXPECT_EQ(form.text(c::kPillStop), "");
  EXPECT_FALSE(form.enabled(c::kPillStop));
}

TEST_F(FemaleScreenTest, ChildrenCountEnablesTheChildBoxes) {
  screen.calcfemale();
  EXPECT_FALSE(form.enabled(c::kBreastFed));
  screen.childrenChanged("2");
  EXPECT_TRUE(form.enabled(c::kBreastFed));
  EXPECT_TRUE(form.enabled(c::kFirstChildLabel));
  screen.firstChildChanged("24");
  screen.breastFedChanged("6");
  screen.childrenChanged("");
  EXPECT_EQ(form.text(c::kFirstChild), "");
  EXPECT_EQ(form.text(c::kBreastFed), "");
  EXPECT_FALSE(form.enabled(c::kFirstChild));
  EXPECT_FALSE(form.enabled(c::kBreastFedLabel));
  screen.childrenChanged("3");  // the ages come back with the children
  EXPECT_EQ(form.text(c::kFirstChild), "24");
  EXPECT_EQ(form.text(c::kBreastFed), "6");
}

TEST_F(FemaleScreenTest, ValuesBeyondTheMemberAreRefusedAndEmptied) {
  struct Case {
    const char* box;
    void (FemaleScreen::*changed)(std::string_view);
    std::string typed;
  };
  const Case cases[] = {
      {c::kFirstPeriod, &FemaleScreen::firstPeriodChanged, "256"},
      {c::kChildren, &FemaleScreen::childrenChanged, "-1"},
      {c::kFirstChild, &FemaleScreen::firstChildChanged, "300"},
      {c::kBreastFed, &FemaleScreen::breastFedChanged, "999"},
      {c::kPillStart, &FemaleScreen::pillStartChanged, "40000"},
      {c::kPillStop, &FemaleScreen::pillStopChanged, "256"},
      {c::kHormonesStart, &FemaleScreen::hormonesStartChanged, "1e3"},
      {c::kInternalYears, &FemaleScreen::internalYearsChanged, "300"},
      {c::kMammogramYears, &FemaleScreen::mammogramYearsChanged, "300"},
      {c::kMammogramStart, &FemaleScreen::mammogramStartChanged, "300"},
      {c::kMenopause, &FemaleScreen::menopauseChanged, "300"},
  };
  for (const Case& c : cases) {
    screen.calcfemale();
    ui.messages.clear();
    form.setText(c.box, c.typed);
    (screen.*c.changed)(c.typed);
    EXPECT_EQ(messages(), std::vector<std::string>{kRangeMessage}) << c.box;
    EXPECT_EQ(form.text(c.box), "") << c.box;
  }
  EXPECT_EQ(user().menopauseAge, 0);
  screen.hormonesStartChanged("48");
  screen.hormonesStopChanged("256");
  EXPECT_EQ(user().hormonesStopAge, 110);
  screen.firstPeriodChanged("255");
  EXPECT_EQ(user().firstPeriodAge, 255);
}

TEST_F(FemaleScreenTest, ContinueSavesAndOpensTheStressScreen) {
  screen.calcfemale();
  screen.childrenChanged("2");
  screen.firstChildChanged("26");
  screen.hysterectomyYesClicked();
  form.setWindowState(ui::WindowState::Minimized);
  screen.continueClicked();
  const UserRecord stored = saved();
  EXPECT_EQ(stored.childrenCount, 2);
  EXPECT_EQ(stored.firstChildAge, 26);
  EXPECT_EQ(stored.hysterectomy, -1);
  EXPECT_EQ(session.SavedWindowState, 1);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::Stress});
}

TEST_F(FemaleScreenTest, WhatIfContinueRecomputesWithoutSaving) {
  session.WhatIfMode = 1;
  user().ageNow = 40;
  user().mammogramStartAge = 30;  // below the present age: needs a restart
  user().mammogramInterval = 1;
  screen.calcfemale();
  screen.continueClicked();
  const std::string restart =
      "You must restart program to enter a starting age for mammograms lower than present age";
  EXPECT_EQ(messages(), std::vector<std::string>{restart});
  EXPECT_TRUE(navigator.opened.empty());
  session.DemoMode = 1;
  screen.childrenChanged("1");
  screen.firstChildChanged("41");
  screen.continueClicked();
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::Results});
  EXPECT_EQ(saved().childrenCount, 0);
}

TEST_F(FemaleScreenTest, ReturnToStartChecksItsOwnOrderAndSaves) {
  screen.calcfemale();
  screen.hormonesStartChanged("48");
  screen.hormonesStopChanged("45");
  screen.childrenChanged("2");
  screen.returnToStartClicked();  // the first child comes before the hormones here
  EXPECT_EQ(messages(), std::vector<std::string>{"You MUST enter age when first child was born"});
  screen.firstChildChanged("25");
  screen.hormonesStopChanged("");
  screen.estrogenClicked();
  clickMammogramYes();
  ui.messages.clear();
  screen.returnToStartClicked();
  EXPECT_EQ(messages(),
            std::vector<std::string>{"You MUST enter age at which mammograms were started"});
  screen.mammogramStartChanged("18");  // 20 or below: the years are not asked for here
  screen.returnToStartClicked();
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::UserSelection});
  EXPECT_EQ(saved().mammogramStartAge, 18);
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace quorvel
