#include "entry/stress_calc.h"

#include <algorithm>
#include <array>

namespace quorvel {

namespace {

// The seven answers that take kStressAnswerDefault when unanswered.
constexpr std::array<uint8_t UserRecord::*, 7> kStressAnswers{
    &UserRecord::walkSpeed,      &UserRecord::eatSpeed,        &UserRecord::speakSpeed,
    &UserRecord::jobAttitude,    &UserRecord::spouseRelations, &UserRecord::widowed,
    &UserRecord::trafficReaction};

}  // namespace

void applyStressDefaults(UserRecord& user) {
  for (uint8_t UserRecord::*answer : kStressAnswers) {
    if (user.*answer == 0) user.*answer = kStressAnswerDefault;
  }
  if (user.divorced == 0) user.divorced = kNotDivorced;
}

uint8_t stressScore(const UserRecord& user) {
  int score = user.divorced + (user.divorced > 1 ? 1 : 0);
  for (uint8_t UserRecord::*answer : kStressAnswers) score += user.*answer;
  return static_cast<uint8_t>(std::min(score, 255));
}

}  // namespace quorvel
