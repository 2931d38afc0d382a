#include "records/weight_record.h"

#include <algorithm>

#include "records/cholesterol_history.h"
#include "records/date_serial.h"
#include "records/file_names.h"

namespace quorvel {

namespace fs = std::filesystem;

RecordFile userWeightFile(const fs::path& folder, int userNumber) {
  return RecordFile(resolveDataFile(folder, sideFileName(kWeightFileWord, userNumber)),
                    kWeightRecordEntrySize, kMaxWeightRecordEntries);
}

RecordFile demoWeightFile(const fs::path& folder) {
  return RecordFile(resolveDataFile(folder, kDemoWeightFile), kDemoWeightEntrySize,
                    kMaxWeightRecordEntries);
}

namespace {

WeightRecordEntry harmless(WeightRecordEntry entry) {
  entry.weightLb = std::max<int16_t>(entry.weightLb, 0);
  entry.dietCalories = std::max<int16_t>(entry.dietCalories, 0);
  if (!isShowableTestDate(entry.entryDate)) entry.entryDate = 0;
  std::string note = entry.note.raw();
  for (char& c : note) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = ' ';
  }
  entry.note.assign(note);
  return entry;
}

template <typename Bytes, typename Decode>
WeightRecordEntry decodeRecord(const RecordBytes& record, Decode decode) {
  Bytes bytes{};
  std::copy_n(record.begin(), std::min(record.size(), bytes.size()), bytes.begin());
  return harmless(decode(bytes));
}

}  // namespace

Status readWeightRecord(const RecordFile& file, std::vector<WeightRecordEntry>& out) {
  out.clear();
  if (!file.exists()) return Status::Ok();
  std::vector<RecordBytes> records;
  if (Status status = file.readAll(file.recordCount(), records); !status.ok()) return status;
  const bool demo = file.recordLength() == kDemoWeightEntrySize;
  out.reserve(records.size());
  for (const RecordBytes& record : records) {
    out.push_back(demo ? decodeRecord<DemoWeightEntryBytes>(record, decodeDemoWeightEntry)
                       : decodeRecord<WeightRecordEntryBytes>(record, decodeWeightRecordEntry));
  }
  return Status::Ok();
}

Status appendWeightEntry(const RecordFile& file, const WeightRecordEntry& entry,
                         long* recordNumber) {
  if (file.recordLength() != kWeightRecordEntrySize) {
    return Status::Error(file.path().string() + " is not a weight record of a user");
  }
  const WeightRecordEntryBytes bytes = encodeWeightRecordEntry(entry);
  return file.append({RecordBytes(bytes.begin(), bytes.end())}, recordNumber);
}

std::string entryDateText(const WeightRecordEntry& entry) {
  return isShowableTestDate(entry.entryDate) ? shortDate(entry.entryDate) : std::string();
}

}  // namespace quorvel
