// Cause numbers and the array shapes of the forecast. Every per-cause array
// of the engine is indexed by cause number 1..19 (entry 0 unused); every
// per-age array by the year of age 1..110 (entry 0 unused).
#pragma once

#include <array>

#include "records/rate_record.h"

namespace quorvel {

inline constexpr int kLastCause = 19;            // causes 1..19
inline constexpr int kLastDeathCause = 17;       // causes 18 and 19 are never causes of death
inline constexpr int kLastGroup = 3;             // 1 heart and stroke, 2 all cancers, 3 all causes
inline constexpr int kLastAge = kRateTableAges;  // the life table runs to age 110

template <typename T>
using PerCause = std::array<T, kLastCause + 1>;
template <typename T>
using PerGroup = std::array<T, kLastGroup + 1>;
template <typename T>
using PerAge = std::array<T, kLastAge + 1>;

namespace cause {
inline constexpr int kHeartDisease = 1;
inline constexpr int kStroke = 2;
inline constexpr int kLungCancer = 3;
inline constexpr int kDigestiveCancer = 4;
inline constexpr int kBreastCancer = 5;
inline constexpr int kColorectalCancer = 6;
inline constexpr int kProstateOrGenitalCancer = 7;  // prostate for men, genital organs for women
inline constexpr int kOtherCancer = 8;
inline constexpr int kRespiratoryDisease = 9;
inline constexpr int kDiabetes = 10;
inline constexpr int kFluPneumonia = 11;
inline constexpr int kKidneyDisease = 12;
inline constexpr int kDementia = 13;
inline constexpr int kOsteoporosis = 14;
inline constexpr int kAllOtherDisease = 15;
inline constexpr int kMotorVehicle = 16;
inline constexpr int kOtherAccidents = 17;
inline constexpr int kArthritis = 18;
inline constexpr int kMacularDegeneration = 19;
}  // namespace cause

}  // namespace quorvel
