// Computations of the primary-information and weight-and-smoking screens:
// basal calories, the accepted body weights, height in feet and inches, and
// the smoking codes kept in the user record.
#pragma once

#include <cstdint>
#include <optional>

#include "records/user_record.h"

namespace quorvel {

// Stop-age codes of a smoker who has not stopped: 120 typed as "still
// smoking" (a stop age below 10), 110 chosen as "goes on smoking".
inline constexpr uint8_t kStillSmokingAge = 120;
inline constexpr uint8_t kGoesOnSmokingAge = 110;

// True for the two stop-age codes that mean the person has not stopped.
bool isStillSmokingCode(uint8_t ageStoppedSmoking);

// A smoker now: cigarettes per day entered and a stop age above the present
// age (which includes both still-smoking codes).
bool isCurrentSmoker(const UserRecord& user);

// Basal calories per day as the primary screen works them out:
// nearest(66 + 6.216 x weightLb + 12.7 x heightIn - 6.8 x ageNow), for a woman
// then nearest(0.7 x that); nearest() rounds halves to even. Pounds, inches,
// years. Nothing when height or weight is not above 0.
std::optional<int16_t> entryBasalCalories(const UserRecord& user);

// A body weight in pounds the screens take: 1 to 800, and at least 25 from
// age 19 on (a person of 18 may enter 1 to 24).
bool bodyWeightAccepted(int weightLb, int ageNow);

// Height in inches from the feet and inches boxes, as a Single.
float heightFromFeetInches(double feet, double inches);

// A stored height split back into whole feet and the inches left over.
struct FeetInches {
  int feet = 0;
  float inches = 0;
};
FeetInches splitHeight(float heightIn);

}  // namespace quorvel
