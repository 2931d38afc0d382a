#include "shell/data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "diet/diet_file.h"
#include "diet/food_library.h"
#include "diet/food_library_versions.h"
#include "records/file_names.h"
#include "records/food_record.h"
#include "records/record_file.h"
#include "results/forecast_run.h"
#include "shell/user_store.h"
#include "synthetic_rate_tables.h"
#include "test_helpers.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::readTextFile;
using testing::TempFolder;

// Sets or clears an environment variable for the length of a scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolder, ChosenByOptionThenEnvironmentThenXdgThenHome) {
  ScopedEnv home("HOME", "/home/pat");
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  ScopedEnv dir("QUORVEL_DATA_DIR", nullptr);
  EXPECT_EQ(chooseDataFolder(std::nullopt), fs::path("/home/pat/.local/share/quorvel3"));
  ::setenv("XDG_DATA_HOME", "/xdg", 1);
  EXPECT_EQ(chooseDataFolder(std::nullopt), fs::path("/xdg/quorvel3"));
  ::setenv("QUORVEL_DATA_DIR", "/env/q", 1);
  EXPECT_EQ(chooseDataFolder(std::nullopt), fs::path("/env/q"));
  EXPECT_EQ(chooseDataFolder(std::string("/opt/q")), fs::path("/opt/q"));
}

// Of everything the build ships, only the food library (the household adds
// foods to it) is copied in; the rest is read where the program keeps it.
TEST(DataFolder, AFirstStartCopiesOnlyTheFoodLibraryOwnerOnly) {
  TempFolder root;
  const fs::path data = root / "quorvel3";
  ASSERT_TRUE(prepareDataFolder(data, QUORVEL_TEST_SHARE_DIR).ok());
  EXPECT_EQ(fs::status(data).permissions() & fs::perms::all, fs::perms::owner_all);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(data)) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"dietrand2"});
  EXPECT_EQ(fs::status(data / "dietrand2").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  const fs::path shipped = QUORVEL_TEST_SHARE_DIR;
  EXPECT_EQ(readTextFile(data / "dietrand2"), readTextFile(shipped / "dietrand2"));
  for (const char* name : {"DemoUserFile", "DemoFile", "adjdthrates02M", "adjdthrates02F",
                           "incrates02M", "incrates02F", "help"}) {
    EXPECT_TRUE(fs::exists(shipped / name)) << name << " is shipped";
  }
}

// The household's food library: copied once and never overwritten, so the
// foods it added or changed stay; an earlier shipped version of a food is read
// as shipped now, so a corrected food reaches a household with an old copy.
TEST(DataFolder, TheFoodLibraryIsCopiedOnceAndOldShippedFoodsAreReadAsCorrected) {
  TempFolder shipped;
  TempFolder data;
  fs::copy_file(fs::path(QUORVEL_TEST_SHARE_DIR) / kFoodLibraryFile, shipped / kFoodLibraryFile);
  FoodLibrary library;
  ASSERT_TRUE(loadHouseholdFoodLibrary(data.path(), shipped.path(), library).ok());  // no copy yet
  const int shippedCount = library.FoodCount;
  const FoodRecord peanutButter = library.FoodTable[275];
  ASSERT_TRUE(prepareDataFolder(data.path(), shipped.path()).ok());
  ASSERT_EQ(data.fileNames(), std::vector<std::string>{kFoodLibraryFile});

  // The household's copy: an old, wrong shipped food (an earlier version the
  // shipped history lists), a shipped food it changed itself and a food it added.
  const RecordFile own(data / kFoodLibraryFile, kFoodRecordSize);
  FoodRecord wrong = peanutButter;
  wrong.calories = 383;
  const FoodRecordBytes wrongBytes = encodeFoodRecord(wrong);
  ASSERT_TRUE(own.write(275, RecordBytes(wrongBytes.begin(), wrongBytes.end())).ok());
  char history[64];
  std::snprintf(history, sizeof history, "record,fnv1a64\n275,%016llx\n",
                static_cast<unsigned long long>(foodRecordHash(wrongBytes)));
  testing::writeTextFile(shipped / kFoodLibraryHistoryFile, history);
  FoodRecord mine = library.FoodTable[109];
  mine.calories = 77;
  const FoodRecordBytes mineBytes = encodeFoodRecord(mine);
  ASSERT_TRUE(own.write(109, RecordBytes(mineBytes.begin(), mineBytes.end())).ok());
  FoodRecord soup;
  soup.foodName.assign("MY SOUP");
  soup.portion.assign("1 CUP");
  const FoodRecordBytes soupBytes = encodeFoodRecord(soup);
  ASSERT_TRUE(own.append({RecordBytes(soupBytes.begin(), soupBytes.end())}).ok());
  const std::string before = testing::readTextFile(data / kFoodLibraryFile);

  ASSERT_TRUE(prepareDataFolder(data.path(), shipped.path()).ok());
  EXPECT_EQ(testing::readTextFile(data / kFoodLibraryFile), before);  // never overwritten
  ASSERT_TRUE(loadHouseholdFoodLibrary(data.path(), shipped.path(), library).ok());
  EXPECT_EQ(library.FoodCount, shippedCount + 1);
  EXPECT_EQ(library.FoodTable.back().foodName.trimmed(), "MY SOUP");
  EXPECT_EQ(library.FoodTable[275].calories, peanutButter.calories);
  EXPECT_NE(peanutButter.calories, 383);
  EXPECT_EQ(library.FoodTable[109].calories, 77);

  // The same file under its name in another letter case: kept, no second copy.
  fs::rename(data / kFoodLibraryFile, data / "DIETRAND2");
  ASSERT_TRUE(prepareDataFolder(data.path(), shipped.path()).ok());
  EXPECT_EQ(data.fileNames(), std::vector<std::string>{"DIETRAND2"});
  ASSERT_TRUE(loadHouseholdFoodLibrary(data.path(), shipped.path(), library).ok());
  EXPECT_EQ(library.FoodTable.back().foodName.trimmed(), "MY SOUP");
}

// What a forecast shows, and the calories of the diet it took.
struct Shown {
  double wellDaysNow = 0;
  int32_t wellDaysGood = 0;
  double medianDeathAge = 0;
  int dietCalories = 0;
  bool operator==(const Shown&) const = default;
};

// A forecast as "Calculate Now" makes it, with the typical US diet: the demo's
// average man (demo record 1), or user 1 of the household.
Shown typicalForecast(const fs::path& dataFolder, const fs::path& shippedFolder, bool demo) {
  Session session;
  session.DataFolder = dataFolder;
  session.ShippedFolder = shippedFolder;
  session.DemoMode = demo ? 1 : 0;
  session.CurrentUserNumber = session.UserFileNumber = 1;
  EXPECT_TRUE(OpenUser(session).ok());
  preparePersonForForecast(session);
  const ForecastOutcome outcome = forecastNow(session);
  EXPECT_EQ(outcome.end, ForecastEnd::Complete) << outcome.status.message();
  EXPECT_TRUE(outcome.warnings.empty()) << outcome.warnings.front();
  const Engine& e = session.Forecast;
  return {e.WellDaysNow, e.WellDaysGood, e.MedianDeathAge, e.Diet.DietCalories};
}

// Copies of the read-only files an earlier version put in the data folder are
// left there and never read: sound files that differ from the shipped ones
// (some under names in other letter case) change no forecast.
TEST(DataFolder, OldCopiesOfShippedFilesAreNeitherReadNorRemoved) {
  const fs::path shipped = QUORVEL_TEST_SHARE_DIR;
  TempFolder clean;
  TempFolder old;
  TempFolder people;  // two other people as the old demo file
  testing::writeUserFile(people.path(),
                         {testing::forecastPerson("M", 30), testing::forecastPerson("F", 30)});
  fs::copy_file(people / std::string(kLifeUserFile), old / "demouserfile");
  testing::writeTypicalTables(old.path(), 2.0);  // twice the deaths and cases
  fs::rename(old / "adjdthrates02F", old / "ADJDTHRATES02F");
  DietLine only;  // a typical US diet of 20 of one food
  only.lineName.assign("FOOD 30");
  only.foodNumber = 30;
  only.portions = 20;
  only.meal = 1;
  only.weeklyDietNo = 1;
  ASSERT_TRUE(appendDietLines(demoDietFile(old.path()), {only}).ok());
  const std::string oldTable = readTextFile(old / "ADJDTHRATES02F");
  for (const TempFolder* folder : {&clean, &old}) {
    ASSERT_TRUE(prepareDataFolder(folder->path(), shipped).ok());
    testing::writeUserFile(folder->path(), {testing::forecastPerson("F", 60)});
  }

  for (const bool demo : {true, false}) {
    SCOPED_TRACE(demo ? "the demo man" : "a user");
    const Shown expected = typicalForecast(clean.path(), shipped, demo);
    EXPECT_TRUE(typicalForecast(old.path(), shipped, demo) == expected);
    // Read as the program's own files, the old copies would change the forecast.
    const Shown fromOld = typicalForecast(old.path(), old.path(), demo);
    EXPECT_NE(fromOld.wellDaysNow, expected.wellDaysNow);
    EXPECT_NE(fromOld.dietCalories, expected.dietCalories);
  }
  // Every old copy is still there, beside the user file and the food library.
  EXPECT_EQ(old.fileNames(), (std::vector<std::string>{"ADJDTHRATES02F", "DemoFile", "LifeUserFile",
                                                       "adjdthrates02M", "demouserfile",
                                                       "dietrand2", "incrates02F", "incrates02M"}));
  EXPECT_EQ(readTextFile(old / "ADJDTHRATES02F"), oldTable);
}

TEST(DataFolder, AFolderThatCannotBeMadeOrMissingProgramFilesAreReported) {
  TempFolder root;
  testing::writeTextFile(root / "file", "x");
  struct Case {
    fs::path data;
    fs::path shipped;
    const char* says;
  };
  for (const Case& c : {Case{root / "file" / "quorvel3", QUORVEL_TEST_SHARE_DIR, "data folder"},
                        Case{root / "quorvel3", root / "nowhere", "program's data files"}}) {
    const Status status = prepareDataFolder(c.data, c.shipped);
    EXPECT_FALSE(status.ok()) << c.says;
    EXPECT_NE(status.message().find(c.says), std::string::npos) << status.message();
  }
  EXPECT_TRUE(fs::is_directory(root / "quorvel3"));  // made before the shipped folder was missed
}

}  // namespace
}  // namespace quorvel
