// quorvel-cli "foods --sort": the foods of a diet or of the library in
// decreasing order of a measure, exactly as the nutrient sort lists them, as
// text or JSON; and what it says of a measure or a diet it cannot list.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "cli_run.h"
#include "diet/food_library.h"
#include "diet/stored_diets.h"
#include "records/cp1252.h"
#include "shell/data_folder.h"
#include "shell/session.h"
#include "test_helpers.h"
#include "views/nutrient_sort.h"

namespace quorvel {
namespace {

using testing::CliRun;

using testing::runCli;

// The shipped library, as "--demo" reads it, and (unless `library`) the diet
// `load` puts in the session.
std::vector<SortLine> expectedList(Session& session, bool library, int measure) {
  // The shipped library replaces session.Food, but any diet already loaded into the session stays,
  // so callers load the diet before calling.
  EXPECT_TRUE(loadFoodLibrary(QUORVEL_TEST_SHARE_DIR, session.Food).ok());
  buildDisplayNames(session.Food);
  // The same nutrient-sort code the screen uses gives the list, over either the library or the
  // session's diet.
  return nutrientSortList(session, library ? kSortLibraryFoods : kSortDietFoods, measure);
}

std::string textOf(const std::vector<SortLine>& lines) {
  std::string text;
  // Sort lines hold CP-1252 text, and the CLI prints UTF-8, one line each.
  for (const SortLine& line : lines) text += cp1252ToUtf8(line.text) + "\n";
  return text;
}

TEST(CliSort, ListsTheLibraryAsTheSortDoes) {
  struct Case {
    const char* name;
    int measure;
  };
  // Names in mixed letter case ("SodiumMg", "OMEGA3") must be accepted, since each run is expected
  // to exit with 0.
  for (const Case& test :
       {Case{"calories", kCaloriesMeasure}, Case{"SodiumMg", kSodiumMeasure},
        Case{"weightChange", kWeightChangeMeasure}, Case{"OMEGA3", kOmega3Measure}}) {
    SCOPED_TRACE(test.name);
    Session session;
    const std::vector<SortLine> expected = expectedList(session, true, test.measure);
    // The list must be longer than ten lines, so a near-empty list cannot match by chance.
    ASSERT_GT(expected.size(), 10u);
    const CliRun text = runCli({"foods", "--sort", test.name, "--library", "--demo"});
    ASSERT_EQ(text.code, 0) << text.err;
    EXPECT_EQ(text.out, textOf(expected));

    const CliRun json =
        runCli({"foods", "--sort", test.name, "--library", "--demo", "--format", "json"});
    ASSERT_EQ(json.code, 0) << json.err;
    const nlohmann::json list = nlohmann::json::parse(json.out);
    ASSERT_EQ(list.size(), expected.size());
    EXPECT_EQ(list[0]["number"], expected[0].food);
    EXPECT_EQ(list[0]["name"], cp1252ToUtf8(expected[0].name));
    EXPECT_EQ(list[0]["portion"], cp1252ToUtf8(expected[0].portion));
    EXPECT_DOUBLE_EQ(list[0]["value"].get<double>(), expected[0].value);
    // Library lists carry no portionsPerDay; only diet lists do, as the next test checks.
    EXPECT_FALSE(list[0].contains("portionsPerDay"));
  }
}

// Without --diet the typical US diet; with --demo a demo diet, chosen as
// "forecast --diet" chooses it.
TEST(CliSort, ListsADietAsTheSortDoes) {
  {
    // ShippedFolder must be set before assumeTypicalDiet, which reads the typical diet from the
    // shipped files.
    Session session;
    session.ShippedFolder = QUORVEL_TEST_SHARE_DIR;
    ASSERT_TRUE(assumeTypicalDiet(session).ok());
    const std::vector<SortLine> expected = expectedList(session, false, kSatFatMeasure);
    ASSERT_GT(expected.size(), 3u);
    // With no --diet given, the typical diet is sorted.
    const CliRun run = runCli({"foods", "--sort", "saturatedFatG", "--demo"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, textOf(expected));
    const CliRun json = runCli({"foods", "--sort", "saturatedFatG", "--demo", "--format", "json"});
    ASSERT_EQ(json.code, 0) << json.err;
    const nlohmann::json list = nlohmann::json::parse(json.out);
    ASSERT_EQ(list.size(), expected.size());
    EXPECT_FLOAT_EQ(list[0]["portionsPerDay"].get<float>(), expected[0].portionsPerDay);
  }
  {
    // Demo mode, user file 1 and daily diet 2 build the session state that "--diet daily:2 --demo"
    // should reproduce.
    Session session;
    session.ShippedFolder = QUORVEL_TEST_SHARE_DIR;
    session.DemoMode = 1;
    session.UserFileNumber = 1;
    ASSERT_TRUE(loadDietFile(session).ok());
    DietViewChoice choice;
    choice.optionChosen = true;
    choice.dailyNumber = 2;
    // viewDiets with dailyNumber 2 puts that daily diet in the session for expectedList to sort.
    ASSERT_TRUE(viewDiets(session, choice).status.ok());
    const std::vector<SortLine> expected = expectedList(session, false, kWeightChangeMeasure);
    ASSERT_FALSE(expected.empty());
    const CliRun run = runCli({"foods", "--sort", "weightchange", "--diet", "daily:2", "--demo"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, textOf(expected));
  }
}

TEST(CliSort, SaysWhatItCannotList) {
  testing::TempFolder data;
  // The prepared data folder is enough for the typical diet but gives no user, so a stored daily
  // diet is refused.
  ASSERT_TRUE(prepareDataFolder(data.path(), QUORVEL_TEST_SHARE_DIR).ok());
  const std::string dir = data.path().string();
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string says;
  };
  // Code 1 marks a measure or diet that cannot be listed; code 2 marks options that exclude or
  // require one another.
  const Case cases[] = {
      {{"foods", "--sort", "sugar", "--demo"},
       1,
       "there is no measure \"sugar\"; the measures are"},
      {{"foods", "--sort", "calories", "--diet", "daily:1", "--data-dir", dir},
       1,
       "give --user N, or --demo"},
      {{"foods", "--sort", "calories", "--diet", "none", "--demo"}, 1, "--diet: expected typical"},
      {{"foods", "--demo"}, 1, "foods needs --search TEXT or --sort MEASURE"},
      {{"foods", "--search", "app", "--sort", "calories", "--demo"}, 2, "excludes"},
      {{"foods", "--sort", "calories", "--library", "--diet", "typical", "--demo"}, 2, "excludes"},
      {{"foods", "--search", "app", "--format", "json", "--demo"}, 2, "requires"},
  };
  for (const Case& test : cases) {
    std::string command;
    for (const std::string& arg : test.args) command += arg + " ";
    SCOPED_TRACE(command);
    const CliRun run = runCli(test.args);
    EXPECT_EQ(run.code, test.code);
    EXPECT_NE(run.err.find(test.says), std::string::npos) << run.err;
  }
  // The typical US diet needs no user.
  EXPECT_EQ(runCli({"foods", "--sort", "calories", "--data-dir", dir}).code, 0);
}

TEST(CliSort, HelpNamesEveryMeasure) {
  const CliRun run = runCli({"foods", "--help"});
  EXPECT_EQ(run.code, 0);
  // The help text must name every entry of sortMeasures(), so a newly added measure is checked
  // without changing this test.
  for (const SortMeasure& measure : sortMeasures()) {
    EXPECT_NE(run.out.find(measure.name), std::string::npos) << measure.name;
  }
}

}  // namespace
}  // namespace quorvel
