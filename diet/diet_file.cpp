#include "diet/diet_file.h"

#include <algorithm>
#include <cmath>

#include "records/file_names.h"

namespace quorvel {

namespace fs = std::filesystem;

RecordFile userDietFile(const fs::path& folder, int userNumber) {
  return RecordFile(resolveDataFile(folder, sideFileName(kDietFileWord, userNumber)), kDietLineSize,
                    kMaxDietFileLines);
}

RecordFile demoDietFile(const fs::path& folder) {
  return RecordFile(resolveDataFile(folder, kDemoDietFile), kDietLineSize, kMaxDietFileLines);
}

namespace {

void makeHarmless(DietLine& line) {
  if (!std::isfinite(line.portions) || line.portions < 0) line.portions = 0;
  if (!std::isfinite(line.entryDate)) line.entryDate = 0;
}

}  // namespace

Status readDietLines(const RecordFile& file, std::vector<DietLine>& out) {
  // Ten years of daily diets are some 90,000 lines: the file is read in
  // pieces that stay in the cache and decoded from memory, over the lines
  // `out` already holds.
  constexpr std::size_t kPieceLines = 1024;
  const long expected = file.exists() ? file.recordCount() : 0;
  if (expected < 1) {
    out.clear();
    return Status::Ok();
  }
  // A file above its limit is refused unread, with nothing allocated for it.
  if (expected <= file.maxRecords()) out.reserve(static_cast<std::size_t>(expected));
  std::size_t count = 0;
  const auto take = [&](std::span<const uint8_t> piece) {
    for (std::size_t at = 0; at < piece.size(); at += kDietLineSize) {
      std::span<const uint8_t> record = piece.subspan(at);
      DietLineBytes padded{};  // a partial last record, read with zeros
      if (record.size() < kDietLineSize) {
        if (recordCountForLength(record.size(), kDietLineSize) == 0) break;
        std::copy(record.begin(), record.end(), padded.begin());
        record = padded;
      }
      if (count == out.size()) out.emplace_back();
      DietLine& line = out[count++];
      decodeDietLineInto(record, line);
      makeHarmless(line);
    }
  };
  if (Status status = file.readPieces(kPieceLines, take); !status.ok()) {
    out.clear();
    return status;
  }
  out.resize(count);
  return Status::Ok();
}

Status KeptDemoDiet::lines(const fs::path& shippedFolder, const std::vector<DietLine>*& out) {
  const FileStamp stamp = stampOfDataFile(shippedFolder, kDemoDietFile);
  if (!stamp.exists || stamp != stamp_ || shippedFolder != folder_) {
    stamp_ = FileStamp{};  // nothing kept until the read succeeds
    if (Status status = readDietLines(demoDietFile(shippedFolder), lines_); !status.ok()) {
      return status;
    }
    folder_ = shippedFolder;
    stamp_ = stamp;
  }
  out = &lines_;
  return Status::Ok();
}

Status appendDietLines(const RecordFile& file, const std::vector<DietLine>& lines) {
  std::vector<RecordBytes> records;
  records.reserve(lines.size());
  for (const DietLine& line : lines) {
    const DietLineBytes bytes = encodeDietLine(line);
    records.emplace_back(bytes.begin(), bytes.end());
  }
  return file.append(records);
}

}  // namespace quorvel
