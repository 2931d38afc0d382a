// Well-Days: the days of life from the present age to the median death age,
// less the days lost to illness. Each person who gets a disease and does not
// die of it before the median age counts as ill for the disease's years (never
// more than the days left), each day of illness costing the disease's weight.
#pragma once

#include "engine/engine.h"

namespace quorvel {

inline constexpr double kDaysPerYear = 365.25;

// Sets IllnessYears and IllnessWeight for the sex.
void setIllnessTable(Engine& engine, bool female);

// Fills engine.SickDays from the lifetime risks of the pass just run and
// returns the Well-Days from `ageNow` to `medianAge`.
double computeWellDays(Engine& engine, double medianAge, int ageNow);

}  // namespace quorvel
