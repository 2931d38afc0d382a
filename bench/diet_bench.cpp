// Speed of the diet screens over years of diets: reading a household's diet
// file (every time the diet choice is prepared), averaging a year of daily
// diets, and the check screen's totals of a full 200-line diet.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "diet/diet_file.h"
#include "diet/diet_totals.h"
#include "diet/stored_diets.h"
#include "shell/session.h"

namespace quorvel {
namespace {

constexpr int kLinesPerDiet = 25;

// A library of 380 foods with plausible amounts, and a diet file of `diets`
// daily diets of 25 lines each (ten years of daily entries is 3,650 diets).
class DietSetup {
 public:
  explicit DietSetup(int diets) {
    std::filesystem::create_directories(folder_);
    session.DataFolder = folder_;
    session.UserFileNumber = 1;
    session.AverageCalories = 2200;
    FoodLibrary& food = session.Food;
    food.FoodCount = 380;
    food.FoodTable.assign(381, FoodRecord{});
    food.FoodDisplayNames.assign(381, "FOOD");
    for (int n = 1; n <= 380; ++n) {
      FoodRecord& f = food.FoodTable[static_cast<std::size_t>(n)];
      f.calories = static_cast<int16_t>(50 + n % 300);
      f.totalFatG = static_cast<float>(n % 20);
      f.carbohydrateG = static_cast<float>(n % 40);
      f.proteinG = static_cast<float>(n % 15);
      f.sodiumMg = static_cast<int16_t>(n * 3);
    }
    std::vector<DietLine> lines;
    for (int d = 1; d <= diets; ++d) {
      for (int i = 0; i < kLinesPerDiet; ++i) {
        DietLine line;
        line.lineName.assign("FOOD");
        line.portions = 1.5f;
        line.foodNumber = static_cast<int16_t>(1 + (d * 7 + i * 13) % 370);
        line.meal = static_cast<int16_t>(1 + i % 4);
        line.dailyDietNo = static_cast<int16_t>(d);
        lines.push_back(line);
      }
    }
    std::filesystem::remove(folder_ / "Dietuser1");
    if (!appendDietLines(userDietFile(folder_, 1), lines).ok()) std::abort();
  }
  ~DietSetup() { std::filesystem::remove_all(folder_); }

  Session session;

 private:
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() / "quorvel-bench-diet";
};

void BM_LoadDietFile(benchmark::State& state) {
  DietSetup setup(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(loadDietFile(setup.session));
  state.SetItemsProcessed(state.iterations() * state.range(0) * kLinesPerDiet);
}
BENCHMARK(BM_LoadDietFile)->Arg(365)->Arg(3650);

void BM_ViewYearAverage(benchmark::State& state) {
  DietSetup setup(3650);
  DietViewChoice choice;
  choice.optionChosen = true;
  choice.dailyFirst = 1;
  choice.dailyLast = 365;
  for (auto _ : state) benchmark::DoNotOptimize(viewDiets(setup.session, choice));
}
BENCHMARK(BM_ViewYearAverage);

void BM_TotalsOfAFullDiet(benchmark::State& state) {
  DietSetup setup(8);  // 200 lines
  DietViewChoice choice;
  choice.optionChosen = true;
  choice.dailyFirst = 1;
  choice.dailyLast = 8;
  if (!viewDiets(setup.session, choice).status.ok()) state.SkipWithError("view failed");
  for (auto _ : state) {
    computeDietTotals(setup.session);
    benchmark::DoNotOptimize(setup.session.Diet.DietTotals);
  }
}
BENCHMARK(BM_TotalsOfAFullDiet);

}  // namespace
}  // namespace quorvel
