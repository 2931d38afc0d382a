// RecordFile: a data file of fixed-length records numbered from 1, with no
// header. Every operation opens the file, does one thing and closes it.
// Reading beyond the end yields a record of zeros. Every write, of one record
// or many, makes the whole new file in a temporary file in the same folder,
// flushes it and renames it over the old one, then flushes the folder: a
// failure or a stop at any point leaves the old file or the new one, never a
// mix. New files are readable by the owner only (0600). A file that is a
// symbolic link or belongs to another account is never written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/status.h"

namespace quorvel {

using RecordBytes = std::vector<uint8_t>;

// The record limit of a file whose format sets none.
inline constexpr long kNoRecordLimit = std::numeric_limits<long>::max();

// The path of data file `name` in `folder`, matched without regard to letter
// case: an existing file whose name differs only in case is used (the exact
// spelling wins when both exist); otherwise folder/name as given.
std::filesystem::path resolveDataFile(const std::filesystem::path& folder, std::string_view name);

// Records in a file of `lengthBytes`: the length divided by the record length,
// rounded to the nearest whole number with halves to the even neighbour.
long recordCountForLength(std::uintmax_t lengthBytes, std::size_t recordLength);

// A file may hold at most `maxRecords` records (its format's limit): one
// holding more is neither read nor written, and nothing is allocated for it;
// the Status names the file, its record count and the limit.
class RecordFile {
 public:
  RecordFile(std::filesystem::path path, std::size_t recordLength, long maxRecords = kNoRecordLimit)
      : path_(std::move(path)), recordLength_(recordLength), maxRecords_(maxRecords) {}

  const std::filesystem::path& path() const { return path_; }
  std::size_t recordLength() const { return recordLength_; }
  long maxRecords() const { return maxRecords_; }

  bool exists() const;
  // Creates the file empty when it is missing.
  Status ensureExists() const;
  // File length in bytes; 0 when the file is missing.
  std::uintmax_t length() const;
  long recordCount() const { return recordCountForLength(length(), recordLength_); }
  // An error when the file holds more records than its limit; a missing file is fine.
  Status checkRecordLimit() const;

  // Record n (from 1) into `out` (recordLength bytes); the part beyond the end of
  // the file reads as zeros.
  Status read(long n, std::span<uint8_t> out) const;
  // Every whole or partial record of the file, `count` of them (zeros beyond
  // the end); refused when `count` is above the limit.
  Status readAll(long count, std::vector<RecordBytes>& out) const;
  // The whole file as it is (empty when missing); refused above the limit.
  Status readWhole(std::vector<uint8_t>& bytes) const;
  // The same bytes handed to `take` in file order, in pieces of `pieceRecords`
  // records (the last piece holds the rest, a partial record as it is), so a
  // long file is never held whole; nothing is handed when the file is missing.
  Status readPieces(std::size_t pieceRecords,
                    const std::function<void(std::span<const uint8_t>)>& take) const;
  // Sets record n (from 1), the file extended with zeros when shorter; every
  // other byte stays. Like append and rewrite, refused when the file would
  // end above its limit or already holds more records than that.
  Status write(long n, std::span<const uint8_t> record) const;
  // Adds `records` after the last whole or partial record of the file (a
  // missing file is created). On failure the file is as it was.
  // `firstWritten`, when given, receives the number of the first new record.
  Status append(const std::vector<RecordBytes>& records, long* firstWritten = nullptr) const;
  // Replaces the whole file by `records`, through a temporary file and a rename.
  Status rewrite(const std::vector<RecordBytes>& records) const;
  // Deletes the file; a missing file is not an error.
  Status remove() const;

 private:
  std::filesystem::path path_;
  std::size_t recordLength_;
  long maxRecords_;
};

// Writes `bytes` as the whole content of `path` through a temporary file in the
// same folder (".tmp-<name>-XXXXXX"), flushed and renamed over the old file
// (mode 0600).
Status replaceFileContents(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// A file replaced as replaceFileContents replaces it, its content written in
// parts as it is made (a long run's output need not be held whole): open()
// makes the temporary file, append() adds to it, commit() flushes it and
// renames it over `path`. Until commit succeeds `path` is as it was; after a
// failure, or when destroyed without commit, the temporary file is removed.
// The first failure is kept: later calls return it and do nothing.
class ReplacingFile {
 public:
  explicit ReplacingFile(std::filesystem::path path);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  Status open();
  Status append(std::span<const uint8_t> bytes);
  Status commit();

 private:
  Status fail(const Status& status);

  std::filesystem::path path_;
  std::string temp_;
  int fd_ = -1;
  off_t size_ = 0;
  Status failed_ = Status::Ok();
};

// Deletes `path` (a missing file is fine) and flushes the folder.
Status removeFile(const std::filesystem::path& path);

// Renames `from` to `to` in the same folder and flushes the folder.
Status renameFile(const std::filesystem::path& from, const std::filesystem::path& to);

// True for the name of a temporary file replaceFileContents makes.
bool isReplacementTempName(std::string_view name);

// Deletes the temporary files a write stopped half-way (a power loss, a killed
// program) left in `folder`: they hold a copy of some household file, and the
// file itself is whole, old or new. Only the program holding the folder's lock
// may call it, never while it writes. The names deleted go to `removed`.
Status removeStaleTempFiles(const std::filesystem::path& folder, std::vector<std::string>& removed);

}  // namespace quorvel
