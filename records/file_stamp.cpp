#include "records/file_stamp.h"

#include <sys/stat.h>

#include <string>

#include "records/record_file.h"

namespace quorvel {

FileStamp stampOfFile(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return FileStamp{};
  return FileStamp{
      .exists = true,
      .size = static_cast<std::uint64_t>(info.st_size),
      .modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                    static_cast<std::int64_t>(info.st_mtim.tv_nsec),
  };
}

FileStamp stampOfDataFile(const std::filesystem::path& folder, std::string_view name) {
  // The exact name is the usual case: one stat, and no listing of the folder.
  if (const FileStamp stamp = stampOfFile(folder / std::string(name)); stamp.exists) return stamp;
  return stampOfFile(resolveDataFile(folder, name));
}

}  // namespace quorvel
