// Byte layout of the 41-byte diet line, shared by the reader and the writer:
// members packed with no gaps, numbers little-endian (Single f32, Integer
// i16, Byte u8, Double f64), the name blank-padded Windows-1252.
#pragma once

#include <array>

#include "records/diet_line.h"
#include "records/record_layout.h"

namespace quorvel::diet_line_format {

using Field = layout::Field<DietLine>;

#define QUORVEL_FIELD(offset, name) \
  Field {                           \
#name, offset, &DietLine::name  \
  }

inline constexpr std::array kFields = {
    QUORVEL_FIELD(0, lineName),   QUORVEL_FIELD(22, portions),    QUORVEL_FIELD(26, foodNumber),
    QUORVEL_FIELD(28, meal),      QUORVEL_FIELD(30, dailyDietNo), QUORVEL_FIELD(32, weeklyDietNo),
    QUORVEL_FIELD(33, entryDate),
};

#undef QUORVEL_FIELD

inline const Field* findField(std::string_view name) {
  return layout::findField(kFields, name);
}
inline std::size_t fieldWidth(const Field& field) {
  return layout::fieldWidth(field, BlankDietLine);
}

}  // namespace quorvel::diet_line_format
