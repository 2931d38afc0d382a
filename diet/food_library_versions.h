// Corrections of the shipped food library reach households that hold an old
// copy. A household's "dietrand2" was copied from the library shipped at the
// time; when a later version corrects a record (a wrong portion, say), the
// household's copy still holds the old one. The shipped folder carries
// "dietrand2.history": for each record, the FNV-1a 64-bit hashes of its 143
// bytes in every earlier shipped version (data/food_library_history.csv, one
// "record,hash" line each, the hash in 16 hex digits). A household record
// that equals an earlier version is read as shipped now; one the household
// changed itself, and every record past the shipped ones, stays its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <span>
#include <utility>

#include "records/status.h"

namespace quorvel {

inline constexpr const char* kFoodLibraryHistoryFile = "dietrand2.history";

// FNV-1a, 64 bits, over the record's bytes as stored.
uint64_t foodRecordHash(std::span<const uint8_t> bytes);

class ShippedFoodVersions {
 public:
  // Reads the history of `shippedFolder`. A missing file holds no earlier
  // versions; a damaged line is an error, and the lines before it are kept.
  static Status load(const std::filesystem::path& shippedFolder, ShippedFoodVersions& out);

  void add(int record, uint64_t hash) { earlier_.emplace(record, hash); }
  bool isEarlier(int record, uint64_t hash) const { return earlier_.contains({record, hash}); }
  std::size_t size() const { return earlier_.size(); }

 private:
  std::set<std::pair<int, uint64_t>> earlier_;
};

enum class FoodRecordSource { Shipped, Household };

// Which copy of record `record` a household sees. `shipped` is empty past the
// shipped library's end, `household` past the household copy's end; a
// household record of zeros is a gap, read as shipped.
FoodRecordSource chooseFoodRecord(int record, std::span<const uint8_t> household,
                                  std::span<const uint8_t> shipped,
                                  const ShippedFoodVersions& versions);

}  // namespace quorvel
