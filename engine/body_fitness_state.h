// What the body size and fitness steps keep between the years and passes of a
// forecast, beyond the multipliers they set (multipliers.h).
#pragma once

namespace quorvel {

struct BodyFitnessState {};

}  // namespace quorvel
