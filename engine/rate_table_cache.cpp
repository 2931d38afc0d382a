#include "engine/rate_table_cache.h"

#include "records/record_file.h"

namespace quorvel {

namespace fs = std::filesystem;

Status RateTableCache::get(const fs::path& folder, bool female, KeptRates& out) {
  Kept& kept = kept_[female ? 1 : 0];
  const FileStamp death = stampOfDataFile(folder, deathRateFileName(female));
  const FileStamp incidence = stampOfDataFile(folder, incidenceFileName(female));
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
