// The forecast. It follows a population of people like the user from age 1
// to 110, one year at a time: each year the average person's chance of dying
// of and getting each cause, times the user's risk multipliers of that year,
// lowers survival by the deaths and adds up the cases. Every forecast runs
// twice, pass 1 with the habits as entered and pass 2 with good habits.
//
// One computation: an explicit input in, an explicit result out. It reads no
// file, shows no message and saves nothing; the caller reads the cholesterol
// history and the rate tables before, and shows the messages and saves the
// genetic factors after.
//
// A full forecast runs pass 1 from age 1 to the present age and keeps a copy
// of its whole state there (the snapshot). The future, from the year after the
// present age, always starts from a snapshot: the full forecast's own, or the
// one a recomputation is given. So a recomputation with nothing changed equals
// the full forecast, and two recomputations with the same entries are equal.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/body_size.h"
#include "engine/diet_compare.h"
#include "engine/engine.h"
#include "records/cholesterol_entry.h"
#include "records/status.h"
#include "records/user_record.h"

namespace quorvel {

inline constexpr const char* kAgeAheadMessage =
    "ERROR:  Age to Compute must be greater than present age";
inline constexpr const char* kOverflowMessage =
    "Program Overflow:  Probable entry error or entry of unrealistic conditions. Restart";

// The median age at death of people alive at exact age `ageNow` on the
// average rates alone (every risk multiplier 1), the years run and counted as
// a forecast runs them: the check that the tables and the engine's years line
// up with the life table they come from. kLastAge when survival stays above half.
double medianAgeOfAverageRates(std::shared_ptr<const AverageRates> rates, int ageNow);

// The whole state of a full forecast at the end of the year of the present
// age, before anything of the future is computed.
struct ForecastSnapshot {
  ForecastSnapshot() = default;
  explicit ForecastSnapshot(const Engine& state) : State(state) {}  // one copy, made in place

  Engine State;
};

struct ForecastInput {
  UserRecord Person;  // the record forecast: as saved, or a what-if trial
  ForecastDiet Diet;  // zeros: no diet (the engine's no-diet values)
  std::vector<CholesterolEntry> CholesterolHistory;  // as read; empty: none
  // The rate tables of the person's sex. A full forecast needs them; a
  // recomputation takes the average rates from its snapshot.
  std::shared_ptr<const RateTables> Rates;
  // The average rates built from Rates for the person's sex, when kept from
  // before (RateTableCache); unset, the forecast builds them.
  std::shared_ptr<const AverageRates> Average;
  BodySize Body;  // derived from Person's weight
  int16_t AverageCalories = 0;
  bool HasSupplements = false;
  int AgeAhead = 0;            // typed, or kept from the last forecast
  bool AgeAheadTyped = false;  // a full forecast takes the default age ahead unless typed
  DietCompare DietCompareMode = DietCompare::None;
  bool DemoMode = false;
  bool MayEstimateGeneticFactor = false;  // see ForecastScope
  // Set: a recomputation from this past (the person's present age and sex must
  // match, else the forecast runs in full).
  std::shared_ptr<const ForecastSnapshot> StartFrom;
  ForecastTrace* Trace = nullptr;  // when set, every year computed is recorded there
};

enum class ForecastEnd {
  Complete,  // both passes ran: show the results
  Overflow,  // survival broke down: show the message and the results as they stand
  Refused,   // the age ahead is not above the present age: show the message, nothing computed
  Failed,    // could not start (height, weight, age or rate tables): see status
};

struct ForecastResult {
  ForecastResult() = default;
  // Starts from a copy of a past (a recomputation).
  explicit ForecastResult(const Engine& past) : Forecast(past) {}

  ForecastEnd End = ForecastEnd::Complete;
  Status status;                      // the reason when Failed, for the person using the program
  std::vector<std::string> Messages;  // to show, in order, with OK
  bool Full = false;                  // ran from age 1 (else from the snapshot given)
  // The results. Forecast.Scope holds the person as forecast, with the genetic
  // factors a full forecast wrote; Forecast.Scope.AgeAhead the age ahead used.
  Engine Forecast;
  std::shared_ptr<const ForecastSnapshot> Snapshot;  // for a later recomputation

  // True when there are results to show (complete, or as they stood at an overflow).
  bool hasResults() const { return End == ForecastEnd::Complete || End == ForecastEnd::Overflow; }
};

// Runs the forecast. Height, weight and present age are checked before
// anything else; a forecast that fails or is refused has no results.
ForecastResult runForecast(const ForecastInput& input);

// The default age ahead for the record's present age and cancers already had,
// never above 110.
int defaultAgeAhead(const UserRecord& user);

// Female exactly when the sex code is "F"; anything else counts as male.
bool isFemaleRecord(const UserRecord& user);

}  // namespace quorvel
