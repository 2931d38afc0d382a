/*
 * Decides, record by record, whether a household sees its own copy of a food or the shipped one.
 * load reads the shipped history file into a set of (record, hash) pairs. chooseFoodRecord
 * compares a household record with the shipped bytes, and when they differ it hashes the household
 * bytes with foodRecordHash and asks that set whether the hash is an earlier shipped version of
 * the same record number. load has to run first, or no earlier version is known and every
 * differing record stays the household's.
 */
#include "diet/food_library_versions.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>

#include "records/record_file.h"

namespace quorvel {

// Each byte is XORed into the hash, and the result is multiplied by the 64-bit FNV prime, wrapping
// modulo 2^64. An empty span returns the starting value unchanged.
uint64_t foodRecordHash(std::span<const uint8_t> bytes) {
  uint64_t hash = 0xCBF29CE484222325ULL;
  for (const uint8_t byte : bytes) {
    hash ^= byte;
    hash *= 0x100000001B3ULL;
  }
  return hash;
}

namespace {

// "record,hash": a record number from 1, 16 hex digits.
bool parseLine(const std::string& line, int& record, uint64_t& hash) {
  const std::size_t comma = line.find(',');
  // The size check demands exactly 16 characters after the comma, so a shorter or longer hash
  // fails before any parsing; for example, a 19-character line with the comma at index 2 passes.
  if (comma == std::string::npos || line.size() != comma + 17) return false;
  const char* end = line.data() + comma;
  const auto [recordEnd, recordError] = std::from_chars(line.data(), end, record);
  if (recordError != std::errc() || recordEnd != end || record < 1) return false;
  const char* hashEnd = line.data() + line.size();
  // Requiring parsedEnd to reach the line's end rejects any non-hex character among the 16.
  const auto [parsedEnd, hashError] = std::from_chars(end + 1, hashEnd, hash, 16);
  return hashError == std::errc() && parsedEnd == hashEnd;
}

}  // namespace

Status ShippedFoodVersions::load(const std::filesystem::path& shippedFolder,
                                 ShippedFoodVersions& out) {
  // Cleared first, so a reload or a missing file leaves no pairs from an earlier load.
  out.earlier_.clear();
  const std::filesystem::path path = resolveDataFile(shippedFolder, kFoodLibraryHistoryFile);
  std::ifstream in(path);
  if (!in) return Status::Ok();  // no history shipped: no earlier versions
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1 || line.empty()) continue;  // the header
    int record = 0;
    uint64_t hash = 0;
    if (!parseLine(line, record, hash)) {
      return Status::Error("Line " + std::to_string(number) + " of " + path.string() +
                           " is damaged; the corrections of the food library after it are not "
                           "applied.");
    }
    out.add(record, hash);
  }
  return Status::Ok();
}

FoodRecordSource chooseFoodRecord(int record, std::span<const uint8_t> household,
                                  std::span<const uint8_t> shipped,
                                  const ShippedFoodVersions& versions) {
  // With no shipped record at this number, the household's record is the only one there is.
  if (shipped.empty()) return FoodRecordSource::Household;
  // Past the copy's end, or a record of zeros (a gap no save leaves): nothing of its own.
  if (household.empty() ||
      std::all_of(household.begin(), household.end(), [](uint8_t byte) { return byte == 0; })) {
    return FoodRecordSource::Shipped;
  }
  if (std::equal(household.begin(), household.end(), shipped.begin(), shipped.end())) {
    return FoodRecordSource::Shipped;
  }
  // Only a household record that differs from the shipped bytes reaches the lookup, and its hash
  // is matched only against earlier versions of this same record number.
  return versions.isEarlier(record, foodRecordHash(household)) ? FoodRecordSource::Shipped
                                                               : FoodRecordSource::Household;
}

}  // namespace quorvel
