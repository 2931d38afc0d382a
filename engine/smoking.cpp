#include "engine/smoking.h"

namespace quorvel {

// Will take ageStartedSmoking, ageStoppedSmoking, inhaleAmount and SmokingAmount.
void takeSmokingInputs(const StepContext&) {}

// Will cost the environment and second-hand smoke codes in Well-Days.
void environmentWellDays(const StepContext& ctx) {
  ctx.engine.AirPollutionWellDays = 0;
  ctx.engine.SecondhandSmokeWellDays = 0;
}

// Will compute exp(years x sqrt(amount) x e) per cause, faded after stopping.
void smokingStep(const StepContext& ctx) {
  ctx.engine.SmokingMult.fill(1);
}

// Will raise accident deaths by 4.5 % per cigarette a day while smoking.
void smokingAccidentStep(const StepContext& ctx) {
  ctx.engine.Mult.SmokingAccidentMult = 1;
}

}  // namespace quorvel
