// A user's cholesterol history "cholestname1": the input is the whole file,
// 20-byte tests with no header. A file is either read whole, every test with
// a date the list can show, or found damaged with no test kept; sorting what
// was read by date keeps every test.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "records/cholesterol_history.h"
#include "records/file_names.h"

namespace quorvel::fuzz {
namespace {

constexpr int kUser = 1;

void checkHistory(const uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = scratchSubfolder("data");
  writeFile(folder / sideFileName(kCholesterolFileWord, kUser), data, size);
  CholesterolHistoryRead read;
  const Status status = readCholesterolHistory(folder, kUser, read);
  const std::size_t records = size / kCholesterolEntrySize;
  if (recordCountForLength(size, kCholesterolEntrySize) > kMaxCholesterolEntries) {
    check(!status.ok() && read.entries.empty(), "a history above the limit is refused unread");
    return;
  }
  check(status.ok(), "a history within the limit can be read");
  if (read.damaged) {
    check(read.entries.empty(), "a damaged history keeps no test");
    return;
  }
  check(size % kCholesterolEntrySize == 0, "a history of a partial test is damaged");
  check(read.entries.size() == records, "every test of the history is read");
  for (const CholesterolEntry& entry : read.entries) {
    check(isShowableTestDate(entry.testDate), "every test read has a date the list can show");
  }
  std::vector<CholesterolEntry> sorted = read.entries;
  sortByTestDate(sorted);
  check(sorted.size() == read.entries.size(), "sorting keeps every test");
  check(std::is_sorted(sorted.begin(), sorted.end(),
                       [](const CholesterolEntry& a, const CholesterolEntry& b) {
                         return std::floor(a.testDate) < std::floor(b.testDate);
                       }),
        "the tests are sorted by day");
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > quorvel::fuzz::kMaxInputBytes) return 0;
  quorvel::fuzz::checkHistory(data, size);
  return 0;
}
