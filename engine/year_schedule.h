// When each risk-factor step runs. Every multiplier keeps its value between
// its steps, so the schedule decides which years carry which habits: the
// first year of a full forecast sets the lifelong values, the habit years (18
// and the year after the present age) take the habits and the diet, and a pass
// that begins after the present age first renews the values of the pass.
#pragma once

#include "engine/engine.h"
#include "records/user_record.h"

namespace quorvel {

// Defaults the women's steps count on: menopause at 50 when not entered,
// hormones never stopped (110) when no stop age is entered.
void applyRecordDefaults(UserRecord& working);

// The steps at the start of a pass that begins after the present age (ctx.age
// is its first year); `passOne` in the first pass of a recomputation.
void runStartOfPassSteps(const StepContext& ctx, bool passOne);

// The steps of the year ctx.age in a pass that began at `firstAge`.
void runYearSteps(const StepContext& ctx, int firstAge);

}  // namespace quorvel
