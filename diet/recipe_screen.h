// The recipe screen (Frmrecipe): several library foods, each with the
// portions used, combined into one food of "1 Serving" that is added to the
// household's library, so that a dish eaten often is entered in one line.
// The ingredients are picked on the diet-entry screen, which hands each one
// back through DietState::RecipeIngredient (RecipeMode counts the steps).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "diet/food_library.h"
#include "records/food_record.h"
#include "shell/screen.h"
#include "shell/session.h"
#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel {

namespace recipe_controls {
inline constexpr const char* kHeading = "lblHeading";
inline constexpr const char* kNameLabel = "lblRecipeName";
inline constexpr const char* kName = "txtRecipeName";
inline constexpr const char* kServingsLabel = "lblServings";
inline constexpr const char* kServings = "txtServings";
inline constexpr const char* kIngredients = "lstIngredients";
inline constexpr const char* kInstructions = "lblInstructions";
inline constexpr const char* kWarning = "lblWarning";
inline constexpr const char* kSelectFood = "cmdSelectFood";
inline constexpr const char* kSave = "cmdSaveRecipe";
inline constexpr const char* kExit = "cmdExitRecipe";
}  // namespace recipe_controls

inline constexpr std::size_t kMaxRecipeIngredients = 15;

struct RecipeIngredient {
  int food = 0;        // record number in the library
  float portions = 0;  // portions of the food the whole recipe uses
};

// The values of one serving: each ingredient's values times its portions
// divided by the servings, added in order, calories, sodium and potassium
// rounded to whole numbers at each step. Name and portion are left blank.
// When a value would exceed what a food portion holds
// (records/food_record_limits.h), gives false and `tooLarge` the caption of
// that value.
bool recipeServing(const std::vector<RecipeIngredient>& ingredients, double servings,
                   const FoodLibrary& library, FoodRecord& out, std::string& tooLarge);

class RecipeScreen : public Screen {
 public:
  static constexpr ScreenId kId = ScreenId::Recipe;

  RecipeScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator);

  // Shows the recipe: a new one when RecipeMode is 1 (or 0), else the recipe
  // with the ingredient the diet-entry screen picked, if it picked one.
  void prepare() override { recipecalc(); }
  void recipecalc();

  void servingsChanged(std::string_view text);
  // "Click to Select a First Food for this Recipe" / "Click to Add Another Food to Recipe".
  void selectFoodClicked();
  // "Recipe is Complete. Save it as an Added Food".
  void saveClicked();
  // "Exit Recipe or Restart it.".
  void exitClicked();

  const FoodRecord& serving() const { return serving_; }
  const std::vector<RecipeIngredient>& ingredients() const { return ingredients_; }
  double servings() const { return servings_; }

 private:
  bool servingsReady();
  bool recompute(const std::vector<RecipeIngredient>& ingredients, double servings);
  void showRecipe();
  void leave();

  Session& session_;
  ui::Ui& ui_;
  ui::FormView& form_;
  Navigator& navigator_;
  std::vector<RecipeIngredient> ingredients_;
  double servings_ = 1;
  FoodRecord serving_;  // the values of one serving of the recipe so far
};

}  // namespace quorvel
