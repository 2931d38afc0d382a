// What the cholesterol, lipid profile and coronary plaque steps keep between the years and passes
// of a forecast, beyond the multipliers they set (multipliers.h). Lipids in mg/dl.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/cause_arrays.h"

namespace quorvel {

// A lipid profile of one year of age.
struct LipidProfile {
  float total = 0;  // total cholesterol
  float ldl = 0;
  float hdl = 0;
  float triglycerides = 0;
};

// One test of the user's history that the profile is built from.
struct CholesterolTest {
  int ageAtTest = 0;  // whole years at the test date, 1..110
  int16_t totalChol = 0;
  int16_t ldl = 0;
  int16_t hdl = 0;
  int16_t triglycerides = 0;
};

struct CholesterolState {
  // The average person's profile for the sex of the forecast, and the user's,
  // ages 1..110; a copy of the user's total, LDL and HDL is restored at the
  // start of every pass that begins after the present age.
  PerAge<LipidProfile> AverageLipids{};
  PerAge<LipidProfile> UserLipids{};
  PerAge<LipidProfile> SavedUserLipids{};

  // The tests of the history file with a total or an LDL value and a date
  // after birth, in file order.
  std::vector<CholesterolTest> CholesterolTests;
  uint8_t TestCount = 0;      // tests kept
  uint8_t LatestTestAge = 0;  // the highest age at test, 0 without tests
  uint8_t AverageHdl = 0;     // mean of the tests' HDL values, 0 when none has one

  // Change of total cholesterol the diet predicts: from its fats and
  // cholesterol, and from its fiber (0 until a diet is known).
  float FatCholChange = 0;
  float FiberCholChange = 0;
  float DietCholEstimate = 0;  // average total at 50 plus both changes, for the diet view

  int16_t UserCholesterolNow = 0;  // total cholesterol at ageNow, for the diet cholesterol view
  int16_t AverageCholesterolNow = 0;

  // The cholesterol risks of the saturated-fat change and of the fiber change alone.
  float SatFatRiskRatio = 1;
  float FiberRiskRatio = 1;

  // Coronary plaque, in arbitrary units, and the artery narrowing it gives (percent).
  float Plaque = 0;
  float PlaqueAtNow = 0;  // before the growth of the year ageNow, in the full forecast
  float NarrowingPct = 0;
};

}  // namespace quorvel
