// The deficiency screen (Formdietanalysis): the 15 diet factors of the
// nutrient table from the largest gain in Well-Days to the smallest, with the
// diet's and the healthful values, and, while a change is valued, how the
// changed diet compares with the first. Leads to the single-nutrient views,
// the nutrient and disease analyses, the diet summary and back to diet entry.
#pragma once

#include <string>
#include <vector>

#include "analysis/analysis_screen.h"
#include "shell/session.h"
#include "shell/tour_screen.h"
#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel {

namespace deficiency_controls {
inline constexpr const char* kList = "lstDeficiencies";
inline constexpr const char* kNote = "lblNote";
inline constexpr const char* kAntioxidants = "cmdAntioxidants";
inline constexpr const char* kCalcium = "cmdCalcium";
inline constexpr const char* kMagnesium = "cmdMagnesium";
inline constexpr const char* kCholesterol = "cmdCholesterol";
inline constexpr const char* kFiber = "cmdFiber";
inline constexpr const char* kSatFat = "cmdSatFat";
inline constexpr const char* kTransFat = "cmdTransFat";
inline constexpr const char* kFolicAcid = "cmdFolicAcid";
inline constexpr const char* kGlycemic = "cmdGlycemic";
inline constexpr const char* kLutein = "cmdLutein";
inline constexpr const char* kLycopene = "cmdLycopene";
inline constexpr const char* kOmega3 = "cmdOmega3";
inline constexpr const char* kPotassium = "cmdPotassium";
inline constexpr const char* kSodium = "cmdSodium";
inline constexpr const char* kBodyWeight = "cmdBodyWeight";
inline constexpr const char* kMainResults = "cmdMainResults";
inline constexpr const char* kNutrientAnalysis = "cmdNutrientAnalysis";
inline constexpr const char* kDiseaseChanges = "cmdDiseaseChanges";
inline constexpr const char* kDietEntry = "cmdDietEntry";
inline constexpr const char* kDietSummary = "cmdDietSummary";
inline constexpr const char* kHelpDiet = "cmdHelpDiet";  // kept hidden: no text behind it

// A nutrient button and the single-nutrient view it opens.
struct NutrientButton {
  const char* name;
  const char* caption;
  ScreenId view;
};
inline constexpr NutrientButton kNutrientButtons[] = {
    {kAntioxidants, "Antioxidants", ScreenId::AntioxidantView},
    {kCalcium, "Calcium", ScreenId::CalciumMagnesiumView},
    {kMagnesium, "Magnesium", ScreenId::CalciumMagnesiumView},
    {kCholesterol, "Cholesterol", ScreenId::DietCholesterolView},
    {kFiber, "Fiber", ScreenId::DietCholesterolView},
    {kSatFat, "Sat'd Fat", ScreenId::DietCholesterolView},
    {kTransFat, "Tranfat", ScreenId::DietCholesterolView},
    {kFolicAcid, "Folic Acid", ScreenId::FolicAcidView},
    {kGlycemic, "Glycemic", ScreenId::GlycemicView},
    {kLutein, "Lutein", ScreenId::LycopeneLuteinView},
    {kLycopene, "Lycopene", ScreenId::LycopeneLuteinView},
    {kOmega3, "Omega-3", ScreenId::Omega3View},
    {kPotassium, "Potassium", ScreenId::PotassiumSodiumView},
    {kSodium, "Sodium", ScreenId::PotassiumSodiumView},
    {kBodyWeight, "Body Weight", ScreenId::DietWeightView},
};
}  // namespace deficiency_controls

inline constexpr const char* kDeficiencyTitle =
    "WELL-DAYS of LIFE due to NUTRIENT DEFICIENCIES in DIET";

// The text under the list.
extern const char* const kDeficiencyNote;
// The list when no complete forecast has filled the nutrient table.
extern const char* const kNoNutrientTable;

// The list as the screen shows it: the heading lines, then one line per
// factor from the largest gain to the smallest. `mode` is the comparison
// shown (none when the two diets' potentials are equal).
struct DeficiencyView {
  DietCompare mode = DietCompare::None;
  std::vector<std::string> lines;
};
DeficiencyView deficiencyView(const Session& session);

// The list lines alone (the command line's --view deficiencies).
std::vector<std::string> deficiencyLines(Session& session);

class DeficiencyScreen : public AnalysisScreen {
 public:
  static constexpr ScreenId kId = ScreenId::Deficiency;

  DeficiencyScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator,
                   TourScreen& tour);

  void prepare() override { calc9(); }
  void calc9();

  void nutrientClicked(ScreenId view);
  void mainResultsClicked();
  void nutrientAnalysisClicked();
  void diseaseChangesClicked();
  void dietEntryClicked();
  void dietSummaryClicked();
};

}  // namespace quorvel
