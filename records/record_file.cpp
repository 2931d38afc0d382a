#include "records/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "records/write_seam.h"

namespace quorvel {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kFileMode = 0600;

std::string lowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

Status ioError(const char* what, const fs::path& path, int err) {
  if (err == ELOOP) {
    return Status::Error("Could not " + std::string(what) + " the file " + path.string() +
                         ": it is a symbolic link, and Quorvel writes only to files of its own.");
  }
  return Status::Error(std::string("Could not ") + what + " the file " + path.string() + ": " +
                       std::strerror(err));
}

// Closes a POSIX descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes now and reports whether the close succeeded.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool writeFully(int fd, std::span<const uint8_t> bytes, off_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = writeSeam().pwrite(fd, bytes.data() + done, bytes.size() - done,
                                         offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Reads up to out.size() bytes at `offset`; what lies beyond the end stays zero.
bool readFully(int fd, std::span<uint8_t> out, off_t offset) {
  std::fill(out.begin(), out.end(), 0);
  std::size_t done = 0;
  while (done < out.size()) {
    const ssize_t n =
        ::pread(fd, out.data() + done, out.size() - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

Status tooLargeToRead(const fs::path& path, long count, long limit) {
  return Status::Error("The file " + path.string() + " is too large to read: it holds " +
                       std::to_string(count) + " records, more than the " + std::to_string(limit) +
                       " it may hold. It was left as it is.");
}

Status tooLargeToWrite(const fs::path& path, long count, long limit) {
  return Status::Error("The file " + path.string() + " cannot hold " + std::to_string(count) +
                       " records, more than the " + std::to_string(limit) +
                       " it may hold. Nothing was written.");
}

// Flushes the folder's entries, so a rename or a new file survives a power loss.
bool syncFolder(const fs::path& folder) {
  Fd fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) return false;
  return writeSeam().fsync(fd.get()) == 0;
}

// A household file is written only when it is a file of this account: a
// symbolic link (that could point anywhere) or a file another account owns is
// left as it is. A missing file is fine.
Status checkOwnFile(const char* what, const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    return errno == ENOENT ? Status::Ok() : ioError(what, path, errno);
  }
  if (S_ISLNK(st.st_mode)) return ioError(what, path, ELOOP);
  if (st.st_uid != ::geteuid()) {
    return Status::Error("Could not " + std::string(what) + " the file " + path.string() +
                         ": it belongs to another account, and Quorvel writes only to files of "
                         "its own. Nothing was written.");
  }
  return Status::Ok();
}

}  // namespace

fs::path resolveDataFile(const fs::path& folder, std::string_view name) {
  const fs::path exact = folder / std::string(name);
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  const std::string wanted = lowerAscii(name);
  std::vector<fs::path> matches;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (lowerAscii(entry.path().filename().string()) == wanted) matches.push_back(entry.path());
  }
  if (matches.empty()) return exact;
  std::sort(matches.begin(), matches.end());
  return matches.front();
}

long recordCountForLength(std::uintmax_t lengthBytes, std::size_t recordLength) {
  if (recordLength == 0) return 0;
  const std::uintmax_t whole = lengthBytes / recordLength;
  const std::uintmax_t rest = lengthBytes % recordLength;
  const std::uintmax_t twice = 2 * rest;
  std::uintmax_t count = whole;
  if (twice > recordLength || (twice == recordLength && whole % 2 == 1)) ++count;
  return static_cast<long>(count);
}

bool RecordFile::exists() const {
  std::error_code ec;
  return fs::exists(path_, ec);
}

Status RecordFile::ensureExists() const {
  if (exists()) return Status::Ok();
  if (Status status = checkOwnFile("create", path_); !status.ok()) return status;
  return replaceFileContents(path_, {});
}

std::uintmax_t RecordFile::length() const {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path_, ec);
  return ec ? 0 : size;
}

Status RecordFile::checkRecordLimit() const {
  if (maxRecords_ == kNoRecordLimit) return Status::Ok();
  const long count = recordCount();
  return count > maxRecords_ ? tooLargeToRead(path_, count, maxRecords_) : Status::Ok();
}

Status RecordFile::read(long n, std::span<uint8_t> out) const {
  std::fill(out.begin(), out.end(), 0);
  if (n < 1 || !exists()) return Status::Ok();
  if (Status status = checkRecordLimit(); !status.ok()) return status;
  Fd fd(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return ioError("open", path_, errno);
  const off_t offset = static_cast<off_t>(n - 1) * static_cast<off_t>(recordLength_);
  if (!readFully(fd.get(), out.first(std::min(out.size(), recordLength_)), offset)) {
    return ioError("read", path_, errno);
  }
  return Status::Ok();
}

Status RecordFile::readAll(long count, std::vector<RecordBytes>& out) const {
  out.clear();
  if (count > maxRecords_) return tooLargeToRead(path_, count, maxRecords_);
  out.assign(static_cast<std::size_t>(std::max(count, 0L)), RecordBytes(recordLength_, 0));
  if (count < 1 || !exists()) return Status::Ok();
  Fd fd(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return ioError("open", path_, errno);
  for (long i = 0; i < count; ++i) {
    const off_t offset = static_cast<off_t>(i) * static_cast<off_t>(recordLength_);
    if (!readFully(fd.get(), out[static_cast<std::size_t>(i)], offset)) {
      return ioError("read", path_, errno);
    }
  }
  return Status::Ok();
}

Status RecordFile::readWhole(std::vector<uint8_t>& bytes) const {
  bytes.clear();
  // The whole file as one piece.
  const std::size_t allRecords =
      std::numeric_limits<std::size_t>::max() / std::max<std::size_t>(recordLength_, 1);
  const Status status = readPieces(allRecords, [&bytes](std::span<const uint8_t> part) {
    bytes.assign(part.begin(), part.end());
  });
  if (!status.ok()) bytes.clear();
  return status;
}

Status RecordFile::readPieces(std::size_t pieceRecords,
                              const std::function<void(std::span<const uint8_t>)>& take) const {
  if (!exists()) return Status::Ok();
  if (Status status = checkRecordLimit(); !status.ok()) return status;
  Fd fd(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return ioError("open", path_, errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return ioError("read", path_, errno);
  const auto size = static_cast<std::size_t>(st.st_size);
  std::vector<uint8_t> piece(std::min(
      size, std::max<std::size_t>(pieceRecords, 1) * std::max<std::size_t>(recordLength_, 1)));
  for (std::size_t at = 0; at < size; at += piece.size()) {
    const std::span<uint8_t> part =
        std::span<uint8_t>(piece).first(std::min(piece.size(), size - at));
    if (!readFully(fd.get(), part, static_cast<off_t>(at))) return ioError("read", path_, errno);
    take(part);
  }
  return Status::Ok();
}

Status RecordFile::write(long n, std::span<const uint8_t> record) const {
  if (n < 1 || record.size() != recordLength_) {
    return Status::Error("Internal error: bad record write to " + path_.string());
  }
  if (n > maxRecords_) return tooLargeToWrite(path_, n, maxRecords_);
  if (Status status = checkOwnFile("write", path_); !status.ok()) return status;
  std::vector<uint8_t> bytes;
  if (Status status = readWhole(bytes); !status.ok()) return status;
  const std::size_t offset = static_cast<std::size_t>(n - 1) * recordLength_;
  if (bytes.size() < offset + recordLength_) bytes.resize(offset + recordLength_, 0);
  std::copy(record.begin(), record.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
  return replaceFileContents(path_, bytes);
}

Status RecordFile::append(const std::vector<RecordBytes>& records, long* firstWritten) const {
  const auto added = static_cast<long>(records.size());
  if (added > maxRecords_) return tooLargeToWrite(path_, added, maxRecords_);
  for (const RecordBytes& record : records) {
    if (record.size() != recordLength_) {
      return Status::Error("Internal error: bad record length for " + path_.string());
    }
  }
  if (Status status = checkOwnFile("write", path_); !status.ok()) return status;
  std::vector<uint8_t> bytes;
  if (Status status = readWhole(bytes); !status.ok()) return status;
  // After every whole or partial record: no byte already in the file changes.
  const std::size_t recordsBefore = (bytes.size() + recordLength_ - 1) / recordLength_;
  if (static_cast<long>(recordsBefore) > maxRecords_ - added) {
    return tooLargeToWrite(path_, static_cast<long>(recordsBefore) + added, maxRecords_);
  }
  bytes.resize(recordsBefore * recordLength_, 0);
  for (const RecordBytes& record : records) bytes.insert(bytes.end(), record.begin(), record.end());
  if (Status status = replaceFileContents(path_, bytes); !status.ok()) return status;
  if (firstWritten != nullptr) *firstWritten = static_cast<long>(recordsBefore) + 1;
  return Status::Ok();
}

Status RecordFile::rewrite(const std::vector<RecordBytes>& records) const {
  const auto count = static_cast<long>(records.size());
  if (count > maxRecords_) return tooLargeToWrite(path_, count, maxRecords_);
  std::vector<uint8_t> bytes;
  bytes.reserve(records.size() * recordLength_);
  for (const RecordBytes& record : records) {
    if (record.size() != recordLength_) {
      return Status::Error("Internal error: bad record length for " + path_.string());
    }
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  if (Status status = checkOwnFile("write", path_); !status.ok()) return status;
  return replaceFileContents(path_, bytes);
}

Status RecordFile::remove() const {
  return removeFile(path_);
}

Status removeFile(const fs::path& path) {
  if (writeSeam().unlink(path.c_str()) != 0 && errno != ENOENT) {
    return Status::Error("Could not delete the file " + path.string() + ": " +
                         std::strerror(errno));
  }
  if (!syncFolder(path.parent_path())) return ioError("delete", path, errno);
  return Status::Ok();
}

Status renameFile(const fs::path& from, const fs::path& to) {
  if (writeSeam().rename(from.c_str(), to.c_str()) != 0) {
    return Status::Error("Could not rename " + from.string() + " to " + to.filename().string() +
                         ": " + std::strerror(errno));
  }
  if (!syncFolder(to.parent_path())) return ioError("rename", from, errno);
  return Status::Ok();
}

constexpr std::string_view kTempPrefix = ".tmp-";
constexpr std::string_view kTempSuffix = "-XXXXXX";  // mkostemp's six letters

bool isReplacementTempName(std::string_view name) {
  if (name.size() <= kTempPrefix.size() + kTempSuffix.size()) return false;
  if (name.substr(0, kTempPrefix.size()) != kTempPrefix) return false;
  const std::string_view tail = name.substr(name.size() - kTempSuffix.size());
  if (tail[0] != '-') return false;
  for (const char c : tail.substr(1)) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

Status removeStaleTempFiles(const fs::path& folder, std::vector<std::string>& removed) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (!isReplacementTempName(name) || !entry.is_regular_file(ec)) continue;
    if (writeSeam().unlink(entry.path().c_str()) != 0) {
      return Status::Error("Could not delete the unfinished file " + entry.path().string() + ": " +
                           std::strerror(errno));
    }
    removed.push_back(name);
  }
  if (ec)
    return Status::Error("Could not read the folder " + folder.string() + ": " + ec.message());
  if (!removed.empty() && !syncFolder(folder)) return ioError("delete files in", folder, errno);
  return Status::Ok();
}

Status replaceFileContents(const fs::path& path, std::span<const uint8_t> bytes) {
  ReplacingFile file(path);
  if (Status status = file.open(); !status.ok()) return status;
  if (Status status = file.append(bytes); !status.ok()) return status;
  return file.commit();
}

ReplacingFile::ReplacingFile(fs::path path) : path_(std::move(path)) {}

ReplacingFile::~ReplacingFile() {
  if (fd_ >= 0) fail(Status::Error("not committed"));
}

Status ReplacingFile::fail(const Status& status) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) writeSeam().unlink(temp_.c_str());
  temp_.clear();
  failed_ = status;
  return status;
}

Status ReplacingFile::open() {
  if (!failed_.ok()) return failed_;
  std::string temp = (path_.parent_path() / (std::string(kTempPrefix) + path_.filename().string() +
                                             std::string(kTempSuffix)))
                         .string();
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return fail(ioError("create a temporary file beside", path_, errno));
  fd_ = fd;
  temp_ = std::move(temp);
  if (::fchmod(fd_, kFileMode) != 0) return fail(ioError("write", path_, errno));
  return Status::Ok();
}

Status ReplacingFile::append(std::span<const uint8_t> bytes) {
  if (!failed_.ok()) return failed_;
  if (fd_ < 0) return fail(Status::Error("Internal error: " + path_.string() + " is not open"));
  if (!writeFully(fd_, bytes, size_)) return fail(ioError("write", path_, errno));
  size_ += static_cast<off_t>(bytes.size());
  return Status::Ok();
}

Status ReplacingFile::commit() {
  if (!failed_.ok()) return failed_;
  if (fd_ < 0) return fail(Status::Error("Internal error: " + path_.string() + " is not open"));
  if (writeSeam().fsync(fd_) != 0) return fail(ioError("write", path_, errno));
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0) return fail(ioError("write", path_, errno));
  if (writeSeam().rename(temp_.c_str(), path_.c_str()) != 0) {
    return fail(ioError("write", path_, errno));
  }
  temp_.clear();  // it is the file now
  // The new file is current once the folder's entry is on disk; a failure
  // here is reported, though the file may already read as new.
  if (!syncFolder(path_.parent_path())) return fail(ioError("write", path_, errno));
  return Status::Ok();
}

}  // namespace quorvel
