// Habits and other risk multipliers: alcohol, aspirin, flu and pneumonia
// vaccination, C-reactive protein, driving, sleep, stress, periodontal
// disease, men's baldness and regular medical examinations.
//
// The steps read the records and the engine and set their multipliers
// (multipliers.h); the formulas are the pure functions below, so each can be
// checked on its own.
#pragma once

#include "engine/engine.h"

namespace quorvel {

// ---- Steps, run by the life table's schedule (year_schedule.h). ----

void alcoholStep(const StepContext& ctx);        // the five alcohol multipliers
void aspirinCancerStep(const StepContext& ctx);  // AspirinCancerMult
void aspirinHeartStep(const StepContext& ctx);   // AspirinHeartMult
void fluStep(const StepContext& ctx);            // FluMult
void crpStep(const StepContext& ctx);            // CrpMult
void drivingStep(const StepContext& ctx);        // DrivingMult
void sleepStep(const StepContext& ctx);          // SleepHeartMult, SleepStrokeMult
void stressStep(const StepContext& ctx);         // StressMult
void periodontalStep(const StepContext& ctx);    // PeriodontalMult
void baldnessStep(const StepContext& ctx);       // BaldnessMult (men)
void examStep(const StepContext& ctx);           // ExamMult

// ---- Alcohol. ----

struct AlcoholInputs {
  double drinksPerWeek = 0;    // alcoholic drinks a week; below 0 counts as 0
  double bodySizeFactor = 1;   // average / actual weight: a smaller body takes a larger dose
  bool hasHdlResults = false;  // the cholesterol history holds HDL values
  double cigarettesPerDay = 0;
  int ageNow = 0;
  int ageStoppedSmoking = 0;  // 120 (or any age not below ageNow): still smoking
};

// Grams of alcohol a day: 28.4 g a drink, at most 200 g, then scaled by the
// body size factor (drinks above 0 only).
double alcoholDoseG(double drinksPerWeek, double bodySizeFactor);

// The J-shaped relative risk of heart disease at `doseG` grams a day: below 1
// for light drinking (the benefit softened to its 0.7 power), above 1 for
// heavy. With HDL results part of the benefit is already in the HDL, so less
// is credited here.
double alcoholHeartRisk(double doseG, bool hasHdlResults);

// Sets AlcoholHeartMult, AlcoholCancerMultE and AlcoholCancerMultA; sets
// AlcoholOtherMult and AlcoholAccidentMult only for heavy drinking (more than
// 14 body-size-weighted drinks a week) and leaves them as they were otherwise.
void setAlcoholMultipliers(const AlcoholInputs& in, Multipliers& m);

// ---- Aspirin. ----

// Cancer multiplier after `yearsOfUse` years of aspirin (held at 20), for
// `perWeek` tablets a week of `tabletSize` (1 baby, 2 regular). Fewer than 3
// a week has no effect; never below 0.67.
double aspirinCancerMult(int perWeek, int tabletSize, double yearsOfUse);

// Heart multiplier for `perWeek` tablets a week: 2 -> 0.9, 3 -> 0.85, more -> 0.7;
// fewer keep `previous`.
double aspirinHeartMult(int perWeek, double previous);

// ---- Vaccination, C-reactive protein. ----

// Flu and pneumonia: 1.4 without the yearly flu shot (fluShots not 1), 1.4 again
// without the pneumonia shot; 1 in demo mode and in the good-habits pass.
double fluMult(int fluShots, int pneumoniaShot, bool demoMode, bool goodHabitsPass);

// C-reactive protein `crpMgL` (mg/l, above 0: measured), weighed against the
// reference level 1.15 mg/l by the total cholesterol `totalChol` (mg/dl) plus
// the diet's predicted change `fatCholChange`. At most 1.8.
double crpMult(double crpMgL, double bodySizeFactor, double totalChol, double fatCholChange);

// ---- Driving. ----

struct DrivingInputs {
  int milesPerYear = 0;  // thousands of miles a year; 0: does not drive
  int vehicleType = 0;   // 1 subcompact .. 5 very large; others count as 3
  int seatBelt = 0;      // 1 rarely .. 4 always; others count as 3
  int travelSpeed = 0;   // 1 at the limit .. 4 as fast as anyone; others count as 2
  int cellPhone = 0;     // 1 never, 2 sometimes, 3 often; others count as 2
  bool female = false;
};

// Motor-vehicle death multiplier, 1 for the average driver of the sex.
double drivingMult(const DrivingInputs& in);

// ---- Sleep, stress, periodontal disease, baldness, examinations. ----

struct SleepMults {
  double heart = 1;
  double stroke = 1;
};

// Hours of sleep a night (0: not entered, counts as 8); 7 and 8 are neutral.
SleepMults sleepMults(int sleepHours);

// 0.7 + 0.02 x the stress score (8..31; 15 is neutral). A score of 0 was
// never answered and has no effect.
double stressMult(int stressScore);

double periodontalMult(int periodontalDisease);  // 1.3 with the disease (code 1)

// Men: hair condition at 55 / 10 (10 full hair .. 17 quite bald); below 10 counts as 10.
double baldnessMult(int hairCondition);

// Regular examinations every `examInterval` years: 0 (none) -> 1, 1 -> 0.9,
// 2 -> 0.95; another value keeps `previous`.
double examMult(int examInterval, double previous);

}  // namespace quorvel
