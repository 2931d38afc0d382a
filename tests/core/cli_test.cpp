#include "app/cli.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "test_helpers.h"

namespace quorvel {
namespace {

using testing::makeUser;
using testing::TempFolder;

struct CliRun {
  int code;
  std::string out;
  std::string err;
};

CliRun runCli(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = cli::runCli(args, QUORVEL_CLI_PATH, out, err);
  return {code, out.str(), err.str()};
}

TEST(Cli, ListsUsersOfTheUserFileAndTheDemoFile) {
  TempFolder folder;
  testing::writeUserFile(folder.path(),
                         {makeUser(1, "Ann", "One"), BlankUser, makeUser(3, "Cy", "Three")});
  const CliRun users = runCli({"users", "--data-dir", folder.path().string()});
  EXPECT_EQ(users.code, 0) << users.err;
  EXPECT_EQ(users.out, "1\tAnn One\n3\tCy Three\n");

  // The demo file comes from the shipped data when the data folder has none yet.
  const CliRun demo = runCli({"users", "--demo", "--data-dir", folder.path().string()});
  EXPECT_EQ(demo.code, 0) << demo.err;
  EXPECT_EQ(demo.out, "1\tAvg US Man Age  50\n2\tAvg US Woman Age  50\n");
}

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
  EXPECT_EQ(json["heightIn"], 64.3);
  EXPECT_EQ(json["ageNow"], 40);
  EXPECT_EQ(json.size(), 158u);
}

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
    const CliRun run = runCli(c.args);
    EXPECT_NE(run.code, 0) << c.says;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace quorvel
