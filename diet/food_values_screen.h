// The food-values screen (Frm23AddFood): every value of one library food, and
// the editor through which a household adds a food of its own to the library
// or changes the values of a library food. It opens over the diet-entry
// screen, in showing mode (FoodEditorMode 2) for the highlighted library food
// or in adding mode for a blank food, and writes only the household's copy of
// the library.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "records/food_record.h"
#include "shell/screen.h"
#include "shell/session.h"
#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel {

class DietEntryScreen;

// FoodEditorMode of the showing mode; any other value is the adding mode.
inline constexpr int kShowingFoodValues = 2;

namespace food_values_controls {
inline constexpr const char* kInstructions = "lblInstructions";
inline constexpr const char* kShownNote = "lblShownNote";
// Headings over the two columns of vitamin and mineral boxes.
inline constexpr const char* kVitaminHeading = "lblVitaminHeading";
inline constexpr const char* kMineralHeading = "lblMineralHeading";
inline constexpr const char* kLinolenicNote = "lblLinolenicNote";
inline constexpr const char* kDhaEpaNote = "lblDhaEpaNote";
inline constexpr const char* kOmega3Label = "lblOmega3Total";
inline constexpr const char* kOmega3 = "txtOmega3Total";
inline constexpr const char* kAntioxidantLabel = "lblAntioxidantLoad";
inline constexpr const char* kAntioxidant = "txtAntioxidantLoad";
inline constexpr const char* kSave = "cmdSaveFoodValues";
inline constexpr const char* kExit = "cmdExitContinue";

// Where a box stands on the window.
enum class FoodBoxGroup { General, Vitamins, Minerals, Other };

// One member of the food record: its caption and amount box, the number
// format the box shows it with ("" for the two texts), and for the vitamins
// and minerals the percent-of-requirement box beside it.
struct FoodValueBox {
  const char* member;  // the FoodRecord member, as food_format names it
  const char* label;
  const char* box;
  const char* caption;
  const char* picture;
  FoodBoxGroup group;
  const char* percentBox = nullptr;
  double factor = 0;          // the amount making 100 % of the daily requirement, / 100
  double checkAbove = 0;      // an amount typed above this asks to check the entry (0: never)
  bool checkPercent = false;  // a percent typed above 100 asks to check the entry
};

using G = FoodBoxGroup;
inline constexpr std::size_t kFoodValueBoxCount = 29;
inline constexpr std::array<FoodValueBox, kFoodValueBoxCount> kFoodValueBoxes = {{
    {"foodName", "lblFoodName", "txtFoodName", "Food Name,  20 letters max", "", G::General},
    {"portion", "lblPortion", "txtPortion", "Portion Size", "#0.##", G::General},
    {"calories", "lblCalories", "txtCalories", "Calories per Portion", "###0", G::General},
    {"totalFatG", "lblTotalFat", "txtTotalFat", "Total Fat,g", "##0.0", G::General},
    {"saturatedFatG", "lblSaturatedFat", "txtSaturatedFat", "Saturated Fat,g", "#0.0", G::General},
    {"monoFatG", "lblMonoFat", "txtMonoFat", "Mono Unsat Fat,g", "#0.0", G::General},
    {"polyFatG", "lblPolyFat", "txtPolyFat", "Poly Unsat Fat,g", "#0.0", G::General},
    {"transFatG", "lblTransFat", "txtTransFat", "Transfat,g", "#0.0", G::General},
    {"cholesterolMg", "lblCholesterol", "txtCholesterol", "Cholesterol,mg", "###0", G::General},
    {"fiberG", "lblFiber", "txtFiber", "Fiber,g", "#0.0", G::General},
    {"carbohydrateG", "lblCarbohydrate", "txtCarbohydrate", "Carbohydrates,g", "##0.#", G::General},
    {"proteinG", "lblProtein", "txtProtein", "Protein,g", "#0.#", G::General},
    {"betaCaroteneIU", "lblBetaCarotene", "txtBetaCarotene", "Beta Car (Vit A) IU", "####0",
     G::Vitamins, "txtBetaCarotenePct", 60, 0, true},
    {"vitaminB6Mg", "lblVitaminB6", "txtVitaminB6", "Vit B6,mg", "#0.00#", G::Vitamins,
     "txtVitaminB6Pct", 0.02, 5},
    {"vitaminB12", "lblVitaminB12", "txtVitaminB12", "Vit B12,mg", "#0.00#", G::Vitamins,
     "txtVitaminB12Pct", 0.02, 10},
    {"vitaminCMg", "lblVitaminC", "txtVitaminC", "Vit C,mg", "###0", G::Vitamins, "txtVitaminCPct",
     0.6},
    {"vitaminEIU", "lblVitaminE", "txtVitaminE", "Vit E,IU", "#0.0", G::Vitamins, "txtVitaminEPct",
     0.1, 20},
    {"seleniumMcg", "lblSelenium", "txtSelenium", "Selenium, mcg", "##0", G::Vitamins},
    {"sodiumMg", "lblSodium", "txtSodium", "Sodium,mg", "###0", G::Minerals, "txtSodiumPct", 24, 0,
     true},
    {"potassiumMg", "lblPotassium", "txtPotassium", "Potassium", "###0", G::Minerals,
     "txtPotassiumPct", 35, 0, true},
    {"calciumMg", "lblCalcium", "txtCalcium", "Calcium,mg", "###0", G::Minerals, "txtCalciumPct",
     10},
    {"zincMg", "lblZinc", "txtZinc", "Zinc,mg", "#0.0", G::Minerals, "txtZincPct", 0.15},
    {"magnesiumMg", "lblMagnesium", "txtMagnesium", "Magnesium,mg", "##0", G::Minerals,
     "txtMagnesiumPct", 3.5},
    {"folateMcg", "lblFolate", "txtFolate", "Folic/folate mcg", "###0", G::Minerals, "txtFolatePct",
     2, 0, true},
    {"lycopeneMcg", "lblLycopene", "txtLycopene", "Lycopene, mcg", "####0", G::Other},
    {"linolenicG", "lblLinolenic", "txtLinolenic", "Linolenic, gms", "##0.00", G::Other},
    {"dhaEpaG", "lblDhaEpa", "txtDhaEpa", "DHA-EPA,gms", "0.0##", G::Other},
    {"glycemicLoad", "lblGlycemicLoad", "txtGlycemicLoad", "Glycemic load", "###.0", G::Other},
    {"luteinZeaxanthin", "lblLutein", "txtLutein", "Lutein+Z", "#0.##", G::Other},
}};
inline constexpr std::size_t kNameBox = 0;
inline constexpr std::size_t kPortionBox = 1;
inline constexpr std::size_t kLuteinBox = 28;
}  // namespace food_values_controls

// ---- The figures the screen shows, shared with the command line. ----

// The text of a member's amount box for `food`, in the box's number format.
std::string foodAmountText(const FoodRecord& food, const food_values_controls::FoodValueBox& box);
// The amount of the member as a number (0 for the two texts).
double foodAmount(const FoodRecord& food, const food_values_controls::FoodValueBox& box);
// The percent of the daily requirement the member's amount makes (boxes with a factor).
double percentOfRequirement(const FoodRecord& food, const food_values_controls::FoodValueBox& box);
// A percent of requirement as its box shows it: a whole number.
std::string percentText(double percent);
// The omega-3 total the screen shows, whole mg: DHA-EPA x 1000 + linolenic
// acid x 0.16667 x 1000, cut to a whole number, 0 when below.
double omega3Shown(const FoodRecord& food);
std::string omega3Text(const FoodRecord& food);  // "###0.0"
// The antioxidant load of the food's portion (no caps, unlike a diet's).
double foodAntioxidantLoad(const FoodRecord& food);
std::string antioxidantText(const FoodRecord& food);  // "#0.0"
// The most a member's box takes: the member's ceiling (records/food_record_limits.h),
// and for a whole-number member what its Integer holds.
double foodAmountMaximum(const food_values_controls::FoodValueBox& box);

class FoodValuesScreen : public Screen {
 public:
  static constexpr ScreenId kId = ScreenId::FoodValues;

  // `entry` is the diet-entry screen the food-values screen opens over: its
  // library list follows a saved change. Null in tests of this screen alone.
  FoodValuesScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator,
                   DietEntryScreen* entry = nullptr);

  // Prepares the screen for the mode its opener set in session.Diet
  // (FoodEditorMode, EditorFoodNumber, SelectedFood) and shows the food.
  void prepare() override { Add1(); }
  void Add1();

  // Typing in amount box `box` (an index of kFoodValueBoxes): stored in the
  // food at once.
  void amountChanged(std::size_t box, std::string_view text);
  // Typing a percent of requirement in the percent box of `box`: the member
  // becomes percent x factor, shown in its amount box.
  void percentChanged(std::size_t box, std::string_view text);
  // "Save Food Values" / "Add Food".
  void saveClicked();
  // "Exit Continue".
  void exitClicked();

 private:
  void show(const char* control, const std::string& text);
  void showFood();
  void showComputed();
  void store(const food_values_controls::FoodValueBox& box, double amount);

  Session& session_;
  ui::Ui& ui_;
  ui::FormView& form_;
  DietEntryScreen* entry_;
  // The text each box holds as the food has it: the screen's own, or typed and
  // stored. A box whose text differs holds a value that was refused.
  std::map<std::string, std::string, std::less<>> shown_;
};

}  // namespace quorvel
