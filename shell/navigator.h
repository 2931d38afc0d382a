// Navigator: how one screen hands over to the next. There is no main window:
// a screen hides itself and asks the navigator to show the next screen, which
// then runs that screen's prepare operation.
#pragma once

namespace quorvel {

enum class ScreenId {
  Start,             // Formquorvel3start
  UserSelection,     // Form8NameFind3
  Tour,              // formDemoEntry, on page TourPage
  PrimaryEntry,      // Life3Entry1, first screen of the entry chain
  Exercise,          // Form18Exercise
  FitnessTests,      // form20fitness
  FitnessSummary,    // FitnessSummary
  Disease,           // Form10Disease
  OtherTests,        // Form14Othertests
  Female,            // Form15Female
  Stress,            // Form21Stress
  Cholesterol,       // Form11CholesterolEntry
  SmokeWeight,       // Form9ASmokeweight
  Results,           // the main results screen (starts the forecast)
  DietChoice,        // FormLifeDiet1
  DietEntry,         // FormLifeDiet2
  DietCheck,         // FormLifeDiet3, the diet totals and supplements
  HelpViewer,        // the help topic HelpTopic
  FoodValues,        // the food-values screen: show, add and edit library foods
  Recipe,            // a recipe built from library foods
  DietWeight,        // the diet-weight record
  FatsByMeal,        // fats and calories by meal, first of the nutrients-by-meal screens
  Vitamins,          // frm25Diet4, key vitamins against guidelines
  Minerals,          // Frm26Diet5, key minerals against guidelines
  NutrientSort,      // the library sorted on a nutrient
  Deficiency,        // Well-Days from nutrient deficiencies, the diet analysis
  DietSummary,       // the diet summary of actions
  DiseaseAnalysis,   // FormDiseaseAnalysis
  NutrientAnalysis,  // the nutrient analysis of a diet change
  // The single-nutrient views the deficiency screen's nutrient buttons open.
  AntioxidantView,
  CalciumMagnesiumView,
  DietCholesterolView,
  FolicAcidView,
  GlycemicView,
  LycopeneLuteinView,
  Omega3View,
  PotassiumSodiumView,
  DietWeightView,
};

class Navigator {
 public:
  virtual ~Navigator() = default;
  // Shows the screen and runs its prepare operation.
  virtual void open(ScreenId screen) = 0;
  // Hides the screen when it is shown.
  virtual void hide(ScreenId screen) = 0;
  // Whether this build has the screen: a button to a screen it lacks is hidden.
  virtual bool available(ScreenId /*screen*/) const { return true; }
};

// The title of the program's message boxes.
inline constexpr const char* kMessageTitle = "Quorvel";

}  // namespace quorvel
