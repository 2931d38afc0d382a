// Blood pressure, sodium, potassium and kidney multipliers: the average
// pressures by age and sex, the user's deviation from them, and the relative
// risks they give for heart disease, stroke, diabetes and kidney disease.
// Pressures in mm Hg, sodium and potassium in mg a day.
#pragma once

#include "engine/engine.h"

namespace quorvel {

// ---- The steps the forecast runs (year_schedule.h). ----

// Average systolic and diastolic pressure for ages 1..110.
void fillAverageBloodPressure(const StepContext& ctx);
// The user's pressures less the averages at ageNow; `firstYear` at age 1 of a
// full forecast, when the deviations before a treatment are also taken.
void computeBpDeviations(const StepContext& ctx, bool firstYear);
// The good-habits pass: each deviation that of the lower of the user's
// pressure and the goal of 130/80 at ageNow, both with the fitness surplus of
// their pass (pass 1's and the good-habits pass's), so that no year's
// pressure is higher than in pass 1; and pass 1's fat-fiber balance, which
// the pass's blood-pressure steps take where it lowers the pressure more.
void setGoodHabitsBpDeviations(const StepContext& ctx, float ownFitnessSurplus,
                               float goodFitnessSurplus);
// BpMult of the year; BpHeartMult in the year after the present age.
void bloodPressureStep(const StepContext& ctx);
// SodiumHeartMult and SodiumStrokeMult from the diet's sodium above 2500 mg
// (the good-habits pass: above the higher of 2500 mg and the body's limit).
void sodiumStep(const StepContext& ctx);
// PotassiumStrokeMult from the diet's and supplements' potassium.
void potassiumStep(const StepContext& ctx);
// BmiKidneyMult and BpKidneyMult.
void kidneyStep(const StepContext& ctx);

// ---- The formulas. ----

// Average pressures at `age` (1..110): systolic at most 150, diastolic at most 90.
double averageSystolic(int age, bool female);
double averageDiastolic(int age, bool female);

// What moves the user's pressure before its risk is taken.
struct PressureShift {
  int sodiumExcessMg = 0;      // diet sodium above the limit, mg a day
  double fatFiberBalance = 0;  // FiberCholChange - FatCholChange - 10, mg/dl; lowers when > 0
  bool dietKnown = false;      // the diastolic pressure moves only with a diet
};

// Relative risk of a systolic pressure (below 110 counts as 110), at most 7.5;
// the one-argument form is the average person's, the other the user's.
double systolicRisk(double x);
double systolicRisk(double x, const PressureShift& shift);
// Relative risk of a diastolic pressure (below 67 counts as 67), at most 5.
double diastolicRisk(double x);
double diastolicRisk(double x, const PressureShift& shift);

// BpMult: the mean of the user's systolic and diastolic risk ratios to the
// average person, scaled so that the average population comes out near 1.
double bpMultiplier(double userSystolicRisk, double averageSystolicRisk, double userDiastolicRisk,
                    double averageDiastolicRisk, bool female);

// SodiumHeartMult from the previous year's systolic pressure and the sodium
// excess; SodiumStrokeMult is its 1.4th power.
double sodiumHeartMultiplier(double previousSystolic, int sodiumExcessMg, bool female);
double sodiumStrokeMultiplier(double previousSystolic, int sodiumExcessMg, bool female);

// PotassiumStrokeMult from the potassium of diet and supplements (kept
// within 1000..4500 mg) and the average pressures of the year.
double potassiumStrokeMultiplier(double potassiumMg, double averageSystolic,
                                 double averageDiastolic, bool female);

// Kidney disease from the body-mass factor of diabetes before its women's
// division (family_history.h: bmiDiabetesBase).
double bmiKidneyMultiplier(double bmiDiabetesBase, bool female);
double bpKidneyMultiplier(double bpMult, bool female);

}  // namespace quorvel
