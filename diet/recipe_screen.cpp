#include "diet/recipe_screen.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <variant>

#include "diet/diet_lines.h"
#include "diet/food_library_writes.h"
#include "diet/food_values_screen.h"
#include "records/cp1252.h"
#include "records/fixed_text.h"
#include "records/food_record_format.h"
#include "records/food_record_limits.h"
#include "records/vb_number.h"
#include "shell/screen_steps.h"
#include "ui/window_placement.h"

namespace quorvel {

namespace c = recipe_controls;

namespace {

constexpr const char* kTitle = "DEVELOPING a RECIPE of FOODS USED to SIMLIFY DIET ENTRIES";
constexpr const char* kFirstFood = "Click to Select a First Food for this Recipe";
constexpr const char* kAnotherFood = "Click to Add Another Food to Recipe";
constexpr const char* kServingsMessage = "Enter number of servings above 0";
constexpr const char* kTooManyMessage = "You cannot include more than 15 food items in a recipe";
constexpr const char* kNoNameMessage =
    "Please enter a name for the recipe, of at least 2 letters, before saving it.";
constexpr const char* kNoFoodMessage =
    "Please select at least one food for the recipe before saving it.";
constexpr const char* kServingPortion = "1 Serving";

// What a food portion holds at most of `member`: its ceiling, and for a
// whole-number member what its Integer holds.
double memberMaximum(std::string_view member, bool whole) {
  double ceiling = 0;
  for (const FoodLimit& limit : foodLimits()) {
    if (limit.member == member) ceiling = limit.ceiling;
  }
  return whole ? std::min<double>(ceiling, std::numeric_limits<int16_t>::max()) : ceiling;
}

// The caption the food-values screen gives a member, for messages.
std::string captionOf(std::string_view member) {
  for (const food_values_controls::FoodValueBox& box : food_values_controls::kFoodValueBoxes) {
    if (box.member == member) return box.caption;
  }
  if (member == "omega3TotalMg") return "Omega-3 total";
  return std::string(member);
}

// Every number of the record that describes the food's portion: all but the
// source table's code and the spare value.
bool summed(std::string_view member) {
  return member != "foodCode" && member != "spareValue";
}

}  // namespace

bool recipeServing(const std::vector<RecipeIngredient>& ingredients, double servings,
                   const FoodLibrary& library, FoodRecord& out, std::string& tooLarge) {
  out = BlankFood;
  if (!(servings > 0)) return false;
  for (const RecipeIngredient& ingredient : ingredients) {
    const FoodRecord& food = dietFood(library, ingredient.food);
    const double k = static_cast<double>(ingredient.portions) / servings;
    for (const food_format::Field& field : food_format::kFields) {
      if (!summed(field.name)) continue;
      bool fits = true;
      std::visit(
          [&](auto member) {
            using T = std::decay_t<decltype(out.*member)>;
            if constexpr (std::is_same_v<T, int16_t> || std::is_same_v<T, float>) {
              constexpr bool whole = std::is_same_v<T, int16_t>;
              double next = static_cast<double>(out.*member) +
                            k * layout::detail::shortestDouble(static_cast<float>(food.*member));
              if (whole) next = roundHalfEven(next);
              if (!std::isfinite(next) || next > memberMaximum(field.name, whole)) {
                fits = false;
                return;
              }
              out.*member = static_cast<T>(next);
            }
          },
          field.member);
      if (!fits) {
        tooLarge = captionOf(field.name);
        return false;
      }
    }
  }
  return true;
}

RecipeScreen::RecipeScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator)
    : session_(session), ui_(ui), form_(form), navigator_(navigator) {
  form_.setTitle(kTitle);
  form_.setText(c::kHeading, "Enter a Recipe or Food Combination to Add to Food Library");
  form_.setText(c::kNameLabel, "Enter Name for Recipe or Combination");
  form_.setText(c::kServingsLabel, "Enter No Servings This Provides");
  form_.setText(c::kInstructions,
                "Press the button below to go to the food library. There, list a category or "
                "search, highlight a food of the recipe, press the arrow button, type the number "
                "of portions the recipe uses and press OK to come back here. Do the same for "
                "each food. Leave out seasonings and items that add little.");
  form_.setText(c::kWarning,
                "Before saving, check your entries carefully because once entered or saved a "
                "recipe cannot be edited. If you make a mistake, restart program and re-enter all "
                "again correctly. ");
  form_.setText(c::kSelectFood, kFirstFood);
  form_.setText(c::kSave, "Recipe is Complete. Save it as an Added Food");
  form_.setText(c::kExit, "Exit Recipe or Restart it.");
}

void RecipeScreen::recipecalc() {
  ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), ui::kScreenFraction);
  form_.show();
  DietState& diet = session_.Diet;
  if (!(diet.PortionEntry > 0)) diet.PortionEntry = 1;
  if (diet.RecipeMode <= 1) {  // a new recipe
    ingredients_.clear();
    servings_ = 1;
    serving_ = BlankFood;
    form_.setText(c::kName, "");
  } else if (diet.RecipeIngredient > 0) {
    std::vector<RecipeIngredient> more = ingredients_;
    more.push_back({diet.RecipeIngredient, diet.PortionEntry});
    if (recompute(more, servings_)) ingredients_ = std::move(more);
  }
  // A step that brought no food (the diet-entry screen's "Recipe" pressed
  // instead) or one refused is withdrawn: the steps follow the ingredients.
  diet.RecipeIngredient = 0;
  diet.RecipeMode = static_cast<int>(ingredients_.size()) + 1;
  showRecipe();
}

bool RecipeScreen::recompute(const std::vector<RecipeIngredient>& ingredients, double servings) {
  FoodRecord serving;
  std::string tooLarge;
  if (!recipeServing(ingredients, servings, session_.Food, serving, tooLarge)) {
    ui_.message("With these portions and servings one serving would hold more " + tooLarge +
                    " than a food portion can. Please check the portions and the servings.",
                kMessageTitle);
    return false;
  }
  serving_ = serving;
  return true;
}

void RecipeScreen::showRecipe() {
  form_.setText(c::kServings, trimBlanks(Str(servings_)));
  std::vector<std::string> items;
  for (const RecipeIngredient& ingredient : ingredients_) {
    const FoodRecord& food = dietFood(session_.Food, ingredient.food);
    items.push_back(cp1252ToUtf8(food.foodName.trimmed()) + " " +
                    trimBlanks(StrSingle(ingredient.portions)));
  }
  form_.setItems(c::kIngredients, items);
  form_.setText(c::kSelectFood, ingredients_.empty() ? kFirstFood : kAnotherFood);
}

void RecipeScreen::servingsChanged(std::string_view text) {
  const double servings = Val(text);
  // Anything but a number above 0 is refused when the servings are used, so
  // that clearing the box to type another number says nothing.
  if (!std::isfinite(servings) || !(servings > 0) || servings > 3.4e38) return;
  if (recompute(ingredients_, servings)) servings_ = servings;
}

// The servings box holds a number above 0 and the recipe is worked out for it.
bool RecipeScreen::servingsReady() {
  const std::string text = form_.text(c::kServings);
  const double typed = Val(text);
  if (!std::isfinite(typed) || !(typed > 0)) {
    ui_.message(kServingsMessage, kMessageTitle);
    return false;
  }
  if (typed != servings_) servingsChanged(text);
  return typed == servings_;
}

void RecipeScreen::selectFoodClicked() {
  if (!servingsReady()) return;
  if (ingredients_.size() >= kMaxRecipeIngredients) {
    ui_.message(kTooManyMessage, kMessageTitle);
    return;
  }
  DietState& diet = session_.Diet;
  diet.RecipeMode = static_cast<int>(ingredients_.size()) + 2;
  diet.RecipeIngredient = 0;
  diet.PortionEntry = 1;
  leaveScreen(session_, form_, navigator_, ScreenId::DietEntry);
}

void RecipeScreen::saveClicked() {
  if (!servingsReady()) return;
  const std::string name = utf8ToCp1252(form_.text(c::kName));
  FoodRecord food = serving_;
  food.foodName.assign(name);
  if (trimBlanks(food.foodName.raw()).size() < 2) {
    ui_.message(kNoNameMessage, kMessageTitle);
    return;
  }
  if (ingredients_.empty()) {
    ui_.message(kNoFoodMessage, kMessageTitle);
    return;
  }
  food.portion.assign(kServingPortion);
  const Status status =
      addLibraryFood(session_.DataFolder, session_.ShippedFolder, food, session_.Food);
  if (reportIfFailed(ui_, status)) return;  // the recipe stays on screen
  ingredients_.clear();
  serving_ = BlankFood;
  leave();
}

void RecipeScreen::exitClicked() {
  leave();
}

// Back to the diet entry, with no recipe under way.
void RecipeScreen::leave() {
  session_.Diet.RecipeMode = 0;
  session_.Diet.RecipeIngredient = 0;
  leaveScreen(session_, form_, navigator_, ScreenId::DietEntry);
}

}  // namespace quorvel
