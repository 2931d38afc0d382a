#include "entry/primary_entry_calc.h"

#include <algorithm>

#include "records/vb_number.h"

namespace quorvel {

namespace {
constexpr double kFemaleBasalShare = 0.7;
constexpr int kMaxBodyWeightLb = 800;
constexpr int kMinAdultWeightLb = 25;
constexpr int kYoungestAdultAge = 18;  // the only age allowed a weight below 25 lb
constexpr int kInchesPerFoot = 12;

int16_t nearestInteger(double value) {
  return toInteger(std::clamp(roundHalfEven(value), -32768.0, 32767.0)).value_or(0);
}
}  // namespace

bool isStillSmokingCode(uint8_t ageStoppedSmoking) {
  return ageStoppedSmoking == kStillSmokingAge || ageStoppedSmoking == kGoesOnSmokingAge;
}

bool isCurrentSmoker(const UserRecord& user) {
  return user.cigarettesPerDay > 0 && user.ageStoppedSmoking > user.ageNow;
}

std::optional<int16_t> entryBasalCalories(const UserRecord& user) {
  if (user.heightIn <= 0 || user.weightLb <= 0) return std::nullopt;
  int16_t basal =
      nearestInteger(66 + 6.216 * user.weightLb + 12.7 * user.heightIn - 6.8 * user.ageNow);
  if (user.sexCode.trimmed() == "F") basal = nearestInteger(kFemaleBasalShare * basal);
  return basal;
}

bool bodyWeightAccepted(int weightLb, int ageNow) {
  if (weightLb < 1 || weightLb > kMaxBodyWeightLb) return false;
  return weightLb >= kMinAdultWeightLb || ageNow <= kYoungestAdultAge;
}

float heightFromFeetInches(double feet, double inches) {
  return static_cast<float>(feet * kInchesPerFoot + inches);
}

FeetInches splitHeight(float heightIn) {
  FeetInches split;
  split.feet = static_cast<int>(Int(heightIn / kInchesPerFoot));
  split.inches = heightIn - static_cast<float>(kInchesPerFoot * split.feet);
  return split;
}

}  // namespace quorvel
