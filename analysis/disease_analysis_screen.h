// The disease analysis of a diet change (FormDiseaseAnalysis): for each major
// disease, the percent change of its risk from the first diet to the changed
// one, and the Well-Days that change accounts for.
//
// With T the total change of the nutrient Well-Days (first less changed) and
// x(c) = (changed risk - first risk) / first risk, disease c accounts for
//   w(c) x T / sum of w,  w(c) = CauseWeight(c) x x(c),
// so the diseases add up to T. When the weighted changes sum to nearly 0
// (below 1e-9, or cancel out to 1e-5 of their size), every disease gets 0.
#pragma once

#include <string>
#include <vector>

#include "analysis/analysis_screen.h"
#include "engine/cause_arrays.h"
#include "shell/session.h"
#include "shell/tour_screen.h"
#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel {

namespace disease_analysis_controls {
inline constexpr const char* kList = "lstDiseaseChanges";
inline constexpr const char* kNutrientAnalysis = "cmdNutrientAnalysis";
inline constexpr const char* kDietAnalysis = "cmdDietAnalysis";
}  // namespace disease_analysis_controls

inline constexpr const char* kDiseaseAnalysisTitle =
    "CHANGES in RISKS of MAJOR DISEASE from a DIET CHANGE";

// Each disease's relative change (fraction; 0 when the first risk is 0) and
// the Well-Days it accounts for out of `total`.
struct DiseaseChanges {
  PerCause<double> relativeChange{};
  PerCause<double> wellDays{};
};
DiseaseChanges diseaseChanges(const PerCause<float>& first, const PerCause<float>& changed,
                              const PerCause<double>& causeWeight, double total);

struct DiseaseAnalysisView {
  std::string title;
  std::vector<std::string> lines;
  DiseaseChanges changes;
};
DiseaseAnalysisView diseaseAnalysisView(const Session& session);

// The list lines alone (the command line's --view disease-analysis).
std::vector<std::string> diseaseAnalysisLines(Session& session);

class DiseaseAnalysisScreen : public AnalysisScreen {
 public:
  static constexpr ScreenId kId = ScreenId::DiseaseAnalysis;

  DiseaseAnalysisScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator,
                        TourScreen& tour);

  void prepare() override { calc13(); }
  void calc13();

  void nutrientAnalysisClicked();  // "See Nutrient Analysis"
  void dietAnalysisClicked();      // "Return to Diet Analysis"
};

}  // namespace quorvel
