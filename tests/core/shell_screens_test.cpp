// The start screen, the tour window and the user-selection screen driven
// through the scripted adapter, as a person would click through them.
#include "shell/screen_registry.h"
#include "shell/screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "records/file_names.h"
#include "shell/user_store.h"
#include "test_helpers.h"
#include "ui/scripted_ui.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
namespace sel = selection_controls;
namespace tour = tour_controls;
using testing::makeUser;
using testing::TempFolder;

class ShellScreensTest : public ::testing::Test {
 protected:
  ShellScreensTest() : screens(session, ui, forms) {
    session.DataFolder = folder.path();
    session.ShippedFolder = QUORVEL_TEST_SHARE_DIR;
  }

  // The program starts, then "Start the Program".
  void startProgram() {
    screens.open(ScreenId::Start);
    screens.get<StartScreen>().startProgram();
  }

  void choose(int row) {
    selection.setCurrentRow(sel::kNames, row);
    screens.get<SelectionScreen>().chooseRow(row);
  }

  std::vector<std::string> listed() const { return selection.items(sel::kNames); }

  TempFolder folder;
  Session session;
  ui::ScriptedUi ui;
  testing::FakeForms forms;
  ui::FakeForm& start = forms.form(ScreenId::Start);
  ui::FakeForm& selection = forms.form(ScreenId::UserSelection);
  ui::FakeForm& tourForm = forms.form(ScreenId::Tour);
  Screens screens;
};

TEST_F(ShellScreensTest, ProgramStartResetsSharedValuesAndSizesTheStartScreen) {
  session.DemoMode = 1;
  session.BaselineWellDays = 12;
  screens.open(ScreenId::Start);
  EXPECT_EQ(session.DemoAge, 50);
  EXPECT_EQ(session.DemoMode, 0);
  EXPECT_EQ(session.BaselineWellDays, 0);
  EXPECT_TRUE(start.isVisible());
  EXPECT_EQ(start.geometry(), (ui::Rect{296, 185, 1008, 630}));  // 0.63 of 1600 x 1000
  EXPECT_EQ(start.title(), "MORE WELL-DAYS FORECAST a HEALHIER and BETTER QUORVEL");
}

TEST_F(ShellScreensTest, DemoTourContinueListsTheTwoAveragePeople) {
  screens.open(ScreenId::Start);
  screens.get<StartScreen>().startDemoProgram();
  EXPECT_FALSE(start.isVisible());
  EXPECT_TRUE(tourForm.isVisible());
  EXPECT_EQ(session.HelpTopic, HelpTopic::Demo);
  EXPECT_EQ(tourForm.text(tour::kHeading), "WELCOME to the QUORVEL PROGRAM" + std::string(22, ' '));
  EXPECT_TRUE(tourForm.visible(tour::kAgeBox));

  screens.get<TourScreen>().continueClicked();
  EXPECT_FALSE(tourForm.isVisible());
  EXPECT_TRUE(selection.isVisible());
  EXPECT_EQ(listed(), (std::vector<std::string>{"Avg US Man Age  50", "Avg US Woman Age  50"}));
  EXPECT_EQ(selection.text(sel::kMode), "DEMO Program in Use");
  EXPECT_FALSE(selection.visible(sel::kDemoProgram));
  EXPECT_FALSE(selection.visible(sel::kShowHelp));
}

TEST_F(ShellScreensTest, DemoAgeBoxSetsTheListedAge) {
  screens.open(ScreenId::Start);
  screens.get<StartScreen>().startDemoProgram();
  struct Case {
    std::string typed;
    std::string man;
  };
  for (const Case& c : {Case{"65", "Avg US Man Age  65"}, Case{"", "Avg US Man Age  50"},
                        Case{"7", "Avg US Man Age  50"}}) {
    screens.get<TourScreen>().demoAgeChanged(c.typed);
    screens.get<TourScreen>().continueClicked();
    EXPECT_EQ(listed().at(0), c.man) << c.typed;
  }
  screens.get<TourScreen>().demoAgeChanged("300");  // more than the record can hold
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(tourForm.text(tour::kAgeBox), "");
  EXPECT_EQ(session.DemoAge, 0);
}

TEST_F(ShellScreensTest, DemoModeWritesNothing) {
  testing::writeUserFile(folder.path(), {makeUser(1, "Ann", "One")});
  const std::vector<std::string> before = folder.fileNames();
  screens.open(ScreenId::Start);
  screens.get<StartScreen>().startDemoProgram();
  screens.get<TourScreen>().continueClicked();
  choose(0);
  ui.answers = {true};
  screens.get<SelectionScreen>().deleteUser();
  screens.get<SelectionScreen>().newUser();
  EXPECT_EQ(folder.fileNames(), before);
  EXPECT_EQ(testing::readUserFile(folder.path()).size(), 1u);
}

TEST_F(ShellScreensTest, EmptyUserFileStartsAFirstUser) {
  startProgram();
  EXPECT_EQ(session.CurrentUserNumber, 1);
  EXPECT_EQ(session.UserFileNumber, 1);
  EXPECT_EQ(session.CurrentUser.slotInUse, 1);
  EXPECT_TRUE(forms.form(ScreenId::PrimaryEntry).isVisible());
  EXPECT_FALSE(selection.isVisible());
  EXPECT_TRUE(listed().empty());
  EXPECT_TRUE(fs::exists(folder / "LifeUserFile"));  // opening creates it empty
}

TEST_F(ShellScreensTest, ListMapsEachRowToItsRecord) {
  testing::writeUserFile(folder.path(),
                         {makeUser(1, "Ann", "One"), BlankUser, makeUser(3, "Cy", "Three")});
  startProgram();
  EXPECT_EQ(listed(), (std::vector<std::string>{"Ann One", "Cy Three"}));
  choose(1);
  EXPECT_EQ(session.CurrentUserNumber, 3);
  EXPECT_EQ(session.CurrentUser.firstName.trimmed(), "Cy");
  EXPECT_EQ(selection.text(sel::kMode), "User Program Accessed");
}

TEST_F(ShellScreensTest, ComputeResultsEnabledOnlyWithActivityEntered) {
  UserRecord active = makeUser(2, "Bo", "Active");
  active.exerciseTotal = 500;
  testing::writeUserFile(folder.path(), {makeUser(1, "Ann", "Idle"), active});
  startProgram();
  EXPECT_FALSE(selection.enabled(sel::kEnterEdit));
  EXPECT_FALSE(selection.enabled(sel::kShowHelp));
  choose(0);
  EXPECT_FALSE(selection.enabled(sel::kComputeResults));
  EXPECT_TRUE(selection.enabled(sel::kEnterEdit));
  EXPECT_TRUE(selection.enabled(sel::kShowHelp));
  choose(1);
  EXPECT_TRUE(selection.enabled(sel::kComputeResults));
}

TEST_F(ShellScreensTest, ComputeResultsWorksOutCaloriesAndNames) {
  UserRecord woman = makeUser(1, "Eve", "Doe");
  woman.sexCode.assign("F");
  woman.ageNow = 40;
  woman.weightLb = 150;
  woman.heightIn = 64;
  woman.exerciseCalories = 200;
  woman.occupationalCalories = 300;
  woman.suppCalciumMg = 500;
  testing::writeUserFile(folder.path(), {woman});
  startProgram();
  choose(0);
  screens.get<SelectionScreen>().computeResults();
  EXPECT_EQ(session.BasalCalories, 1154);
  EXPECT_EQ(session.AverageCalories, 1654);
  EXPECT_EQ(session.HasSupplements, 1);
  EXPECT_EQ(session.Body.CalciumNeedMg, 960);  // 10 x Int(100 / (141 / 150 / 0.91))
  EXPECT_EQ(session.ComputeResultsPath, 1);
  EXPECT_EQ(session.DiseaseNames[7], "Genital Cancer      ");
  EXPECT_EQ(session.DiseaseNames[17], "Other Accidents,etc ");
  EXPECT_EQ(session.DiseaseGroupNames[3], "All Causes          ");
  // The diet comes next: the forecast starts from the diet screens.
  EXPECT_TRUE(forms.forms[ScreenId::DietChoice].isVisible());
}

// A record naming another user's files: said once when chosen, and the
// forecast and the entry screens use the chosen user's own files after.
TEST_F(ShellScreensTest, ChoosingARecordThatNamesAnotherUsersFilesSaysSo) {
  testing::writeUserFile(folder.path(), {makeUser(2, "Ann", "One"), makeUser(2, "Bob", "Two")});
  startProgram();
  choose(0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, slotDamageMessage(1, 2));
  screens.get<SelectionScreen>().computeResults();
  EXPECT_EQ(session.UserFileNumber, 1);
  EXPECT_EQ(session.CurrentUser.slotInUse, 1);
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(ShellScreensTest, DeleteAsksByNameAndNeedsAChoice) {
  testing::writeUserFile(folder.path(), {makeUser(1, "Ann", "One"), makeUser(2, "Bob", "Two")});
  startProgram();
  screens.get<SelectionScreen>().deleteUser();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "ERROR:  You must select a user to Delete");

  choose(1);
  ui.answers = {false};
  screens.get<SelectionScreen>().deleteUser();
  EXPECT_EQ(ui.questions.back().text, "Are you sure you wish to delete Bob Two");
  EXPECT_EQ(ui.presets.back(), ui::Preset::No);  // Enter deletes nobody
  EXPECT_EQ(listed().size(), 2u);

  ui.answers = {true};
  screens.get<SelectionScreen>().deleteUser();
  EXPECT_EQ(listed(), std::vector<std::string>{"Ann One"});
  EXPECT_EQ(testing::readUserFile(folder.path()).size(), 1u);
}

TEST_F(ShellScreensTest, DeletingTheLastUserStartsTheNextFromBlank) {
  UserRecord ann = makeUser(1, "Ann", "One");
  ann.weightLb = 140;
  testing::writeUserFile(folder.path(), {ann});
  startProgram();
  choose(0);
  ui.answers = {true};
  screens.get<SelectionScreen>().deleteUser();
  EXPECT_EQ(session.CurrentUserNumber, 1);
  EXPECT_EQ(session.CurrentUser.weightLb, 0);
  EXPECT_EQ(session.CurrentUser.firstName.trimmed(), "");
  EXPECT_TRUE(forms.form(ScreenId::PrimaryEntry).isVisible());
}

TEST_F(ShellScreensTest, MoreThanAHundredUsersAreAllListed) {
  std::vector<UserRecord> users;
  for (int i = 1; i <= 120; ++i) users.push_back(makeUser(i, "Person", std::to_string(i)));
  testing::writeUserFile(folder.path(), users);
  startProgram();
  ASSERT_EQ(listed().size(), 120u);
  choose(119);
  EXPECT_EQ(session.CurrentUserNumber, 120);
  screens.get<SelectionScreen>().newUser();
  EXPECT_EQ(session.CurrentUserNumber, 121);
}

TEST_F(ShellScreensTest, ResetWellDaysShownOnlyWithABaseline) {
  testing::writeUserFile(folder.path(), {makeUser(1, "Ann", "One")});
  startProgram();
  EXPECT_FALSE(selection.visible(sel::kResetRisks));
  session.BaselineWellDays = 9000;
  screens.get<SelectionScreen>().prepareUserSelection();
  EXPECT_TRUE(selection.visible(sel::kResetRisks));
  EXPECT_EQ(selection.text(sel::kResetRisks), "Reset Well-Days");
  screens.get<SelectionScreen>().resetRisks();
  EXPECT_EQ(session.BaselineWellDays, 0);
  EXPECT_EQ(selection.text(sel::kResetRisks), "Well-Days & Risks Reset");
}

TEST_F(ShellScreensTest, HelpTourPagesAndExit) {
  testing::writeUserFile(folder.path(), {makeUser(1, "Ann", "One")});
  startProgram();
  choose(0);
  screens.get<SelectionScreen>().showHelp();
  EXPECT_EQ(session.HelpTourOn, 1);
  EXPECT_TRUE(selection.isVisible());  // the selection screen stays
  EXPECT_FALSE(tourForm.visible(tour::kAgeBox));
  EXPECT_EQ(tourForm.title(), "THE QUORVEL PROGRAM ONLINE HELP" + std::string(24, ' '));

  screens.get<TourScreen>().trigger(TourPageId::DiseaseChanges, false);
  EXPECT_EQ(tourForm.geometry(), (ui::Rect{1, 1, 800, 500}));  // half the screen, top-left
  EXPECT_EQ(tourForm.title(), "QUORVEL ONLINE HELP" + std::string(25, ' '));
  EXPECT_EQ(tourForm.text(tour::kPageButton), "See Nutrient Changes");
  EXPECT_FALSE(tourForm.visible(tour::kAreas[4]));
  EXPECT_TRUE(tourForm.visible(tour::kExitHelp));

  screens.get<TourScreen>().exitHelpClicked();  // in user mode this ends the tour
  EXPECT_EQ(session.HelpTourOn, 0);
  screens.get<TourScreen>().trigger(TourPageId::DietAnalysis, false);
  EXPECT_FALSE(tourForm.isVisible());
}

// The tour page sits at the top left; a working window opened in the normal
// state while it shows goes to the bottom-right corner, and the page stays.
TEST_F(ShellScreensTest, AWindowOpenedBesideTheTourGoesToTheBottomRight) {
  screens.open(ScreenId::Start);
  screens.get<StartScreen>().startDemoProgram();
  screens.get<TourScreen>().continueClicked();
  EXPECT_FALSE(tourForm.isVisible());
  EXPECT_EQ(selection.geometry(), (ui::Rect{280, 175, 1040, 650}));  // centred: no tour shown

  screens.get<TourScreen>().trigger(TourPageId::Results, true);
  ASSERT_TRUE(tourForm.isVisible());
  EXPECT_EQ(tourForm.geometry(), (ui::Rect{1, 1, 800, 500}));
  screens.open(ScreenId::UserSelection);
  EXPECT_EQ(selection.geometry(), (ui::Rect{560, 350, 1040, 650}));
  EXPECT_TRUE(tourForm.isVisible());
}

TEST_F(ShellScreensTest, ExitDemoHelpInDemoModeOnlyHidesTheWindow) {
  screens.open(ScreenId::Start);
  screens.get<StartScreen>().startDemoProgram();
  screens.get<TourScreen>().trigger(TourPageId::DietAnalysis, false);
  screens.get<TourScreen>().exitHelpClicked();
  EXPECT_FALSE(tourForm.isVisible());
  screens.get<TourScreen>().trigger(TourPageId::FoodValued, false);
  EXPECT_TRUE(tourForm.isVisible());
  EXPECT_EQ(session.TourPage, TourPageId::FoodValued);
}

TEST_F(ShellScreensTest, RestartEntriesLeavesDemoMode) {
  testing::writeUserFile(folder.path(), {makeUser(1, "Ann", "One")});
  screens.open(ScreenId::Start);
  screens.get<StartScreen>().startDemoProgram();
  screens.get<TourScreen>().continueClicked();
  screens.get<SelectionScreen>().restartEntries();
  EXPECT_EQ(session.DemoMode, 0);
  EXPECT_EQ(listed(), std::vector<std::string>{"Ann One"});
}

// The registry knows which screens this build has: the tour's page buttons to
// the diet analyses and the deficiency screen's nutrient buttons show once
// their screens are in, so no button leads nowhere.
TEST(ScreenRegistry, ButtonsToScreensThisBuildLacksAreHidden) {
  Session session;
  ui::ScriptedUi ui;
  testing::FakeForms forms;
  Screens screens(session, ui, forms);
  EXPECT_TRUE(screens.available(ScreenId::HelpViewer));
  EXPECT_TRUE(screens.available(ScreenId::DiseaseAnalysis));
  EXPECT_TRUE(screens.available(ScreenId::AntioxidantView));
  for (const TourPageId page : {TourPageId::NutrientChanges, TourPageId::DiseaseChanges}) {
    screens.get<TourScreen>().trigger(page, true);
    EXPECT_EQ(forms.forms[ScreenId::Tour].text(tour_controls::kPageButton),
              page == TourPageId::NutrientChanges ? "See Disease Changes" : "See Nutrient Changes");
    EXPECT_TRUE(forms.forms[ScreenId::Tour].visible(tour_controls::kPageButton));
  }
  screens.open(ScreenId::Deficiency);
  EXPECT_TRUE(forms.forms[ScreenId::Deficiency].visible(deficiency_controls::kAntioxidants));
  // No diet entered: no summary of its foods to open.
  EXPECT_FALSE(forms.forms[ScreenId::Deficiency].visible(deficiency_controls::kDietSummary));
  session.Diet.DietLines.resize(1);
  screens.open(ScreenId::Deficiency);
  EXPECT_TRUE(forms.forms[ScreenId::Deficiency].visible(deficiency_controls::kDietSummary));
  EXPECT_TRUE(ui.messages.empty());
}

// Every screen id is registered once with a window of its own name; each
// registered screen opens on the demo man without a message and shows its own
// window.
TEST_F(ShellScreensTest, EveryScreenIsRegisteredOnceAndOpens) {
  // Every screen is built: each id has its screen.
  std::set<std::string> names;
  for (const auto& entry : screens.registered()) {
    EXPECT_TRUE(names.insert(entry.objectName).second) << entry.objectName;
  }
  for (int id = 0; id <= static_cast<int>(ScreenId::DietWeightView); ++id) {
    EXPECT_TRUE(screens.available(static_cast<ScreenId>(id))) << id;
  }
  EXPECT_EQ(screens.registered().size(), names.size());

  screens.open(ScreenId::Start);
  screens.get<StartScreen>().startDemoProgram();
  screens.get<TourScreen>().continueClicked();
  choose(0);
  screens.get<SelectionScreen>().enterOrEdit();
  for (const auto& entry : screens.registered()) {
    for (auto& [id, form] : forms.forms) form.hide();
    screens.open(entry.id);
    EXPECT_TRUE(forms.form(entry.id).isVisible()) << entry.objectName;
  }
  EXPECT_EQ(screens.unregisteredRequests(), 0);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
}

}  // namespace
}  // namespace quorvel
