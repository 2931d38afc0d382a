#include "engine/womens_factors.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/forecast_scope.h"

namespace quorvel {

namespace {

constexpr int kPillFadeYears = 10;  // the pill multipliers fade for this many years after stopping

// The fading counts the years after this age: the stop age, or the start age when a
// stop age below it was stored.
int pillEffectiveStopAge(const UserRecord& w) {
  return std::max<int>(w.pillStopAge, w.pillStartAge);
}

PillMultipliers unfadedPill(const WomensFactorsState& state) {
  return {state.PillGenitalUnfaded, state.PillColonUnfaded, state.PillBreastUnfaded};
}

void setPill(Multipliers& m, const PillMultipliers& pill) {
  m.PillGenitalMult = pill.genital;
  m.PillColonMult = pill.colon;
  m.PillBreastMult = pill.breast;
}

// Estrogen raises uterine cancer with the years taken (u), both types a little
// through the other genital cancers (v); after a hysterectomy neither grows.
// Scaled so that the mix 0.58 u + 0.32 v + 0.1 counts against its value at 5
// years of estrogen with progestin.
float hormoneGenitalMultiplier(const HormoneUse& use, int years) {
  double u = 1;
  double v = 1;
  if (!use.hysterectomy) {
    if (use.type == 1) {
      u = std::min(std::pow(1.205, years), 8.0);
    } else if (use.type == 2) {
      u = std::min(std::pow(1.054, years), 1.8);
    } else {
      u = 0;
    }
    v = std::min(std::pow(1.05, years), 2.0);
  }
  return static_cast<float>((0.58 * u + 0.32 * v + 0.1) / 1.2628);
}

// The multipliers while she takes the hormones, `years` (1..) after starting.
void hormonesTaken(const HormoneUse& use, int years, HormoneMultipliers& m) {
  m.colon = 1;
  // Breast cancer: 2.3 % a year, 1 at 5 years; at most 1.5.
  m.breast = static_cast<float>(std::min(std::pow(1.023, years) / 1.1204, 1.5));
  m.genital = hormoneGenitalMultiplier(use, years);
  // Heart disease: 0.63 at 5 years, falling to about 0.47 at 10; 0.45 beyond 10 years.
  const int heartYears = use.type != 0 ? years : use.startAge;
  if (use.type != 0) {
    const double y = years;
    m.heart = static_cast<float>(std::exp(0.011 * y * y - 0.2225 * y + 0.3735));
  }
  if (heartYears > 10) m.heart = 0.45f;
  m.stroke = use.type == 1 ? 1.15f : 1.25f;
}

}  // namespace

// ---- The formulas. ----

float reproductiveMultiplier(const UserRecord& woman) {
  // An early first period raises the risk 5.9 % a year before 12 (firstPeriodAge 10..18).
  const int periodYears = woman.firstPeriodAge == 0 ? 0 : 12 - woman.firstPeriodAge;
  const double early = std::pow(1.059, periodYears);
  double children = 1;
  double firstChild = 1;
  const int n = woman.childrenCount;
  if (n > 0) {
    // Each child lowers it 5.3 %, each month a child was breast-fed 0.4 % more (together
    // at least 0.33).
    children = std::pow(0.947, n);
    if (woman.breastFeedMonths > 0) {
      children = std::max(children * std::pow(0.996, n * woman.breastFeedMonths), 0.33);
    }
    // A first child after 24 raises it 3.8 % a year, before 24 lowers it.
    const int lateYears = woman.firstChildAge == 0 ? 0 : woman.firstChildAge - 24;
    firstChild = std::pow(1.038, lateYears);
  }
  return static_cast<float>(std::max(early * children * firstChild, 0.4));
}

float menopauseBase(int menopauseAge) {
  const int years = std::clamp(menopauseAge - 48, -10, 12);
  return static_cast<float>(std::pow(1.028, years) / 1.0568);
}

PillMultipliers pillMultipliers(int startAge, int stopAge) {
  if (startAge <= 10) return {};
  const int years = std::max(stopAge - startAge, 1);
  // The pill protects against ovarian and uterine cancer, more with the years
  // taken (down to 0.5), and colorectal cancer; it raises breast cancer.
  const float genital = std::max(0.62f - 0.014f * static_cast<float>(years), 0.5f);
  return {genital, 0.8f, 1.24f};
}

namespace {

// yearly^n for n = 0..kPillFadeYears, worked out once: the step runs every year of every pass.
struct FadePowers {
  std::array<double, kPillFadeYears + 1> cancers;  // 0.955^n: genital organs and colon
  std::array<double, kPillFadeYears + 1> breast;   // 0.75^n
};

const FadePowers& fadePowers() {
  static const FadePowers powers = [] {
    FadePowers p{};
    for (int n = 0; n <= kPillFadeYears; ++n) {
      p.cancers[static_cast<std::size_t>(n)] = std::pow(0.955, n);
      p.breast[static_cast<std::size_t>(n)] = std::pow(0.75, n);
    }
    return p;
  }();
  return powers;
}

}  // namespace

PillMultipliers fadedPillMultipliers(const PillMultipliers& unfaded, int yearsStopped) {
  const auto years = static_cast<std::size_t>(std::clamp(yearsStopped, 0, kPillFadeYears));
  const FadePowers& powers = fadePowers();
  const auto fade = [](float value, double faded) {
    return static_cast<float>(1 + faded * (value - 1));
  };
  return {fade(unfaded.genital, powers.cancers[years]), fade(unfaded.colon, powers.cancers[years]),
          fade(unfaded.breast, powers.breast[years])};
}

float pillCancerMean(const PillMultipliers& pill, float genitalIncidence, float colonIncidence,
                     float breastIncidence) {
  const double weights = static_cast<double>(genitalIncidence) + colonIncidence + breastIncidence;
  if (!(weights > 0)) return (pill.genital + pill.colon + pill.breast) / 3;
  const double sum = static_cast<double>(pill.genital) * genitalIncidence +
                     static_cast<double>(pill.colon) * colonIncidence +
                     static_cast<double>(pill.breast) * breastIncidence;
  return static_cast<float>(sum / weights);
}

std::optional<float> mammogramMultiplier(int age, int startAge, int interval) {
  const int since = age - startAge;
  if (interval >= 4 || since <= 0) return std::nullopt;
  const int years = std::min(since, 20);
  // Yearly lowering of breast-cancer deaths by the interval between mammograms.
  double k = 0;
  if (age >= 50) {
    k = interval == 1 ? -0.0514 : interval == 3 ? -0.0214 : -0.0428;
  } else {
    k = interval == 1 ? -0.0512 : interval == 3 ? -0.0183 : -0.0366;
  }
  return static_cast<float>(std::exp(k * years));
}

std::optional<float> internalExamMultiplier(int interval) {
  switch (interval) {
    case 0:
      return 1.0f;
    case 1:
      return 0.8f;
    case 2:
      return 0.87f;
    case 3:
      return 0.92f;
    default:
      return std::nullopt;
  }
}

HormoneMultipliers hormoneYear(const HormoneUse& use, int age, HormoneMultipliers m) {
  int years = age - use.startAge;
  if (use.stopAge != 0 && use.stopAge < age) years = use.stopAge - use.startAge;
  if (age > use.startAge && age <= use.stopAge) hormonesTaken(use, years, m);
  // In the two years after stopping the values are carried, so this applies
  // on top of the year before.
  if (use.latestTestAge > use.startAge && use.type != 0) {
    m.heart *= 1.33f;
    m.stroke *= 1.33f;
  }
  if (age > use.stopAge + 2) m.colon = m.breast = m.heart = m.stroke = 1;
  if (age > use.stopAge + 4) m.genital = 1;
  return m;
}

// ---- Steps. ----

void reproductiveFactorsStep(const StepContext& ctx) {
  ctx.engine.Mult.ReproductiveMult = reproductiveMultiplier(ctx.scope.WorkingUser);
}

void menopauseBaseStep(const StepContext& ctx) {
  ctx.engine.WomensFactors.MenopauseBase = menopauseBase(ctx.scope.WorkingUser.menopauseAge);
}

void pillStep(const StepContext& ctx) {
  const UserRecord& w = ctx.scope.WorkingUser;
  const PillMultipliers pill = pillMultipliers(w.pillStartAge, w.pillStopAge);
  WomensFactorsState& state = ctx.engine.WomensFactors;
  state.PillGenitalUnfaded = pill.genital;
  state.PillColonUnfaded = pill.colon;
  state.PillBreastUnfaded = pill.breast;
  setPill(ctx.engine.Mult, pill);
}

void pillFadeStep(const StepContext& ctx) {
  const int yearsStopped = ctx.age - pillEffectiveStopAge(ctx.scope.WorkingUser);
  setPill(ctx.engine.Mult,
          fadedPillMultipliers(unfadedPill(ctx.engine.WomensFactors), yearsStopped));
}

void menopauseStep(const StepContext& ctx) {
  const bool after = ctx.age >= ctx.scope.WorkingUser.menopauseAge;
  ctx.engine.Mult.MenopauseMult = after ? ctx.engine.WomensFactors.MenopauseBase : 1.0f;
}

void mammogramStep(const StepContext& ctx) {
  const UserRecord& w = ctx.scope.WorkingUser;
  const std::optional<float> mult =
      mammogramMultiplier(ctx.age, w.mammogramStartAge, w.mammogramInterval);
  if (mult) ctx.engine.Mult.MammogramMult = *mult;
}

void internalExamStep(const StepContext& ctx) {
  const std::optional<float> mult =
      internalExamMultiplier(ctx.scope.WorkingUser.internalExamInterval);
  if (mult) ctx.engine.Mult.InternalExamMult = *mult;
}

void pillRiskFactorsStep(const StepContext& ctx) {
  Engine& e = ctx.engine;
  if (e.GoodHabitsPassDone != 0 || ctx.scope.WorkingUser.pillStopAge < 40) return;
  const Multipliers& m = e.Mult;
  const PillMultipliers pill{m.PillGenitalMult, m.PillColonMult, m.PillBreastMult};
  e.PillRiskFactors[1] = pill.genital;
  e.PillRiskFactors[2] = pill.colon;
  e.PillRiskFactors[3] = pill.breast;
  e.PillRiskFactors[4] =
      pillCancerMean(pill, e.YearIncidence[7], e.YearIncidence[6], e.YearIncidence[5]);
}

void hormonesStep(const StepContext& ctx) {
  const ForecastScope& s = ctx.scope;
  const UserRecord& w = s.WorkingUser;
  const HormoneUse use{w.hormonesStartAge, w.hormonesStopAge, w.hormoneType,
                       s.CurrentUser.hysterectomy != 0, ctx.engine.Cholesterol.LatestTestAge};
  Multipliers& m = ctx.engine.Mult;
  const HormoneMultipliers year =
      hormoneYear(use, ctx.age,
                  {m.HormoneHeartMult, m.HormoneStrokeMult, m.HormoneBreastMult,
                   m.HormoneGenitalMult, m.HormoneColonMult});
  m.HormoneHeartMult = year.heart;
  m.HormoneStrokeMult = year.stroke;
  m.HormoneBreastMult = year.breast;
  m.HormoneGenitalMult = year.genital;
  m.HormoneColonMult = year.colon;
}

}  // namespace quorvel
