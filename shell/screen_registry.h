// The one list of screens. Each line names a screen's logic class (which
// carries its ScreenId and its prepare()), the object name of its window, and,
// where the logic needs more than the usual four parts, how it is built.
// Adding a screen: its id in ScreenId, its class, its line here, and its
// window (buildWindow and connectWindow overloads in windows/); a window left
// out does not compile. Lines run in the order the logic is built: a screen
// after the screens it holds.
#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "analysis/deficiency_screen.h"
#include "analysis/diet_summary_screen.h"
#include "analysis/disease_analysis_screen.h"
#include "analysis/fats_screen.h"
#include "analysis/mineral_screen.h"
#include "analysis/nutrient_analysis_screen.h"
#include "analysis/vitamin_screen.h"
#include "diet/diet_check_screen.h"
#include "diet/diet_choice_screen.h"
#include "diet/diet_entry_screen.h"
#include "diet/food_values_screen.h"
#include "diet/recipe_screen.h"
#include "diet/weight_record_screen.h"
#include "entry/cholesterol_screen.h"
#include "entry/disease_screen.h"
#include "entry/exercise_screen.h"
#include "entry/female_screen.h"
#include "entry/fitness_summary_screen.h"
#include "entry/fitness_tests_screen.h"
#include "entry/other_tests_screen.h"
#include "entry/primary_entry_screen.h"
#include "entry/smoke_weight_screen.h"
#include "entry/stress_screen.h"
#include "results/results_screen.h"
#include "shell/form_provider.h"
#include "shell/help_viewer_screen.h"
#include "shell/screen.h"
#include "shell/selection_screen.h"
#include "shell/session.h"
#include "shell/start_screen.h"
#include "shell/tour_screen.h"
#include "views/diet_cholesterol_view.h"
#include "views/nutrient_sort_screen.h"
#include "views/nutrient_views.h"

namespace quorvel {

// What a screen's logic is built from.
class ScreenParts {
 public:
  virtual ~ScreenParts() = default;
  Session& session;
  ui::Ui& ui;
  FormProvider& forms;
  Navigator& navigator;

  template <class T>
  T& screen() const {
    Screen* built = find(T::kId);
    if (built == nullptr) throw std::logic_error("a screen is registered before one it holds");
    return static_cast<T&>(*built);
  }

 protected:
  ScreenParts(Session& s, ui::Ui& u, FormProvider& f, Navigator& n)
      : session(s), ui(u), forms(f), navigator(n) {}
  virtual Screen* find(ScreenId id) const = 0;
};

// The usual parts: the session, the adapter, the screen's own window and the
// navigator, and the tour window for the screens that keep it in step.
template <class T>
std::unique_ptr<Screen> makeScreen(const ScreenParts& p) {
  ui::FormView& form = p.forms.form(T::kId);
  if constexpr (std::is_constructible_v<T, Session&, ui::Ui&, ui::FormView&, Navigator&,
                                        TourScreen&>) {
    return std::make_unique<T>(p.session, p.ui, form, p.navigator, p.screen<TourScreen>());
  } else {
    return std::make_unique<T>(p.session, p.ui, form, p.navigator);
  }
}

template <class Kit>
void registerScreens(Kit& kit) {
  using P = const ScreenParts&;
  kit.template add<TourScreen>("formDemoEntry");
  kit.template add<SelectionScreen>("Form8NameFind3");
  kit.template add<StartScreen>("Formquorvel3start");
  kit.template add<PrimaryEntryScreen>("Life3Entry1");
  kit.template add<ExerciseScreen>("Form18Exercise");
  kit.template add<FitnessTestsScreen>("form20fitness");
  kit.template add<FitnessSummaryScreen>("FitnessSummary");
  kit.template add<DiseaseScreen>("Form10Disease");
  kit.template add<OtherTestsScreen>("Form14Othertests");
  kit.template add<FemaleScreen>("Form15Female");
  kit.template add<StressScreen>("Form21Stress");
  kit.template add<CholesterolScreen>("Form11CholesterolEntry");
  kit.template add<SmokeWeightScreen>("Form9ASmokeweight");
  kit.template add<ResultsScreen>("Formquorvel3calc", [](P p) {
    return std::make_unique<ResultsScreen>(p.session, p.ui, p.forms.form(ScreenId::Results),
                                           p.navigator, p.screen<TourScreen>(),
                                           &p.screen<SmokeWeightScreen>());
  });
  kit.template add<DietChoiceScreen>("FormLifeDiet1");
  kit.template add<DietEntryScreen>("FormLifeDiet2");
  kit.template add<DietCheckScreen>("FormLifeDiet3");
  kit.template add<FoodValuesScreen>("Frm23AddFood", [](P p) {
    return std::make_unique<FoodValuesScreen>(p.session, p.ui, p.forms.form(ScreenId::FoodValues),
                                              p.navigator, &p.screen<DietEntryScreen>());
  });
  kit.template add<RecipeScreen>("Frmrecipe");
  kit.template add<WeightRecordScreen>("Frm31Weight2");
  kit.template add<FatsScreen>("Form24Diet3N");
  kit.template add<VitaminScreen>("frm25Diet4");
  kit.template add<MineralScreen>("Frm26Diet5");
  kit.template add<NutrientSortScreen>("Frm24DietSort");
  kit.template add<DietSummaryScreen>("Formdietsummary");
  kit.template add<DeficiencyScreen>("Formdietanalysis");
  kit.template add<NutrientAnalysisScreen>("FormNutrientAnalysis");
  kit.template add<DiseaseAnalysisScreen>("FormDiseaseAnalysis");
  kit.template add<PotassiumSodiumViewScreen>("Formpotsod");
  kit.template add<CalciumMagnesiumViewScreen>("Formcalcmagn");
  kit.template add<FolicAcidViewScreen>("Formfolic");
  kit.template add<GlycemicViewScreen>("Formglycemic");
  kit.template add<Omega3ViewScreen>("formomega3");
  kit.template add<LycopeneLuteinViewScreen>("formlycopene");
  kit.template add<AntioxidantViewScreen>("FormAntioxidant");
  kit.template add<DietWeightViewScreen>("Formdietweight");
  kit.template add<DietCholesterolScreen>("Formcholesterol");
  kit.template add<HelpViewerScreen>("Form100text", [](P p) {
    return std::make_unique<HelpViewerScreen>(p.session, p.ui, p.forms.form(ScreenId::HelpViewer),
                                              p.forms.form(ScreenId::Exercise),
                                              p.forms.form(ScreenId::DietChoice));
  });
}

}  // namespace quorvel
