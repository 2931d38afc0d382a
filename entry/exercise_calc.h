// Exercise computations: pulse points and calories of the five weekly
// activities, the home and job activity, their totals, the cardiofitness ratio
// (CFR) estimated from them with its rating, and the CFR genetic factor.
//
// A pulse point is the square of the heart rate above the resting rate, summed
// over the minutes of exercise per hour: m minutes a week at D beats above rest
// earn m x D^2 / 60 pulse points a week. Without a known heart rate each pace or
// intensity carries a fixed number of pulse points per hour.
//
// Every function here is pure: the exercise screen feeds it the record and
// stores what it returns.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "records/user_record.h"

namespace quorvel {

enum class Activity { Walking, Running, Aerobic, Weights, Sports };

inline constexpr Activity kActivities[] = {Activity::Walking, Activity::Running, Activity::Aerobic,
                                           Activity::Weights, Activity::Sports};

// One pace or intensity choice of an activity.
struct ActivityChoice {
  uint8_t code;               // stored in walkPace, runPace or the xxxIntensity member
  const char* caption;        // the option button's caption
  double pulsePointsPerHour;  // P: pulse points per hour when no heart rate is known
  double caloriesPerHour;     // C: calories per hour at the average weight for the age
};

// The choices of an activity, in screen order.
std::span<const ActivityChoice> activityChoices(Activity activity);
// The choice with that code; nullptr for 0 or an unknown code.
const ActivityChoice* findChoice(Activity activity, uint8_t code);

// Sports has no heart-rate entry; the four others have one.
inline bool hasHeartRate(Activity activity) {
  return activity != Activity::Sports;
}

// --- the user's entries and results per activity -------------------------------------------

struct ActivityEntries {
  int16_t minutes = 0;    // minutes per week
  uint8_t code = 0;       // pace or intensity code, 0 = none chosen
  uint8_t heartRate = 0;  // usual beats per minute during it, 0 = not known (always 0 for sports)
};

ActivityEntries activityEntries(const UserRecord& user, Activity activity);
int16_t& minutesMember(UserRecord& user, Activity activity);
uint8_t& codeMember(UserRecord& user, Activity activity);
// nullptr for sports.
uint8_t* heartRateMember(UserRecord& user, Activity activity);

// Pulse points per week and calories per day of one activity, already rounded
// to whole numbers (halves to even) but not yet limited to their members.
struct ActivityFigures {
  int64_t pulsePoints = 0;
  int64_t calories = 0;
  bool operator==(const ActivityFigures&) const = default;
};

// Stores the figures into the activity's members, each held within its
// member's range (walking, running and other aerobic pulse points are Long,
// weights and sports pulse points and every calorie member are Integer).
void storeActivityFigures(UserRecord& user, Activity activity, const ActivityFigures& figures);
ActivityFigures storedActivityFigures(const UserRecord& user, Activity activity);

// --- heart rates -----------------------------------------------------------------------------

// The 85% maximum exercise heart rate: nearest whole number of
// 0.85 x (220 - age) + 0.5, halves to even (age 50 gives 145).
int16_t maxExerciseRate(int ageNow);

// Scale of heart rates above rest to a resting rate of 70: 70 / resting rate
// for a known resting rate above 20 beats per minute, else 1.
double restScale(uint8_t restingHeartRate);

// Beats per minute above rest during exercise: D = (H - R) x scale, where R is
// the resting rate when above 20, else 75.
double beatsAboveRest(int heartRate, uint8_t restingHeartRate, double scale);

// --- one activity ----------------------------------------------------------------------------

struct ActivityInput {
  int minutes = 0;    // minutes per week
  uint8_t code = 0;   // pace or intensity code, 0 = none
  int heartRate = 0;  // beats per minute, already held to the 85% maximum; 0 = not known
  uint8_t restingHeartRate = 0;
  double scale = 1;  // restScale() fixed when the screen was prepared
  double relativeWeight =
      0;  // walking: RelativeWeight; others: weightLb / average weight at the age
};

// Pulse points per week and calories per day of one activity:
//  - with a code: pulse points = minutes x P / 60; calories = minutes x RW x C' / 420
//    (minutes a week to a day's share: / 7, per hour: / 60), C' = 1.5 x C for walking, else C;
//  - with a heart rate H: pulse points = minutes x D^2 / 60 instead; running, other aerobic
//    and weights take calories = nearest(minutes x RW x K / 420) x (H - 75) / 75 (running,
//    K = 750) or x (H - 75) / 60 (other aerobic K = 400, weights K = 500), rounded again;
//    walking keeps the calories of its pace. H below 75 therefore gives negative calories.
ActivityFigures activityFigures(Activity activity, const ActivityInput& input);

// --- totals ----------------------------------------------------------------------------------

// Pulse points per week from home and job activity: 100 + 400 x (home + job hours a day).
int16_t occupationalPulsePoints(float homeActiveHours, float jobActiveHours);
// Calories per day from home and job activity: (100 + 93 x home + 93 x job hours) x RW.
int16_t occupationalCalories(float homeActiveHours, float jobActiveHours, double relativeWeight);

// Cardiofitness ratio from all pulse points per week (exercise + home and job):
// x = points x 0.000045; 8 + (100 + 180 x) / (1.25 + x) with the fraction
// rounded to one decimal. 100 points give 88.4, 4000 give 100.6. Held within 0..255.
float exerciseCfrFor(int64_t weeklyPulsePoints);

// The rating beside the CFR: above 125 "Excellent", above 115 up to 125 "Very Good",
// 105 to 115 "Good", above 95 and below 105 "Average", 90 to 95 "Poor", below 90 "Very Poor".
std::string cfrRating(float cfr);

struct ExerciseTotals {
  int16_t occupationalPulsePoints = 0;
  int16_t occupationalCalories = 0;
  int32_t exerciseTotal = 0;     // pulse points per week of the five activities
  int16_t exerciseCalories = 0;  // calories per day of the five activities
  float exerciseCfr = 0;
  // Exercise plus home and job, as the Totals boxes show them.
  int64_t allPulsePoints() const { return int64_t{exerciseTotal} + occupationalPulsePoints; }
  int64_t allCalories() const { return int64_t{exerciseCalories} + occupationalCalories; }
};

// The totals from the activities' stored figures and the home and job hours;
// `relativeWeight` scales the home and job calories.
ExerciseTotals exerciseTotals(const UserRecord& user, double relativeWeight);
void storeTotals(UserRecord& user, const ExerciseTotals& totals);

// --- calories per day and the actual CFR --------------------------------------------------

// Basal calories per day: nearest(66 + 6.216 x weightLb + 12.7 x heightIn - 6.8 x ageNow), for
// a woman 0.8 x that, rounded again. Nothing when height or weight is not entered.
std::optional<int16_t> exerciseBasalCalories(const UserRecord& user);

// The actual CFR shown beside the genetic factor: Int(factor x exerciseCfr + 0.5), held
// within 0..255.
int actualCfr(float geneticFactor, float exerciseCfr);

}  // namespace quorvel
