#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "cli_run.h"
#include "shell/help_topics.h"
#include "test_helpers.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

using testing::CliRun;

using testing::runCli;

// The heading of a topic as its source writes it: the first line, "# <heading>".
std::string sourceHeading(int topic) {
  fs::path source = fs::path(QUORVEL_SOURCE_DIR) / "data" / "help" / *helpFileName(topic);
  source.replace_extension(".txt");
  std::ifstream file(source);
  std::string line;
  std::getline(file, line);
  EXPECT_TRUE(line.starts_with("# ")) << source;
  return line.substr(2);
}

TEST(CliHelp, PrintsEachTopicFromItsHeading) {
  for (const int topic : {1, 2, 3, 4, 5, 6, 7, 8, 10}) {
    SCOPED_TRACE(topic);
    const CliRun run = runCli({"help", "--topic", std::to_string(topic)});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with(sourceHeading(topic) + "\n")) << run.out.substr(0, 80);
    EXPECT_TRUE(run.out.ends_with("\n"));
    EXPECT_GT(run.out.size(), 500u);  // the whole text, not the heading alone
    EXPECT_EQ(run.err, "");
  }
}

TEST(CliHelp, RefusesNumbersThatNameNoTopic) {
  for (const std::string topic : {"0", "9", "11", "x"}) {
    SCOPED_TRACE(topic);
    const CliRun run = runCli({"help", "--topic", topic});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("--topic"), std::string::npos) << run.err;
  }
}

// A program whose shipped data is a folder of our own: help/ holds topic 3 under a name in
// other letter case, and nothing else.
TEST(CliHelp, MatchesFileNamesInAnyCaseAndSaysWhenATopicIsMissing) {
  TempFolder folder;
  const fs::path help = folder / "share/quorvel3/help";
  fs::create_directories(help);
  fs::create_directories(folder / "bin");
  fs::copy_file(helpFolder(QUORVEL_TEST_SHARE_DIR) / "InfoNo3.rtf", help / "INFONO3.RTF");
  const std::string program = (folder / "bin/quorvel-cli").string();

  const CliRun found = runCli({"help", "--topic", "3"}, program);
  EXPECT_EQ(found.code, 0) << found.err;
  EXPECT_TRUE(found.out.starts_with(sourceHeading(3) + "\n"));

  const CliRun missing = runCli({"help", "--topic", "5"}, program);
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "quorvel-cli: Help text infoNo5.rtf is not available.\n");
}

}  // namespace
}  // namespace quorvel
