// Byte layout of the 20-byte cholesterol history record, shared by the reader
// and the writer: little-endian, no gaps; Double date at 0, four Integers
// from 8, and 4 spare bytes at 16 that no field owns (written as zero).
#pragma once

#include <array>

#include "records/cholesterol_entry.h"
#include "records/record_layout.h"

namespace quorvel::cholesterol_format {

using Field = layout::Field<CholesterolEntry>;

#define QUORVEL_FIELD(offset, name)        \
  Field {                                  \
#name, offset, &CholesterolEntry::name \
  }

inline constexpr std::array kFields = {
    QUORVEL_FIELD(0, testDate), QUORVEL_FIELD(8, totalChol),      QUORVEL_FIELD(10, ldl),
    QUORVEL_FIELD(12, hdl),     QUORVEL_FIELD(14, triglycerides),
};

#undef QUORVEL_FIELD

inline constexpr std::size_t kSpareOffset = 16;  // 4 spare bytes to the end of the record

inline const Field* findField(std::string_view name) {
  return layout::findField(kFields, name);
}
inline std::size_t fieldWidth(const Field& field) {
  return layout::fieldWidth(field, BlankCholesterolEntry);
}

}  // namespace quorvel::cholesterol_format
