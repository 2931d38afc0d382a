// The main results screen driven as a person would: forecasts of the two
// average people on the shipped rate tables, the age-ahead box, the views and
// the buttons that try changes.
#include "results/results_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/life_table.h"
#include "engine/rate_tables.h"
#include "entry/smoke_weight_screen.h"
#include "records/cp1252.h"
#include "shell/user_store.h"
#include "test_helpers.h"
#include "ui/scripted_ui.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
namespace c = results_controls;

// Record numbers in the shipped demo file. chooseDemo stores them as CurrentUserNumber with
// DemoMode set, and the tests tell the woman from the man by comparing against kDemoWoman.
constexpr int kDemoMan = 1;
constexpr int kDemoWoman = 2;

// Each test gets a fresh data folder and a fresh copy of the shipped files, a scripted UI that
// records messages, reports and save answers, fake forms and a navigator that records the screens
// it opens. Members are built in declaration order, so tour and weightChange are declared before
// screen, which takes references to both.
class ResultsScreenTest : public ::testing::Test {
 protected:
  // The body runs after every member is built, so both folders exist when their paths go into the
  // session, and the shipped copy is filled before any test opens a user.
  ResultsScreenTest() {
    session.DataFolder = folder.path();
    session.ShippedFolder = shipped.path();
    testing::installRateTables(shipped.path());
    testing::installDemoFile(shipped.path());
    testing::installDietFiles(shipped.path());
  }

  // The selection screen's choice of an average person, as a new start.
  void chooseDemo(int record) {
    // DemoMode 1 with WhatIfMode 0 makes the open a fresh start on a demo record rather than a
    // what-if change. A failed ASSERT here returns only from this helper, not from the calling
    // test.
    session.DemoMode = 1;
    session.WhatIfMode = 0;
    session.CurrentUserNumber = record;
    ASSERT_TRUE(OpenUser(session).ok());
  }

  // prepare computes and displays the forecast and reports any failure through ui, so an empty
  // message list means the forecast ran. The streamed front() is evaluated only when the check
  // fails, so it never touches an empty list.
  void forecastDemo(int record) {
    chooseDemo(record);
    screen.prepare();
    ASSERT_TRUE(ui.messages.empty()) << ui.messages.front().text;
  }

  // The box text is set before the handler is called, as a keystroke would, so what the form holds
  // agrees with the argument the handler sees.
  void typeAgeAhead(std::string_view text) {
    form.setText(c::kAgeAhead, text);
    screen.ageAheadChanged(text);
  }

  // The lines currently held by the results list control, read fresh on each call so that a test
  // can compare views before and after a click.
  std::vector<std::string> list() const { return form.items(c::kList); }

  testing::TempFolder folder;
  testing::TempFolder shipped;  // a copy of the program's read-only files, which a test may damage
  Session session;
  ui::ScriptedUi ui;
  ui::FakeForm form;
  ui::FakeForm tourForm;
  ui::FakeForm weightForm;
  // The navigator starts out lacking the deficiency screen, which is why the Diet Analysis button
  // in kHiddenButtons is expected to stay hidden. DietAnalysisShowsWhenItsScreenIsThere changes
  // this set.
  testing::RecordingNavigator navigator{{ScreenId::Deficiency}};
  TourScreen tour{session, ui, tourForm, navigator};
  SmokeWeightScreen weightChange{session, ui, weightForm, navigator};
  // The weight screen is passed by pointer and the tour by reference.
  // WeightChangeRecomputesOnlyWhenAsked drives weightChange directly between two prepare calls.
  ResultsScreen screen{session, ui, form, navigator, tour, &weightChange};
};

// Buttons to the screens the fixture's navigator lacks.
constexpr const char* kHiddenButtons[] = {c::kDietAnalysis};
// Buttons that every demo forecast is expected to show, for the man and the woman alike.
constexpr const char* kDietButtons[] = {c::kAnotherDiet, c::kVsOtherDiet, c::kValueFood,
                                        c::kValueSupplements};

// Runs both demo people and checks that the engine's figures fall in plausible ranges and that the
// main view's lines, labels and buttons match the person's sex.
TEST_F(ResultsScreenTest, TheAveragePeopleGetAPlausibleForecast) {
  for (const int record : {kDemoMan, kDemoWoman}) {
    const bool woman = record == kDemoWoman;
    // Without these resets the woman's run would be compared with the man's baseline and would get
    // change lines, so the seven-line check below would fail.
    session.BaselineWellDays = 0;  // each is the first forecast of a run
    session.GroupRisksStored = 0;
    forecastDemo(record);
    const Engine& e = session.Forecast;
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.title(), "MAIN RESULTS from QUORVEL #3");
    EXPECT_GT(e.MedianDeathAge, 75);
    EXPECT_LT(e.MedianDeathAge, 90);
    // The 0.01 margin allows for rounding when both medians come out equal.
    EXPECT_GE(e.MedianDeathAgeGood, e.MedianDeathAge - 0.01);  // good habits never shorten life
    for (int cause = 1; cause <= kLastCause; ++cause) {
      // Every risk, both now and under good habits, over the period and over a lifetime, must be a
      // probability from 0 to 1. The float arrays are widened to double so the list has one type.
      for (const double risk :
           {static_cast<double>(e.IncidenceRiskNow[cause]), e.DeathRiskNow[cause],
            static_cast<double>(e.IncidenceRiskGood[cause]), e.DeathRiskGood[cause],
            e.LifetimeIncidenceRiskNow[cause], e.LifetimeDeathRiskNow[cause]}) {
        EXPECT_GE(risk, 0) << "cause " << cause;
        EXPECT_LE(risk, 1) << "cause " << cause;
      }
    }
    // Well days must exceed ten years and stay within the days from 50 to the median death age.
    // For example, a median of 80 gives a ceiling of 365.25 × 30 + 1 = 10958.5.
    EXPECT_GT(e.WellDaysNow, 365.25 * 10);
    EXPECT_LT(e.WellDaysNow, 365.25 * (e.MedianDeathAge - 50) + 1);

    const std::vector<std::string> lines = list();
    ASSERT_EQ(lines.size(), 7u);  // first forecast of the run: no change lines
    // The heading starts with thirteen spaces for men and twelve for women: one space fewer for a
    // word two letters longer.
    EXPECT_EQ(lines[0], std::string(woman ? 12 : 13, ' ') + "DURING 10 YEARS to AGE 60 FOR " +
                            (woman ? "WOMEN" : "MEN") + " of AGE 50");
    // The first 21 characters hold the label column, so the comparison covers only the two column
    // headings.
    EXPECT_EQ(lines[1].substr(21), "AVERAGE HEALTH RISKS  RISKS at GOOD HABITS");
    EXPECT_EQ(lines[3].substr(0, 14), " Heart Disease");
    EXPECT_EQ(lines[6].substr(0, 18), " Cancer,All Causes");
    EXPECT_EQ(form.text(c::kTitleLine).substr(0, 58),
              "% RISKS of MAJOR DISEASE of a POPULATION of AGE 50 HAVING ");
    EXPECT_EQ(form.text(c::kWellDaysNow).substr(0, 39), "Basic Risks and Habits provide a likely");
    // The first forecast of a run stores its rounded well days as the baseline that later
    // recomputations are compared with.
    EXPECT_EQ(session.BaselineWellDays, std::lround(e.WellDaysNow));

    // Only the woman sees the female-factors button, and the prostate label is renamed for her.
    EXPECT_EQ(form.visible(c::kFemaleFactors), woman);
    EXPECT_EQ(form.text(c::kProstateCancer), woman ? "Genital Cancer" : "Prostate Cancer");
    for (const char* button : kHiddenButtons) EXPECT_FALSE(form.visible(button)) << button;
    for (const char* button : kDietButtons) EXPECT_TRUE(form.visible(button)) << button;
    EXPECT_TRUE(form.visible(c::kMoreHelp));
    EXPECT_TRUE(form.visible(c::kWeightSmoking));
    EXPECT_TRUE(form.visible(c::kAgeAhead));
  }
}

// Entering what-if mode through the exercise button and preparing again with unchanged inputs must
// change the title to a change heading with the age and compare the result with the stored
// baseline.
TEST_F(ResultsScreenTest, ARecomputationIsTitledAsAChangeAndComparedWithTheBaseline) {
  forecastDemo(kDemoMan);
  screen.exerciseClicked();
  EXPECT_EQ(session.WhatIfMode, 1);
  screen.prepare();  // the exercise screen returns with no change
  EXPECT_EQ(form.title(), " 50DIET or HABIT CHANGE at AGE            MAIN RESULTS from QUORVEL #3");
  const std::string first = form.text(c::kWellDaysNow);
  EXPECT_EQ(first.substr(first.find(".  ") + 3),
            "        Difference from Initial Entry is Not Significant");
  // With nothing changed, the difference from the baseline is zero, which the well-days line
  // reports as not significant.
  EXPECT_EQ(screen.wellDaysChange(), 0);
}

TEST_F(ResultsScreenTest, AForecastThatCannotStartReturnsToTheSelection) {
  chooseDemo(kDemoMan);
  // The demo man's forecast needs the death-rate file named by deathRateFileName(false), so
  // removing it from the shipped copy makes the forecast fail to start.
  fs::remove(shipped / deathRateFileName(false));
  form.show();  // the navigator shows the screen before preparing it
  screen.prepare();
  // Exactly one message is shown, it names the missing file, the selection screen is opened and
  // the results screen is hidden.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("missing"), std::string::npos) << ui.messages[0].text;
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::UserSelection});
  EXPECT_FALSE(form.isVisible());
}

TEST_F(ResultsScreenTest, AgeAheadBox) {
  forecastDemo(kDemoMan);
  const std::vector<std::string> before = list();

  // The demo person is 50, so 45 is refused and the stored age ahead keeps its default of 60, the
  // age in the first heading line.
  typeAgeAhead("45");
  EXPECT_EQ(ui.messages.back().text, "ERROR:  Age must be above present age");
  EXPECT_EQ(session.AgeAhead, 60);
  // An age too high is refused with its own message, and the box is emptied.
  typeAgeAhead("150");
  EXPECT_EQ(ui.messages.back().text, kAgeAheadTooHighMessage);
  EXPECT_EQ(form.text(c::kAgeAhead), "");
  EXPECT_EQ(session.AgeAhead, 60);

  // 12 passes the box (the test starts above 15) but the forecast refuses it.
  ui.messages.clear();
  // The box only checks the value against the present age and the upper limit, so 12 is stored and
  // the button label switches to computing at revised ages.
  typeAgeAhead("12");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(session.AgeAhead, 12);
  EXPECT_EQ(form.text(c::kChangeAges), "Compute Risk at Above Revised Ages");
  // The forecast refuses 12. The list keeps the old lines, the stored age ahead goes back to the
  // 60 on display, and the button gets its first label again.
  screen.changeAgesClicked();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, kAgeAheadMessage);
  EXPECT_EQ(list(), before);
  EXPECT_EQ(session.AgeAhead, 60);  // as the results on display
  EXPECT_EQ(form.text(c::kChangeAges), "Change Age Ahead for Above Risk Estimates");

  // 70 is accepted: the heading becomes 20 years to age 70, AgeAheadEdited is cleared, and no
  // other screen is opened.
  typeAgeAhead("70");
  screen.changeAgesClicked();
  EXPECT_EQ(list()[0], std::string(13, ' ') + "DURING 20 YEARS to AGE 70 FOR MEN of AGE 50");
  EXPECT_EQ(list().size(), 7u);  // the changed age ahead starts a new comparison
  const std::string first = form.text(c::kWellDaysNow);
  EXPECT_EQ(first.substr(first.size() - 3), ".  ");  // no comparison with the baseline
  EXPECT_EQ(session.AgeAheadEdited, 0);
  EXPECT_TRUE(navigator.opened.empty());

  // The instruction label is hidden until the button is clicked with nothing typed.
  EXPECT_FALSE(form.visible(c::kAgeAheadLabel));
  screen.changeAgesClicked();  // nothing typed: only shows what to do
  EXPECT_TRUE(form.visible(c::kAgeAheadLabel));
  EXPECT_EQ(form.text(c::kAgeAheadLabel), "Enter Age Ahead to Compute New Risks");
}

// A table of change buttons. Each case gives the sex to set, the screen expected to open
// (UserSelection meaning none), and whether the results form stays visible.
TEST_F(ResultsScreenTest, ChangeButtonsOpenTheEntryScreensInWhatIfMode) {
  struct Case {
    void (ResultsScreen::*click)();
    bool woman;
    ScreenId opens;  // UserSelection: nothing opens
    bool staysVisible;
    bool clearsPassFlag;
  };
  for (const Case& k : {
           Case{&ResultsScreen::weightSmokingClicked, false, ScreenId::SmokeWeight, true, true},
           Case{&ResultsScreen::exerciseClicked, false, ScreenId::Exercise, false, true},
           Case{&ResultsScreen::otherFactorsClicked, false, ScreenId::OtherTests, false, true},
           Case{&ResultsScreen::femaleFactorsClicked, true, ScreenId::Female, false, true},
           Case{&ResultsScreen::exploreHabitsClicked, true, ScreenId::Female, false, false},
           Case{&ResultsScreen::exploreHabitsClicked, false, ScreenId::UserSelection, true, false},
       }) {
    // Each case starts from the main view, outside what-if mode, with a maximized window, so the
    // state checked afterwards comes from this click alone.
    session.IsFemale = k.woman ? 1 : 0;
    session.WhatIfMode = 0;
    session.Forecast.GoodHabitsPassDone = 1;
    navigator.opened.clear();
    form.show();
    form.setWindowState(ui::WindowState::Maximized);
    (screen.*k.click)();
    // For a man, exploreHabitsClicked opens nothing, so the what-if and window checks do not apply
    // to that case.
    if (k.opens == ScreenId::UserSelection) {
      EXPECT_TRUE(navigator.opened.empty());
      continue;
    }
    EXPECT_EQ(navigator.opened, std::vector<ScreenId>{k.opens});
    EXPECT_EQ(form.isVisible(), k.staysVisible);
    EXPECT_EQ(session.WhatIfMode, 1);
    EXPECT_TRUE(session.TrialActive);  // the changes go into a trial record
    // The maximized window state is recorded as 2 in the session before the entry screen takes
    // over.
    EXPECT_EQ(session.SavedWindowState, 2);
  }
}

// From the main view, Return leaves what-if mode, opens the selection screen and hides both the
// results form and the tour form.
TEST_F(ResultsScreenTest, ReturnLeavesWhatIfModeForTheSelection) {
  forecastDemo(kDemoMan);
  tourForm.show();
  screen.returnClicked();
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::UserSelection});
  EXPECT_EQ(session.WhatIfMode, 0);
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(tourForm.isVisible());
}

// The all-diseases view lists three header lines and 18 causes, sorted first by disease risk and,
// after Return, by death risk, with buttons relabelled and the main-view controls hidden.
TEST_F(ResultsScreenTest, AllCausesViewSortsByDiseaseThenByDeath) {
  forecastDemo(kDemoMan);
  const Engine& e = session.Forecast;
  const std::string causeNames = [&] {
    std::string names;
    for (int cause = 1; cause <= kLastCause; ++cause) names += session.DiseaseNames[cause];
    return names;
  }();
  // Columns 2 to 21 of the fourth line hold the name of the first cause row. sortedCauses is
  // indexed from 1, like the cause arrays.
  const auto firstRowName = [&] { return list()[3].substr(2, 20); };

  screen.listAllClicked();
  ASSERT_EQ(list().size(), 3u + 18u);
  EXPECT_EQ(screen.sortMode(), ResultsSort::ByDisease);
  EXPECT_EQ(firstRowName(), session.DiseaseNames[sortedCauses(e, ResultsSort::ByDisease)[1]]);
  EXPECT_EQ(form.text(c::kListAll), "To Main Results");
  EXPECT_EQ(form.text(c::kReturn), "Sort on Death Rates");
  for (const char* control : {c::kWeightSmoking, c::kExercise, c::kOtherFactors, c::kAgeAhead,
                              c::kHelpInfo, c::kChangeAges, c::kWellDaysNow, c::kWellDaysGood}) {
    EXPECT_FALSE(form.visible(control)) << control;
  }

  screen.returnClicked();  // sorts instead of leaving
  EXPECT_TRUE(navigator.opened.empty());
  EXPECT_EQ(screen.sortMode(), ResultsSort::ByDeath);
  EXPECT_EQ(firstRowName(), session.DiseaseNames[sortedCauses(e, ResultsSort::ByDeath)[1]]);
  EXPECT_EQ(form.text(c::kReturn), "Return to Start Menu");
  // A second click in the same place must not leave the results by surprise:
  // the button is away until the main view, "To Main Results" leads back.
  EXPECT_FALSE(form.visible(c::kReturn));
  EXPECT_TRUE(form.visible(c::kListAll));

  // Back in the main view, the list has seven lines again, Return is visible with its start-menu
  // label, and the hidden buttons stay hidden.
  screen.listAllClicked();
  EXPECT_EQ(list().size(), 7u);
  EXPECT_EQ(form.text(c::kReturn), "Return to Start");
  EXPECT_TRUE(form.visible(c::kReturn));
  EXPECT_EQ(form.text(c::kHelpInfo), "Information");
  EXPECT_TRUE(form.visible(c::kWeightSmoking));
  for (const char* button : kHiddenButtons) EXPECT_FALSE(form.visible(button)) << button;
}

// The help button opens the tour on the results page and clears the baseline and stored group
// risks. The session is left in what-if mode with the results form still shown.
TEST_F(ResultsScreenTest, HelpInfoStartsTheHelpTourOnPage4) {
  forecastDemo(kDemoMan);
  session.GroupRisksStored = 1;
  screen.helpInfoClicked();
  EXPECT_TRUE(tourForm.isVisible());
  EXPECT_EQ(session.TourPage, TourPageId::Results);
  EXPECT_EQ(session.HelpTourOn, 1);
  EXPECT_EQ(session.BaselineWellDays, 0);
  EXPECT_EQ(session.GroupRisksStored, 0);
  EXPECT_EQ(session.WhatIfMode, 1);
  EXPECT_TRUE(form.isVisible());
}

// "Diet Analysis" shows once the registry has the screen it opens: the diet
// summary while a summary is compared, else the deficiency screen.
TEST_F(ResultsScreenTest, DietAnalysisShowsWhenItsScreenIsThere) {
  // For each comparison mode, the button is first checked hidden while both target screens are
  // lacking, then shown once they are present; clicking it hides the results and opens the screen
  // chosen by the mode.
  for (const auto compared : {DietCompare::None, DietCompare::Summary}) {
    const ScreenId target =
        compared == DietCompare::Summary ? ScreenId::DietSummary : ScreenId::Deficiency;
    navigator.lacking = {ScreenId::Deficiency, ScreenId::DietSummary};
    session.DietCompareMode = compared;
    forecastDemo(kDemoMan);
    EXPECT_FALSE(form.visible(c::kDietAnalysis));
    navigator.lacking.clear();
    forecastDemo(kDemoMan);
    ASSERT_TRUE(form.visible(c::kDietAnalysis));
    screen.dietAnalysisClicked();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(navigator.opened.back(), target);
  }
}

// Each diet button sets the comparison mode and the what-if flag, then opens its diet screen. Only
// valuing a single food marks the existing diet lines as loaded.
TEST_F(ResultsScreenTest, DietButtonsSetTheComparisonAndOpenTheDietScreens) {
  struct Case {
    void (ResultsScreen::*click)();
    DietCompare compareMode;
    uint8_t whatIf;
    ScreenId opens;
  };
  using enum DietCompare;
  for (const Case& c :
       {Case{&ResultsScreen::anotherDietClicked, None, 0, ScreenId::DietChoice},
        Case{&ResultsScreen::vsOtherDietClicked, OtherDiet, 0, ScreenId::DietChoice},
        Case{&ResultsScreen::valueFoodClicked, Food, 1, ScreenId::DietEntry},
        Case{&ResultsScreen::valueSupplementsClicked, Supplements, 1, ScreenId::DietCheck}}) {
    forecastDemo(kDemoMan);
    // Three diet lines, so valuing a food must record three loaded lines.
    session.Diet.DietLines.resize(3);
    (screen.*c.click)();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(navigator.opened.back(), c.opens);
    EXPECT_EQ(session.DietCompareMode, c.compareMode);
    EXPECT_EQ(session.WhatIfMode, c.whatIf);
    // Valuing a food: the lines there count as loaded, the next one is the food.
    EXPECT_EQ(session.Diet.ValuingSingleFood, c.compareMode == Food);
    if (c.compareMode == Food) {
      EXPECT_EQ(session.Diet.LoadedLineCount, 3);
    }
    // The diet, comparison mode and what-if flag are reset so the next case starts from a plain
    // forecast.
    session.Diet = DietState{};
    session.DietCompareMode = DietCompare::None;
    session.WhatIfMode = 0;
  }
}

// Only the diet part of the title is compared. "HEALTH HABITS " is 14 characters long, so the
// substring starts just after it.
TEST(ResultsTitleLine, NamesTheDietInUse) {
  Session s;
  s.CurrentUser.ageNow = 50;
  s.ComputeResultsPath = 1;
  const auto diet = [&s] {
    const std::string line = resultsTitleLine(s, dietHeading(s));
    return line.substr(line.find("HEALTH HABITS ") + 14);
  };
  s.Diet.DailyDietNumber = 3;
  EXPECT_EQ(diet(), "with DAILY DIET No 3");
  // A daily range takes precedence over the single daily diet number still set, and it is worded
  // with a capital "With".
  s.Diet.DailyRangeFirst = 2;
  s.Diet.DailyRangeLast = 4;
  EXPECT_EQ(diet(), "With DAILY DIET Nos 2 to 4");
  s.Diet = DietState{};
  s.Diet.WeeklyDietNumber = 1;
  s.Diet.TypicalDietInUse = true;
  EXPECT_EQ(diet(), "with TYPICAL US DIET");  // not the person's own weekly diet 1
  // In demo mode the same weekly diet 1 is named as the demo's diet, even with the typical diet
  // flag set.
  s.DemoMode = 1;
  EXPECT_EQ(diet(), "with DEMO WEEKLY DIET No 1");
}

TEST_F(ResultsScreenTest, AStrokeAlreadyHadStopsTheDisplay) {
  chooseDemo(kDemoMan);
  // A stroke at 45, before the present age of 50, leaves five list lines with a blank third line,
  // empty well-days texts and the more-well-days button disabled.
  session.CurrentUser.strokeAge = 45;
  screen.prepare();
  EXPECT_EQ(list().size(), 5u);
  EXPECT_EQ(list()[2], "");
  EXPECT_FALSE(form.enabled(c::kMoreWellDays));
  EXPECT_EQ(form.text(c::kWellDaysNow), "");
  EXPECT_EQ(form.text(c::kWellDaysGood), "");
}

TEST_F(ResultsScreenTest, WeightChangeRecomputesOnlyWhenAsked) {
  forecastDemo(kDemoMan);
  const std::string computed = form.text(c::kWellDaysNow);

  // Leaving the weight screen through its exit option does not recompute, so prepare shows the
  // planted 3650.
  screen.weightSmokingClicked();
  weightChange.weight2();
  weightChange.exitOptionClicked();
  session.Forecast.WellDaysNow = 3650;  // what a new forecast would overwrite
  screen.prepare();
  EXPECT_EQ(form.text(c::kWellDaysNow).substr(0, 50),
            "Basic Risks and Habits provide a likely 3650 Futur");

  // Computing the outlook on the weight screen does recompute, so the planted value is overwritten
  // and the text again matches the first forecast's first 60 characters.
  screen.weightSmokingClicked();
  weightChange.weight2();
  weightChange.computeOutlookClicked();
  screen.prepare();
  EXPECT_EQ(form.text(c::kWellDaysNow).substr(0, 60), computed.substr(0, 60));
}

// For both demo people, a single-disease benefit view replaces the main view in the same form and
// hides its controls, and "To Main Results" restores the original title and seven lines.
TEST_F(ResultsScreenTest, BenefitViewsOpenInTheListAndReturnToTheMainView) {
  for (const int record : {kDemoMan, kDemoWoman}) {
    const bool woman = record == kDemoWoman;
    session.BaselineWellDays = 0;  // each is the first forecast of a run
    session.GroupRisksStored = 0;
    forecastDemo(record);
    const std::string mainTitle = form.title();
    EXPECT_TRUE(form.visible(c::kHeartDiseases));
    EXPECT_TRUE(form.visible(c::kMoreWellDays));
    EXPECT_EQ(form.visible(c::kBreastCancer), woman);

    screen.genitalCancerClicked();
    EXPECT_EQ(screen.viewKind(), 7);
    EXPECT_EQ(form.title(), "POTENTIAL BENEFITS for IMPROVING LIFETIME HABITS");
    EXPECT_EQ(form.text(c::kTitleLine).substr(0, 35), woman
                                                          ? "POPULATION RISKS OF GENITAL CANCER "
                                                          : "POPULATION RISKS OF PROSTATE CANCER");
    EXPECT_EQ(form.text(c::kListAll), "To Main Results");
    for (const char* control :
         {c::kHeartDiseases, c::kMoreWellDays, c::kBreastCancer, c::kOtherFactors, c::kChangeAges,
          c::kAgeAhead, c::kWellDaysNow, c::kFemaleFactors}) {
      EXPECT_FALSE(form.visible(control)) << control;
    }
    EXPECT_EQ(screen.resultsView(), woman ? 1 : 0);  // the man's run opened the Well-Days view

    screen.listAllClicked();  // "To Main Results"
    EXPECT_EQ(screen.viewKind(), 0);
    EXPECT_EQ(form.title(), mainTitle);
    EXPECT_EQ(list().size(), 7u);
    EXPECT_TRUE(form.visible(c::kHeartDiseases));

    // With the diet's share of the factor table set to 50, the diet potential is half the gap
    // between good-habit and current well days. For example, a gap of 1000 days gives 500.
    session.Forecast.FactorTable[kDietShareEntry].factorValue = 50;
    screen.moreWellDaysClicked();
    const Engine& e = session.Forecast;
    EXPECT_EQ(e.DietWellDaysPotential, std::lround((e.WellDaysGood - e.WellDaysNow) / 2));
    EXPECT_EQ(e.FirstDietWellDaysPotential, e.DietWellDaysPotential);
    EXPECT_EQ(screen.resultsView(), 1);
    EXPECT_EQ(form.text(c::kOtherFactors), "Various Good Habit Risks");
    EXPECT_EQ(list()[2].substr(0, 24), " Cardiovascular Diseases");
    screen.listAllClicked();
    EXPECT_EQ(form.text(c::kListAll), "List All Diseases");
  }
}


namespace charts {

using results_charts::kChanges;
using results_charts::kRisks;
using results_charts::kSurvival;

// The number at the start of a factor line of the all-diseases view ("2330 (6.4) ...").
double leadingWellDays(const std::string& line) {
  // stod reads the number before the first '(' and stops at the space, so "2330 (6.4) ..." gives
  // 2330.
  return std::stod(line.substr(0, line.find('(')));
}

// The woman's charts are checked against the engine: survival curves from (50, 100) to age 110
// that cross the 50% line at the two median ages, risk bars sorted largest first, and Well-Days
// bars that match the all-diseases view.
TEST_F(ResultsScreenTest, ChartsHoldTheForecastsFigures) {
  forecastDemo(kDemoWoman);
  const Engine& e = session.Forecast;

  const ui::Chart survival = form.chart(kSurvival);
  ASSERT_EQ(survival.series.size(), 3u);
  EXPECT_EQ(survival.series[0].points.front(), (ui::ChartPoint{50, 100}));
  EXPECT_EQ(survival.series[0].points.back().x, 110);
  EXPECT_NEAR(*crossingAge(survival.series[0], 50), e.MedianDeathAge, 0.01);
  EXPECT_NEAR(*crossingAge(survival.series[1], 50), e.MedianDeathAgeGood, 0.01);
  // The average woman of 50 is the demo woman herself: her curve is the same.
  EXPECT_EQ(survival.series[2].points, survival.series[0].points);

  const ui::Chart risks = form.chart(kRisks);
  ASSERT_EQ(risks.series.size(), 2u);
  ASSERT_FALSE(risks.categories.empty());
  const std::vector<ui::ChartPoint>& now = risks.series[0].points;
  EXPECT_TRUE(std::is_sorted(now.begin(), now.end(),
                             [](const auto& a, const auto& b) { return a.y > b.y; }));
  const float largest = *std::max_element(e.IncidenceRiskNow.begin() + 1, e.IncidenceRiskNow.end());
  // Bars are in percent. Element 0 is skipped because causes run from 1, and the margin is just
  // over half a tenth of a percent.
  EXPECT_NEAR(now[0].y, 100 * largest, 0.051);

  // The Well-Days bars are the all-diseases view's first column, largest first.
  const ui::Chart changes = form.chart(kChanges);
  ASSERT_EQ(changes.series.size(), 1u);
  screen.moreWellDaysClicked();
  const std::vector<std::string> view = list();
  const auto header = std::find_if(view.begin(), view.end(), [](const std::string& line) {
    return line.starts_with(" Days (Years)");
  });
  ASSERT_NE(header, view.end());
  // Bar i must match the i-th line after the " Days (Years)" header, both its leading number and
  // the category name it contains.
  for (std::size_t i = 0; i < changes.categories.size(); ++i) {
    const std::string& line = *(header + 1 + static_cast<std::ptrdiff_t>(i));
    EXPECT_EQ(changes.series[0].points[i].y, leadingWellDays(line)) << line;
    EXPECT_NE(line.find(changes.categories[i]), std::string::npos) << line;
  }
  // A single disease's view shows the shares of its own improvement.
  screen.listAllClicked();
  screen.heartDiseasesClicked();
  EXPECT_EQ(form.chart(kChanges).yTitle, "% of the benefit");
}

// Each recomputation redraws the charts. To age 80 the largest risk grows over the longer period;
// at 105 the risk chart keeps only a note while the three survival curves remain.
TEST_F(ResultsScreenTest, ChartsFollowEveryRecomputation) {
  forecastDemo(kDemoMan);
  const ui::Chart before = form.chart(kRisks);
  typeAgeAhead("80");
  screen.changeAgesClicked();
  const ui::Chart after = form.chart(kRisks);
  EXPECT_NE(after.title.find("to age 80"), std::string::npos) << after.title;
  EXPECT_GT(after.series[0].points[0].y, before.series[0].points[0].y);
  // Past the life expectancy the bars give way to a note; the curves stay.
  typeAgeAhead("105");
  screen.changeAgesClicked();
  EXPECT_TRUE(form.chart(kRisks).series.empty());
  EXPECT_FALSE(form.chart(kRisks).note.empty());
  EXPECT_EQ(form.chart(kSurvival).series.size(), 3u);
}

TEST_F(ResultsScreenTest, SaveReportKeepsThePersonTheLinesAndTheCharts) {
  forecastDemo(kDemoMan);
  // With no save answer queued, the scripted dialog counts as cancelled and no report is written.
  screen.saveReportClicked();  // the dialog cancelled
  EXPECT_TRUE(ui.reports.empty());

  ui.saveAnswers.push_back("/somewhere/report.pdf");
  screen.saveReportClicked();
  ASSERT_EQ(ui.reports.size(), 1u);
  const ui::Report& report = ui.reports[0].report;
  EXPECT_EQ(ui.reports[0].path, "/somewhere/report.pdf");
  EXPECT_EQ(report.title, "Quorvel health forecast for Average US man of 50");
  std::vector<std::string> fixed;
  int pictures = 0;
  for (const ui::ReportBlock& block : report.blocks) {
    // Only the first fixed-lines block is kept. It must equal the main results text, converted
    // from the CP1252 the screen uses to UTF-8.
    if (block.kind == ui::ReportBlock::Kind::FixedLines && fixed.empty()) fixed = block.lines;
    if (block.kind == ui::ReportBlock::Kind::Picture) {
      ++pictures;
      EXPECT_FALSE(block.chart.series.empty()) << block.chart.title;
    }
  }
  std::vector<std::string> shown;
  for (const std::string& line : mainResultsText(session, session.Forecast, dietHeading(session))) {
    shown.push_back(cp1252ToUtf8(line));
  }
  EXPECT_EQ(fixed, shown);
  // Three chart pictures, none of them empty, are expected, followed by a message naming the saved
  // path.
  EXPECT_EQ(pictures, 3);
  EXPECT_EQ(ui.messages.back().text, "The report was saved as /somewhere/report.pdf");
}

}  // namespace charts

}  // namespace
}  // namespace quorvel
