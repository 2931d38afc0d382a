#include "records/rate_record.h"

#include <algorithm>

#include "records/little_endian.h"
#include "records/rate_record_format.h"

namespace quorvel {

RateRecordBytes encodeDeathRateRecord(const DeathRateRecord& record) {
  RateRecordBytes bytes{};
  layout::encode(rate_format::kDeathFields, record, bytes);
  return bytes;
}

DeathRateRecord decodeDeathRateRecord(const RateRecordBytes& bytes) {
  DeathRateRecord record;
  layout::decode(rate_format::kDeathFields, bytes, record);
  return record;
}

RateRecordBytes encodeIncidenceRecord(const IncidenceRecord& record) {
  RateRecordBytes bytes{};
  for (int c = 0; c < rate_format::kIncidenceCauses; ++c) {
    le::put<float>(bytes, static_cast<std::size_t>(4 * c), record.cases[c]);
  }
  std::copy(record.spare.begin(), record.spare.end(),
            bytes.begin() + rate_format::kIncidenceSpareOffset);
  return bytes;
}

IncidenceRecord decodeIncidenceRecord(const RateRecordBytes& bytes) {
  IncidenceRecord record;
  for (int c = 0; c < rate_format::kIncidenceCauses; ++c) {
    record.cases[c] = le::get<float>(bytes, static_cast<std::size_t>(4 * c));
  }
  std::copy_n(bytes.begin() + rate_format::kIncidenceSpareOffset, record.spare.size(),
              record.spare.begin());
  return record;
}

float deathRateColumn(const DeathRateRecord& record, int column) {
  if (column < 1 || column > static_cast<int>(rate_format::kDeathFields.size())) return 0;
  return record.*std::get<float DeathRateRecord::*>(rate_format::kDeathFields[column - 1].member);
}

}  // namespace quorvel
