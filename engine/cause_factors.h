// Which risk multipliers act on each cause: the one table read by the yearly
// combination of causes (the death rate or incidence of cause c is its average
// rate times the product of c's multipliers) and by the factor table (whose
// diet entries are the product of c's diet multipliers).
//
// Each multiplier is a ratio to the average person (1 = average risk). A
// factor may act on one sex only, and a few act only under a condition of the
// user's history. History effects that are not multipliers (a heart attack
// already had, a stroke or nephritis already had) stay with the combination.
#pragma once

#include <vector>

#include "engine/cause_arrays.h"
#include "engine/multipliers.h"

namespace quorvel {

// Whose risk a factor changes: for the other sex it counts as 1.
enum class FactorSex { kAnyone, kMen, kWomen };

// Where a multiplier comes from: the diet (its nutrients) or anything else.
enum class FactorKind { kHabit, kDiet };

// When a factor acts.
enum class FactorWhen {
  kAlways,
  kNoOwnHeartDiseaseOrStroke,  // family history of heart disease, before one's own
  kAspirinForSmokersLungs,     // aspirin on lung cancer: >5 cigarettes a day, until 10 years after
};

struct CauseFactor {
  float Multipliers::*member = nullptr;
  FactorKind kind = FactorKind::kHabit;
  FactorSex who = FactorSex::kAnyone;
  FactorWhen when = FactorWhen::kAlways;
};

// The multipliers of cause 1..19, in the order they multiply; empty for any other number.
std::vector<CauseFactor> causeFactors(int cause);

// What the conditional factors depend on.
struct CauseConditions {
  bool female = false;
  bool ownHeartDiseaseOrStroke = false;
  bool aspirinForSmokersLungs = false;
};

// The product of the multipliers of `cause` that act under `conditions`.
double causeProduct(const Multipliers& m, int cause, const CauseConditions& conditions);

// The products of every cause 1..19 under the same conditions, each equal to
// causeProduct bit for bit (entry 0 is 1): the form the yearly combination uses.
void causeProducts(const Multipliers& m, const CauseConditions& conditions,
                   PerCause<double>& products);

// The product of the diet multipliers of `cause` for a woman or a man.
double dietProduct(const Multipliers& m, int cause, bool female);

}  // namespace quorvel
