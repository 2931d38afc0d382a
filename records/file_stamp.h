// What tells a kept copy of a file from the file on disk now: whether it is
// there as a regular file, its size in bytes and its modification time
// (nanoseconds since the epoch). One stat call; a file that cannot be looked
// at counts as not there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace quorvel {

struct FileStamp {
  bool exists = false;
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp stampOfFile(const std::filesystem::path& file);

// The stamp of the data file `name` in `folder`, found as resolveDataFile
// finds it (the exact name first, then the same name in other letter cases).
FileStamp stampOfDataFile(const std::filesystem::path& folder, std::string_view name);

}  // namespace quorvel
