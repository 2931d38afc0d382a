// Cholesterol, lipid profile and coronary plaque: the average and the user's
// lipid profile by age, the cholesterol change the diet predicts, the lipid
// multipliers of heart disease and stroke, and a yearly plaque model.
// Lipids in mg/dl; fats in percent of calories, fiber in g, cholesterol in mg a day.
#pragma once

#include <optional>
#include <vector>

#include "engine/engine.h"
#include "records/cholesterol_entry.h"

namespace quorvel {

// ---- The steps the forecast runs (year_schedule.h). ----

// Average total, LDL and HDL cholesterol and triglycerides for ages 1..110.
void fillAverageLipids(const StepContext& ctx);
// Reads the user's cholesterol history file (ages at test and values); none
// in demo mode or without a user number.
void readCholesterolTests(const StepContext& ctx);
// The user's profile by age from the history, or the average without one.
void buildUserLipids(const StepContext& ctx);
// The saved copy of the user's profile, taken after it is built and restored
// at the start of every pass that begins after the present age.
void saveLipidProfile(const StepContext& ctx);
void restoreLipidProfile(const StepContext& ctx);
// DietCholMult, TransFatMult and, at age 1, CholGeneticMult and the genetic
// factors of the user record.
void dietCholesterolStep(const StepContext& ctx);
// HdlMult, TriglycerideMult and CholRiskRatio of the year.
void lipidMultipliersStep(const StepContext& ctx);
// The start of a full forecast: no plaque, and no cholesterol change from a
// diet until the diet step finds one.
void resetPlaque(const StepContext& ctx);
// Clears the estimated artery narrowing of both passes.
void clearArteryNarrowing(const StepContext& ctx);
// The year's plaque growth and the estimated artery narrowing.
void coronaryPlaqueStep(const StepContext& ctx);

// ---- The formulas. ----

// The average person's profile at `age` (1..110).
LipidProfile averageLipids(int age, bool female);

// The tests of a history: entries with a total or an LDL value, dated on or
// after `birthDate` (day serials), with the whole years at the test kept
// within 1..110.
std::vector<CholesterolTest> cholesterolTests(const std::vector<CholesterolEntry>& entries,
                                              double birthDate);

// The user's profile: each test, in order, renews the ratios of its values
// above 0 to the average at its age and covers the ages from its own (the
// first from age 1) to the next test's. Without tests, the average profile.
void userLipidProfile(const std::vector<CholesterolTest>& tests,
                      const PerAge<LipidProfile>& average, PerAge<LipidProfile>& user);

// Mean of the HDL values above 0, to the nearest whole number; 0 when none.
int averageTestHdl(const std::vector<CholesterolTest>& tests);

// Relative risk of `x` mg/dl of total cholesterol (or of a change of it) at
// `age` (age 1 counts as 50, others kept within 37..70), at most 10.
double cholRisk(double x, int age);

// The diet's fats and cholesterol that move total cholesterol.
struct DietFats {
  double saturatedFatPct = 0;
  double monoFatPct = 0;
  double polyFatPct = 0;
  double transFatPct = 0;
  double cholesterolMg = 0;
};

// Change of total cholesterol from the fats and cholesterol against the
// reference diet; a change above 40 counts as 50.
double fatCholChange(const DietFats& fats, bool female);
// Change of total cholesterol from fiber below the reference (13 g women, 19.4 g men).
double fiberCholChange(double fiberG, bool female);
// The sex constant that brings DietCholMult of the reference diet to 1 / k.
double dietCholScale(bool female);
// 1.08^T / 1.3022, kept within 0.9259..1.36.
double transFatMultiplier(double transFatPct);

// First estimate of cholGeneticFactorPct: the risk of the user's total
// cholesterol at 50 (with 0.15 x the fitness surplus) above the average,
// relative to the risk the diet explains (DietCholMult x k); 1..1000.
int firstCholGeneticFactorPct(double userTotalAt50, double averageTotalAt50, double fitnessSurplus,
                              double dietCholMult, bool female);
// hdlGeneticFactorPct: 100 x the HDL expected from fitness and alcohol over
// the tests' mean HDL; nullopt when no test has an HDL value.
std::optional<int> hdlGeneticFactorPct(double averageHdlAt50, double fitnessSurplus,
                                       double drinksPerWeek, int averageTestHdl);

// Heart risk of the share of HDL in total cholesterol (100 x HDL / total, at
// most 70 for men and 80 for women).
double hdlRisk(double hdl, double total, bool female);
// (triglycerides / 114)^0.27 above 150, else 1.
double triglycerideMultiplier(double triglycerides);

// The year's plaque growth from LDL above 50, raised while smoking
// `cigarettesPerDay` (0 when not smoking that year).
double plaqueIncrement(double ldl, double cigarettesPerDay);
// Percent of artery narrowing from the plaque, less for the fit.
double narrowingPct(double plaque, double fitnessSurplus);

}  // namespace quorvel
