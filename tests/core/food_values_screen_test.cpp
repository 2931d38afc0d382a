// The food-values screen over a small library in a household's folder: the
// boxes and their formats in both modes, the percent-of-requirement boxes,
// the check-entry message, the computed omega-3 total and antioxidant load,
// refused entries, and saving: a food added after the last record, a changed
// food that changes its own 143 bytes of the household's copy and nothing
// else, and the refusals that write nothing.
#include "diet/food_values_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diet/food_library.h"
#include "records/food_record_format.h"
#include "records/food_record_limits.h"
#include "records/record_file.h"
#include "test_helpers.h"

namespace quorvel {
namespace {

namespace c = food_values_controls;
namespace fs = std::filesystem;
using testing::TempFolder;

// Compared character for character with what the screen shows.
constexpr const char* kCheckEntry =
    "CHECK ENTRY: % of REQUIRMENT in RIGHT BOXES, mg or IU in LEFT BOXES!";

// Only the name, portion and calories are set, so every other value of the encoded record is zero.
FoodRecord namedFood(const std::string& name, const std::string& portion, int calories) {
  FoodRecord food;
  food.foodCode = 1;
  food.foodName.assign(name);
  food.portion.assign(portion);
  food.calories = static_cast<int16_t>(calories);
  return food;
}

// A library of `count` records: foods 1 to 3 named, the rest blank.
void writeLibrary(const fs::path& folder, int count) {
  // Every record starts as zero bytes, so records past the third are blank foods; food number n is
  // record n, one-based.
  std::vector<RecordBytes> records(static_cast<std::size_t>(count),
                                   RecordBytes(kFoodRecordSize, 0));
  const FoodRecord foods[] = {namedFood("APPLE", "1 MED", 95),
                              namedFood("APPLE JUICE", "1 CUP", 114),
                              namedFood("BANANA", "1 MED", 105)};
  for (std::size_t i = 0; i < std::size(foods); ++i) {
    const FoodRecordBytes bytes = encodeFoodRecord(foods[i]);
    records[i].assign(bytes.begin(), bytes.end());
  }
  ASSERT_TRUE(RecordFile(folder / kFoodLibraryFile, kFoodRecordSize).rewrite(records).ok());
}

// A missing member fails the test but returns box 0 so the caller can go on.
std::size_t boxOf(std::string_view member) {
  for (std::size_t i = 0; i < c::kFoodValueBoxes.size(); ++i) {
    if (c::kFoodValueBoxes[i].member == member) return i;
  }
  ADD_FAILURE() << "no box for " << member;
  return 0;
}

class FoodValuesScreenTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so the folders, session, ui, form and navigator exist
  // before `screen` takes references to them; keep `screen` declared last.
  FoodValuesScreenTest() : screen(session, ui, form, navigator) {
    session.DataFolder = data.path();
    session.ShippedFolder = shipped.path();
    library(370);
  }

  // The same library shipped and in the household's folder, read as the program reads it.
  void library(int count) {
    writeLibrary(shipped.path(), count);
    writeLibrary(data.path(), count);
    // Both folders hold the same bytes, so each record comes from the household's copy as the
    // program would choose it.
    ASSERT_TRUE(loadHouseholdFoodLibrary(data.path(), shipped.path(), session.Food).ok());
    // Display names are built here because the save tests compare them afterwards.
    buildDisplayNames(session.Food);
  }
  void showFood(int number) {
    session.Diet.FoodEditorMode = kShowingFoodValues;
    session.Diet.EditorFoodNumber = number;
    // The screen edits this copy in SelectedFood; FoodTable changes only when a save succeeds.
    session.Diet.SelectedFood = session.Food.FoodTable.at(static_cast<std::size_t>(number));
    screen.prepare();
  }
  void addingMode() {
    // Mode 0 with food number 0 is the adding mode: an empty food to be appended.
    session.Diet.FoodEditorMode = 0;
    session.Diet.EditorFoodNumber = 0;
    screen.prepare();
  }
  void typeAmount(std::string_view member, const std::string& text) {
    const c::FoodValueBox& box = c::kFoodValueBoxes[boxOf(member)];
    // The box gets the text first, as a real edit would leave it, so a refused value can be seen
    // still standing in the box.
    form.setText(box.box, text);
    screen.amountChanged(boxOf(member), text);
  }
  void typePercent(std::string_view member, const std::string& text) {
    const c::FoodValueBox& box = c::kFoodValueBoxes[boxOf(member)];
    form.setText(box.percentBox, text);
    screen.percentChanged(boxOf(member), text);
  }
  std::string boxText(std::string_view member) const {
    return form.text(c::kFoodValueBoxes[boxOf(member)].box);
  }
  double amount(std::string_view member) const {
    // Reads the screen's working copy, not FoodTable, so an unsaved or refused edit shows here.
    return foodAmount(session.Diet.SelectedFood, c::kFoodValueBoxes[boxOf(member)]);
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& shown : ui.messages) out.push_back(shown.text);
    return out;
  }
  std::string householdFile() const { return testing::readTextFile(data / kFoodLibraryFile); }

  TempFolder shipped;
  TempFolder data;
  Session session;
  ui::ScriptedUi ui;
  ui::FakeForm form;
  testing::RecordingNavigator navigator;
  FoodValuesScreen screen;
};

// A member has a percent box exactly when it has a requirement factor; name and portion are text
// and have no maximum.
TEST(FoodValueBoxes, NameMembersOfTheRecordWithTheirLimits) {
  for (const c::FoodValueBox& box : c::kFoodValueBoxes) {
    ASSERT_NE(food_format::findField(box.member), nullptr) << box.member;
    const bool text =
        std::string_view(box.member) == "foodName" || std::string_view(box.member) == "portion";
    if (!text) {
      EXPECT_GT(foodAmountMaximum(box), 0) << box.member;
    }
    EXPECT_EQ(box.percentBox != nullptr, box.factor > 0) << box.member;
  }
  EXPECT_EQ(foodAmountMaximum(c::kFoodValueBoxes[boxOf("calories")]), 10000);
  // Sodium's maximum is the largest int16_t, 32,767.
  EXPECT_EQ(foodAmountMaximum(c::kFoodValueBoxes[boxOf("sodiumMg")]), 32767);  // an Integer
}

TEST_F(FoodValuesScreenTest, ShowingModeShowsEveryValueInItsFormat) {
  FoodRecord& food = session.Food.FoodTable[2];
  food.proteinG = 14.214f;
  food.totalFatG = 3;
  food.vitaminB6Mg = 0.2822f;
  food.calciumMg = 15.68f;
  food.zincMg = 1.606f;
  food.glycemicLoad = 2.44f;
  food.dhaEpaG = 0.5f;
  food.linolenicG = 1.2f;  // 500 + 200.004 mg: 700
  food.vitaminEIU = 4;
  food.vitaminCMg = 9;
  food.betaCaroteneIU = 100;
  food.seleniumMcg = 1;  // 28.5 x (0.049 + 0.0414 + 0.0684 + 0.0364) = 5.5632
  showFood(2);
  EXPECT_EQ(form.title(), "Quorvel Nutrient Values now Used");
  EXPECT_EQ(form.text(c::kSave), "Save Food Values");
  EXPECT_EQ(boxText("foodName"), "APPLE JUICE");
  EXPECT_EQ(boxText("portion"), "1 CUP");
  EXPECT_EQ(boxText("calories"), "114");
  // Each member has its own format: protein and fat one decimal, B6 three, calcium none.
  EXPECT_EQ(boxText("proteinG"), "14.2");
  EXPECT_EQ(boxText("totalFatG"), "3.0");
  EXPECT_EQ(boxText("vitaminB6Mg"), "0.282");
  EXPECT_EQ(boxText("calciumMg"), "16");
  EXPECT_EQ(boxText("glycemicLoad"), "2.4");
  EXPECT_EQ(form.text("txtVitaminB6Pct"), "14");  // 0.2822 / 0.02
  // Calcium 15.68 mg of 1,000 (50% is 500 in the percent test) is 1.568%, shown 2; zinc 1.606 of
  // 15 is 10.7%, shown 11.
  EXPECT_EQ(form.text("txtCalciumPct"), "2");
  EXPECT_EQ(form.text("txtZincPct"), "11");
  EXPECT_EQ(form.text(c::kOmega3), "700.0");
  EXPECT_EQ(form.text(c::kAntioxidant), "5.6");
  // Only the showing mode has the note, the lutein box and the omega-3 label; adding mode hides
  // them and shows instructions.
  EXPECT_TRUE(form.visible(c::kShownNote));
  EXPECT_FALSE(form.visible(c::kInstructions));
  EXPECT_TRUE(form.visible(c::kFoodValueBoxes[c::kLuteinBox].box));
  EXPECT_TRUE(form.visible(c::kOmega3Label));

  typeAmount("dhaEpaG", "0.1");  // the computed boxes follow the typing
  // DHA/EPA 0.1 g gives 100 mg plus the same 200.004 from linolenic: 300.0.
  EXPECT_EQ(form.text(c::kOmega3), "300.0");
  typeAmount("vitaminEIU", "0");
  // With vitamin E at 0 its term drops from the sum and the rounded load falls from 5.6 to 4.2.
  EXPECT_EQ(form.text(c::kAntioxidant), "4.2");

  addingMode();
  EXPECT_EQ(form.title(), "Add your Favorite Foods to the Diet Library");
  EXPECT_EQ(form.text(c::kSave), "Add Food");
  EXPECT_EQ(boxText("foodName"), "");
  // Adding mode starts from an empty food: blank name, zero amounts and zero percents.
  EXPECT_EQ(boxText("calories"), "0");
  EXPECT_EQ(form.text("txtSodiumPct"), "0");
  EXPECT_FALSE(form.visible(c::kShownNote));
  EXPECT_TRUE(form.visible(c::kInstructions));
  EXPECT_FALSE(form.visible(c::kFoodValueBoxes[c::kLuteinBox].box));
  EXPECT_FALSE(form.visible(c::kOmega3Label));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FoodValuesScreenTest, PercentOfRequirementSetsTheAmountAndShowsIt) {
  struct Case {
    const char* member;
    const char* percent;
    double amount;
    const char* shown;
    bool check;
  };
  // Amounts follow from each requirement: sodium 2,400 mg, potassium 3,500, vitamin E 10 IU, B6 2
  // mg. Potassium 10.01% is 350.35 but stored as 350, so the amount is rounded to its box's
  // format; 150% asks for a check for sodium and folate but not calcium or B6.
  const Case cases[] = {
      {"calciumMg", "50", 500, "500", false},     {"zincMg", "100", 15, "15.0", false},
      {"magnesiumMg", "100", 350, "350", false},  {"sodiumMg", "150", 3600, "3600", true},
      {"sodiumMg", "100", 2400, "2400", false},   {"potassiumMg", "10.01", 350, "350", false},
      {"potassiumMg", "101", 3535, "3535", true}, {"betaCaroteneIU", "101", 6060, "6060", true},
      {"folateMcg", "150", 300, "300", true},     {"calciumMg", "150", 1500, "1500", false},
      {"vitaminB6Mg", "150", 3, "3.00", false},   {"vitaminEIU", "75", 7.5, "7.5", false},
  };
  addingMode();
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.member) + " " + test.percent + "%");
    // Cleared each case so the expected messages come from that entry alone.
    ui.messages.clear();
    typePercent(test.member, test.percent);
    EXPECT_FLOAT_EQ(static_cast<float>(amount(test.member)), static_cast<float>(test.amount));
    EXPECT_EQ(boxText(test.member), test.shown);
    EXPECT_EQ(messages(),
              test.check ? std::vector<std::string>{kCheckEntry} : std::vector<std::string>{});
  }
}

TEST_F(FoodValuesScreenTest, AmountsBeyondTheUsualAskToCheckTheEntry) {
  struct Case {
    const char* member;
    const char* typed;
    bool check;
  };
  // Each pair brackets where the check message starts: B6 between 5 and 5.1, B12 between 10 and
  // 11, vitamin E between 20 and 25.
  const Case cases[] = {{"vitaminB6Mg", "5", false},  {"vitaminB6Mg", "5.1", true},
                        {"vitaminB12", "10", false},  {"vitaminB12", "11", true},
                        {"vitaminEIU", "20", false},  {"vitaminEIU", "25", true},
                        {"vitaminCMg", "900", false}, {"sodiumMg", "3000", false}};
  addingMode();
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.member) + " " + test.typed);
    ui.messages.clear();
    typeAmount(test.member, test.typed);
    EXPECT_FLOAT_EQ(static_cast<float>(amount(test.member)), std::stof(test.typed));
    EXPECT_EQ(messages(),
              test.check ? std::vector<std::string>{kCheckEntry} : std::vector<std::string>{});
  }
  typeAmount("sodiumMg", "2400");  // the percent box follows the amount
  // The percent box follows the typed amount: 2,400 of 2,400 mg is 100.
  EXPECT_EQ(form.text("txtSodiumPct"), "100");
}

// A value no portion holds is refused with a message naming the box; the box
// keeps what was typed, the food keeps its value, and saving refuses it again.
TEST_F(FoodValuesScreenTest, ValuesBeyondAPortionAreRefusedAndNothingIsSaved) {
  struct Case {
    const char* member;
    const char* typed;
    bool percent;
    const char* message;
  };
  // The percent limit comes from the amount limit: 32,767 / 2,400 mg is 13.65 times the
  // requirement, so 1,365%.
  const Case cases[] = {
      {"calories", "10001", false, "Please enter Calories per Portion from 0 to 10,000."},
      {"sodiumMg", "40000", false, "Please enter Sodium,mg from 0 to 32,767."},
      {"proteinG", "-1", false, "Please enter Protein,g from 0 to 1,000."},
      {"sodiumMg", "2000", true,
       "Please enter the percent of requirement of Sodium,mg from 0 to 1,365."},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.member) + " " + test.typed);
    // Showing food 1 again resets the form and SelectedFood, so each case starts from the stored
    // value.
    showFood(1);
    const double before = amount(test.member);
    const std::string file = householdFile();
    ui.messages.clear();
    test.percent ? typePercent(test.member, test.typed) : typeAmount(test.member, test.typed);
    EXPECT_EQ(messages(), std::vector<std::string>{test.message});
    EXPECT_EQ(amount(test.member), before);
    if (!test.percent) {
      EXPECT_EQ(boxText(test.member), test.typed);
    }
    ui.messages.clear();
    // Yes to the warning lets the save reach its own check of the values, which gives the one
    // message counted below.
    ui.answers = {true};
    screen.saveClicked();
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_TRUE(householdFile() == file);
    // A refused save leaves the screen open for the entry to be put right.
    EXPECT_TRUE(form.isVisible());
  }
}

// Demo mode, No to the warning and a name of fewer than 2 letters: nothing is written.
TEST_F(FoodValuesScreenTest, RefusedSavesWriteNothing) {
  struct Case {
    const char* what;
    bool demo;
    bool yes;
    const char* name;
    std::vector<std::string> messages;
    std::size_t questions;
  };
  const Case cases[] = {
      {"demo",
       true,
       true,
       "MY FOOD",
       {"You cannot add or modify food values when in the Demo Program"},
       0},
      {"No to the warning", false, false, "MY FOOD", {}, 1},
      {"one letter", false, true, " A ", {" You must enter a food name and values"}, 1},
      {"no name", false, true, "", {" You must enter a food name and values"}, 1},
  };
  for (const bool adding : {true, false}) {
    for (const Case& test : cases) {
      SCOPED_TRACE(std::string(test.what) + (adding ? ", adding" : ", changing"));
      // Set on every case because the demo case would otherwise carry into the rest.
      session.DemoMode = test.demo ? 1 : 0;
      adding ? addingMode() : showFood(3);
      typeAmount("foodName", test.name);
      typeAmount("calories", "150");
      const std::string file = householdFile();
      const int count = session.Food.FoodCount;
      ui.messages.clear();
      ui.questions.clear();
      ui.answers = {test.yes};
      screen.saveClicked();
      EXPECT_EQ(messages(), test.messages);
      EXPECT_EQ(ui.questions.size(), test.questions);
      EXPECT_TRUE(householdFile() == file);
      EXPECT_EQ(session.Food.FoodCount, count);
      // Food 3 keeps its 105 calories even though 150 was typed, since a refused save never copies
      // SelectedFood into FoodTable.
      EXPECT_EQ(session.Food.FoodTable[3].calories, 105);
      EXPECT_TRUE(form.isVisible());
    }
  }
  // The questions are cleared each case, so this is the warning asked in the last case, which asks
  // once.
  const std::string warning = ui.questions.front().text;
  for (const char* says : {"dietrand2", "Dietrand2.bak", "delivered", "Yes", "No"}) {
    EXPECT_NE(warning.find(says), std::string::npos) << says;
  }
}

// A food added to a library of n records is record n + 1 and is listed under
// "Added Foods"; the records before it stay byte for byte.
TEST_F(FoodValuesScreenTest, AnAddedFoodIsTheRecordAfterTheLast) {
  for (const int records : {370, 372}) {
    SCOPED_TRACE(records);
    // 372 records leaves blank records 371 and 372 before the end, and the new food still goes
    // after them.
    library(records);
    const std::string before = householdFile();
    addingMode();
    typeAmount("foodName", "My Granola");
    typeAmount("portion", "1/2 CUP");
    typeAmount("calories", "210");
    typePercent("calciumMg", "50");
    typeAmount("dhaEpaG", "0.25");
    ui.answers = {true};
    screen.saveClicked();
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
    EXPECT_FALSE(form.isVisible());

    const std::string after = householdFile();
    // Exactly one record is appended and every earlier byte is unchanged.
    ASSERT_EQ(after.size(), before.size() + kFoodRecordSize);
    EXPECT_TRUE(after.substr(0, before.size()) == before);
    const int added = records + 1;
    EXPECT_EQ(session.Food.FoodCount, added);
    // The display name is the name, a space and the portion.
    EXPECT_EQ(session.Food.FoodDisplayNames.at(static_cast<std::size_t>(added)),
              "My Granola 1/2 CUP");
    EXPECT_TRUE(foodsInCategory(kAddedFoodsCategory, session.Food.FoodCount).contains(added));

    FoodLibrary reread;
    ASSERT_TRUE(loadHouseholdFoodLibrary(data.path(), shipped.path(), reread).ok());
    EXPECT_EQ(reread.FoodCount, added);
    const FoodRecord& food = reread.FoodTable.at(static_cast<std::size_t>(added));
    EXPECT_EQ(food.calories, 210);
    // 50% of calcium's 1,000 mg requirement.
    EXPECT_EQ(food.calciumMg, 500);
    // The omega-3 total is computed on save: DHA/EPA 0.25 g is 250 mg, with no linolenic acid.
    EXPECT_EQ(food.omega3TotalMg, 250);
    // The record in memory equals what a fresh read of the files gives.
    EXPECT_EQ(food, session.Food.FoodTable[static_cast<std::size_t>(added)]);
  }
}

// A changed food, shipped (3) or added (371): the household's copy differs
// from before in that record's 143 bytes only, the shipped library not at
// all, and the household sees the change when the library is read again.
TEST_F(FoodValuesScreenTest, AChangedFoodChangesOnlyItsRecord) {
  // Records 371 and 372 are blank, so 371 stands for a household's added food that no shipped food
  // matches.
  library(372);
  for (const int number : {3, 371}) {
    SCOPED_TRACE(number);
    const std::string shippedBefore = testing::readTextFile(shipped / kFoodLibraryFile);
    const std::string before = householdFile();
    showFood(number);
    typeAmount("foodName", "PLANTAIN");
    typeAmount("calories", "181");
    typePercent("zincMg", "100");
    ui.answers = {true};
    screen.saveClicked();
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;

    const std::string after = householdFile();
    ASSERT_EQ(after.size(), before.size());
    // Food n is at offset (n - 1) x kFoodRecordSize: food 3 starts at 2 x 143 = 286.
    const std::size_t start = static_cast<std::size_t>(number - 1) * kFoodRecordSize;
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (i >= start && i < start + kFoodRecordSize) continue;
      ASSERT_EQ(after[i], before[i]) << "byte " << i;
    }
    EXPECT_FALSE(after.substr(start, kFoodRecordSize) == before.substr(start, kFoodRecordSize));
    EXPECT_TRUE(testing::readTextFile(shipped / kFoodLibraryFile) == shippedBefore);
    EXPECT_EQ(session.Food.FoodCount, 372);
    EXPECT_EQ(session.Food.FoodDisplayNames.at(static_cast<std::size_t>(number)),
              number == 3 ? "PLANTAIN 1 MED" : "PLANTAIN ");

    FoodLibrary reread;
    ASSERT_TRUE(loadHouseholdFoodLibrary(data.path(), shipped.path(), reread).ok());
    EXPECT_EQ(reread.FoodCount, 372);
    const FoodRecord& food = reread.FoodTable.at(static_cast<std::size_t>(number));
    // Names are stored padded, so they are compared trimmed.
    EXPECT_EQ(food.foodName.trimmed(), "PLANTAIN");
    EXPECT_EQ(food.calories, 181);
    EXPECT_EQ(food.zincMg, 15);
  }
}

// A household whose copy is missing gets the shipped library first; one whose
// copy is cut short keeps the shipped foods it lost, so an added food never
// hides them behind blank records.
TEST_F(FoodValuesScreenTest, AddingToAMissingOrCutOffCopyKeepsTheShippedFoods) {
  // -1 removes the household's copy; 2 cuts it to its first two records, losing BANANA as record
  // 3.
  for (const int held : {-1, 2}) {
    SCOPED_TRACE(held);
    library(370);
    if (held < 0) {
      fs::remove(data / kFoodLibraryFile);
    } else {
      fs::resize_file(data / kFoodLibraryFile, static_cast<std::uintmax_t>(held) * kFoodRecordSize);
    }
    addingMode();
    typeAmount("foodName", "MY SOUP");
    ui.answers = {true};
    screen.saveClicked();
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
    FoodLibrary reread;
    ASSERT_TRUE(loadHouseholdFoodLibrary(data.path(), shipped.path(), reread).ok());
    // 370 shipped records plus the added one in both cases, with BANANA back as record 3 from the
    // shipped library.
    EXPECT_EQ(reread.FoodCount, 371);
    EXPECT_EQ(reread.FoodTable[3].foodName.trimmed(), "BANANA");
    EXPECT_EQ(reread.FoodTable[371].foodName.trimmed(), "MY SOUP");
  }
}

}  // namespace
}  // namespace quorvel
