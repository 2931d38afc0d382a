#include "results/forecast_run.h"

#include <utility>
#include <vector>

#include "analysis/nutrient_table.h"
#include "diet/diet_lines.h"
#include "diet/diet_totals.h"
#include "diet/stored_diets.h"
#include "diet/supplements.h"
#include "engine/body_size.h"
#include "engine/disease_names.h"
#include "engine/rate_tables.h"
#include "records/cholesterol_history.h"
#include "records/fixed_text.h"
#include "results/results_text.h"
#include "shell/calories.h"
#include "shell/user_store.h"

namespace quorvel {

namespace {

bool hasDiet(const ForecastDiet& diet) {
  return diet.DietCalories > 0 || diet.DietTotals.calories > 0;
}

// The typical US diet (weekly diet 1 of the demo diet file) as the check
// screen would hand it over, worked out on a copy of the diet state: it is
// not saved, and the diet screens find their state as they left it.
Status typicalDiet(Session& session, ForecastDiet& out) {
  // The lines of the person's diet file (ten years of daily diets are some
  // 90,000) are set aside, not copied: working out the typical diet never reads them.
  std::vector<DietLine> fileLines = std::move(session.Diet.DietFileLines);
  session.Diet.DietFileLines.clear();
  const DietState diet = session.Diet;
  const ForecastDiet inUse = session.DietInUse;
  const uint8_t hasSupplements = session.HasSupplements;
  const int16_t averageCalories = session.AverageCalories;
  const BodySize body = session.Body;
  Status status =
      session.Food.FoodCount > 0
          ? Status::Ok()
          : loadHouseholdFoodLibrary(session.DataFolder, session.ShippedFolder, session.Food);
  if (status.ok()) status = assumeTypicalDiet(session);
  if (status.ok()) {
    calorieSummary(session.Diet, session.Food, session.AverageCalories);
    fillLinePortions(session.Diet);
    prepareDietTotals(session);
    takeDietForForecast(session, false, session.HasSupplements == 1);
    out = session.DietInUse;
  }
  session.Diet = diet;
  session.Diet.DietFileLines = std::move(fileLines);
  session.DietInUse = inUse;
  session.HasSupplements = hasSupplements;
  session.AverageCalories = averageCalories;
  session.Body = body;
  return status;
}

void readHistory(const Session& session, PreparedForecast& prepared) {
  if (session.DemoMode != 0 || session.UserFileNumber <= 0) return;
  CholesterolHistoryRead read;
  const Status status = readCholesterolHistory(session.DataFolder, session.UserFileNumber, read);
  if (!status.ok() || read.damaged) {
    prepared.warnings.push_back(
        "Your cholesterol history could not be read" +
        (status.ok() ? std::string(" (the file is damaged)") : " (" + status.message() + ")") +
        ". This forecast goes on without your cholesterol tests.");
    return;
  }
  prepared.input.CholesterolHistory = std::move(read.entries);
}

// The last full forecast's past, when the next forecast may start from it.
std::shared_ptr<const ForecastSnapshot> pastToStartFrom(const Session& session) {
  if (session.WhatIfMode != 1 || !session.ForecastPast) return nullptr;
  if (!(session.ForecastPastPerson == session.currentPerson())) return nullptr;
  return session.ForecastPast;
}

}  // namespace

void preparePersonForForecast(Session& session) {
  const UserRecord& user = session.CurrentUser;
  if (user.weightLb > 0) computeBodySize(user, session.Body);
  session.IsFemale = isFemaleRecord(user) ? 1 : 0;
  setDiseaseNames(session, session.IsFemale != 0);
  if (const auto basal = basalCalories(user)) session.BasalCalories = *basal;
  session.AverageCalories = averageCalories(user, session.BasalCalories);
  session.HasSupplements = recordHasSupplements(user) ? 1 : 0;
}

void startPersonAfresh(Session& session) {
  session.BaselineWellDays = 0;
  session.GroupRisksStored = 0;
  session.FirstGroupRisks = {};
  session.BaselinePerson = session.currentPerson();
  session.ForecastPast.reset();
  session.Analysis = DietAnalysisState{};
}

std::string dietNamed(const Session& session) {
  const std::string title = dietTitle(session, dietHeading(session));
  const auto blank = title.find(' ');
  return blank == std::string::npos ? title : trimBlanks(title.substr(blank + 1));
}

PreparedForecast prepareForecastInput(Session& session) {
  PreparedForecast prepared;
  ForecastInput& in = prepared.input;
  in.Person = session.personToForecast();
  // The body size of the weight forecast, not of the weight last entered.
  in.Body = session.Body;
  if (in.Person.weightLb > 0) computeBodySize(in.Person, in.Body);
  in.AverageCalories = session.AverageCalories;
  in.HasSupplements = session.HasSupplements == 1;
  in.AgeAhead = session.AgeAhead;
  in.AgeAheadTyped = session.AgeAheadEdited == 1;
  in.DietCompareMode = session.DietCompareMode;
  in.DemoMode = session.DemoMode != 0;
  in.MayEstimateGeneticFactor = session.DemoMode == 0 && !session.TrialActive;
  in.StartFrom = pastToStartFrom(session);

  in.Diet = session.DietInUse;
  if (!hasDiet(in.Diet) && !session.ForecastWithoutDiet) {
    const Status status = typicalDiet(session, in.Diet);
    if (!status.ok()) {
      in.Diet = ForecastDiet{};
      prepared.warnings.push_back(status.message() + " This forecast goes on without a diet.");
    }
  }
  readHistory(session, prepared);

  const bool female = isFemaleRecord(in.Person);
  const bool recomputation = in.StartFrom &&
                             in.StartFrom->State.Scope.CurrentUser.ageNow == in.Person.ageNow &&
                             isFemaleRecord(in.StartFrom->State.Scope.CurrentUser) == female;
  if (!recomputation) {
    KeptRates rates;
    prepared.status = session.RateCache.get(session.ShippedFolder, female, rates);
    if (prepared.status.ok()) {
      in.Rates = std::move(rates.tables);
      in.Average = std::move(rates.average);
    }
  }
  return prepared;
}

Status takeForecastResult(Session& session, ForecastResult&& result) {
  if (!result.hasResults()) return Status::Ok();
  Status saved = Status::Ok();
  Engine& e = result.Forecast;
  // Another person's comparisons never carry over.
  if (!(session.BaselinePerson == session.currentPerson())) startPersonAfresh(session);
  if (result.Full) {
    // The genetic factors go into the record forecast; the person as saved
    // keeps them (and the file too) only when it was that record.
    const UserRecord& forecast = e.Scope.CurrentUser;
    UserRecord& target = session.TrialActive ? session.TrialUser : session.CurrentUser;
    const bool changed = target.cholGeneticFactorPct != forecast.cholGeneticFactorPct ||
                         target.hdlGeneticFactorPct != forecast.hdlGeneticFactorPct;
    target.cholGeneticFactorPct = forecast.cholGeneticFactorPct;
    target.hdlGeneticFactorPct = forecast.hdlGeneticFactorPct;
    if (changed && !session.TrialActive) {
      const uint8_t whatIf = std::exchange(session.WhatIfMode, 0);
      saved = saveCurrentUser(session);
      session.WhatIfMode = whatIf;
    }
    if (!session.TrialActive) {
      session.ForecastPast = result.Snapshot;
      session.ForecastPastPerson = session.currentPerson();
    }
    session.IsFemale = e.Scope.IsFemale;
    setDiseaseNames(session, session.IsFemale != 0);
  }
  session.AgeAhead = e.Scope.AgeAhead;
  if (result.Full) session.AgeAheadEdited = 0;
  if (e.AheadReachedNow) {
    const int first = session.GroupRisksStored == 1 ? 3 : 1;
    session.FirstGroupRisks[first] = e.GroupIncidenceRiskNow[1];
    session.FirstGroupRisks[first + 1] = e.GroupIncidenceRiskNow[2];
    if (first == 1) {
      session.FirstGroupRisks[3] = 0;  // nothing to compare with yet
      session.FirstGroupRisks[4] = 0;
      session.GroupRisksStored = 1;
    }
  }
  session.WhatIfMode = 1;
  session.Forecast = std::move(e);
  // After an overflow the Well-Days were never reached: nothing to divide
  // among the nutrients, and the first diet's columns stay as they were.
  if (result.End == ForecastEnd::Complete) {
    fillNutrientTable(session.Forecast, session.Analysis, dietNamed(session));
  } else {
    session.Analysis.Filled = false;
  }
  return saved;
}

std::vector<std::string> ForecastOutcome::shown() const {
  std::vector<std::string> all = warnings;
  all.insert(all.end(), messages.begin(), messages.end());
  return all;
}

ForecastOutcome forecastNow(Session& session, ForecastTrace* trace) {
  ForecastOutcome outcome;
  PreparedForecast prepared = prepareForecastInput(session);
  outcome.warnings = std::move(prepared.warnings);
  if (!prepared.status.ok()) {
    outcome.end = ForecastEnd::Failed;
    outcome.status = prepared.status;
    return outcome;
  }
  prepared.input.Trace = trace;
  ForecastResult result = runForecast(prepared.input);
  outcome.end = result.End;
  outcome.messages = result.Messages;
  outcome.status = result.End == ForecastEnd::Failed
                       ? result.status
                       : takeForecastResult(session, std::move(result));
  return outcome;
}

}  // namespace quorvel
