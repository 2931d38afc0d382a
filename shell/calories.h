// Calories per day of the chosen user, from the record.
#pragma once

#include <cstdint>
#include <optional>

#include "records/user_record.h"

namespace quorvel {

// Basal calories: nearest(66 + 6.216 x weightLb + 12.7 x heightIn - 6.8 x ageNow),
// times 0.75 (rounded again) for a woman; nearest() rounds halves to even.
// Nothing when height or weight is not entered.
std::optional<int16_t> basalCalories(const UserRecord& user);

// Average calories per day: basal + exercise + home and job activity, plus 170 for a man.
int16_t averageCalories(const UserRecord& user, int16_t basal);

}  // namespace quorvel
