#include "engine/life_table.h"

#include <algorithm>
#include <cmath>

#include "engine/blood_pressure.h"
#include "engine/body_fitness.h"
#include "engine/cause_combination.h"
#include "engine/cholesterol.h"
#include "engine/disease_names.h"
#include "engine/forecast_results.h"
#include "engine/smoking.h"
#include "engine/trace.h"
#include "engine/well_days.h"
#include "engine/year_schedule.h"
#include "results/good_habits.h"
#include "shell/navigator.h"
#include "shell/session.h"
#include "shell/user_store.h"

namespace quorvel {

namespace {

enum class PassEnd { Median, Overflow };  // a pass that reaches 110 takes its median there
enum class YearEnd { Continue, Median, Overflow };

// ---- Checks before anything is computed. ----

Status checkRecord(const UserRecord& user) {
  if (!(user.heightIn > 0) || user.weightLb <= 0) {
    return Status::Error(
        "The forecast needs your height and weight. Please enter both on the first entry screen.");
  }
  if (user.ageNow == 0) {
    return Status::Error(
        "The forecast needs your present age. Please enter it on the first entry screen.");
  }
  return Status::Ok();
}

// A recomputation starts from the snapshot of the same person's full forecast.
bool snapshotFits(const Session& s, const Engine& e) {
  return e.SnapshotTaken && e.SnapshotAgeNow == s.CurrentUser.ageNow &&
         e.SnapshotFemale == isFemaleRecord(s.CurrentUser) &&
         e.SnapshotUserNumber == s.CurrentUserNumber && e.SnapshotDemoMode == s.DemoMode;
}

// A full forecast takes the default age ahead unless one was typed; a
// recomputation keeps it. Never beyond the end of the life table.
void settleAgeAhead(Session& s, bool full) {
  if (full) {
    if (s.AgeAheadEdited == 1) {
      s.AgeAheadEdited = 0;
    } else {
      s.AgeAhead = static_cast<int16_t>(defaultAgeAhead(s.CurrentUser));
    }
  }
  s.AgeAhead = static_cast<int16_t>(std::min<int>(s.AgeAhead, kLastAge));
}

Status loadAverageRates(Session& s, Engine& e) {
  const bool female = isFemaleRecord(s.CurrentUser);
  RateTables tables;
  const Status loaded = loadRateTables(s.DataFolder, female, tables);
  if (!loaded.ok()) return loaded;
  buildAverageRates(tables, female, e.Rates);
  s.IsFemale = female ? 1 : 0;
  return Status::Ok();
}

// ---- Setting up. ----

void clearUnusedSupplements(Session& s) {
  if (s.HasSupplements != 0) return;
  UserRecord& w = s.WorkingUser;
  w.suppBetaCaroteneIU = w.suppVitaminB6Mg = w.suppVitaminB12Mcg = w.suppVitaminCMg = 0;
  w.suppVitaminEIU = w.suppCalciumMg = w.suppMagnesiumMg = w.suppPotassiumMg = 0;
  w.suppFolicAcidMcg = w.suppZincMg = w.suppSeleniumMcg = w.suppFishOilMg = w.suppLuteinMg = 0;
}

// The working copies every forecast starts from.
void startForecast(Session& s, Engine& e, const ForecastDiet& diet) {
  e.ListAllMode = 0;
  s.WorkingUser = s.CurrentUser;
  e.Diet = diet;
  e.SelectedFood = diet.DietTotals;
  e.DietDrinksPerWeek = diet.DietDrinksPerWeek;
  e.GoodHabitsPassDone = 0;
  e.ForecastHasSupplements = s.HasSupplements;
}

void setUpFullForecast(Session& s, Engine& e) {
  setDiseaseNames(s, s.IsFemale != 0);
  if (e.Diet.DietCalories > 0) {
    // Without a known average the diet counts as average (ratio 1).
    e.CalorieRatio =
        s.AverageCalories > 0 ? static_cast<float>(e.Diet.DietCalories) / s.AverageCalories : 1.0f;
  }
  e.Survival = 1;
  e.CumDeaths.fill(0);
  e.CumIncidence.fill(0);
  e.YearDeathRate.fill(0);
  e.YearIncidence.fill(0);
  setIllnessTable(e, s.IsFemale != 0);
  e.HalfSurvival = 0;  // no median before the present age of this person
  e.SnapshotTaken = false;
  e.SnapshotAgeNow = s.CurrentUser.ageNow;
  e.SnapshotFemale = s.IsFemale != 0;
  e.SnapshotUserNumber = s.CurrentUserNumber;
  e.SnapshotDemoMode = s.DemoMode;
  e.HadDiseaseMark.fill(0);
  e.HeartRiskThenPct = e.BreastRiskThenPct = e.ProstateRiskThenPct = 0;
  e.GenitalRiskThenPct = e.ColonRiskThenPct = 0;
  const StepContext ctx{s, e, 1};
  takeSmokingInputs(ctx);
  environmentWellDays(ctx);
}

void prepareForecast(Session& s, Engine& e) {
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

// A recomputation starts again from the records, the diet and the multipliers
// of the present age, so the same entries always give the same results.
void restartFromRecords(const StepContext& ctx) {
  Session& s = ctx.session;
  Engine& e = ctx.engine;
  e.Mult = e.MultipliersAtNow;
  s.WorkingUser = s.CurrentUser;
  applyRecordDefaults(s.WorkingUser);
  clearUnusedSupplements(s);
  e.SelectedFood = e.Diet.DietTotals;
  e.DietDrinksPerWeek = e.Diet.DietDrinksPerWeek;  // the diet's count, as a full forecast takes it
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

// The women's multipliers that depend on the year of age (menopause,
// hormones) start the good-habits pass as they were at the present age, not
// as the last year of pass 1 left them.
void restoreWomensYearMultipliers(Engine& e) {
  const Multipliers& now = e.MultipliersAtNow;
  Multipliers& m = e.Mult;
  m.MenopauseMult = now.MenopauseMult;
  m.HormoneHeartMult = now.HormoneHeartMult;
  m.HormoneStrokeMult = now.HormoneStrokeMult;
  m.HormoneBreastMult = now.HormoneBreastMult;
  m.HormoneGenitalMult = now.HormoneGenitalMult;
  m.HormoneColonMult = now.HormoneColonMult;
}

// A pass that begins after the present age starts from the snapshot; the
// first pass of a recomputation also from the records.
void restoreForLaterPass(const StepContext& ctx, bool passOne) {
  restoreSnapshot(ctx.engine);
  restoreLipidProfile(ctx);
  if (passOne) restartFromRecords(ctx);
  if (!passOne) restoreWomensYearMultipliers(ctx.engine);
  resetPassMultipliers(ctx.engine.Mult);
}

// Deaths of each cause count against the survivors of the causes before it in
// the same year. False when survival broke down (negative or not a number).
bool accountYear(Engine& e) {
  bool finite = true;
  for (int c = 1; c <= kLastCause; ++c) {
    const bool death = c <= kLastDeathCause;
    if (death) e.CumDeaths[c] += static_cast<double>(e.YearDeathRate[c]) * e.Survival;
    e.CumIncidence[c] += static_cast<double>(e.YearIncidence[c]) * e.Survival;
    if (death) e.Survival -= e.YearDeathRate[c] * e.Survival;
    finite = finite && std::isfinite(e.CumDeaths[c]) && std::isfinite(e.CumIncidence[c]);
  }
  return finite && std::isfinite(e.Survival) && e.Survival >= 0;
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

void reachMedian(Session& s, Engine& e, double medianAge, bool at110, bool passOne) {
  recordLifetimeRisks(e);
  recordMedian(e, medianAge, at110, passOne);
  recordFactors(s, e);
}

YearEnd runYear(Session& s, Engine& e, int age, bool passOne) {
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
    reachMedian(s, e, interpolatedMedianAge(age, previousSurvival, e.Survival, e.HalfSurvival),
                false, passOne);
    return YearEnd::Median;
  }
  markHadDiseases(s.WorkingUser, e, age);
  return YearEnd::Continue;
}

// Pass 1 of a full forecast runs from age 1; every other pass from the year
// after the present age. Each runs to the median death age, or to 110.
PassEnd runPass(Session& s, Engine& e, bool passOne, bool fromBirth) {
  e.PassFirstAge = fromBirth ? 1 : s.CurrentUser.ageNow + 1;
  clearAheadRisks(e);
  std::fill(e.SurvivalByAge.begin() + e.PassFirstAge, e.SurvivalByAge.end(), 0.0f);
  const StepContext start{s, e, e.PassFirstAge};
  if (!fromBirth) restoreForLaterPass(start, passOne);
  fitnessSurplusStep(start);
  if (!fromBirth) runStartOfPassSteps(start, passOne);
  for (int age = e.PassFirstAge; age <= kLastAge; ++age) {
    const YearEnd end = runYear(s, e, age, passOne);
    if (e.Trace) e.Trace->record(e, passOne ? 1 : 2, age);
    if (end == YearEnd::Overflow) return PassEnd::Overflow;
    if (end == YearEnd::Median) return PassEnd::Median;
  }
  reachMedian(s, e, kLastAge, true, passOne);
  return PassEnd::Median;
}

void endPass(Session& s, Engine& e, bool passOne) {
  const double median = passOne ? e.MedianDeathAge : e.MedianDeathAgeGood;
  const double wellDays = computeWellDays(e, median, s.CurrentUser.ageNow);
  if (passOne) {
    keepPassOneResults(s, e, wellDays);
  } else {
    keepGoodHabitsResults(s, e, wellDays);
  }
}

// A step may have written a value into the user record (a genetic factor it
// estimated); the record is saved then, unless in what-if or demo mode.
void saveIfChanged(Session& s, const UserRecord& before, ui::Ui& ui) {
  if (s.CurrentUser == before) return;
  const Status saved = saveCurrentUser(s);
  if (!saved.ok()) ui.message(saved.message(), kMessageTitle);
}

ForecastOutcome overflow(ui::Ui& ui) {
  ui.message(kOverflowMessage, kMessageTitle);
  return {ForecastEnd::Overflow, Status::Ok()};
}

ForecastOutcome runPasses(Session& s, Engine& e, ui::Ui& ui, bool full) {
  const UserRecord before = s.CurrentUser;
  if (runPass(s, e, true, full) == PassEnd::Overflow) return overflow(ui);
  endPass(s, e, true);
  saveIfChanged(s, before, ui);
  e.GoodHabitsPassDone = 1;
  s.WhatIfMode = 1;
  applyGoodHabits(s, e);
  if (runPass(s, e, false, false) == PassEnd::Overflow) return overflow(ui);
  endPass(s, e, false);
  return {ForecastEnd::Complete, Status::Ok()};
}

}  // namespace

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

ForecastOutcome calclife(Session& s, Engine& e, const ForecastDiet& diet, ui::Ui& ui) {
  const Status usable = checkRecord(s.CurrentUser);
  if (!usable.ok()) return {ForecastEnd::Failed, usable};
  // A recomputation needs the snapshot of this person; without one it runs in full.
  const bool full = s.WhatIfMode != 1 || !snapshotFits(s, e);
  settleAgeAhead(s, full);
  if (s.AgeAhead <= s.CurrentUser.ageNow) {
    ui.message(kAgeAheadMessage, kMessageTitle);
    return {ForecastEnd::Refused, Status::Ok()};
  }
  if (full) {
    const Status loaded = loadAverageRates(s, e);
    if (!loaded.ok()) return {ForecastEnd::Failed, loaded};
  }
  startForecast(s, e, diet);
  if (full) setUpFullForecast(s, e);
  prepareForecast(s, e);
  return runPasses(s, e, ui, full);
}

}  // namespace quorvel
