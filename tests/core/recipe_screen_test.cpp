// Recipes through the registered screens over in-memory windows: the recipe
// screen and the diet-entry screen hand the steps to each other as a person
// goes between them; the recipe is saved as an added food of "1 Serving" in
// the household's library and then entered in a diet like any food.
#include "diet/recipe_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diet/diet_entry_screen.h"
#include "diet/food_values_screen.h"
#include "records/record_file.h"
#include "shell/screens.h"
#include "test_helpers.h"

namespace quorvel {
namespace {

namespace c = recipe_controls;
namespace e = diet_entry_controls;
namespace fs = std::filesystem;
using testing::TempFolder;

constexpr const char* kServingsMessage = "Enter number of servings above 0";

// A library of `count` records with three foods in the first category.
void writeLibrary(const fs::path& folder, int count) {
  std::vector<RecordBytes> records(static_cast<std::size_t>(count),
                                   RecordBytes(kFoodRecordSize, 0));
  const struct {
    const char* name;
    int calories;
    float fiber;
  } foods[] = {{"RICE", 100, 1}, {"BEANS", 300, 8}, {"HEAVY CAKE", 9000, 0}};
  for (std::size_t i = 0; i < std::size(foods); ++i) {
    FoodRecord food;
    food.foodName.assign(foods[i].name);
    food.portion.assign("1 CUP");
    food.calories = static_cast<int16_t>(foods[i].calories);
    food.fiberG = foods[i].fiber;
    food.sodiumMg = 5;
    const FoodRecordBytes bytes = encodeFoodRecord(food);
    records[i].assign(bytes.begin(), bytes.end());
  }
  ASSERT_TRUE(RecordFile(folder / kFoodLibraryFile, kFoodRecordSize).rewrite(records).ok());
}

class RecipeTest : public ::testing::Test {
 protected:
  RecipeTest() {
    session.DataFolder = data.path();
    session.ShippedFolder = shipped.path();
    session.CurrentUser = testing::makeUser(1, "Ann", "Smith");
    session.CurrentUser.sexCode.assign("F");
    session.BasalCalories = 1500;
    session.Diet.DailyDietNumber = 1;
    start(370);
  }

  // The household's library of `count` records, as the program reads it, and
  // the diet-entry screen open on it.
  void start(int count) {
    writeLibrary(shipped.path(), count);
    writeLibrary(data.path(), count);
    ASSERT_TRUE(loadHouseholdFoodLibrary(data.path(), shipped.path(), session.Food).ok());
    screens.open(ScreenId::DietEntry);
  }
  DietEntryScreen& entry() { return screens.get<DietEntryScreen>(); }
  RecipeScreen& recipe() { return screens.get<RecipeScreen>(); }
  ui::FakeForm& entryForm() { return forms.form(ScreenId::DietEntry); }
  ui::FakeForm& recipeForm() { return forms.form(ScreenId::Recipe); }

  void typeServings(const std::string& text) {
    recipeForm().setText(c::kServings, text);
    recipe().servingsChanged(text);
  }
  // "Click to Add Another Food", then on the diet-entry screen the food of
  // the first category highlighted, the arrow button, its portions and "OK".
  void addIngredient(int food, const std::string& portions) {
    recipe().selectFoodClicked();
    ASSERT_TRUE(entryForm().isVisible());
    ASSERT_FALSE(recipeForm().isVisible());
    entry().categoryClicked(1);
    entryForm().setCurrentRow(e::kLibrary, food - 1);
    entry().addFoodClicked();
    entryForm().setText(e::kPortion, portions);
    entry().portionChanged(portions);
    entry().okClicked();
    ASSERT_TRUE(recipeForm().isVisible());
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
  testing::FakeForms forms;
  Screens screens{session, ui, forms};
};

// "Show Food Values" needs a highlighted food; the food-values screen opens
// over the diet entry, and a change saved there is listed at once.
TEST_F(RecipeTest, FoodValuesOpenOverTheDietEntryAndAChangeIsListed) {
  for (const char* button : {e::kShowFoodValues, e::kAddToLibrary, e::kRecipe}) {
    EXPECT_TRUE(entryForm().visible(button)) << button;
  }
  ui::FakeForm& values = forms.form(ScreenId::FoodValues);
  FoodValuesScreen& editor = screens.get<FoodValuesScreen>();
  entry().showFoodValuesClicked();
  EXPECT_EQ(messages(), std::vector<std::string>{"ERROR:  No Food Item is Selected"});
  EXPECT_FALSE(values.isVisible());

  entryForm().setCurrentRow(e::kLibrary, 1);
  entry().showFoodValuesClicked();
  ASSERT_TRUE(values.isVisible());
  EXPECT_TRUE(entryForm().isVisible());
  EXPECT_EQ(values.title(), "Quorvel Nutrient Values now Used");
  EXPECT_EQ(values.text("txtFoodName"), "BEANS");
  values.setText("txtFoodName", "BLACK BEANS");
  editor.amountChanged(food_values_controls::kNameBox, "BLACK BEANS");
  ui.answers = {true};
  editor.saveClicked();
  EXPECT_FALSE(values.isVisible());
  EXPECT_EQ(entryForm().items(e::kLibrary).at(1), "BLACK BEANS 1 CUP");
  EXPECT_EQ(entryForm().currentRow(e::kLibrary), 1);
  EXPECT_EQ(session.Food.FoodCount, 370);

  entry().addToLibraryClicked();
  ASSERT_TRUE(values.isVisible());
  EXPECT_EQ(values.title(), "Add your Favorite Foods to the Diet Library");
  EXPECT_EQ(values.text("txtFoodName"), "");
  EXPECT_EQ(ui.messages.size(), 1u);
}

// 2 portions of a 100-calorie food and 1 of a 300-calorie food for 4
// servings: 125 calories a serving, whether the servings are typed before
// the foods or after; saved (in the demo too) as the record after the last,
// listed under "Added Foods" and entered in a diet in one line.
TEST_F(RecipeTest, ARecipeIsSavedAsOneServingOfAnAddedFood) {
  struct Case {
    int records;
    bool servingsFirst;
    bool demo;
  };
  for (const Case& test : {Case{370, true, false}, Case{372, false, true}}) {
    SCOPED_TRACE(test.records);
    session.DemoMode = test.demo ? 1 : 0;
    start(test.records);
    const std::string before = householdFile();
    entry().recipeClicked();
    ASSERT_TRUE(recipeForm().isVisible());
    EXPECT_FALSE(entryForm().isVisible());
    EXPECT_EQ(session.Diet.RecipeMode, 1);
    EXPECT_EQ(recipeForm().text(c::kSelectFood), "Click to Select a First Food for this Recipe");
    EXPECT_EQ(recipeForm().text(c::kServings), "1");
    if (test.servingsFirst) typeServings("4");
    addIngredient(1, "2");
    addIngredient(2, "");  // no portions typed: one
    if (!test.servingsFirst) typeServings("4");
    EXPECT_EQ(session.Diet.RecipeMode, 3);
    EXPECT_EQ(recipe().serving().calories, 125);
    EXPECT_FLOAT_EQ(recipe().serving().fiberG, 2.5f);  // (2 x 1 + 8) / 4
    EXPECT_EQ(recipe().serving().sodiumMg, 3);  // whole at each step: 2.5 gives 2, 2 + 1.25 gives 3
    EXPECT_EQ(recipeForm().items(c::kIngredients), (std::vector<std::string>{"RICE 2", "BEANS 1"}));
    EXPECT_EQ(recipeForm().text(c::kSelectFood), "Click to Add Another Food to Recipe");
    EXPECT_TRUE(session.Diet.DietLines.empty());  // the ingredients are no diet lines

    recipeForm().setText(c::kName, "RICE AND BEANS");
    recipe().saveClicked();
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
    ASSERT_TRUE(entryForm().isVisible());
    EXPECT_FALSE(recipeForm().isVisible());
    EXPECT_EQ(session.Diet.RecipeMode, 0);
    EXPECT_FALSE(entryForm().enabled(e::kOk));
    EXPECT_TRUE(entryForm().enabled(e::kEntriesDone));

    const int added = test.records + 1;
    EXPECT_EQ(session.Food.FoodCount, added);
    const std::string after = householdFile();
    ASSERT_EQ(after.size(), before.size() + kFoodRecordSize);
    EXPECT_TRUE(after.substr(0, before.size()) == before);
    FoodLibrary reread;
    ASSERT_TRUE(loadHouseholdFoodLibrary(data.path(), shipped.path(), reread).ok());
    EXPECT_EQ(reread.FoodCount, added);
    const FoodRecord& saved = reread.FoodTable.at(static_cast<std::size_t>(added));
    EXPECT_EQ(saved.foodName.trimmed(), "RICE AND BEANS");
    EXPECT_EQ(saved.portion.trimmed(), "1 Serving");
    EXPECT_EQ(saved.calories, 125);

    entry().categoryClicked(kAddedFoodsCategory);
    const std::vector<std::string> listed = entryForm().items(e::kLibrary);
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(added - kAddedFoodsFirst + 1));
    EXPECT_EQ(listed.back(), "RICE AND BEANS 1 Serving");
    entryForm().setCurrentRow(e::kLibrary, static_cast<int>(listed.size()) - 1);
    entry().libraryDoubleClicked();
    entry().okClicked();
    ASSERT_EQ(session.Diet.DietLines.size(), 1u);
    EXPECT_EQ(session.Diet.DietLines[0].foodNumber, added);
    EXPECT_EQ(entryForm().text(e::kDietCalories), "125");
    session.Diet.DietLines.clear();
  }
}

TEST_F(RecipeTest, TheSixteenthFoodIsRefused) {
  entry().recipeClicked();
  for (int i = 0; i < 15; ++i) addIngredient(1 + i % 2, "1");
  EXPECT_EQ(recipe().ingredients().size(), 15u);
  recipe().selectFoodClicked();
  EXPECT_EQ(messages(),
            std::vector<std::string>{"You cannot include more than 15 food items in a recipe"});
  EXPECT_TRUE(recipeForm().isVisible());
  EXPECT_EQ(session.Diet.RecipeMode, 16);
  EXPECT_EQ(recipe().serving().calories, 8 * 100 + 7 * 300);
}

// Servings of 0 or less, or none, give no serving: both buttons that use
// them refuse, nothing is written, and the recipe waits for a number.
TEST_F(RecipeTest, ServingsAbove0AreNeeded) {
  entry().recipeClicked();
  addIngredient(2, "1");
  recipeForm().setText(c::kName, "BEAN DISH");
  const std::string file = householdFile();
  for (const char* typed : {"0", "", "-2", "none"}) {
    SCOPED_TRACE(typed);
    typeServings(typed);
    EXPECT_EQ(recipe().servings(), 1);  // the last number above 0 stays in use
    for (const bool save : {false, true}) {
      ui.messages.clear();
      save ? recipe().saveClicked() : recipe().selectFoodClicked();
      EXPECT_EQ(messages(), std::vector<std::string>{kServingsMessage});
      EXPECT_TRUE(recipeForm().isVisible());
      EXPECT_TRUE(householdFile() == file);
      EXPECT_EQ(session.Diet.RecipeMode, 2);
    }
  }
  typeServings("0.5");
  EXPECT_EQ(recipe().serving().calories, 600);
}

// More than a food portion holds is refused, the food or the servings that would give it.
TEST_F(RecipeTest, AServingBeyondWhatAPortionHoldsIsRefused) {
  entry().recipeClicked();
  addIngredient(3, "1");  // 9,000 calories
  ui.messages.clear();
  addIngredient(3, "0.5");  // 13,500: more than 10,000
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("Calories per Portion"), std::string::npos);
  EXPECT_EQ(recipe().ingredients().size(), 1u);
  EXPECT_EQ(session.Diet.RecipeMode, 2);
  typeServings("0.5");
  EXPECT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(recipe().servings(), 1);
  EXPECT_EQ(recipe().serving().calories, 9000);
}

// "Exit Recipe or Restart it." leaves the library as it was; "Recipe" then
// starts afresh. "Recipe" on the diet-entry screen while a food is wanted
// goes back to the recipe without one.
TEST_F(RecipeTest, ExitAndRestart) {
  const std::string file = householdFile();
  entry().recipeClicked();
  typeServings("3");
  addIngredient(1, "1");
  recipe().selectFoodClicked();
  entry().recipeClicked();  // no food picked
  ASSERT_TRUE(recipeForm().isVisible());
  EXPECT_EQ(recipe().ingredients().size(), 1u);
  EXPECT_EQ(session.Diet.RecipeMode, 2);
  EXPECT_EQ(recipeForm().text(c::kServings), "3");

  recipeForm().setText(c::kName, "HALF DONE");
  recipe().exitClicked();
  ASSERT_TRUE(entryForm().isVisible());
  EXPECT_FALSE(recipeForm().isVisible());
  EXPECT_EQ(session.Diet.RecipeMode, 0);
  EXPECT_FALSE(entryForm().enabled(e::kOk));
  EXPECT_TRUE(entryForm().enabled(e::kEntriesDone));
  EXPECT_TRUE(householdFile() == file);

  entry().recipeClicked();
  EXPECT_TRUE(recipe().ingredients().empty());
  EXPECT_EQ(recipe().serving(), BlankFood);
  EXPECT_EQ(recipeForm().text(c::kName), "");
  EXPECT_EQ(recipeForm().text(c::kServings), "1");
  EXPECT_TRUE(recipeForm().items(c::kIngredients).empty());
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace quorvel
