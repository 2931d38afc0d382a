// The year's rates of the user: the average person's rates of the year, times
// the smoking multipliers, times the product of the risk multipliers of each
// cause. The incidence of causes 1..15 moves with the user's death rate of the
// cause; accidents count every case as a death; arthritis and macular
// degeneration are incidence only.
#pragma once

#include "engine/engine.h"

namespace quorvel {

// The average death rates (causes 1..17) and the arthritis and macular
// degeneration incidence of the year.
void setYearRates(Engine& engine, int age);

// Multiplies the death rates of causes 1..17 by the year's smoking
// multipliers; a multiplier not above 0 (or not a number) counts as 1.
void applySmoking(Engine& engine);

// Scales every cause by its multipliers and derives the year's incidences.
void combineCauses(const StepContext& ctx);

}  // namespace quorvel
