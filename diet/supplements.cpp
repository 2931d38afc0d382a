#include "diet/supplements.h"

#include <array>

namespace quorvel {

bool recordHasSupplements(const UserRecord& user) {
  const std::array<int16_t, 13> amounts = {
      user.suppBetaCaroteneIU, user.suppVitaminB6Mg, user.suppVitaminB12Mcg, user.suppVitaminCMg,
      user.suppVitaminEIU,     user.suppCalciumMg,   user.suppMagnesiumMg,   user.suppPotassiumMg,
      user.suppFolicAcidMcg,   user.suppZincMg,      user.suppSeleniumMcg,   user.suppFishOilMg,
      user.suppLuteinMg};
  for (int16_t amount : amounts) {
    if (amount > 0) return true;
  }
  return false;
}

}  // namespace quorvel
