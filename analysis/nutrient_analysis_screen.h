// The nutrient analysis of a diet change (FormNutrientAnalysis): factor by
// factor, how the Well-Days left to gain changed from the first diet to the
// changed one (a food added, another diet, supplements), beside the two diet
// values and the good-health value.
#pragma once

#include <string>
#include <vector>

#include "analysis/analysis_screen.h"
#include "analysis/diet_analysis_state.h"
#include "shell/session.h"
#include "shell/tour_screen.h"
#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel {

namespace nutrient_analysis_controls {
inline constexpr const char* kTitleLine = "lblTitleLine";
inline constexpr const char* kList = "lstNutrientChanges";
inline constexpr const char* kNote = "lblNote";
inline constexpr const char* kDietAnalysis = "cmdDietAnalysis";
inline constexpr const char* kDiseases = "cmdDiseases";
inline constexpr const char* kMainResults = "cmdMainResults";
inline constexpr const char* kFoodValued = "cmdFoodValued";
}  // namespace nutrient_analysis_controls

inline constexpr const char* kNoFoodValuedMessage = "ERROR:  No Food Item is Selected";

// The text under the list.
extern const char* const kNutrientAnalysisNote;

// The good-health value of each row, from the body-size factor `f` (average
// over actual weight): this screen's own targets, a copy that leaves the
// needs every other screen and forecast reads as they are.
PerNutrient<float> goodHealthValues(double f);

struct NutrientAnalysisView {
  std::string title;  // names the kind of change
  std::vector<std::string> lines;
};
NutrientAnalysisView nutrientAnalysisView(const Session& session);

// The list lines alone (the command line's --view nutrient-analysis).
std::vector<std::string> nutrientAnalysisLines(Session& session);

class NutrientAnalysisScreen : public AnalysisScreen {
 public:
  static constexpr ScreenId kId = ScreenId::NutrientAnalysis;

  NutrientAnalysisScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator,
                         TourScreen& tour);

  void prepare() override { calc10(); }
  void calc10();

  void dietAnalysisClicked();
  void diseasesClicked();
  void mainResultsClicked();
  void foodValuedClicked();  // "Nutrients of Food Valued"
};

}  // namespace quorvel
