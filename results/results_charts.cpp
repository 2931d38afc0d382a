#include "results/results_charts.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "engine/demo_person.h"
#include "records/cp1252.h"
#include "records/fixed_text.h"
#include "records/number_picture.h"
#include "records/vb_number.h"
#include "results/benefit_views.h"
#include "results/forecast_run.h"
#include "shell/session.h"
#include "shell/user_store.h"

namespace quorvel {

namespace {

constexpr const char* kOverflowNote = "No chart: the forecast stopped before its end.";

// Percent alive given alive at `ageNow`: 100 at the present age, then the
// forecast's fraction at the end of each year to 110.
ui::ChartSeries survivalSeries(std::string name, const PerAge<float>& survival, int ageNow) {
  ui::ChartSeries series{std::move(name), {}};
  series.points.push_back({static_cast<double>(ageNow), 100.0});
  for (int age = ageNow + 1; age <= kLastAge; ++age) {
    const double alive = std::clamp(static_cast<double>(survival[age]), 0.0, 1.0);
    series.points.push_back({static_cast<double>(age), 100.0 * alive});
  }
  return series;
}

std::string causeLabel(const Engine& e, int cause) {
  return cp1252ToUtf8(trimBlanks(e.CauseNameList[cause]));
}

}  // namespace

std::optional<AverageSurvival> averagePersonSurvival(const Session& session, bool female,
                                                     int ageNow) {
  if (ageNow < 1 || ageNow >= kLastAge) return std::nullopt;
  Session demo;
  demo.DataFolder = session.DataFolder;
  demo.ShippedFolder = session.ShippedFolder;
  demo.Food = session.Food;  // the typical diet's foods, when already read
  demo.DemoMode = 1;
  demo.DemoAge = static_cast<uint8_t>(ageNow);
  demo.CurrentUserNumber = female ? kDemoWomanRecord : kDemoManRecord;
  if (!OpenUser(demo).ok() || demo.CurrentUser.ageNow == 0) return std::nullopt;
  // Ages of 10 or less stand for 50 in the demo list; the curve wants the age itself.
  applyDemoAge(demo.CurrentUser, ageNow);
  preparePersonForForecast(demo);
  const ForecastOutcome outcome = forecastNow(demo);
  if (outcome.end != ForecastEnd::Complete) return std::nullopt;
  return AverageSurvival{female, ageNow, demo.Forecast.SurvivalTo110Now};
}

ui::Chart survivalChart(const Engine& e, int ageNow, bool complete,
                        const std::optional<AverageSurvival>& average) {
  ui::Chart chart;
  chart.kind = ui::ChartKind::Lines;
  chart.title = "Chance of being alive at each age, from age " + std::to_string(ageNow);
  chart.xTitle = "Age";
  chart.yTitle = "% alive";
  chart.xMin = ageNow;
  chart.xMax = kLastAge;
  chart.yMin = 0;
  chart.yMax = 100;
  if (!complete || ageNow < 1 || ageNow >= kLastAge) {
    chart.note = kOverflowNote;
    return chart;
  }
  chart.series.push_back(survivalSeries("With your habits", e.SurvivalTo110Now, ageNow));
  chart.series.push_back(survivalSeries("With good habits", e.SurvivalTo110Good, ageNow));
  if (average && average->ageNow == ageNow) {
    chart.series.push_back(survivalSeries(std::string("Average ") +
                                              (average->female ? "woman" : "man") + " of " +
                                              std::to_string(ageNow),
                                          average->survival, ageNow));
  }
  return chart;
}

ui::Chart diseaseRiskChart(const Session& s, const Engine& e, bool complete) {
  ui::Chart chart;
  chart.kind = ui::ChartKind::Bars;
  chart.title = "% chance of getting each disease from age " +
                std::to_string(s.CurrentUser.ageNow) + " to age " + std::to_string(s.AgeAhead);
  chart.yTitle = "% chance";
  if (!complete) {
    chart.note = kOverflowNote;
    return chart;
  }
  if (!e.AheadReachedNow || s.AgeAhead > e.MedianDeathAge) {
    chart.note = "The age ahead is beyond the life expectancy: choose an earlier age.";
    return chart;
  }
  std::vector<int> causes(kLastCause);
  std::iota(causes.begin(), causes.end(), 1);
  std::stable_sort(causes.begin(), causes.end(),
                   [&e](int a, int b) { return e.IncidenceRiskNow[a] > e.IncidenceRiskNow[b]; });
  ui::ChartSeries now{"With your habits", {}};
  ui::ChartSeries good{"With good habits", {}};
  double largest = 0;
  for (int cause : causes) {
    const double risk = 100.0 * e.IncidenceRiskNow[cause];
    if (!(risk >= 0.05) || chart.categories.size() >= kMostRiskBars) break;
    const double better = 100.0 * e.IncidenceRiskGood[cause];
    chart.categories.push_back(causeLabel(e, cause));
    now.points.push_back({0, roundHalfEven(risk * 10) / 10});
    good.points.push_back({0, roundHalfEven(better * 10) / 10});
    largest = std::max({largest, risk, better});
  }
  if (chart.categories.empty()) {
    chart.note = "No disease reaches 0.1% by that age.";
    return chart;
  }
  chart.series = {std::move(now), std::move(good)};
  chart.yMax = std::ceil(largest * 1.15);
  return chart;
}

ui::Chart habitChangeChart(const Engine& e, int kind, bool female, bool complete) {
  const bool wellDays = kind == view_kind::kAllDiseases;
  ui::Chart chart;
  chart.kind = ui::ChartKind::Bars;
  chart.title = wellDays ? "Well-Days each change of habit could add"
                         : "Share of the possible improvement for " +
                               cp1252ToUtf8(viewHeading(kind, female)) + ", in %";
  chart.yTitle = wellDays ? "Well-Days" : "% of the benefit";
  const std::optional<FactorRange> range = viewRange(kind, female);
  if (!complete || !range) {
    chart.note = kOverflowNote;
    return chart;
  }
  const double gain = e.WellDaysGood - e.WellDaysNow;
  ui::ChartSeries bars{wellDays ? "Well-Days" : "% of the benefit", {}};
  double largest = 0;
  for (const ViewFactor& f : viewFactors(e, range->first, range->last)) {
    // Well-Days as the list rounds them, to the nearest ten; below 10 left out.
    const double value = wellDays ? 10 * roundHalfEven(gain * f.share / 1000.0)
                                  : roundHalfEven(static_cast<double>(f.share));
    if (wellDays ? value < 10 : value < 1) continue;
    // The factor's first sentence names it ("More Healthful Diet. See Diet Analysis").
    const std::string text = trimBlanks(f.text);
    chart.categories.push_back(cp1252ToUtf8(text.substr(0, text.find(". "))));
    bars.points.push_back({0, value});
    largest = std::max(largest, value);
  }
  if (chart.categories.empty()) {
    chart.note = trimBlanks(kNoFactorsLine);
    return chart;
  }
  chart.series.push_back(std::move(bars));
  chart.yMax = std::ceil(largest * 1.15);
  return chart;
}

std::optional<double> crossingAge(const ui::ChartSeries& series, double level) {
  for (std::size_t i = 1; i < series.points.size(); ++i) {
    const ui::ChartPoint& a = series.points[i - 1];
    const ui::ChartPoint& b = series.points[i];
    if (a.y >= level && b.y < level) return a.x + (a.y - level) / (a.y - b.y) * (b.x - a.x);
  }
  return std::nullopt;
}

}  // namespace quorvel
