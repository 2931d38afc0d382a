// Byte layout of the diet-weight entry, shared by the reader and the writer:
// members packed with no gaps, numbers little-endian (Integer i16, Double
// f64), the note blank-padded Windows-1252 to the end of the record. The same
// table serves the 48-byte entry (a 36-byte note) and the 37-byte demo entry
// (a 25-byte note): the note's width is that of the record's FixedText.
#pragma once

#include <array>

#include "records/record_layout.h"
#include "records/weight_record_entry.h"

namespace quorvel::weight_record_format {

using Field = layout::Field<WeightRecordEntry>;

#define QUORVEL_FIELD(offset, name)         \
  Field {                                   \
#name, offset, &WeightRecordEntry::name \
  }

inline constexpr std::array kFields = {
    QUORVEL_FIELD(0, weightLb),
    QUORVEL_FIELD(2, dietCalories),
    QUORVEL_FIELD(4, entryDate),
    QUORVEL_FIELD(12, note),
};

#undef QUORVEL_FIELD

// The note ends each form of the record.
inline constexpr std::size_t kNoteOffset = kFields.back().offset;
static_assert(kNoteOffset + kWeightNoteWidth == kWeightRecordEntrySize);
static_assert(kNoteOffset + kDemoWeightNoteWidth == kDemoWeightEntrySize);

inline const Field* findField(std::string_view name) {
  return layout::findField(kFields, name);
}
inline std::size_t fieldWidth(const Field& field) {
  return layout::fieldWidth(field, BlankWeightRecordEntry);
}

}  // namespace quorvel::weight_record_format
