// Speed of the results screen as a person meets it: from "Compute Outlook Now"
// on a what-if screen (the results screen opened again in what-if mode) to the
// list, the Well-Days lines and the three charts' series ready to draw. A
// frame of the display is 16 ms. On the shipped data, the demo man of 50.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/demo_session.h"
#include "results/results_screen.h"
#include "ui/scripted_ui.h"

namespace quorvel {
namespace {

class StayingNavigator : public Navigator {
 public:
  void open(ScreenId) override {}
  void hide(ScreenId) override {}
};

void BM_WhatIfToResultsAndCharts(benchmark::State& state) {
  bench::DemoManSession demo("quorvel-bench-results");
  Session& session = demo.session;
  if (!demo.opened) state.SkipWithError("no demo file");
  ui::ScriptedUi ui;
  ui::FakeForm form;
  ui::FakeForm tourForm;
  StayingNavigator navigator;
  TourScreen tour{session, ui, tourForm, navigator};
  ResultsScreen screen{session, ui, form, navigator, tour};
  screen.prepare();  // the first forecast, in full
  if (session.WhatIfMode != 1 || form.chart(results_charts::kSurvival).series.size() != 3) {
    state.SkipWithError("the first forecast gave no charts");
  }
  for (auto _ : state) {
    screen.prepare();  // a recomputation from the present age, then the display
    benchmark::DoNotOptimize(form.chart(results_charts::kChanges));
  }
}
BENCHMARK(BM_WhatIfToResultsAndCharts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel
