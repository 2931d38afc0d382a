// The average person's yearly rates. Two read-only files per sex, one 64-byte
// record per year of age 1..110 (layouts in records/rate_record.h):
// "adjdthrates02F"/"adjdthrates02M" hold deaths and "incrates02F"/"incrates02M"
// new cases, per 100,000 persons of that age and sex in one year. From them and
// three built-in age models (osteoporosis, arthritis, macular degeneration)
// the engine builds the average-rate arrays that the life table multiplies by
// the user's risk multipliers.
#pragma once

#include <filesystem>
#include <string>

#include "engine/cause_arrays.h"
#include "records/rate_record.h"
#include "records/status.h"

namespace quorvel {

std::string deathRateFileName(bool female);  // "adjdthrates02F" or "adjdthrates02M"
std::string incidenceFileName(bool female);  // "incrates02F" or "incrates02M"

// The two tables of one sex as read; entry 0 unused.
struct RateTables {
  PerAge<DeathRateRecord> DeathRateTable{};
  PerAge<IncidenceRecord> IncidenceRateTable{};
};

// Yearly probabilities of the average person of one sex.
// Causes 1..15 take their incidence from their death rate.
inline constexpr int kLastIncidenceFromDeaths = 15;

struct AverageRates {
  // Chance of dying of cause 1..17 during the year of each age.
  std::array<PerAge<double>, kLastDeathCause + 1> AverageDeathRate{};
  // Chance of first getting cause 1..19 during that year. Causes 16..19 stay 0
  // here: the life table takes accidents from the death rate and arthritis and
  // macular degeneration from their own arrays.
  std::array<PerAge<float>, kLastCause + 1> AverageIncidence{};
  PerAge<double> ArthritisIncidence{};
  PerAge<double> MacularIncidence{};
  // New cases of cause 1..15 for each death of it, AverageIncidence /
  // AverageDeathRate (0 where the death rate is not above 0): the person's
  // incidence is their death rate of the cause times this. Worked out once
  // here rather than divided out every year of every pass.
  std::array<PerAge<double>, kLastIncidenceFromDeaths + 1> IncidencePerDeath{};
  // The year's rates as the life table starts each year from them, by age:
  // the death rates of causes 1..17 in Single, then the arthritis (18) and
  // macular degeneration (19) incidences.
  PerAge<PerCause<float>> StartOfYear{};
};

// Reads both tables of the sex from `folder` (names matched without regard to
// letter case). A missing table, one that is not exactly 110 records long, or
// one with a negative, non-finite or impossible (above 100,000) rate stops with
// a message that names the table; nothing is created or written.
Status loadRateTables(const std::filesystem::path& folder, bool female, RateTables& tables);

// Fills every array of `rates` from the tables and the age models.
void buildAverageRates(const RateTables& tables, bool female, AverageRates& rates);

// Hip fractures per person in one year at `age`: 0 below 50, else k x age^p / 100,000.
double osteoporosisModel(int age, bool female);
// Prevalence of arthritis in percent at `age` (20..110).
double arthritisPrevalencePct(int age, bool female);
// Prevalence of macular degeneration in percent at `age`.
double macularPrevalencePct(int age, bool female);

}  // namespace quorvel
