// The rate tables: the input is one table file after a first byte that
// chooses it and the person forecast with it:
//   bit 0       the sex (1: the women's tables "...F")
//   bit 1       which table (1: new cases "incrates02", 0: deaths "adjdthrates02")
//   bits 2..7   the present age, 18 + (0..63)
// The other table of the sex is the shipped one. A table is either refused
// (not 110 records of 64 bytes, or a rate that is negative, above 100,000 or
// not a number) or read; the average rates built from it are finite, and a
// forecast of an average-sized person on it that runs to the end has finite
// results.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/rate_tables.h"
#include "fuzz/fuzz_support.h"
#include "records/rate_record.h"
#include "results/forecast_run.h"
#include "shell/session.h"

namespace quorvel::fuzz {
namespace {

namespace fs = std::filesystem;

std::string readShipped(const std::string& name) {
  std::ifstream in(fs::path(QUORVEL_FUZZ_SHARE_DIR) / name, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() != kRateRecordSize * kRateTableAges) broken("the shipped table can be read");
  return bytes;
}

// The shipped table of that sex and kind, read once.
const std::string& shippedTable(bool female, bool incidence) {
  static const std::string tables[2][2] = {
      {readShipped(deathRateFileName(false)), readShipped(incidenceFileName(false))},
      {readShipped(deathRateFileName(true)), readShipped(incidenceFileName(true))}};
  return tables[female ? 1 : 0][incidence ? 1 : 0];
}

// True when every rate of the table in `bytes` is one the reader accepts.
bool allRatesPlausible(std::string_view bytes, bool incidence) {
  const auto plausible = [](float rate) {
    return std::isfinite(rate) && rate >= 0 && rate <= 100000;
  };
  for (int age = 1; age <= kRateTableAges; ++age) {
    RateRecordBytes record{};
    std::copy_n(bytes.begin() + (age - 1) * static_cast<long>(kRateRecordSize), kRateRecordSize,
                record.begin());
    if (incidence) {
      const IncidenceRecord cases = decodeIncidenceRecord(record);
      if (!std::all_of(cases.cases.begin(), cases.cases.end(), plausible)) return false;
    } else {
      const DeathRateRecord deaths = decodeDeathRateRecord(record);
      for (int column = 1; column <= 16; ++column) {
        if (!plausible(deathRateColumn(deaths, column))) return false;
      }
    }
  }
  return true;
}

template <typename Array>
bool allFinite(const Array& values) {
  return std::all_of(values.begin(), values.end(), [](auto v) { return std::isfinite(v); });
}

void checkAverageRates(const RateTables& tables, bool female) {
  auto rates = std::make_unique<AverageRates>();
  buildAverageRates(tables, female, *rates);
  for (const auto& perAge : rates->AverageDeathRate) {
    check(allFinite(perAge), "the average death rates are finite");
  }
  for (const auto& perAge : rates->AverageIncidence) {
    check(allFinite(perAge), "the average incidence is finite");
  }
  check(allFinite(rates->ArthritisIncidence) && allFinite(rates->MacularIncidence),
        "the modelled incidence is finite");
}

void checkForecast(const fs::path& folder, bool female, int age) {
  Session session;
  session.DataFolder = scratchSubfolder("data");
  session.ShippedFolder = folder;
  UserRecord& user = session.CurrentUser;
  user.sexCode.assign(female ? "F" : "M");
  user.ageNow = static_cast<uint8_t>(age);
  user.heightIn = female ? 64 : 69;
  user.weightLb = female ? 150 : 180;
  session.ForecastWithoutDiet = true;
  preparePersonForForecast(session);
  const PreparedForecast prepared = prepareForecastInput(session);
  check(prepared.status.ok(), "tables that were read once are read again");
  const ForecastResult result = runForecast(prepared.input);
  check(result.End == ForecastEnd::Complete || result.End == ForecastEnd::Overflow,
        "a forecast of an average-sized person runs");
  if (result.End != ForecastEnd::Complete) return;
  const Engine& e = result.Forecast;
  check(std::isfinite(e.MedianDeathAge) && std::isfinite(e.MedianDeathAgeGood),
        "the median ages at death are finite");
  check(e.MedianDeathAge >= 0 && e.MedianDeathAge <= kLastAge,
        "the median age at death lies within the life table");
  check(std::isfinite(e.WellDaysNow), "the Well-Days are finite");
  check(allFinite(e.IncidenceRiskNow) && allFinite(e.DeathRiskNow) &&
            allFinite(e.IncidenceRiskGood) && allFinite(e.DeathRiskGood),
        "the risks to the age ahead are finite");
  check(allFinite(e.LifetimeIncidenceRiskNow) && allFinite(e.LifetimeDeathRiskNow),
        "the lifetime risks are finite");
  check(allFinite(e.IncidenceRiskTo110Now) && allFinite(e.DeathRiskTo110Now) &&
            allFinite(e.IncidenceRiskTo110Good) && allFinite(e.DeathRiskTo110Good),
        "the risks to 110 are finite");
  check(allFinite(e.SurvivalTo110Now) && allFinite(e.SurvivalTo110Good),
        "the survival curves are finite");
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorvel;
  if (size < 1 || size > fuzz::kMaxInputBytes) return 0;
  const bool female = (data[0] & 1) != 0;
  const bool incidence = (data[0] & 2) != 0;
  const int age = 18 + (data[0] >> 2);
  const std::string_view table(reinterpret_cast<const char*>(data + 1), size - 1);

  static const std::filesystem::path folder = fuzz::scratchSubfolder("rates");
  const std::string fuzzed = incidence ? incidenceFileName(female) : deathRateFileName(female);
  const std::string other = incidence ? deathRateFileName(female) : incidenceFileName(female);
  fuzz::writeFile(folder / fuzzed, table);
  fuzz::writeFile(folder / other, fuzz::shippedTable(female, !incidence));

  auto tables = std::make_unique<RateTables>();
  const Status loaded = loadRateTables(folder, female, *tables);
  const bool readable =
      table.size() == kRateRecordSize * kRateTableAges && fuzz::allRatesPlausible(table, incidence);
  fuzz::check(loaded.ok() == readable,
              "a table is read exactly when it has 110 records of plausible rates");
  if (!loaded.ok()) return 0;
  fuzz::checkAverageRates(*tables, female);
  fuzz::checkForecast(folder, female, age);
  return 0;
}
