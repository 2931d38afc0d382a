// A user's diet-weight record "WeightRecord1" (48-byte entries) and the demo
// record "wtdemo" (37-byte entries): the input is the whole file. Within the
// limit every entry is read with harmless values, and each lists as a line
// of readable text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "diet/weight_record_screen.h"
#include "fuzz/fuzz_support.h"
#include "records/weight_record.h"

namespace quorvel::fuzz {
namespace {

void checkRecord(const RecordFile& file, std::size_t size) {
  std::vector<WeightRecordEntry> entries;
  const Status status = readWeightRecord(file, entries);
  const long count = recordCountForLength(size, file.recordLength());
  if (count > kMaxWeightRecordEntries) {
    check(!status.ok() && entries.empty(), "a record above the limit is refused unread");
    return;
  }
  check(status.ok(), "a record within the limit can be read");
  check(static_cast<long>(entries.size()) == count, "every entry of the record is read");
  for (const WeightRecordEntry& entry : entries) {
    check(entry.weightLb >= 0 && entry.dietCalories >= 0, "weights and calories not negative");
    check(std::isfinite(entry.entryDate), "every date read is a number");
    const std::string line = weightListLine(entry);
    for (const char c : line) {
      check(static_cast<unsigned char>(c) >= 0x20, "a listed line holds no control character");
    }
  }
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorvel;
  if (size > fuzz::kMaxInputBytes) return 0;
  static const std::filesystem::path folder = fuzz::scratchSubfolder("data");
  const RecordFile user = userWeightFile(folder, 1);
  fuzz::writeFile(user.path(), data, size);
  fuzz::checkRecord(user, size);
  const RecordFile demo = demoWeightFile(folder);
  fuzz::writeFile(demo.path(), data, size);
  fuzz::checkRecord(demo, size);
  return 0;
}
