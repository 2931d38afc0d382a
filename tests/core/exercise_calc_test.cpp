// Pulse points, exercise calories, totals, the cardiofitness ratio and its
// rating, and the CFR genetic factor, as tables of worked cases.
#include "entry/exercise_calc.h"

#include <gtest/gtest.h>

#include <limits>

namespace quorvel {
namespace {

TEST(ExerciseCalc, ActivityFigures) {
  struct Case {
    const char* what;
    Activity activity;
    ActivityInput input;
    ActivityFigures expected;
  };
  const double scale70 = restScale(70);
  const Case cases[] = {
      // 150 x 1426 / 60 = 3565; 150 x 1 x (1.5 x 156) / 420 = 83.6
      {"walk 150 min at 3 mph", Activity::Walking, {150, 6, 0, 0, 1, 1}, {3565, 84}},
      // D = (120 - 70) x 70 / 70 = 50: 150 x 2500 / 60; walking keeps its pace's calories
      {"walk with heart rate 120", Activity::Walking, {150, 6, 120, 70, scale70, 1}, {6250, 84}},
      {"heavier walker", Activity::Walking, {150, 6, 0, 0, 1, 1.2}, {3565, 100}},
      {"demo walk", Activity::Walking, {120, 5, 0, 0, 1, 1}, {1878, 48}},
      {"heart rate without a pace", Activity::Walking, {60, 0, 120, 70, scale70, 1}, {2500, 0}},
      // D = 150 - 75: 60 x 5625 / 60; nearest(60 x 750 / 420) = 107, x 75 / 75
      {"run with heart rate 150", Activity::Running, {60, 6, 150, 0, 1, 1}, {5625, 107}},
      {"8 mph earns what 7 mph earns", Activity::Running, {60, 8, 0, 0, 1, 1}, {7225, 146}},
      {"demo other aerobic", Activity::Aerobic, {30, 2, 0, 0, 1, 1}, {650, 11}},
      // nearest(60 x 400 / 420) = 57, x (70 - 75) / 60 = -4.75
      {"heart rate below 75", Activity::Aerobic, {60, 3, 70, 0, 1, 1}, {25, -5}},
      // D = 135 - 75 = 60; nearest(60 x 500 / 420) = 71, x 60 / 60
      {"weights with heart rate", Activity::Weights, {60, 2, 135, 0, 1, 1}, {3600, 71}},
      {"sports take no heart rate", Activity::Sports, {60, 2, 150, 0, 1, 1}, {2500, 64}},
      {"no choice, no heart rate", Activity::Weights, {60, 0, 0, 0, 1, 1}, {0, 0}},
      {"unknown code", Activity::Walking, {60, 3, 0, 0, 1, 1}, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(activityFigures(c.activity, c.input), c.expected) << c.what;
  }
}

TEST(ExerciseCalc, HeartRateAboveRest) {
  struct Case {
    int heartRate;
    uint8_t resting;
    double beats;
  };
  // A resting rate of 20 or less is taken as unknown: 75, unscaled.
  for (const Case& c : {Case{120, 70, 50}, Case{120, 60, 70}, Case{135, 0, 60}, Case{135, 15, 60},
                        Case{135, 20, 60}, Case{91, 35, 112}}) {
    EXPECT_DOUBLE_EQ(beatsAboveRest(c.heartRate, c.resting, restScale(c.resting)), c.beats)
        << c.heartRate << " at rest " << int{c.resting};
  }
  EXPECT_DOUBLE_EQ(restScale(21), 70.0 / 21);
}

TEST(ExerciseCalc, MaxExerciseRate) {
  for (auto [age, rate] : {std::pair{50, 145}, std::pair{18, 172}, std::pair{110, 94}}) {
    EXPECT_EQ(maxExerciseRate(age), rate) << age;
  }
}

TEST(ExerciseCalc, CfrAndRating) {
  struct Case {
    int64_t points;
    float cfr;
    const char* rating;
  };
  const Case cases[] = {
      {0, 88.0f, "Very Poor"},
      {100, 88.4f, "Very Poor"},
      {3788, 100.0f, "Average"},
      {4000, 100.6f, "Average"},
      {10000, 114.5f, "Good"},
      {20000, 129.9f, "Excellent"},
      {1'000'000'000'000, 188.0f, "Excellent"},  // the ratio levels off below 180 + 8
      {-27700, 0.0f, "Very Poor"},               // a nonsense total stays within a Byte
  };
  for (const Case& c : cases) {
    const float cfr = exerciseCfrFor(c.points);
    EXPECT_FLOAT_EQ(cfr, c.cfr) << c.points;
    EXPECT_EQ(cfrRating(cfr), c.rating) << c.points;
  }
}

TEST(ExerciseCalc, RatingBoundaries) {
  struct Case {
    float cfr;
    const char* rating;
  };
  for (const Case& c :
       {Case{89.9f, "Very Poor"}, Case{90, "Poor"}, Case{95, "Poor"}, Case{95.1f, "Average"},
        Case{104.9f, "Average"}, Case{105, "Good"}, Case{115, "Good"}, Case{115.1f, "Very Good"},
        Case{125, "Very Good"}, Case{125.1f, "Excellent"}}) {
    EXPECT_EQ(cfrRating(c.cfr), c.rating) << c.cfr;
  }
}

TEST(ExerciseCalc, HomeAndJobActivity) {
  struct Case {
    float home, job;
    double relativeWeight;
    int16_t points, calories;
  };
  for (const Case& c :
       {Case{1.08f, 1.82f, 1, 1260, 370}, Case{0, 0, 1, 100, 100}, Case{0, 0, 1.2, 100, 120},
        Case{100, 100, 1, 32767, 18700}, Case{1000, 0, 1, 32767, 32767}}) {
    EXPECT_EQ(occupationalPulsePoints(c.home, c.job), c.points) << c.home;
    EXPECT_EQ(occupationalCalories(c.home, c.job, c.relativeWeight), c.calories) << c.home;
  }
}

TEST(ExerciseCalc, FiguresAreHeldWithinTheirMembers) {
  UserRecord user;
  storeActivityFigures(user, Activity::Weights, {1'365'292, 46'810});
  storeActivityFigures(user, Activity::Sports, {-40'000, -40'000});
  storeActivityFigures(user, Activity::Walking, {3'000'000'000, 84});
  EXPECT_EQ(user.weightsPulsePoints, 32767);
  EXPECT_EQ(user.weightsCalories, 32767);
  EXPECT_EQ(user.sportsPulsePoints, -32768);
  EXPECT_EQ(user.sportsCalories, -32768);
  EXPECT_EQ(user.walkPulsePoints, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(storedActivityFigures(user, Activity::Walking).calories, 84);

  user.runPulsePoints = std::numeric_limits<int32_t>::max();
  user.aerobicPulsePoints = std::numeric_limits<int32_t>::max();
  user.runCalories = 30000;
  user.sportsCalories = 0;
  const ExerciseTotals totals = exerciseTotals(user, 1);
  EXPECT_EQ(totals.exerciseTotal, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(totals.exerciseCalories, 32767);
}

TEST(ExerciseCalc, TotalsOfTheDemoPeople) {
  UserRecord user;
  user.walkPulsePoints = 1878;
  user.walkCalories = 48;
  user.aerobicPulsePoints = 650;
  user.aerobicCalories = 11;
  user.homeActiveHours = 1.08f;
  user.jobActiveHours = 1.82f;
  const ExerciseTotals totals = exerciseTotals(user, 1);
  EXPECT_EQ(totals.exerciseTotal, 2528);
  EXPECT_EQ(totals.exerciseCalories, 59);
  EXPECT_EQ(totals.occupationalPulsePoints, 1260);
  EXPECT_EQ(totals.occupationalCalories, 370);
  EXPECT_EQ(totals.allPulsePoints(), 3788);
  EXPECT_EQ(totals.allCalories(), 429);
  EXPECT_FLOAT_EQ(totals.exerciseCfr, 100.0f);
  storeTotals(user, totals);
  EXPECT_EQ(user.exerciseTotal, 2528);
  EXPECT_FLOAT_EQ(user.exerciseCfr, 100.0f);
}

TEST(ExerciseCalc, BasalCalories) {
  UserRecord user;
  user.ageNow = 50;
  user.weightLb = 171;
  user.heightIn = 69;
  user.sexCode.assign("M");
  EXPECT_EQ(exerciseBasalCalories(user), 1665);  // 66 + 1062.936 + 876.3 - 340
  user.weightLb = 143;
  user.heightIn = 64;
  user.sexCode.assign("F");
  EXPECT_EQ(exerciseBasalCalories(user), 1142);  // 0.8 x nearest(1427.688)
  user.heightIn = 0;
  EXPECT_EQ(exerciseBasalCalories(user), std::nullopt);
}

// The genetic factor itself is tested with the fitness tests that compute it.
TEST(ExerciseCalc, ActualCfr) {
  EXPECT_EQ(actualCfr(1.12f, 110), 123);  // Int(123.2 + 0.5)
  EXPECT_EQ(actualCfr(3, 100), 255);
}

}  // namespace
}  // namespace quorvel
