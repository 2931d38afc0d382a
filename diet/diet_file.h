// The diet files: a user's "Dietuser" + user number, and the demo diets
// "DemoFile" that ship with the program. Both are files of 41-byte DietLine
// records numbered from 1 with no header; a diet is the set of lines sharing
// one daily (or one weekly) diet number, wherever they lie in the file.
// Saved diets are never changed in place: new diets are appended.
#pragma once

#include <filesystem>
#include <vector>

#include "records/diet_line.h"
#include "records/file_stamp.h"
#include "records/record_file.h"
#include "records/status.h"

namespace quorvel {

inline constexpr const char* kDemoDietFile = "DemoFile";

RecordFile userDietFile(const std::filesystem::path& dataFolder, int userNumber);
// The demo diets, read only from the program's shipped folder.
RecordFile demoDietFile(const std::filesystem::path& shippedFolder);

// Every record of the file, in file order: length / 41 rounded, a partial
// last record read with zeros (a missing file holds none). Damaged values are made harmless:
// a portion that is not a finite number of 0 or more becomes 0 and a date
// that is not finite becomes 0, so no screen ever shows NaN. The lines `out`
// holds are decoded over (no new allocation for them); on failure it is empty.
Status readDietLines(const RecordFile& file, std::vector<DietLine>& out);

// The demo diet file's lines kept between forecasts (the typical US diet is
// taken from it for every person without a diet): read again only when the
// file or the folder changed. One per session, used by one thread at a time.
class KeptDemoDiet {
 public:
  // The lines of the demo diet file in `shippedFolder`, as readDietLines gives them.
  Status lines(const std::filesystem::path& shippedFolder, const std::vector<DietLine>*& out);

 private:
  std::filesystem::path folder_;
  FileStamp stamp_;
  std::vector<DietLine> lines_;
};

// Appends the lines after the last record of the file in one checked and
// flushed write; on failure the file keeps its old length.
Status appendDietLines(const RecordFile& file, const std::vector<DietLine>& lines);

}  // namespace quorvel
