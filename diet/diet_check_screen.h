// The diet check screen (FormLifeDiet3): shows the diet's calories against
// the average need, takes the supplements the user takes regularly, and
// starts the forecast with the diet as entered or prorated to the average
// calories. Also leads back to the diet screens, prints and saves the diet.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "records/status.h"
#include "records/user_record.h"
#include "shell/screen.h"
#include "shell/session.h"
#include "shell/tour_screen.h"
#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel {

namespace diet_check_controls {
inline constexpr const char* kDietCaloriesLabel = "lblDietCalories";
inline constexpr const char* kDietCalories = "txtDietCalories";
inline constexpr const char* kAverageCaloriesLabel = "lblAverageCalories";
inline constexpr const char* kAverageCalories = "txtAverageCalories";
inline constexpr const char* kExplain = "lblExplain";
inline constexpr const char* kProrate = "lblProrate";
inline constexpr const char* kDemoOptions = "lblDemoOptions";

inline constexpr const char* kSupplementsFrame = "fraSupplements";
inline constexpr const char* kSupplementsLabel = "lblSupplements";
inline constexpr const char* kSupplementChoice = "cmdSupplementChoice";
inline constexpr const char* kSaveSupplements = "cmdSaveSupplements";

inline constexpr const char* kAnotherMeal = "cmdAnotherMeal";
inline constexpr const char* kRecordWeight = "cmdRecordWeight";
inline constexpr const char* kShowHelp = "cmdShowHelp";
inline constexpr const char* kPrintDiet = "cmdPrintDiet";
inline constexpr const char* kReviewEntries = "cmdReviewEntries";
inline constexpr const char* kNutrientsByMeal = "cmdNutrientsByMeal";
inline constexpr const char* kSaveDiet = "cmdSaveDiet";
inline constexpr const char* kSaveNote = "lblSaveNote";
inline constexpr const char* kCompute = "cmdCompute";
inline constexpr const char* kComputeProrated = "cmdComputeProrated";

// One supplement: its label and box, the label's caption, the member of the
// user record it stores into (a whole amount a day), and whether typing it in
// what-if mode turns the supplements on.
struct SupplementBox {
  const char* label;
  const char* box;
  const char* caption;
  int16_t UserRecord::*member;
  bool turnsOnInWhatIf;
};

inline constexpr std::size_t kSupplementCount = 13;
inline constexpr std::array<SupplementBox, kSupplementCount> kSupplementBoxes = {{
    {"lblSuppBetaCarotene", "txtSuppBetaCarotene", "Beta Caro IU, or VitaminA IU * 3)",
     &UserRecord::suppBetaCaroteneIU, true},
    {"lblSuppVitaminC", "txtSuppVitaminC", "Vit C,        mg", &UserRecord::suppVitaminCMg, true},
    {"lblSuppVitaminE", "txtSuppVitaminE", "Vit E, IU", &UserRecord::suppVitaminEIU, true},
    {"lblSuppVitaminB6", "txtSuppVitaminB6", "Vit B6,mg", &UserRecord::suppVitaminB6Mg, false},
    {"lblSuppVitaminB12", "txtSuppVitaminB12", "Vit B12,mcg", &UserRecord::suppVitaminB12Mcg, true},
    {"lblSuppFolicAcid", "txtSuppFolicAcid", "Folic Acid,mcg", &UserRecord::suppFolicAcidMcg, true},
    {"lblSuppCalcium", "txtSuppCalcium", "Calcium,mg", &UserRecord::suppCalciumMg, false},
    {"lblSuppZinc", "txtSuppZinc", "Zinc,mg", &UserRecord::suppZincMg, false},
    {"lblSuppPotassium", "txtSuppPotassium", "Potassium, mg", &UserRecord::suppPotassiumMg, true},
    {"lblSuppLutein", "txtSuppLutein", "Lutein+Z,mg", &UserRecord::suppLuteinMg, true},
    {"lblSuppMagnesium", "txtSuppMagnesium", "Magnesium,         mg", &UserRecord::suppMagnesiumMg,
     false},
    {"lblSuppSelenium", "txtSuppSelenium", "Selenium,        mcg", &UserRecord::suppSeleniumMcg,
     true},
    {"lblSuppFishOil", "txtSuppFishOil", "FishOil mg/day of DHA+EPA", &UserRecord::suppFishOilMg,
     true},
}};
inline constexpr std::size_t kBetaCaroteneBox = 0;
}  // namespace diet_check_controls

// The most beta-carotene a day the box takes, IU; more is taken as this.
inline constexpr int kMaxSuppBetaCaroteneIU = 12000;

class DietCheckScreen : public Screen {
 public:
  static constexpr ScreenId kId = ScreenId::DietCheck;

  DietCheckScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator,
                  TourScreen& tour);

  // Sizes and shows the window, fills the supplement and calorie boxes and
  // computes the diet's totals.
  void prepare() override { calculate2(); }
  void calculate2();

  // Typing in supplement box `box` (an index of kSupplementBoxes).
  void supplementChanged(std::size_t box, std::string_view text);
  // Toggles computing with or without the supplements.
  void supplementChoiceClicked();
  // Saves the supplements into the user record.
  void saveSupplementsClicked();

  // "Compute Outlook  Do Not Prorate to Avg Calories": saves the diet and the
  // user record (not in what-if mode) and opens the results.
  void computeClicked();
  // "  Compute Outlook & Prorate to Avg Calories": prorates and opens the
  // results; nothing is saved.
  void computeProratedClicked();

  void anotherMealClicked();
  // "Record Weight and Calories": the diet-weight record.
  void recordWeightClicked();
  void reviewEntriesClicked();
  void showHelpClicked();
  void printDietClicked();
  void saveDietClicked();
  // "View Nutrients by Meal": prorates to the average calories, takes the
  // supplements from their boxes (saving the user record outside what-if
  // mode) and opens the fats screen, first of the nutrients-by-meal screens.
  void nutrientsByMealClicked();

  // The check screen's choice: compute with the supplements.
  bool withSupplements() const { return withSupplements_; }

 private:
  void showButtons();
  void showSupplements();
  void showChoice(bool on, std::string_view caption);
  void startForecast(bool prorate, std::string_view prorateText);
  void handOver(ScreenId next);

  Session& session_;
  ui::Ui& ui_;
  ui::FormView& form_;
  Navigator& navigator_;
  TourScreen& tour_;
  bool withSupplements_ = false;
};

}  // namespace quorvel
