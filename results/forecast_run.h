// The one road into a forecast, for every screen and the command line: set
// up the person, read what the forecast needs, run it, and take its result
// into the session. The forecast itself (runForecast) reads and writes
// nothing; everything it needs is read here before, and everything it
// changes is shown and saved here after.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/life_table.h"
#include "records/status.h"
#include "shell/session.h"

namespace quorvel {

// What "Compute Results from Data Entered " sets up for the person chosen:
// body size, sex and cause names, calories and whether supplements are taken.
void preparePersonForForecast(Session& session);

// The person's own starting point changed (another person chosen, a new
// user, the demo started or left): the comparisons with an earlier forecast
// (BaselineWellDays, FirstGroupRisks) and its past start again.
void startPersonAfresh(Session& session);

// The diet forecast as the results' heading names it, without its "with":
// "WEEKLY DIET No 2", "TYPICAL US DIET"; empty when no diet is named.
std::string dietNamed(const Session& session);

struct PreparedForecast {
  ForecastInput input;
  // Things the person must know, the forecast going on without them (a
  // cholesterol history or a typical diet that could not be read).
  std::vector<std::string> warnings;
  Status status;  // an error when the forecast cannot start (the rate tables)
};

// The input of the next forecast: the trial in what-if mode, else the
// person as saved; the diet in use (the typical US diet when none is, unless
// ForecastWithoutDiet); the cholesterol history; the rate tables of the sex
// for a full forecast; the past of the same person for a recomputation
// (WhatIfMode 1). The rate tables and the typical diet are read from the
// session's ShippedFolder; a copy of them in the data folder is never read.
PreparedForecast prepareForecastInput(Session& session);

// Takes a finished forecast into the session: its results and past, the age
// ahead, the group risks compared between forecasts, WhatIfMode 1 after a
// forecast with results, and the genetic factors a full forecast wrote (into
// the record it forecast; saved when that is CurrentUser outside demo mode).
// Returns a failed save; the results are taken all the same.
Status takeForecastResult(Session& session, ForecastResult&& result);

struct ForecastOutcome {
  ForecastEnd end = ForecastEnd::Complete;
  Status status;  // the reason when Failed, or a failed save of the genetic factors
  std::vector<std::string> warnings;  // read before: the forecast went on without something
  std::vector<std::string> messages;  // the forecast's own (overflow, age ahead refused)
  bool hasResults() const { return end == ForecastEnd::Complete || end == ForecastEnd::Overflow; }
  // Warnings, then messages: in the order the program shows them.
  std::vector<std::string> shown() const;
};

// Prepare, run and take in one call: the road of the results screen and the
// command line.
ForecastOutcome forecastNow(Session& session, ForecastTrace* trace = nullptr);

}  // namespace quorvel
