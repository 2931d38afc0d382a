#include "engine/rate_tables.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/rate_table_cache.h"

#include "synthetic_rate_tables.h"
#include "test_helpers.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

DeathRateRecord deathsOf(float each) {
  DeathRateRecord r;
  r.heartDisease = r.stroke = r.lungCancer = r.digestiveCancer = r.breastCancer = each;
  r.colorectalCancer = r.prostateOrGenitalCancer = r.otherCancer = r.respiratoryDisease = each;
  r.diabetes = r.fluPneumonia = r.kidneyDisease = r.dementia = r.allOtherDisease = each;
  r.motorVehicle = r.otherAccidents = each;
  return r;
}

IncidenceRecord casesOf(float each) {
  IncidenceRecord r;
  r.cases.fill(each);
  return r;
}

void writeFlatTables(const fs::path& folder, bool female, float deaths, float cases) {
  testing::writeRateTables(
      folder, female, [=](int) { return deathsOf(deaths); }, [=](int) { return casesOf(cases); });
}

TEST(RateTables, EachSexReadsItsOwnFiles) {
  EXPECT_EQ(deathRateFileName(true), "adjdthrates02F");
  EXPECT_EQ(deathRateFileName(false), "adjdthrates02M");
  EXPECT_EQ(incidenceFileName(true), "incrates02F");
  EXPECT_EQ(incidenceFileName(false), "incrates02M");

  TempFolder folder;
  writeFlatTables(folder.path(), true, 100, 300);
  writeFlatTables(folder.path(), false, 200, 400);
  fs::rename(folder / "incrates02M", folder / "INCRATES02m");  // names match without case
  for (const bool female : {true, false}) {
    RateTables tables;
    ASSERT_TRUE(loadRateTables(folder.path(), female, tables).ok());
    EXPECT_EQ(tables.DeathRateTable[110].heartDisease, female ? 100 : 200);
    EXPECT_EQ(tables.IncidenceRateTable[1].cases[12], female ? 300 : 400);
  }
}

// A table that is missing, of the wrong length or holding impossible rates is
// never read as zeros: the load stops naming the table, and nothing is created.
TEST(RateTables, MissingShortOrDamagedTablesStopWithoutCreatingAnything) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> spoil;
    const char* table;
    const char* says;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Case> cases = {
      {"no death table", [](const fs::path& f) { fs::remove(f / "adjdthrates02M"); },
       "adjdthrates02M", "missing"},
      {"no incidence table", [](const fs::path& f) { fs::remove(f / "incrates02M"); },
       "incrates02M", "missing"},
      {"short", [](const fs::path& f) { fs::resize_file(f / "adjdthrates02M", 64 * 109); },
       "adjdthrates02M", "6976 bytes instead of 110 records"},
      {"partial record",
       [](const fs::path& f) { fs::resize_file(f / "incrates02M", 64 * 110 + 3); }, "incrates02M",
       "damaged"},
      {"not a number",
       [=](const fs::path& f) {
         testing::writeRateTables(
             f, false, [=](int age) { return deathsOf(age == 37 ? nan : 10); },
             [](int) { return casesOf(1); });
       },
       "adjdthrates02M", "age 37"},
      {"negative", [](const fs::path& f) { writeFlatTables(f, false, 10, -1); }, "incrates02M",
       "age 1"},
      {"above everyone", [](const fs::path& f) { writeFlatTables(f, false, 100001, 1); },
       "adjdthrates02M", "above 100,000"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    writeFlatTables(folder.path(), false, 10, 20);
    c.spoil(folder.path());
    const std::vector<std::string> before = folder.fileNames();
    RateTables tables;
    const Status status = loadRateTables(folder.path(), false, tables);
    ASSERT_FALSE(status.ok()) << c.what;
    EXPECT_NE(status.message().find(c.table), std::string::npos) << status.message();
    EXPECT_NE(status.message().find(c.says), std::string::npos) << status.message();
    EXPECT_NE(status.message().find(folder.path().string()), std::string::npos) << c.what;
    EXPECT_EQ(folder.fileNames(), before) << c.what;
  }
}

TEST(RateTableCache, KeepsTheTablesUntilAFileChanges) {
  TempFolder folder;
  writeFlatTables(folder.path(), false, 10, 20);
  writeFlatTables(folder.path(), true, 30, 40);
  RateTableCache cache;
  KeptRates men;
  KeptRates women;
  ASSERT_TRUE(cache.get(folder.path(), false, men).ok());
  ASSERT_TRUE(cache.get(folder.path(), true, women).ok());
  EXPECT_EQ(men.tables->DeathRateTable[50].heartDisease, 10);
  EXPECT_EQ(women.tables->DeathRateTable[50].heartDisease, 30);
  ASSERT_NE(men.average, nullptr);

  KeptRates again;
  ASSERT_TRUE(cache.get(folder.path(), false, again).ok());
  EXPECT_EQ(again.tables, men.tables);  // kept, not read again
  EXPECT_EQ(again.average, men.average);

  // A table changed on disk is read again; the other sex's stay kept.
  writeFlatTables(folder.path(), false, 11, 20);
  ASSERT_TRUE(cache.get(folder.path(), false, again).ok());
  EXPECT_NE(again.tables, men.tables);
  EXPECT_EQ(again.tables->DeathRateTable[50].heartDisease, 11);
  KeptRates womenAgain;
  ASSERT_TRUE(cache.get(folder.path(), true, womenAgain).ok());
  EXPECT_EQ(womenAgain.tables, women.tables);

  // A table gone is said, and found again once it is back.
  fs::remove(folder.path() / incidenceFileName(false));
  EXPECT_FALSE(cache.get(folder.path(), false, again).ok());
  writeFlatTables(folder.path(), false, 12, 20);
  ASSERT_TRUE(cache.get(folder.path(), false, again).ok());
  EXPECT_EQ(again.tables->DeathRateTable[50].heartDisease, 12);
}

TEST(AverageRates, TableRatesArePerHundredThousand) {
  RateTables tables;
  for (int age = 1; age <= kLastAge; ++age) {
    tables.DeathRateTable[age] = deathsOf(100);
    tables.IncidenceRateTable[age] = casesOf(250);
  }
  AverageRates rates;
  buildAverageRates(tables, false, rates);
  for (const int age : {1, 49, 50, 110}) {
    for (int c = 1; c <= 13; ++c) {
      EXPECT_DOUBLE_EQ(rates.AverageDeathRate[c][age], 0.001) << c;
      EXPECT_FLOAT_EQ(rates.AverageIncidence[c][age], 0.0025f) << c;
    }
    EXPECT_DOUBLE_EQ(rates.AverageDeathRate[cause::kMotorVehicle][age], 0.001);
    EXPECT_DOUBLE_EQ(rates.AverageDeathRate[cause::kOtherAccidents][age], 0.001);
    for (int c = cause::kMotorVehicle; c <= kLastCause; ++c) {
      EXPECT_EQ(rates.AverageIncidence[c][age], 0) << c;  // taken elsewhere by the life table
    }
    // All other disease: the table's rate less the modelled osteoporosis deaths.
    const double other = 0.001 - rates.AverageDeathRate[cause::kOsteoporosis][age];
    EXPECT_NEAR(rates.AverageDeathRate[cause::kAllOtherDisease][age], other, 1e-12);
    EXPECT_NEAR(rates.AverageIncidence[cause::kAllOtherDisease][age], 1.9 * other, 1e-9);
  }
}

TEST(AverageRates, OtherDiseaseBelowOsteoporosisDeathsStaysNegative) {
  RateTables tables;  // all zero: the old person's osteoporosis deaths exceed the table's 0
  AverageRates rates;
  buildAverageRates(tables, true, rates);
  EXPECT_EQ(rates.AverageDeathRate[cause::kAllOtherDisease][49], 0);
  EXPECT_LT(rates.AverageDeathRate[cause::kAllOtherDisease][90], 0);
  EXPECT_DOUBLE_EQ(rates.AverageDeathRate[cause::kAllOtherDisease][90],
                   -rates.AverageDeathRate[cause::kOsteoporosis][90]);
}

TEST(AverageRates, OsteoporosisStartsAtFifty) {
  RateTables tables;
  for (const bool female : {false, true}) {
    AverageRates rates;
    buildAverageRates(tables, female, rates);
    EXPECT_EQ(rates.AverageIncidence[cause::kOsteoporosis][49], 0);
    EXPECT_EQ(rates.AverageDeathRate[cause::kOsteoporosis][49], 0);
    const double model = female ? 1.3323362e-4 : 9.8320617e-5;  // k x 50^p / 100,000
    EXPECT_NEAR(rates.AverageIncidence[cause::kOsteoporosis][50], 0.85 * model, 1e-10);
    EXPECT_NEAR(rates.AverageDeathRate[cause::kOsteoporosis][50], 0.17 * model, 1e-10);
  }
}

TEST(AverageRates, ArthritisAndMacularDegenerationKeepTheirLimits) {
  RateTables tables;
  AverageRates women;
  AverageRates men;
  buildAverageRates(tables, true, women);
  buildAverageRates(tables, false, men);
  for (int age = 1; age <= 20; ++age) EXPECT_EQ(women.ArthritisIncidence[age], 0) << age;
  for (int age = 21; age <= kLastAge; ++age) {
    EXPECT_GE(women.ArthritisIncidence[age], 0.003) << age;
    EXPECT_GE(men.ArthritisIncidence[age], 0.003) << age;
  }
  EXPECT_DOUBLE_EQ(women.ArthritisIncidence[21], 0.003);  // the rise is smaller: the floor
  EXPECT_NEAR(women.ArthritisIncidence[80], 0.0055360, 1e-7);
  EXPECT_NEAR(men.ArthritisIncidence[80], 0.0033216, 1e-7);  // 0.6 of the women's curve
  EXPECT_DOUBLE_EQ(men.ArthritisIncidence[60], 0.003);

  EXPECT_EQ(women.MacularIncidence[1], 0);
  for (int age = 1; age <= kLastAge; ++age) {
    EXPECT_LE(women.MacularIncidence[age], 0.02) << age;
    EXPECT_LE(men.MacularIncidence[age], 0.02) << age;
  }
  EXPECT_NEAR(women.MacularIncidence[80], 0.0041264, 1e-7);
  EXPECT_NEAR(men.MacularIncidence[80], 0.0037554, 1e-7);
  EXPECT_DOUBLE_EQ(women.MacularIncidence[100], 0.02);
  EXPECT_DOUBLE_EQ(men.MacularIncidence[110], 0.02);
}

}  // namespace
}  // namespace quorvel
