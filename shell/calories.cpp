#include "shell/calories.h"

#include <algorithm>

#include "records/vb_number.h"

namespace quorvel {

namespace {
constexpr double kFemaleBasalShare = 0.75;
constexpr int kMaleExtraCalories = 170;

int16_t clampInteger(double value) {
  return toInteger(std::clamp(value, -32768.0, 32767.0)).value_or(0);
}
}  // namespace

std::optional<int16_t> basalCalories(const UserRecord& user) {
  if (user.heightIn <= 0 || user.weightLb <= 0) return std::nullopt;
  double basal =
      roundHalfEven(66 + 6.216 * user.weightLb + 12.7 * user.heightIn - 6.8 * user.ageNow);
  if (user.sexCode.trimmed() == "F") basal = roundHalfEven(kFemaleBasalShare * basal);
  return clampInteger(basal);
}

int16_t averageCalories(const UserRecord& user, int16_t basal) {
  double total = static_cast<double>(basal) + user.exerciseCalories + user.occupationalCalories;
  if (user.sexCode.trimmed() == "M") total += kMaleExtraCalories;
  return clampInteger(total);
}

}  // namespace quorvel
