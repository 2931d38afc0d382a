// Stored diets: loading and numbering, starting from the previous diet, the
// typical US diet, viewing and averaging, saving (append-only), erasing and
// the printed diet.
#include "diet/stored_diets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "diet/diet_file.h"
#include "diet/diet_lines.h"
#include "records/date_serial.h"
#include "test_helpers.h"
#include "ui/scripted_ui.h"

namespace quorvel {
namespace {

using testing::TempFolder;

constexpr double kJan1 = 45292;  // 1/1/2024

// Builds one stored diet line for the tests. The name is "FOOD n" after the food number, and the
// date defaults to kJan1 so expected status lines and headers stay fixed. A line belongs to a
// daily diet when `daily` is above 0 and `weekly` is 0, and to a weekly diet the other way round.
// The weekly number is narrowed to uint8_t, so callers keep it within 0..255.
DietLine line(int food, float portions, int meal, int daily, int weekly, double date = kJan1) {
  DietLine l;
  l.lineName.assign("FOOD " + std::to_string(food));
  l.portions = portions;
  l.foodNumber = static_cast<int16_t>(food);
  l.meal = static_cast<int16_t>(meal);
  l.dailyDietNo = static_cast<int16_t>(daily);
  l.weeklyDietNo = static_cast<uint8_t>(weekly);
  l.entryDate = date;
  return l;
}

// Floored to a whole-day serial because the tests expect saved and copied lines to carry exactly
// this value as their entryDate.
double today() {
  return std::floor(nowSerial());
}

// Each test gets two fresh temporary folders: the user's data folder, where file number 1 is
// "Dietuser1", and a separate shipped folder for the demo diets. Nothing is shared between tests.
class StoredDiets : public ::testing::Test {
 protected:
  // Points the session at the temporary folders before any load(). AveragesMergeTheSameFoodAndMeal
  // later redirects DataFolder to a folder of its own for each case.
  StoredDiets() {
    session.DataFolder = folder.path();
    session.ShippedFolder = shipped.path();
    session.UserFileNumber = 1;
    session.CurrentUser = testing::makeUser(1, "Ann", "Lee");
  }

  // A failing ASSERT inside this void helper returns only from the helper, so the test goes on,
  // but gtest still records the failure.
  void writeUserDiets(const std::vector<DietLine>& lines) {
    ASSERT_TRUE(appendDietLines(userDietFile(folder.path(), 1), lines).ok());
  }
  void writeDemoDiets(const std::vector<DietLine>& lines) {
    ASSERT_TRUE(appendDietLines(demoDietFile(shipped.path()), lines).ok());
  }
  // Uses EXPECT rather than ASSERT because gtest's fatal assertions need a void function; a failed
  // read yields whatever lines were read.
  std::vector<DietLine> userFile() const {
    std::vector<DietLine> lines;
    EXPECT_TRUE(readDietLines(userDietFile(folder.path(), 1), lines).ok());
    return lines;
  }
  // Raw bytes of the user file, compared by prefix to prove that saving only appends and never
  // rewrites earlier records.
  std::string userFileBytes() const { return testing::readTextFile(folder / "Dietuser1"); }

  // Re-reads the diet file into session.Diet. Tests call it after each write so that counts and
  // DietFileLines reflect what is on disk.
  void load() { ASSERT_TRUE(loadDietFile(session).ok()); }

  // Sets optionChosen so each test need not. ContinueChecksTheChoiceInOrder calls viewDiets
  // directly to test an unchosen option.
  DietViewResult view(DietViewChoice choice) {
    choice.optionChosen = true;
    return viewDiets(session, choice);
  }

  // Portions of the viewed lines in their shown order, for comparing whole diets at once.
  std::vector<float> portions() const {
    std::vector<float> p;
    for (const DietLine& l : session.Diet.DietLines) p.push_back(l.portions);
    return p;
  }

  TempFolder folder;
  TempFolder shipped;  // the program's read-only files: here the demo diets alone
  Session session;
  // Declared after `session` on purpose: members are initialised in declaration order, so the
  // reference binds to a session that already exists.
  DietState& diet = session.Diet;
  ui::ScriptedUi ui;
};

// ---- Loading, numbering and the status lines ----

TEST_F(StoredDiets, StatusLinesNameTheDietsAndTheirDates) {
  // One file's lines with the status line expected for the daily diets and for the weekly diets;
  // an empty string means that kind has no line.
  struct Case {
    std::vector<DietLine> file;
    std::string daily;
    std::string weekly;
  };
  // One diet gives the "(#n)" form, several give the "from Nos" form. The date shown for a diet is
  // that of its first line met in the file. Diet 3, for example, shows the date of kJan1 + 2, not
  // the later kJan1 + 30. The file order of diets does not matter.
  const Case cases[] = {
      {{}, "", ""},
      {{line(1, 1, 1, 1, 0), line(2, 1, 2, 1, 0, kJan1 + 5)},
       "You now have 1 DAILY Diet File(s) Saved (#1)     1/1/2024",
       ""},
      {{line(1, 1, 1, 2, 0, kJan1 + 1), line(1, 1, 1, 0, 1, kJan1 + 9), line(1, 1, 1, 1, 0, kJan1),
        line(1, 1, 1, 3, 0, kJan1 + 2), line(1, 1, 1, 3, 0, kJan1 + 30)},
       "You now have DAILY Diet File(s) saved from Nos 1 to 3    1/1/2024  to 1/3/2024",
       "You now have 1 WEEKLY Diet File Saved (#1)    1/10/2024"},
      {{line(1, 7, 1, 0, 2, kJan1 + 7), line(1, 7, 1, 0, 5, kJan1 + 14)},
       "",
       "You now have WEEKLY Diet File(s) saved from Nos 2 to 5   1/8/2024  to 1/15/2024"},
      // Damaged numbers (negative, 0) name no diet.
      {{line(1, 1, 1, -7, 0), line(1, 1, 1, 0, 0)}, "", ""},
  };
  // The summary is formed from the lines alone, with no session, and each kind's status line is
  // built from its half of the summary.
  for (const Case& c : cases) {
    const DietFileSummary summary = summarizeDietFile(c.file);
    EXPECT_EQ(dietStatusLine(DietKind::Daily, summary.daily), c.daily);
    EXPECT_EQ(dietStatusLine(DietKind::Weekly, summary.weekly), c.weekly);
  }
}

// Daily and weekly numbers are kept apart. Starting a daily diet in an empty file gives daily 1
// and weekly 0. After one save and a reload, the next daily is 2. Starting a weekly diet zeroes
// the daily number, clears the lines and the saved flag.
TEST_F(StoredDiets, DailyAndWeeklyDietsAreNumberedApart) {
  load();
  ASSERT_TRUE(startDiet(diet, DietKind::Daily).ok());
  EXPECT_EQ(diet.DailyDietNumber, 1);
  EXPECT_EQ(diet.WeeklyDietNumber, 0);
  // Given daily number 1 to match the diet just started, so the save and reload count it as daily
  // diet 1.
  diet.DietLines = {line(5, 1, 1, 1, 0)};
  ASSERT_TRUE(saveDiet(session).ok());

  load();
  EXPECT_EQ(diet.DailyDietCount, 1);
  ASSERT_TRUE(startDiet(diet, DietKind::Daily).ok());
  EXPECT_EQ(diet.DailyDietNumber, 2);
  ASSERT_TRUE(startDiet(diet, DietKind::Weekly).ok());
  EXPECT_EQ(diet.WeeklyDietNumber, 1);
  EXPECT_EQ(diet.DailyDietNumber, 0);
  EXPECT_TRUE(diet.DietLines.empty());
  EXPECT_FALSE(diet.DietSaved);
}

// In demo mode the shipped demo file replaces the user's file. The counts are the highest numbers
// met, 8 and 3, not how many diets there are. A demo file in the data folder is ignored. User file
// number 0 loads no lines at all.
TEST_F(StoredDiets, TheDemoFileStandsForTheUsersFileInDemoMode) {
  writeUserDiets({line(1, 1, 1, 1, 0)});
  writeDemoDiets({line(1, 1, 1, 8, 0), line(1, 7, 1, 0, 3)});
  // A copy of the demo diets an earlier version left in the data folder is never read.
  ASSERT_TRUE(appendDietLines(demoDietFile(folder.path()), {line(1, 1, 1, 20, 0)}).ok());
  session.DemoMode = 1;
  load();
  EXPECT_EQ(diet.DailyDietCount, 8);
  EXPECT_EQ(diet.WeeklyDietCount, 3);
  session.DemoMode = 0;
  load();
  EXPECT_EQ(diet.DailyDietCount, 1);
  EXPECT_EQ(diet.WeeklyDietCount, 0);
  session.UserFileNumber = 0;
  load();
  EXPECT_TRUE(diet.DietFileLines.empty());
}

// Weekly numbers are stored in a uint8_t, so 255 is the last. Starting another weekly fails with
// the message and leaves the weekly number at 0. A daily diet may still be started.
TEST_F(StoredDiets, The256thWeeklyDietIsRefused) {
  writeUserDiets({line(1, 7, 1, 0, 255)});
  load();
  const Status status = startDiet(diet, DietKind::Weekly);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.message(),
            "You have 255 weekly diets saved, the most one diet file can number. Start a new "
            "diet file to save more.");
  EXPECT_EQ(diet.WeeklyDietNumber, 0);  // nothing changed
  EXPECT_TRUE(startDiet(diet, DietKind::Daily).ok());
}

// ---- Starting from the previous diet ----

TEST_F(StoredDiets, StartingFromThePriorWeekCopiesItsMealsUnderTheNewNumber) {
  // Weekly diets 1 and 2 are interleaved with a daily line. The previous weekly diet is 2, so the
  // new diet is numbered 3, and week 1's food 10 must never be copied.
  const std::vector<DietLine> file = {
      line(10, 7, kBreakfast, 0, 1), line(11, 7, kBreakfast, 0, 2), line(12, 3, kLunch, 0, 2),
      line(50, 1, kBreakfast, 4, 0), line(13, 2, kDinner, 0, 2),    line(14, 5, kSnacks, 0, 2),
      line(15, 1, 9, 0, 2),  // a damaged meal counts as neither dinner nor snacks
  };
  struct Case {
    MealsCopied meals;
    std::vector<int> foods;
  };
  // Breakfast takes week 2's breakfast only. BreakfastAndLunch takes every meal but dinner and
  // snacks, which is why the damaged meal 9 comes with it. AllMeals takes all five lines in file
  // order.
  const Case cases[] = {{MealsCopied::Breakfast, {11}},
                        {MealsCopied::BreakfastAndLunch, {11, 12, 15}},
                        {MealsCopied::AllMeals, {11, 12, 13, 14, 15}}};
  writeUserDiets(file);
  // Reloaded for each case so the copies of one case do not add to the next.
  for (const Case& c : cases) {
    load();
    ASSERT_TRUE(startDiet(diet, DietKind::Weekly).ok());
    ASSERT_TRUE(hasPreviousDiet(diet, DietKind::Weekly));
    // Read before the copy so that the copied lines' dates can be bracketed between two readings
    // of today().
    const double before = today();
    copyPreviousMeals(diet, DietKind::Weekly, c.meals);
    std::vector<int> foods;
    for (const DietLine& l : diet.DietLines) {
      foods.push_back(l.foodNumber);
      EXPECT_EQ(l.weeklyDietNo, 3);
      EXPECT_EQ(l.dailyDietNo, 0);
      EXPECT_GE(l.entryDate, before);
      EXPECT_LE(l.entryDate, today());
    }
    EXPECT_EQ(foods, c.foods);
    // The loaded count and the per-line portions must follow the copied lines, in the same number.
    EXPECT_EQ(diet.LoadedLineCount, static_cast<int>(c.foods.size()));
    EXPECT_EQ(diet.LinePortions.size(), c.foods.size());
  }

  // Saving the copy adds a third diet; the second is left as it was.
  ASSERT_TRUE(saveDiet(session).ok());
  // The last case copied all five lines, so five records follow the original ones. The unchanged
  // prefix shows the second diet was never rewritten.
  const std::vector<DietLine> saved = userFile();
  ASSERT_EQ(saved.size(), file.size() + 5);
  EXPECT_TRUE(std::equal(file.begin(), file.end(), saved.begin()));
  EXPECT_EQ(saved.back().weeklyDietNo, 3);
}

// ---- The typical US diet ----

TEST_F(StoredDiets, TheTypicalDietIsHeldApartFromTheUsersFile) {
  // The user holds weekly 1 and daily 1. The demo file holds weekly 1 (foods 30 and 32), weekly 2
  // and a daily diet. The typical diet is expected to be the demo's weekly 1 alone.
  const std::vector<DietLine> own = {line(1, 7, kLunch, 0, 1), line(2, 1, kLunch, 1, 0)};
  writeUserDiets(own);
  writeDemoDiets({line(30, 14, kBreakfast, 0, 1), line(31, 1, kLunch, 2, 0),
                  line(32, 7, kDinner, 0, 1), line(33, 7, kDinner, 0, 2)});
  load();
  diet.ValuingSingleFood = true;
  // ValuingSingleFood was set just above to show that taking the typical diet clears it. The
  // user's own file lines must stay in DietFileLines untouched.
  ASSERT_TRUE(assumeTypicalDiet(session).ok());
  EXPECT_EQ(diet.DietFileLines, own);
  EXPECT_EQ(diet.DietLines.size(), 2u);
  EXPECT_EQ(diet.LoadedLineCount, 2);
  // Shown with the number it will be saved under, the user's next weekly diet.
  EXPECT_EQ(diet.WeeklyDietNumber, 2);
  EXPECT_EQ(diet.DietLines[0].weeklyDietNo, 2);
  // rfind with position 0 is a prefix test: the third print line must begin with the heading for
  // weekly diet 2.
  EXPECT_EQ(dietPrintLines(session).at(2).rfind("The Portions and Foods in Weekly Diet No  2", 0),
            0u);
  EXPECT_EQ(diet.WeeksAveraged, 1);
  EXPECT_TRUE(diet.TypicalDietInUse);
  EXPECT_FALSE(diet.ValuingSingleFood);
  EXPECT_EQ(diet.LinePortions, (std::vector<float>{14, 7}));

  // Saved as the user's own: the next weekly number and today's date, never
  // merged into the user's weekly diet 1.
  ASSERT_TRUE(saveDiet(session).ok());
  // Two own lines, then the two typical lines renumbered as the user's weekly diet 2 and dated
  // today.
  const std::vector<DietLine> saved = userFile();
  ASSERT_EQ(saved.size(), 4u);
  EXPECT_EQ(saved[0], own[0]);
  EXPECT_EQ(saved[1], own[1]);
  for (const DietLine& l : {saved[2], saved[3]}) {
    EXPECT_EQ(l.weeklyDietNo, 2);
    EXPECT_EQ(l.entryDate, today());
  }
  EXPECT_FALSE(diet.TypicalDietInUse);
  EXPECT_EQ(diet.WeeklyDietCount, 2);
}

// The user already has weekly diet 255, so the typical diet has no number left. Saving fails with
// the limit message, writes nothing and leaves the diet unsaved.
TEST_F(StoredDiets, TheTypicalDietIsNotSavedPastWeeklyDiet255) {
  writeUserDiets({line(1, 7, kLunch, 0, 255)});
  writeDemoDiets({line(30, 14, kBreakfast, 0, 1)});
  load();
  ASSERT_TRUE(assumeTypicalDiet(session).ok());
  const Status status = saveDiet(session);
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find("255 weekly diets"), std::string::npos);
  EXPECT_EQ(userFile().size(), 1u);
  EXPECT_FALSE(diet.DietSaved);
}

// The demo diets are kept between forecasts, but a file changed or removed
// on disk is never served from what was kept.
TEST_F(StoredDiets, TheTypicalDietFollowsTheDemoFileOnDisk) {
  // The first call reads the demo file; the second must see the rewritten file (portions 7 and 3),
  // not the lines held from before.
  writeDemoDiets({line(30, 14, kBreakfast, 0, 1)});
  ASSERT_TRUE(assumeTypicalDiet(session).ok());
  EXPECT_EQ(diet.LinePortions, (std::vector<float>{14}));
  std::filesystem::remove(shipped / kDemoDietFile);
  writeDemoDiets({line(31, 7, kLunch, 0, 1), line(32, 3, kDinner, 0, 1)});
  ASSERT_TRUE(assumeTypicalDiet(session).ok());
  EXPECT_EQ(diet.LinePortions, (std::vector<float>{7, 3}));
  std::filesystem::remove(shipped / kDemoDietFile);
  // With the demo file gone, the typical diet cannot be taken even though it was read before.
  EXPECT_FALSE(assumeTypicalDiet(session).ok());
}

// The shipped folder is empty here. The message must name the demo file, and no typical diet is
// marked in use.
TEST_F(StoredDiets, AMissingDemoFileIsAClearFailure) {
  const Status status = assumeTypicalDiet(session);
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find("DemoFile"), std::string::npos);
  EXPECT_FALSE(diet.TypicalDietInUse);
}

// ---- Viewing saved diets ----

TEST_F(StoredDiets, ContinueChecksTheChoiceInOrder) {
  // Daily diets 1 and 2 and weekly diet 1, so the count checks below have limits to exceed.
  writeUserDiets({line(1, 1, 1, 1, 0), line(1, 1, 1, 2, 0), line(1, 7, 1, 0, 1)});
  load();
  struct Case {
    DietViewChoice choice;
    std::string message;
  };
  // Fields run optionChosen, daily number, daily first, daily last, weekly number, weekly first,
  // weekly last. A last number without its first counts as nothing chosen. A first without a last,
  // a single number mixed with the other kind's range, a backwards range or a negative number is
  // an entry error. Only then are the counts checked.
  const Case cases[] = {
      {{false, 1, 0, 0, 0, 0, 0}, "YOU MUST SELECT an OPTION ABOVE"},
      {{true, 0, 0, 5, 0, 0, 9}, "YOU MUST SELECT A FILE TO VIEW"},
      {{true, 0, 1, 0, 0, 0, 0}, "Entry error on diet selection"},
      {{true, 1, 0, 0, 0, 0, 2}, "Entry error on diet selection"},
      {{true, 0, 2, 1, 0, 0, 0}, "Entry error on diet selection"},  // backwards
      {{true, -1, 0, 0, 0, 0, 0}, "Entry error on diet selection"},
      {{true, 3, 0, 0, 0, 0, 0}, "YOU HAVE ONLY 2 DAILY DIETS SAVED"},
      {{true, 0, 1, 3, 0, 0, 0}, "YOU HAVE ONLY 2 DAILY DIETS SAVED"},
      {{true, 0, 0, 0, 2, 0, 0}, "YOU HAVE ONLY 1 WEEKLY DIETS SAVED"},
      {{true, 0, 0, 0, 0, 1, 2}, "YOU HAVE ONLY 1 WEEKLY DIETS SAVED"},
  };
  // Each refused choice leaves ViewedSavedDiet false, so no partial view survives a failure.
  for (const Case& c : cases) {
    const DietViewResult result = viewDiets(session, c.choice);
    EXPECT_FALSE(result.status.ok());
    EXPECT_EQ(result.status.message(), c.message);
    EXPECT_FALSE(diet.ViewedSavedDiet);
  }
  // In demo mode no option needs choosing; a demo diet that is not there is
  // said, and nothing is viewed.
  session.DemoMode = 1;
  // No demo diets are written in this test. The guard skips the success check when the demo has no
  // daily diet, while the number one past the demo's count must still fail.
  ASSERT_TRUE(loadDietFile(session).ok());
  const auto demoDaily = static_cast<int16_t>(diet.DailyDietCount);
  if (demoDaily > 0) {
    EXPECT_TRUE(viewDiets(session, {false, demoDaily, 0, 0, 0, 0, 0}).status.ok());
  }
  // Cleared so the expectation below reflects only the failing view.
  diet.ViewedSavedDiet = false;
  const DietViewResult missing =
      viewDiets(session, {false, static_cast<int16_t>(demoDaily + 1), 0, 0, 0, 0, 0});
  EXPECT_FALSE(missing.status.ok());
  EXPECT_EQ(
      missing.status.message().rfind(
          "There is no demo daily diet No " + std::to_string(demoDaily + 1) + ". The demo has", 0),
      0u)
      << missing.status.message();
  EXPECT_FALSE(diet.ViewedSavedDiet);
}

// Daily number 2 is given together with the range 1..2; the single number is taken, no range is
// recorded and one day is averaged. A diet viewed unchanged counts as saved.
TEST_F(StoredDiets, ASingleNumberWinsOverTheRanges) {
  writeUserDiets({line(1, 1, 1, 1, 0), line(2, 1, 1, 2, 0), line(3, 7, 1, 0, 1)});
  load();
  ASSERT_TRUE(view({true, 2, 1, 2, 0, 0, 0}).status.ok());
  EXPECT_EQ(diet.DietLines.size(), 1u);
  EXPECT_EQ(diet.DailyDietNumber, 2);
  EXPECT_EQ(diet.DailyRangeFirst, 0);
  EXPECT_EQ(diet.DaysAveraged, 1);
  EXPECT_TRUE(diet.DietSaved);
  EXPECT_TRUE(diet.ViewedSavedDiet);
}

// Food 99 sits in a diet outside the range (daily 1 or weekly 9) and must not appear. Each diet in
// the range has food 40 at lunch with the case's portions and at dinner with 1, so the view must
// merge them to exactly two lines.
TEST_F(StoredDiets, AveragesMergeTheSameFoodAndMeal) {
  struct Case {
    DietKind kind;
    std::vector<float> perDiet;  // portions of food 40 at lunch in diets 1, 2, ...
    float expected;
  };
  const Case cases[] = {
      {DietKind::Daily, {1, 2, 3}, 2.0f},      // days 2-4 (numbered from 2 below)
      {DietKind::Weekly, {7, 4}, 5.5f},        // weeks 1-2
      {DietKind::Daily, {1, 1, 2}, 1.3f},      // 1.333 rounded to one decimal
      {DietKind::Daily, {0.5f, 0.4f}, 0.4f},   // 0.45 rounded: halves to even
      {DietKind::Weekly, {1, 0.9f}, 0.9f},     // 0.95 cut down to one decimal
      {DietKind::Weekly, {2, 1, 0.5f}, 1.1f},  // 1.1666 cut down
  };
  for (const Case& c : cases) {
    // A fresh data folder for each case, since the diet file only ever grows.
    TempFolder own;
    session.DataFolder = own.path();
    const bool weekly = c.kind == DietKind::Weekly;
    std::vector<DietLine> file = {line(99, 1, kLunch, weekly ? 0 : 1, weekly ? 9 : 0)};
    const int firstNumber = weekly ? 1 : 2;
    for (std::size_t i = 0; i < c.perDiet.size(); ++i) {
      const int n = firstNumber + static_cast<int>(i);
      file.push_back(line(40, c.perDiet[i], kLunch, weekly ? 0 : n, weekly ? n : 0));
      file.push_back(line(40, 1, kDinner, weekly ? 0 : n, weekly ? n : 0));
    }
    ASSERT_TRUE(appendDietLines(userDietFile(own.path(), 1), file).ok());
    load();
    // The range's last number; for example daily {1, 2, 3} covers diets 2 to 4.
    const int last = firstNumber + static_cast<int>(c.perDiet.size()) - 1;
    DietViewChoice choice;
    if (weekly) {
      choice.weeklyFirst = static_cast<uint8_t>(firstNumber);
      choice.weeklyLast = static_cast<uint8_t>(last);
    } else {
      choice.dailyFirst = static_cast<int16_t>(firstNumber);
      choice.dailyLast = static_cast<int16_t>(last);
    }
    ASSERT_TRUE(view(choice).status.ok());
    ASSERT_EQ(diet.DietLines.size(), 2u);  // lunch and dinner lines of food 40
    EXPECT_EQ(diet.DietLines[0].meal, kLunch);
    // FLOAT_EQ allows a few ULPs, so expectations such as 1.3f need not match the rounding bit for
    // bit.
    EXPECT_FLOAT_EQ(diet.DietLines[0].portions, c.expected);
    EXPECT_EQ(diet.LinePortions[0], diet.DietLines[0].portions);
    EXPECT_EQ(diet.LoadedLineCount, 2);
    EXPECT_EQ(weekly ? diet.WeeksAveraged : diet.DaysAveraged, static_cast<int>(c.perDiet.size()));
    EXPECT_EQ(weekly ? diet.WeeklyRangeFirst : diet.DailyRangeFirst, firstNumber);
    EXPECT_EQ(weekly ? diet.WeeklyRangeLast : diet.DailyRangeLast, last);
    // After averaging a range, the diet number reads 1 whatever the range's first number is, 2 for
    // the daily cases.
    EXPECT_EQ(weekly ? diet.WeeklyDietNumber : diet.DailyDietNumber, 1);
  }
}

// Weekly diet 2's lines lie first and last in the file, with other diets between them. The view
// still collects both, in file order.
TEST_F(StoredDiets, AWeeklyDietIsFoundWhereverItsLinesLie) {
  writeUserDiets({line(1, 7, kBreakfast, 0, 2), line(2, 1, kLunch, 1, 0), line(3, 7, kLunch, 0, 1),
                  line(4, 1, kLunch, 2, 0), line(5, 3, kSnacks, 0, 2)});
  load();
  ASSERT_TRUE(view({true, 0, 0, 0, 2, 0, 0}).status.ok());
  ASSERT_EQ(diet.DietLines.size(), 2u);
  EXPECT_EQ(diet.DietLines[0].foodNumber, 1);
  EXPECT_EQ(diet.DietLines[1].foodNumber, 5);
  EXPECT_EQ(diet.WeeklyDietNumber, 2);
  EXPECT_EQ(diet.DailyDietNumber, 0);
  EXPECT_EQ(portions(), (std::vector<float>{7, 3}));  // one diet: not averaged
}

// Daily 1 has foods 1..150 and daily 2 has foods 101..250, so the range 1..2 meets 250 different
// foods. A single diet may hold more than 100 lines. The range keeps the first 200 foods in the
// order met, ending at food 200, and gives a notice.
TEST_F(StoredDiets, ViewingHoldsEveryLineButAtMost200Foods) {
  std::vector<DietLine> file;
  for (int food = 1; food <= 150; ++food) file.push_back(line(food, 1, kLunch, 1, 0));
  for (int food = 101; food <= 250; ++food) file.push_back(line(food, 1, kLunch, 2, 0));
  writeUserDiets(file);
  load();
  const DietViewResult one = view({true, 2, 0, 0, 0, 0, 0});
  EXPECT_TRUE(one.notice.empty());
  EXPECT_EQ(diet.DietLines.size(), 150u);  // more than 100 lines in one diet

  const DietViewResult both = view({true, 0, 1, 2, 0, 0, 0});  // 250 different foods
  ASSERT_TRUE(both.status.ok());
  EXPECT_EQ(diet.DietLines.size(), 200u);
  EXPECT_EQ(diet.DietLines.back().foodNumber, 200);
  EXPECT_FLOAT_EQ(diet.DietLines[100].portions, 1.0f);  // food 101: (1 + 1) / 2
  EXPECT_NE(both.notice.find("only the first 200 are shown"), std::string::npos);
}

// 175 demo records all of 3 portions; the view gives 1 portion at indexes 171 and 173, records 172
// and 174, and leaves their neighbours at 3.
TEST_F(StoredDiets, DemoDailyViewGivesRecords172And174OnePortion) {
  std::vector<DietLine> file;
  for (int record = 1; record <= 175; ++record) file.push_back(line(record, 3, kLunch, 5, 0));
  writeDemoDiets(file);
  session.DemoMode = 1;
  load();
  ASSERT_TRUE(view({true, 5, 0, 0, 0, 0, 0}).status.ok());
  ASSERT_EQ(diet.DietLines.size(), 175u);
  EXPECT_EQ(diet.DietLines[170].portions, 3);
  EXPECT_EQ(diet.DietLines[171].portions, 1);
  EXPECT_EQ(diet.DietLines[173].portions, 1);
  EXPECT_EQ(diet.DietLines[174].portions, 3);
}

// A negative daily number with a wild meal and an infinite date, a food number far past any
// library, NaN portions and negative portions. Only diet 1 is counted. The damaged-number line is
// left out of the view, and NaN and negative portions read as 0.
TEST_F(StoredDiets, DamagedRecordsAreHarmless) {
  std::vector<DietLine> file = {line(-5, 1, 77, -3, 0), line(30000, 2, kLunch, 1, 0),
                                line(7, std::nanf(""), kLunch, 1, 0), line(8, -4, 0, 1, 0)};
  file[0].entryDate = std::numeric_limits<double>::infinity();
  writeUserDiets(file);
  load();
  EXPECT_EQ(diet.DailyDietCount, 1);
  ASSERT_TRUE(view({true, 1, 0, 0, 0, 0, 0}).status.ok());
  EXPECT_EQ(portions(), (std::vector<float>{2, 0, 0}));
  EXPECT_EQ(dietPrintLines(session).size(), 16u);  // only the lunch line of 2 portions
  ASSERT_TRUE(view({true, 0, 1, 1, 0, 0, 0}).status.ok());
}

// ---- Saving ----

TEST_F(StoredDiets, SavingAppendsAndNeverRewrites) {
  // Saving the new daily diet 2 appends exactly two records after the unchanged earlier bytes. A
  // second save of the same diet writes nothing.
  writeUserDiets({line(1, 1, kLunch, 1, 0), line(2, 7, kLunch, 0, 1)});
  load();
  const std::string before = userFileBytes();
  ASSERT_TRUE(startDiet(diet, DietKind::Daily).ok());
  diet.DietLines = {line(3, 1, kBreakfast, 2, 0), line(4, 2, kDinner, 2, 0)};
  ASSERT_TRUE(saveDiet(session).ok());
  const std::string after = userFileBytes();
  ASSERT_EQ(after.size(), before.size() + 2 * kDietLineSize);
  EXPECT_EQ(after.substr(0, before.size()), before);
  EXPECT_TRUE(diet.DietSaved);
  EXPECT_EQ(diet.DietFileLines.size(), 4u);
  EXPECT_EQ(diet.DailyDietCount, 2);

  ASSERT_TRUE(saveDiet(session).ok());  // already saved: nothing more
  EXPECT_EQ(userFileBytes(), after);
}

// One held record and three new ones make the four records of 164 bytes. Under the 100-byte limit
// the save fails, and the file, the saved flag, the held lines and the count all stay as before.
TEST_F(StoredDiets, AFailedWriteLeavesTheFileAndTheDietAsTheyWere) {
  writeUserDiets({line(1, 1, kLunch, 1, 0)});
  load();
  const std::string before = userFileBytes();
  ASSERT_TRUE(startDiet(diet, DietKind::Daily).ok());
  diet.DietLines = {line(3, 1, kBreakfast, 2, 0), line(4, 1, kLunch, 2, 0),
                    line(5, 1, kDinner, 2, 0)};
  {
    // The limit holds only inside this block, so the later save runs without it.
    testing::FileSizeLimit limit(100);  // the file would grow to 164 bytes
    EXPECT_FALSE(saveDiet(session).ok());
  }
  EXPECT_EQ(userFileBytes(), before);
  EXPECT_FALSE(diet.DietSaved);
  EXPECT_EQ(diet.DietFileLines.size(), 1u);
  EXPECT_EQ(diet.DailyDietCount, 1);
  ASSERT_TRUE(saveDiet(session).ok());  // and can be saved once the disk has room
  EXPECT_EQ(userFile().size(), 4u);
}

// In demo mode saving reports success and marks the diet saved but creates or changes no file in
// either folder.
TEST_F(StoredDiets, DemoSavingMarksTheDietSavedAndWritesNothing) {
  writeDemoDiets({line(30, 14, kBreakfast, 0, 1), line(31, 1, kLunch, 1, 0)});
  const std::string demoBefore = testing::readTextFile(shipped / "DemoFile");
  session.DemoMode = 1;
  load();
  ASSERT_TRUE(assumeTypicalDiet(session).ok());
  EXPECT_TRUE(saveDietNow(session, ui));
  EXPECT_TRUE(diet.DietSaved);
  EXPECT_EQ(testing::readTextFile(shipped / "DemoFile"), demoBefore);
  EXPECT_EQ(shipped.fileNames(), std::vector<std::string>{"DemoFile"});
  EXPECT_TRUE(folder.fileNames().empty());
}

// A diet viewed as stored is already saved, so saving only shows the message. Removing a line
// turns it into a revision. Declining the question writes nothing. Accepting appends the remaining
// food 2 as daily diet 3 dated today, and after that it counts as saved again.
TEST_F(StoredDiets, SaveThisDietNowAsksAboutARevision) {
  const std::vector<DietLine> file = {line(1, 1, kLunch, 1, 0), line(2, 1, kLunch, 1, 0),
                                      line(3, 1, kLunch, 2, 0)};
  writeUserDiets(file);
  load();
  ASSERT_TRUE(view({true, 1, 0, 0, 0, 0, 0}).status.ok());

  EXPECT_FALSE(saveDietNow(session, ui));  // viewed as it was: already saved
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Diet has been saved. It cannot be changed. Please start a new diet if wanted");

  removeLine(diet, 0);
  ui.answers = {false};
  EXPECT_FALSE(saveDietNow(session, ui));
  ASSERT_EQ(ui.questions.size(), 1u);
  EXPECT_EQ(ui.questions[0].text,
            "DO YOU WISH to SAVE THIS REVISION of a PREVIOUSLY SAVED FILE? as a NEW FILE?");
  EXPECT_EQ(ui.questions[0].title, "");
  EXPECT_EQ(userFile(), file);

  ui.answers = {true};
  EXPECT_TRUE(saveDietNow(session, ui));
  const std::vector<DietLine> saved = userFile();
  ASSERT_EQ(saved.size(), 4u);
  EXPECT_EQ(saved[3].foodNumber, 2);
  EXPECT_EQ(saved[3].dailyDietNo, 3);
  EXPECT_EQ(saved[3].entryDate, today());
  EXPECT_EQ(diet.DailyDietNumber, 3);

  EXPECT_FALSE(saveDietNow(session, ui));  // the revision is saved now
  EXPECT_EQ(ui.messages.back().text,
            "Diet has been saved. It cannot be changed. Please start a new diet if wanted");
  EXPECT_EQ(userFile().size(), 4u);
}

// Diet 2 is copied from diet 1 and saved. Removing a line clears the saved flag, so the next save
// adds daily diet 3 rather than more lines under 2: 2 + 2 + 1 records.
TEST_F(StoredDiets, AChangedCopyNeverAddsToTheSavedDiet) {
  writeUserDiets({line(1, 1, kLunch, 1, 0), line(2, 1, kLunch, 1, 0)});
  load();
  ASSERT_TRUE(startDiet(diet, DietKind::Daily).ok());
  copyPreviousMeals(diet, DietKind::Daily, MealsCopied::AllMeals);
  ASSERT_TRUE(saveDiet(session).ok());  // diet 2
  removeLine(diet, 0);                  // a diet loaded with lines: no longer the saved one
  ASSERT_FALSE(diet.DietSaved);
  ASSERT_TRUE(saveDiet(session).ok());
  const std::vector<DietLine> saved = userFile();
  ASSERT_EQ(saved.size(), 5u);
  EXPECT_EQ(saved[2].dailyDietNo, 2);
  EXPECT_EQ(saved[3].dailyDietNo, 2);
  EXPECT_EQ(saved[4].dailyDietNo, 3);
}

// Declining, the default on Enter, keeps the file. In demo mode the erase reports success but the
// user's file stays. Otherwise the file is removed and the held lines and counts are cleared.
TEST_F(StoredDiets, EraseAsksAndNeverTouchesTheDemoDiets) {
  writeUserDiets({line(1, 1, kLunch, 1, 0)});
  load();
  ui.answers = {false};
  EXPECT_FALSE(eraseDietFile(session, ui));
  EXPECT_EQ(ui.questions[0].text,
            "ARE YOU SURE YOU WISH TO ERASE PREVIOUS DIETS and START A NEW FILE?");
  EXPECT_EQ(ui.questions[0].title, "CAUTION! BE SURE ABOUT THIS");
  EXPECT_EQ(ui.presets[0], ui::Preset::No);  // Enter erases nothing
  EXPECT_EQ(userFile().size(), 1u);

  session.DemoMode = 1;
  ui.answers = {true};
  EXPECT_TRUE(eraseDietFile(session, ui));
  EXPECT_EQ(userFile().size(), 1u);

  session.DemoMode = 0;
  ui.answers = {true};
  EXPECT_TRUE(eraseDietFile(session, ui));
  EXPECT_TRUE(folder.fileNames().empty());
  EXPECT_EQ(diet.DailyDietCount, 0);
  EXPECT_TRUE(diet.DietFileLines.empty());
}

// ---- Printing ----

TEST_F(StoredDiets, PrintedDietListsEachMeal) {
  // The header date comes from the first line. Portions print with one decimal, 1.25 as 1.2, and
  // whole ones without a decimal. Names are padded to 22 characters. Zero-portion lines are left
  // out, an empty meal prints "None", and the calories come from DietCalories, not from the lines.
  diet.DietLines = {line(1, 1.25f, kBreakfast, 3, 0, kJan1 + 40), line(2, 2, kLunch, 3, 0),
                    line(3, 0, kLunch, 3, 0), line(4, 0.5f, kDinner, 3, 0)};
  diet.DietLines[0].lineName.assign("OATMEAL 1 CUP");
  diet.DietCalories = 1850;
  // Portion lines are indented 17 spaces and meal headings 16.
  const std::string indent(17, ' ');
  const std::vector<std::string> expected = {
      "For Diet of Ann Lee",
      "",
      "The Portions and Foods in Daily Diet No  3 of 2/10/2024",
      "",
      "",
      std::string(16, ' ') + "FOR BREAKFAST",
      indent + " 1.2    OATMEAL 1 CUP         ",
      "",
      std::string(16, ' ') + "FOR LUNCH",
      indent + " 2    FOOD 2                ",
      "",
      std::string(16, ' ') + "FOR DINNER",
      indent + " 0.5    FOOD 4                ",
      "",
      std::string(16, ' ') + "SNACKS",
      indent + "None",
      "",
      std::string(12, ' ') + "Diet Calories=  1850",
  };
  EXPECT_EQ(dietPrintLines(session), expected);

  // In demo mode the header names the demo weekly diet by the line's own number, and index 10 is
  // the snack line of 14 portions.
  session.DemoMode = 1;
  diet.DietLines = {line(5, 14, kSnacks, 0, 2)};
  const std::vector<std::string> demo = dietPrintLines(session);
  EXPECT_EQ(demo[0], "For Demo Weekly Diet No  2");
  EXPECT_EQ(demo[1], "");
  EXPECT_EQ(demo[10], indent + " 14    FOOD 5                ");
}

// With no print answer scripted the dialog counts as cancelled and nothing is sent. Answering 3
// sends one job of 3 copies at 10 points with exactly the lines dietPrintLines gives.
TEST_F(StoredDiets, PrintingAsksForCopiesAndSendsOneJob) {
  diet.DietLines = {line(1, 1, kBreakfast, 1, 0)};
  printDiet(session, ui);  // cancelled
  EXPECT_TRUE(ui.printed.empty());
  ui.printAnswers = {3};
  printDiet(session, ui);
  ASSERT_EQ(ui.printed.size(), 1u);
  EXPECT_EQ(ui.printed[0].copies, 3);
  EXPECT_EQ(ui.printed[0].fontPoints, 10);
  EXPECT_EQ(ui.printed[0].lines, dietPrintLines(session));
}

}  // namespace
}  // namespace quorvel
