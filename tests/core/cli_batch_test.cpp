// quorvel-cli forecast of several people in one run: users of the user file,
// the average people and the rows of a batch file. Each person's results are
// what a run of that person alone prints.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <random>
#include <sstream>

#include "app/cli.h"
#include "cli_run.h"
#include "diet/diet_file.h"
#include "test_helpers.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::TempFolder;
using Args = std::vector<std::string>;

using testing::CliRun;

CliRun runCli(Args args, const fs::path& dataDir) {
  return testing::runCliWithData(std::move(args), dataDir);
}

std::vector<std::string> outputLines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream stream(out);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The cells of one CSV line; a quoted cell may hold commas and "".
std::vector<std::string> csvCells(const std::string& line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
      cells.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

UserRecord user(int slot, const char* first, const char* sex, int age, int weight) {
  UserRecord u = testing::makeUser(slot, first, "One");
  u.sexCode.assign(sex);
  u.ageNow = static_cast<uint8_t>(age);
  u.heightIn = 66;
  u.weightLb = static_cast<int16_t>(weight);
  return u;
}

DietLine dietLine(int food, float portions) {
  DietLine line;
  line.lineName.assign("FOOD " + std::to_string(food));
  line.portions = portions;
  line.foodNumber = static_cast<int16_t>(food);
  line.meal = 1;
  line.dailyDietNo = 1;
  return line;
}

// Users 1 and 2 differ in every way that matters (sex, age, weight, smoking,
// blood pressure, their daily diet 1); slot 3 is empty; user 4 has no diet.
void writeUsers(const fs::path& folder) {
  UserRecord smoker = user(1, "Ann", "M", 40, 230);
  smoker.cigarettesPerDay = 30;
  smoker.everSmoked = -1;
  smoker.ageStartedSmoking = 16;
  smoker.ageStoppedSmoking = 120;
  UserRecord older = user(2, "Bo", "F", 66, 120);
  older.systolicBP = 160;
  older.diastolicBP = 95;
  testing::writeUserFile(folder, {smoker, older, BlankUser, user(4, "Cy", "M", 55, 180)});
  ASSERT_TRUE(appendDietLines(userDietFile(folder, 1), {dietLine(1, 3), dietLine(42, 2)}).ok());
  ASSERT_TRUE(appendDietLines(userDietFile(folder, 2), {dietLine(10, 1)}).ok());
}

json parsed(const std::string& text) {
  return json::parse(text, nullptr, false);
}

// The same results, or what differs as a JSON patch.
::testing::AssertionResult sameJson(const json& actual, const json& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << json::diff(expected, actual).dump().substr(0, 2000);
}

TEST(CliSeveral, EachPersonPrintsWhatThatPersonAlonePrints) {
  TempFolder data;
  writeUsers(data.path());
  TempFolder files;
  const std::string a = "F,66,200,62,20,-1\r\n";  // sex, age, weight, height, cigarettes, smoked
  const std::string b = "M,45,150,70,0,0\r\n";
  const std::string header = "sexCode,ageNow,weightLb,heightIn,cigarettesPerDay,everSmoked\r\n";
  testing::writeTextFile(files / "aba.csv", header + a + b + a);
  testing::writeTextFile(files / "a.csv", header + a);
  testing::writeTextFile(files / "b.csv", header + b);
  const std::string aba = (files / "aba.csv").string();
  const std::string aAlone = (files / "a.csv").string();
  const std::string bAlone = (files / "b.csv").string();
  const Args options = {"--diet", "daily:1", "--age-ahead", "80", "--view", "heart"};
  const auto with = [&](Args args) {
    args.insert(args.end(), options.begin(), options.end());
    return args;
  };
  struct Case {
    Args several;
    std::vector<Args> alone;  // each person of the run, alone
  };
  for (const Case& c : {
           Case{{"--user", "1,2,1"}, {{"--user", "1"}, {"--user", "2"}, {"--user", "1"}}},
           Case{with({"--user", "2,1"}), {with({"--user", "2"}), with({"--user", "1"})}},
           Case{{"--user", "all"}, {{"--user", "1"}, {"--user", "2"}, {"--user", "4"}}},
           Case{{"--demo", "woman,man", "--age", "70"},
                {{"--demo", "woman", "--age", "70"}, {"--demo", "man", "--age", "70"}}},
           Case{{"--batch", aba}, {{"--batch", aAlone}, {"--batch", bAlone}, {"--batch", aAlone}}},
           Case{with({"--batch", aba}),
                {with({"--batch", aAlone}), with({"--batch", bAlone}), with({"--batch", aAlone})}},
       }) {
    Args several = {"forecast", "--format", "jsonl"};
    several.insert(several.end(), c.several.begin(), c.several.end());
    const CliRun run = runCli(several, data.path());
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> lines = outputLines(run.out);
    ASSERT_EQ(lines.size(), c.alone.size()) << c.several[1];
    for (std::size_t i = 0; i < c.alone.size(); ++i) {
      Args args = {"forecast", "--format", "json"};
      args.insert(args.end(), c.alone[i].begin(), c.alone[i].end());
      const CliRun alone = runCli(args, data.path());
      ASSERT_EQ(alone.code, 0) << alone.err;
      json expected = parsed(alone.out);
      if (expected.is_array()) expected = expected.at(0);  // a batch file of one row
      EXPECT_TRUE(sameJson(parsed(lines[i]), expected)) << c.several[1] << " person " << i + 1;
    }
  }
}

void expectCell(const std::string& cell, const json& value, const std::string& column) {
  if (value.is_null()) {
    EXPECT_EQ(cell, "") << column;
  } else if (value.is_string()) {
    EXPECT_EQ(cell, value.get<std::string>()) << column;
  } else {
    EXPECT_EQ(parsed(cell), value) << column;
  }
}

TEST(CliSeveral, JsonArrayAndCsvRowsHoldTheValuesOfEachPerson) {
  TempFolder data;
  const json woman =
      parsed(runCli({"forecast", "--demo", "woman", "--format", "json"}, data.path()).out);
  ASSERT_TRUE(woman.is_object());

  const CliRun array = runCli({"forecast", "--demo", "man,woman", "--format", "json"}, data.path());
  ASSERT_EQ(array.code, 0) << array.err;
  const json people = parsed(array.out);
  ASSERT_EQ(people.size(), 2u);
  EXPECT_TRUE(sameJson(people[1], woman));

  const CliRun csv = runCli({"forecast", "--demo", "man,woman", "--format", "csv"}, data.path());
  ASSERT_EQ(csv.code, 0) << csv.err;
  const std::vector<std::string> lines = outputLines(csv.out);
  ASSERT_EQ(lines.size(), 3u);
  const std::vector<std::string> header = csvCells(lines[0]);
  ASSERT_EQ(header.size(), 7u + 2 * 19);
  EXPECT_EQ(
      std::vector<std::string>(header.begin(), header.begin() + 9),
      (std::vector<std::string>{"row", "sex", "ageNow", "medianDeathAge", "medianDeathAgeGood",
                                "wellDaysNow", "wellDaysGood", "Heart Disease incidenceRiskToAhead",
                                "Heart Disease deathRiskToAhead"}));
  EXPECT_EQ(header[7 + 2 * 6], "Prostate Cancer/Genital Cancer incidenceRiskToAhead");
  EXPECT_EQ(header[7 + 2 * 7 + 1], "Cancer, Other Sites deathRiskToAhead");
  EXPECT_EQ(csvCells(lines[1])[0], "man");
  const std::vector<std::string> row = csvCells(lines[2]);
  ASSERT_EQ(row.size(), header.size());
  EXPECT_EQ(row[0], "woman");
  for (std::size_t i = 1; i < 7; ++i) expectCell(row[i], woman.at(header[i]), header[i]);
  for (std::size_t c = 0; c < 19; ++c) {
    const json& cause = woman.at("causes").at(c);
    expectCell(row[7 + 2 * c], cause.at("incidenceRiskToAhead"), header[7 + 2 * c]);
    expectCell(row[8 + 2 * c], cause.at("deathRiskToAhead"), header[8 + 2 * c]);
  }
  EXPECT_EQ(row.back(), "");  // macular degeneration causes no deaths: null in the JSON
}

TEST(CliSeveral, TextNamesEachPersonAboveTheirResults) {
  TempFolder data;
  writeUsers(data.path());
  TempFolder files;
  testing::writeTextFile(files / "people.csv", "sexCode,ageNow\n\nF,60\n");  // row 1 is blank
  struct Case {
    Args several;
    std::vector<std::pair<std::string, Args>> people;  // heading, the person alone
  };
  for (const Case& c : {
           Case{{"--user", "2,1"},
                {{"== user 2: Bo One ==", {"--user", "2"}},
                 {"== user 1: Ann One ==", {"--user", "1"}}}},
           Case{{"--demo", "man,woman", "--view", "all"},
                {{"== demo man ==", {"--demo", "man", "--view", "all"}},
                 {"== demo woman ==", {"--demo", "woman", "--view", "all"}}}},
           Case{{"--batch", (files / "people.csv").string()},
                {{"== batch row 2 ==", {"--demo", "woman", "--age", "60"}}}},
       }) {
    Args several = {"forecast"};
    several.insert(several.end(), c.several.begin(), c.several.end());
    const CliRun run = runCli(several, data.path());
    ASSERT_EQ(run.code, 0) << run.err;
    std::string expected;
    for (const auto& [heading, aloneArgs] : c.people) {
      Args args = {"forecast"};
      args.insert(args.end(), aloneArgs.begin(), aloneArgs.end());
      expected += (expected.empty() ? "" : "\n") + heading + "\n" + runCli(args, data.path()).out;
    }
    EXPECT_EQ(run.out, expected);
  }
}

TEST(CliBatch, MembersLeftOutAreTheAveragePersonsOfTheRowsSexAndAge) {
  TempFolder data;
  TempFolder files;
  const fs::path file = files / "people.csv";
  // heightIn is named but left empty: the average person's height. Nothing
  // is worked out again either: a prorated diet, which takes the exercise
  // calories, is the average person's too.
  testing::writeTextFile(file, "ageNow,heightIn,sexCode\n70,,M\n35,,f\n");
  for (const Args& options : {Args{}, Args{"--diet", "typical", "--prorate"}}) {
    const auto run = [&](Args args) {
      args.insert(args.end(), options.begin(), options.end());
      return runCli(args, data.path());
    };
    const CliRun batch = run({"forecast", "--batch", file.string(), "--format", "jsonl"});
    ASSERT_EQ(batch.code, 0) << batch.err;
    const std::vector<std::string> lines = outputLines(batch.out);
    ASSERT_EQ(lines.size(), 2u);
    const CliRun man = run({"forecast", "--demo", "man", "--age", "70", "--format", "json"});
    const CliRun woman = run({"forecast", "--demo", "woman", "--age", "35", "--format", "json"});
    EXPECT_TRUE(sameJson(parsed(lines[0]), parsed(man.out))) << options.size();
    EXPECT_TRUE(sameJson(parsed(lines[1]), parsed(woman.out))) << options.size();
  }
}

TEST(CliBatch, MembersTheEntryScreensWorkOutAreWorkedOutAgain) {
  TempFolder data;
  TempFolder files;
  const fs::path file = files / "people.csv";
  // Rows: 1 the average man's own walking (the screens' rule gives his stored
  // pulse points again); 2 twice the walking; 3 the same with stale pulse
  // points, ratio and totals, which are replaced; 4 a stress answer changed;
  // 5 the same with the old stress score, which is replaced.
  testing::writeTextFile(file,
                         "sexCode,ageNow,walkMinutes,walkPulsePoints,exerciseTotal,exerciseCfr,"
                         "walkSpeed,stressScore\n"
                         "M,50,120,,,,,\n"
                         "M,50,240,,,,,\n"
                         "M,50,240,1878,2528,100,,\n"
                         "M,50,,,,,4,\n"
                         "M,50,,,,,4,14\n");
  const CliRun run =
      runCli({"forecast", "--batch", file.string(), "--format", "jsonl"}, data.path());
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> lines = outputLines(run.out);
  ASSERT_EQ(lines.size(), 5u);
  const std::string demo =
      runCli({"forecast", "--demo", "man", "--format", "jsonl"}, data.path()).out;
  EXPECT_TRUE(lines[0] + "\n" == demo) << "row 1";
  EXPECT_TRUE(lines[1] != lines[0]) << "row 2: more walking, more pulse points, a better ratio";
  EXPECT_TRUE(lines[2] == lines[1]) << "row 3";
  EXPECT_TRUE(lines[3] != lines[0]) << "row 4: a hurried walker, a higher stress score";
  EXPECT_TRUE(lines[4] == lines[3]) << "row 5";
}

TEST(CliBatch, BadRowsAreReportedByRowAndColumnAndTheRunGoesOn) {
  TempFolder data;
  TempFolder files;
  struct Row {
    std::string text;
    std::string says;  // empty: a good row
  };
  const std::vector<Row> rows = {
      {"M,50,170,69", ""},
      {"F,abc,150,64", "batch row 2: column ageNow: \"abc\" is not a number"},
      {"M,50,70000,69", "batch row 3: column weightLb: 70000 is out of range"},
      {",50,150,64", "batch row 4: column sexCode: empty"},
      {"X,50,150,64", "batch row 5: column sexCode: \"X\" is neither M nor F"},
      {"M,5,150,64", "batch row 6: column ageNow: 5 is out of range: ages 11 to 109"},
      {"M,50,150,64,9", "batch row 7: the row has 5 cells but the header names 4 columns"},
      {"M,50,0,64", "batch row 8: The forecast needs your height and weight"},
      {"\"F\",\" 60\",\"1\"\"50\",64", "batch row 9: column weightLb: \"1\"50\" is not a number"},
      {"\"F\",\"60\",\"150\",\"64\"", ""},
      {"M,40,150,\"64", "batch row 11: a quoted cell is not closed"},
  };
  std::string text = "sexCode,ageNow,weightLb,heightIn";
  for (const Row& row : rows) text += "\r\n" + row.text;
  testing::writeTextFile(files / "people.csv", text);
  const CliRun run = runCli(
      {"forecast", "--batch", (files / "people.csv").string(), "--format", "csv"}, data.path());
  EXPECT_EQ(run.code, 1);
  const std::vector<std::string> lines = outputLines(run.out);
  ASSERT_EQ(lines.size(), 3u) << run.out;
  EXPECT_EQ(csvCells(lines[1]).at(0), "1");
  EXPECT_EQ(csvCells(lines[2]).at(0), "10");
  for (const Row& row : rows) {
    if (!row.says.empty()) {
      EXPECT_NE(run.err.find(row.says), std::string::npos) << run.err;
    }
  }
}

// A forecast that overflows prints no medians or Well-Days (never zeros that
// read as results) and says how it ended; the next row is whole.
TEST(CliBatch, AnOverflowingRowPrintsNoFiguresItNeverReached) {
  TempFolder data;
  TempFolder files;
  testing::writeTextFile(files / "people.csv",
                         "sexCode,ageNow,cigarettesPerDay,everSmoked,ageStartedSmoking,"
                         "ageStoppedSmoking,weightLb,heightIn\n"
                         "M,100,100,-1,10,120,1000,36\nM,50,0,0,0,0,170,69\n");
  const CliRun run = runCli(
      {"forecast", "--batch", (files / "people.csv").string(), "--format", "jsonl"}, data.path());
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("batch row 1: Program Overflow"), std::string::npos) << run.err;
  const std::vector<std::string> lines = outputLines(run.out);
  ASSERT_EQ(lines.size(), 2u) << run.out;
  const json overflow = json::parse(lines[0]);
  const json whole = json::parse(lines[1]);
  EXPECT_EQ(overflow["end"], "overflow");
  EXPECT_EQ(whole["end"], "complete");
  for (const char* key : {"medianDeathAge", "medianDeathAgeGood", "wellDaysNow", "wellDaysGood",
                          "dietImprovementWellDays"}) {
    EXPECT_TRUE(overflow[key].is_null()) << key;
    EXPECT_GT(whole[key].get<double>(), 0) << key;
  }
  EXPECT_TRUE(overflow["nutrients"].is_null());
  EXPECT_EQ(whole["nutrients"].size(), 15u);
}

TEST(CliBatch, AFileThatCannotBeUsedStopsTheRunWithAMessage) {
  TempFolder data;
  TempFolder files;
  struct Case {
    std::string content;  // none: there is no file
    std::string says;
  };
  for (const Case& c : {
           Case{"sexCode,ageNow,weight\nM,50,150\n", "unknown column \"weight\""},
           Case{"sexCode,ageNow,weightlb\n",
                "unknown column \"weightlb\" (did you mean weightLb?)"},
           Case{"sexCode,weightLb\nM,150\n", "the column ageNow is required"},
           Case{"sexCode,ageNow,ageNow\n", "column ageNow appears twice"},
           Case{"sexCode,,ageNow\n", "column 2 has no name"},
           Case{"\r\n\r\nsexCode,ageNow\n", "has no header row"},
           Case{"", "has no header row"},
           Case{"none", "cannot read the batch file"},
       }) {
    const fs::path file = files / "people.csv";
    fs::remove(file);
    if (c.content != "none") testing::writeTextFile(file, c.content);
    const CliRun run = runCli({"forecast", "--batch", file.string()}, data.path());
    EXPECT_EQ(run.code, 1) << c.says;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "") << c.says;
  }
}

TEST(CliBatch, DamagedFilesNeverStopTheProgram) {
  TempFolder data;
  TempFolder files;
  const fs::path file = files / "people.csv";
  std::mt19937 random(20240611);
  const std::vector<std::string> pieces = {"M",  "F",    "50", "-3", "1e30", "\"",  "\"\"", ",",
                                           ",,", "\r\n", "\n", "\r", "abc",  "120", "7.5",  " "};
  for (int trial = 0; trial < 24; ++trial) {
    std::string text = trial % 2 == 0 ? "sexCode,ageNow,walkMinutes,weightLb,firstName\n" : "";
    const int length = std::uniform_int_distribution<int>(0, 400)(random);
    for (int i = 0; i < length; ++i) {
      if (trial % 3 == 0) {  // any bytes at all
        text += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
      } else {
        text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
      }
    }
    testing::writeTextFile(file, text);
    const CliRun run =
        runCli({"forecast", "--batch", file.string(), "--format", "jsonl"}, data.path());
    EXPECT_TRUE(run.code == 0 || run.code == 1) << trial << ": " << run.err;
    for (const std::string& line : outputLines(run.out)) {
      EXPECT_TRUE(json::accept(line)) << trial << ": " << line;
    }
  }
}

TEST(CliSeveral, APersonWhoCannotBeForecastIsReportedAndTheOthersGoOn) {
  TempFolder data;
  writeUsers(data.path());
  const CliRun run = runCli(
      {"forecast", "--user", "1,4,9,2", "--diet", "daily:1", "--format", "jsonl"}, data.path());
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(outputLines(run.out).size(), 2u) << run.out;
  EXPECT_NE(run.err.find("user 4 (Cy One): YOU HAVE ONLY 0 DAILY DIETS SAVED"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("user 9: there is no user 9"), std::string::npos) << run.err;
}

// A trace of several people numbers each person's years in a first column;
// --trace-ahead keeps the years after the present age, here the first of each
// pass: the year each person's present habits act on.
TEST(CliSeveral, ATraceOfSeveralPeopleNumbersTheirYears) {
  TempFolder data;
  TempFolder files;
  const std::string batch = (files / "people.csv").string();
  testing::writeTextFile(batch,
                         "sexCode,ageNow,cigarettesPerDay,everSmoked,ageStartedSmoking,"
                         "ageStoppedSmoking\nM,50,,,,\nF,70,20,-1,18,120\n");
  const std::string trace = (files / "trace.csv").string();
  const CliRun run = runCli(
      {"forecast", "--batch", batch, "--format", "jsonl", "--trace", trace, "--trace-ahead", "1"},
      data.path());
  ASSERT_EQ(run.code, 0) << run.err;
  std::istringstream file(testing::readTextFile(trace));
  std::string header;
  std::getline(file, header);
  EXPECT_EQ(header.rfind("row,pass,age,survival,death1,", 0), 0u) << header.substr(0, 60);
  std::vector<std::string> starts;
  for (std::string line; std::getline(file, line);) starts.push_back(line.substr(0, 7));
  EXPECT_EQ(starts, (std::vector<std::string>{"1,1,51,", "1,2,51,", "2,1,71,", "2,2,71,"}));
}

TEST(CliSeveral, OptionsThatTakeOnePersonOrAListAreChecked) {
  TempFolder data;
  writeUsers(data.path());
  TempFolder files;
  const std::string batch = (files / "people.csv").string();
  testing::writeTextFile(batch, "sexCode,ageNow\nM,50\nF,50\n");
  const std::string trace = (files / "trace.csv").string();
  struct Case {
    Args args;
    std::string says;
  };
  for (const Case& c : {
           Case{{"--user", "1", "--trace-ahead", "1"}, "--trace"},
           Case{{"--user", "1", "--trace", trace, "--trace-ahead", "0"}, "--trace-ahead"},
           Case{{"--user", "1,x"}, "--user"},
           Case{{"--user", "1,,2"}, "--user"},
           Case{{"--user", "0"}, "--user"},
           Case{{"--demo", "man,child"}, "--demo"},
           Case{{"--batch", batch, "--user", "1"}, "excludes"},
           Case{{"--batch", batch, "--age", "60"}, "--age"},
           Case{{"--user", "1", "--format", "yaml"}, "--format"},
       }) {
    Args args = {"forecast"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = runCli(args, data.path());
    EXPECT_NE(run.code, 0) << c.says;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.says << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.says;
  }
  EXPECT_FALSE(fs::exists(trace));
}

}  // namespace
}  // namespace quorvel
