// The diet-weight record of a user: "WeightRecord" followed by the user
// number, a file of 48-byte WeightRecordEntry records numbered from 1 with no
// header, entries appended in the order they were made. The demo record
// "wtdemo" ships with the program (37-byte entries) and is only read. A user
// without entries has no file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "records/record_file.h"
#include "records/status.h"
#include "records/weight_record_entry.h"

namespace quorvel {

inline constexpr const char* kDemoWeightFile = "wtdemo";

// The weight record of user `userNumber` in the data folder (user 3 owns "WeightRecord3").
RecordFile userWeightFile(const std::filesystem::path& dataFolder, int userNumber);
// The demo weight record, read only from the program's shipped folder.
RecordFile demoWeightFile(const std::filesystem::path& shippedFolder);

// Every entry of the file, in file order: its length divided by its record
// length (48, or 37 for the demo record) rounded, a partial last entry read
// with zeros; a missing file holds none. Damaged values are made harmless: a
// negative weight or calorie count becomes 0, a date that is not a day from
// 1/1/1900 to 12/31/9999 becomes 0 (shown as no date), and control characters
// in the note become blanks.
Status readWeightRecord(const RecordFile& file, std::vector<WeightRecordEntry>& out);

// Adds the entry after the last entry of the user's file (a missing file is
// created) in one checked and flushed write; on failure the file is as it
// was. `recordNumber`, when given, receives the entry's record number.
Status appendWeightEntry(const RecordFile& file, const WeightRecordEntry& entry,
                         long* recordNumber = nullptr);

// The entry's date as M/D/YYYY; empty for a date that is not a showable day.
std::string entryDateText(const WeightRecordEntry& entry);

}  // namespace quorvel
