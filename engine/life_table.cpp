#include "engine/life_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/blood_pressure.h"
#include "engine/body_fitness.h"
#include "engine/cause_combination.h"
#include "engine/cholesterol.h"
#include "engine/disease_names.h"
#include "engine/forecast_results.h"
#include "engine/good_habits.h"
#include "engine/input_ranges.h"
#include "engine/smoking.h"
#include "engine/trace.h"
#include "engine/well_days.h"
#include "engine/year_schedule.h"
#include "records/user_record_format.h"

namespace quorvel {

namespace {

enum class PassEnd { Median, Overflow };  // a pass that reaches 110 takes its median there
enum class YearEnd { Continue, Median, Overflow };

// ---- Checks before anything is computed. ----

// A Single or Double member that is not a finite number: only a damaged
// record holds one (typed entries never store it). Its name, or nothing.
std::optional<std::string_view> nonFiniteMember(const UserRecord& user) {
  for (const user_format::Field& field : user_format::kFields) {
    const bool finite = std::visit(
        [&](auto member) {
          const auto& value = user.*member;
          if constexpr (std::is_floating_point_v<std::decay_t<decltype(value)>>) {
            return std::isfinite(value);
          } else {
            return true;
          }
        },
        field.member);
    if (!finite) return field.name;
  }
  return std::nullopt;
}

Status checkRecord(const UserRecord& user) {
  if (const auto name = nonFiniteMember(user)) {
    return Status::Error("The stored value of " + std::string(*name) +
                         " is not a number: the record is damaged. Please enter it again.");
  }
  if (!(user.heightIn > 0) || user.weightLb <= 0) {
    return Status::Error(
        "The forecast needs your height and weight. Please enter both on the first entry screen.");
  }
  if (user.ageNow == 0) {
    return Status::Error(
        "The forecast needs your present age. Please enter it on the first entry screen.");
  }
  return checkInputRanges(user);
}

// A recomputation starts from the past of the same present age and sex.
bool snapshotFits(const ForecastSnapshot& snapshot, const UserRecord& person) {
  const UserRecord& then = snapshot.State.Scope.CurrentUser;
  return snapshot.State.SnapshotTaken && then.ageNow == person.ageNow &&
         isFemaleRecord(then) == isFemaleRecord(person);
}

// A full forecast takes the default age ahead unless one was typed; a
// recomputation keeps the one it is given. Never beyond the end of the table.
int settleAgeAhead(const ForecastInput& in, bool full) {
  const int ahead = full && !in.AgeAheadTyped ? defaultAgeAhead(in.Person) : in.AgeAhead;
  return std::min(ahead, kLastAge);
}

// ---- Setting up. ----

void clearUnusedSupplements(ForecastScope& s) {
  if (s.HasSupplements != 0) return;
  UserRecord& w = s.WorkingUser;
  w.suppBetaCaroteneIU = w.suppVitaminB6Mg = w.suppVitaminB12Mcg = w.suppVitaminCMg = 0;
  w.suppVitaminEIU = w.suppCalciumMg = w.suppMagnesiumMg = w.suppPotassiumMg = 0;
  w.suppFolicAcidMcg = w.suppZincMg = w.suppSeleniumMcg = w.suppFishOilMg = w.suppLuteinMg = 0;
}

// The person and the choices of the input, for the part of the forecast about
// to run. The genetic factors are those of the past the future continues: a
// full forecast's first year may have written them.
void takeInput(Engine& e, const ForecastInput& in, int ageAhead) {
  ForecastScope& s = e.Scope;
  const int16_t cholGenetic = s.CurrentUser.cholGeneticFactorPct;
  const int16_t hdlGenetic = s.CurrentUser.hdlGeneticFactorPct;
  const bool continuing = e.SnapshotTaken;
  s.CurrentUser = in.Person;
  if (continuing) {
    s.CurrentUser.cholGeneticFactorPct = cholGenetic;
    s.CurrentUser.hdlGeneticFactorPct = hdlGenetic;
  }
  s.WorkingUser = s.CurrentUser;
  s.IsFemale = isFemaleRecord(in.Person) ? 1 : 0;
  s.HasSupplements = in.HasSupplements ? 1 : 0;
  s.Body = in.Body;
  s.AverageCalories = in.AverageCalories;
  s.AgeAhead = static_cast<int16_t>(ageAhead);
  s.DemoMode = in.DemoMode ? 1 : 0;
  s.DietCompareMode = in.DietCompareMode;
  s.MayEstimateGeneticFactor = in.MayEstimateGeneticFactor;
  s.CholesterolHistory = in.CholesterolHistory;
  e.ListAllMode = 0;
  e.Diet = in.Diet;
  e.SelectedFood = in.Diet.DietTotals;
  e.DietDrinksPerWeek = in.Diet.DietDrinksPerWeek;
  e.GoodHabitsPassDone = 0;
  e.ForecastHasSupplements = s.HasSupplements;
  e.Trace = in.Trace;
}

void setUpFullForecast(Engine& e, const ForecastInput& in) {
  ForecastScope& s = e.Scope;
  if (in.Average) {
    e.Rates = in.Average;
  } else {
    auto average = std::make_shared<AverageRates>();
    buildAverageRates(*in.Rates, s.IsFemale != 0, *average);
    e.Rates = std::move(average);
  }
  if (e.Diet.DietCalories > 0) {
    // Without a known average the diet counts as average (ratio 1).
    e.CalorieRatio =
        s.AverageCalories > 0 ? static_cast<float>(e.Diet.DietCalories) / s.AverageCalories : 1.0f;
  }
  e.Survival = 1;
  setIllnessTable(e, s.IsFemale != 0);
  e.HalfSurvival = 0;  // no median before the present age
  const StepContext ctx{s, e, 1};
  takeSmokingInputs(ctx);
  environmentWellDays(ctx);
}

void prepareForecast(Engine& e) {
  ForecastScope& s = e.Scope;
  const UserRecord& user = s.CurrentUser;
  e.BodyMassIndex = static_cast<float>(user.weightLb / (user.heightIn * user.heightIn) * 703);
  const StepContext ctx{s, e, 1};
  fillAverageBloodPressure(ctx);
  fillAverageCfr(ctx);
  clearUnusedSupplements(s);
}

// ---- A pass. ----

// The running totals and the year's rates as they stood at the present age.
void restoreSnapshot(Engine& e) {
  e.Survival = e.SurvivalAtNow;
  e.CumDeaths = e.CumDeathsAtNow;
  e.CumIncidence = e.CumIncidenceAtNow;
  e.YearDeathRate = e.YearDeathRateAtNow;
  e.YearIncidence = e.YearIncidenceAtNow;
}

// Pass 1 of the future starts again from the records, the diet and the
// multipliers of the present age, so the same entries always give the same results.
void restartFromRecords(const StepContext& ctx) {
  ForecastScope& s = ctx.scope;
  Engine& e = ctx.engine;
  e.Mult = e.MultipliersAtNow;
  s.WorkingUser = s.CurrentUser;
  applyRecordDefaults(s.WorkingUser);
  clearUnusedSupplements(s);
  e.SelectedFood = e.Diet.DietTotals;
  e.DietDrinksPerWeek = e.Diet.DietDrinksPerWeek;  // the diet's own count
  e.Mult.GoodAccidentMult = 1;
  takeSmokingInputs(ctx);
}

// The multipliers every later pass renews from its own entries.
void resetPassMultipliers(Multipliers& m) {
  m.AlcoholHeartMult = m.AlcoholCancerMultA = m.AlcoholCancerMultE = 1;
  m.AlcoholOtherMult = m.AlcoholAccidentMult = 1;
  m.AspirinCancerMult = m.AspirinHeartMult = m.MammogramMult = 1;
  m.BmiMacularMult = m.BpMacularMult = m.FitnessMacularMult = 1;
  // Smoking's accident risk is set again in every year the person smokes; a
  // person who stops (good habits, or a recomputation) no longer carries it.
  m.SmokingAccidentMult = 1;
}

// A pass that begins after the present age starts from the snapshot; the
// first pass of a recomputation also from the records.
void restoreForLaterPass(const StepContext& ctx, bool passOne) {
  restoreSnapshot(ctx.engine);
  restoreLipidProfile(ctx);
  if (passOne) restartFromRecords(ctx);
  resetPassMultipliers(ctx.engine.Mult);
}

// Deaths of each cause count against the survivors of the causes before it in
// the same year. False when survival broke down (negative or not a number).
bool accountYear(Engine& e) {
  for (int c = 1; c <= kLastDeathCause; ++c) {
    e.CumDeaths[c] += static_cast<double>(e.YearDeathRate[c]) * e.Survival;
    e.CumIncidence[c] += static_cast<double>(e.YearIncidence[c]) * e.Survival;
    e.Survival -= e.YearDeathRate[c] * e.Survival;
  }
  for (int c = kLastDeathCause + 1; c <= kLastCause; ++c) {
    e.CumIncidence[c] += static_cast<double>(e.YearIncidence[c]) * e.Survival;
  }
  // Checked once after the year: a sum that is not a number stays so.
  bool finite = std::isfinite(e.Survival) && e.Survival >= 0;
  for (int c = 1; c <= kLastCause; ++c) {
    finite &= std::isfinite(e.CumDeaths[c]) & std::isfinite(e.CumIncidence[c]);
  }
  return finite;
}

// The past a recomputation keeps. False when nobody is left at the present age.
bool takeSnapshot(Engine& e) {
  if (!(e.Survival > 0)) return false;
  e.SurvivalAtNow = e.Survival;
  e.CumDeathsAtNow = e.CumDeaths;
  e.CumIncidenceAtNow = e.CumIncidence;
  e.HalfSurvival = 0.5f * e.Survival;
  e.YearDeathRateAtNow = e.YearDeathRate;
  e.YearIncidenceAtNow = e.YearIncidence;
  e.MultipliersAtNow = e.Mult;
  e.SnapshotTaken = true;
  return true;
}

void reachMedian(Engine& e, double medianAge, bool at110, bool passOne) {
  recordLifetimeRisks(e);
  recordMedian(e, medianAge, at110, passOne);
  recordFactors(e.Scope, e);
}

YearEnd runYear(Engine& e, int age, bool passOne) {
  ForecastScope& s = e.Scope;
  const StepContext ctx{s, e, age};
  const float previousSurvival = e.Survival;
  setYearRates(e, age);
  runYearSteps(ctx, e.PassFirstAge);
  applySmoking(e);
  combineCauses(ctx);
  if (!accountYear(e)) return YearEnd::Overflow;
  e.SurvivalByAge[age] = e.Survival;
  if (e.PassFirstAge == 1 && age == s.CurrentUser.ageNow && !takeSnapshot(e)) {
    return YearEnd::Overflow;
  }
  if (age == s.AgeAhead) recordAheadRisks(s, e, passOne);
  if (e.Survival < e.HalfSurvival) {
    reachMedian(e, interpolatedMedianAge(age, previousSurvival, e.Survival, e.HalfSurvival), false,
                passOne);
    return YearEnd::Median;
  }
  markHadDiseases(s.WorkingUser, e, age);
  return YearEnd::Continue;
}

// The years first..last of a pass, until its median death age.
YearEnd runYears(Engine& e, bool passOne, int first, int last) {
  for (int age = first; age <= last; ++age) {
    const YearEnd end = runYear(e, age, passOne);
    e.LastYearRun = age;
    if (e.Trace) e.Trace->record(e, passOne ? 1 : 2, age);
    if (end != YearEnd::Continue) return end;
  }
  return YearEnd::Continue;
}

void startPass(Engine& e, int firstAge) {
  e.PassFirstAge = firstAge;
  clearAheadRisks(e);
  std::fill(e.SurvivalByAge.begin() + firstAge, e.SurvivalByAge.end(), 0.0f);
}

// Pass 1 of a full forecast from age 1 to the present age, ending with the
// snapshot. No median is possible before it. False on an overflow.
bool runPast(Engine& e) {
  startPass(e, 1);
  fitnessSurplusStep(StepContext{e.Scope, e, 1});
  return runYears(e, true, 1, e.Scope.CurrentUser.ageNow) == YearEnd::Continue;
}

// Carries a copy of the pass on from the year after `lastAge` to 110 and
// keeps its risks to 110, given alive at the present age. The copy never
// reaches a median (its half survival is 0) and is dropped after.
void recordRisksTo110(Engine& e, int lastAge, bool passOne) {
  Engine rest = e;
  rest.HalfSurvival = 0;
  rest.Trace = nullptr;
  for (int age = lastAge + 1; age <= kLastAge; ++age) {
    if (runYear(rest, age, passOne) == YearEnd::Overflow) break;
  }
  auto& incidence = passOne ? e.IncidenceRiskTo110Now : e.IncidenceRiskTo110Good;
  auto& deaths = passOne ? e.DeathRiskTo110Now : e.DeathRiskTo110Good;
  auto& survival = passOne ? e.SurvivalTo110Now : e.SurvivalTo110Good;
  const double alive = rest.SurvivalAtNow;
  survival.fill(0);
  for (int age = e.Scope.CurrentUser.ageNow + 1; age <= kLastAge && alive > 0; ++age) {
    survival[age] = static_cast<float>(rest.SurvivalByAge[age] / alive);
  }
  for (int c = 1; c <= kLastCause; ++c) {
    const bool death = c <= kLastDeathCause;
    // The years' incidences add up to the expected number of new cases E per
    // person alive now (people already ill are not taken out, and heart
    // disease counts each kind of first diagnosis); the chance of at least
    // one is 1 - exp(-E), about E while E is small. Deaths exclude each other
    // and add up to a chance as they are.
    const double cases = alive > 0 ? (rest.CumIncidence[c] - rest.CumIncidenceAtNow[c]) / alive : 0;
    incidence[c] = cases > 0 ? -std::expm1(-cases) : 0;
    deaths[c] = alive > 0 && death ? (rest.CumDeaths[c] - rest.CumDeathsAtNow[c]) / alive : 0;
  }
}

// A pass of the future, from the year after the present age to the median
// death age, or to 110.
PassEnd runFuturePass(Engine& e, bool passOne) {
  startPass(e, e.Scope.CurrentUser.ageNow + 1);
  const StepContext start{e.Scope, e, e.PassFirstAge};
  restoreForLaterPass(start, passOne);
  fitnessSurplusStep(start);
  runStartOfPassSteps(start, passOne);
  const YearEnd end = runYears(e, passOne, e.PassFirstAge, kLastAge);
  if (end == YearEnd::Overflow) return PassEnd::Overflow;
  if (end == YearEnd::Continue) reachMedian(e, kLastAge, true, passOne);
  recordRisksTo110(e, e.LastYearRun, passOne);
  return PassEnd::Median;
}

void endPass(Engine& e, bool passOne) {
  ForecastScope& s = e.Scope;
  const double median = passOne ? e.MedianDeathAge : e.MedianDeathAgeGood;
  const double wellDays = computeWellDays(e, median, s.CurrentUser.ageNow);
  if (passOne) {
    keepPassOneResults(s, e, wellDays);
  } else {
    keepGoodHabitsResults(s, e, wellDays);
  }
}

// Both passes of the future from the snapshot state in `e`.
ForecastEnd runFuture(Engine& e, std::vector<std::string>& messages) {
  if (runFuturePass(e, true) == PassEnd::Overflow) {
    messages.emplace_back(kOverflowMessage);
    return ForecastEnd::Overflow;
  }
  endPass(e, true);
  e.GoodHabitsPassDone = 1;
  // The good-habits pass starts from the multipliers of the present age, as
  // pass 1 does, not from those of pass 1's last year: the years before the
  // habits are taken (18, or the year after the present age), and every
  // multiplier a step sets only under a condition, carry the same values in
  // both passes. The good habits then change some of them.
  e.Mult = e.MultipliersAtNow;
  applyGoodHabits(e.Scope, e);
  if (runFuturePass(e, false) == PassEnd::Overflow) {
    messages.emplace_back(kOverflowMessage);
    return ForecastEnd::Overflow;
  }
  endPass(e, false);
  return ForecastEnd::Complete;
}

// A forecast that stops before anything is computed.
ForecastResult stopped(ForecastEnd end, const Status& status, const char* message = nullptr) {
  ForecastResult r;
  r.End = end;
  r.status = status;
  if (message != nullptr) r.Messages.emplace_back(message);
  return r;
}

}  // namespace

double medianAgeOfAverageRates(std::shared_ptr<const AverageRates> rates, int ageNow) {
  Engine e;
  e.Rates = std::move(rates);
  e.Survival = 1;
  double half = 0;
  for (int age = 1; age <= kLastAge; ++age) {
    const double previous = e.Survival;
    setYearRates(e, age);
    if (!accountYear(e)) return 0;
    if (age == ageNow) half = 0.5 * e.Survival;
    if (age > ageNow && e.Survival < half) {
      return interpolatedMedianAge(age, previous, e.Survival, half);
    }
  }
  return kLastAge;
}

bool isFemaleRecord(const UserRecord& user) {
  return user.sexCode.raw() == "F";
}

int defaultAgeAhead(const UserRecord& user) {
  const int now = user.ageNow;
  int ahead = now;
  // Later rules override earlier ones.
  if (now < 40) ahead = now + 20;
  if (now >= 40 && now <= 70) ahead = now + 10;
  if (now > 69 || user.breastCancerAge != 0) ahead = now + 5;
  if (now > 80) ahead = now + 3;
  if (now > 90) ahead = now + 2;
  if (now > 99) ahead = now + 1;
  if (user.colonCancerAge != 0 || user.femaleOrganCancerAge != 0 || user.otherCancerAge != 0) {
    ahead = now + 5;
  }
  return std::min(ahead, kLastAge);
}

ForecastResult runForecast(const ForecastInput& in) {
  const Status usable = checkRecord(in.Person);
  if (!usable.ok()) return stopped(ForecastEnd::Failed, usable);
  // A recomputation needs a past of this present age and sex; without one it runs in full.
  const bool full = !(in.StartFrom && snapshotFits(*in.StartFrom, in.Person));
  const int ageAhead = settleAgeAhead(in, full);
  if (ageAhead <= in.Person.ageNow) {
    return stopped(ForecastEnd::Refused, Status::Ok(), kAgeAheadMessage);
  }
  if (full && !in.Rates) {
    return stopped(ForecastEnd::Failed, Status::Error("The death and incidence tables were not "
                                                      "read before the forecast."));
  }
  // A recomputation's state is a copy of its past; a full forecast's starts empty.
  ForecastResult r = full ? ForecastResult{} : ForecastResult(in.StartFrom->State);
  r.Full = full;
  Engine& e = r.Forecast;
  if (full) {
    takeInput(e, in, ageAhead);
    setUpFullForecast(e, in);
    prepareForecast(e);
    if (!runPast(e)) {
      r.End = ForecastEnd::Overflow;
      r.Messages.emplace_back(kOverflowMessage);
      return r;
    }
    r.Snapshot = std::make_shared<const ForecastSnapshot>(e);
  } else {
    r.Snapshot = in.StartFrom;
  }
  // The future: the same computation for a full forecast and a recomputation.
  takeInput(e, in, ageAhead);
  prepareForecast(e);
  r.End = runFuture(e, r.Messages);
  restoreWorkingCopies(e);
  return r;
}

}  // namespace quorvel
