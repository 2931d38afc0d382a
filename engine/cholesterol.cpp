#include "engine/cholesterol.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/forecast_scope.h"
#include "records/vb_number.h"

namespace quorvel {

namespace {

// Sex constants that bring the reference diet's DietCholMult to about 1.
constexpr double kDietCholScaleFemale = 1.00425;
constexpr double kDietCholScaleMale = 0.99483;
// Scale of hdlRisk, and the highest HDL share of total cholesterol it counts (percent).
constexpr double kHdlRiskScaleFemale = 2.875;
constexpr double kHdlRiskScaleMale = 3.795;
constexpr double kHdlShareCapFemale = 80;
constexpr double kHdlShareCapMale = 70;

constexpr int kReferenceAge = 50;  // cholRisk takes age 1 as this age
constexpr double kDaysPerYear = 365.25;
constexpr double kAlcoholGPerWeeklyDrink = 28.4 / 7;  // g a day for each drink a week
constexpr double kPlaqueRegression = 0.96;            // 4 % of the plaque regresses every year
constexpr double kPlaqueCatchUp = 0.92;  // a later pass's share of the year ageNow's growth

int clampAge(int age) {
  return std::clamp(age, 1, kLastAge);
}

double atLeastZero(double x) {
  return x > 0 ? x : 0;
}

int16_t toInteger16(double x) {
  return static_cast<int16_t>(std::clamp(roundHalfEven(x), -32768.0, 32767.0));
}

// Women's average total cholesterol, in pieces by age.
double femaleTotalCholesterol(int a) {
  if (a <= 14) return 160 - 1.5 * (14 - a);
  if (a <= 27) return 160.5 + 1.845 * (a - 14);
  if (a <= 40) return 184.5 + 0.846 * (a - 27);
  if (a <= 50) return 195.5 + 2.2 * (a - 40);
  if (a <= 60) return 217.5 + 1.8 * (a - 50);
  if (a <= 70) return 235.5 - 0.2 * (a - 60);
  if (a <= 85) return 233.5 - 0.266 * (a - 70);
  return 229;
}

// Men's: 122 + 3.0725 a - 0.02488 a^2, at least 125, held from age 80 on.
double maleTotalCholesterol(int a) {
  const double x = std::min(a, 80);
  return std::max(122 + 3.0725 * x - 0.02488 * x * x, 125.0);
}

// The ratios each test renews from its values above 0.
struct LipidRatios {
  double total = 1;
  double hdl = 1;
  double triglycerides = 1;
};

void renewRatios(const CholesterolTest& test, const LipidProfile& average, LipidRatios& r) {
  if (test.totalChol > 0 && average.total > 0) r.total = test.totalChol / average.total;
  if (test.hdl > 0 && average.hdl > 0) r.hdl = test.hdl / average.hdl;
  if (test.triglycerides > 0 && average.triglycerides > 0) {
    r.triglycerides = test.triglycerides / average.triglycerides;
  }
}

LipidProfile scaledProfile(const LipidProfile& average, const LipidRatios& r) {
  LipidProfile p;
  p.total = static_cast<float>(r.total * average.total);
  p.hdl = static_cast<float>(r.hdl * average.hdl);
  p.ldl = static_cast<float>(0.89 * p.total - p.hdl);
  p.triglycerides = static_cast<float>(r.triglycerides * average.triglycerides);
  return p;
}

// Age 1 of a full forecast: the genetic factors. The total-cholesterol factor
// acts with a diet or without one; the first estimate relates the history to
// the diet's cholesterol multiplier of the year (1 without a diet).
void firstYearGeneticFactors(const StepContext& ctx) {
  ForecastScope& s = ctx.scope;
  Engine& e = ctx.engine;
  CholesterolState& c = e.Cholesterol;
  const bool female = s.IsFemale != 0;
  UserRecord& user = s.CurrentUser;
  const int16_t known = user.cholGeneticFactorPct;
  e.Mult.CholGeneticMult = known > 0 ? known / 100.0f : 1.0f;
  // Estimated once, from the history, by a full forecast that may save the record.
  const bool estimate =
      known == 0 && c.TestCount > 0 && s.MayEstimateGeneticFactor && e.PassFirstAge == 1;
  if (estimate) {
    const int pct = firstCholGeneticFactorPct(c.UserLipids[kReferenceAge].total,
                                              c.AverageLipids[kReferenceAge].total,
                                              e.FitnessSurplus, e.Mult.DietCholMult, female);
    user.cholGeneticFactorPct = static_cast<int16_t>(pct);
    e.Mult.CholGeneticMult = pct / 100.0f;
  }

  user.hdlGeneticFactorPct = 0;
  const std::optional<int> hdl = hdlGeneticFactorPct(
      c.AverageLipids[kReferenceAge].hdl, e.FitnessSurplus, e.DietDrinksPerWeek, c.AverageHdl);
  if (hdl) user.hdlGeneticFactorPct = toInteger16(*hdl);
}

}  // namespace

// ---- Formulas. ----

// HDL = 34.84 + 0.06064 x total (+10 for women); LDL = 0.89 x total - HDL;
// triglycerides = 0.533 x total + 0.5 (mg/dl).
LipidProfile averageLipids(int age, bool female) {
  const int a = clampAge(age);
  const double total = female ? femaleTotalCholesterol(a) : maleTotalCholesterol(a);
  const double hdl = 34.84 + 0.06064 * total + (female ? 10 : 0);
  LipidProfile p;
  p.total = static_cast<float>(total);
  p.hdl = static_cast<float>(hdl);
  p.ldl = static_cast<float>(0.89 * total - hdl);
  p.triglycerides = static_cast<float>(0.533 * total + 0.5);
  return p;
}

std::vector<CholesterolTest> cholesterolTests(const std::vector<CholesterolEntry>& entries,
                                              double birthDate) {
  std::vector<CholesterolTest> tests;
  for (const CholesterolEntry& entry : entries) {
    if (entry.totalChol <= 0 && entry.ldl <= 0) continue;
    const double days = entry.testDate - birthDate;
    if (days < 0) continue;  // a test dated before birth cannot be placed
    CholesterolTest test;
    test.ageAtTest = static_cast<int>(std::clamp(Int(days / kDaysPerYear), 1.0, 110.0));
    test.totalChol = entry.totalChol;
    test.ldl = entry.ldl;
    test.hdl = entry.hdl;
    test.triglycerides = entry.triglycerides;
    tests.push_back(test);
  }
  return tests;
}

void userLipidProfile(const std::vector<CholesterolTest>& tests,
                      const PerAge<LipidProfile>& average, PerAge<LipidProfile>& user) {
  user = average;
  LipidRatios ratios;
  for (std::size_t i = 0; i < tests.size(); ++i) {
    const int testAge = clampAge(tests[i].ageAtTest);
    renewRatios(tests[i], average[testAge], ratios);
    const int from = i == 0 ? 1 : testAge;
    const int to = i + 1 < tests.size() ? clampAge(tests[i + 1].ageAtTest) - 1 : kLastAge;
    for (int a = from; a <= to; ++a) user[a] = scaledProfile(average[a], ratios);
  }
}

int averageTestHdl(const std::vector<CholesterolTest>& tests) {
  double sum = 0;
  int count = 0;
  for (const CholesterolTest& t : tests) {
    if (t.hdl <= 0) continue;
    sum += t.hdl;
    ++count;
  }
  return count == 0 ? 0 : static_cast<int>(roundHalfEven(sum / count));
}

// (g^0.01)^x with g = 0.00301 a^2 - 0.4166 a + 16.05 (2.745 at 50, 1.64 at
// 70): a change of x mg/dl multiplies the risk by about 1.106^(x/10) at 50.
namespace {

// ln(g^0.01) of cholRisk for each age it takes (37..70), worked out once:
// the forecast asks for (g^0.01)^x = exp(x ln g^0.01) every year of both passes.
double logAgeBase(int a) {
  const double g = 0.00301 * a * a - 0.4166 * a + 16.05;  // at least 1.63 within 37..70
  return 0.01 * std::log(g);
}

const std::array<double, 71>& logAgeBases() {
  static const std::array<double, 71> bases = [] {
    std::array<double, 71> all{};
    for (int a = 37; a <= 70; ++a) all[static_cast<std::size_t>(a)] = logAgeBase(a);
    return all;
  }();
  return bases;
}

}  // namespace

double cholRisk(double x, int age) {
  const int a = std::clamp(age == 1 ? kReferenceAge : age, 37, 70);
  return std::min(std::exp(x * logAgeBases()[static_cast<std::size_t>(a)]), 10.0);
}

// 1.4 (S - 10.5) - 0.3 (M - 14) - 0.8 (P - 9.5) + 0.06 (C - ref) + 1.5 (T - 3.4),
// fats in percent of calories, cholesterol C in mg against 105 (women) or 156 (men).
double fatCholChange(const DietFats& f, bool female) {
  const double referenceCholesterol = female ? 105 : 156;
  const double change = 1.4 * (atLeastZero(f.saturatedFatPct) - 10.5) -
                        0.3 * (atLeastZero(f.monoFatPct) - 14) -
                        0.8 * (atLeastZero(f.polyFatPct) - 9.5) +
                        0.06 * (atLeastZero(f.cholesterolMg) - referenceCholesterol) +
                        1.5 * (atLeastZero(f.transFatPct) - 3.4);
  return change > 40 ? 50 : change;
}

// 1.2 mg/dl per g of fiber below the reference.
double fiberCholChange(double fiberG, bool female) {
  const double referenceFiber = female ? 13 : 19.4;
  return 1.2 * (referenceFiber - atLeastZero(fiberG));
}

double dietCholScale(bool female) {
  return female ? kDietCholScaleFemale : kDietCholScaleMale;
}

double transFatMultiplier(double transFatPct) {
  return std::clamp(std::pow(1.08, atLeastZero(transFatPct)) / 1.3022, 0.9259, 1.36);
}

int firstCholGeneticFactorPct(double userTotalAt50, double averageTotalAt50, double fitnessSurplus,
                              double dietCholMult, bool female) {
  const double risk =
      cholRisk(userTotalAt50 + 0.15 * fitnessSurplus - averageTotalAt50, kReferenceAge);
  const double explained = dietCholMult * dietCholScale(female);
  if (!(explained > 0)) return 100;
  return static_cast<int>(std::clamp(roundHalfEven(100 * risk / explained), 1.0, 1000.0));
}

// h = HDL at 50 + 0.1 x fitness surplus + 0.133 x alcohol (g a day, at most 200).
std::optional<int> hdlGeneticFactorPct(double averageHdlAt50, double fitnessSurplus,
                                       double drinksPerWeek, int averageTestHdl) {
  if (averageTestHdl <= 0) return std::nullopt;
  const double alcoholG = std::min(atLeastZero(drinksPerWeek) * kAlcoholGPerWeeklyDrink, 200.0);
  const double expected = averageHdlAt50 + 0.1 * fitnessSurplus + 0.133 * alcoholG;
  return static_cast<int>(roundHalfEven(100 * expected / averageTestHdl));
}

// exp(4.492 - 0.665 sqrt(x)) / k with x = 100 x HDL / total, percent.
double hdlRisk(double hdl, double total, bool female) {
  const double cap = female ? kHdlShareCapFemale : kHdlShareCapMale;
  const double share = total > 0 ? std::clamp(100 * hdl / total, 0.0, cap) : 0;
  return std::exp(4.492 - 0.665 * std::sqrt(share)) /
         (female ? kHdlRiskScaleFemale : kHdlRiskScaleMale);
}

double triglycerideMultiplier(double triglycerides) {
  return triglycerides > 150 ? std::pow(triglycerides / 114, 0.27) : 1;
}

// 0.0011 x (LDL - 50)^1.5, times 1 + 0.5 sqrt(cigarettes / 30) while smoking.
double plaqueIncrement(double ldl, double cigarettesPerDay) {
  const double excess = atLeastZero(ldl - 50);
  double increment = 0.0011 * (excess * std::sqrt(excess));  // excess^1.5
  if (cigarettesPerDay > 0) increment *= 1 + 0.5 * std::sqrt(cigarettesPerDay / 30);
  return increment;
}

// 1.8 P / (1 + 0.018 P) / (1 + 0.01 s): toward 100 % as the plaque grows;
// the fitness surplus s is never below -15.
double narrowingPct(double plaque, double fitnessSurplus) {
  return 1.8 * plaque / (1 + 0.018 * plaque) / (1 + 0.01 * fitnessSurplus);
}

// ---- Steps. ----

void fillAverageLipids(const StepContext& ctx) {
  const bool female = ctx.scope.IsFemale != 0;
  PerAge<LipidProfile>& average = ctx.engine.Cholesterol.AverageLipids;
  for (int a = 1; a <= kLastAge; ++a) average[a] = averageLipids(a, female);
}

void readCholesterolTests(const StepContext& ctx) {
  const ForecastScope& s = ctx.scope;
  CholesterolState& c = ctx.engine.Cholesterol;
  // The history was read before the forecast (none in demo mode).
  c.CholesterolTests = cholesterolTests(s.CholesterolHistory, s.CurrentUser.birthDate);
  c.TestCount = static_cast<uint8_t>(std::min<std::size_t>(c.CholesterolTests.size(), 255));
  c.LatestTestAge = 0;
  for (const CholesterolTest& t : c.CholesterolTests) {
    c.LatestTestAge = static_cast<uint8_t>(std::max<int>(c.LatestTestAge, t.ageAtTest));
  }
  c.AverageHdl = static_cast<uint8_t>(std::min(averageTestHdl(c.CholesterolTests), 255));
}

void buildUserLipids(const StepContext& ctx) {
  CholesterolState& c = ctx.engine.Cholesterol;
  userLipidProfile(c.CholesterolTests, c.AverageLipids, c.UserLipids);
  const int now = clampAge(ctx.scope.CurrentUser.ageNow);
  c.UserCholesterolNow = toInteger16(c.UserLipids[now].total);
  c.AverageCholesterolNow = toInteger16(c.AverageLipids[now].total);
}

void saveLipidProfile(const StepContext& ctx) {
  CholesterolState& c = ctx.engine.Cholesterol;
  c.SavedUserLipids = c.UserLipids;
}

// Total, LDL and HDL come back; triglycerides are never changed.
void restoreLipidProfile(const StepContext& ctx) {
  CholesterolState& c = ctx.engine.Cholesterol;
  for (int a = 1; a <= kLastAge; ++a) {
    c.UserLipids[a].total = c.SavedUserLipids[a].total;
    c.UserLipids[a].ldl = c.SavedUserLipids[a].ldl;
    c.UserLipids[a].hdl = c.SavedUserLipids[a].hdl;
  }
}

void dietCholesterolStep(const StepContext& ctx) {
  ForecastScope& s = ctx.scope;
  Engine& e = ctx.engine;
  CholesterolState& c = e.Cholesterol;
  const bool female = s.IsFemale != 0;
  DietFats fats;
  double fiberG = 0;
  const int a = ctx.age;
  if (e.GoodHabitsPassDone == 0) {
    // Without a diet (no saturated fat) no diet value changes; the genetic
    // factors still come from the history.
    if (!(e.SelectedFood.saturatedFatG > 0)) {
      if (a == 1) firstYearGeneticFactors(ctx);
      return;
    }
    const FoodRecord& diet = e.Diet.DietTotals;
    fats = {e.SelectedFood.saturatedFatG, diet.monoFatG, diet.polyFatG, diet.transFatG,
            diet.cholesterolMg};
    fiberG = diet.fiberG;
  } else {
    // The good diet: saturated fat 7.5 %, mono 15 %, poly 9 %, trans 3 % of
    // calories, 150 mg of cholesterol, 25 g of fiber; each taken from the
    // diet where that is better (the change falls as mono, poly and fiber
    // rise and as the others fall).
    fats = {7.5, 15, 9, 3, 150};
    fiberG = 25;
    const FoodRecord& diet = e.Diet.DietTotals;
    if (diet.saturatedFatG > 0) {
      fats.saturatedFatPct = std::min<double>(fats.saturatedFatPct, diet.saturatedFatG);
      fats.monoFatPct = std::max<double>(fats.monoFatPct, diet.monoFatG);
      fats.polyFatPct = std::max<double>(fats.polyFatPct, diet.polyFatG);
      fats.transFatPct = std::min<double>(fats.transFatPct, diet.transFatG);
      fats.cholesterolMg = std::min<double>(fats.cholesterolMg, diet.cholesterolMg);
      fiberG = std::max<double>(fiberG, diet.fiberG);
    }
  }
  if (e.CalorieRatio == 0) e.CalorieRatio = 1;
  c.FatCholChange = static_cast<float>(fatCholChange(fats, female));
  c.FiberCholChange = static_cast<float>(fiberCholChange(fiberG, female));
  const double change = static_cast<double>(c.FatCholChange) + c.FiberCholChange;
  c.DietCholEstimate = static_cast<float>(c.AverageLipids[kReferenceAge].total + change);
  // The diet's multiplier and the risks of its saturated fat and fiber alone are
  // formed from the fats of the pass: the good-habits pass's differ from pass 1's.
  if (a == 1 || a == s.CurrentUser.ageNow + 1) {
    e.Mult.DietCholMult = static_cast<float>(cholRisk(change, a) / dietCholScale(female));
    c.SatFatRiskRatio = static_cast<float>(cholRisk(1.4 * (fats.saturatedFatPct - 10.47), 1));
    c.FiberRiskRatio = static_cast<float>(cholRisk(c.FiberCholChange, 1));
  }
  if (a == 1) firstYearGeneticFactors(ctx);
  e.Mult.TransFatMult = static_cast<float>(transFatMultiplier(fats.transFatPct));
}

void lipidMultipliersStep(const StepContext& ctx) {
  Engine& e = ctx.engine;
  const CholesterolState& c = e.Cholesterol;
  const bool female = ctx.scope.IsFemale != 0;
  const int a = clampAge(ctx.age);
  const LipidProfile& user = c.UserLipids[a];
  const LipidProfile& average = c.AverageLipids[a];
  Multipliers& m = e.Mult;
  m.HdlMult = 1;
  if (c.AverageHdl > 0) {
    const double averageRisk = hdlRisk(average.hdl, average.total, female);
    if (averageRisk > 0) {
      m.HdlMult = static_cast<float>(hdlRisk(user.hdl, user.total, female) / averageRisk);
    }
  }
  m.TriglycerideMult = static_cast<float>(triglycerideMultiplier(user.triglycerides));
  m.CholRiskRatio = static_cast<float>(cholRisk(user.total, a) / cholRisk(average.total, a));
}

void resetPlaque(const StepContext& ctx) {
  CholesterolState& c = ctx.engine.Cholesterol;
  c.Plaque = 0;
  c.NarrowingPct = 0;
  c.FatCholChange = c.FiberCholChange = 0;
}

void clearArteryNarrowing(const StepContext& ctx) {
  ctx.engine.ArteryNarrowingPct.fill(0);
}

void coronaryPlaqueStep(const StepContext& ctx) {
  const ForecastScope& s = ctx.scope;
  Engine& e = ctx.engine;
  CholesterolState& c = e.Cholesterol;
  const UserRecord& w = s.WorkingUser;
  const int a = clampAge(ctx.age);
  const int now = s.CurrentUser.ageNow;
  const LipidProfile& user = c.UserLipids[a];
  const LipidProfile& average = c.AverageLipids[a];

  const bool smoking =
      w.cigarettesPerDay > 0 && a >= w.ageStartedSmoking && a <= w.ageStoppedSmoking;
  double increment = plaqueIncrement(user.ldl, smoking ? w.cigarettesPerDay : 0);
  if (a > 20) {
    const Multipliers& m = e.Mult;
    double g = m.DiabetesHeartMult * m.FamilyCardioMult * m.HdlMult * m.BmiHeartMult *
               m.AspirinHeartMult * m.AntioxHeartMult;
    // Blood pressure speeds the growth when it outweighs the other factors
    // and the LDL ratio; no such comparison without a positive LDL ratio.
    const double ldlRatio = average.ldl > 0 ? user.ldl / average.ldl : 0;
    if (ldlRatio > 0 && m.BpMult > g * ldlRatio) g = m.BpMult / ldlRatio;
    increment *= g;
  }
  // A pass that begins after the present age starts from the plaque before
  // the growth of the year ageNow, with most of that year's growth added.
  if (e.PassFirstAge > 1 && a == now + 1) {
    c.Plaque = static_cast<float>(kPlaqueCatchUp * increment + c.PlaqueAtNow);
  }
  if (e.PassFirstAge == 1 && a == now) c.PlaqueAtNow = c.Plaque;
  double plaque = c.Plaque + increment;
  if (plaque > 0) plaque *= kPlaqueRegression;
  c.Plaque = static_cast<float>(plaque);
  c.NarrowingPct = static_cast<float>(narrowingPct(c.Plaque, e.FitnessSurplus));
  if (a == s.AgeAhead) e.ArteryNarrowingPct[e.GoodHabitsPassDone != 0 ? 2 : 1] = c.NarrowingPct;
}

}  // namespace quorvel
