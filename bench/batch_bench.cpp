// Speed of quorvel-cli's batch forecasts: a generated batch file of 100,000
// varied people (sex, age, weight, height, smoking, blood pressure,
// cholesterol, exercise) run through "forecast --batch" as the command line
// runs it, with one and two workers, the output going nowhere. Reports the
// people forecast a second (items_per_second, wall-clock time).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <streambuf>
#include <string>
#include <vector>

#include "app/cli.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// Takes every character and keeps none.
class NullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// A batch file of `people` rows of every kind a household would give: each
// row's values drawn from plausible ranges with a fixed seed, so every run
// forecasts the same people. About one row in four gives exercise minutes,
// which the entry screens' rules then work out again.
class BatchSetup {
 public:
  explicit BatchSetup(int people)
      : folder_(fs::temp_directory_path() / ("quorvel-bench-batch-" + std::to_string(people))),
        batch_(folder_ / "people.csv") {
    fs::create_directories(folder_ / "data");
    std::ofstream file(batch_, std::ios::binary);
    file << "sexCode,ageNow,weightLb,heightIn,cigarettesPerDay,everSmoked,ageStartedSmoking,"
            "systolicBP,diastolicBP,walkMinutes,walkPace,aspirinPerWeek,sleepHours\n";
    std::mt19937 random(20240613);
    const auto draw = [&random](int low, int high) {
      return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int row = 0; row < people; ++row) {
      const bool female = draw(0, 1) == 1;
      const int age = draw(18, 95);
      const bool smokes = draw(0, 4) == 0;
      file << (female ? 'F' : 'M') << ',' << age << ',' << draw(female ? 100 : 130, 300) << ','
           << draw(female ? 58 : 62, female ? 70 : 76) << ',' << (smokes ? draw(5, 40) : 0) << ','
           << (smokes ? -1 : 0) << ',' << (smokes ? draw(14, 25) : 0) << ',' << draw(100, 180)
           << ',' << draw(60, 110) << ',';
      if (draw(0, 3) == 0) file << draw(10, 90) << ',' << draw(1, 4);
      file << ',' << draw(0, 7) << ',' << draw(5, 9) << '\n';
    }
  }
  ~BatchSetup() {
    std::error_code error;
    fs::remove_all(folder_, error);
  }

  // The command line of the run, as quorvel-cli takes it.
  std::vector<std::string> args(const std::string& format, int jobs) const {
    return {"forecast",           "--batch",    batch_.string(),
            "--format",           format,       "--jobs",
            std::to_string(jobs), "--data-dir", (folder_ / "data").string()};
  }

 private:
  fs::path folder_;
  fs::path batch_;
};

// The program path tells the command line where the shipped files are: the
// benchmark is built beside quorvel-cli.
std::string programPath() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string("quorvel_bench") : self.string();
}

void runBatch(benchmark::State& state, const std::string& format, int people) {
  const BatchSetup setup(people);
  const int jobs = static_cast<int>(state.range(0));
  NullBuffer nothing;
  std::ostream out(&nothing);
  std::ostream err(&nothing);
  const std::vector<std::string> args = setup.args(format, jobs);
  for (auto _ : state) {
    if (cli::runCli(args, programPath(), out, err) != 0) {
      state.SkipWithError("the batch run failed");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * people);
}

// The CSV of a batch: the lightest output, so the forecast itself shows.
void BM_BatchCsv100k(benchmark::State& state) {
  runBatch(state, "csv", 100'000);
}
BENCHMARK(BM_BatchCsv100k)->Arg(1)->Arg(2)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// One JSON line a person: each line is about 25 kB, so fewer people.
void BM_BatchJsonl20k(benchmark::State& state) {
  runBatch(state, "jsonl", 20'000);
}
BENCHMARK(BM_BatchJsonl20k)->Arg(1)->Arg(2)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quorvel
