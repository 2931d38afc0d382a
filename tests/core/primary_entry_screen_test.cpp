// The primary-information screen driven as a person types and clicks.
#include "entry/primary_entry_screen.h"

#include <gtest/gtest.h>

#include <functional>

#include "records/date_serial.h"
#include "test_helpers.h"
#include "ui/scripted_ui.h"

namespace quorvel {
namespace {

namespace c = primary_entry_controls;
using Event = void (PrimaryEntryScreen::*)(std::string_view);
using testing::TempFolder;

constexpr const char* kEntryError = "Entry Error noted.  Please Check and Re-Enter";

class PrimaryEntryScreenTest : public ::testing::Test {
 public:
  PrimaryEntryScreenTest() : screen(session, ui, form, navigator) {
    session.DataFolder = folder.path();
    session.CurrentUserNumber = 1;
    session.UserFileNumber = 1;
    session.CurrentUser.slotInUse = 1;
  }

  // What typing into a box does: the box changes, then its event runs.
  void type(const char* box, std::string_view text, Event event) {
    form.setText(box, text);
    (screen.*event)(text);
  }

  // A new woman of 40, 5 ft 4 in, 140 lb who never smoked.
  void typeValidEntries() {
    session.CurrentUser = BlankUser;
    session.CurrentUser.slotInUse = 1;
    screen.prepare();
    form.setText(c::kFirstName, "Ann B");
    form.setText(c::kLastName, "Smith");
    screen.sexClicked('F');
    type(c::kAge, "40", &PrimaryEntryScreen::ageChanged);
    form.setText(c::kFeet, "5");
    form.setText(c::kInches, "4");
    type(c::kWeight, "140", &PrimaryEntryScreen::weightChanged);
    form.setChecked(c::kSmokeNo, true);
    screen.smokeNoClicked();
    screen.secondhandClicked(1);
    screen.environmentClicked(2);
    type(c::kHomeHours, "3", &PrimaryEntryScreen::homeHoursChanged);
    type(c::kJobHours, "2.5", &PrimaryEntryScreen::jobHoursChanged);
  }

  // A smoker of 20 a day since 20 who inhales moderately.
  void typeSmoker() {
    form.setChecked(c::kSmokeNo, false);
    form.setChecked(c::kSmokeYes, true);
    screen.smokeYesClicked();
    type(c::kCigarettes, "20", &PrimaryEntryScreen::cigarettesChanged);
    type(c::kAgeStarted, "20", &PrimaryEntryScreen::ageStartedChanged);
    screen.inhaleClicked(3);
  }

  bool saved() const { return !testing::readUserFile(folder.path()).empty(); }

  TempFolder folder;
  Session session;
  ui::ScriptedUi ui;
  ui::FakeForm form;
  testing::RecordingNavigator navigator;
  PrimaryEntryScreen screen;
};

TEST_F(PrimaryEntryScreenTest, ContinueComputesSavesAndOpensTheExerciseScreen) {
  typeValidEntries();
  form.setWindowState(ui::WindowState::Maximized);
  screen.continueClicked();
  EXPECT_TRUE(ui.messages.empty());
  const UserRecord& user = session.CurrentUser;
  EXPECT_EQ(user.firstName.trimmed(), "Ann B");
  EXPECT_FLOAT_EQ(user.heightIn, 64);
  EXPECT_FLOAT_EQ(user.jobActiveHours, 2.5f);
  EXPECT_EQ(user.country.trimmed(), "US");
  EXPECT_EQ(session.BasalCalories, 1034);      // 0.7 x Round(66 + 870.24 + 812.8 - 272)
  EXPECT_EQ(session.Body.CalciumNeedMg, 900);  // 10 x Int(100 / (141 / 140 / 0.91))
  const std::vector<UserRecord> file = testing::readUserFile(folder.path());
  ASSERT_EQ(file.size(), 1u);
  EXPECT_EQ(file[0], user);
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::Exercise});
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(session.SavedWindowState, 2);
}

TEST_F(PrimaryEntryScreenTest, ContinueRefusesTheFirstFaultInOrder) {
  using T = PrimaryEntryScreenTest;
  struct Case {
    const char* what;
    std::function<void(T&)> change;
    const char* message;
  };
  const Case cases[] = {
      {"first name trimmed to 2", [](T& t) { t.form.setText(c::kFirstName, " Al "); },
       "Error:  You must enter a first name of 3 or more letters"},
      {"last name of 1", [](T& t) { t.form.setText(c::kLastName, "B"); },
       "ERROR:  You must enter a last name of 2 or more letters"},
      {"no sex chosen", [](T& t) { t.session.CurrentUser.sexCode.assign(""); },
       "ERROR:  You must enter gender"},
      {"age 0", [](T& t) { t.type(c::kAge, "0", &PrimaryEntryScreen::ageChanged); },
       "ERROR:   You must enter a correct age now"},
      {"age 111", [](T& t) { t.type(c::kAge, "111", &PrimaryEntryScreen::ageChanged); },
       "ERROR:   You must enter a correct age now"},
      {"age 17 and no weight",
       [](T& t) {
         t.type(c::kAge, "17", &PrimaryEntryScreen::ageChanged);
         t.type(c::kWeight, "", &PrimaryEntryScreen::weightChanged);
       },
       "ERROR:  You must be at least age 18 to use Quorvel"},
      {"10 feet", [](T& t) { t.form.setText(c::kFeet, "10"); },
       "Error:  Please recheck your height entry"},
      {"13 inches", [](T& t) { t.form.setText(c::kInches, "13"); },
       "Error:  Please recheck your height entry"},
      {"negative inches", [](T& t) { t.form.setText(c::kInches, "-2"); },
       "Error:  Please recheck your height entry"},
      {"6 feet 0 inches",
       [](T& t) {
         t.form.setText(c::kFeet, "6");
         t.form.setText(c::kInches, "0");
       },
       "ERROR   You must enter height in feet and inches"},
      {"no feet", [](T& t) { t.form.setText(c::kFeet, ""); },
       "ERROR   You must enter height in feet and inches"},
      {"20 lb at 19",
       [](T& t) {
         t.type(c::kAge, "19", &PrimaryEntryScreen::ageChanged);
         t.type(c::kWeight, "20", &PrimaryEntryScreen::weightChanged);
       },
       "ERROR:  You must enter recent body weight in pounds"},
      {"0 lb at 18",
       [](T& t) {
         t.type(c::kAge, "18", &PrimaryEntryScreen::ageChanged);
         t.type(c::kWeight, "0", &PrimaryEntryScreen::weightChanged);
       },
       "ERROR:  You must enter recent body weight in pounds"},
      {"801 lb", [](T& t) { t.type(c::kWeight, "801", &PrimaryEntryScreen::weightChanged); },
       "ERROR:  You must enter recent body weight in pounds"},
      {"no smoking choice and no exposure",
       [](T& t) {
         t.form.setChecked(c::kSmokeNo, false);
         t.session.CurrentUser.secondhandSmoke = 0;
       },
       "ERROR:  You must check the smoking Yes or No"},
      {"smoker without cigarettes",
       [](T& t) {
         t.typeSmoker();
         t.type(c::kCigarettes, "", &PrimaryEntryScreen::cigarettesChanged);
       },
       "ERROR: A smoker must enter cigarettes per day smoked"},
      {"smoker without start age",
       [](T& t) {
         t.typeSmoker();
         t.session.CurrentUser.ageStartedSmoking = 0;
       },
       "ERROR:  You must enter age at starting to smoke"},
      {"smoker stopped after today",
       [](T& t) {
         t.typeSmoker();
         t.type(c::kAgeStopped, "41", &PrimaryEntryScreen::ageStoppedChanged);
       },
       "ERROR:  Age Smoking stopped should be at or below present age"},
      {"smoker without inhaling",
       [](T& t) {
         t.typeSmoker();
         t.session.CurrentUser.inhaleAmount = 0;
       },
       " ERROR:   You should enter estimate of amount inhaled"},
      {"smoker inhaling 9, a code from a record typed in before the choices",
       [](T& t) {
         t.typeSmoker();
         t.session.CurrentUser.inhaleAmount = 9;
       },
       "ERROR: You must enter estimate of amount inhaled, 1 to 4"},
      {"exposure 5", [](T& t) { t.session.CurrentUser.secondhandSmoke = 5; },
       "ERROR: You must enter estimate of exposure to smoke, 1 to 4"},
      {"environment 0", [](T& t) { t.session.CurrentUser.environmentCode = 0; },
       "ERROR: You must enter estimate of environment lived in, 1 to 4"},
      {"state of 3 letters",
       [](T& t) { t.type(c::kState, "NYC", &PrimaryEntryScreen::stateChanged); },
       "Please enter 2 letter code for State only"},
      {"no hours at home",
       [](T& t) { t.type(c::kHomeHours, "0", &PrimaryEntryScreen::homeHoursChanged); },
       "ERROR:  You must enter hours per day standing and walking about at home. Also enter "
       "job hours if you have a job"},
  };
  for (const Case& k : cases) {
    typeValidEntries();
    k.change(*this);
    ui.messages.clear();
    screen.continueClicked();
    ASSERT_EQ(ui.messages.size(), 1u) << k.what;
    EXPECT_EQ(ui.messages[0].text, k.message) << k.what;
    EXPECT_EQ(ui.messages[0].title, "Quorvel");
    EXPECT_TRUE(navigator.opened.empty()) << k.what;
    EXPECT_FALSE(saved()) << k.what;
  }
}

TEST_F(PrimaryEntryScreenTest, ChildWeightIsTakenOnlyAtEighteen) {
  typeValidEntries();
  type(c::kAge, "18", &PrimaryEntryScreen::ageChanged);
  type(c::kWeight, "20", &PrimaryEntryScreen::weightChanged);
  screen.continueClicked();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::Exercise});
}

TEST_F(PrimaryEntryScreenTest, TypedValuesAreStoredByTheirRules) {
  screen.prepare();
  UserRecord& user = session.CurrentUser;
  screen.sexClicked('F');
  EXPECT_EQ(user.sexCode.raw(), "F");
  screen.inhaleClicked(4);
  screen.secondhandClicked(2);
  screen.environmentClicked(3);
  EXPECT_EQ(user.inhaleAmount, 4);
  EXPECT_EQ(user.secondhandSmoke, 2);
  EXPECT_EQ(user.environmentCode, 3);

  type(c::kAge, "40", &PrimaryEntryScreen::ageChanged);
  EXPECT_EQ(user.ageNow, 40);
  EXPECT_EQ(yearsBetween(user.birthDate, nowSerial()), 40);
  const double birth = user.birthDate;
  type(c::kAge, "300", &PrimaryEntryScreen::ageChanged);  // beyond a Byte: nothing changes
  EXPECT_EQ(user.ageNow, 40);
  EXPECT_EQ(user.birthDate, birth);
  EXPECT_EQ(form.text(c::kAge), "");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, kEntryError);
  ui.messages.clear();

  type(c::kAgeStarted, "12", &PrimaryEntryScreen::ageStartedChanged);
  EXPECT_EQ(user.ageStartedSmoking, 14);
  type(c::kAgeStarted, "41", &PrimaryEntryScreen::ageStartedChanged);
  EXPECT_EQ(user.ageStartedSmoking, 14);  // refused, the previous value kept
  type(c::kAgeStopped, "9", &PrimaryEntryScreen::ageStoppedChanged);
  EXPECT_EQ(user.ageStoppedSmoking, 120);
  type(c::kAgeStopped, "45", &PrimaryEntryScreen::ageStoppedChanged);
  EXPECT_EQ(user.ageStoppedSmoking, 45);  // pointed out, stored all the same
  type(c::kState, " ny ", &PrimaryEntryScreen::stateChanged);
  EXPECT_EQ(user.stateCode.trimmed(), "NY");
  type(c::kHomeHours, "2.5 hours", &PrimaryEntryScreen::homeHoursChanged);
  EXPECT_FLOAT_EQ(user.homeActiveHours, 2.5f);
  std::vector<std::string> shown;
  for (const auto& message : ui.messages) shown.push_back(message.text);
  EXPECT_EQ(shown, (std::vector<std::string>{"ERROR:  Age is above present age",
                                             "ERROR:  Entered age is above present age"}));
}

TEST_F(PrimaryEntryScreenTest, ValuesBeyondTheirMemberAreRefusedAndEmptied) {
  screen.prepare();
  UserRecord& user = session.CurrentUser;
  user.inhaleAmount = 2;
  user.weightLb = 150;
  user.cigarettesPerDay = 10;
  user.homeActiveHours = 3;
  struct Case {
    const char* box;
    const char* text;
    Event event;
    std::function<double()> member;
  };
  const Case cases[] = {
      {c::kCigarsPipes, "-1", &PrimaryEntryScreen::cigarsPipesChanged,
       [&] { return user.cigarsPipesPerDay; }},
      {c::kWeight, "40000", &PrimaryEntryScreen::weightChanged, [&] { return user.weightLb; }},
      {c::kWeight, "-150", &PrimaryEntryScreen::weightChanged, [&] { return user.weightLb; }},
      {c::kCigarettes, "-5", &PrimaryEntryScreen::cigarettesChanged,
       [&] { return user.cigarettesPerDay; }},
      {c::kHomeHours, "1e39", &PrimaryEntryScreen::homeHoursChanged,
       [&] { return user.homeActiveHours; }},
  };
  for (const Case& k : cases) {
    ui.messages.clear();
    type(k.box, k.text, k.event);
    ASSERT_EQ(ui.messages.size(), 1u) << k.text;
    EXPECT_EQ(ui.messages[0].text, kEntryError);
    EXPECT_EQ(form.text(k.box), "") << k.text;
    EXPECT_EQ(k.member(), 0) << k.text;
  }
}

TEST_F(PrimaryEntryScreenTest, NoForSmokingMeansNoCigarettes) {
  typeValidEntries();
  typeSmoker();
  form.setChecked(c::kSmokeYes, false);
  form.setChecked(c::kSmokeNo, true);
  screen.smokeNoClicked();
  EXPECT_EQ(session.CurrentUser.cigarettesPerDay, 0);
  EXPECT_FALSE(form.enabled(c::kCigarettes));
  EXPECT_FALSE(form.enabled(c::kInhaleLabel));
  EXPECT_EQ(form.text(c::kCigarettes), "20");  // the text stays in the disabled box

  screen.continueClicked();
  ASSERT_TRUE(saved());
  EXPECT_EQ(testing::readUserFile(folder.path())[0].cigarettesPerDay, 0);
  EXPECT_EQ(testing::readUserFile(folder.path())[0].everSmoked, 0);

  form.setChecked(c::kSmokeNo, false);
  form.setChecked(c::kSmokeYes, true);
  screen.smokeYesClicked();  // the count shown counts again
  EXPECT_EQ(session.CurrentUser.cigarettesPerDay, 20);
  EXPECT_EQ(session.CurrentUser.everSmoked, -1);
  EXPECT_TRUE(form.enabled(c::kCigarettes));
}

TEST_F(PrimaryEntryScreenTest, SmokerStopAgesOnContinue) {
  struct Case {
    uint8_t stored;
    uint8_t kept;
  };
  // Both still-smoking codes pass the check; an early stop means still smoking.
  for (const Case& k : {Case{120, 120}, Case{110, 110}, Case{9, 120}, Case{0, 120}, Case{40, 40}}) {
    typeValidEntries();
    typeSmoker();
    session.CurrentUser.ageStoppedSmoking = k.stored;
    navigator.opened.clear();
    screen.continueClicked();
    EXPECT_TRUE(ui.messages.empty()) << int{k.stored};
    EXPECT_EQ(session.CurrentUser.ageStoppedSmoking, k.kept);
    EXPECT_EQ(session.CurrentUser.cigarettesPerDay, 20);
    EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::Exercise});
  }
}

TEST_F(PrimaryEntryScreenTest, WhatIfTrialRefusesAStartBeforeThePresentAgeAndSavesNothing) {
  session.WhatIfMode = 1;
  typeValidEntries();
  typeSmoker();
  screen.continueClicked();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "ERROR: Start smoking age cannot be lower than present age on testing a habit change");
  type(c::kAgeStarted, "40", &PrimaryEntryScreen::ageStartedChanged);
  screen.continueClicked();
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::Exercise});
  EXPECT_FALSE(saved());
}

TEST_F(PrimaryEntryScreenTest, TypedCountryIsKept) {
  typeValidEntries();
  type(c::kCountry, "Canada", &PrimaryEntryScreen::countryChanged);
  screen.continueClicked();
  EXPECT_EQ(testing::readUserFile(folder.path()).at(0).country.trimmed(), "Canada");

  screen.prepare();  // shown again even without a state
  EXPECT_EQ(form.text(c::kCountry), "Canada");
  type(c::kCountry, "", &PrimaryEntryScreen::countryChanged);
  screen.continueClicked();
  EXPECT_EQ(session.CurrentUser.country.trimmed(), "US");
}

TEST_F(PrimaryEntryScreenTest, PrepareShowsTheStoredUser) {
  form.setText(c::kStreet, "left from before");
  UserRecord& user = session.CurrentUser;
  user = testing::makeUser(1, "Bob", "Jones");
  user.weightLb = 180;
  user.heightIn = 70.5f;
  user.everSmoked = -1;
  user.cigarettesPerDay = 15;
  user.ageStartedSmoking = 18;
  user.ageStoppedSmoking = 35;
  user.inhaleAmount = 2;
  user.secondhandSmoke = 3;
  user.stateCode.assign("TX");
  user.country.assign("US");
  user.homeActiveHours = 1.5f;
  screen.prepare();
  EXPECT_EQ(form.geometry(), (ui::Rect{280, 175, 1040, 650}));  // 0.65 of 1600 x 1000
  struct Shown {
    const char* box;
    const char* text;
  };
  for (const Shown& s :
       {Shown{c::kFirstName, "Bob"}, Shown{c::kLastName, "Jones"},
        Shown{c::kAge, "40"}, Shown{c::kWeight, "180"}, Shown{c::kFeet, "5"},
        Shown{c::kInches, "10.5"}, Shown{c::kCigarettes, "15"}, Shown{c::kCigarsPipes, ""},
        Shown{c::kAgeStarted, "18"}, Shown{c::kAgeStopped, "35"}, Shown{c::kState, "TX"},
        Shown{c::kCountry, "US"}, Shown{c::kHomeHours, "1.5"}, Shown{c::kJobHours, ""},
        Shown{c::kStreet, ""}}) {
    EXPECT_EQ(form.text(s.box), s.text) << s.box;
  }
  // The coded entries choose their options: the same codes as the record's.
  for (const char* option : {c::kSexMale, c::kInhaleOptions[1], c::kSecondhandOptions[2]}) {
    EXPECT_TRUE(form.checked(option)) << option;
  }
  for (const char* option : {c::kSexFemale, c::kInhaleOptions[0], c::kSecondhandOptions[3],
                             c::kEnvironmentOptions[0], c::kEnvironmentOptions[3]}) {
    EXPECT_FALSE(form.checked(option)) << option;
  }
  EXPECT_TRUE(form.checked(c::kSmokeYes));
  EXPECT_FALSE(form.checked(c::kSmokeNo));
  EXPECT_TRUE(form.enabled(c::kAgeStopped));

  user.everSmoked = 0;
  user.cigarettesPerDay = 0;
  screen.prepare();
  EXPECT_TRUE(form.checked(c::kSmokeNo));
  EXPECT_FALSE(form.checked(c::kSmokeYes));
  EXPECT_FALSE(form.enabled(c::kAgeStopped));
  EXPECT_EQ(form.text(c::kCigarettes), "");
}

TEST_F(PrimaryEntryScreenTest, FailedSaveIsReportedAndTheScreenStays) {
  typeValidEntries();
  {
    testing::FileSizeLimit limit(100);  // the record needs 529 bytes
    screen.continueClicked();
  }
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_FALSE(ui.messages[0].text.empty());
  EXPECT_TRUE(navigator.opened.empty());
}

}  // namespace
}  // namespace quorvel
