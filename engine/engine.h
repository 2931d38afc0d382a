// Engine: the whole state of one forecast. The person and choices it works
// with, the average rates, the working copies of the diet, the life table of
// the year in progress, what each risk-factor module keeps between years, and
// every result the result views read. Plain data: runForecast (life_table.h)
// makes a new one for every forecast, or starts from a copy taken at the end
// of the present age (a recomputation); the views only read it.
//
// Per-cause arrays are indexed by cause number 1..19 (cause_arrays.h), per-age
// arrays by the year of age 1..110; entry 0 is unused. Risks are fractions 0..1.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/blood_pressure_state.h"
#include "engine/body_fitness_state.h"
#include "engine/cause_arrays.h"
#include "engine/cholesterol_state.h"
#include "engine/diet_nutrients_state.h"
#include "engine/family_history_state.h"
#include "engine/forecast_scope.h"
#include "engine/habits_state.h"
#include "engine/multipliers.h"
#include "engine/rate_tables.h"
#include "engine/shared_table.h"
#include "engine/smoking_state.h"
#include "engine/womens_factors_state.h"
#include "records/food_record.h"

namespace quorvel {

class ForecastTrace;

inline constexpr int kFactorCount = 433;

// The text of a factor: one of the built-in texts, viewed where it is, or a
// text made for this person, shared by the copies of the entry. Every
// forecast sets some 430 texts and copies the table with the engine several
// times: viewing the built-in ones spares a copy of each, a made text is
// never copied (it is never changed, only replaced), and a copied entry stays
// valid wherever it goes.
class FactorText {
 public:
  FactorText() = default;
  FactorText(std::string owned) { *this = std::move(owned); }  // NOLINT: a made text

  // `text` must live as long as the program (a literal of the factor table).
  void setBuiltIn(std::string_view text) {
    builtIn_ = text;
    owned_.reset();
  }
  FactorText& operator=(std::string owned) {
    builtIn_ = {};
    owned_.reset();
    if (!owned.empty()) owned_ = std::make_shared<const std::string>(std::move(owned));
    return *this;
  }
  void clear() {
    builtIn_ = {};
    owned_.reset();
  }
  std::string_view view() const { return owned_ ? std::string_view(*owned_) : builtIn_; }
  operator std::string_view() const { return view(); }  // NOLINT: read as text
  bool empty() const { return view().empty(); }

 private:
  std::string_view builtIn_;
  std::shared_ptr<const std::string> owned_;
};

// One numbered share of the possible gain, with the text the views show beside it.
struct FactorEntry {
  float factorValue = 0;
  FactorText factorText;
};

// What the diet side hands to a forecast: the day totals of the diet in use and
// the counts taken from its foods. A forecast without a diet passes zeros.
struct ForecastDiet {
  FoodRecord DietTotals;        // fat, carbohydrate and protein members in percent of calories
  float DietDrinksPerWeek = 0;  // alcoholic drinks a week
  int16_t DietCalories = 0;     // calories a day of the diet as entered
  int16_t DietSugarTsp = 0;     // teaspoons of sugar a day
};

struct Engine {
  // ---- The person and the choices of this forecast (rebuilt by every forecast). ----
  ForecastScope Scope;

  // ---- Average rates of the person's sex: read only, shared by a forecast's
  // past and every recomputation from it. ----
  std::shared_ptr<const AverageRates> Rates;

  // ---- Inputs and working copies of the forecast in progress. ----
  ForecastDiet Diet;               // as handed over when the forecast began
  FoodRecord SelectedFood;         // the working diet; the good-habits pass rewrites it
  float DietDrinksPerWeek = 0;     // working drinks a week; the good-habits pass may set 5
  float CalorieRatio = 0;          // DietCalories / AverageCalories; 0 until a diet is known
  float BodyMassIndex = 0;         // weightLb / heightIn^2 x 703 (lb, in)
  float FitnessSurplus = 0;        // CFR above the average of the present age
  uint8_t GoodHabitsPassDone = 0;  // 0 in pass 1, 1 in the good-habits pass and after it
  // First year of the pass in progress: 1 in pass 1 of a full forecast, ageNow + 1
  // in the good-habits pass and in a recomputation. Steps that treat a full
  // forecast's first pass differently test this (it agrees with WhatIfMode, also
  // when a recomputation had to run in full).
  int PassFirstAge = 1;
  uint8_t ForecastHasSupplements = 0;  // HasSupplements when the forecast began
  uint8_t ListAllMode = 0;             // results screen: 0 main view, 1 all-causes view

  // ---- What each risk-factor module keeps between years and passes. ----
  BloodPressureState BloodPressure;
  CholesterolState Cholesterol;
  SmokingState Smoking;
  BodyFitnessState BodyFitness;
  DietNutrientsState DietNutrients;
  FamilyHistoryState FamilyHistory;
  WomensFactorsState WomensFactors;
  HabitsState Habits;

  // ---- The year in progress. ----
  PerCause<float> YearDeathRate{};  // chance of dying of the cause this year (1..17 used)
  PerCause<float> YearIncidence{};  // chance of getting the disease this year
  PerCause<float> SmokingMult{};    // smoking multipliers of this year, per cause
  Multipliers Mult;

  // ---- Running totals of the pass. ----
  float Survival = 1;            // fraction of the population still alive
  PerCause<double> CumDeaths{};  // sum over the years of YearDeathRate x Survival (1..17)
  // Sum over the years of YearIncidence x Survival. Kept in double like
  // CumDeaths: past 95, survival since birth is so small that a year's cases
  // fall below the rounding step of a single-precision sum.
  PerCause<double> CumIncidence{};
  // Survival at the end of each year of the latest pass, 0 after its last year;
  // the years up to ageNow are those of the full forecast.
  PerAge<float> SurvivalByAge{};

  // ---- Snapshot at the end of the year of ageNow (pass 1 of a full forecast). ----
  float SurvivalAtNow = 0;
  PerCause<double> CumDeathsAtNow{};
  PerCause<double> CumIncidenceAtNow{};
  float HalfSurvival =
      0;  // 0.5 x SurvivalAtNow: the median death age is where Survival falls below it
  PerCause<float> YearDeathRateAtNow{};
  PerCause<float> YearIncidenceAtNow{};
  Multipliers MultipliersAtNow;  // a recomputation starts its pass 1 from these
  bool SnapshotTaken = false;

  // ---- Illness table of Well-Days, set at every full forecast for the sex. ----
  PerCause<double> IllnessYears{};   // years ill per case
  PerCause<double> IllnessWeight{};  // share of a day of illness that is lost

  // ---- Results. ----
  PerCause<float> IncidenceRiskToAhead{};        // ageNow to AgeAhead, of the pass just run
  PerCause<double> DeathRiskToAhead{};           // 1..17
  PerGroup<double> GroupIncidenceRiskToAhead{};  // 1: causes 1, 2; 2: causes 3..8; 3: 1..19
  PerGroup<double> GroupDeathRiskToAhead{};      // 1: causes 1, 2; 2: causes 3..8; 3: 1..17
  PerCause<float> IncidenceRiskNow{};            // copies after pass 1 (habits as entered)
  PerCause<double> DeathRiskNow{};
  PerCause<float> IncidenceRiskGood{};  // copies after pass 2 (good habits)
  PerCause<double> DeathRiskGood{};
  std::array<double, 3> HeartStrokeIncidenceNow{};  // 1 heart disease, 2 stroke
  std::array<double, 3> HeartStrokeDeathNow{};
  std::array<std::string_view, 3> HeartStrokeNames{};  // views of causeNames()
  std::array<double, 3> GroupIncidenceRiskNow{};       // groups 1 and 2 after pass 1
  std::array<double, 3> GroupDeathRiskNow{};
  PerCause<double> LifetimeIncidenceRisk{};     // ageNow to the median death age, pass just run
  PerCause<double> LifetimeDeathRisk{};         // 1..17
  PerCause<double> LifetimeIncidenceRiskNow{};  // copies after pass 1
  PerCause<double> LifetimeDeathRiskNow{};
  // Chance from the present age to 110, given alive now, of getting (1..19,
  // at least once) and of dying of (1..17) each cause: the figure published
  // lifetime risks are compared with. The passes stop at the median; for these alone each is
  // carried on to 110 on a copy, so no other figure moves.
  PerCause<double> IncidenceRiskTo110Now{};  // pass 1
  PerCause<double> DeathRiskTo110Now{};
  PerCause<double> IncidenceRiskTo110Good{};  // pass 2
  PerCause<double> DeathRiskTo110Good{};
  // Fraction alive at the end of each year after the present age (0..1),
  // given alive now, to 110: the survival curve of each pass carried on past
  // the median like the risks above. Entries up to the present age stay 0.
  PerAge<float> SurvivalTo110Now{};
  PerAge<float> SurvivalTo110Good{};
  int LastYearRun = 0;           // the last year the running pass computed
  float MedianDeathAge = 0;      // pass 1
  float MedianDeathAgeGood = 0;  // pass 2
  // True when survival never fell below half by age 110: the median death age
  // (and the age of the lifetime risks) was then taken as 110.
  bool MedianAt110Now = false;
  bool MedianAt110Good = false;
  double WellDaysNow = 0;
  int32_t WellDaysGood = 0;                    // nearest whole number
  int32_t DietWellDaysPotential = 0;           // part of the good-habits gain due to the diet
  int32_t FirstDietWellDaysPotential = 0;      // the same, of the last forecast not comparing diets
  PerCause<double> SickDays{};                 // weighted days of illness of the last pass
  PerCause<std::string_view> CauseNameList{};  // causeNames() of the sex, after pass 1
  std::array<float, 5>
      FemaleFactorsAtAhead{};          // women at AgeAhead: 1 heart, 2 colon, 3 breast, 4 genital
  bool AheadReachedNow = false;        // pass 1 lived to AgeAhead: its risks to it are known
  PerCause<uint8_t> HadDiseaseMark{};  // 1 for a disease the user has already had
  // Cumulative chance, in percent, of getting the disease by the age the user had it.
  float HeartRiskThenPct = 0;
  float BreastRiskThenPct = 0;
  float ProstateRiskThenPct = 0;
  float GenitalRiskThenPct = 0;
  float ColonRiskThenPct = 0;

  // ---- Values of the risk-factor steps that the result views show. ----
  std::array<float, 5> PillRiskFactors{};     // 1 genital, 2 colorectal, 3 breast, 4 all cancers
  std::array<float, 5> ArteryNarrowingPct{};  // 1 at AgeAhead in pass 1, 2 in pass 2
  float AirPollutionWellDays = 0;
  float SecondhandSmokeWellDays = 0;
  float SmokingAmount = 0;  // cigarette equivalents a day

  // ---- Good habits and the shares of the possible gain (results/good_habits.h). ----
  SharedTable<FactorEntry, kFactorCount + 1> FactorTable;
  PerCause<double> CauseWeight{};
  double HeartStrokeShare = 0;
  double CancerShare = 0;

  // When set, the life table records every year it computes here (trace.h).
  ForecastTrace* Trace = nullptr;
};

// What a risk-factor step works on: the forecast's person and choices
// (records, sex, body size), the engine, and the year of age being computed
// (for the steps run at the start of a pass, the first year of that pass).
struct StepContext {
  ForecastScope& scope;
  Engine& engine;
  int age = 0;
};

// The diet share of the possible gain (entry 380 of FactorTable), in percent.
inline constexpr int kDietShareEntry = 380;

}  // namespace quorvel
