// WeightRecordEntry: one dated entry of a user's diet-weight record, the
// 48-byte record of "WeightRecord" + user number. The demo record "wtdemo"
// that ships with the program holds the same members with the note cut to
// 25 characters, 37 bytes an entry. Layout in weight_record_entry_format.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "records/fixed_text.h"

namespace quorvel {

inline constexpr std::size_t kWeightRecordEntrySize = 48;
inline constexpr std::size_t kDemoWeightEntrySize = 37;
inline constexpr std::size_t kWeightNoteWidth = 36;
inline constexpr std::size_t kDemoWeightNoteWidth = 25;
// Entries a weight record may hold (4.8 MB, an entry a day for 270 years); a
// longer file is refused unread.
inline constexpr long kMaxWeightRecordEntries = 100'000;

struct WeightRecordEntry {
  int16_t weightLb = 0;              // body weight, pounds
  int16_t dietCalories = 0;          // the diet's calories a day when the entry was made
  double entryDate = 0;              // day serial of the entry (date_serial.h)
  FixedText note{kWeightNoteWidth};  // the user's note, blank-padded Windows-1252

  bool operator==(const WeightRecordEntry&) const = default;
};

inline const WeightRecordEntry BlankWeightRecordEntry{};

using WeightRecordEntryBytes = std::array<uint8_t, kWeightRecordEntrySize>;
using DemoWeightEntryBytes = std::array<uint8_t, kDemoWeightEntrySize>;

WeightRecordEntryBytes encodeWeightRecordEntry(const WeightRecordEntry& entry);
WeightRecordEntry decodeWeightRecordEntry(const WeightRecordEntryBytes& bytes);

// The demo form: the note is cut to its first 25 characters when written, and
// read back as a note of the usual width.
DemoWeightEntryBytes encodeDemoWeightEntry(const WeightRecordEntry& entry);
WeightRecordEntry decodeDemoWeightEntry(const DemoWeightEntryBytes& bytes);

}  // namespace quorvel
