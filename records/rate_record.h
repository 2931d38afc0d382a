// The yearly rate tables of the forecast: one 64-byte record per year of age
// 1..110 and sex. Rates are per 100,000 persons of that age and sex in one
// year, as little-endian Singles. Layouts in rate_record_format.h.
#pragma once

#include <array>
#include <cstdint>

namespace quorvel {

inline constexpr std::size_t kRateRecordSize = 64;
inline constexpr int kRateTableAges = 110;

// Deaths per 100,000 in one year, by cause. allOtherDisease includes the
// osteoporosis deaths the forecast models on its own.
struct DeathRateRecord {
  float heartDisease = 0;
  float stroke = 0;
  float lungCancer = 0;
  float digestiveCancer = 0;
  float breastCancer = 0;
  float colorectalCancer = 0;
  float prostateOrGenitalCancer = 0;  // prostate for men, genital organs for women
  float otherCancer = 0;
  float respiratoryDisease = 0;
  float diabetes = 0;
  float fluPneumonia = 0;
  float kidneyDisease = 0;
  float dementia = 0;
  float allOtherDisease = 0;
  float motorVehicle = 0;
  float otherAccidents = 0;

  bool operator==(const DeathRateRecord&) const = default;
};

// New cases per 100,000 in one year for causes 1..13 (same order as the
// death-rate record); the last 12 bytes are carried and never read.
struct IncidenceRecord {
  std::array<float, 13> cases{};
  std::array<uint8_t, 12> spare{};

  bool operator==(const IncidenceRecord&) const = default;
};

using RateRecordBytes = std::array<uint8_t, kRateRecordSize>;

RateRecordBytes encodeDeathRateRecord(const DeathRateRecord& record);
DeathRateRecord decodeDeathRateRecord(const RateRecordBytes& bytes);
RateRecordBytes encodeIncidenceRecord(const IncidenceRecord& record);
IncidenceRecord decodeIncidenceRecord(const RateRecordBytes& bytes);

// Value of death-rate column 1..16 (file order).
float deathRateColumn(const DeathRateRecord& record, int column);

}  // namespace quorvel
