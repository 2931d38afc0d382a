// The charts of the results screen, built from a finished forecast beside the
// fixed-pitch list (never instead of it):
//   - the survival curve from the present age to 110, in percent alive given
//     alive now: with the habits as entered, with good habits, and for the
//     program's average person of the same sex and age (the demo person);
//   - the chances of getting each disease to the age ahead, now and with good
//     habits, largest first;
//   - what each change of habit would bring, largest first: Well-Days for all
//     diseases together, the percent share of the possible improvement for a
//     single disease.
// Pure functions: the screen draws them, the report prints them, tests read them.
#pragma once

#include <optional>
#include <vector>

#include "engine/cause_arrays.h"
#include "ui/chart.h"

namespace quorvel {

struct Session;
struct Engine;

// Object names of the results window's chart views.
namespace results_charts {
inline constexpr const char* kTabs = "tabResults";
inline constexpr const char* kSurvival = "chartSurvival";
inline constexpr const char* kRisks = "chartRisks";
inline constexpr const char* kChanges = "chartChanges";
}  // namespace results_charts

// The average person's survival from their present age, indexed by age like
// Engine::SurvivalTo110Now (fraction alive at the end of each year, given
// alive at `ageNow`).
struct AverageSurvival {
  bool female = false;
  int ageNow = 0;
  PerAge<float> survival{};
};

// The forecast of the average person (the demo person of that sex) at
// `ageNow`, with the typical diet, read from the session's shipped folder on a
// session of its own: nothing of `session` changes. Nothing when it could not
// run.
std::optional<AverageSurvival> averagePersonSurvival(const Session& session, bool female,
                                                     int ageNow);

// At most this many diseases are drawn as bars.
inline constexpr int kMostRiskBars = 8;

// `complete` false after an overflow: the curves and bars give way to a note.
// `average` is drawn when it is of the same present age.
ui::Chart survivalChart(const Engine& e, int ageNow, bool complete,
                        const std::optional<AverageSurvival>& average);
ui::Chart diseaseRiskChart(const Session& s, const Engine& e, bool complete);
// `kind` a view kind of benefit_views.h (view_kind::kAllDiseases for Well-Days).
ui::Chart habitChangeChart(const Engine& e, int kind, bool female, bool complete);

// The age, by linear interpolation between the curve's points, at which the
// series falls to `level` (percent); nothing when it stays above it.
std::optional<double> crossingAge(const ui::ChartSeries& series, double level);

}  // namespace quorvel
