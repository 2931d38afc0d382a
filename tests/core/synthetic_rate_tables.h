// Small rate tables written into a test folder, in the layout of the shipped
// death-rate and incidence files. The typical tables follow a Gompertz-Makeham
// curve of yearly deaths split among the causes by fixed shares, with twice as
// many new cases as deaths; a median death age near 80 results. Shared by the
// engine tests and the forecast benchmark; no test framework needed.
#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/rate_tables.h"
#include "records/record_file.h"

namespace quorvel::testing {

using DeathRow = std::function<DeathRateRecord(int age)>;
using IncidenceRow = std::function<IncidenceRecord(int age)>;

inline void writeRateFile(const std::filesystem::path& path,
                          const std::function<RateRecordBytes(int age)>& row) {
  std::vector<RecordBytes> records;
  for (int age = 1; age <= kRateTableAges; ++age) {
    const RateRecordBytes bytes = row(age);
    records.emplace_back(bytes.begin(), bytes.end());
  }
  (void)RecordFile(path, kRateRecordSize).rewrite(records);
}

inline void writeRateTables(const std::filesystem::path& folder, bool female,
                            const DeathRow& deaths, const IncidenceRow& cases) {
  writeRateFile(folder / deathRateFileName(female),
                [&](int age) { return encodeDeathRateRecord(deaths(age)); });
  writeRateFile(folder / incidenceFileName(female),
                [&](int age) { return encodeIncidenceRecord(cases(age)); });
}

// Yearly deaths per 100,000: 40 + 2 e^(0.095 age) for men, three quarters of the
// age-rising part for women, times `scale`, at most half of those alive;
// shared among the causes.
inline DeathRateRecord typicalDeathRates(int age, bool female, double scale = 1) {
  const double rising = scale * (40 + (female ? 1.5 : 2.0) * std::exp(0.095 * age));
  const double total = std::min(rising, 50000.0);
  const auto share = [&](double part) { return static_cast<float>(part * total); };
  DeathRateRecord r;
  r.heartDisease = share(0.25);
  r.stroke = share(0.06);
  r.lungCancer = share(0.06);
  r.digestiveCancer = share(0.03);
  r.breastCancer = share(female ? 0.02 : 0.002);
  r.colorectalCancer = share(0.02);
  r.prostateOrGenitalCancer = share(0.02);
  r.otherCancer = share(0.07);
  r.respiratoryDisease = share(0.06);
  r.diabetes = share(0.03);
  r.fluPneumonia = share(0.02);
  r.kidneyDisease = share(0.02);
  r.dementia = share(age > 60 ? 0.06 : 0.01);
  r.allOtherDisease = share(0.22);
  r.motorVehicle = share(0.01);
  r.otherAccidents = share(0.048);
  return r;
}

// Twice the deaths of causes 1..13 up to 70, falling to as many as the deaths at
// 100 (in the very old most cases are fatal).
inline IncidenceRecord typicalIncidence(int age, bool female, double scale = 1) {
  const DeathRateRecord deaths = typicalDeathRates(age, female, scale);
  const double ratio = 2 - std::clamp((age - 70) / 30.0, 0.0, 1.0);
  IncidenceRecord r;
  for (int c = 1; c <= 13; ++c) {
    r.cases[c - 1] = static_cast<float>(ratio * deathRateColumn(deaths, c));
  }
  return r;
}

inline void writeTypicalTables(const std::filesystem::path& folder, double scale = 1) {
  for (const bool female : {false, true}) {
    writeRateTables(
        folder, female, [&](int age) { return typicalDeathRates(age, female, scale); },
        [&](int age) { return typicalIncidence(age, female, scale); });
  }
}

}  // namespace quorvel::testing
