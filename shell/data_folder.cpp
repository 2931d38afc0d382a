#include "shell/data_folder.h"

#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>
#include <vector>

#include "diet/food_library.h"
#include "records/record_file.h"

#ifndef QUORVEL_INSTALLED_SHARE_DIR
#define QUORVEL_INSTALLED_SHARE_DIR "/usr/local/share/quorvel3"
#endif

namespace quorvel {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// The shipped files a household may change: copied in on first use, and
// from then on the household's own.
constexpr std::array<std::string_view, 1> kHouseholdCopies = {kFoodLibraryFile};

Status copyShippedFile(const fs::path& source, const fs::path& target) {
  std::ifstream in(source, std::ios::binary);
  if (!in) return Status::Error("Could not read the shipped file " + source.string() + ".");
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  if (in.bad()) return Status::Error("Could not read the shipped file " + source.string() + ".");
  return replaceFileContents(target, bytes);
}

}  // namespace

Status createDataFolder(const fs::path& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return Status::Ok();
  if (folder.has_parent_path()) fs::create_directories(folder.parent_path(), ec);
  if (::mkdir(folder.c_str(), 0700) != 0 && !fs::is_directory(folder, ec)) {
    return Status::Error("Could not create the data folder " + folder.string() + ".");
  }
  return Status::Ok();
}

fs::path chooseDataFolder(const std::optional<std::string>& dataDirOption) {
  if (dataDirOption && !dataDirOption->empty()) return fs::path(*dataDirOption);
  if (auto dir = environment("QUORVEL_DATA_DIR")) return fs::path(*dir);
  if (auto xdg = environment("XDG_DATA_HOME")) return fs::path(*xdg) / "quorvel3";
  const fs::path home = environment("HOME").value_or(".");
  return home / ".local" / "share" / "quorvel3";
}

fs::path findShippedDataFolder(const fs::path& programPath) {
  std::error_code ec;
  const fs::path beside = programPath.parent_path() / ".." / "share" / "quorvel3";
  if (fs::is_directory(beside, ec)) return fs::weakly_canonical(beside, ec);
  // A program started through PATH or a link has only its bare or linked name
  // in argv[0]; the running executable itself tells where it was installed,
  // e.g. under the prefix given to `cmake --install`, which may differ from
  // the one the build was configured with.
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path installed = self.parent_path() / ".." / "share" / "quorvel3";
    if (fs::is_directory(installed, ec)) return fs::weakly_canonical(installed, ec);
  }
  return fs::path(QUORVEL_INSTALLED_SHARE_DIR);
}

Status prepareDataFolder(const fs::path& folder, const fs::path& shippedFolder) {
  Status status = createDataFolder(folder);
  if (!status.ok()) return status;
  std::error_code ec;
  if (!fs::is_directory(shippedFolder, ec)) {
    return Status::Error("Could not find the program's data files in " + shippedFolder.string() +
                         ".");
  }
  for (const std::string_view name : kHouseholdCopies) {
    if (fs::exists(resolveDataFile(folder, name), ec)) continue;
    status = copyShippedFile(resolveDataFile(shippedFolder, name), folder / std::string(name));
    if (!status.ok()) return status;
  }
  return Status::Ok();
}

}  // namespace quorvel
