// What the blood pressure, sodium, potassium and kidney steps keep between the years and passes of a
// forecast, beyond the multipliers they set (multipliers.h).
#pragma once

namespace quorvel {

struct BloodPressureState {};

}  // namespace quorvel
