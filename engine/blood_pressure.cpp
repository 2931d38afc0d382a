#include "engine/blood_pressure.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/forecast_scope.h"
#include "records/vb_number.h"

namespace quorvel {

namespace {

// Sex constants that bring the average population's multiplier to about 1.
constexpr double kBpScaleFemale = 0.99024;
constexpr double kBpScaleMale = 0.98753;
constexpr double kSodiumScaleFemale = 0.9943;
constexpr double kSodiumScaleMale = 1.0428;
constexpr double kPotassiumScaleFemale = 1.0624;
constexpr double kPotassiumScaleMale = 0.9401;
constexpr double kBmiKidneyScaleFemale = 0.9847;
constexpr double kBpKidneyScaleFemale = 0.9981;
constexpr double kBpKidneyScaleMale = 1.00167;

constexpr double kSodiumLimitMg = 2500;  // the limit of the habits as entered
constexpr double kGoalSystolic = 130;    // good habits
constexpr double kGoalDiastolic = 80;
// The year's pressures rise with the fitness surplus (CFR points above the
// average of the present age), mm Hg a point.
constexpr double kFitnessSystolicRise = 0.238;
constexpr double kFitnessDiastolicRise = 0.138;
constexpr double kPreTreatmentSystolicRise = 20;  // before a period of treatment
constexpr double kPreTreatmentDiastolicRise = 12;

// Systolic and diastolic rise per mg of sodium above the limit, per mm Hg of pressure.
constexpr double kSodiumSystolicRise = 0.000031;
constexpr double kSodiumDiastolicRise = 0.000025;

int clampAge(int age) {
  return std::clamp(age, 1, kLastAge);
}

// A favourable balance of fiber against fat (z > 0 mg/dl of cholesterol
// change) lowers the pressure's excess over `floor` by 1 - 0.9^(z/11).
double lowerByFatFiberBalance(double x, double z, double floor) {
  if (!(z > 0)) return x;
  return x - (1 - std::pow(0.9, z / 11)) * (x - floor);
}

// FiberCholChange - FatCholChange - 10 (mg/dl): above 0 it lowers the pressure.
double fatFiberBalance(const CholesterolState& c) {
  return c.FiberCholChange - c.FatCholChange - 10.0;
}

int16_t toSodiumExcess(double mg) {
  return static_cast<int16_t>(std::clamp(roundHalfEven(mg), -32768.0, 32767.0));
}

// The user's deviations carried by year `age`: a share age / ageNow of them
// before the present age (the pressure is taken to have risen steadily), in
// full from then on; with a treatment period, the higher deviations before it.
void addYearDeviations(const BloodPressureState& bp, const UserRecord& user, int ageNow, int age,
                       double& systolic, double& diastolic) {
  const double share = static_cast<double>(age) / ageNow;
  if (user.bpExtraYears != 0) {
    if (age < ageNow - user.bpExtraYears) {
      systolic += share * bp.PreSystolicDeviation;
      diastolic += share * bp.PreDiastolicDeviation;
      return;
    }
  } else if (age < ageNow) {
    systolic += share * bp.SystolicDeviation;
    diastolic += share * bp.DiastolicDeviation;
    return;
  }
  systolic += bp.SystolicDeviation;
  diastolic += bp.DiastolicDeviation;
}

}  // namespace

// ---- Formulas. ----

// Women: 0.002 a^2 + 0.39 a + 100; men: 0.00243 a^2 + 0.2589 a + 115.5 (mm Hg).
double averageSystolic(int age, bool female) {
  const double a = age;
  const double x = female ? 0.002 * a * a + 0.39 * a + 100 : 0.00243 * a * a + 0.2589 * a + 115.5;
  return std::min(x, 150.0);
}

// Women: 0.35 a + 58; men: 0.0003 a^2 + 0.2 a + 68.5 (mm Hg).
double averageDiastolic(int age, bool female) {
  const double a = age;
  const double x = female ? 0.35 * a + 58 : 0.0003 * a * a + 0.2 * a + 68.5;
  return std::min(x, 90.0);
}

// exp(0.0226 (x - 100) - 0.452): 1 at about 120 mm Hg, 0.80 at 110, at most 7.5.
double systolicRisk(double x) {
  x = std::max(x, 110.0);
  return std::min(std::exp(0.0226 * (x - 100) - 0.452), 7.5);
}

// Sodium above the limit raises the pressure in proportion to its excess over
// 100; a favourable fat-fiber balance lowers its excess over 110.
double systolicRisk(double x, const PressureShift& shift) {
  x = std::max(x, 110.0);
  if (shift.sodiumExcessMg != 0) x += shift.sodiumExcessMg * kSodiumSystolicRise * (x - 100);
  x = lowerByFatFiberBalance(x, shift.fatFiberBalance, 110);
  return systolicRisk(x);
}

// exp(0.0348 (x - 60) - 0.522): 1 at 75 mm Hg, 0.84 at 67, at most 5.
double diastolicRisk(double x) {
  x = std::max(x, 67.0);
  return std::min(std::exp(0.0348 * (x - 60) - 0.522), 5.0);
}

double diastolicRisk(double x, const PressureShift& shift) {
  x = std::max(x, 67.0);
  if (shift.dietKnown) {
    if (shift.sodiumExcessMg != 0) x += shift.sodiumExcessMg * kSodiumDiastolicRise * (x - 60);
    x = lowerByFatFiberBalance(x, shift.fatFiberBalance, 67);
  }
  return diastolicRisk(x);
}

double bpMultiplier(double userSystolicRisk, double averageSystolicRisk, double userDiastolicRisk,
                    double averageDiastolicRisk, bool female) {
  // Both average risks are at least exp(-0.226) and exp(-0.2784): never 0.
  const double mean =
      (userSystolicRisk / averageSystolicRisk + userDiastolicRisk / averageDiastolicRisk) / 2;
  return mean / (female ? kBpScaleFemale : kBpScaleMale);
}

// The systolic rise d = 1.5 x 0.000031 x (x - 100) x excess (mm Hg) as a
// heart risk exp(0.0226 d); 1 / k at exactly the limit.
namespace {

double sodiumSystolicRise(double previousSystolic, int sodiumExcessMg) {
  return 1.5 * kSodiumSystolicRise * (previousSystolic - 100) * sodiumExcessMg;
}

}  // namespace

double sodiumHeartMultiplier(double previousSystolic, int sodiumExcessMg, bool female) {
  const double rise = sodiumSystolicRise(previousSystolic, sodiumExcessMg);
  return std::exp(0.0226 * rise) / (female ? kSodiumScaleFemale : kSodiumScaleMale);
}

// (exp(0.0226 d) / k)^1.4 as one exponential, exp(1.4 (0.0226 d - ln k)):
// the step runs every year of every pass.
double sodiumStrokeMultiplier(double previousSystolic, int sodiumExcessMg, bool female) {
  static const double logScaleFemale = std::log(kSodiumScaleFemale);
  static const double logScaleMale = std::log(kSodiumScaleMale);
  const double rise = sodiumSystolicRise(previousSystolic, sodiumExcessMg);
  return std::exp(1.4 * (0.0226 * rise - (female ? logScaleFemale : logScaleMale)));
}

// exp(-0.00017 (p - 2185) v) / k, v = ((systolic + diastolic) / 225)^4: the
// benefit of potassium grows steeply with the average pressure of the age.
namespace {

double potassiumPressureWeight(double averageSystolic, double averageDiastolic) {
  return std::pow((averageSystolic + averageDiastolic) / 225, 4);
}

double potassiumStrokeOfWeight(double potassiumMg, double v, bool female) {
  const double p = std::clamp(potassiumMg, 1000.0, 4500.0);
  return std::exp(-0.00017 * (p - 2185) * v) /
         (female ? kPotassiumScaleFemale : kPotassiumScaleMale);
}

// What the average pressures of each age (as the state keeps them, in
// Single) give the yearly steps: both risks of the average, and the weight v
// of potassium. They depend on the age and sex alone, so they are worked out
// once for both sexes rather than in every year of every pass.
struct AveragePressureRisks {
  PerAge<double> systolic{};
  PerAge<double> diastolic{};
  PerAge<double> potassiumWeight{};
};

const AveragePressureRisks& averagePressureRisks(bool female) {
  static const std::array<AveragePressureRisks, 2> risks = [] {
    std::array<AveragePressureRisks, 2> both{};
    for (const bool woman : {false, true}) {
      AveragePressureRisks& r = both[woman ? 1 : 0];
      for (int a = 1; a <= kLastAge; ++a) {
        const auto i = static_cast<std::size_t>(a);
        const float sys = static_cast<float>(averageSystolic(a, woman));
        const float dia = static_cast<float>(averageDiastolic(a, woman));
        r.systolic[i] = systolicRisk(sys);
        r.diastolic[i] = diastolicRisk(dia);
        r.potassiumWeight[i] = potassiumPressureWeight(sys, dia);
      }
    }
    return both;
  }();
  return risks[female ? 1 : 0];
}

}  // namespace

double potassiumStrokeMultiplier(double potassiumMg, double averageSystolic,
                                 double averageDiastolic, bool female) {
  return potassiumStrokeOfWeight(
      potassiumMg, potassiumPressureWeight(averageSystolic, averageDiastolic), female);
}

// Kidney disease takes 40 % of the diabetes body-mass factor.
double bmiKidneyMultiplier(double bmiDiabetesBase, bool female) {
  const double x = 0.4 * bmiDiabetesBase + 0.6;
  return female ? x / kBmiKidneyScaleFemale : x;
}

// Kidney disease takes 25 % of the blood-pressure multiplier.
double bpKidneyMultiplier(double bpMult, bool female) {
  return (0.75 + 0.25 * bpMult) / (female ? kBpKidneyScaleFemale : kBpKidneyScaleMale);
}

// ---- Steps. ----

void fillAverageBloodPressure(const StepContext& ctx) {
  const bool female = ctx.scope.IsFemale != 0;
  BloodPressureState& bp = ctx.engine.BloodPressure;
  for (int a = 1; a <= kLastAge; ++a) {
    bp.AverageSystolic[a] = static_cast<float>(averageSystolic(a, female));
    bp.AverageDiastolic[a] = static_cast<float>(averageDiastolic(a, female));
  }
}

void computeBpDeviations(const StepContext& ctx, bool firstYear) {
  const UserRecord& w = ctx.scope.WorkingUser;
  BloodPressureState& bp = ctx.engine.BloodPressure;
  const int now = clampAge(ctx.scope.CurrentUser.ageNow);
  bp.SystolicDeviation = w.systolicBP != 0 ? w.systolicBP - bp.AverageSystolic[now] : 0.0f;
  bp.DiastolicDeviation = w.diastolicBP != 0 ? w.diastolicBP - bp.AverageDiastolic[now] : 0.0f;
  if (!firstYear) return;
  const bool treated = w.bpExtraYears != 0;
  bp.PreSystolicDeviation =
      treated ? static_cast<float>(bp.SystolicDeviation + kPreTreatmentSystolicRise) : 0.0f;
  bp.PreDiastolicDeviation =
      treated ? static_cast<float>(bp.DiastolicDeviation + kPreTreatmentDiastolicRise) : 0.0f;
  // A full forecast owes nothing to an earlier one: no sodium excess before
  // the first sodium step, no pressure before the first blood-pressure step.
  bp.SodiumExcess = 0;
  bp.YearSystolic = bp.YearDiastolic = bp.SystolicAtNow = 0;
}

// Each deviation d becomes min(d + k s1, goal - average + k s2) - k s2 (k the
// rise per CFR point, s1 and s2 the surpluses of the two passes): the year's
// pressure d + k s of the good-habits pass is the lower of the user's and the
// goal's, and a fitter good-habits pass never raises it.
void setGoodHabitsBpDeviations(const StepContext& ctx, float ownFitnessSurplus,
                               float goodFitnessSurplus) {
  BloodPressureState& bp = ctx.engine.BloodPressure;
  const int now = clampAge(ctx.scope.CurrentUser.ageNow);
  const auto better = [&](double deviation, double goal, double average, double rise) {
    const double own = deviation + rise * ownFitnessSurplus;
    const double good = goal - average + rise * goodFitnessSurplus;
    return static_cast<float>(std::min(own, good) - rise * goodFitnessSurplus);
  };
  bp.SystolicDeviation =
      better(bp.SystolicDeviation, kGoalSystolic, bp.AverageSystolic[now], kFitnessSystolicRise);
  bp.DiastolicDeviation = better(bp.DiastolicDeviation, kGoalDiastolic, bp.AverageDiastolic[now],
                                 kFitnessDiastolicRise);
  bp.PassOneFatFiberBalance = static_cast<float>(fatFiberBalance(ctx.engine.Cholesterol));
}

void bloodPressureStep(const StepContext& ctx) {
  const ForecastScope& s = ctx.scope;
  Engine& e = ctx.engine;
  BloodPressureState& bp = e.BloodPressure;
  const bool female = s.IsFemale != 0;
  const int a = clampAge(ctx.age);
  const int now = clampAge(s.CurrentUser.ageNow);
  const double averageSys = bp.AverageSystolic[a];
  const double averageDia = bp.AverageDiastolic[a];

  double sys = averageSys;
  double dia = averageDia;
  addYearDeviations(bp, s.WorkingUser, now, a, sys, dia);
  // Fitness above the average of the present age, in CFR points.
  if (e.FitnessSurplus != 0) {
    sys += kFitnessSystolicRise * e.FitnessSurplus;
    dia += kFitnessDiastolicRise * e.FitnessSurplus;
  }
  // With good habits the pressure of the year after the present age is at most the average.
  if (e.GoodHabitsPassDone != 0 && a == now + 1) {
    sys = std::min(sys, averageSys);
    dia = std::min(dia, averageDia);
  }
  bp.YearSystolic = static_cast<float>(sys);
  bp.YearDiastolic = static_cast<float>(dia);
  if (e.PassFirstAge == 1 && a == now) bp.SystolicAtNow = bp.YearSystolic;

  // The good-habits pass keeps pass 1's balance where that lowers the pressure more.
  double balance = fatFiberBalance(e.Cholesterol);
  if (e.GoodHabitsPassDone != 0) balance = std::max<double>(balance, bp.PassOneFatFiberBalance);
  const PressureShift shift{bp.SodiumExcess, balance, e.SelectedFood.calories > 0};
  const AveragePressureRisks& average = averagePressureRisks(female);
  const double bpMult = bpMultiplier(systolicRisk(bp.YearSystolic, shift),
                                     average.systolic[static_cast<std::size_t>(a)],
                                     diastolicRisk(bp.YearDiastolic, shift),
                                     average.diastolic[static_cast<std::size_t>(a)], female);
  e.Mult.BpMult = static_cast<float>(bpMult);
  // Heart disease keeps the multiplier of the year after the present age.
  if (a == now + 1) e.Mult.BpHeartMult = e.Mult.BpMult;
}

void sodiumStep(const StepContext& ctx) {
  const ForecastScope& s = ctx.scope;
  Engine& e = ctx.engine;
  BloodPressureState& bp = e.BloodPressure;
  const bool female = s.IsFemale != 0;
  // The good-habits pass counts its diet's sodium (at most the body's limit)
  // above the higher of the two limits: the same sodium never weighs more
  // than it does in pass 1.
  const double limit = e.GoodHabitsPassDone != 0
                           ? std::max<double>(s.Body.SodiumLimitMg, kSodiumLimitMg)
                           : kSodiumLimitMg;
  const double sodium = std::max<double>(e.SelectedFood.sodiumMg, 0);
  bp.SodiumExcess = toSodiumExcess(sodium - limit);
  // The previous year's pressure; for the first year of a pass that begins
  // after the present age, that of the present age.
  const bool laterPassStart = ctx.age == e.PassFirstAge && e.PassFirstAge > 1;
  const double previous = laterPassStart ? bp.SystolicAtNow : bp.YearSystolic;
  const double heart = sodiumHeartMultiplier(previous, bp.SodiumExcess, female);
  e.Mult.SodiumHeartMult = static_cast<float>(heart);
  e.Mult.SodiumStrokeMult =
      static_cast<float>(sodiumStrokeMultiplier(previous, bp.SodiumExcess, female));
}

void potassiumStep(const StepContext& ctx) {
  const ForecastScope& s = ctx.scope;
  Engine& e = ctx.engine;
  const int a = clampAge(ctx.age);
  const double potassium = std::max<double>(e.SelectedFood.potassiumMg, 0) +
                           std::max<double>(s.WorkingUser.suppPotassiumMg, 0);
  const bool female = s.IsFemale != 0;
  const double v = averagePressureRisks(female).potassiumWeight[static_cast<std::size_t>(a)];
  e.Mult.PotassiumStrokeMult = static_cast<float>(potassiumStrokeOfWeight(potassium, v, female));
}

void kidneyStep(const StepContext& ctx) {
  Engine& e = ctx.engine;
  const bool female = ctx.scope.IsFemale != 0;
  // The diabetes step of the same year has just set the body-mass base.
  e.Mult.BmiKidneyMult =
      static_cast<float>(bmiKidneyMultiplier(e.FamilyHistory.BmiDiabetesBase, female));
  e.Mult.BpKidneyMult = static_cast<float>(bpKidneyMultiplier(e.Mult.BpMult, female));
}

}  // namespace quorvel
