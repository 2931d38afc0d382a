#include "engine/good_habits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/blood_pressure.h"
#include "engine/body_fitness.h"
#include "engine/cause_factors.h"
#include "engine/diet_nutrients.h"
#include "engine/engine.h"
#include "engine/factor_table.h"
#include "engine/family_history.h"
#include "engine/forecast_scope.h"
#include "engine/habits.h"
#include "engine/womens_factors.h"
#include "records/number_picture.h"
#include "records/vb_number.h"

namespace quorvel {
namespace {

// Entries of FactorTable whose texts the rewrite replaces with a goal.
constexpr int kFitnessEntry = 3;
constexpr int kWeightEntry = 4;
constexpr int kCholesterolEntry = 10;

// Body-mass index (kg/m^2) the weight is brought to; the index the good-habits
// pass then carries, by sex.
constexpr double kWeightGoalBmi = 24;
constexpr float kGoodBmiWoman = 23;
constexpr float kGoodBmiMan = 24;
// Range of a good weight shown beside the weight entry.
constexpr double kLowGoodBmi = 20;
constexpr double kHighGoodBmi = 26;
constexpr double kBmiPerLbIn2 = 703;  // index = lb / in^2 x 703

constexpr double kCfrAboveAverage = 10;  // fitness goal: average CFR of the age + 10
constexpr int kBoneCfrAge = 50;          // bone counts the surplus over the average CFR of 50

constexpr double kHighCholesterol = 240;  // mg/dl; above it a lower goal is shown
constexpr double kCholesterolGoalShare = 0.7;
constexpr double kLowestCholesterolGoal = 190;

constexpr int kFewestAspirinsPerWeek = 4;
constexpr int16_t kGoodAspirinsPerWeek = 7;
constexpr uint8_t kRegularAspirin = 2;

constexpr float kHighCholGeneticMult = 1.1f;
constexpr float kCholGeneticShrink = 0.67f;

constexpr int kMammogramFromAge = 50;
constexpr uint8_t kGoodMammogramInterval = 2;  // years

constexpr uint8_t kMostStress = 14;
constexpr float kGoodDrinksPerWeek = 5;
constexpr float kGoodAccidentMult = 0.7f;

// Good diet, percent of calories and per day.
constexpr float kMostSaturatedFatPct = 7.5f;
constexpr float kLeastPolyFatPct = 9;
constexpr float kMostGlycemicLoad = 110;

constexpr int16_t kLeastVitaminESupplementIU = 200;
constexpr double kLeastLuteinMg = 7;
constexpr double kLinolenicOmega3Mg = 166.7;  // mg of omega-3 credited per g of linolenic acid

// An amount of the diet or a supplement; below 0 counts as 0.
double amount(double x) {
  return x > 0 ? x : 0;
}

// A whole-number member from a computed value, halves going to the even neighbour.
int16_t toMember(double x) {
  const double limit = std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(std::clamp(roundHalfEven(x), -limit, limit));
}

std::string trimmed(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

bool female(const ForecastScope& s) {
  return s.IsFemale != 0;
}

void setText(Engine& e, int entry, std::string text) {
  e.FactorTable[entry].factorText = std::move(text);
}

// ---- The better of the user's value and the goal. ----

// What a value does to each cause 1..19: the product of the multipliers it
// sets (given in `m`, every other multiplier 1) among that cause's factors.
PerCause<double> causeEffects(const Multipliers& m, bool female) {
  PerCause<double> effects{};
  causeProducts(m, {.female = female}, effects);
  return effects;
}

// A goal replaces the user's value only where it raises no cause: where the
// causes disagree (lower for one, higher for another) the user's value stays.
bool goalNoWorse(const Multipliers& goal, const Multipliers& own, bool female) {
  const PerCause<double> good = causeEffects(goal, female);
  const PerCause<double> user = causeEffects(own, female);
  for (int c = 1; c <= kLastCause; ++c) {
    if (good[c] > user[c]) return false;
  }
  return true;
}

// The multipliers of a body-mass index (kg/m^2): heart disease and stroke,
// other disease and accidents, the cancers, diabetes, kidney disease,
// dementia, arthritis and macular degeneration.
Multipliers bodyMassMultipliers(float bmi, bool female) {
  Multipliers m;
  setBodyMassMultipliers(bodyMassMultipliersOf(bmi, female), m);
  m.BmiDiabetesMult = static_cast<float>(bmiDiabetesMult(bmi, female));
  m.BmiKidneyMult = static_cast<float>(bmiKidneyMultiplier(bmiDiabetesBase(bmi, female), female));
  m.BmiDementiaMult = static_cast<float>(bmiDementiaMult(bmi, female));
  m.BmiArthritisMult = arthritisMultipliersOf(bmi, 0, female).bodyMass;
  m.MacularHealth = static_cast<float>(bmiMacularMult(bmi, female));
  return m;
}

// The multipliers of a fitness surplus (CFR points above the average of the
// age): heart disease and stroke, the cancers, respiratory disease, diabetes,
// dementia, bone (with the hormones' bone factor, which rises with the CFR,
// for a woman on hormones), arthritis and macular degeneration.
Multipliers fitnessMultipliers(float surplus, bool onHormones) {
  const FitnessMultipliers f = fitnessMultipliersOf(surplus);
  const float cfr = surplus + averageCfrAt(kBoneCfrAge);
  Multipliers m;
  m.FitnessHeartMult = f.heart;
  m.FitnessCancerMult = f.cancer;
  m.FitnessRespMult = fitnessRespMultOf(surplus);
  m.FitnessDiabetesMult = static_cast<float>(fitnessDiabetesMult(surplus));
  m.FitnessDementiaMult = static_cast<float>(fitnessDementiaMult(surplus));
  m.FitnessBoneMult = fitnessBoneMultOf(cfr);
  if (onHormones) m.HormoneBoneMult = hormoneBoneMultOf(cfr);
  m.FitnessArthritisMult = arthritisMultipliersOf(0, surplus, false).fitness;
  m.MacularHealth = static_cast<float>(fitnessMacularMult(surplus));
  return m;
}

// A current smoker (cigarettes now, stop age at or after the present age; a stop
// age of 0 means still smoking) stops now: the smoking steps then see the
// present age as the stop age and carry no per-cause smoking risk.
void stopSmoking(ForecastScope& s, Engine& e) {
  UserRecord& w = s.WorkingUser;
  const int stopAge = w.ageStoppedSmoking == 0 ? 120 : w.ageStoppedSmoking;
  if (!(w.cigarettesPerDay > 0) || stopAge < w.ageNow) return;
  w.cigarettesPerDay = 0;
  e.Smoking.StopAge = w.ageNow;
  e.Smoking.StoppedNow = true;
  std::fill(e.SmokingMult.begin(), e.SmokingMult.end(), 1.0f);
}

// Weight (lb) at a body-mass index for a height in inches.
int16_t weightAtBmi(double bmi, double heightIn) {
  return toMember(bmi * heightIn * heightIn / kBmiPerLbIn2);
}

// Brings the weight to an index of 24 (lb scaled by 24 / index; kept when the
// index is unknown); the pass then carries 23 for women and 24 for men. The
// user's index stays where the goal would raise the multiplier of some cause:
// heart disease is lowest near 24.3, most cancers fall with the index, so a
// thin person keeps their own. (Osteoporosis weighs the index between
// arthritis and bone by the incidences of each year and is not compared.)
void reachGoodWeight(ForecastScope& s, Engine& e) {
  const bool woman = female(s);
  const float good = woman ? kGoodBmiWoman : kGoodBmiMan;
  if (!(e.BodyMassIndex > 0) || goalNoWorse(bodyMassMultipliers(good, woman),
                                            bodyMassMultipliers(e.BodyMassIndex, woman), woman)) {
    if (e.BodyMassIndex > 0) {
      s.WorkingUser.weightLb = toMember(s.CurrentUser.weightLb * kWeightGoalBmi / e.BodyMassIndex);
    }
    e.BodyMassIndex = good;
  }
  const double height = s.CurrentUser.heightIn;
  if (!(height > 0)) return;
  setText(e, kWeightEntry,
          "Good weight for age and height is " + std::to_string(weightAtBmi(kLowGoodBmi, height)) +
              " to " + std::to_string(weightAtBmi(kHighGoodBmi, height)));
}

// The average CFR (percent of the norm) of the present age.
float averageCfrNow(const ForecastScope& s, const Engine& e) {
  const int now = std::clamp<int>(s.WorkingUser.ageNow, 1, kLastAge);
  return e.BodyFitness.AverageCfr[now] > 0 ? e.BodyFitness.AverageCfr[now] : averageCfrAt(now);
}

// The fitness surplus the working user's CFRs give (a measured CFR above 60
// wins over the exercise estimate).
float workingFitnessSurplus(const ForecastScope& s, const Engine& e) {
  return fitnessSurplusOf(s.WorkingUser.testCfr, s.WorkingUser.exerciseCfr, averageCfrNow(s, e));
}

// The goal, the average CFR of the present age + 10, becomes the measured CFR
// unless the user's own fitness (measured, or else the exercise estimate) is
// better: a higher surplus lowers every fitness multiplier, except the
// hormones' bone factor of a woman on hormones, which rises with the CFR.
void reachFitnessGoal(ForecastScope& s, Engine& e) {
  UserRecord& w = s.WorkingUser;
  const float average = averageCfrNow(s, e);
  const float goal = static_cast<float>(average + kCfrAboveAverage);
  const bool onHormones = female(s) && w.hormonesStartAge > 10;
  const float own = workingFitnessSurplus(s, e);
  const float good = fitnessSurplusOf(goal, w.exerciseCfr, average);
  if (goalNoWorse(fitnessMultipliers(good, onHormones), fitnessMultipliers(own, onHormones),
                  female(s))) {
    w.testCfr = goal;
  }
  setText(e, kFitnessEntry,
          "Exercise/Cardio-Fitness Goal= " + trimmed(formatPicture(goal, "###")) + " CFR");
}

// Each pressure the lower of the user's and 130/80 at the present age, with
// the fitness of each pass (the engine's deviations from the average).
void reachPressureGoal(ForecastScope& s, Engine& e, float ownFitnessSurplus) {
  setGoodHabitsBpDeviations(StepContext{s, e, s.CurrentUser.ageNow + 1}, ownFitnessSurplus,
                            workingFitnessSurplus(s, e));
}

// The alcohol multipliers of `drinksPerWeek` for the working user, who no
// longer smokes.
Multipliers alcoholMultipliers(const ForecastScope& s, const Engine& e, double drinksPerWeek) {
  AlcoholInputs in;
  in.drinksPerWeek = drinksPerWeek;
  in.bodySizeFactor = s.Body.BodySizeFactor > 0 ? s.Body.BodySizeFactor : 1.0;
  in.hasHdlResults = e.Cholesterol.AverageHdl > 0;
  in.cigarettesPerDay = s.WorkingUser.cigarettesPerDay;
  in.ageNow = s.WorkingUser.ageNow;
  in.ageStoppedSmoking = s.WorkingUser.ageStoppedSmoking;
  Multipliers m;
  setAlcoholMultipliers(in, m);
  return m;
}

// Five drinks a week, unless the user's own drinking is better for some
// cause: alcohol lowers heart disease most near 34 g a day (about 8 drinks a
// week) and raises the cancers with every drink, so a non-drinker or a light
// drinker keeps their own; heavy drinking gives way to five.
void drinkModerately(ForecastScope& s, Engine& e) {
  if (goalNoWorse(alcoholMultipliers(s, e, kGoodDrinksPerWeek),
                  alcoholMultipliers(s, e, e.DietDrinksPerWeek), female(s))) {
    e.DietDrinksPerWeek = kGoodDrinksPerWeek;
  }
}

// Low stress, yearly exams, 7 hours of sleep, no tobacco, moderate drinking,
// healthy gums.
void adoptGoodHabits(ForecastScope& s, Engine& e) {
  UserRecord& w = s.WorkingUser;
  w.stressScore = std::min(w.stressScore, kMostStress);
  w.examInterval = 1;
  w.sleepHours = 7;
  w.cigarettesPerDay = 0;
  w.cigarsPipesPerDay = 0;
  drinkModerately(s, e);
  w.periodontalDisease = 0;
}

// A total cholesterol above 240 mg/dl at the present age gets a goal of 70 % of
// it, at least 190; only the recommendation shows it.
void showCholesterolGoal(ForecastScope& s, Engine& e) {
  const int now = std::clamp<int>(s.CurrentUser.ageNow, 1, kLastAge);
  const double total = e.Cholesterol.UserLipids[now].total;
  if (!(total > kHighCholesterol)) return;
  const double goal = std::max(kCholesterolGoalShare * total, kLowestCholesterolGoal);
  setText(e, kCholesterolEntry,
          "Get to Total Cholesterol of " + formatPicture(goal, "###") + " or lower");
}

// Fewer than 4 aspirins a week become 7 regular ones.
void takeAspirin(ForecastScope& s) {
  UserRecord& w = s.WorkingUser;
  if (w.aspirinPerWeek >= kFewestAspirinsPerWeek) return;
  w.aspirinPerWeek = kGoodAspirinsPerWeek;
  w.aspirinSize = kRegularAspirin;
}

// Cholesterol above what the diet predicts is taken as a third lower with
// treatment.
void treatGeneticCholesterol(Engine& e) {
  if (e.Mult.CholGeneticMult > kHighCholGeneticMult) e.Mult.CholGeneticMult *= kCholGeneticShrink;
}

// The mammogram multiplier of a schedule at `age`: none without a start age,
// and none (1) before the first one or for gaps of 4 years or more.
float mammogramMultAt(int age, int startAge, int interval) {
  if (startAge == 0) return 1;
  return mammogramMultiplier(age, startAge, interval).value_or(1.0f);
}

// Women past 49 have a mammogram every 2 years from next year, unless their
// own schedule gives a lower multiplier in some year: one already running
// (the years since the first count) or yearly ones are kept.
void scheduleMammograms(ForecastScope& s) {
  UserRecord& w = s.WorkingUser;
  if (!female(s) || s.CurrentUser.ageNow < kMammogramFromAge) return;
  const int start = w.ageNow + 1;
  for (int age = start; age <= kLastAge; ++age) {
    if (mammogramMultAt(age, start, kGoodMammogramInterval) >
        mammogramMultAt(age, w.mammogramStartAge, w.mammogramInterval)) {
      return;
    }
  }
  w.mammogramInterval = kGoodMammogramInterval;
  w.mammogramStartAge = static_cast<uint8_t>(start);
}

// Both vaccinations; alcohol no longer raises other diseases and accidents;
// safer living lowers the accident rates by 30 %; supplements are taken.
void takeShotsAndCareWithAccidents(ForecastScope& s, Engine& e) {
  s.WorkingUser.fluShots = 1;
  s.WorkingUser.pneumoniaShot = 1;
  e.Mult.AlcoholOtherMult = std::min(e.Mult.AlcoholOtherMult, 1.0f);
  e.Mult.AlcoholAccidentMult = std::min(e.Mult.AlcoholAccidentMult, 1.0f);
  e.Mult.GoodAccidentMult = kGoodAccidentMult;
  s.HasSupplements = 1;
}

// The good diet: limits on saturated fat (7.5 % of calories), trans fat,
// cholesterol, sodium and glycemic load; at least 9 % polyunsaturated fat and
// the fiber need. What is already better is kept.
void adoptGoodDiet(const ForecastScope& s, Engine& e) {
  const FoodRecord& diet = e.Diet.DietTotals;
  const BodySize& need = s.Body;
  FoodRecord& good = e.SelectedFood;
  if (diet.saturatedFatG > kMostSaturatedFatPct) good.saturatedFatG = kMostSaturatedFatPct;
  if (diet.polyFatG < kLeastPolyFatPct) good.polyFatG = kLeastPolyFatPct;
  if (diet.transFatG > need.TransFatLimitPct) {
    good.transFatG = static_cast<float>(need.TransFatLimitPct);
  }
  if (diet.fiberG < need.FiberNeedG) good.fiberG = static_cast<float>(need.FiberNeedG);
  if (diet.cholesterolMg > need.CholesterolLimitMg) {
    good.cholesterolMg = static_cast<float>(need.CholesterolLimitMg);
  }
  if (diet.sodiumMg > need.SodiumLimitMg) good.sodiumMg = toMember(need.SodiumLimitMg);
  if (diet.glycemicLoad > kMostGlycemicLoad) good.glycemicLoad = kMostGlycemicLoad;
}

// True when the diet and the supplement together fall short of the need.
bool shortOf(double need, double diet, int16_t supplement) {
  return amount(diet) + amount(supplement) < need;
}

// The supplement that makes up the diet's shortfall, nearest whole unit; the
// user's own when there is none.
int16_t madeUp(double need, double diet, int16_t supplement) {
  return shortOf(need, diet, supplement) ? toMember(need - amount(diet)) : supplement;
}

// The multipliers of the supplements whose top-up can raise one, from the
// diet's amount plus the supplement: vitamin C and beta-carotene (the
// antioxidants of heart disease and the cancers, and respiratory disease,
// whose curve turns up again above about 276 units), calcium and magnesium
// (no amount at all counts as an average intake, a small one as less).
Multipliers topUpMultipliers(const FoodRecord& diet, const UserRecord& w, bool female) {
  const auto total = [](double food, double supplement) {
    return amount(food) + amount(supplement);
  };
  const AntioxidantIntake intake{
      total(diet.vitaminEIU, w.suppVitaminEIU), total(diet.vitaminCMg, w.suppVitaminCMg),
      total(diet.betaCaroteneIU, w.suppBetaCaroteneIU), total(diet.seleniumMcg, w.suppSeleniumMcg)};
  Multipliers m;
  m.AntioxHeartMult = antioxidantHeartValueOf(intake);
  m.AntioxCancerMult = antioxidantCancerValueOf(intake);
  if (diet.vitaminCMg > 0) {  // as the respiratory step, only with a diet
    m.AntioxRespMult = antioxidantRespMultOf(intake.vitaminCMg, intake.betaCaroteneIU, female);
  }
  const double calcium = total(diet.calciumMg, w.suppCalciumMg);
  const CalciumMultipliers c = calciumMultipliersOf(calcium, female);
  m.CalciumColonMult = c.colon;
  m.CalciumProstateMult = c.prostate;
  m.CalciumStrokeMult = c.stroke;
  m.CalciumBoneMult = calciumBoneMultOf(static_cast<float>(calcium), female);
  const double magnesium = total(diet.magnesiumMg, w.suppMagnesiumMg);
  m.MagnesiumHeartMult = magnesiumHeartMultOf(magnesium, female);
  m.MagnesiumDiabetesMult = static_cast<float>(magnesiumDiabetesMult(magnesium, female));
  return m;
}

// Takes `amount` of a supplement unless that raises the multiplier of some cause.
void takeUnlessWorse(ForecastScope& s, const FoodRecord& diet, int16_t UserRecord::*supplement,
                     int16_t amount) {
  UserRecord topped = s.WorkingUser;
  topped.*supplement = amount;
  const bool woman = female(s);
  if (goalNoWorse(topUpMultipliers(diet, topped, woman),
                  topUpMultipliers(diet, s.WorkingUser, woman), woman)) {
    s.WorkingUser = topped;
  }
}

// Supplements make up what the diet lacks of each need, never lowering one.
// Vitamin E is raised to at least 200 IU, calcium to a multiple of 10 mg,
// lutein to the whole part of 7 mg less the diet's; the diet's omega-3 counts
// its fish oil and its linolenic acid. More of the others lowers every
// multiplier they set; vitamin C, beta-carotene, calcium and magnesium are
// taken only where they raise none.
void topUpSupplements(ForecastScope& s, const Engine& e) {
  const FoodRecord& diet = e.Diet.DietTotals;
  const BodySize& need = s.Body;
  UserRecord& w = s.WorkingUser;
  if (shortOf(need.VitaminENeedIU, diet.vitaminEIU, w.suppVitaminEIU)) {
    w.suppVitaminEIU = std::max(w.suppVitaminEIU, kLeastVitaminESupplementIU);
  }
  if (shortOf(need.CalciumNeedMg, diet.calciumMg, w.suppCalciumMg)) {
    const int16_t tens = toMember(10 * Int((need.CalciumNeedMg - amount(diet.calciumMg)) / 10));
    // Rounding down never takes any of the user's own away.
    takeUnlessWorse(s, diet, &UserRecord::suppCalciumMg, std::max(w.suppCalciumMg, tens));
  }
  takeUnlessWorse(s, diet, &UserRecord::suppVitaminCMg,
                  madeUp(need.VitaminCNeedMg, diet.vitaminCMg, w.suppVitaminCMg));
  takeUnlessWorse(s, diet, &UserRecord::suppBetaCaroteneIU,
                  madeUp(need.BetaCaroteneNeedIU, diet.betaCaroteneIU, w.suppBetaCaroteneIU));
  w.suppZincMg = madeUp(need.ZincNeedMg, diet.zincMg, w.suppZincMg);
  w.suppFolicAcidMcg = madeUp(need.FolicAcidNeedMcg, diet.folateMcg, w.suppFolicAcidMcg);
  w.suppVitaminB6Mg = madeUp(need.VitaminB6NeedMg, diet.vitaminB6Mg, w.suppVitaminB6Mg);
  takeUnlessWorse(s, diet, &UserRecord::suppMagnesiumMg,
                  madeUp(need.MagnesiumNeedMg, diet.magnesiumMg, w.suppMagnesiumMg));
  w.suppPotassiumMg = madeUp(need.PotassiumNeedMg, diet.potassiumMg, w.suppPotassiumMg);
  const double omega3Mg =
      amount(diet.dhaEpaG) * 1000 + amount(diet.linolenicG) * kLinolenicOmega3Mg;
  w.suppFishOilMg = madeUp(need.Omega3NeedMg, omega3Mg, w.suppFishOilMg);
  if (shortOf(kLeastLuteinMg, diet.luteinZeaxanthin, w.suppLuteinMg)) {
    w.suppLuteinMg = toMember(Int(kLeastLuteinMg - amount(diet.luteinZeaxanthin)));
  }
}

// Yearly internal exams for women; everyone buckles up always, keeps to the
// limit and does not phone while driving.
void driveAndExamSafely(ForecastScope& s) {
  UserRecord& w = s.WorkingUser;
  if (female(s)) w.internalExamInterval = 1;
  w.seatBelt = 4;
  w.travelSpeed = 1;
  w.cellPhone = 1;
}

}  // namespace

// The steps run in this order: later steps see what earlier ones changed
// (the habits step stops cigars and pipes for everyone, after smoking has
// stopped a current smoker; the pressure takes the fitness of both passes).
// Each step keeps the user's value where it is better than the goal.
void applyGoodHabits(ForecastScope& scope, Engine& engine) {
  const float ownFitnessSurplus = engine.FitnessSurplus;  // pass 1's
  stopSmoking(scope, engine);
  reachGoodWeight(scope, engine);
  reachFitnessGoal(scope, engine);
  reachPressureGoal(scope, engine, ownFitnessSurplus);
  adoptGoodHabits(scope, engine);
  showCholesterolGoal(scope, engine);
  takeAspirin(scope);
  treatGeneticCholesterol(engine);
  scheduleMammograms(scope);
  takeShotsAndCareWithAccidents(scope, engine);
  adoptGoodDiet(scope, engine);
  topUpSupplements(scope, engine);
  driveAndExamSafely(scope);
}

// Each factor's multiplier after the first pass, then its drop to good habits
// as a percent share of its disease (factor_table.h).
void recordFactors(ForecastScope& scope, Engine& engine) {
  recordFactorTable(scope, engine);
}

}  // namespace quorvel
