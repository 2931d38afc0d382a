// The nutrient totals of the diet in use: the meal totals the check screen
// forms from the diet lines, the day's totals record the forecast reads, the
// drink and sugar counts and the antioxidant load. Also the two steps the
// check screen and the command-line tool share, so that both start the
// forecast from exactly the same diet.
//
// Amounts are per day, in the units of FoodRecord (calories kcal, fats,
// protein, carbohydrate and fiber g, vitamins and minerals mg, mcg or IU as
// the member says). A weekly diet's lines count one seventh.
#pragma once

#include <array>
#include <cstdint>

#include "diet/diet_state.h"
#include "diet/food_library.h"
#include "diet/meal_totals.h"
#include "records/diet_line.h"
#include "records/food_record.h"
#include "records/user_record.h"

namespace quorvel {

struct Session;

// Food numbers with a fixed role in the counts.
inline constexpr std::array<int, 4> kAlcoholicDrinkFoods = {292, 293, 294, 301};
inline constexpr std::array<int, 3> kSugaredDrinkFoods = {288, 290, 295};
inline constexpr std::array<int, 5> kSweetFoods = {8, 319, 320, 337, 379};
inline constexpr int kSugaredDrinkTsp = 7;  // teaspoons of sugar per portion
inline constexpr int kSweetTsp = 3;

// A weekly diet line counts this share of its portions per day.
inline constexpr double kWeeklyShare = 1.0 / 7;  // 0.14285714285714285

// Caps of the antioxidant load: what diet plus supplement counts at most per day.
inline constexpr double kVitaminECapIU = 200;
inline constexpr double kBetaCaroteneCapIU = 12000;
inline constexpr double kVitaminCCapMg = 500;
inline constexpr double kSeleniumCapMcg = 150;

// Adds one diet line's food, `portions` times, into the line's meal slot
// (meals 1..4) and into the day slot 5; a line of any other meal goes into
// slot 5 only. Each member: slot += s x portions x food value, with s = 1 in
// a daily diet and 1/7 in a weekly one; calories and calcium are rounded to
// whole numbers (halves to even) at each addition. In slot 5 only, the line
// also counts alcoholic drinks a day (DietDrinksPerWeek += s x portions) and
// teaspoons of sugar (DietSugarTsp += s x portions x 7 for a sugared drink, x 3
// for a sweet, rounded). A food outside the library adds a blank food.
void foodcalc(DietState& diet, const FoodLibrary& food, const DietLine& line, float portions);

// Fills MealTotals, the drink and sugar counts and DietTotals from DietLines
// and LinePortions: the slots and counts from 0, foodcalc for each line, the
// drinks a day times 7, then computePercentsAndTotals.
void computeDietTotals(Session& session);

// The percents of each slot's calories (fat 9, carbohydrate 4.1, protein 4
// kcal/g), scaled so that the day's fat, carbohydrate and protein add up to
// 100; DietTotals (calories, the seven percent members, every other nutrient
// times the prorate factor); the antioxidant load of the diet. A diet of 0
// calories is prorated to AverageCalories with all percents 0.
void computePercentsAndTotals(Session& session);

// HasSupplements = 1 when any of the 13 supplements of CurrentUser is above 0.
void updateHasSupplements(Session& session);

// The four antioxidants of a day, each within its cap.
struct AntioxidantAmounts {
  double vitaminEIU = 0;
  double betaCaroteneIU = 0;
  double vitaminCMg = 0;
  double seleniumMcg = 0;
};

// 28.5 x (0.0245 sqrt(E IU) + 0.0138 sqrt(C mg) + 0.00684 sqrt(beta-carotene IU)
// + 0.0364 sqrt(selenium mcg)); amounts below 0 count as 0.
double antioxidantLoadOf(const AntioxidantAmounts& amounts);

// The antioxidant load of `food`: for each of vitamin E, beta-carotene,
// vitamin C and selenium, the food's value (the diet's, `dietTotals`, when
// the food's is 0) plus the supplement, capped at 200 IU, 12000 IU, 500 mg and
// 150 mcg. The supplement is the working copy's member: set to 0 first when
// `hasSupplements` is not 1, else taken from `currentUser` when it is 0.
double antioxidantLoad(const FoodRecord& food, const FoodRecord& dietTotals, uint8_t hasSupplements,
                       UserRecord& workingUser, const UserRecord& currentUser);

// The same over the session: DietTotals, HasSupplements, WorkingUser, CurrentUser.
double antioxidantLoad(Session& session, const FoodRecord& food);

// The check screen's preparing steps that are not about the window:
// AverageCalories from CurrentUser and BasalCalories, HasSupplements on when
// supplements are entered, computeDietTotals, then the body size and nutrient
// needs when a weight is entered. DietCalories is the entry screen's
// (calorieSummary) and is not changed here.
void prepareDietTotals(Session& session);

// The compute buttons' steps that neither save nor touch the window. Without
// prorating: ProrateToAverage off and ProrateFactor 1. Prorating: the engine's
// calorie ratio 1, ProrateToAverage on, a DietCalories of 0 taken as
// AverageCalories, ProrateFactor = AverageCalories / DietCalories. Then
// HasSupplements from `withSupplements`, the totals again (so that neither an
// earlier prorating nor an earlier supplement choice lingers in them), and
// DietInUse = the day's totals, drinks, DietCalories and sugar.
void takeDietForForecast(Session& session, bool prorate, bool withSupplements);

}  // namespace quorvel
