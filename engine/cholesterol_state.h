// What the cholesterol, lipid profile and coronary plaque steps keep between the years and passes of a
// forecast, beyond the multipliers they set (multipliers.h).
#pragma once

namespace quorvel {

struct CholesterolState {};

}  // namespace quorvel
