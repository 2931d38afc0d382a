// The stress score: seven behaviour and life-event answers plus the divorce
// code, each a small code stored in the user record (1 = calmest answer).
#pragma once

#include <cstdint>

#include "records/user_record.h"

namespace quorvel {

// An unanswered question counts as this code: "Moderately", "Work Fairly
// Hard", "No Spouse ", "Bit Impatient". The screen stores widowed "No" (1)
// before the score is computed, so the default reaches widowed only in a
// record that never passed the screen.
inline constexpr uint8_t kStressAnswerDefault = 2;
// Divorced code: 1 no, 3 yes; an unanswered question counts as "No".
inline constexpr uint8_t kNotDivorced = 1;

// Stores the defaults above into every stress answer that is still 0
// (walkSpeed, eatSpeed, speakSpeed, jobAttitude, spouseRelations, widowed,
// trafficReaction, divorced).
void applyStressDefaults(UserRecord& user);

// score = walkSpeed + eatSpeed + speakSpeed + jobAttitude + spouseRelations
//       + widowed + trafficReaction + divorced (+ 1 more when divorced is above 1),
// with the answers as they stand (call applyStressDefaults first). With the
// screen's codes it runs from 8 (every answer 1, not divorced) to 31 (every
// answer at its highest, widowed and divorced); the engine turns it into a
// multiplier of 0.7 + 0.02 x score. Limited to 255, what the member holds.
uint8_t stressScore(const UserRecord& user);

}  // namespace quorvel
