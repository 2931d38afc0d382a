// The rate tables of each sex read once and kept, with the average rates built
// from them, so that a forecast does only its arithmetic. Before handing them
// out again the cache looks at both files (size and modification time): a
// table changed on disk, or a folder changed, is read again. A cache belongs
// to one session and is used by one thread at a time; the tables it hands
// out are read-only, so copies of a session (the batch's workers) share them.
#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "engine/rate_tables.h"
#include "records/file_stamp.h"
#include "records/status.h"

namespace quorvel {

struct KeptRates {
  std::shared_ptr<const RateTables> tables;
  std::shared_ptr<const AverageRates> average;  // built from `tables` for the sex
};

class RateTableCache {
 public:
  // The tables of the sex in `folder`, read now or kept from before. A table
  // that cannot be read gives loadRateTables' message, and nothing is kept.
  Status get(const std::filesystem::path& folder, bool female, KeptRates& out);

 private:
  struct Kept {
    std::filesystem::path folder;
    FileStamp death;
    FileStamp incidence;
    KeptRates rates;
  };

  std::array<Kept, 2> kept_{};  // 0 men, 1 women
};

}  // namespace quorvel
