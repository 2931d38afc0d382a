// Smoking multipliers: per cause, growing with the years smoked and the
// square root of the amount, fading after smoking stops; the smoking
// multiplier of accidents; the Well-Days costs of polluted and smoky air.
#pragma once

#include "engine/engine.h"

namespace quorvel {

// Start and stop ages, inhaling and amount from the working record.
void takeSmokingInputs(const StepContext& ctx);
// AirPollutionWellDays and SecondhandSmokeWellDays (shown, never applied).
void environmentWellDays(const StepContext& ctx);
// SmokingMult of every cause for the year.
void smokingStep(const StepContext& ctx);
// SmokingAccidentMult.
void smokingAccidentStep(const StepContext& ctx);

}  // namespace quorvel
