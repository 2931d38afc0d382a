/*
 * Drives the command-line program end to end through runCli, which returns the exit code and the
 * captured standard output and standard error. Each test builds a temporary data folder with
 * helper-written user, diet or cholesterol files, runs the users, export or forecast subcommand,
 * and checks the exact text or the parsed JSON. Failure cases check three things together: a
 * nonzero code, a message on standard error naming the problem, and empty standard output. Several
 * tests compare folder listings or file contents before and after a run, showing that commands
 * only read the data folder, apart from a requested trace file. Demo people, rate tables and the
 * food library come from QUORVEL_TEST_SHARE_DIR or from a copied program tree.
 */
#include "app/cli.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <tuple>

#include "cli_run.h"
#include "diet/diet_file.h"
#include "diet/food_library.h"
#include "records/cholesterol_history.h"
#include "shell/user_store.h"
#include "test_helpers.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::makeUser;
using testing::TempFolder;

using testing::CliRun;
using testing::runCli;

// Slot 2 holds a blank record. The listing skips it and keeps the stored slot numbers, so the
// people print as 1 and 3, not renumbered to 1 and 2. Each line is slot, a tab, then first and
// last name.
TEST(Cli, ListsUsersOfTheUserFileAndTheDemoFile) {
  TempFolder folder;
  testing::writeUserFile(folder.path(),
                         {makeUser(1, "Ann", "One"), BlankUser, makeUser(3, "Cy", "Three")});
  const CliRun users = runCli({"users", "--data-dir", folder.path().string()});
  EXPECT_EQ(users.code, 0) << users.err;
  EXPECT_EQ(users.out, "1\tAnn One\n3\tCy Three\n");

  // The demo people come from the program's shipped data.
  const CliRun demo = runCli({"users", "--demo", "--data-dir", folder.path().string()});
  EXPECT_EQ(demo.code, 0) << demo.err;
  // The double space before the age is part of the stored demo names, and the comparison is exact.
  EXPECT_EQ(demo.out, "1\tAvg US Man Age  50\n2\tAvg US Woman Age  50\n");
}

// Export prints one JSON object whose keys are the record's member names, plus extra keys for the
// diets, the cholesterol tests, the weight record and the warnings.
TEST(Cli, ExportsEveryMemberByName) {
  TempFolder folder;
  UserRecord ann = makeUser(1, "Zo\xEB", "One");  // Windows-1252 on file
  ann.heightIn = 64.3f;
  ann.systolicBP = 120;
  testing::writeUserFile(folder.path(), {ann});
  const CliRun run = runCli({"export", "--user", "1", "--data-dir", folder.path().string()});
  ASSERT_EQ(run.code, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["firstName"], "Zoë");  // UTF-8 for the reader
  EXPECT_EQ(json["lastName"], "One");
  EXPECT_EQ(json["systolicBP"], 120);
  // heightIn is stored as the float 64.3f, yet it must equal the double 64.3. Widening the float
  // directly would give 64.3000030517578125, so the exported number has to be the float's short
  // decimal form.
  EXPECT_EQ(json["heightIn"], 64.3);
  // ageNow is not set here; the 40 comes from what makeUser leaves in the record.
  EXPECT_EQ(json["ageNow"], 40);
  // every member, the diets, the cholesterol tests, the weight record, warnings
  EXPECT_EQ(json.size(), 158u + 4);
  // No diet file was written, so the diets key is present as an empty array, not left out.
  EXPECT_EQ(json["diets"], nlohmann::json::array());
}

TEST(Cli, ExportListsTheStoredDiets) {
  TempFolder folder;
  testing::writeUserFile(folder.path(), {makeUser(1, "Ann", "One")});
  // Builds one diet line. A nonzero dailyDietNo or weeklyDietNo says which diet the line belongs
  // to; the other number is 0. The meal is fixed at 2.
  const auto dietLine = [](int food, float portions, int daily, int weekly) {
    DietLine line;
    line.lineName.assign("FOOD " + std::to_string(food));
    line.portions = portions;
    line.foodNumber = static_cast<int16_t>(food);
    line.meal = 2;
    line.dailyDietNo = static_cast<int16_t>(daily);
    line.weeklyDietNo = static_cast<uint8_t>(weekly);
    line.entryDate = 46037;  // 1/15/2026
    return line;
  };
  // Weekly diet 1 saved between the lines of daily diet 1 and after daily diet 2.
  ASSERT_TRUE(
      appendDietLines(userDietFile(folder.path(), 1),
                      {dietLine(10, 1, 2, 0), dietLine(11, 7, 0, 1), dietLine(12, 0.5f, 1, 0)})
          .ok());
  // In file order the lines are daily 2 (record 1), weekly 1 (record 2) and daily 1 (record 3).
  // Export groups them as daily 1, daily 2, weekly 1, whatever order they were saved in.
  const CliRun run = runCli({"export", "--user", "1", "--data-dir", folder.path().string()});
  ASSERT_EQ(run.code, 0) << run.err;
  const nlohmann::json diets = nlohmann::json::parse(run.out)["diets"];
  ASSERT_EQ(diets.size(), 3u);
  EXPECT_EQ(diets[0]["kind"], "daily");
  EXPECT_EQ(diets[0]["number"], 1);
  EXPECT_EQ(diets[0]["lines"][0]["portions"], 0.5);
  // record is the line's 1-based position in the diet file: FOOD 12 is the third line saved, so it
  // gives 3.
  EXPECT_EQ(diets[0]["lines"][0]["record"], 3);
  EXPECT_EQ(diets[1]["number"], 2);
  EXPECT_EQ(diets[2]["kind"], "weekly");
  // The stored day number is exported as month/day/year text.
  EXPECT_EQ(diets[2]["entryDate"], "1/15/2026");
  EXPECT_EQ(diets[2]["lines"][0]["name"], "FOOD 11");
}

// JSON has no NaN or infinity: such a member is kept as text, and said.
TEST(Cli, ExportKeepsANumberThatIsNotFiniteAsTextAndSaysSo) {
  // The run still succeeds. Each non-finite member becomes a string, and a warning naming it
  // appears both in the JSON warnings and on standard error.
  TempFolder folder;
  UserRecord ann = makeUser(1, "Ann", "One");
  ann.heightIn = std::numeric_limits<float>::quiet_NaN();
  ann.cReactiveProtein = std::numeric_limits<float>::infinity();
  ann.birthDate = -std::numeric_limits<double>::infinity();
  testing::writeUserFile(folder.path(), {ann});
  const CliRun run = runCli({"export", "--user", "1", "--data-dir", folder.path().string()});
  ASSERT_EQ(run.code, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  const std::pair<const char*, const char*> cases[] = {
      {"heightIn", "NaN"}, {"cReactiveProtein", "Infinity"}, {"birthDate", "-Infinity"}};
  // Exactly one warning per non-finite member, and no others.
  EXPECT_EQ(json["warnings"].size(), std::size(cases)) << json["warnings"];
  const std::string warnings = json["warnings"].dump();
  for (const auto& [member, text] : cases) {
    EXPECT_EQ(json[member], text);
    EXPECT_NE(warnings.find(member), std::string::npos) << warnings;
    EXPECT_NE(run.err.find(member), std::string::npos) << run.err;
  }
}

// A person's whole data: the cholesterol tests too. A history that cannot be
// read is said, and the rest is still exported.
TEST(Cli, ExportHoldsTheCholesterolHistory) {
  // User 1 gets a readable history with one test. User 2's history file is then replaced with
  // plain text that is not a readable history.
  TempFolder folder;
  testing::writeUserFile(folder.path(), {makeUser(1, "Ann", "One"), makeUser(2, "Bo", "Two")});
  CholesterolEntry test;
  test.testDate = 46037;  // 1/15/2026
  test.totalChol = 210;
  test.ldl = 130;
  test.hdl = 55;
  test.triglycerides = 140;
  ASSERT_TRUE(writeCholesterolHistory(folder.path(), 1, {test}).ok());
  std::ofstream(cholesterolHistoryFile(folder.path(), 2).path(), std::ios::binary) << "7 bytes";

  const CliRun one = runCli({"export", "--user", "1", "--data-dir", folder.path().string()});
  ASSERT_EQ(one.code, 0) << one.err;
  const nlohmann::json history = nlohmann::json::parse(one.out)["cholesterolHistory"];
  ASSERT_EQ(history.size(), 1u) << history;
  // The test date is exported both as the stored day number and as date text.
  EXPECT_EQ(history[0]["testDate"], 46037);
  EXPECT_EQ(history[0]["date"], "1/15/2026");
  EXPECT_EQ(history[0]["totalChol"], 210);
  EXPECT_EQ(history[0]["ldl"], 130);
  EXPECT_EQ(history[0]["hdl"], 55);
  EXPECT_EQ(history[0]["triglycerides"], 140);

  const CliRun two = runCli({"export", "--user", "2", "--data-dir", folder.path().string()});
  ASSERT_EQ(two.code, 0) << two.err;
  const nlohmann::json json = nlohmann::json::parse(two.out);
  EXPECT_EQ(json["firstName"], "Bo");
  // The unreadable history becomes an empty array. Export still exits 0, and the one warning
  // contains the name of user 2's history file.
  EXPECT_EQ(json["cholesterolHistory"], nlohmann::json::array());
  ASSERT_EQ(json["warnings"].size(), 1u);
  EXPECT_NE(json["warnings"][0].get<std::string>().find("cholestname2"), std::string::npos);
}

// A user file that is a folder holds no users: that is said, not listed as none.
TEST(Cli, AUserFileThatIsNotAFileFails) {
  // A directory is created where the user file belongs. Every command here, including a forecast
  // for all users, must exit with exactly 1, name that path as a folder, and print nothing on
  // standard output.
  TempFolder folder;
  fs::create_directory(folder / "LifeUserFile");
  const std::string dir = folder.path().string();
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"users", "--data-dir", dir},
        std::vector<std::string>{"export", "--user", "1", "--data-dir", dir},
        std::vector<std::string>{"forecast", "--user", "1", "--data-dir", dir},
        std::vector<std::string>{"forecast", "--user", "all", "--data-dir", dir}}) {
    const CliRun run = runCli(args);
    EXPECT_EQ(run.code, 1) << args[0];
    EXPECT_NE(run.err.find((folder / "LifeUserFile").string() + " is a folder"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, "");
  }
}

// Each case pairs an argument list with text its error must contain: an unknown user, a
// non-numeric --user, an unknown option, a data folder without a user file, and no arguments at
// all.
TEST(Cli, BadInputGetsAMessageAndAFailureCode) {
  TempFolder folder;
  testing::writeUserFile(folder.path(), {makeUser(1, "Ann", "One")});
  const std::string dir = folder.path().string();
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  for (const Case& c :
       {Case{{"export", "--user", "2", "--data-dir", dir}, "no user 2"},
        Case{{"export", "--user", "x", "--data-dir", dir}, "--user"},
        Case{{"users", "--colour"}, "--colour"},
        Case{{"users", "--data-dir", dir + "/missing"}, "no user file"}, Case{{}, "subcommand"}}) {
    // No --data-dir is given for some cases, so these errors must be found before any user file is
    // looked for.
    const CliRun run = runCli(c.args);
    EXPECT_NE(run.code, 0) << c.says;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

// Splits captured output at newlines. getline yields no empty piece after a final newline, so
// "a\nb\n" gives two lines, and an empty line in the middle is kept.
std::vector<std::string> outputLines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream stream(out);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Gives a stored user the sex, age, height and weight a forecast reads. A height of 0 is refused,
// as the problems test shows.
UserRecord forecastUser(int slot, const char* sex, int age) {
  UserRecord user = makeUser(slot, "Ann", "One");
  user.sexCode.assign(sex);
  user.ageNow = static_cast<uint8_t>(age);
  user.heightIn = 64;
  user.weightLb = 140;
  return user;
}

TEST(CliForecast, AStoredDietOfTheUserIsForecast) {
  // Two diet lines for daily diet 1: two portions of food 1 in meal 1, and one portion of food 42
  // in meal 3.
  TempFolder folder;  // the user's own diet file; library and rates come from the shipped data
  testing::writeUserFile(folder.path(), {forecastUser(1, "M", 40)});
  DietLine apple;
  apple.lineName.assign("FIRST FOOD");
  apple.portions = 2;
  apple.foodNumber = 1;
  apple.meal = 1;
  apple.dailyDietNo = 1;
  DietLine second = apple;
  second.portions = 1;
  second.foodNumber = 42;
  second.meal = 3;
  ASSERT_TRUE(appendDietLines(userDietFile(folder.path(), 1), {apple, second}).ok());
  FoodLibrary library;
  ASSERT_TRUE(loadFoodLibrary(QUORVEL_TEST_SHARE_DIR, library).ok());
  // The expected calories are worked out from the shipped library, with FoodTable indexed by food
  // number. The check holds whatever calories the library ships: 2 × food 1 plus 1 × food 42.
  const int calories = 2 * library.FoodTable[1].calories + library.FoodTable[42].calories;

  const CliRun run = runCli({"forecast", "--user", "1", "--diet", "daily:1", "--format", "json",
                             "--data-dir", folder.path().string()});
  ASSERT_EQ(run.code, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  // The heading names the diet's kind and number, as given in --diet daily:1.
  EXPECT_EQ(json["diet"]["heading"], "with DAILY DIET No 1");
  EXPECT_EQ(json["diet"]["lines"], 2);
  EXPECT_EQ(json["diet"]["dietCalories"], calories);
  EXPECT_EQ(json["diet"]["prorated"], false);
  const CliRun prorated = runCli({"forecast", "--user", "1", "--diet", "daily:1", "--prorate",
                                  "--format", "json", "--data-dir", folder.path().string()});
  ASSERT_EQ(prorated.code, 0) << prorated.err;
  const nlohmann::json diet = nlohmann::json::parse(prorated.out)["diet"];
  EXPECT_EQ(diet["prorated"], true);
  // With --prorate the diet totals are scaled so that their calories equal the reported average
  // calories.
  EXPECT_EQ(diet["totals"]["calories"], diet["averageCalories"]);
  // Only the diet file and the user file exist afterwards, so neither forecast run wrote into the
  // data folder.
  EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"Dietuser1", "LifeUserFile"}));
}

TEST(CliForecast, TextIsTheMainResultsScreen) {
  TempFolder folder;  // no demo file and no rate tables: both come from the shipped data
  const CliRun run = runCli({"forecast", "--demo", "man", "--data-dir", folder.path().string()});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = outputLines(run.out);
  // The main results screen is exactly ten lines; the view test relies on this when it looks for
  // the blank line at index 10.
  ASSERT_EQ(lines.size(), 10u) << run.out;
  EXPECT_EQ(lines[0],
            "% RISKS of MAJOR DISEASE of a POPULATION of AGE 50 HAVING AVERAGE RISKS and HABITS "
            "and GOOD HEALTH HABITS with TYPICAL US DIET");
  // The exact leading spaces are part of the layout being checked.
  EXPECT_EQ(lines[1], std::string(13, ' ') + "DURING 10 YEARS to AGE 60 FOR MEN of AGE 50");
  EXPECT_EQ(lines[3], "  HEALTH CAUSE         % Disease % Death    % Disease % Death");
  EXPECT_EQ(lines[4].substr(0, 14), " Heart Disease");
  EXPECT_EQ(lines[7].substr(0, 18), " Cancer,All Causes");
  EXPECT_EQ(lines[8].substr(0, 39), "Basic Risks and Habits provide a likely");
  EXPECT_TRUE(folder.fileNames().empty());  // the command line writes nothing
}

// --view adds a second block after the main results. In text it follows a blank line, and in JSON
// it is an object under "view". A name the program does not know is refused.
TEST(CliForecast, ViewPrintsTheViewLinesAfterTheResults) {
  TempFolder folder;
  const std::string dir = folder.path().string();
  struct Case {
    const char* demo;
    const char* view;
    const char* heading;
  };
  for (const Case c :
       {Case{"man", "prostate", "PROSTATE CANCER"}, Case{"woman", "genital", "GENITAL CANCER"},
        Case{"woman", "all", "ALL INCLUDED DISEASES"}}) {
    const CliRun run = runCli({"forecast", "--demo", c.demo, "--view", c.view, "--data-dir", dir});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> lines = outputLines(run.out);
    // More than 22 lines shows the view has content past its heading.
    ASSERT_GT(lines.size(), 22u) << run.out;
    EXPECT_EQ(lines[10], "") << c.view;  // after the ten lines of the main results
    EXPECT_EQ(lines[11].rfind(std::string("POPULATION RISKS OF ") + c.heading, 0), 0u) << lines[11];
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        " RISKS that are LARGELY NON-ACTIONABLE beyond factors now included:"),
              lines.end());
  }
  const CliRun json = runCli(
      {"forecast", "--demo", "man", "--view", "heart", "--format", "json", "--data-dir", dir});
  ASSERT_EQ(json.code, 0) << json.err;
  // at() throws if "view" is absent, which fails the test instead of reading a null.
  const nlohmann::json view = nlohmann::json::parse(json.out).at("view");
  EXPECT_EQ(view.at("title").get<std::string>().rfind("POPULATION RISKS OF ALL HEART DISEASES", 0),
            0u);
  EXPECT_FALSE(view.at("lines").empty());
  // liver is not a view name, so the run fails with a message naming --view.
  const CliRun bad = runCli({"forecast", "--demo", "man", "--view", "liver", "--data-dir", dir});
  EXPECT_NE(bad.code, 0);
  EXPECT_NE(bad.err.find("--view"), std::string::npos) << bad.err;
}

TEST(CliForecast, JsonOfAnOlderAverageWoman) {
  TempFolder folder;
  // With --demo, --age and --age-ahead override the demo person's ages, here 70 and 80.
  const CliRun run = runCli({"forecast", "--demo", "woman", "--age", "70", "--age-ahead", "80",
                             "--format", "json", "--data-dir", folder.path().string()});
  ASSERT_EQ(run.code, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["ageNow"], 70);
  EXPECT_EQ(json["ageAhead"], 80);
  EXPECT_EQ(json["sex"], "F");
  EXPECT_GT(json["medianDeathAge"].get<double>(), 80);
  EXPECT_LT(json["medianDeathAge"].get<double>(), 95);
  EXPECT_GT(json["wellDaysNow"].get<double>(), 0);
  // Nineteen causes. Only causes numbered up to 17 carry death figures; the others must have null
  // death keys. Every risk that is present must be a chance between 0 and 1.
  ASSERT_EQ(json["causes"].size(), 19u);
  EXPECT_EQ(json["causes"][4]["name"], "Breast Cancer");
  EXPECT_EQ(json["causes"][6]["name"], "Genital Cancer");
  for (const auto& cause : json["causes"]) {
    const bool deaths = cause["cause"].get<int>() <= 17;
    for (const char* key : {"incidenceRiskToAhead", "deathRiskToAhead", "incidenceRiskGood",
                            "deathRiskGood", "lifetimeIncidenceRisk", "lifetimeDeathRisk"}) {
      // Matching "eath" catches both spellings in these keys: "deathRiskToAhead" and
      // "lifetimeDeathRisk" both contain it, while "incidenceRiskGood" does not.
      const bool deathKey = std::string(key).find("eath") != std::string::npos;
      if (deathKey && !deaths) {
        EXPECT_TRUE(cause[key].is_null()) << cause;
        continue;
      }
      EXPECT_GE(cause[key].get<double>(), 0) << key << cause;
      EXPECT_LE(cause[key].get<double>(), 1) << key << cause;
    }
  }
  ASSERT_EQ(json["groups"].size(), 3u);
  EXPECT_EQ(json["groups"][0]["name"], "Heart Dis & Stroke");
  // The first group's incidence is the sum of the first two causes', to within rounding.
  EXPECT_NEAR(json["groups"][0]["incidenceRiskToAhead"].get<double>(),
              json["causes"][0]["incidenceRiskToAhead"].get<double>() +
                  json["causes"][1]["incidenceRiskToAhead"].get<double>(),
              1e-9);
  EXPECT_EQ(json["groups"][2]["name"], "All Causes");
  // The factors with a text, each with its share of the possible gain.
  ASSERT_FALSE(json["factors"].empty());
  for (const auto& factor : json["factors"]) {
    EXPECT_FALSE(factor["text"].get<std::string>().empty());
    EXPECT_GE(factor["entry"].get<int>(), 1);
    EXPECT_LE(factor["entry"].get<int>(), 433);
  }
}

// The risks to 110 and the survival curve carry each pass on past its median:
// by 110 nearly everyone has died of one of the causes, the curve falls
// through half at the median age of death, and the chance of getting a
// disease by 110 is never below the chance over the next ten years.
TEST(CliForecast, RisksAndSurvivalTo110ContinueEachPass) {
  TempFolder folder;
  // Both demo people are run at age 60, so the yearly survival curve starts at 61.
  for (const char* who : {"man", "woman"}) {
    const CliRun run = runCli({"forecast", "--demo", who, "--age", "60", "--format", "json",
                               "--data-dir", folder.path().string()});
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json json = nlohmann::json::parse(run.out);
    const nlohmann::json& curve = json["survivalTo110"];
    ASSERT_EQ(curve["fromAge"], 61);
    for (const auto& [pass, median, key] :
         {std::tuple{"now", "medianDeathAge", "riskTo110"},
          std::tuple{"good", "medianDeathAgeGood", "riskTo110Good"}}) {
      const std::vector<double> alive = curve[pass].get<std::vector<double>>();
      // Fifty values cover the ages 61 through 110.
      ASSERT_EQ(alive.size(), 50u) << who << pass;
      // Sorted when read backwards means survival never rises from one year to the next.
      EXPECT_TRUE(std::is_sorted(alive.rbegin(), alive.rend())) << who << pass;
      double deaths = 0;
      for (const auto& cause : json["causes"]) {
        if (cause["cause"].get<int>() > 17) continue;
        deaths += cause[key]["death"].get<double>();
        EXPECT_GE(cause[key]["incidence"].get<double>(), 0);
      }
      // The death risks to 110 over all causes with death figures, plus the share still alive at
      // 110, make 1 to within 1e-4.
      EXPECT_NEAR(deaths + alive.back(), 1, 1e-4) << who << pass;
      // The year in which the curve falls through half holds the median.
      const auto half = std::find_if(alive.begin(), alive.end(), [](double s) { return s < 0.5; });
      ASSERT_NE(half, alive.end());
      // If the first value under 0.5 sits at index 20, the age is 81, and the median must lie in
      // (80, 81].
      const double age = 61 + static_cast<double>(half - alive.begin());
      EXPECT_GT(json[median].get<double>(), age - 1) << who << pass;
      EXPECT_LE(json[median].get<double>(), age + 1e-4) << who << pass;
    }
    for (const auto& cause : json["causes"]) {
      // The 1e-9 allows for rounding when the two risks are equal.
      EXPECT_GE(cause["riskTo110"]["incidence"].get<double>() + 1e-9,
                cause["incidenceRiskToAhead"].get<double>())
          << cause["name"];
    }
  }
}

// A chance to 110 stays a chance for a person of very high risk, whose
// yearly incidences of heart disease and diabetes add up to more than one
// case each.
TEST(CliForecast, RisksTo110OfAVeryHighRiskAreChances) {
  TempFolder folder;
  const fs::path batch = folder / "people.csv";
  // One very high-risk man in a batch CSV. The jsonl format writes one object per row, so this
  // single row parses as one JSON object.
  testing::writeTextFile(batch,
                         "sexCode,ageNow,everSmoked,ageStartedSmoking,ageStoppedSmoking,"
                         "cigarettesPerDay,weightLb,walkMinutes,aerobicMinutes\n"
                         "M,30,-1,18,120,35,291,0,0\n");
  const CliRun run = runCli({"forecast", "--batch", batch.string(), "--format", "jsonl",
                             "--data-dir", folder.path().string()});
  ASSERT_EQ(run.code, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  // An incidence above 0.5 shows the case is extreme enough to test the capping.
  EXPECT_GT(json["causes"][9]["riskTo110"]["incidence"].get<double>(), 0.5);  // diabetes
  for (const char* list : {"causes", "groups"}) {
    for (const auto& item : json[list]) {
      for (const char* key : {"riskTo110", "riskTo110Good"}) {
        EXPECT_LE(item[key]["incidence"].get<double>(), 1) << item["name"] << key;
        if (!item[key]["death"].is_null()) {
          // Death risks may exceed 1 by rounding only. Groups or causes without death figures hold
          // null and are skipped.
          EXPECT_LE(item[key]["death"].get<double>(), 1 + 1e-9) << item["name"] << key;
        }
      }
    }
  }
}

// User 1's record says slotInUse 2 (a damaged byte): the forecast still
// reads user 1's own cholesterol history, never user 2's, and says why.
TEST(CliForecast, ARecordNamingAnotherUsersFilesUsesItsOwn) {
  TempFolder damaged;
  TempFolder sound;
  UserRecord first = forecastUser(1, "F", 40);
  const UserRecord second = forecastUser(2, "F", 40);
  // Both folders hold the same two users. In the damaged folder, user 1's slotInUse is then set to
  // 2.
  testing::writeUserFile(sound.path(), {first, second});
  first.slotInUse = 2;
  testing::writeUserFile(damaged.path(), {first, second});
  for (const TempFolder* folder : {&damaged, &sound}) {
    // If the forecast followed the damaged slot number, it would read this 320 mg/dl history, and
    // its output would differ from the sound folder's.
    CholesterolEntry high;  // user 2's tests: a total of 320 mg/dl
    high.testDate = 43000;
    high.totalChol = 320;
    ASSERT_TRUE(writeCholesterolHistory(folder->path(), 2, {high}).ok());
  }
  const auto run = [](const TempFolder& folder) {
    return runCli(
        {"forecast", "--user", "1", "--format", "json", "--data-dir", folder.path().string()});
  };
  const CliRun fromDamaged = run(damaged);
  const CliRun fromSound = run(sound);
  ASSERT_EQ(fromDamaged.code, 0) << fromDamaged.err;
  // Identical output shows that user 1's record was taken with its own slot.
  EXPECT_EQ(fromDamaged.out, fromSound.out);
  EXPECT_NE(fromDamaged.err.find(slotDamageMessage(1, 2)), std::string::npos) << fromDamaged.err;
  EXPECT_EQ(fromSound.err, "");
  // export says it too, and shows the record as it is taken.
  const CliRun exported = runCli({"export", "--user", "1", "--data-dir", damaged.path().string()});
  ASSERT_EQ(exported.code, 0) << exported.err;
  const nlohmann::json json = nlohmann::json::parse(exported.out);
  // Export shows the slot it actually used, 1, not the stored 2, with the damage message as the
  // only warning.
  EXPECT_EQ(json["slotInUse"], 1);
  EXPECT_EQ(json["warnings"], nlohmann::json::array({slotDamageMessage(1, 2)}));
}

TEST(CliForecast, AUserOfTheUserFileIsOnlyRead) {
  TempFolder folder;
  testing::writeUserFile(folder.path(), {forecastUser(1, "F", 40)});
  // The whole user file is read beforehand, so the forecast can be shown to leave it byte for byte
  // unchanged.
  const std::string before = testing::readTextFile(folder / "LifeUserFile");
  const CliRun run = runCli({"forecast", "--user", "1", "--data-dir", folder.path().string()});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> lines = outputLines(run.out);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_NE(lines[0].find("HAVING YOUR RISKS"), std::string::npos);
  // A user's forecast runs from the record's age of 40 to ten years on.
  EXPECT_EQ(lines[1], std::string(12, ' ') + "DURING 10 YEARS to AGE 50 FOR WOMEN of AGE 40");
  EXPECT_EQ(testing::readTextFile(folder / "LifeUserFile"), before);
  // No file is added to the data folder, not even a temporary one.
  EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"LifeUserFile"});
}

TEST(CliForecast, TraceWritesEveryYearComputedAsCsv) {
  TempFolder folder;
  TempFolder out;
  const fs::path file = out / "trace.csv";
  const CliRun run = runCli({"forecast", "--demo", "woman", "--format", "json", "--trace",
                             file.string(), "--data-dir", folder.path().string()});
  ASSERT_EQ(run.code, 0) << run.err;
  // The trace goes to its file only, so standard output stays valid JSON.
  EXPECT_TRUE(nlohmann::json::accept(run.out));  // the results as without a trace
  const std::vector<std::string> lines = outputLines(testing::readTextFile(file));
  ASSERT_GT(lines.size(), 60u);  // pass 1 from birth and pass 2 from 51
  // The header begins with pass, age, survival and the first death column, and must also contain
  // the incidence, multiplier and narrowing columns checked below.
  EXPECT_EQ(lines[0].rfind("pass,age,survival,death1,", 0), 0u) << lines[0];
  for (const char* name : {",inc19,", ",FluMult,", ",SmokingMult19,", ",NarrowingPct"}) {
    EXPECT_NE(lines[0].find(name), std::string::npos) << name;
  }
  // Counting commas stands in for counting fields. Equal counts on every row require that no field
  // itself holds a comma.
  const auto fields = [](const std::string& line) {
    return std::count(line.begin(), line.end(), ',');
  };
  for (const std::string& line : lines) EXPECT_EQ(fields(line), fields(lines[0])) << line;
  // The first data row is pass 1 at age 1, and the last row belongs to pass 2.
  EXPECT_EQ(lines[1].rfind("1,1,", 0), 0u);
  EXPECT_EQ(lines.back().rfind("2,", 0), 0u);
}

// The trace holds health data: owner-only, and a link at its path is
// replaced, never written through.
TEST(CliForecast, ATraceReplacesTheFileAtItsPathReadableByTheOwnerOnly) {
  TempFolder folder;
  const fs::path elsewhere = folder / "elsewhere.txt";
  // The link's target gets known content, so any write through the link would show.
  std::ofstream(elsewhere) << "kept\n";
  const fs::path file = folder / "trace.csv";
  fs::create_symlink(elsewhere, file);
  const CliRun run = runCli({"forecast", "--demo", "man", "--trace", file.string(), "--data-dir",
                             folder.path().string()});
  ASSERT_EQ(run.code, 0) << run.err;
  // The link has been replaced by a regular file, and its target still holds its old text.
  EXPECT_FALSE(fs::is_symlink(file));
  EXPECT_EQ(testing::readTextFile(elsewhere), "kept\n");
  EXPECT_EQ(testing::readTextFile(file).rfind("pass,age,", 0), 0u);
  // Masking with perms::all keeps only the nine permission bits, which must be exactly owner read
  // and write.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // Only the two names are left, so nothing else was left behind in the folder.
  EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"elsewhere.txt", "trace.csv"}));
}

// The trace's folder does not exist. The run must fail, name the path, and print no results.
TEST(CliForecast, ATraceThatCannotBeWrittenFails) {
  TempFolder folder;
  const fs::path file = folder / "no such folder" / "trace.csv";
  const CliRun run = runCli({"forecast", "--demo", "man", "--trace", file.string(), "--data-dir",
                             folder.path().string()});
  EXPECT_NE(run.code, 0);
  EXPECT_NE(run.err.find("cannot write the trace file " + file.string()), std::string::npos)
      << run.err;
  EXPECT_EQ(run.out, "");
}

TEST(CliForecast, ProblemsGetAMessageAndAFailureCode) {
  TempFolder folder;
  UserRecord noHeight = forecastUser(2, "M", 40);
  noHeight.heightIn = 0;
  // User 2 has a height of 0, which a forecast refuses.
  testing::writeUserFile(folder.path(), {forecastUser(1, "M", 40), noHeight});
  const std::string dir = folder.path().string();
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  for (const Case& c : {
           // Among these cases: --user together with --demo is refused even without --data-dir.
           // --age works with --demo but is refused with --user. An --age-ahead of 111 is out of
           // range, and 35 is below the present age of 40. --prorate needs --diet. Diet number 0
           // and unknown kinds are refused. Asking for daily diet 2 when no diets are saved gives
           // a count of 0.
           Case{{"forecast", "--user", "3", "--data-dir", dir}, "no user 3"},
           Case{{"forecast", "--user", "2", "--data-dir", dir}, "height"},
           Case{{"forecast", "--data-dir", dir}, "--user N or --demo man|woman"},
           Case{{"forecast", "--demo", "child", "--data-dir", dir}, "--demo"},
           Case{{"forecast", "--user", "1", "--demo", "man"}, "excludes"},
           Case{{"forecast", "--user", "1", "--age", "60", "--data-dir", dir}, "--age"},
           Case{{"forecast", "--user", "1", "--format", "xml", "--data-dir", dir}, "--format"},
           Case{{"forecast", "--user", "1", "--age-ahead", "111", "--data-dir", dir},
                "--age-ahead"},
           Case{{"forecast", "--user", "1", "--age-ahead", "35", "--data-dir", dir},
                "Age to Compute must be greater than present age"},
           Case{{"forecast", "--user", "1", "--data-dir", dir + "/missing"}, "no user file"},
           Case{{"forecast", "--user", "1", "--diet", "weekly:0", "--data-dir", dir}, "--diet"},
           Case{{"forecast", "--user", "1", "--diet", "monthly:1", "--data-dir", dir}, "--diet"},
           Case{{"forecast", "--user", "1", "--diet", "daily:x", "--data-dir", dir}, "--diet"},
           Case{{"forecast", "--user", "1", "--prorate", "--data-dir", dir}, "--diet"},
           Case{{"forecast", "--user", "1", "--diet", "daily:2", "--data-dir", dir},
                "YOU HAVE ONLY 0 DAILY DIETS SAVED"},
       }) {
    const CliRun run = runCli(c.args);
    EXPECT_NE(run.code, 0) << c.says;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.says << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.says;
  }
}

// Copies of the program's read-only files an earlier version left in the data
// folder are never read: damaged ones (some under names in other letter case)
// change nothing the command line prints.
TEST(Cli, OldCopiesOfShippedFilesInTheDataFolderChangeNothing) {
  TempFolder clean;
  TempFolder old;
  // Both folders get the same user. Only the old folder also gets short text under the names of
  // shipped files, in mixed letter case.
  for (const TempFolder* folder : {&clean, &old}) {
    testing::writeUserFile(folder->path(), {forecastUser(1, "M", 40)});
  }
  for (const char* name : {"adjdthrates02M", "INCRATES02M", "adjdthrates02f", "incrates02F",
                           "DemoUserFile", "demofile"}) {
    testing::writeTextFile(old / name, "short");
  }
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"users", "--demo"},
           {"export", "--demo", "--user", "2"},
           {"forecast", "--user", "1", "--format", "json"},
           {"forecast", "--user", "1", "--diet", "typical", "--format", "json"},
           {"forecast", "--demo", "woman", "--diet", "weekly:2", "--format", "json"},
       }) {
    // Appends the folder to a copy of the arguments, so each case runs once against each folder.
    const auto run = [&](const TempFolder& folder) {
      std::vector<std::string> withFolder = args;
      withFolder.insert(withFolder.end(), {"--data-dir", folder.path().string()});
      return runCli(withFolder);
    };
    const CliRun expected = run(clean);
    const CliRun withOld = run(old);
    ASSERT_EQ(expected.code, 0) << args[0] << ": " << expected.err;
    EXPECT_EQ(withOld.code, 0) << args[0] << ": " << withOld.err;
    EXPECT_EQ(withOld.err, "") << args[0];
    // Matching output and an empty standard error show that the copies in the data folder were
    // never read.
    EXPECT_EQ(withOld.out, expected.out) << args[0];
  }
}

// A program whose shipped folder is a copy of the build's with one file
// damaged or missing: the command line says which and fails.
TEST(CliForecast, ADamagedOrMissingShippedFileIsSaid) {
  TempFolder data;
  testing::writeUserFile(data.path(), {forecastUser(1, "M", 40)});
  const std::string dir = data.path().string();
  struct Case {
    const char* file;
    const char* content;  // nullptr: the file is missing
    std::vector<std::string> args;
    const char* says;
  };
  for (const Case& c : {
           Case{"adjdthrates02M", "short", {"forecast", "--user", "1"}, "damaged"},
           Case{"incrates02M", nullptr, {"forecast", "--demo", "man"}, "incrates02M is missing"},
           Case{"DemoFile", nullptr, {"forecast", "--user", "1", "--diet", "typical"}, "DemoFile"},
           Case{"DemoUserFile", nullptr, {"users", "--demo"}, "no user file"},
       }) {
    // Each case builds a fresh program tree with a bin folder beside share/quorvel3, copied from
    // the test's shared data. runCli is given an executable path inside that bin, so the run reads
    // the copied tree, where one file is changed.
    TempFolder program;
    const fs::path shipped = program / "share/quorvel3";
    fs::create_directories(shipped.parent_path());
    fs::create_directories(program / "bin");
    fs::copy(QUORVEL_TEST_SHARE_DIR, shipped, fs::copy_options::recursive);
    // The file is removed first. A null content leaves it missing, and "short" replaces it with
    // text too short to load.
    fs::remove(shipped / c.file);
    if (c.content != nullptr) testing::writeTextFile(shipped / c.file, c.content);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--data-dir", dir});
    const CliRun run = runCli(args, (program / "bin/quorvel-cli").string());
    EXPECT_NE(run.code, 0) << c.file;
    // The message must name the problem: a damaged table, a missing table by its name, the missing
    // demo diet file, or no demo user file.
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.file << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.file;
  }
}

}  // namespace
}  // namespace quorvel
