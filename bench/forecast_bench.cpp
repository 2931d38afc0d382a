// Speed of the forecast: a full forecast (rate tables read, both passes from
// age 1) and a what-if recomputation (both passes from the present age), on
// synthetic tables of the shipped layout.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/life_table.h"
#include "shell/session.h"
#include "tests/core/synthetic_rate_tables.h"
#include "ui/scripted_ui.h"

namespace quorvel {
namespace {

class ForecastSetup {
 public:
  ForecastSetup() {
    std::filesystem::create_directories(folder_);
    testing::writeTypicalTables(folder_);
    session.DataFolder = folder_;
    session.CurrentUserNumber = 1;
    session.CurrentUser.slotInUse = 1;
    session.CurrentUser.sexCode.assign("F");
    session.CurrentUser.ageNow = 50;
    session.CurrentUser.heightIn = 64;
    session.CurrentUser.weightLb = 143;
  }
  ~ForecastSetup() { std::filesystem::remove_all(folder_); }

  ForecastOutcome run() { return calclife(session, *engine, diet, ui); }

  Session session;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  ForecastDiet diet;
  ui::ScriptedUi ui;

 private:
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() / "quorvel-bench-forecast";
};

void BM_FullForecast(benchmark::State& state) {
  ForecastSetup setup;
  for (auto _ : state) {
    setup.session.WhatIfMode = 0;
    benchmark::DoNotOptimize(setup.run());
  }
}
BENCHMARK(BM_FullForecast);

void BM_WhatIfRecomputation(benchmark::State& state) {
  ForecastSetup setup;
  if (setup.run().end != ForecastEnd::Complete) state.SkipWithError("full forecast failed");
  for (auto _ : state) benchmark::DoNotOptimize(setup.run());  // WhatIfMode stays 1
}
BENCHMARK(BM_WhatIfRecomputation);

}  // namespace
}  // namespace quorvel
