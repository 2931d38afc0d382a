#include "entry/exercise_calc.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "records/vb_number.h"

namespace quorvel {

namespace {

// Walking: code = twice the speed in mph.
constexpr ActivityChoice kWalkChoices[] = {
    {4, "2- Slow", 429, 61.6},       {5, "2.5  Average", 939, 113},   {6, "3 High Avg", 1426, 156},
    {7, "3.5 Brisk", 2051, 205},     {8, "4 Quite Brisk", 2832, 261}, {9, "4.5 Fast", 3789, 324},
    {10, "5+ Very Fast", 4942, 393},
};
// Running: code = speed in mph; 8 mph earns no more pulse points than 7 mph.
constexpr ActivityChoice kRunChoices[] = {
    {5, "5  Average", 4500, 600},
    {6, "6  Average", 5625, 750},
    {7, "7 Running", 7225, 870},
    {8, "8 Fast Running", 7225, 1020},
};
constexpr ActivityChoice kAerobicChoices[] = {
    {1, "Easy, Mild", 600, 100},    {2, "Low Moder", 1300, 150},   {3, "Moderate", 2050, 200},
    {4, "Fairly Brisk", 2800, 350}, {5, "Quite Brisk", 4000, 500}, {6, "Quite High", 5625, 800},
};
constexpr ActivityChoice kWeightsChoices[] = {
    {1, "Easy, Mild", 1000, 300},
    {2, "Moderate", 1500, 400},
    {3, "Fairly Vigorous", 2000, 500},
    {4, "Very Vigorous", 2500, 600},
};
constexpr ActivityChoice kSportsChoices[] = {
    {1, "Fairly Easy", 1500, 300},
    {2, "Moderate", 2500, 450},
    {3, "Very Active", 3500, 600},
};

constexpr double kWalkCalorieShare = 1.5;  // walking burns 1.5 x its table's base
constexpr double kMinutesPerHour = 60;
constexpr double kWeekMinutesPerDayHour = 420;  // 7 days x 60 minutes
constexpr int kRestingRateFloor = 20;  // a resting rate at or below this is taken as unknown
constexpr double kAssumedRestingRate = 75;
constexpr double kReferenceRestingRate = 70;
constexpr double kCfrPointWeight = 0.000045;
constexpr double kMaxByte = 255;

// A whole number held within the range of the member type T.
template <typename T>
T limited(double whole) {
  const double low = std::numeric_limits<T>::min();
  const double high = std::numeric_limits<T>::max();
  return static_cast<T>(std::clamp(whole, low, high));
}

// Calories per day from a heart rate: K is the hourly base, `perBeat` the
// divisor of the beats above 75.
double heartRateCalories(const ActivityInput& in, double base, double perBeat) {
  const double calories =
      roundHalfEven(in.minutes * in.relativeWeight * base / kWeekMinutesPerDayHour);
  return roundHalfEven(calories * (in.heartRate - kAssumedRestingRate) / perBeat);
}

// The entry members of an activity, for a const or a changeable record.
template <typename Record>
auto& minutesOf(Record& user, Activity activity) {
  switch (activity) {
    case Activity::Walking:
      return user.walkMinutes;
    case Activity::Running:
      return user.runMinutes;
    case Activity::Aerobic:
      return user.aerobicMinutes;
    case Activity::Weights:
      return user.weightsMinutes;
    case Activity::Sports:
      break;
  }
  return user.sportsMinutes;
}

template <typename Record>
auto& codeOf(Record& user, Activity activity) {
  switch (activity) {
    case Activity::Walking:
      return user.walkPace;
    case Activity::Running:
      return user.runPace;
    case Activity::Aerobic:
      return user.aerobicIntensity;
    case Activity::Weights:
      return user.weightsIntensity;
    case Activity::Sports:
      break;
  }
  return user.sportsIntensity;
}

template <typename Record>
auto* heartRateOf(Record& user, Activity activity) {
  switch (activity) {
    case Activity::Walking:
      return &user.walkHeartRate;
    case Activity::Running:
      return &user.runHeartRate;
    case Activity::Aerobic:
      return &user.aerobicHeartRate;
    case Activity::Weights:
      return &user.weightsHeartRate;
    case Activity::Sports:
      break;
  }
  return static_cast<decltype(&user.walkHeartRate)>(nullptr);
}

}  // namespace

std::span<const ActivityChoice> activityChoices(Activity activity) {
  switch (activity) {
    case Activity::Walking:
      return kWalkChoices;
    case Activity::Running:
      return kRunChoices;
    case Activity::Aerobic:
      return kAerobicChoices;
    case Activity::Weights:
      return kWeightsChoices;
    case Activity::Sports:
      break;
  }
  return kSportsChoices;
}

const ActivityChoice* findChoice(Activity activity, uint8_t code) {
  for (const ActivityChoice& choice : activityChoices(activity)) {
    if (choice.code == code) return &choice;
  }
  return nullptr;
}

ActivityEntries activityEntries(const UserRecord& user, Activity activity) {
  const uint8_t* rate = heartRateOf(user, activity);
  return {minutesOf(user, activity), codeOf(user, activity), rate != nullptr ? *rate : uint8_t{0}};
}

int16_t& minutesMember(UserRecord& user, Activity activity) {
  return minutesOf(user, activity);
}

uint8_t& codeMember(UserRecord& user, Activity activity) {
  return codeOf(user, activity);
}

uint8_t* heartRateMember(UserRecord& user, Activity activity) {
  return heartRateOf(user, activity);
}

void storeActivityFigures(UserRecord& user, Activity activity, const ActivityFigures& figures) {
  const auto points = static_cast<double>(figures.pulsePoints);
  const int16_t calories = limited<int16_t>(static_cast<double>(figures.calories));
  switch (activity) {
    case Activity::Walking:
      user.walkPulsePoints = limited<int32_t>(points);
      user.walkCalories = calories;
      break;
    case Activity::Running:
      user.runPulsePoints = limited<int32_t>(points);
      user.runCalories = calories;
      break;
    case Activity::Aerobic:
      user.aerobicPulsePoints = limited<int32_t>(points);
      user.aerobicCalories = calories;
      break;
    case Activity::Weights:
      user.weightsPulsePoints = limited<int16_t>(points);
      user.weightsCalories = calories;
      break;
    case Activity::Sports:
      user.sportsPulsePoints = limited<int16_t>(points);
      user.sportsCalories = calories;
      break;
  }
}

ActivityFigures storedActivityFigures(const UserRecord& user, Activity activity) {
  switch (activity) {
    case Activity::Walking:
      return {user.walkPulsePoints, user.walkCalories};
    case Activity::Running:
      return {user.runPulsePoints, user.runCalories};
    case Activity::Aerobic:
      return {user.aerobicPulsePoints, user.aerobicCalories};
    case Activity::Weights:
      return {user.weightsPulsePoints, user.weightsCalories};
    case Activity::Sports:
      break;
  }
  return {user.sportsPulsePoints, user.sportsCalories};
}

int16_t maxExerciseRate(int ageNow) {
  return limited<int16_t>(roundHalfEven(0.85 * (220 - ageNow) + 0.5));
}

double restScale(uint8_t restingHeartRate) {
  if (restingHeartRate <= kRestingRateFloor) return 1;
  return kReferenceRestingRate / restingHeartRate;
}

double beatsAboveRest(int heartRate, uint8_t restingHeartRate, double scale) {
  const double rest = restingHeartRate > kRestingRateFloor ? restingHeartRate : kAssumedRestingRate;
  return (heartRate - rest) * scale;
}

ActivityFigures activityFigures(Activity activity, const ActivityInput& in) {
  double points = 0;
  double calories = 0;
  if (const ActivityChoice* choice = findChoice(activity, in.code)) {
    const double base = activity == Activity::Walking ? kWalkCalorieShare * choice->caloriesPerHour
                                                      : choice->caloriesPerHour;
    points = in.minutes * choice->pulsePointsPerHour / kMinutesPerHour;
    calories = in.minutes * in.relativeWeight * base / kWeekMinutesPerDayHour;
  }
  if (in.heartRate != 0 && hasHeartRate(activity)) {
    const double beats = beatsAboveRest(in.heartRate, in.restingHeartRate, in.scale);
    points = in.minutes * beats * beats / kMinutesPerHour;
    if (activity == Activity::Running) calories = heartRateCalories(in, 750, 75);
    if (activity == Activity::Aerobic) calories = heartRateCalories(in, 400, 60);
    if (activity == Activity::Weights) calories = heartRateCalories(in, 500, 60);
  }
  return {static_cast<int64_t>(roundHalfEven(points)),
          static_cast<int64_t>(roundHalfEven(calories))};
}

int16_t occupationalPulsePoints(float homeActiveHours, float jobActiveHours) {
  const double hours = static_cast<double>(homeActiveHours) + jobActiveHours;
  return limited<int16_t>(roundHalfEven(100 + 400 * hours));
}

int16_t occupationalCalories(float homeActiveHours, float jobActiveHours, double relativeWeight) {
  const double calories = 100 + 93.0 * homeActiveHours + 93.0 * jobActiveHours;
  return limited<int16_t>(roundHalfEven(calories * relativeWeight));
}

float exerciseCfrFor(int64_t weeklyPulsePoints) {
  const double x = static_cast<double>(weeklyPulsePoints) * kCfrPointWeight;
  const double ratio = roundHalfEven(10 * (100 + 180 * x) / (1.25 + x)) / 10;
  const double cfr = 8 + ratio;
  if (std::isnan(cfr)) return 0;
  return static_cast<float>(std::clamp(cfr, 0.0, kMaxByte));
}

std::string cfrRating(float cfr) {
  if (cfr > 125) return "Excellent";
  if (cfr > 115) return "Very Good";  // 125 itself included
  if (cfr >= 105) return "Good";
  if (cfr > 95) return "Average";
  if (cfr >= 90) return "Poor";
  return "Very Poor";
}

ExerciseTotals exerciseTotals(const UserRecord& user, double relativeWeight) {
  ExerciseTotals totals;
  totals.occupationalPulsePoints =
      occupationalPulsePoints(user.homeActiveHours, user.jobActiveHours);
  totals.occupationalCalories =
      occupationalCalories(user.homeActiveHours, user.jobActiveHours, relativeWeight);
  double points = 0;
  double calories = 0;
  for (Activity activity : kActivities) {
    const ActivityFigures figures = storedActivityFigures(user, activity);
    points += static_cast<double>(figures.pulsePoints);
    calories += static_cast<double>(figures.calories);
  }
  totals.exerciseTotal = limited<int32_t>(points);
  totals.exerciseCalories = limited<int16_t>(calories);
  totals.exerciseCfr = exerciseCfrFor(totals.allPulsePoints());
  return totals;
}

void storeTotals(UserRecord& user, const ExerciseTotals& totals) {
  user.occupationalPulsePoints = totals.occupationalPulsePoints;
  user.occupationalCalories = totals.occupationalCalories;
  user.exerciseTotal = totals.exerciseTotal;
  user.exerciseCalories = totals.exerciseCalories;
  user.exerciseCfr = totals.exerciseCfr;
}

std::optional<int16_t> exerciseBasalCalories(const UserRecord& user) {
  if (user.heightIn <= 0 || user.weightLb <= 0) return std::nullopt;
  double basal =
      roundHalfEven(66 + 6.216 * user.weightLb + 12.7 * user.heightIn - 6.8 * user.ageNow);
  if (user.sexCode.trimmed() == "F") basal = roundHalfEven(0.8 * basal);
  return limited<int16_t>(basal);
}

int actualCfr(float geneticFactor, float exerciseCfr) {
  const double cfr = Int(static_cast<double>(geneticFactor) * exerciseCfr + 0.5);
  return static_cast<int>(std::clamp(cfr, 0.0, kMaxByte));
}

}  // namespace quorvel
