// quorvel-cli's diet analysis: the JSON of a valued change agrees with the
// nutrient table and its views, and a change that cannot be valued is said.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "cli_run.h"
#include "test_helpers.h"

namespace quorvel {
namespace {

using testing::CliRun;

CliRun runCli(std::vector<std::string> args, const testing::TempFolder& folder) {
  return testing::runCliWithData(std::move(args), folder.path());
}

TEST(CliAnalysis, AValuedFoodGivesBothDietsNutrientByNutrientAndDiseaseByDisease) {
  testing::TempFolder folder;
  const CliRun run = runCli(
      {"forecast", "--demo", "man", "--compare-food", "198", "--portions", "2", "--format", "json"},
      folder);
  ASSERT_EQ(run.code, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  const nlohmann::json& comparison = json.at("comparison");
  EXPECT_EQ(comparison.at("mode"), "food");
  ASSERT_EQ(comparison.at("nutrients").size(), 15u);
  ASSERT_EQ(comparison.at("diseases").size(), 19u);
  ASSERT_EQ(json.at("nutrients").size(), 15u);
  // The changed diet's column is the table of the last forecast.
  double firstTotal = 0, changedTotal = 0;
  for (std::size_t i = 0; i < 15; ++i) {
    const nlohmann::json& row = comparison.at("nutrients")[i];
    EXPECT_EQ(row.at("name"), json.at("nutrients")[i].at("name"));
    EXPECT_NEAR(row.at("changedWellDays").get<double>(),
                json.at("nutrients")[i].at("wellDays").get<double>(), 0.01);
    firstTotal += row.at("firstWellDays").get<double>();
    changedTotal += row.at("changedWellDays").get<double>();
  }
  EXPECT_EQ(comparison.at("nutrients")[0].at("name"), "Diet Saturated Fat");
  EXPECT_GT(comparison.at("wellDaysChange").get<int>(), 0);  // spinach, as the screens show
  // The diseases share the total change of the nutrients' Well-Days.
  double diseases = 0;
  for (const nlohmann::json& disease : comparison.at("diseases")) {
    diseases += disease.at("wellDays").get<double>();
  }
  EXPECT_NEAR(diseases, firstTotal - changedTotal, 0.5);

  const CliRun view = runCli({"forecast", "--demo", "man", "--compare-food", "198", "--portions",
                              "2", "--view", "Deficiencies"},
                             folder);
  ASSERT_EQ(view.code, 0) << view.err;
  EXPECT_NE(view.out.find(" THIS DIET PLUS SPINACH RAW,14 port/wk is "), std::string::npos);
}

TEST(CliAnalysis, ChangesThatCannotBeValuedAreSaid) {
  testing::TempFolder folder;
  struct Case {
    std::vector<std::string> args;
    const char* said;
  };
  const std::vector<Case> cases = {
      {{"forecast", "--demo", "man", "--compare-food", "9999"}, "there is no food 9999"},
      {{"forecast", "--demo", "man", "--compare-supplements"}, "takes no supplements"},
      {{"forecast", "--demo", "man", "--diet", "none", "--view", "deficiencies"}, "needs a diet"},
      {{"forecast", "--demo", "man", "--compare-food", "198", "--portions", "0"}, "--portions"},
  };
  for (const Case& c : cases) {
    const CliRun run = runCli(c.args, folder);
    EXPECT_NE(run.code, 0) << c.said;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace quorvel
