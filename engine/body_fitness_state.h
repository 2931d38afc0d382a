// What the body size and fitness steps keep between the years and passes of a
// forecast, beyond the multipliers they set (multipliers.h).
#pragma once

#include "engine/cause_arrays.h"

namespace quorvel {

struct BodyFitnessState {
  // The average cardiofitness ratio (CFR, percent of the norm) at each age
  // 1..110, filled at the start of every forecast: 117 to age 14, then falling
  // 0.12 a year through 100 at 50, always within 80..150. The good-habits
  // rewrite sets its fitness goal from the entry of the present age.
  PerAge<float> AverageCfr{};
};

}  // namespace quorvel
