// quorvel-cli "food" and "foods": the command line gives the food-values
// screen's own figures, from the library the program reads (the household's
// copy in the data folder, or with --demo the shipped one), and finds the
// foods the diet-entry screen's search finds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "cli_run.h"
#include "diet/food_library.h"
#include "diet/food_library_writes.h"
#include "diet/food_values_screen.h"
#include "shell/data_folder.h"
#include "test_helpers.h"

namespace quorvel {
namespace {

namespace c = food_values_controls;
using testing::TempFolder;

using testing::CliRun;

using testing::runCli;

// The texts of every box of the food-values screen showing food `number`.
std::map<std::string, std::string> screenTexts(const FoodLibrary& library, int number) {
  Session session;
  session.Food = library;
  ui::ScriptedUi ui;
  ui::FakeForm form;
  testing::RecordingNavigator navigator;
  FoodValuesScreen screen(session, ui, form, navigator);
  // The mode, editor food number and selected food must all be set before prepare(), which reads
  // them; at() throws if `number` lies past the end of the table.
  session.Diet.FoodEditorMode = kShowingFoodValues;
  session.Diet.EditorFoodNumber = number;
  session.Diet.SelectedFood = library.FoodTable.at(static_cast<std::size_t>(number));
  // prepare() fills the fake form's boxes with exactly the text the screen would show, so the map
  // records the screen's own rounding and formatting.
  screen.prepare();
  std::map<std::string, std::string> texts;
  // Each box is keyed by its member name, and its percent box, where there is one, by the member
  // plus "%", such as "calciumMg%".
  for (const c::FoodValueBox& box : c::kFoodValueBoxes) {
    texts[box.member] = form.text(box.box);
    if (box.percentBox != nullptr) texts[std::string(box.member) + "%"] = form.text(box.percentBox);
  }
  // Omega-3 total and antioxidant load are not in kFoodValueBoxes; these two extra keys are why
  // the JSON should hold kFoodValueBoxes.size() + 2 values.
  texts["omega3Total"] = form.text(c::kOmega3);
  texts["antioxidantLoad"] = form.text(c::kAntioxidant);
  return texts;
}

TEST(CliFood, GivesTheFoodValuesScreensFigures) {
  TempFolder data;
  // The data folder is built from the shipped files, so the household library starts as a copy of
  // the shipped one.
  ASSERT_TRUE(prepareDataFolder(data.path(), QUORVEL_TEST_SHARE_DIR).ok());
  FoodLibrary shipped;
  ASSERT_TRUE(loadFoodLibrary(QUORVEL_TEST_SHARE_DIR, shipped).ok());
  // The household changed a shipped food: its own figures from then on.
  FoodLibrary household;
  ASSERT_TRUE(loadHouseholdFoodLibrary(data.path(), QUORVEL_TEST_SHARE_DIR, household).ok());
  // Food 109 is changed only in the household copy: calories become 77 and calcium 333.3 mg, while
  // the shipped library keeps its own figures.
  FoodRecord changed = household.FoodTable[109];
  changed.calories = 77;
  changed.calciumMg = 333.3f;
  ASSERT_TRUE(changeLibraryFood(data.path(), QUORVEL_TEST_SHARE_DIR, 109, changed, household).ok());

  struct Case {
    bool demo;
    int number;
  };
  // Food 109 is checked from both libraries, so the test shows --demo ignores the household's
  // change even though --data-dir is always given; 275 and 1 are further foods.
  for (const Case& test : {Case{true, 275}, Case{true, 109}, Case{false, 109}, Case{false, 1}}) {
    SCOPED_TRACE(std::to_string(test.number) + (test.demo ? " shipped" : " household"));
    // The expected screen figures come from the library the command should have read.
    const FoodLibrary& library = test.demo ? shipped : household;
    std::vector<std::string> args = {"food", std::to_string(test.number), "--format", "json"};
    if (test.demo) args.push_back("--demo");
    args.insert(args.end(), {"--data-dir", data.path().string()});
    const CliRun run = runCli(args);
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["number"], test.number);
    const std::map<std::string, std::string> screen = screenTexts(library, test.number);
    ASSERT_EQ(json["values"].size(), c::kFoodValueBoxes.size() + 2);
    for (const nlohmann::json& value : json["values"]) {
      const std::string member = value["member"];
      EXPECT_EQ(value["shown"], screen.at(member)) << member;
      if (value.contains("percentShown")) {
        EXPECT_EQ(value["percentShown"], screen.at(member + "%")) << member;
      }
    }
    // The third value is expected to carry calories as a number, beside its shown text.
    EXPECT_EQ(json["values"][2]["value"], library.FoodTable[test.number].calories);

    // The text lists the same figures, a caption and its amount a line.
    args.erase(args.begin() + 2, args.begin() + 4);
    const CliRun text = runCli(args);
    ASSERT_EQ(text.code, 0) << text.err;
    // Captions are padded to a fixed width before the shown figure.
    EXPECT_NE(text.out.find("Calories per Portion        " + screen.at("calories") + "\n"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("Calcium,mg                  " + screen.at("calciumMg")),
              std::string::npos);
    EXPECT_NE(text.out.find(screen.at("calciumMg%") + " % of requirement"), std::string::npos);
  }
  // The household's change reaches the screen: 77 calories, and 333.3 mg of calcium shown as 33
  // percent of requirement.
  EXPECT_EQ(screenTexts(household, 109).at("calories"), "77");
  EXPECT_EQ(screenTexts(household, 109).at("calciumMg%"), "33");
}

TEST(CliFood, SearchFindsWhatTheDietEntrySearchFinds) {
  FoodLibrary library;
  ASSERT_TRUE(loadFoodLibrary(QUORVEL_TEST_SHARE_DIR, library).ok());
  // Display names must be built first, since the expected lines print FoodDisplayNames.
  buildDisplayNames(library);
  for (const char* letters : {"app", "CEREAL", "dark choc"}) {
    SCOPED_TRACE(letters);
    std::string expected;
    // Each call searches on from the previous match's record, until it returns nothing, giving
    // every match in record order.
    for (auto match = searchFoods(library, letters, 0); match;
         match = searchFoods(library, letters, match->record)) {
      // The expected output is one line per match: the number, a tab, then the display name.
      expected += std::to_string(match->record) + "\t" +
                  library.FoodDisplayNames[static_cast<std::size_t>(match->record)] + "\n";
    }
    // This guards against an empty expectation, which would let an empty CLI output pass.
    ASSERT_FALSE(expected.empty());
    const CliRun run = runCli({"foods", "--search", letters, "--demo"});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, expected);
  }
}

TEST(CliFood, NoSuchFoodIsSaid) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const Case cases[] = {
      {{"foods", "--search", "zzzz", "--demo"}, "no food name begins with \"zzzz\""},
      {{"food", "0", "--demo"}, "there is no food 0; the library holds foods 1 to"},
      {{"food", "5000", "--demo"}, "there is no food 5000"},
  };
  for (const Case& test : cases) {
    const CliRun run = runCli(test.args);
    // Each failure exits with 1, prints nothing to stdout, and puts its message on stderr.
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find(test.says), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace quorvel
