// Speed of the forecast: a full forecast (both passes, age 1 to 110), the same
// with its input read from the data folder first, and a what-if
// recomputation (both passes from the present age), on synthetic tables of
// the shipped layout; and a full forecast as the program runs it for the demo
// man on the shipped data, from his typical diet to the factor and nutrient
// tables taken into the session.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "bench/demo_session.h"
#include "engine/life_table.h"
#include "results/forecast_run.h"
#include "shell/session.h"
#include "tests/core/synthetic_rate_tables.h"

namespace quorvel {
namespace {

class ForecastSetup {
 public:
  ForecastSetup() {
    std::filesystem::create_directories(folder_);
    testing::writeTypicalTables(folder_);
    session.DataFolder = folder_;
    session.ShippedFolder = folder_;  // the typical tables stand in for the shipped ones
    session.CurrentUserNumber = 1;
    session.CurrentUser.slotInUse = 1;
    session.CurrentUser.sexCode.assign("F");
    session.CurrentUser.ageNow = 50;
    session.CurrentUser.heightIn = 64;
    session.CurrentUser.weightLb = 143;
    session.ForecastWithoutDiet = true;  // no diet file in the folder
  }
  ~ForecastSetup() { std::filesystem::remove_all(folder_); }

  PreparedForecast prepare() { return prepareForecastInput(session); }

  Session session;

 private:
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() / "quorvel-bench-forecast";
};

void BM_FullForecast(benchmark::State& state) {
  ForecastSetup setup;
  const PreparedForecast prepared = setup.prepare();
  if (runForecast(prepared.input).End != ForecastEnd::Complete) {
    state.SkipWithError("full forecast failed");
  }
  for (auto _ : state) benchmark::DoNotOptimize(runForecast(prepared.input));
}
BENCHMARK(BM_FullForecast);

void BM_FullForecastReadingInput(benchmark::State& state) {
  ForecastSetup setup;
  for (auto _ : state) benchmark::DoNotOptimize(runForecast(setup.prepare().input));
}
BENCHMARK(BM_FullForecastReadingInput);

void BM_WhatIfRecomputation(benchmark::State& state) {
  ForecastSetup setup;
  PreparedForecast prepared = setup.prepare();
  const ForecastResult full = runForecast(prepared.input);
  if (full.End != ForecastEnd::Complete) state.SkipWithError("full forecast failed");
  // As the results screen asks for it: the past and the age ahead of the full forecast.
  prepared.input.StartFrom = full.Snapshot;
  prepared.input.AgeAhead = full.Forecast.Scope.AgeAhead;
  if (runForecast(prepared.input).End != ForecastEnd::Complete) {
    state.SkipWithError("recomputation failed");
  }
  for (auto _ : state) benchmark::DoNotOptimize(runForecast(prepared.input));
}
BENCHMARK(BM_WhatIfRecomputation);

void BM_FullForecastOfTheDemoMan(benchmark::State& state) {
  bench::DemoManSession demo("quorvel-bench-demo-forecast");
  Session& session = demo.session;
  if (!demo.opened) state.SkipWithError("no demo file");
  preparePersonForForecast(session);
  for (auto _ : state) {
    session.WhatIfMode = 0;  // in full every time, as "Compute Results from Data Entered " runs it
    const ForecastOutcome outcome = forecastNow(session);
    if (outcome.end != ForecastEnd::Complete || !session.Analysis.Filled) {
      state.SkipWithError("the forecast gave no results");
      break;
    }
  }
}
BENCHMARK(BM_FullForecastOfTheDemoMan);

}  // namespace
}  // namespace quorvel
