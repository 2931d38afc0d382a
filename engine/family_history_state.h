// What the family history, diabetes, dementia and macular degeneration steps keep between the years and passes of a
// forecast, beyond the multipliers they set (multipliers.h).
#pragma once

namespace quorvel {

struct FamilyHistoryState {};

}  // namespace quorvel
