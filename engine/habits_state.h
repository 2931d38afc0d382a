// What the habits and other risk steps keep between the years and passes of a
// forecast, beyond the multipliers they set (multipliers.h).
#pragma once

namespace quorvel {

// Empty: each habit step sets its multipliers from the working record, the
// working drinks a week and the lipid profile of the year it runs, and the
// multipliers themselves carry the values between the steps.
struct HabitsState {};

}  // namespace quorvel
