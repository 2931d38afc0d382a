// DietLine: one food of a stored diet, the 41-byte record of a user's diet
// file ("Dietuser" + user number) and of the demo diet file "DemoFile".
// Layout in diet_line_format.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "records/fixed_text.h"

namespace quorvel {

inline constexpr std::size_t kDietLineSize = 41;
// Lines a diet file may hold (82 MB, about 60 years of daily diets of 90
// lines); a longer file is refused unread.
inline constexpr long kMaxDietFileLines = 2'000'000;
inline constexpr std::size_t kDietLineNameWidth = 22;

// Meals of a diet line; any other value counts only in the day's totals.
inline constexpr int16_t kBreakfast = 1;
inline constexpr int16_t kLunch = 2;
inline constexpr int16_t kDinner = 3;
inline constexpr int16_t kSnacks = 4;

struct DietLine {
  FixedText lineName{kDietLineNameWidth};  // the food's display name cut to 22 characters
  float portions = 0;                      // per day (daily diet) or per week (weekly diet)
  int16_t foodNumber = 0;                  // record number of the food in the library
  int16_t meal = 0;                        // 1 breakfast, 2 lunch, 3 dinner, 4 snacks
  int16_t dailyDietNo = 0;                 // 0 in a weekly diet
  uint8_t weeklyDietNo = 0;                // 0 in a daily diet; 1..255
  double entryDate = 0;                    // day serial the line was entered (date_serial.h)

  bool operator==(const DietLine&) const = default;
};

inline const DietLine BlankDietLine{};

using DietLineBytes = std::array<uint8_t, kDietLineSize>;

DietLineBytes encodeDietLine(const DietLine& line);
DietLine decodeDietLine(const DietLineBytes& bytes);
// Decodes the first 41 bytes of `bytes` over `line`, every member set: a line
// already held is reused, so its name takes no new allocation.
void decodeDietLineInto(std::span<const uint8_t> bytes, DietLine& line);

}  // namespace quorvel
