// The cardiofitness ratios of the four fitness tests, their average, testCfr
// and the CFR genetic factor.
#include "entry/fitness_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace quorvel {
namespace {

using T = TreadmillSetting;

TEST(FitnessCalcTest, TreadmillCfrBySettingAndSex) {
  struct Case {
    T setting;
    bool male;
    int rate;
    float cfr;
  };
  const Case cases[] = {
      {T::A, true, 100, 96.59f},  {T::A, true, 140, 44.91f},
      {T::A, true, 120, 63.11f},  {T::A, false, 100, 121.58f},
      {T::B, true, 100, 122.64f}, {T::B, false, 100, 149.15f},
      {T::C, true, 130, 90.31f},  {T::C, false, 130, 128.63f},
      {T::A, true, 1, 255.0f},  // 487: limited to what a Byte holds
      {T::C, true, 200, 0.0f},  // negative
  };
  for (const Case& c : cases) {
    const std::optional<float> cfr = treadmillTestCfr(c.setting, c.male, c.rate);
    ASSERT_TRUE(cfr.has_value());
    EXPECT_NEAR(*cfr, c.cfr, 0.005) << static_cast<int>(c.setting) << c.male << " " << c.rate;
  }
  EXPECT_FALSE(treadmillTestCfr(T::None, true, 100).has_value());
}

TEST(FitnessCalcTest, TreadmillWarningsAtTheEdgesOfEachSetting) {
  const std::string outOfRange =
      "Heart rate seems out of range.  Possible Error, or not now verifed value";
  const std::string useA = "Should use Test A for this level of fitness";
  const std::string useAOrB = "Should use Test A or B for this level of fitness";
  struct Case {
    T setting;
    int rate;
    std::string warning;  // empty for none
  };
  const Case cases[] = {
      {T::A, 66, outOfRange},  {T::A, 67, ""},  {T::A, 145, ""}, {T::A, 146, outOfRange},
      {T::B, 79, outOfRange},  {T::B, 80, ""},  {T::B, 130, ""}, {T::B, 131, useA},
      {T::C, 114, outOfRange}, {T::C, 115, ""}, {T::C, 150, ""}, {T::C, 151, useAOrB},
      {T::None, 10, ""},
  };
  for (const Case& c : cases) {
    const auto warning = treadmillRateWarning(c.setting, c.rate);
    EXPECT_EQ(warning ? std::string(*warning) : "", c.warning)
        << static_cast<int>(c.setting) << " " << c.rate;
  }
}

TEST(FitnessCalcTest, BicycleValueAndCfr) {
  struct Case {
    int rate;
    int load;
    bool watts;
    int weight;
    double value;
  };
  const Case cases[] = {
      {130, 600, false, 170, 100.135},  // 0.5 + (8500 + 4452.6) / 130
      {130, 600, true, 170, 274.472},   // the same man at 600 watts
      {150, 300, false, 85, 79.663},    // a light person: the load counts 2^0.6 times
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(bicycleValue(c.rate, c.load, c.watts, c.weight), c.value, 0.001) << c.rate;
  }

  struct CfrCase {
    double value;
    bool female;
    std::optional<uint8_t> cfr;
  };
  const CfrCase cfrCases[] = {
      {100.135, false, 100},      {100.135, true, 109},  // a woman's ratio x 1.09
      {218.5, false, 218},        {219.5, false, 220},   // halves to even
      {200, true, 218},           {219.99, false, 220},
      {220, false, std::nullopt}, {274.47, true, std::nullopt},
  };
  for (const CfrCase& c : cfrCases) {
    EXPECT_EQ(bicycleTestCfr(c.value, c.female), c.cfr) << c.value << " " << c.female;
  }
}

TEST(FitnessCalcTest, BruceCfr) {
  EXPECT_EQ(bruceTreadmillMinutes(4, 2), 11);
  EXPECT_NEAR(bruceVo2(11, true), 40.67, 1e-9);
  EXPECT_NEAR(bruceAverageVo2(50, true), 33.1, 1e-9);
  struct Case {
    int level;
    double minutes;
    bool male;
    int age;
    int cfr;
  };
  const Case cases[] = {
      {4, 2, true, 50, 123},   // 40.67 / 33.1
      {4, 2, false, 50, 135},  // 38.19 / 28.2
      {4, 0, true, 50, 105},   // no minutes into the last level: 34.79 / 33.1
      {1, 0, true, 50, 25},   {7, 3, true, 110, 255},  // 270.5: limited to what a Byte holds
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bruceTestCfr(c.level, c.minutes, c.male, c.age), c.cfr)
        << c.level << " " << c.minutes << " " << c.male << " " << c.age;
  }
}

TEST(FitnessCalcTest, Vo2MaxCfr) {
  struct Case {
    int vo2Max;
    bool male;
    int age;
    int cfr;
  };
  const Case cases[] = {
      {35, false, 40, 126},   // 100 x 35 / 27.8 = 125.9
      {33, true, 50, 100},    // the average man of 50
      {40, true, 18, 102},    // 100 x 40 / 39.4
      {109, true, 110, 255},  // 519: limited to what a Byte holds
      {50, true, 230, 0},     // an age with no positive average
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vo2MaxCfr(c.vo2Max, c.male, c.age), c.cfr) << c.vo2Max << " " << c.age;
  }
}

TEST(FitnessCalcTest, AverageOfTheOtherTestsCountsOnlyRealResults) {
  struct Case {
    uint8_t vo2, bicycle, bruce;
    std::optional<double> average;
  };
  const Case cases[] = {
      {0, 0, 0, std::nullopt},
      {10, 10, 15, std::nullopt},  // at the thresholds
      {11, 0, 0, 11},
      {0, 11, 0, 11},
      {0, 0, 16, 16},
      {100, 0, 123, 111.5},
      {126, 100, 123, 349.0 / 3},
  };
  for (const Case& c : cases) {
    const auto average = otherTestsAverage(c.vo2, c.bicycle, c.bruce);
    ASSERT_EQ(average.has_value(), c.average.has_value()) << +c.vo2 << " " << +c.bruce;
    if (average) {
      EXPECT_DOUBLE_EQ(*average, *c.average);
    }
  }
}

TEST(FitnessCalcTest, TestCfrPrefersTheTreadmill) {
  struct Case {
    float treadmill;
    std::optional<double> average;
    float testCfr;
  };
  const Case cases[] = {
      {96.59f, std::nullopt, 96.59f},
      {63.11f, 120, 63.11f},  // shown as "Err", still counted
      {44.91f, 120, 120},
      {0, 123, 123},
      {0, 50, 0},
      {44.91f, std::nullopt, 0},
      {50, 120, 0},  // exactly 50 counts neither way
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(testCfrFrom(c.treadmill, c.average), c.testCfr) << c.treadmill;
  }
}

TEST(FitnessCalcTest, GeneticFactorOnlyFromAtLeast101Percent) {
  struct Case {
    float testCfr, exerciseCfr, factor;
  };
  const Case cases[] = {
      {123, 110, 1.12f}, {123, 125, 0}, {101, 100, 1.01f}, {100.9f, 100, 0},
      {115, 100, 1.15f}, {0, 110, 0},   {123, 50, 0},      {150, 100.6f, 1.49f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(cfrGeneticFactorOf(c.testCfr, c.exerciseCfr), c.factor)
        << c.testCfr << " / " << c.exerciseCfr;
  }
}

TEST(FitnessCalcTest, CfrToByteLimitsAndRoundsHalfToEven) {
  EXPECT_EQ(cfrToByte(-3), 0);
  EXPECT_EQ(cfrToByte(122.5), 122);
  EXPECT_EQ(cfrToByte(123.5), 124);
  EXPECT_EQ(cfrToByte(254.6), 255);
  EXPECT_EQ(cfrToByte(1e9), 255);
  EXPECT_EQ(cfrToByte(std::nan("")), 0);
}

}  // namespace
}  // namespace quorvel
