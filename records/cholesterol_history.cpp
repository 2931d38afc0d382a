#include "records/cholesterol_history.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <system_error>

#include "records/date_serial.h"
#include "records/file_names.h"

namespace quorvel {

namespace fs = std::filesystem;

namespace {

double wholeDay(double serial) {
  return std::floor(serial);
}

CholesterolEntry decodeRecord(const RecordBytes& bytes) {
  CholesterolEntryBytes fixed{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), fixed.size()), fixed.begin());
  return decodeCholesterolEntry(fixed);
}

RecordBytes encodeRecord(const CholesterolEntry& entry) {
  const CholesterolEntryBytes bytes = encodeCholesterolEntry(entry);
  return RecordBytes(bytes.begin(), bytes.end());
}

}  // namespace

RecordFile cholesterolHistoryFile(const fs::path& folder, int userNumber) {
  return RecordFile(resolveDataFile(folder, sideFileName(kCholesterolFileWord, userNumber)),
                    kCholesterolEntrySize, kMaxCholesterolEntries);
}

bool isShowableTestDate(double serial) {
  static const double first = dateSerial(1900, 1, 1);
  static const double end = dateSerial(10000, 1, 1);
  return std::isfinite(serial) && serial >= first && serial < end;
}

Status readCholesterolHistory(const fs::path& folder, int userNumber, CholesterolHistoryRead& out) {
  out = {};
  const RecordFile file = cholesterolHistoryFile(folder, userNumber);
  // Before the damage check: a file too large is refused, never moved aside.
  if (Status status = file.checkRecordLimit(); !status.ok()) return status;
  const std::uintmax_t length = file.length();
  if (length % kCholesterolEntrySize != 0) {
    out.damaged = true;
    return Status::Ok();
  }
  std::vector<RecordBytes> raw;
  Status status = file.readAll(static_cast<long>(length / kCholesterolEntrySize), raw);
  if (!status.ok()) return status;
  for (const RecordBytes& bytes : raw) {
    const CholesterolEntry entry = decodeRecord(bytes);
    if (!isShowableTestDate(entry.testDate)) {
      out.entries.clear();
      out.damaged = true;
      return Status::Ok();
    }
    out.entries.push_back(entry);
  }
  return Status::Ok();
}

Status writeCholesterolHistory(const fs::path& folder, int userNumber,
                               const std::vector<CholesterolEntry>& entries) {
  const RecordFile file = cholesterolHistoryFile(folder, userNumber);
  if (entries.empty()) return file.remove();
  std::vector<RecordBytes> records;
  records.reserve(entries.size());
  for (const CholesterolEntry& entry : entries) records.push_back(encodeRecord(entry));
  return file.rewrite(records);
}

Status moveAsideCholesterolHistory(const fs::path& folder, int userNumber) {
  const fs::path file = cholesterolHistoryFile(folder, userNumber).path();
  std::error_code ec;
  if (!fs::exists(file, ec)) return Status::Ok();
  for (int k = 1;; ++k) {
    fs::path aside = file;
    aside += ".damaged-" + std::to_string(k);
    if (fs::exists(aside, ec)) continue;
    return renameFile(file, aside);
  }
}

void sortByTestDate(std::vector<CholesterolEntry>& entries) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const CholesterolEntry& a, const CholesterolEntry& b) {
                     return wholeDay(a.testDate) < wholeDay(b.testDate);
                   });
}

}  // namespace quorvel
