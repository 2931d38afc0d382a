#include "engine/rate_tables.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "records/record_file.h"

namespace quorvel {

namespace fs = std::filesystem;

namespace {

constexpr double kPerPerson = 0.00001;  // rates in the files are per 100,000 persons
constexpr float kMostPer100k = 100000;  // no rate can exceed every person of the age

Status missing(std::string_view what, const std::string& name, const fs::path& folder) {
  return Status::Error("The " + std::string(what) + " table " + name + " is missing from " +
                       folder.string() + ". The forecast cannot be computed without it.");
}

Status damaged(std::string_view what, const std::string& name, const fs::path& folder,
               const std::string& why) {
  return Status::Error("The " + std::string(what) + " table " + name + " in " + folder.string() +
                       " is damaged: " + why + ". The forecast cannot be computed without it.");
}

bool plausibleRate(float rate) {
  return std::isfinite(rate) && rate >= 0 && rate <= kMostPer100k;
}

// Reads the 110 records of one table; never creates the file.
Status readTable(const fs::path& folder, std::string_view what, const std::string& name,
                 std::vector<RecordBytes>& records) {
  const RecordFile file(resolveDataFile(folder, name), kRateRecordSize);
  if (!file.exists()) return missing(what, name, folder);
  const std::uintmax_t length = file.length();
  if (length != kRateRecordSize * kRateTableAges) {
    return damaged(what, name, folder,
                   "it holds " + std::to_string(length) + " bytes instead of " +
                       std::to_string(kRateTableAges) + " records of " +
                       std::to_string(kRateRecordSize) + " bytes");
  }
  return file.readAll(kRateTableAges, records);
}

std::string badAge(int age) {
  return "the record of age " + std::to_string(age) +
         " holds a rate that is negative, above 100,000 or not a number";
}

RateRecordBytes fixedBytes(const RecordBytes& bytes) {
  RateRecordBytes fixed{};
  std::copy_n(bytes.begin(), fixed.size(), fixed.begin());
  return fixed;
}

Status loadDeathRates(const fs::path& folder, bool female, RateTables& tables) {
  const std::string name = deathRateFileName(female);
  std::vector<RecordBytes> records;
  const Status read = readTable(folder, "death-rate", name, records);
  if (!read.ok()) return read;
  for (int age = 1; age <= kLastAge; ++age) {
    const DeathRateRecord record = decodeDeathRateRecord(fixedBytes(records[age - 1]));
    for (int column = 1; column <= 16; ++column) {
      if (!plausibleRate(deathRateColumn(record, column))) {
        return damaged("death-rate", name, folder, badAge(age));
      }
    }
    tables.DeathRateTable[age] = record;
  }
  return Status::Ok();
}

Status loadIncidence(const fs::path& folder, bool female, RateTables& tables) {
  const std::string name = incidenceFileName(female);
  std::vector<RecordBytes> records;
  const Status read = readTable(folder, "incidence", name, records);
  if (!read.ok()) return read;
  for (int age = 1; age <= kLastAge; ++age) {
    const IncidenceRecord record = decodeIncidenceRecord(fixedBytes(records[age - 1]));
    if (!std::all_of(record.cases.begin(), record.cases.end(), plausibleRate)) {
      return damaged("incidence", name, folder, badAge(age));
    }
    tables.IncidenceRateTable[age] = record;
  }
  return Status::Ok();
}

// Causes 1..13 straight from their columns; osteoporosis (14) from the hip
// fracture model, its deaths taken out of all other disease (15); accidents.
void buildTableCauses(const RateTables& tables, bool female, int age, AverageRates& rates) {
  const DeathRateRecord& deaths = tables.DeathRateTable[age];
  const IncidenceRecord& cases = tables.IncidenceRateTable[age];
  for (int c = 1; c <= cause::kDementia; ++c) {
    rates.AverageDeathRate[c][age] = kPerPerson * deathRateColumn(deaths, c);
    rates.AverageIncidence[c][age] = static_cast<float>(kPerPerson * cases.cases[c - 1]);
  }
  const float osteoCases = static_cast<float>(0.85 * osteoporosisModel(age, female));
  rates.AverageIncidence[cause::kOsteoporosis][age] = osteoCases;
  rates.AverageDeathRate[cause::kOsteoporosis][age] = 0.2 * osteoCases;
  // May be negative where the table's other-disease rate is below the modelled
  // osteoporosis deaths; it enters the life table as it is.
  const double otherDeaths = kPerPerson * deaths.allOtherDisease - 0.2 * osteoCases;
  rates.AverageDeathRate[cause::kAllOtherDisease][age] = otherDeaths;
  rates.AverageIncidence[cause::kAllOtherDisease][age] = static_cast<float>(1.9 * otherDeaths);
  rates.AverageDeathRate[cause::kMotorVehicle][age] = kPerPerson * deaths.motorVehicle;
  rates.AverageDeathRate[cause::kOtherAccidents][age] = kPerPerson * deaths.otherAccidents;
  rates.AverageIncidence[cause::kMotorVehicle][age] = 0;
  rates.AverageIncidence[cause::kOtherAccidents][age] = 0;
  rates.AverageIncidence[cause::kArthritis][age] = 0;
  rates.AverageIncidence[cause::kMacularDegeneration][age] = 0;
}

// Yearly incidence from the rise of the prevalence curve (percent a year x 0.01).
void buildModelledDiseases(bool female, int age, AverageRates& rates) {
  constexpr double kArthritisFloor = 0.003;
  constexpr double kMacularCeiling = 0.02;
  rates.ArthritisIncidence[age] =
      age <= 20 ? 0
                : std::max(kArthritisFloor, (arthritisPrevalencePct(age, female) -
                                             arthritisPrevalencePct(age - 1, female)) *
                                                0.01);
  rates.MacularIncidence[age] =
      age <= 1
          ? 0
          : std::min(
                kMacularCeiling,
                (macularPrevalencePct(age, female) - macularPrevalencePct(age - 1, female)) * 0.01);
}

}  // namespace

std::string deathRateFileName(bool female) {
  return female ? "adjdthrates02F" : "adjdthrates02M";
}

std::string incidenceFileName(bool female) {
  return female ? "incrates02F" : "incrates02M";
}

Status loadRateTables(const fs::path& folder, bool female, RateTables& tables) {
  const Status deaths = loadDeathRates(folder, female, tables);
  if (!deaths.ok()) return deaths;
  return loadIncidence(folder, female, tables);
}

void buildAverageRates(const RateTables& tables, bool female, AverageRates& rates) {
  for (int age = 1; age <= kLastAge; ++age) {
    buildTableCauses(tables, female, age, rates);
    buildModelledDiseases(female, age, rates);
  }
  for (int c = 1; c <= kLastIncidenceFromDeaths; ++c) {
    for (int age = 1; age <= kLastAge; ++age) {
      const double deaths = rates.AverageDeathRate[c][age];
      rates.IncidencePerDeath[c][age] = deaths > 0 ? rates.AverageIncidence[c][age] / deaths : 0;
    }
  }
  for (int age = 1; age <= kLastAge; ++age) {
    PerCause<float>& year = rates.StartOfYear[age];
    for (int c = 1; c <= kLastDeathCause; ++c) {
      year[c] = static_cast<float>(rates.AverageDeathRate[c][age]);
    }
    year[kLastDeathCause + 1] = static_cast<float>(rates.ArthritisIncidence[age]);
    year[kLastDeathCause + 2] = static_cast<float>(rates.MacularIncidence[age]);
  }
}

double osteoporosisModel(int age, bool female) {
  if (age < 50) return 0;
  const double k = female ? 5.9e-15 : 9.3e-15;
  const double p = female ? 9.0371 : 8.8431;
  return k * std::pow(age, p) / 100000;
}

double arthritisPrevalencePct(int age, bool female) {
  const double women = std::exp(5.427 * std::pow(age, 0.25) - 12.3 - 0.0148 * age);
  return female ? women : 0.6 * women;
}

double macularPrevalencePct(int age, bool female) {
  return female ? std::exp(0.1163 * age - 7.98) : std::exp(0.09524 * age - 6.2);
}

}  // namespace quorvel
