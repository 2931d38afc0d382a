// quorvel-cli forecast of several people on several workers (--jobs): the
// output is byte for byte what one worker prints, in the order of the people,
// whatever the people and the format; the JSON array is written as the people
// come and still reads as one array.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <tuple>

#include "app/cli.h"
#include "cli_run.h"
#include "test_helpers.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using Args = std::vector<std::string>;

using testing::CliRun;

// The same code and the same bytes on both streams, or where they first differ.
::testing::AssertionResult sameRun(const CliRun& actual, const CliRun& expected) {
  if (actual.code != expected.code) {
    return ::testing::AssertionFailure() << "code " << actual.code << " != " << expected.code;
  }
  for (const auto& [name, a, e] : {std::tuple{"stdout", &actual.out, &expected.out},
                                   std::tuple{"stderr", &actual.err, &expected.err}}) {
    if (*a == *e) continue;
    const auto [differs, _] = std::mismatch(a->begin(), a->end(), e->begin(), e->end());
    const std::size_t at = static_cast<std::size_t>(differs - a->begin());
    return ::testing::AssertionFailure()
           << name << " differs at byte " << at << ": \"" << a->substr(at, 80) << "\" != \""
           << e->substr(at, 80) << "\"";
  }
  return ::testing::AssertionSuccess();
}

CliRun runCli(Args args, const fs::path& dataDir) {
  return testing::runCliWithData(std::move(args), dataDir);
}

CliRun withJobs(Args args, int jobs, const fs::path& dataDir) {
  args.push_back("--jobs");
  args.push_back(std::to_string(jobs));
  return runCli(std::move(args), dataDir);
}

// Users of different sex and age, an empty slot 3 and a user 5 whose record
// names another slot (reported as damaged).
void writeUsers(const fs::path& folder) {
  std::vector<UserRecord> users;
  for (const auto& [name, sex, age] : {std::tuple{"Al", "M", 35},
                                       {"Bea", "F", 72},
                                       {"", "M", 20},
                                       {"Di", "F", 48},
                                       {"Ed", "M", 61}}) {
    UserRecord user = testing::forecastPerson(sex, age);
    user.slotInUse = static_cast<int16_t>(users.size() + 1);
    user.firstName.assign(name);
    users.push_back(user);
  }
  users[2] = BlankUser;
  users[4].slotInUse = 2;
  testing::writeUserFile(folder, users);
}

// Rows of every kind a batch file holds: good rows of both sexes, a blank
// line, bad cells, too many cells, an overflow and an unclosed quote last.
constexpr const char* kMixedBatch =
    "\xEF\xBB\xBFsexCode,ageNow,weightLb,cigarettesPerDay,everSmoked\r\n"
    "M,40,180,20,-1\r\n"
    "\r\n"
    "F,66,\"140\",0,0\r\n"
    "X,40,150,,\r\n"
    "M,200,150,,\r\n"
    "F,30,abc,,\r\n"
    "M,50,150,0,0,9\r\n"
    "F,25,30000,,\r\n"
    "m,81\r\n"
    "F,\"45\",\"12";

TEST(CliJobs, SeveralWorkersPrintWhatOneWorkerPrints) {
  TempFolder data;
  writeUsers(data.path());
  TempFolder files;
  testing::writeTextFile(files / "mixed.csv", kMixedBatch);
  std::string many = "sexCode,ageNow,weightLb,systolicBP\n";
  // More rows than the workers read ahead, so that the window goes round.
  for (int row = 0; row < 260; ++row) {
    many += (row % 3 ? "M," : "F,") + std::to_string(20 + row % 70) + "," +
            std::to_string(120 + row % 90) + "," + std::to_string(100 + row % 70) + "\n";
  }
  testing::writeTextFile(files / "many.csv", many);
  const std::string mixed = (files / "mixed.csv").string();
  const std::string trace = (files / "trace.csv").string();
  const std::vector<Args> cases = {
      {"forecast", "--batch", mixed, "--format", "text"},
      {"forecast", "--batch", mixed, "--format", "json"},
      {"forecast", "--batch", mixed, "--format", "jsonl"},
      {"forecast", "--batch", mixed, "--format", "csv"},
      {"forecast", "--batch", (files / "many.csv").string(), "--format", "csv"},
      {"forecast", "--user", "all", "--format", "text"},
      {"forecast", "--user", "all", "--format", "json"},
      {"forecast", "--user", "5,9,1,5", "--format", "jsonl"},
      {"forecast", "--demo", "woman,man,woman", "--view", "heart", "--format", "json"},
      {"forecast", "--batch", mixed, "--compare-food", "198", "--format", "jsonl"},
  };
  for (const Args& args : cases) {
    const std::string shown = args[1] + " " + args[2] + " " + args[4];
    const CliRun one = withJobs(args, 1, data.path());
    EXPECT_FALSE(one.out.empty()) << shown << "\n" << one.err;
    for (const int jobs : {2, 3}) {
      EXPECT_TRUE(sameRun(withJobs(args, jobs, data.path()), one)) << shown << " --jobs " << jobs;
    }
  }
  // The mixed file's bad rows, reported in the order of the rows.
  const CliRun run = withJobs({"forecast", "--batch", mixed, "--format", "csv"}, 3, data.path());
  EXPECT_EQ(run.code, 1);
  std::size_t at = 0;
  for (const char* says :
       {"batch row 4: column sexCode", "batch row 5: column ageNow", "batch row 6: column weightLb",
        "batch row 7: the row has 6 cells", "batch row 10: a quoted cell is not closed"}) {
    at = run.err.find(says, at);
    EXPECT_NE(at, std::string::npos) << says << "\n" << run.err;
  }
  // The trace numbers each person's years alike, whatever the workers.
  ASSERT_EQ(withJobs({"forecast", "--user", "all", "--trace", trace, "--trace-ahead", "2"}, 1,
                     data.path())
                .code,
            0);
  const std::string traceOfOne = testing::readTextFile(trace);
  ASSERT_EQ(withJobs({"forecast", "--user", "all", "--trace", trace, "--trace-ahead", "2"}, 3,
                     data.path())
                .code,
            0);
  EXPECT_EQ(testing::readTextFile(trace), traceOfOne);
}

TEST(CliJobs, AJsonArrayWrittenAsThePeopleComeIsOneArray) {
  TempFolder data;
  TempFolder files;
  testing::writeTextFile(files / "three.csv", "sexCode,ageNow\nM,30\nF,40\nF,51\n");
  testing::writeTextFile(files / "none.csv", "sexCode,ageNow\r\n\r\n");
  testing::writeTextFile(files / "bad.csv", "sexCode,ageNow\nM,300\n");
  const CliRun three = runCli(
      {"forecast", "--batch", (files / "three.csv").string(), "--format", "json"}, data.path());
  ASSERT_EQ(three.code, 0) << three.err;
  const nlohmann::ordered_json array = nlohmann::ordered_json::parse(three.out);
  ASSERT_EQ(array.size(), 3u);
  EXPECT_TRUE(three.out == array.dump(2) + "\n");  // as the whole array was written before
  EXPECT_EQ(array[2]["ageNow"], 51);

  // With nobody forecast: an empty array, or the CSV header alone.
  for (const char* file : {"none.csv", "bad.csv"}) {
    const std::string batch = (files / file).string();
    EXPECT_EQ(runCli({"forecast", "--batch", batch, "--format", "json"}, data.path()).out, "[]\n")
        << file;
    const std::string csv =
        runCli({"forecast", "--batch", batch, "--format", "csv"}, data.path()).out;
    EXPECT_EQ(csv.find('\n'), csv.size() - 1) << file;
    EXPECT_EQ(csv.rfind("row,sex,ageNow,", 0), 0u) << file;
  }
}

TEST(CliJobs, JobsAreCountedFromOne) {
  TempFolder data;
  for (const char* jobs : {"0", "-2", "many"}) {
    const CliRun run = runCli({"forecast", "--demo", "man,woman", "--jobs", jobs}, data.path());
    EXPECT_EQ(run.code, 2) << jobs;
    EXPECT_NE(run.err.find("--jobs"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace quorvel
