#include "engine/life_table.h"
#include "engine/trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/forecast_results.h"
#include "engine/well_days.h"
#include "shell/session.h"
#include "synthetic_rate_tables.h"
#include "test_helpers.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

UserRecord forecastUser(const char* sex, int age) {
  return testing::forecastPerson(sex, age);
}

// Yearly deaths only from heart disease (1,000 per 100,000), twice as many new cases.
void writeHeartOnlyTables(const fs::path& folder, bool female) {
  testing::writeRateTables(
      folder, female,
      [](int) {
        DeathRateRecord r;
        r.heartDisease = 1000;
        return r;
      },
      [](int) {
        IncidenceRecord r;
        r.cases[0] = 2000;
        return r;
      });
}

class LifeTable : public ::testing::Test {
 protected:
  LifeTable() {
    // The tables each test writes into the folder stand in for the shipped ones.
    session.DataFolder = folder.path();
    session.ShippedFolder = folder.path();
    session.CurrentUserNumber = 1;
    session.AverageCalories = 2500;
  }

  ForecastOutcome run(const UserRecord& user) {
    session.CurrentUser = user;
    return run();
  }
  ForecastOutcome run() { return testing::calclife(session, *engine, diet, ui); }

  TempFolder folder;
  Session session;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  ForecastDiet diet;
  ui::ScriptedUi ui;
};

TEST(AgeAhead, DefaultsByPresentAgeAndCancersHad) {
  struct Case {
    int age;
    uint8_t UserRecord::*cancer;
    int ahead;
  };
  for (const Case& c :
       {Case{18, nullptr, 38}, Case{39, nullptr, 59}, Case{40, nullptr, 50}, Case{69, nullptr, 79},
        Case{70, nullptr, 75}, Case{80, nullptr, 85}, Case{81, nullptr, 84}, Case{90, nullptr, 93},
        Case{91, nullptr, 93}, Case{99, nullptr, 101}, Case{100, nullptr, 101},
        Case{109, nullptr, 110}, Case{30, &UserRecord::breastCancerAge, 35},
        Case{85, &UserRecord::breastCancerAge, 88}, Case{95, &UserRecord::colonCancerAge, 100},
        Case{60, &UserRecord::femaleOrganCancerAge, 65}, Case{30, &UserRecord::otherCancerAge, 35},
        Case{107, &UserRecord::otherCancerAge, 110}}) {
    UserRecord user = forecastUser("M", c.age);
    if (c.cancer != nullptr) user.*c.cancer = 20;
    EXPECT_EQ(defaultAgeAhead(user), c.ahead) << c.age;
  }
}

TEST_F(LifeTable, TypedAgeAheadIsUsedOnceAndNeverBeyond110) {
  testing::writeTypicalTables(folder.path());
  session.AgeAheadEdited = 1;
  session.AgeAhead = 150;
  ASSERT_EQ(run(forecastUser("M", 50)).end, ForecastEnd::Complete);
  EXPECT_EQ(session.AgeAhead, 110);
  EXPECT_EQ(session.AgeAheadEdited, 0);

  session.AgeAhead = 70;  // a recomputation keeps the age ahead it is given
  ASSERT_EQ(run().end, ForecastEnd::Complete);
  EXPECT_EQ(session.AgeAhead, 70);
}

TEST_F(LifeTable, RefusesAnAgeAheadNotAboveThePresentAge) {
  testing::writeTypicalTables(folder.path());
  session.AgeAheadEdited = 1;
  session.AgeAhead = 50;
  EXPECT_EQ(run(forecastUser("M", 50)).end, ForecastEnd::Refused);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, kAgeAheadMessage);
  EXPECT_EQ(engine->MedianDeathAge, 0);  // nothing computed
  EXPECT_EQ(session.WhatIfMode, 0);

  // At 110 the life table has no year left to forecast.
  EXPECT_EQ(run(forecastUser("F", 110)).end, ForecastEnd::Refused);
  EXPECT_EQ(ui.messages.size(), 2u);
}

TEST_F(LifeTable, MissingHeightWeightOrAgeStopsBeforeAnyComputation) {
  testing::writeTypicalTables(folder.path());
  struct Case {
    float height;
    int16_t weight;
    int age;
    const char* says;
  };
  for (const Case& c : {Case{0, 160, 50, "height"}, Case{68, 0, 50, "weight"},
                        Case{std::nanf(""), 160, 50, "height"}, Case{68, 160, 0, "present age"}}) {
    UserRecord user = forecastUser("M", c.age);
    user.heightIn = c.height;
    user.weightLb = c.weight;
    const ForecastOutcome outcome = run(user);
    EXPECT_EQ(outcome.end, ForecastEnd::Failed);
    EXPECT_FALSE(outcome.hasResults());
    EXPECT_NE(outcome.status.message().find(c.says), std::string::npos) << outcome.status.message();
  }
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(engine->SnapshotTaken);
  EXPECT_EQ(engine->BodyMassIndex, 0);
}

// Values no body has, or that only a damaged record holds, get a message
// naming the entry instead of a confident forecast.
TEST_F(LifeTable, ImplausibleOrDamagedValuesStopWithAMessage) {
  testing::writeTypicalTables(folder.path());
  struct Case {
    const char* name;
    void (*spoil)(UserRecord&);
    const char* says;
  };
  for (const Case& c : {
           Case{"infinite height", [](UserRecord& u) { u.heightIn = INFINITY; }, "heightIn"},
           Case{"huge height", [](UserRecord& u) { u.heightIn = 3.4e38f; }, "height of 3.4e+38"},
           Case{"tiny height", [](UserRecord& u) { u.heightIn = 20; }, "height of 20 inches"},
           Case{"heavy", [](UserRecord& u) { u.weightLb = 5000; }, "weight of 5000 pounds"},
           Case{"smoking", [](UserRecord& u) { u.cigarettesPerDay = 400; },
                "cigarettes a day of 400"},
           Case{"damaged CRP", [](UserRecord& u) { u.cReactiveProtein = std::nanf(""); },
                "cReactiveProtein is not a number"},
       }) {
    UserRecord user = forecastUser("M", 50);
    c.spoil(user);
    const ForecastOutcome outcome = run(user);
    EXPECT_EQ(outcome.end, ForecastEnd::Failed) << c.name;
    EXPECT_FALSE(outcome.hasResults()) << c.name;
    EXPECT_NE(outcome.status.message().find(c.says), std::string::npos)
        << c.name << ": " << outcome.status.message();
  }
  EXPECT_EQ(run(forecastUser("M", 50)).end, ForecastEnd::Complete);  // the sound record
}

TEST_F(LifeTable, SexCodeFChoosesTheWomensTables) {
  writeHeartOnlyTables(folder.path(), true);  // no men's tables at all
  EXPECT_EQ(run(forecastUser("F", 50)).end, ForecastEnd::Complete);
  EXPECT_EQ(session.IsFemale, 1);
  for (const char* sex : {"M", " ", "f"}) {
    session.WhatIfMode = 0;
    const ForecastOutcome outcome = run(forecastUser(sex, 50));
    EXPECT_EQ(outcome.end, ForecastEnd::Failed) << sex;
    EXPECT_NE(outcome.status.message().find("adjdthrates02M is missing"), std::string::npos);
  }
  EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"adjdthrates02F", "incrates02F"}));
}

// The first pass turns the year's chances into risks conditional on being
// alive at the present age: deaths from 21 to 40 over sqrt(S20 x S40), where S
// is the survival at the end of a year. The year's chances (the average rates
// times the person's multipliers) are read back from the trace.
TEST_F(LifeTable, PassOneAccountsTheYearsChances) {
  writeHeartOnlyTables(folder.path(), false);
  ForecastTrace trace;
  engine->Trace = &trace;
  ASSERT_EQ(run(forecastUser("M", 20)).end, ForecastEnd::Complete);
  engine->Trace = nullptr;
  ASSERT_EQ(session.AgeAhead, 40);
  const auto& columns = trace.columns();
  const auto column = [&](const std::string& name) {
    return static_cast<std::size_t>(std::find(columns.begin(), columns.end(), name) -
                                    columns.begin());
  };
  std::map<int, std::vector<double>> passOne;  // by age
  for (const auto& row : trace.rows()) {
    if (row[0] == 1) passOne[static_cast<int>(row[1])] = row;
  }
  double deaths = 0;
  for (int age = 21; age <= 40; ++age) {
    deaths += passOne.at(age)[column("death1")] * passOne.at(age - 1)[column("survival")];
  }
  const double s20 = passOne.at(20)[column("survival")];
  const double s40 = passOne.at(40)[column("survival")];
  EXPECT_NEAR(engine->DeathRiskNow[cause::kHeartDisease], deaths / std::sqrt(s20 * s40), 1e-5);
  EXPECT_NEAR(engine->SurvivalAtNow, s20, 1e-6);
  EXPECT_EQ(engine->DeathRiskNow[cause::kStroke], 0);
  EXPECT_DOUBLE_EQ(engine->GroupDeathRiskNow[1], engine->DeathRiskNow[cause::kHeartDisease]);
  EXPECT_EQ(engine->GroupDeathRiskNow[2], 0);
  // The median is where survival falls below half of those alive at 20.
  const auto below = std::find_if(passOne.begin(), passOne.end(), [&](const auto& year) {
    return year.first > 20 && year.second[column("survival")] < s20 / 2;
  });
  ASSERT_NE(below, passOne.end());
  EXPECT_GT(engine->MedianDeathAge, below->first - 1);
  EXPECT_LE(engine->MedianDeathAge, below->first);
  EXPECT_FALSE(engine->MedianAt110Now);
  EXPECT_GT(engine->IncidenceRiskNow[cause::kArthritis], 0);
  EXPECT_EQ(engine->CauseNameList[7], "Prostate Cancer     ");
  EXPECT_EQ(engine->IllnessYears[7], 8);
}

TEST(MedianDeathAge, InterpolatesWithinTheYear) {
  // 0.52 alive at the end of 80, 0.46 at the end of 81, against a half of 0.5.
  EXPECT_NEAR(interpolatedMedianAge(81, 0.52, 0.46, 0.5), 80.3333, 1e-4);
  EXPECT_DOUBLE_EQ(interpolatedMedianAge(60, 0.5, 0.4, 0.5), 59);
}

TEST(WellDays, AreTheDaysLeftLessWeightedIllness) {
  auto engine = std::make_unique<Engine>();
  setIllnessTable(*engine, false);
  // Everyone who gets a disease dies of it: no illness to subtract.
  engine->LifetimeIncidenceRisk[cause::kStroke] = 0.3;
  engine->LifetimeDeathRisk[cause::kStroke] = 0.3;
  EXPECT_DOUBLE_EQ(computeWellDays(*engine, 80.5, 50), 365.25 * 30.5);

  // Heart disease lasts 20 years but only 2 are left: 0.1 x 730.5 days x 0.5.
  engine->LifetimeIncidenceRisk[cause::kHeartDisease] = 0.6;
  engine->LifetimeDeathRisk[cause::kHeartDisease] = 0.1;
  // Arthritis is never a cause of death: 0.15 x 730.5 x 0.2.
  engine->LifetimeIncidenceRisk[cause::kArthritis] = 0.2;
  engine->LifetimeDeathRisk[cause::kArthritis] = 0.9;  // ignored
  EXPECT_NEAR(computeWellDays(*engine, 52, 50), 730.5 - 36.525 - 21.915, 1e-9);
  EXPECT_NEAR(engine->SickDays[cause::kHeartDisease], 36.525, 1e-9);

  setIllnessTable(*engine, true);
  EXPECT_EQ(engine->IllnessYears[cause::kProstateOrGenitalCancer], 12);
  EXPECT_EQ(engine->IllnessWeight[cause::kProstateOrGenitalCancer], 0.5);
}

// The results a recomputation must reproduce.
struct Snapshot {
  float median, medianGood, survivalAtNow;
  double wellDays;
  int32_t wellDaysGood;
  PerCause<float> incidenceNow, incidenceGood;
  PerCause<double> cumIncidenceAtNow, deathNow, deathGood, lifetime, sickDays;
  bool operator==(const Snapshot&) const = default;
};

Snapshot resultsOf(const Engine& e) {
  return {e.MedianDeathAge,
          e.MedianDeathAgeGood,
          e.SurvivalAtNow,
          e.WellDaysNow,
          e.WellDaysGood,
          e.IncidenceRiskNow,
          e.IncidenceRiskGood,
          e.CumIncidenceAtNow,
          e.DeathRiskNow,
          e.DeathRiskGood,
          e.LifetimeIncidenceRiskNow,
          e.SickDays};
}

TEST_F(LifeTable, RecomputationKeepsThePastAndRepeatsItself) {
  testing::writeTypicalTables(folder.path());
  diet.DietDrinksPerWeek = 10;
  ASSERT_EQ(run(forecastUser("F", 50)).end, ForecastEnd::Complete);
  EXPECT_EQ(session.WhatIfMode, 1);  // later forecasts of this user are recomputations
  EXPECT_EQ(engine->GoodHabitsPassDone, 1);
  ASSERT_TRUE(engine->SnapshotTaken);
  const double fullWellDaysNow = engine->WellDaysNow;

  // A recomputation reuses the rates of the full forecast: the tables are not read again.
  for (const char* table : {"adjdthrates02F", "incrates02F"}) fs::remove(folder / table);
  ASSERT_EQ(run().end, ForecastEnd::Complete);
  const Snapshot first = resultsOf(*engine);
  // With nothing changed it is the full forecast again, to the last bit; the
  // result holds the diet's own drinks, not the good-habits pass's 5 a week.
  EXPECT_EQ(engine->WellDaysNow, fullWellDaysNow);
  EXPECT_EQ(engine->DietDrinksPerWeek, 10);
  ASSERT_EQ(run().end, ForecastEnd::Complete);
  EXPECT_EQ(resultsOf(*engine), first);
  EXPECT_TRUE(ui.messages.empty());

  // Another person cannot use this snapshot: the forecast runs in full and needs the tables.
  EXPECT_EQ(run(forecastUser("F", 51)).end, ForecastEnd::Failed);
}

TEST_F(LifeTable, MarksDiseasesAlreadyHadAndKeepsThemWhenRecomputing) {
  writeHeartOnlyTables(folder.path(), false);
  UserRecord user = forecastUser("M", 50);
  user.heartDiseaseAge = 40;
  user.otherCancerAge = 45;
  ASSERT_EQ(run(user).end, ForecastEnd::Complete);
  EXPECT_EQ(session.AgeAhead, 55);  // five years after a cancer
  for (int c = 1; c <= kLastCause; ++c) {
    const bool had = c == cause::kHeartDisease || c == cause::kOtherCancer;
    EXPECT_EQ(engine->HadDiseaseMark[c], had ? 1 : 0) << c;
  }
  // The chance of having had heart disease by 40, in percent.
  EXPECT_GT(engine->HeartRiskThenPct, 0);
  EXPECT_LT(engine->HeartRiskThenPct, 1000);

  ASSERT_EQ(run().end, ForecastEnd::Complete);
  EXPECT_EQ(engine->HadDiseaseMark[cause::kHeartDisease], 1);
  EXPECT_EQ(engine->HadDiseaseMark[cause::kOtherCancer], 1);
}

TEST_F(LifeTable, WithoutAMedianBy110TheMedianIs110) {
  testing::writeRateTables(
      folder.path(), false, [](int) { return DeathRateRecord{}; },
      [](int) { return IncidenceRecord{}; });
  ASSERT_EQ(run(forecastUser("M", 30)).end, ForecastEnd::Complete);
  EXPECT_EQ(engine->MedianDeathAge, 110);
  EXPECT_EQ(engine->MedianDeathAgeGood, 110);
  EXPECT_TRUE(engine->MedianAt110Now);
  EXPECT_TRUE(engine->MedianAt110Good);
  // Lifetime risks are taken at 110: arthritis and macular degeneration still come.
  EXPECT_GT(engine->LifetimeIncidenceRiskNow[cause::kArthritis], 0.2);
  EXPECT_GT(engine->LifetimeIncidenceRiskNow[cause::kMacularDegeneration], 0.1);
  EXPECT_LT(engine->WellDaysNow, 365.25 * 80);
  EXPECT_GT(engine->WellDaysNow, 365.25 * 70);
}

// Multipliers so large that a year's deaths exceed the survivors (or are not a
// number) stop the forecast with the overflow message; the results stand.
TEST_F(LifeTable, SurvivalBelowZeroOrNotANumberShowsTheOverflowMessage) {
  testing::writeTypicalTables(folder.path());
  ASSERT_EQ(run(forecastUser("F", 50)).end, ForecastEnd::Complete);
  for (const float huge : {1e4f, std::nanf("")}) {
    // A recomputation starts from the multipliers of its past.
    auto past = std::make_shared<ForecastSnapshot>(*session.ForecastPast);
    past->State.MultipliersAtNow.CholGeneticMult = huge;
    session.ForecastPast = past;
    const ForecastOutcome outcome = run();
    EXPECT_EQ(outcome.end, ForecastEnd::Overflow);
    EXPECT_TRUE(outcome.hasResults());
    EXPECT_EQ(engine->MedianDeathAge, 0);  // pass 1 never reached its median
  }
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, kOverflowMessage);
  EXPECT_EQ(engine->GoodHabitsPassDone, 0);
}

TEST_F(LifeTable, CalorieRatioCountsAsOneWithoutAnAverage) {
  testing::writeTypicalTables(folder.path());
  struct Case {
    int16_t dietCalories, averageCalories;
    float ratio;
  };
  for (const Case& c : {Case{2000, 2500, 0.8f}, Case{2000, 0, 1}, Case{0, 2500, 1}}) {
    session.WhatIfMode = 0;
    session.AverageCalories = c.averageCalories;
    diet.DietCalories = c.dietCalories;
    ASSERT_EQ(run(forecastUser("M", 40)).end, ForecastEnd::Complete);
    EXPECT_FLOAT_EQ(engine->CalorieRatio, c.ratio) << c.dietCalories << " " << c.averageCalories;
  }
}

TEST_F(LifeTable, SupplementsCountOnlyWhenTakenAndTheWorkingCopiesAreRestored) {
  testing::writeTypicalTables(folder.path());
  UserRecord user = forecastUser("F", 60);
  user.suppCalciumMg = 500;
  user.suppLuteinMg = 6;
  diet.DietTotals.calciumMg = 700;
  ASSERT_EQ(run(user).end, ForecastEnd::Complete);
  const double withoutSupplements = engine->WellDaysNow;
  // The result holds the person and the diet as forecast, not the good habits'.
  EXPECT_EQ(engine->Scope.WorkingUser, engine->Scope.CurrentUser);
  EXPECT_EQ(engine->SelectedFood.calciumMg, 700);
  EXPECT_EQ(session.HasSupplements, 0);  // the forecast never changes the session's choices

  session.HasSupplements = 1;
  ASSERT_EQ(run().end, ForecastEnd::Complete);
  EXPECT_NE(engine->WellDaysNow, withoutSupplements);
}

TEST_F(LifeTable, TheFirstForecastsGroupRisksAreKeptForComparison) {
  testing::writeTypicalTables(folder.path());
  ASSERT_EQ(run(forecastUser("M", 45)).end, ForecastEnd::Complete);
  EXPECT_EQ(session.GroupRisksStored, 1);
  EXPECT_DOUBLE_EQ(session.FirstGroupRisks[1], engine->GroupIncidenceRiskNow[1]);
  EXPECT_DOUBLE_EQ(session.FirstGroupRisks[2], engine->GroupIncidenceRiskNow[2]);
  EXPECT_EQ(session.FirstGroupRisks[3], 0);
  EXPECT_GT(session.FirstGroupRisks[2], 0);

  session.AgeAhead = 65;
  ASSERT_EQ(run().end, ForecastEnd::Complete);
  EXPECT_DOUBLE_EQ(session.FirstGroupRisks[3], engine->GroupIncidenceRiskNow[1]);
  EXPECT_GT(session.FirstGroupRisks[3], session.FirstGroupRisks[1]);  // twenty years, not ten
}

}  // namespace
}  // namespace quorvel
