#include "engine/rate_table_cache.h"

#include <system_error>

#include "records/record_file.h"

namespace quorvel {

namespace fs = std::filesystem;

RateTableCache::Stamp RateTableCache::stampOf(const fs::path& file) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (error || !fs::is_regular_file(status)) return Stamp{};
  Stamp stamp;
  stamp.size = fs::file_size(file, error);
  if (error) return Stamp{};
  stamp.time = fs::last_write_time(file, error);
  if (error) return Stamp{};
  stamp.exists = true;
  return stamp;
}

Status RateTableCache::get(const fs::path& folder, bool female, KeptRates& out) {
  Kept& kept = kept_[female ? 1 : 0];
  const Stamp death = stampOf(resolveDataFile(folder, deathRateFileName(female)));
  const Stamp incidence = stampOf(resolveDataFile(folder, incidenceFileName(female)));
  if (kept.rates.tables && kept.folder == folder && kept.death == death &&
      kept.incidence == incidence && death.exists && incidence.exists) {
    out = kept.rates;
    return Status::Ok();
  }
  kept = Kept{};
  auto tables = std::make_shared<RateTables>();
  if (Status status = loadRateTables(folder, female, *tables); !status.ok()) return status;
  auto average = std::make_shared<AverageRates>();
  buildAverageRates(*tables, female, *average);
  kept = Kept{folder, death, incidence, KeptRates{std::move(tables), std::move(average)}};
  out = kept.rates;
  return Status::Ok();
}

}  // namespace quorvel
