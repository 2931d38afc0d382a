// Byte layouts of the death-rate and incidence records, shared by the reader
// and the writer: 16 little-endian Singles; the incidence record holds 13
// Singles (causes 1..13 at offsets 0..48) and 12 spare bytes from offset 52.
#pragma once

#include <array>

#include "records/rate_record.h"
#include "records/record_layout.h"

namespace quorvel::rate_format {

using DeathField = layout::Field<DeathRateRecord>;

#define QUORVEL_FIELD(offset, name)       \
  DeathField {                            \
#name, offset, &DeathRateRecord::name \
  }

// In column order 1..16; the names are also the columns of the readable tables.
inline constexpr std::array kDeathFields = {
    QUORVEL_FIELD(0, heartDisease),
    QUORVEL_FIELD(4, stroke),
    QUORVEL_FIELD(8, lungCancer),
    QUORVEL_FIELD(12, digestiveCancer),
    QUORVEL_FIELD(16, breastCancer),
    QUORVEL_FIELD(20, colorectalCancer),
    QUORVEL_FIELD(24, prostateOrGenitalCancer),
    QUORVEL_FIELD(28, otherCancer),
    QUORVEL_FIELD(32, respiratoryDisease),
    QUORVEL_FIELD(36, diabetes),
    QUORVEL_FIELD(40, fluPneumonia),
    QUORVEL_FIELD(44, kidneyDisease),
    QUORVEL_FIELD(48, dementia),
    QUORVEL_FIELD(52, allOtherDisease),
    QUORVEL_FIELD(56, motorVehicle),
    QUORVEL_FIELD(60, otherAccidents),
};

#undef QUORVEL_FIELD

inline constexpr int kIncidenceCauses = 13;
inline constexpr std::size_t kIncidenceSpareOffset = 52;

}  // namespace quorvel::rate_format
