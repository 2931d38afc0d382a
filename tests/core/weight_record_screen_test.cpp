// The diet-weight record screen driven through the scripted adapter: opening
// with the user's values or the demo's, adding entries (a weight of 0 adds
// nothing, a date that is no real day and a failed write add nothing either,
// with a message), printing, leaving, and quorvel-cli printing the same list.
#include "diet/weight_record_screen.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "cli_run.h"
#include "entry/primary_entry_screen.h"
#include "records/date_serial.h"
#include "records/weight_record.h"
#include "test_helpers.h"
#include "ui/scripted_ui.h"

namespace quorvel {
namespace {

namespace c = weight_record_controls;
using testing::makeUser;

constexpr const char* kNotAdded = "The entry was not added to the record. ";

class WeightRecordScreenTest : public ::testing::Test {
 protected:
  WeightRecordScreenTest() {
    session.DataFolder = folder.path();
    session.ShippedFolder = QUORVEL_TEST_SHARE_DIR;
    session.CurrentUser = makeUser(1, "Ann", "Baker");
    session.CurrentUserNumber = 1;
    session.UserFileNumber = 1;
    session.Diet.DietCalories = 2015;
    testing::writeUserFile(folder.path(), {session.CurrentUser});
  }

  void typeWeight(const std::string& text) {
    form.setText(c::kWeight, text);
    screen.weightChanged(text);
  }
  void add(const std::string& weight, const std::string& date, const std::string& note = "") {
    typeWeight(weight);
    form.setText(c::kDate, date);
    form.setText(c::kNote, note);
    screen.addClicked();
  }
  std::vector<WeightRecordEntry> onFile() const {
    std::vector<WeightRecordEntry> entries;
    EXPECT_TRUE(readWeightRecord(userWeightFile(folder.path(), 1), entries).ok());
    return entries;
  }
  std::vector<std::string> listed() const { return form.items(c::kEntries); }

  testing::TempFolder folder;
  Session session;
  ui::ScriptedUi ui;
  ui::FakeForm form;
  testing::RecordingNavigator navigator;
  WeightRecordScreen screen{session, ui, form, navigator};
};

TEST_F(WeightRecordScreenTest, OpensWithTheUsersValuesAndAnEmptyListForANewUser) {
  EXPECT_EQ(form.title(), "A RECORD of the DIET-WEIGHT PROGRAM");
  for (const auto& [control, caption] : std::vector<std::pair<const char*, std::string>>{
           {c::kWeightObjectiveLabel, "Weight Objective"},
           {c::kCalorieObjectiveLabel, "Diet Calorie Objective"},
           {c::kRecentCaloriesLabel, "Recent Diet Calories/Day"},
           {c::kWeightLabel, "Enter Most Recent Weight"},
           {c::kNoteLabel, "Enter Note"},
           {c::kDateLabel, "Entry Date"},
           {c::kListHeading,
            "Date                  Weight       Calories/Day                       Notes"},
           {c::kListNote,
            "Record above your weight that accompanies the Diet Calories entered with a note of "
            "any actions taken or problems."},
           {c::kAdd, "Add to Record"},
           {c::kPrint, "Print this Record"},
           {c::kReturn, "Return to Previous"},
           {c::kRestart, "Restart Entries"}}) {
    EXPECT_EQ(form.text(control), caption) << control;
  }
  session.CurrentUser.weightObjective = 165;
  session.CurrentUser.calorieObjective = 1800.5f;
  screen.prepare();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.text(c::kWeightObjective), "165");
  EXPECT_EQ(form.text(c::kCalorieObjective), "1800.5");
  EXPECT_EQ(form.text(c::kRecentCalories), "2015");
  EXPECT_EQ(form.text(c::kDate), shortDate(todaySerial()));
  EXPECT_TRUE(listed().empty());
  EXPECT_TRUE(form.visible(c::kAdd));
  EXPECT_TRUE(form.visible(c::kPrint));
  EXPECT_TRUE(form.enabled(c::kWeight));
  // "Add to Record" waits for a weight to be typed.
  EXPECT_FALSE(form.enabled(c::kAdd));
  typeWeight("1");
  EXPECT_TRUE(form.enabled(c::kAdd));
  typeWeight("");
  EXPECT_FALSE(form.enabled(c::kAdd));
}

TEST_F(WeightRecordScreenTest, AnEntryIsAppendedAndListedAsTheFileReadsBack) {
  screen.prepare();
  add("182.6", "3/2/2026", "Walked daily");
  ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].text;
  const std::vector<WeightRecordEntry> entries = onFile();
  ASSERT_EQ(entries.size(), 1u);        // the first entry of a new user is record 1
  EXPECT_EQ(entries[0].weightLb, 183);  // rounded to whole pounds
  EXPECT_EQ(entries[0].dietCalories, 2015);
  EXPECT_EQ(entries[0].entryDate, dateSerial(2026, 3, 2));
  EXPECT_EQ(entries[0].note.trimmed(), "Walked daily");
  EXPECT_EQ(listed(), std::vector<std::string>{"3/2/2026     183   2015   Walked daily"});
  EXPECT_FALSE(form.enabled(c::kAdd));

  add("181", "12/16/2026");
  EXPECT_EQ(onFile().size(), 2u);
  const std::vector<std::string> shown = listed();
  screen.prepare();
  EXPECT_EQ(listed(), shown);
  EXPECT_EQ(shown[1], "12/16/2026   181   2015   ");
}

// Typed entries that add nothing: a weight of 0 (or no number) silently, as
// the record asks; a weight no person has, or a date that is not a real
// M/D/YYYY day, with a message. The boxes keep what was typed.
TEST_F(WeightRecordScreenTest, TypedEntriesThatAddNothing) {
  const std::string badWeight = primary_entry_messages::kBodyWeight;
  const std::string badDate = weight_record_messages::kDateFormat;
  struct Case {
    const char* weight;
    const char* date;
    std::string message;  // empty: none
  };
  const std::vector<Case> cases = {
      {"0", "3/2/2026", ""},          {"0.4", "3/2/2026", ""},
      {"abc", "3/2/2026", ""},        {"-150", "3/2/2026", badWeight},
      {"900", "3/2/2026", badWeight}, {"99999", "3/2/2026", badWeight},
      {"180", "2/30/2026", badDate},  {"180", "13/1/2026", badDate},
      {"180", "3/2/26", badDate},     {"180", "2026-03-02", badDate},
      {"180", "3/2/2026 x", badDate}, {"180", "", badDate},
  };
  screen.prepare();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.weight) + " on " + c.date);
    ui.messages.clear();
    add(c.weight, c.date, "note");
    if (c.message.empty()) {
      EXPECT_TRUE(ui.messages.empty());
    } else {
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, c.message);
    }
    EXPECT_FALSE(userWeightFile(folder.path(), 1).exists());
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(form.text(c::kWeight), c.weight);
    EXPECT_EQ(form.text(c::kDate), c.date);
  }
}

TEST_F(WeightRecordScreenTest, AFailedWriteShowsAMessageAndAddsNoLine) {
  screen.prepare();
  add("185", "3/2/2026");
  const std::vector<std::string> before = listed();
  {
    testing::FileSizeLimit limit(static_cast<long>(kWeightRecordEntrySize));  // room for one
    add("184", "3/9/2026");
  }
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text.rfind(kNotAdded, 0), 0u) << ui.messages[0].text;
  EXPECT_EQ(listed(), before);
  EXPECT_EQ(onFile().size(), 1u);
  EXPECT_TRUE(form.enabled(c::kAdd));  // the person may try again
  add("184", "3/9/2026");
  EXPECT_EQ(onFile().size(), 2u);
}

// The demo lists the demo record that ships with the program, locks every
// box, hides adding and printing, and writes nothing; nor does a session
// without a chosen user.
TEST_F(WeightRecordScreenTest, DemoModeListsTheDemoRecordAndWritesNothing) {
  session.DemoMode = 1;
  screen.prepare();
  EXPECT_EQ(form.text(c::kWeightObjective), "180");
  EXPECT_EQ(form.text(c::kCalorieObjective), "2000");
  EXPECT_EQ(form.text(c::kRecentCalories), "2030");
  for (const char* box : {c::kWeightObjective, c::kCalorieObjective, c::kRecentCalories, c::kWeight,
                          c::kNote, c::kDate}) {
    EXPECT_FALSE(form.enabled(box)) << box;
  }
  EXPECT_FALSE(form.visible(c::kAdd));
  EXPECT_FALSE(form.visible(c::kPrint));
  std::vector<WeightRecordEntry> demo;
  ASSERT_TRUE(readWeightRecord(demoWeightFile(QUORVEL_TEST_SHARE_DIR), demo).ok());
  ASSERT_EQ(demo.size(), 8u);
  std::vector<std::string> lines;
  for (const WeightRecordEntry& entry : demo) lines.push_back(weightListLine(entry));
  EXPECT_EQ(listed(), lines);

  const std::vector<std::string> files = folder.fileNames();
  add("180", "3/2/2026");
  EXPECT_FALSE(form.enabled(c::kAdd));
  session.DemoMode = 0;
  session.UserFileNumber = 0;
  screen.prepare();
  add("180", "3/2/2026");
  EXPECT_TRUE(listed().empty());
  EXPECT_EQ(folder.fileNames(), files);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(WeightRecordScreenTest, PrintsAfterThePrinterQuestion) {
  for (int i = 0; i < 5; ++i) {
    WeightRecordEntry entry;
    entry.weightLb = static_cast<int16_t>(190 - i);
    entry.dietCalories = 2000;
    entry.entryDate = dateSerial(2026, 3, 2 + 7 * i);
    entry.note.assign("week " + std::to_string(i + 1));
    ASSERT_TRUE(appendWeightEntry(userWeightFile(folder.path(), 1), entry).ok());
  }
  screen.prepare();
  screen.printClicked();  // answered No
  ASSERT_EQ(ui.questions.size(), 1u);
  EXPECT_EQ(ui.questions[0].text, "IS YOUR PRINTER ON, WITH PAPER?");
  EXPECT_EQ(ui.questions[0].title, "   PLEASE CHECK YOUR PRINTER");
  EXPECT_TRUE(ui.printed.empty());

  ui.answers = {true};
  screen.printClicked();
  ASSERT_EQ(ui.printed.size(), 1u);
  const ui::PrintJob& job = ui.printed[0];
  EXPECT_EQ(job.fontPoints, 11);
  const std::string indent(35, ' ');
  const std::string heading = indent + "Date           Weight   Calories          Notes";
  const std::vector<std::string> expected = {
      "",
      indent + "Weight and Diet Calorie Record of Ann Baker",
      "",
      "",
      heading,
      "",
      indent + "3/2/2026          190       2000          week 1",
      indent + "3/9/2026          189       2000          week 2",
      indent + "3/16/2026         188       2000          week 3",
      indent + "3/23/2026         187       2000          week 4",
      "",
      indent + "3/30/2026         186       2000          week 5"};
  EXPECT_EQ(job.lines, expected);
  // Each figure ends under the end of its heading, the note starts under "Notes".
  const std::string& line = job.lines[6];
  EXPECT_EQ(line.find("190") + 3, heading.find("Weight") + 6);
  EXPECT_EQ(line.find("2000") + 4, heading.find("Calories") + 8);
  EXPECT_EQ(line.find("week"), heading.find("Notes"));
  EXPECT_TRUE(form.isVisible());
}

TEST_F(WeightRecordScreenTest, ReturnsToTheCheckScreenOrRestartsAtUserSelection) {
  screen.prepare();
  screen.returnClicked();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::DietCheck});
  session.startTrial();
  screen.prepare();
  screen.restartClicked();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(navigator.opened.back(), ScreenId::UserSelection);
  EXPECT_EQ(session.WhatIfMode, 0);
}

using testing::CliRun;
using testing::runCli;

std::string joinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// quorvel-cli prints the record as the screen lists it, the demo record with
// --demo, and the entries' members as JSON in "weights" and in "export".
TEST_F(WeightRecordScreenTest, TheCommandLinePrintsTheScreensList) {
  screen.prepare();
  add("183", "3/2/2026", "Walked daily");
  add("181", "3/16/2026", "Zo\xC3\xAB's birthday");  // UTF-8 typed, Windows-1252 on file
  const std::string dataDir = folder.path().string();

  const CliRun text = runCli({"weights", "--user", "1", "--data-dir", dataDir});
  ASSERT_EQ(text.code, 0) << text.err;
  EXPECT_EQ(text.out, joinedLines(listed()));

  const CliRun json = runCli({"weights", "--user", "1", "--format", "json", "--data-dir", dataDir});
  ASSERT_EQ(json.code, 0) << json.err;
  const nlohmann::json entries = nlohmann::json::parse(json.out);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1]["weightLb"], 181);
  EXPECT_EQ(entries[1]["dietCalories"], 2015);
  EXPECT_EQ(entries[1]["entryDate"], dateSerial(2026, 3, 16));
  EXPECT_EQ(entries[1]["note"], "Zo\xC3\xAB's birthday");
  EXPECT_EQ(entries[1]["date"], "3/16/2026");

  const CliRun exported = runCli({"export", "--user", "1", "--data-dir", dataDir});
  ASSERT_EQ(exported.code, 0) << exported.err;
  EXPECT_EQ(nlohmann::json::parse(exported.out)["weightRecord"], entries);

  session.DemoMode = 1;
  screen.prepare();
  const CliRun demo = runCli({"weights", "--demo"});
  ASSERT_EQ(demo.code, 0) << demo.err;
  EXPECT_EQ(demo.out, joinedLines(listed()));

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"weights", "--data-dir", dataDir},
        std::vector<std::string>{"weights", "--user", "2", "--data-dir", dataDir}}) {
    const CliRun failed = runCli(args);
    EXPECT_EQ(failed.code, 1) << args.size();
    EXPECT_TRUE(failed.out.empty());
    EXPECT_FALSE(failed.err.empty());
  }
}

}  // namespace
}  // namespace quorvel
