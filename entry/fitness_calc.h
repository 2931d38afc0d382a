// Cardiofitness tests: the cardiofitness ratio (CFR) from four standard exercise
// tests, their average, and how the measured CFR compares with the CFR estimated
// from the exercise entries.
//
// A CFR is the person's aerobic capacity in percent of the average person of the
// same age and sex: 100 is average, 90 poor, 115 good, 130 excellent. Every ratio
// here is limited to 0..255, what the Byte CFR members of the user record hold
// (treadmillCfr is a Single but is kept within the same range).
//
// Every function is pure; the fitness-test screen feeds it the entries and the
// record and stores what it returns.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvel {

// The three settings of the specific three-minute treadmill test.
enum class TreadmillSetting : uint8_t {
  None = 0,
  A = 1,  // no incline, 3.5 mph
  B = 2,  // 2% incline, 3.5 mph
  C = 3,  // 5% incline, 3.3 mph
};

// A computed ratio as a Byte: the nearest whole number (halves to even), limited
// to 0..255; NaN gives 0.
uint8_t cfrToByte(double ratio);

// --- specific treadmill test ------------------------------------------------------------------

// CFR from the heart rate h (beats per minute) at 3 minutes of the treadmill test:
//   A: man 493.19 - 5.876 h + 0.0191 h^2   woman 492.98 - 5.244 h + 0.0153 h^2
//   B: man 483.24 - 5.066 h + 0.0146 h^2   woman 545.75 - 5.586 h + 0.0162 h^2
//   C: man 318.2 - 1.753 h                 woman 406.7 - 2.139 h
// limited to 0..255 (not rounded). Nothing when no setting is chosen.
std::optional<float> treadmillTestCfr(TreadmillSetting setting, bool male, int heartRate);

// A woman's heart rate outside the range a setting's formula was made from gives a
// warning (the ratio is still computed): A below 67 or above 145, B below 80 or above
// 130 (then test A suits better), C below 115 or above 150 (then test A or B suits).
std::optional<std::string_view> treadmillRateWarning(TreadmillSetting setting, int heartRate);

// The treadmill CFR is shown only above 70; a lower value reads "Err".
inline constexpr float kTreadmillShownAbove = 70;

// --- three-minute bicycle test ----------------------------------------------------------------

// Loads the bicycle test accepts: 101..3600 kpm/min, or 20..600 watts.
inline constexpr int kMinKpmLoad = 101;
inline constexpr int kMaxKpmLoad = 3600;
inline constexpr int kMinWattLoad = 20;
inline constexpr int kMaxWattLoad = 600;
// Heart rates at 3 minutes the bicycle test accepts, beats per minute.
inline constexpr int kMinBicycleRate = 25;
inline constexpr int kMaxBicycleRate = 220;

// The bicycle value before rounding, from the heart rate at 3 minutes (beats per
// minute), the load (kpm/min, or watts when `watts`) and the body weight (lb, above 0):
//   s = (170 / weightLb)^0.6     scales the load to a person of 170 lb
//   k = 6.09 for watts, else 1   kpm/min per watt
//   v = 0.5 + (8500 + s x k x 7.421 x load) / heartRate
double bicycleValue(int heartRate, int load, bool watts, int weightLb);

// A bicycle value of 220 or more cannot come from a right entry.
inline constexpr double kBicycleValueLimit = 220;

// CFR from the bicycle value: v as a Byte, then for a woman x 1.09 as a Byte again.
// Nothing when v reaches kBicycleValueLimit.
std::optional<uint8_t> bicycleTestCfr(double bicycleValue, bool female);

// --- Bruce treadmill protocol -----------------------------------------------------------------

// Levels of the Bruce protocol; each lasts 3 minutes.
inline constexpr int kMaxBruceLevel = 7;
inline constexpr double kBruceLevelMinutes = 3;

// Minutes on the treadmill: minutes into the last level + 3 x (level - 1).
double bruceTreadmillMinutes(int level, double minutesIntoLevel);

// VO2 max (ml/kg/min) estimated from T minutes on the treadmill:
// man 2.94 T + 8.33, woman 2.74 T + 8.05.
double bruceVo2(double treadmillMinutes, bool male);

// Average VO2 max (ml/kg/min) at an age in years: man 39.1 - 0.12 x age, woman
// 33.2 - 0.1 x age.
double bruceAverageVo2(int age, bool male);

// CFR = 100 x VO2 / average VO2 as a Byte; 0 when the age has no positive average.
uint8_t bruceTestCfr(int level, double minutesIntoLevel, bool male, int age);

// --- VO2 max measured by any method -----------------------------------------------------------

// VO2 max values the record takes, ml/kg/min; a CFR is computed from above 15 only.
inline constexpr int kMinVo2Max = 11;
inline constexpr int kMaxVo2Max = 109;
inline constexpr int kVo2CfrAbove = 15;

// Average VO2 max (ml/kg/min) at an age: a + b x (50 - age) with a = 33, b = 0.2 for
// a man and a = 26.3, b = 0.15 for a woman.
double averageVo2Max(int age, bool male);

// CFR = 100 x vo2Max / average VO2 max as a Byte; 0 when the age has no positive average.
uint8_t vo2MaxCfr(int vo2Max, bool male, int age);

// --- averaging --------------------------------------------------------------------------------

// The mean of the other tests' ratios that count: vo2Cfr and bicycleCfr above 10,
// bruceCfr above 15. Nothing when none counts.
std::optional<double> otherTestsAverage(uint8_t vo2Cfr, uint8_t bicycleCfr, uint8_t bruceCfr);

// testCfr: the treadmill CFR when above 50 (the specific test outranks the others);
// else, when the treadmill CFR is below 50, the average of the other tests when
// above 50; else 0.
float testCfrFrom(float treadmillCfr, std::optional<double> otherAverage);

// cfrGeneticFactor: q = testCfr / exerciseCfr when both are above 50, rounded to two
// decimals (halves away from zero, as shown with "#.#0") and kept only when q is at
// least 1.01; else 0.
float cfrGeneticFactorOf(float testCfr, float exerciseCfr);

}  // namespace quorvel
