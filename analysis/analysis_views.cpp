/*
 * Gives each analysis screen's list lines by view name, so the command line can print a screen
 * without a display. A table built once pairs each name with the function that makes its lines
 * from a session. Lookup walks the table in order and compares names without regard to case, and
 * the name list follows the same order.
 */
#include "analysis/analysis_views.h"

#include <algorithm>
#include <cctype>

#include "analysis/deficiency_screen.h"
#include "analysis/diet_summary.h"
#include "analysis/disease_analysis_screen.h"
#include "analysis/meal_screens.h"
#include "analysis/nutrient_analysis_screen.h"

namespace quorvel {

namespace {

using ViewLines = std::vector<std::string> (*)(Session&);

struct AnalysisView {
  std::string_view name;
  ViewLines lines;
};

// One line per view (the name as typed after --view, the function making its lines).
const std::vector<AnalysisView>& views() {
  // Built on the first call and kept for the program's life; its order is the order
  // analysisViewNames reports.
  static const std::vector<AnalysisView> kViews = {
      {"deficiencies", &deficiencyLines},
      {"nutrient-analysis", &nutrientAnalysisLines},
      {"disease-analysis", &diseaseAnalysisLines},
      {"summary", &dietSummaryLines},
      {"fats", &fatsScreenLines},
      {"vitamins", &vitaminScreenLines},
      {"minerals", &mineralScreenLines},
      // analysis views: end of list
  };
  return kViews;
}

// The four-iterator std::equal returns false when the lengths differ; the cast to unsigned char
// keeps std::tolower defined for bytes above 127.
bool sameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::optional<std::vector<std::string>> analysisViewLines(Session& session, std::string_view name) {
  for (const AnalysisView& view : views()) {
    // The first matching entry wins, and only its line function is run on the session.
    if (sameName(view.name, name)) return view.lines(session);
  }
  return std::nullopt;
}

std::vector<std::string_view> analysisViewNames() {
  std::vector<std::string_view> names;
  for (const AnalysisView& view : views()) names.push_back(view.name);
  return names;
}

}  // namespace quorvel
