// Family history, diabetes, dementia and macular degeneration multipliers:
// the diseases of relatives, the years with diabetes, and the multipliers of
// the three diseases built mostly from other factors.
//
// The steps read the records, the diet and the engine; the formulas below them
// are pure, one per multiplier, with `female` choosing the sex constants.
#pragma once

#include "engine/engine.h"
#include "records/user_record.h"

namespace quorvel {

// ---- Steps, run on the life table's schedule. ----

// FamilyCardioMult, FamilyDiabetesMult and FamilyCancerMult (age 1 of a full forecast).
void familyHistoryStep(const StepContext& ctx);
// The diabetes multipliers of the year ctx.age, and what diabetes does to the
// heart and to cancers (every year from 18).
void diabetesStep(const StepContext& ctx);
// The dementia multipliers (the habit years).
void dementiaStep(const StepContext& ctx);
// The health and diet factors of macular degeneration.
void macularStep(const StepContext& ctx);
// MacularHealth, MacularDiet and MacularCholMult of the year, from the factors.
void macularCombination(const StepContext& ctx);

// ---- Family history. ----

// A relative's disease as the family formula takes it.
struct FamilyOnset {
  bool sibling = false;  // the relative was a brother or sister
  bool several = false;  // two or more relatives had the disease
  int age = 0;           // age at onset, 0 = none
};

// exp(2.89 + 0.77 s + 0.463 t - 0.0397 a), within 1.1..7: the relative risk
// of a disease that a parent or sibling had at age a (years).
double familyFactor(const FamilyOnset& onset);
// Relatives' heart disease, or their stroke when no heart disease is known,
// with the onset moved 15 years earlier for both, and for familyHeartExtra.
FamilyOnset cardioOnset(const UserRecord& w);
// True when the user smokes or no parent smoked: the family history then counts more.
bool familyCountsFully(const UserRecord& w);
double familyCardioMult(const UserRecord& w);
double familyDiabetesMult(const UserRecord& w);
double familyCancerMult(const UserRecord& w);

// ---- Diabetes (cause 10). ----

// exp(0.227 b - 4.64) / k, b = body-mass index (kg/m^2) within 18..38; the
// kidney step takes it too (FamilyHistoryState::BmiDiabetesBase).
double bmiDiabetesBase(double bmi, bool female);
// The base, divided once more by 0.9612 for a woman.
double bmiDiabetesMult(double bmi, bool female);
// exp(-0.0417 x FitnessSurplus).
double fitnessDiabetesMult(double fitnessSurplus);
// Glycemic load a day: 0 (no diet) stays 0, else within 70..250.
double glycemicDiabetesMult(double glycemicLoad, bool female);
// Fiber in grams a day.
double fiberDiabetesMult(double fiberG, bool female);
// Magnesium of diet and supplements in mg a day, within 100..500.
double magnesiumDiabetesMult(double magnesiumMg, bool female);
// Sugar in teaspoons a day; the good-habits pass holds it at 3 at most.
double sugarMult(double sugarTsp, bool goodHabitsPass);
// Relative risk of heart disease and stroke after `years` (1 or more) with diabetes.
double diabetesHeartMult(int years, bool female);

// ---- Dementia (cause 13). ----

// Body-mass index within 16..34; lowest near 21.
double bmiDementiaMult(double bmi, bool female);
// 0.9502^s, s = FitnessSurplus within -3..7.
double fitnessDementiaMult(double fitnessSurplus);
// Long-chain omega-3 (DHA + EPA) of diet and fish oil in mg a day.
double omega3DementiaMult(double omega3Mg, bool female);

// ---- Macular degeneration (cause 19, incidence only). ----

// 1.0658^(b - 24) / k, b = body-mass index within 18..38.
double bmiMacularMult(double bmi, bool female);
// 0.96^s, s = FitnessSurplus within -5..15.
double fitnessMacularMult(double fitnessSurplus);
// 1.2^((dS + dD) / 20), at least 0.75; dS, dD the systolic and diastolic
// pressures above the average of the age (mm Hg).
double bpMacularMult(double systolicAboveAverage, double diastolicAboveAverage);
// 1.4 for blue or light eyes (1), 0.7 for brown or dark (2), else 1.
double eyeColorMult(int eyeColor);
// Lutein and zeaxanthin of diet and supplements in mg a day.
double luteinMult(double luteinMg);
// The square root of AntioxHeartMult, at least 0.7.
double antioxMacularMult(double antioxHeartMult);
// Total and saturated fat in percent of calories; the good-habits pass also
// counts the saturated fat above 7.5 %.
double fatMacularMult(double totalFatPct, double saturatedFatPct, bool goodHabitsPass);
// Omega-3 of diet and fish oil in mg a day, linolenic acid weighted 1/6.
double omega3MacularMult(double omega3Mg, bool female);
// The year's CholRiskRatio, or DietCholMult when that ratio is exactly 1.
double macularCholMult(double cholRiskRatio, double dietCholMult);

}  // namespace quorvel
