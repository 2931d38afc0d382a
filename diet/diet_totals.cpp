#include "diet/diet_totals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "diet/diet_lines.h"
#include "diet/supplements.h"
#include "engine/body_size.h"
#include "records/vb_number.h"
#include "shell/calories.h"
#include "shell/session.h"

namespace quorvel {

namespace {

#ifdef __FAST_MATH__
#error "The totals round by the default rounding of additions: build without -ffast-math."
#endif

// A computed value as a whole-number member of type T: the nearest whole
// number (halves to even, as roundHalfEven), kept within T's range; NaN gives
// 0. A huge diet stops at the largest value rather than wrapping. The totals
// round four times a line, each on the last sum, so this is kept short:
// adding 1.5 x 2^52 to a value within +-2^51 leaves no fraction bits, and the
// default rounding of that addition is to the nearest, halves to even.
template <typename T>
T wholeClamped(double value) {
  static_assert(sizeof(T) <= sizeof(int32_t));
  constexpr double kRounder = 6755399441055744.0;  // 1.5 x 2^52
  constexpr double low = std::numeric_limits<T>::min();
  constexpr double high = std::numeric_limits<T>::max();
  if (value >= low && value <= high) [[likely]] {
    return static_cast<T>((value + kRounder) - kRounder);
  }
  if (std::isnan(value)) return 0;
  return static_cast<T>(value < low ? low : high);
}

// A computed value as a Single member, kept within the Single range; NaN gives 0.
float single(double value) {
  constexpr double high = std::numeric_limits<float>::max();
  if (std::fabs(value) <= high) [[likely]] {
    return static_cast<float>(value);
  }
  if (std::isnan(value)) return 0;
  return static_cast<float>(value > 0 ? high : -high);
}

// Portions as the totals take them: a value that is not finite counts as 0.
double finitePortions(float portions) {
  return std::isfinite(portions) ? portions : 0.0;
}

// What a food counts for besides its nutrients, looked up by food number.
constexpr uint8_t kNoRole = 0;
constexpr uint8_t kAlcoholic = 1;
constexpr uint8_t kSugared = 2;
constexpr uint8_t kSweet = 4;

constexpr int kHighestRoleFood = [] {
  int highest = 0;
  for (int n : kAlcoholicDrinkFoods) highest = std::max(highest, n);
  for (int n : kSugaredDrinkFoods) highest = std::max(highest, n);
  for (int n : kSweetFoods) highest = std::max(highest, n);
  return highest;
}();

constexpr std::array<uint8_t, kHighestRoleFood + 1> kFoodRoles = [] {
  std::array<uint8_t, kHighestRoleFood + 1> roles{};
  for (int n : kAlcoholicDrinkFoods) roles[static_cast<std::size_t>(n)] |= kAlcoholic;
  for (int n : kSugaredDrinkFoods) roles[static_cast<std::size_t>(n)] |= kSugared;
  for (int n : kSweetFoods) roles[static_cast<std::size_t>(n)] |= kSweet;
  return roles;
}();

uint8_t roleOf(int food) {
  return food >= 0 && food <= kHighestRoleFood ? kFoodRoles[static_cast<std::size_t>(food)]
                                               : kNoRole;
}

// slot += amount x food, for each slot of `slots`: each product is worked out
// once for the meal's slot and the day's.
template <typename... Slots>
void addFood(const FoodRecord& f, double amount, Slots&... slots) {
  const double calories = amount * f.calories;
  ((slots.calories = wholeClamped<int32_t>(slots.calories + calories)), ...);
  const double calciumMg = amount * f.calciumMg;
  ((slots.calciumMg = wholeClamped<int32_t>(slots.calciumMg + calciumMg)), ...);
  const double polyFatG = amount * f.polyFatG;
  ((slots.polyFatG = single(slots.polyFatG + polyFatG)), ...);
  const double transFatG = amount * f.transFatG;
  ((slots.transFatG = single(slots.transFatG + transFatG)), ...);
  const double folateMcg = amount * f.folateMcg;
  ((slots.folateMcg = single(slots.folateMcg + folateMcg)), ...);
  const double dhaEpaG = amount * f.dhaEpaG;
  ((slots.dhaEpaG = single(slots.dhaEpaG + dhaEpaG)), ...);
  const double omega3TotalMg = amount * f.omega3TotalMg;
  ((slots.omega3TotalMg = single(slots.omega3TotalMg + omega3TotalMg)), ...);
  const double proteinG = amount * f.proteinG;
  ((slots.proteinG += proteinG), ...);
  const double carbohydrateG = amount * f.carbohydrateG;
  ((slots.carbohydrateG += carbohydrateG), ...);
  const double totalFatG = amount * f.totalFatG;
  ((slots.totalFatG += totalFatG), ...);
  const double saturatedFatG = amount * f.saturatedFatG;
  ((slots.saturatedFatG += saturatedFatG), ...);
  const double monoFatG = amount * f.monoFatG;
  ((slots.monoFatG += monoFatG), ...);
  const double cholesterolMg = amount * f.cholesterolMg;
  ((slots.cholesterolMg += cholesterolMg), ...);
  const double fiberG = amount * f.fiberG;
  ((slots.fiberG += fiberG), ...);
  const double betaCaroteneIU = amount * f.betaCaroteneIU;
  ((slots.betaCaroteneIU += betaCaroteneIU), ...);
  const double vitaminB6Mg = amount * f.vitaminB6Mg;
  ((slots.vitaminB6Mg += vitaminB6Mg), ...);
  const double vitaminB12 = amount * f.vitaminB12;
  ((slots.vitaminB12 += vitaminB12), ...);
  const double vitaminCMg = amount * f.vitaminCMg;
  ((slots.vitaminCMg += vitaminCMg), ...);
  const double vitaminEIU = amount * f.vitaminEIU;
  ((slots.vitaminEIU += vitaminEIU), ...);
  const double sodiumMg = amount * f.sodiumMg;
  ((slots.sodiumMg += sodiumMg), ...);
  const double potassiumMg = amount * f.potassiumMg;
  ((slots.potassiumMg += potassiumMg), ...);
  const double magnesiumMg = amount * f.magnesiumMg;
  ((slots.magnesiumMg += magnesiumMg), ...);
  const double zincMg = amount * f.zincMg;
  ((slots.zincMg += zincMg), ...);
  const double seleniumMcg = amount * f.seleniumMcg;
  ((slots.seleniumMcg += seleniumMcg), ...);
  const double lycopeneMcg = amount * f.lycopeneMcg;
  ((slots.lycopeneMcg += lycopeneMcg), ...);
  const double linolenicG = amount * f.linolenicG;
  ((slots.linolenicG += linolenicG), ...);
  const double glycemicLoad = amount * f.glycemicLoad;
  ((slots.glycemicLoad += glycemicLoad), ...);
  const double luteinZeaxanthin = amount * f.luteinZeaxanthin;
  ((slots.luteinZeaxanthin += luteinZeaxanthin), ...);
}

// The drink and sugar counts of one line, `amount` portions a day.
void countDrinksAndSugar(float& drinks, int16_t& sugarTsp, int foodNumber, double amount) {
  const uint8_t role = roleOf(foodNumber);
  if (role == kNoRole) return;
  if ((role & kAlcoholic) != 0) drinks = single(drinks + amount);
  int teaspoons = 0;
  if ((role & kSugared) != 0) teaspoons = kSugaredDrinkTsp;
  if ((role & kSweet) != 0) teaspoons = kSweetTsp;
  if (teaspoons > 0) {
    sugarTsp = wholeClamped<int16_t>(sugarTsp + amount * teaspoons);
  }
}

// Percent of the slot's calories from fat (9 kcal/g), carbohydrate (4.1 kcal/g)
// and protein (4 kcal/g): 900 x grams / calories, 410 x ..., 400 x ...
// A slot without calories has all its percents 0.
void slotPercents(MealSlot& slot) {
  if (slot.calories <= 0) {
    slot.fatPct = slot.carbPct = slot.proteinPct = slot.monoFatPct = slot.polyFatPct = 0;
    slot.satFatPct = slot.transFatPct = 0;
    return;
  }
  const double calories = slot.calories;
  slot.fatPct = 900 * slot.totalFatG / calories;
  slot.carbPct = 410 * slot.carbohydrateG / calories;
  slot.proteinPct = 400 * slot.proteinG / calories;
  slot.satFatPct = single(900 * slot.saturatedFatG / calories);
  slot.monoFatPct = 900 * slot.monoFatG / calories;
  slot.polyFatPct = 900 * slot.polyFatG / calories;
  slot.transFatPct = single(900 * slot.transFatG / calories);
}

void scalePercents(MealSlot& slot, double k) {
  slot.fatPct *= k;
  slot.carbPct *= k;
  slot.proteinPct *= k;
  slot.monoFatPct *= k;
  slot.polyFatPct *= k;
  slot.satFatPct = single(slot.satFatPct * k);
  slot.transFatPct = single(slot.transFatPct * k);
}

// The prorate factor AverageCalories / day calories (Single); a factor that
// is 0, negative or has no day calories to divide by is taken as 1.
float prorateFactor(int averageCalories, double dayCalories) {
  if (!(dayCalories > 0)) return 1.0f;
  const float factor = single(averageCalories / dayCalories);
  return factor > 0 ? factor : 1.0f;
}

// DietTotals' nutrient members: f x the day's amount. Its fat, carbohydrate and
// protein members hold the day's percents of calories instead, not prorated.
void fillDayTotals(FoodRecord& t, const MealSlot& day, double f) {
  t.totalFatG = single(day.fatPct);
  t.saturatedFatG = day.satFatPct;
  t.monoFatG = single(day.monoFatPct);
  t.polyFatG = single(day.polyFatPct);
  t.transFatG = day.transFatPct;
  t.carbohydrateG = single(day.carbPct);
  t.proteinG = single(day.proteinPct);
  t.cholesterolMg = single(f * day.cholesterolMg);
  t.fiberG = single(f * day.fiberG);
  t.betaCaroteneIU = single(f * day.betaCaroteneIU);
  t.vitaminB6Mg = single(f * day.vitaminB6Mg);
  t.vitaminB12 = single(f * day.vitaminB12);
  t.vitaminCMg = single(f * day.vitaminCMg);
  t.vitaminEIU = single(f * day.vitaminEIU);
  t.folateMcg = single(f * day.folateMcg);
  t.sodiumMg = wholeClamped<int16_t>(f * day.sodiumMg);
  t.potassiumMg = wholeClamped<int16_t>(f * day.potassiumMg);
  t.calciumMg = single(f * day.calciumMg);
  t.magnesiumMg = single(f * day.magnesiumMg);
  t.zincMg = single(f * day.zincMg);
  t.seleniumMcg = single(f * day.seleniumMcg);
  t.lycopeneMcg = single(f * day.lycopeneMcg);
  t.linolenicG = single(f * day.linolenicG);
  t.dhaEpaG = single(f * day.dhaEpaG);
  t.glycemicLoad = single(f * day.glycemicLoad);
  t.luteinZeaxanthin = single(f * day.luteinZeaxanthin);
  t.omega3TotalMg = single(f * day.omega3TotalMg);
}

// An amount below 0 (or NaN) counts as 0.
double amount(double value) {
  return value > 0 ? value : 0.0;
}

}  // namespace

namespace {

// The sums of the lines as they are added: the four meals' slots (entry 0
// unused), the day's and the drink and sugar counts, held apart from the
// session while a long diet is added up.
struct LineSums {
  std::array<MealSlot, kSnacks + 1> meals;
  MealSlot day;
  float drinksPerDay = 0;
  int16_t sugarTsp = 0;
};

void addLine(LineSums& sums, bool weekly, const FoodLibrary& food, const DietLine& line,
             float portions) {
  const double s = weekly ? kWeeklyShare : 1.0;
  const double perDay = s * finitePortions(portions);
  const FoodRecord& f = dietFood(food, line.foodNumber);
  if (line.meal >= kBreakfast && line.meal <= kSnacks) {
    addFood(f, perDay, sums.meals[static_cast<std::size_t>(line.meal)], sums.day);
  } else {
    addFood(f, perDay, sums.day);
  }
  // dietFood gives the shared blank food for a number outside the library,
  // whose drinks and sugar are not counted either.
  if (&f == &BlankFood) return;
  countDrinksAndSugar(sums.drinksPerDay, sums.sugarTsp, line.foodNumber, perDay);
}

LineSums sumsOf(const DietState& diet) {
  LineSums sums;
  std::copy(diet.Meals.begin(), diet.Meals.begin() + kSnacks + 1, sums.meals.begin());
  sums.day = diet.Meals[kDaySlot];
  sums.drinksPerDay = diet.DietDrinksPerWeek;
  sums.sugarTsp = diet.DietSugarTsp;
  return sums;
}

void storeSums(DietState& diet, const LineSums& sums) {
  std::copy(sums.meals.begin(), sums.meals.end(), diet.Meals.begin());
  diet.Meals[kDaySlot] = sums.day;
  diet.DietDrinksPerWeek = sums.drinksPerDay;
  diet.DietSugarTsp = sums.sugarTsp;
}

}  // namespace

void foodcalc(DietState& diet, const FoodLibrary& food, const DietLine& line, float portions) {
  LineSums sums = sumsOf(diet);
  addLine(sums, diet.weekly(), food, line, portions);
  storeSums(diet, sums);
}

void computeDietTotals(Session& session) {
  DietState& diet = session.Diet;
  LineSums sums;  // every slot and count from 0
  const bool weekly = diet.weekly();
  for (std::size_t i = 0; i < diet.DietLines.size(); ++i) {
    const DietLine& line = diet.DietLines[i];
    const float portions = i < diet.LinePortions.size() ? diet.LinePortions[i] : line.portions;
    addLine(sums, weekly, session.Food, line, portions);
  }
  storeSums(diet, sums);
  // The count so far is per day.
  if (diet.DietDrinksPerWeek > 0) diet.DietDrinksPerWeek = single(diet.DietDrinksPerWeek * 7.0);
  computePercentsAndTotals(session);
}

void computePercentsAndTotals(Session& session) {
  DietState& diet = session.Diet;
  for (int slot = 1; slot <= kDaySlot; ++slot) slotPercents(diet.Meals[slot]);
  const MealSlot& day = diet.Meals[kDaySlot];
  const double sum = day.fatPct + day.carbPct + day.proteinPct;
  const double k = sum > 0 ? 100 / sum : 1.0;
  for (int slot = 1; slot <= kDaySlot; ++slot) scalePercents(diet.Meals[slot], k);

  FoodRecord totals;
  double dayCalories = day.calories;
  totals.calories = wholeClamped<int16_t>(dayCalories);
  if (day.calories <= 0) {
    // A diet without calories is taken at the average need.
    totals.calories = session.AverageCalories;
    dayCalories = session.AverageCalories;
    diet.ProrateToAverage = true;
  }
  double f = 1;
  if (diet.ProrateToAverage) {
    diet.ProrateFactor = prorateFactor(session.AverageCalories, dayCalories);
    totals.calories = session.AverageCalories;
    f = diet.ProrateFactor;
  }
  fillDayTotals(totals, day, f);
  diet.DietTotals = totals;

  // The load of the diet itself: the working diet without its own antioxidants.
  FoodRecord& selected = session.Forecast.SelectedFood;
  selected.vitaminEIU = selected.betaCaroteneIU = selected.vitaminCMg = selected.seleniumMcg = 0;
  diet.AntioxidantLoad = antioxidantLoad(session, selected);
}

void updateHasSupplements(Session& session) {
  session.HasSupplements = recordHasSupplements(session.userBeingEdited()) ? 1 : 0;
}

double antioxidantLoadOf(const AntioxidantAmounts& a) {
  return 28.5 *
         (0.0245 * std::sqrt(amount(a.vitaminEIU)) + 0.0138 * std::sqrt(amount(a.vitaminCMg)) +
          0.00684 * std::sqrt(amount(a.betaCaroteneIU)) +
          0.0364 * std::sqrt(amount(a.seleniumMcg)));
}

double antioxidantLoad(const FoodRecord& food, const FoodRecord& dietTotals, uint8_t hasSupplements,
                       UserRecord& workingUser, const UserRecord& currentUser) {
  // Diet plus supplement of one antioxidant, within its cap.
  const auto capped = [&](float foodValue, float dietValue, int16_t UserRecord::*supplement,
                          double cap) {
    if (hasSupplements != 1) {
      workingUser.*supplement = 0;
    } else if (workingUser.*supplement == 0) {
      workingUser.*supplement = currentUser.*supplement;
    }
    const double eaten = foodValue != 0 ? foodValue : dietValue;
    return std::min(amount(eaten) + amount(workingUser.*supplement), cap);
  };
  AntioxidantAmounts a;
  a.vitaminEIU =
      capped(food.vitaminEIU, dietTotals.vitaminEIU, &UserRecord::suppVitaminEIU, kVitaminECapIU);
  a.betaCaroteneIU = capped(food.betaCaroteneIU, dietTotals.betaCaroteneIU,
                            &UserRecord::suppBetaCaroteneIU, kBetaCaroteneCapIU);
  a.vitaminCMg =
      capped(food.vitaminCMg, dietTotals.vitaminCMg, &UserRecord::suppVitaminCMg, kVitaminCCapMg);
  a.seleniumMcg = capped(food.seleniumMcg, dietTotals.seleniumMcg, &UserRecord::suppSeleniumMcg,
                         kSeleniumCapMcg);
  return antioxidantLoadOf(a);
}

double antioxidantLoad(Session& session, const FoodRecord& food) {
  // The supplements of the record being edited (the trial in what-if mode),
  // worked on a copy.
  UserRecord working = session.userBeingEdited();
  return antioxidantLoad(food, session.Diet.DietTotals, session.HasSupplements, working,
                         session.userBeingEdited());
}

void prepareDietTotals(Session& session) {
  session.AverageCalories = averageCalories(session.CurrentUser, session.BasalCalories);
  updateHasSupplements(session);
  computeDietTotals(session);
  if (session.CurrentUser.weightLb > 0) computeBodySize(session.CurrentUser, session.Body);
}

void takeDietForForecast(Session& session, bool prorate, bool withSupplements) {
  DietState& diet = session.Diet;
  if (prorate) {
    diet.ProrateToAverage = true;
    if (diet.DietCalories == 0) diet.DietCalories = session.AverageCalories;
    // ProrateFactor (AverageCalories / the day's calories) follows with the totals.
  } else {
    diet.ProrateToAverage = false;
    diet.ProrateFactor = 1;
  }
  session.HasSupplements = withSupplements ? 1 : 0;
  computePercentsAndTotals(session);
  session.DietInUse =
      ForecastDiet{diet.DietTotals, diet.DietDrinksPerWeek, diet.DietCalories, diet.DietSugarTsp};
}

}  // namespace quorvel
