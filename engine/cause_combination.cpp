#include "engine/cause_combination.h"

#include <algorithm>

#include "engine/cause_factors.h"
#include "engine/family_history.h"
#include "engine/forecast_scope.h"

namespace quorvel {

namespace {

// History that is not a multiplier: a heart attack already had raises heart
// disease and stroke 2.75 times; a stroke or kidney inflammation already had
// raises them by half.
double cardiovascularHistory(const UserRecord& w) {
  double x = w.heartDiseaseAge > 18 ? 2.75 : 1;
  if (w.strokeAge != 0 || w.nephritisAgeCopy != 0) x *= 1.5;
  return x;
}

// Osteoporosis weighs body size between arthritis and bone by the two
// incidences: last year's osteoporosis and this year's average arthritis.
void weighBodySizeForBone(Engine& e, int age) {
  const double bone = e.YearIncidence[cause::kOsteoporosis];
  const double joints = e.Rates->ArthritisIncidence[age];
  if (bone + joints <= 0) return;
  Multipliers& m = e.Mult;
  m.BodySizeBoneMult =
      static_cast<float>((joints * m.BmiArthritisMult + bone * m.BmiBoneMult) / (bone + joints));
}

// The user's incidence moves with the user's death rate of the cause.
float incidenceFromDeaths(const Engine& e, int c, int age) {
  return static_cast<float>(e.YearDeathRate[c] * e.Rates->IncidencePerDeath[c][age]);
}

}  // namespace

void setYearRates(Engine& e, int age) {
  static_assert(cause::kArthritis == kLastDeathCause + 1 &&
                cause::kMacularDegeneration == kLastDeathCause + 2);
  const PerCause<float>& year = e.Rates->StartOfYear[age];
  std::copy(year.begin() + 1, year.begin() + kLastDeathCause + 1, e.YearDeathRate.begin() + 1);
  e.YearIncidence[cause::kArthritis] = year[cause::kArthritis];
  e.YearIncidence[cause::kMacularDegeneration] = year[cause::kMacularDegeneration];
}

void applySmoking(Engine& e) {
  for (int c = 1; c <= kLastCause; ++c) {
    if (!(e.SmokingMult[c] > 0)) e.SmokingMult[c] = 1;
    if (c <= kLastDeathCause) e.YearDeathRate[c] *= e.SmokingMult[c];
  }
}

namespace {

// The conditions the year's products act under.
CauseConditions yearConditions(const StepContext& ctx) {
  const UserRecord& w = ctx.scope.WorkingUser;
  return {
      .female = ctx.scope.IsFemale != 0,
      .ownHeartDiseaseOrStroke = w.heartDiseaseAge != 0 || w.strokeAge != 0,
      // Aspirin helps heavy smokers' lungs until ten years after they stop.
      .aspirinForSmokersLungs =
          ctx.scope.CurrentUser.cigarettesPerDay > 5 && ctx.age < w.ageStoppedSmoking + 10,
  };
}

double withHistory(const UserRecord& w, int c, double product) {
  if (c == cause::kHeartDisease || c == cause::kStroke) product *= cardiovascularHistory(w);
  return product;
}

}  // namespace

void combineCauses(const StepContext& ctx) {
  Engine& e = ctx.engine;
  const int age = ctx.age;
  weighBodySizeForBone(e, age);  // before osteoporosis takes BodySizeBoneMult
  macularCombination(ctx);       // before macular degeneration takes its three parts
  const Multipliers& m = e.Mult;
  PerCause<double> products;
  causeProducts(m, yearConditions(ctx), products);
  const UserRecord& w = ctx.scope.WorkingUser;
  for (int c = 1; c <= kLastDeathCause; ++c) {
    e.YearDeathRate[c] = static_cast<float>(e.YearDeathRate[c] * withHistory(w, c, products[c]));
  }
  static_assert(kLastIncidenceFromDeaths == cause::kAllOtherDisease);
  for (int c = 1; c <= kLastIncidenceFromDeaths; ++c)
    e.YearIncidence[c] = incidenceFromDeaths(e, c, age);
  e.YearIncidence[cause::kOsteoporosis] *= m.BmiBoneMult;
  e.YearIncidence[cause::kMotorVehicle] = e.YearDeathRate[cause::kMotorVehicle];
  e.YearIncidence[cause::kOtherAccidents] = e.YearDeathRate[cause::kOtherAccidents];
  e.YearIncidence[cause::kArthritis] =
      static_cast<float>(products[cause::kArthritis] * e.Rates->ArthritisIncidence[age]);
  e.YearIncidence[cause::kMacularDegeneration] = static_cast<float>(
      e.Rates->MacularIncidence[age] * e.SmokingMult[cause::kMacularDegeneration] *
      products[cause::kMacularDegeneration]);
}

}  // namespace quorvel
