// A forecast depends on its input alone: not on the person, the forecast or
// the what-if trial before it. Varied people are forecast after one another
// and alone, recomputed with nothing changed, and tried in what-if mode on
// every road out of the results screen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "app/cli.h"
#include "engine/body_size.h"
#include "engine/factor_table.h"
#include "records/cholesterol_history.h"
#include "records/date_serial.h"
#include "records/file_names.h"
#include "results/benefit_views.h"
#include "results/forecast_run.h"
#include "results/results_text.h"
#include "shell/data_folder.h"
#include "shell/screen_registry.h"
#include "shell/screens.h"
#include "shell/user_store.h"
#include "test_helpers.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Everything a person is shown of a forecast, figures and lines.
struct Shown {
  double wellDaysNow = 0;
  int32_t wellDaysGood = 0;
  float median = 0, medianGood = 0;
  PerCause<float> incidenceNow{}, incidenceGood{};
  PerCause<double> deathNow{}, deathGood{};
  std::array<float, kFactorCount + 1> factors{};
  float airPollution = 0, secondhandSmoke = 0;
  std::vector<std::string> lines;
  bool operator==(const Shown&) const = default;
};

Shown shownOf(const Session& s) {
  const Engine& e = s.Forecast;
  Shown shown;
  shown.wellDaysNow = e.WellDaysNow;
  shown.wellDaysGood = e.WellDaysGood;
  shown.median = e.MedianDeathAge;
  shown.medianGood = e.MedianDeathAgeGood;
  shown.incidenceNow = e.IncidenceRiskNow;
  shown.incidenceGood = e.IncidenceRiskGood;
  shown.deathNow = e.DeathRiskNow;
  shown.deathGood = e.DeathRiskGood;
  for (int i = 1; i <= kFactorCount; ++i) shown.factors[i] = e.FactorTable[i].factorValue;
  shown.airPollution = e.AirPollutionWellDays;
  shown.secondhandSmoke = e.SecondhandSmokeWellDays;
  shown.lines = mainResultsText(s, e, dietHeading(s));
  return shown;
}

// The people of the user file, record n = person n.
struct Person {
  const char* sex;
  int age;
  int weightLb;
  int cigarettesPerDay;
  int pollutionCodes;    // environment and second-hand smoke codes; 0: not entered
  int cholesterolTotal;  // one test at the present age; 0: no history
  bool diet;             // the typical US diet, or no diet at all
};

constexpr Person kPeople[] = {
    {"M", 50, 171, 0, 3, 0, true},    {"F", 60, 150, 0, 0, 300, false},
    {"M", 45, 220, 20, 0, 0, true},   {"F", 35, 130, 0, 1, 0, false},
    {"F", 72, 160, 10, 2, 240, true}, {"M", 80, 180, 0, 0, 0, false},
};
constexpr int kPeopleCount = static_cast<int>(std::size(kPeople));

UserRecord recordOf(const Person& p, int number) {
  UserRecord user = testing::forecastPerson(p.sex, p.age);
  user.slotInUse = static_cast<int16_t>(number);
  user.firstName.assign("Person");
  user.lastName.assign(std::to_string(number));
  user.weightLb = static_cast<int16_t>(p.weightLb);
  user.occupationalCalories = 300;
  user.birthDate = todaySerial() - 365.25 * (p.age + 0.5);
  if (p.cigarettesPerDay > 0) {
    user.everSmoked = 1;
    user.cigarettesPerDay = static_cast<uint8_t>(p.cigarettesPerDay);
    user.ageStartedSmoking = 17;
    user.ageStoppedSmoking = 120;
  }
  user.environmentCode = static_cast<uint8_t>(p.pollutionCodes);
  user.secondhandSmoke = static_cast<uint8_t>(p.pollutionCodes);
  return user;
}

// A data folder as the program prepares it, with the people and their histories.
void writePeople(const fs::path& folder) {
  ASSERT_TRUE(prepareDataFolder(folder, QUORVEL_TEST_SHARE_DIR).ok());
  std::vector<UserRecord> users;
  for (int n = 1; n <= kPeopleCount; ++n) {
    const Person& p = kPeople[n - 1];
    users.push_back(recordOf(p, n));
    if (p.cholesterolTotal == 0) continue;
    CholesterolEntry test{todaySerial() - 30, static_cast<int16_t>(p.cholesterolTotal), 0, 28, 0};
    ASSERT_TRUE(writeCholesterolHistory(folder, n, {test}).ok());
  }
  testing::writeUserFile(folder, users);
}

// The program's session on a data folder of the people, written first.
Session sessionOfThePeople(const fs::path& folder) {
  writePeople(folder);
  Session s;
  s.DataFolder = folder;
  s.ShippedFolder = QUORVEL_TEST_SHARE_DIR;
  return s;
}

// The person chosen in the list and "Compute Results from Data Entered " with
// the typical diet or none, as the selection and diet screens leave the session.
void choose(Session& s, int number) {
  s.forgetDiet();
  s.leaveWhatIf();
  s.CurrentUserNumber = s.UserFileNumber = number;
  ASSERT_TRUE(OpenUser(s).ok());
  preparePersonForForecast(s);
  s.ForecastWithoutDiet = !kPeople[number - 1].diet;
}

Shown forecast(Session& s, std::vector<std::string>* shown = nullptr) {
  const ForecastOutcome outcome = forecastNow(s);
  EXPECT_EQ(outcome.end, ForecastEnd::Complete);
  if (shown != nullptr) *shown = outcome.shown();
  return shownOf(s);
}

Shown aloneInAFreshProgram(int number) {
  TempFolder folder;
  Session s = sessionOfThePeople(folder.path());
  choose(s, number);
  return forecast(s);
}

// Air pollution and second-hand smoke of before, the good diet of an earlier
// pass, another person's first forecast and the past of another person never
// reach the next person's results.
TEST(ForecastIsolation, APersonAfterAnotherIsForecastAsAlone) {
  std::vector<Shown> alone;
  for (int n = 1; n <= kPeopleCount; ++n) alone.push_back(aloneInAFreshProgram(n));
  TempFolder folder;
  Session s = sessionOfThePeople(folder.path());
  for (const int n : {1, 2, 3, 4, 5, 6, 1, 5, 2}) {
    choose(s, n);
    EXPECT_EQ(forecast(s), alone[n - 1]) << "person " << n;
  }
  EXPECT_EQ(alone[1].airPollution, 0);  // codes of 0: no cost, whoever came before
  EXPECT_GT(alone[0].airPollution, 0);
}

TEST(ForecastIsolation, ARecomputationWithNothingChangedIsTheFullForecast) {
  TempFolder folder;
  Session s = sessionOfThePeople(folder.path());
  for (int n = 1; n <= kPeopleCount; ++n) {
    choose(s, n);
    Shown full = forecast(s);
    ASSERT_EQ(s.WhatIfMode, 1);
    ASSERT_TRUE(s.ForecastPast);
    const auto past = s.ForecastPast;
    for (int again = 0; again < 2; ++again) {
      Shown recomputed = forecast(s);
      EXPECT_EQ(s.ForecastPast, past) << "the past is kept";
      full.lines.clear();  // the Well-Days lines compare with the first forecast
      recomputed.lines.clear();
      EXPECT_EQ(recomputed, full) << "person " << n << ", recomputation " << again;
    }
  }
}

// The good diet's fat and fiber are worth something against the typical
// diet's: the saturated-fat and fiber heart entries drop in the good pass.
TEST(ForecastIsolation, TheGoodDietsFatAndFiberShowInTheFactorTable) {
  TempFolder folder;
  Session s = sessionOfThePeople(folder.path());
  choose(s, 1);
  const Shown shown = forecast(s);
  EXPECT_GT(shown.factors[40], 0);  // "Diet Fiber is Low"
  EXPECT_GT(shown.factors[41], 0);  // saturated fat
}

// A measured history acts without a diet too, and a history that cannot be
// read is said and left out, never silently.
TEST(ForecastIsolation, TheCholesterolHistoryActsWithoutADietOrIsSaidToBeMissing) {
  TempFolder folder;
  Session s = sessionOfThePeople(folder.path());
  choose(s, 2);  // 300 mg/dl, no diet
  const Shown withHistory = forecast(s);
  EXPECT_GT(s.CurrentUser.cholGeneticFactorPct, 150);
  EXPECT_EQ(testing::readUserFile(folder.path())[1].cholGeneticFactorPct,
            s.CurrentUser.cholGeneticFactorPct);  // estimated once and saved

  // The same woman without the factor and with a damaged history file.
  UserRecord woman = recordOf(kPeople[1], 2);
  std::vector<UserRecord> users = testing::readUserFile(folder.path());
  users[1] = woman;
  testing::writeUserFile(folder.path(), users);
  testing::writeTextFile(cholesterolHistoryFile(folder.path(), 2).path(), "damaged");
  choose(s, 2);
  std::vector<std::string> messages;
  const Shown damaged = forecast(s, &messages);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("cholesterol history could not be read"), std::string::npos);
  EXPECT_GT(damaged.wellDaysNow, withHistory.wellDaysNow + 500);
}

// The typical US diet chosen on the diet choice screen and computed.
void computeTypicalDiet(Screens& s) {
  s.get<DietChoiceScreen>().typicalClicked();
  s.get<DietEntryScreen>().entriesDoneClicked();
  s.get<DietCheckScreen>().computeClicked();
}

// The command line says so too: on stderr, and in the JSON's warnings.
TEST(ForecastIsolation, TheCommandLineWarnsOfAnUnreadableHistory) {
  TempFolder folder;
  writePeople(folder.path());
  testing::writeTextFile(cholesterolHistoryFile(folder.path(), 2).path(), "damaged");
  std::ostringstream out, err;
  const std::vector<std::string> args = {
      "forecast", "--user", "2", "--format", "json", "--data-dir", folder.path().string()};
  ASSERT_EQ(cli::runCli(args, QUORVEL_CLI_PATH, out, err), 0) << err.str();
  EXPECT_NE(err.str().find("cholesterol history could not be read"), std::string::npos);
  const nlohmann::json json = nlohmann::json::parse(out.str());
  ASSERT_EQ(json["warnings"].size(), 1u);
  EXPECT_NE(json["warnings"][0].get<std::string>().find("goes on without"), std::string::npos);
}

// What-if trials edit a record of their own: whichever way the person leaves
// the results, nothing tried reaches the user file or a later forecast.
class WhatIfRoads : public ::testing::Test {
 protected:
  WhatIfRoads() : screens(session, ui, forms) {
    writePeople(folder.path());
    session.DataFolder = folder.path();
    session.ShippedFolder = QUORVEL_TEST_SHARE_DIR;
    userFile = testing::readTextFile(folder.path() / std::string(kLifeUserFile));
  }

  // The person chosen and forecast with the typical diet, then 260 lb and
  // stopping smoking tried with "Compute Outlook Now".
  void forecastThenTry() {
    screens.open(ScreenId::UserSelection);
    forms.form(ScreenId::UserSelection).setCurrentRow(selection_controls::kNames, 2);
    screens.get<SelectionScreen>().chooseRow(2);  // person 3: 220 lb, 20 a day
    screens.get<SelectionScreen>().computeResults();
    computeTypicalDiet(screens);
    ASSERT_TRUE(forms.form(ScreenId::Results).isVisible());
    saved = shownOf(session);
    screens.get<ResultsScreen>().weightSmokingClicked();
    SmokeWeightScreen& change = screens.get<SmokeWeightScreen>();
    change.weightChanged("260");
    change.stopSmokingClicked();
    change.computeOutlookClicked();
    ASSERT_TRUE(session.TrialActive);
    EXPECT_EQ(session.Forecast.Scope.CurrentUser.weightLb, 260);
    // The body size of the weight forecast, not of the weight entered.
    BodySize heavy;
    computeBodySize(session.TrialUser, heavy);
    EXPECT_EQ(session.Forecast.Scope.Body.BodySizeFactor, heavy.BodySizeFactor);
    EXPECT_NE(heavy.BodySizeFactor, session.Body.BodySizeFactor);
    EXPECT_EQ(session.CurrentUser.weightLb, 220);
    EXPECT_EQ(testing::readTextFile(folder.path() / std::string(kLifeUserFile)), userFile);
  }

  TempFolder folder;
  Session session;
  ui::ScriptedUi ui;
  testing::FakeForms forms;
  Screens screens;
  std::string userFile;
  Shown saved;
};

TEST_F(WhatIfRoads, NoRoadOutOfTheResultsSavesTheTrial) {
  struct Road {
    const char* name;
    std::function<void(Screens&)> leave;
  };
  const Road roads[] = {
      {"another diet, the typical diet computed",
       [](Screens& s) {
         s.get<ResultsScreen>().anotherDietClicked();
         computeTypicalDiet(s);
       }},
      {"versus another diet",
       [](Screens& s) {
         s.get<ResultsScreen>().vsOtherDietClicked();
         computeTypicalDiet(s);
       }},
      {"value supplements",
       [](Screens& s) {
         s.get<ResultsScreen>().valueSupplementsClicked();
         s.get<DietCheckScreen>().computeClicked();
       }},
      {"exercise", [](Screens& s) { s.get<ResultsScreen>().exerciseClicked(); }},
      {"other factors", [](Screens& s) { s.get<ResultsScreen>().otherFactorsClicked(); }},
      {"return to the start", [](Screens& s) { s.get<ResultsScreen>().returnClicked(); }},
  };
  for (const Road& road : roads) {
    forecastThenTry();
    road.leave(screens);
    EXPECT_EQ(testing::readTextFile(folder.path() / std::string(kLifeUserFile)), userFile)
        << road.name;
    EXPECT_EQ(session.CurrentUser.weightLb, 220) << road.name;
  }
}

// Leaving what-if mode ends the trial: the next forecast is of the person as saved.
TEST_F(WhatIfRoads, AfterTheTrialThePersonAsSavedIsForecast) {
  forecastThenTry();
  screens.get<ResultsScreen>().anotherDietClicked();
  EXPECT_FALSE(session.TrialActive);
  computeTypicalDiet(screens);
  EXPECT_EQ(session.Forecast.Scope.CurrentUser.weightLb, 220);
  EXPECT_EQ(session.Forecast.WellDaysNow, saved.wellDaysNow);
}

// "Calculate Now" and the command line without a diet use the typical US
// diet, as their title says; "--diet none" forecasts without one.
TEST(ForecastIsolation, WithoutADietInUseTheTypicalDietIsForecast) {
  TempFolder folder;
  ASSERT_TRUE(prepareDataFolder(folder.path(), QUORVEL_TEST_SHARE_DIR).ok());
  const auto wellDays = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = {
        "forecast", "--demo", "man", "--format", "json", "--data-dir", folder.path().string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream out, err;
    EXPECT_EQ(cli::runCli(args, QUORVEL_CLI_PATH, out, err), 0) << err.str();
    return nlohmann::json::parse(out.str())["wellDaysNow"].get<double>();
  };
  const double typical = wellDays({"--diet", "typical"});
  EXPECT_EQ(wellDays({}), typical);
  EXPECT_LT(wellDays({"--diet", "none"}), typical - 500);
}

// The typical diet is worked out beside the diet screens' state: what they
// hold (the person's diet file as read, no diet in view) is there as before.
TEST(ForecastIsolation, TheTypicalDietLeavesTheDietScreensAsTheyWere) {
  TempFolder folder;
  Session s = sessionOfThePeople(folder.path());
  choose(s, 1);  // the typical diet
  DietLine line;
  line.foodNumber = 5;
  line.portions = 2;
  line.dailyDietNo = 1;
  s.Diet.DietFileLines = {line, line, line};
  const Shown shown = forecast(s);
  EXPECT_EQ(s.Diet.DietFileLines, (std::vector<DietLine>{line, line, line}));
  EXPECT_TRUE(s.Diet.DietLines.empty());
  EXPECT_FALSE(s.Diet.TypicalDietInUse);
  EXPECT_EQ(shown.wellDaysNow, aloneInAFreshProgram(1).wellDaysNow);
}

// When the habits as entered do not reach the age ahead, the views say so
// rather than show risks of 0.
TEST(ForecastIsolation, ViewsBeyondLifeExpectancySaySo) {
  Session s;
  setDiseaseNames(s, false);
  s.AgeAhead = 95;
  Engine e;
  e.MedianDeathAge = 90;
  e.MedianDeathAgeGood = 97;
  e.IncidenceRiskGood[cause::kHeartDisease] = 0.3f;
  for (const int kind : {view_kind::kHeart, view_kind::kAllDiseases}) {
    const BenefitView view = benefitView(s, e, kind, *viewRange(kind, false));
    EXPECT_EQ(view.lines.at(2), kBeyondLifeExpectancy) << kind;
    for (const std::string& line : view.lines) {
      EXPECT_EQ(line.find("0.00"), std::string::npos) << kind << ": " << line;
    }
  }
}

}  // namespace
}  // namespace quorvel
