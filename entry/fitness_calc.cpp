#include "entry/fitness_calc.h"

#include <algorithm>
#include <cmath>

#include "records/vb_number.h"

namespace quorvel {

namespace {

constexpr double kByteMax = 255;

constexpr std::string_view kOutOfRange =
    "Heart rate seems out of range.  Possible Error, or not now verifed value";
constexpr std::string_view kUseTestA = "Should use Test A for this level of fitness";
constexpr std::string_view kUseTestAOrB = "Should use Test A or B for this level of fitness";

// c0 + c1 h + c2 h^2, the treadmill formula of one setting and sex.
struct Quadratic {
  double c0;
  double c1;
  double c2;
  double at(double h) const { return c0 + c1 * h + c2 * h * h; }
};

Quadratic treadmillFormula(TreadmillSetting setting, bool male) {
  switch (setting) {
    case TreadmillSetting::A:
      return male ? Quadratic{493.19, -5.876, 0.0191} : Quadratic{492.98, -5.244, 0.0153};
    case TreadmillSetting::B:
      return male ? Quadratic{483.24, -5.066, 0.0146} : Quadratic{545.75, -5.586, 0.0162};
    case TreadmillSetting::C:
    case TreadmillSetting::None:
      break;
  }
  return male ? Quadratic{318.2, -1.753, 0} : Quadratic{406.7, -2.139, 0};
}

// 100 x measured / average as a Byte; 0 when the average is not positive.
uint8_t percentOfAverage(double measured, double average) {
  if (!(average > 0)) return 0;
  return cfrToByte(100 * measured / average);
}

}  // namespace

uint8_t cfrToByte(double ratio) {
  if (std::isnan(ratio)) return 0;
  return static_cast<uint8_t>(roundHalfEven(std::clamp(ratio, 0.0, kByteMax)));
}

std::optional<float> treadmillTestCfr(TreadmillSetting setting, bool male, int heartRate) {
  if (setting == TreadmillSetting::None) return std::nullopt;
  const double cfr = treadmillFormula(setting, male).at(heartRate);
  return static_cast<float>(std::clamp(cfr, 0.0, kByteMax));
}

std::optional<std::string_view> treadmillRateWarning(TreadmillSetting setting, int heartRate) {
  switch (setting) {
    case TreadmillSetting::A:
      if (heartRate < 67 || heartRate > 145) return kOutOfRange;
      break;
    case TreadmillSetting::B:
      if (heartRate < 80) return kOutOfRange;
      if (heartRate > 130) return kUseTestA;
      break;
    case TreadmillSetting::C:
      if (heartRate < 115) return kOutOfRange;
      if (heartRate > 150) return kUseTestAOrB;
      break;
    case TreadmillSetting::None:
      break;
  }
  return std::nullopt;
}

double bicycleValue(int heartRate, int load, bool watts, int weightLb) {
  const double s = std::pow(170.0 / weightLb, 0.6);
  const double k = watts ? 6.09 : 1.0;
  return 0.5 + (8500 + s * k * 7.421 * load) / heartRate;
}

std::optional<uint8_t> bicycleTestCfr(double bicycleValue, bool female) {
  if (!(bicycleValue < kBicycleValueLimit)) return std::nullopt;
  const uint8_t cfr = cfrToByte(bicycleValue);
  return female ? cfrToByte(cfr * 1.09) : cfr;
}

double bruceTreadmillMinutes(int level, double minutesIntoLevel) {
  return minutesIntoLevel + kBruceLevelMinutes * (level - 1);
}

double bruceVo2(double treadmillMinutes, bool male) {
  return male ? 2.94 * treadmillMinutes + 8.33 : 2.74 * treadmillMinutes + 8.05;
}

double bruceAverageVo2(int age, bool male) {
  return male ? 39.1 - 0.12 * age : 33.2 - 0.1 * age;
}

uint8_t bruceTestCfr(int level, double minutesIntoLevel, bool male, int age) {
  const double vo2 = bruceVo2(bruceTreadmillMinutes(level, minutesIntoLevel), male);
  return percentOfAverage(vo2, bruceAverageVo2(age, male));
}

double averageVo2Max(int age, bool male) {
  return male ? 33 + 0.2 * (50 - age) : 26.3 + 0.15 * (50 - age);
}

uint8_t vo2MaxCfr(int vo2Max, bool male, int age) {
  return percentOfAverage(vo2Max, averageVo2Max(age, male));
}

std::optional<double> otherTestsAverage(uint8_t vo2Cfr, uint8_t bicycleCfr, uint8_t bruceCfr) {
  double sum = 0;
  int count = 0;
  const auto add = [&](uint8_t cfr, int above) {
    if (cfr > above) {
      sum += cfr;
      ++count;
    }
  };
  add(vo2Cfr, 10);
  add(bicycleCfr, 10);
  add(bruceCfr, 15);
  if (count == 0) return std::nullopt;
  return sum / count;
}

float testCfrFrom(float treadmillCfr, std::optional<double> otherAverage) {
  if (treadmillCfr > 50) return treadmillCfr;
  if (treadmillCfr < 50 && otherAverage && *otherAverage > 50) {
    return static_cast<float>(*otherAverage);
  }
  return 0;
}

float cfrGeneticFactorOf(float testCfr, float exerciseCfr) {
  if (!(testCfr > 50 && exerciseCfr > 50)) return 0;
  const double q = static_cast<double>(testCfr) / exerciseCfr;
  if (q < 1.01) return 0;
  return static_cast<float>(std::round(q * 100) / 100);
}

}  // namespace quorvel
