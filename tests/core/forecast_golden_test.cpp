// The forecasts of a table of varied people, kept as they were computed when
// the fixture was made (tests/core/fixtures/forecast_golden): every text line
// the program shows must stay the same, and every figure of the CSV within a
// relative 1e-6 (products regrouped for speed may round differently in the
// last bits, never more). A change meant to move a result updates the fixture
// in the same commit, with the reason.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "test_helpers.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(QUORVEL_SOURCE_DIR) / "tests/core/fixtures/forecast_golden";

std::string run(std::vector<std::string> args, const fs::path& dataDir) {
  args.push_back("--data-dir");
  args.push_back(dataDir.string());
  std::ostringstream out;
  std::ostringstream err;
  const int code = cli::runCli(args, QUORVEL_CLI_PATH, out, err);
  EXPECT_EQ(code, 0) << err.str();
  return out.str();
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> all;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) all.push_back(line);
  return all;
}

// The cells of a CSV line without quoted commas (numbers and plain names).
std::vector<std::string> cells(const std::string& line) {
  std::vector<std::string> all;
  std::string cell;
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      all.push_back(cell);
      cell.clear();
    } else {
      cell.push_back(c);
    }
  }
  all.push_back(cell);
  return all;
}

void expectSameLines(const std::string& got, const fs::path& expected) {
  const std::vector<std::string> want = lines(testing::readTextFile(expected));
  const std::vector<std::string> have = lines(got);
  ASSERT_EQ(have.size(), want.size()) << expected;
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(have[i], want[i]) << expected << ":" << i + 1;
}

TEST(ForecastGolden, TheTextOfEveryPersonStaysLineForLine) {
  testing::TempFolder data;
  expectSameLines(run({"forecast", "--batch", (kFixtures / "people.csv").string(), "--view", "all"},
                      data.path()),
                  kFixtures / "expected.text");
  expectSameLines(run({"forecast", "--demo", "man,woman", "--age", "60", "--diet", "typical",
                       "--view", "deficiencies"},
                      data.path()),
                  kFixtures / "expected_demo.text");
}

TEST(ForecastGolden, EveryFigureStaysWithinARelativeMillionth) {
  testing::TempFolder data;
  const std::vector<std::string> want = lines(testing::readTextFile(kFixtures / "expected.csv"));
  const std::vector<std::string> have = lines(run(
      {"forecast", "--batch", (kFixtures / "people.csv").string(), "--format", "csv"}, data.path()));
  ASSERT_EQ(have.size(), want.size());
  ASSERT_EQ(have[0], want[0]);  // the header
  for (std::size_t row = 1; row < want.size(); ++row) {
    const std::vector<std::string> w = cells(want[row]);
    const std::vector<std::string> h = cells(have[row]);
    ASSERT_EQ(h.size(), w.size()) << "row " << row;
    for (std::size_t i = 0; i < w.size(); ++i) {
      char* end = nullptr;
      const double expected = std::strtod(w[i].c_str(), &end);
      if (w[i].empty() || *end != '\0') {
        EXPECT_EQ(h[i], w[i]) << "row " << row << " column " << i;
        continue;
      }
      const double value = std::strtod(h[i].c_str(), nullptr);
      EXPECT_LE(std::fabs(value - expected), 1e-6 * std::fabs(expected) + 1e-12)
          << "row " << row << " column " << i << ": " << h[i] << " vs " << w[i];
    }
  }
}

}  // namespace
}  // namespace quorvel
