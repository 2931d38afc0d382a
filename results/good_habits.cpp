#include "results/good_habits.h"

namespace quorvel {

// Will stop smoking, bring weight, fitness, pressure, habits, diet and supplements to their goals.
void applyGoodHabits(Session&, Engine&) {}

// Will write each factor's multiplier, then its drop to good habits as a percent share.
void recordFactors(Session&, Engine&) {}

}  // namespace quorvel
