// The diet cholesterol view (Formcholesterol): how far the fats, cholesterol
// and fiber of the diet forecast raise total cholesterol above what a
// healthful diet gives, factor by factor; the average person's total
// cholesterol with this diet; and beside it the person's own, from the
// measured history of the household's cholesterol file, with the genetic
// factor. Opened by the deficiency screen's "Cholesterol", "Fiber",
// "Sat'd Fat" and "Tranfat" buttons; leads to the nutrient sort and back.
//
// Units: fats in percent of calories, cholesterol in mg a day, fiber in g a
// day; the increases and totals in mg/dl of blood total cholesterol.
#pragma once

#include <cstdint>

#include "records/food_record.h"
#include "shell/screen.h"
#include "shell/session.h"
#include "ui/form_view.h"
#include "ui/ui.h"
#include "views/nutrient_sort.h"
#include "views/view_output.h"

namespace quorvel {

// The nutrient sort's measure of dietary fiber.
inline constexpr int kFiberMeasure = 6;

namespace diet_cholesterol_controls {
inline constexpr const char* kList = "lstCholesterol";
inline constexpr const char* kAbout = "txtAbout";  // the read-only explanatory text
inline constexpr const char* kSatFatDiet = "cmdSatFatDiet";
inline constexpr const char* kSatFatLibrary = "cmdSatFatLibrary";
inline constexpr const char* kFiberDiet = "cmdFiberDiet";
inline constexpr const char* kFiberLibrary = "cmdFiberLibrary";
inline constexpr const char* kTransFatDiet = "cmdTransFatDiet";
inline constexpr const char* kTransFatLibrary = "cmdTransFatLibrary";
inline constexpr const char* kReturn = "cmdReturnToDietAnalysis";

// A button that opens the nutrient sort on one measure, over the diet's
// foods or the whole library.
struct SortButton {
  const char* name;
  const char* caption;
  int measure;  // 1..24
  int source;   // kSortDietFoods or kSortLibraryFoods
};
inline constexpr SortButton kSortButtons[] = {
    {kSatFatDiet, "Saturated Fat, Your Diet", kSatFatMeasure, kSortDietFoods},
    {kSatFatLibrary, "Saturated Fat, Library", kSatFatMeasure, kSortLibraryFoods},
    {kFiberDiet, "Fiber, Your Diet", kFiberMeasure, kSortDietFoods},
    {kFiberLibrary, "Fiber, Library", kFiberMeasure, kSortLibraryFoods},
    {kTransFatDiet, "Trans Fats, Your Diet", kTransFatMeasure, kSortDietFoods},
    {kTransFatLibrary, "Trans Fats, Library", kTransFatMeasure, kSortLibraryFoods},
};
}  // namespace diet_cholesterol_controls

inline constexpr const char* kDietCholesterolTitle =
    "DIET CHOLESTEROL and ACTUAL SERUM CHOLESTEROL";

// What the household's cholesterol file gave the view.
enum class CholesterolHistoryFound {
  None,        // the person entered no tests
  Measured,    // tests were read: the person's own total cholesterol is known
  Missing,     // the record says tests were entered, but the file holds none
  Unreadable,  // the file could not be read or is damaged
};

// Everything the list is built from.
struct DietCholesterolInput {
  FoodRecord diet;       // day totals of the diet forecast
  float scoreScale = 1;  // CholesterolScoreScale: 50 / the diet score above 50, else 1
  int averageNow = 0;    // AverageCholesterolNow, the average person's total at ageNow
  int measuredNow = 0;   // UserCholesterolNow, from the measured history
  CholesterolHistoryFound history = CholesterolHistoryFound::None;
  int medication = 0;        // cholesterolMedication: -1 takes medication, 0 does not
  int geneticFactorPct = 0;  // cholGeneticFactorPct, 100 = average
};

// The list and its numbers, from the input alone. The numbers, in the order
// they appear: per factor (satFat, monoFat, polyFat, cholesterol, transFat,
// fiber) its value (satFatPct, ..., cholesterolMg, ..., fiberG), its
// healthful value (satFatHealthfulPct, ...), its difference (satFatDiff, ...)
// and its increase (satFatIncrease, ...); then totalIncrease,
// dietTotalCholesterol (the average person's with this diet),
// healthfulTotalCholesterol, and when shown measuredTotalCholesterol,
// geneticFactorPct (100 = average; the list shows it divided by 100) and
// addedHeartRiskPct.
ViewOutput dietCholesterolLines(const DietCholesterolInput& in);

// The list as the screen shows it for the last forecast: its diet, the
// analysis's score scale and the person's history, read here from the
// household's cholesterol file (none in demo mode). Without a forecast, or
// with a forecast without a diet, one line says so. Lines are Windows-1252.
ViewOutput dietCholesterolViewOutput(Session& session);

class DietCholesterolScreen : public Screen {
 public:
  static constexpr ScreenId kId = ScreenId::DietCholesterolView;

  DietCholesterolScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator);

  void prepare() override { calcchol(); }
  // Places the window, clears the genetic factors of a person who takes
  // cholesterol medication (they cannot be estimated) and fills the list.
  void calcchol();

  // A sort button: the nutrient sort opens over this view on the button's
  // measure and source.
  void sortClicked(const diet_cholesterol_controls::SortButton& button);
  // "Return to Diet Analysis": the view is closed, not only hidden, and the
  // nutrient sort goes too.
  void returnClicked();

 private:
  Session& session_;
  ui::Ui& ui_;
  ui::FormView& form_;
  Navigator& navigator_;
};

}  // namespace quorvel
