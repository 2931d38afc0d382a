#include "shell/folder_start.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "records/record_file.h"
#include "shell/data_folder.h"
#include "shell/user_store.h"

namespace quorvel {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kOthersBits = S_IRWXG | S_IRWXO;

Status checkOwner(const fs::path& folder) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) {
    return Status::Error("Could not open the data folder " + folder.string() + ": " +
                         std::strerror(errno) + ".");
  }
  if (st.st_uid == ::geteuid()) return Status::Ok();
  return Status::Error("The data folder " + folder.string() +
                       " belongs to another account. Quorvel writes nothing there; start it "
                       "with a folder of your own (--data-dir FOLDER).");
}

}  // namespace

Status tightenDataFolderModes(const fs::path& folder, std::string& notice) {
  notice.clear();
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) {
    return Status::Error("Could not read the data folder " + folder.string() + ": " +
                         std::strerror(errno) + ".");
  }
  bool folderOpened = false;
  if ((st.st_mode & kOthersBits) != 0) {
    if (::chmod(folder.c_str(), 0700) != 0) {
      return Status::Error("Could not make the data folder " + folder.string() +
                           " readable by you alone: " + std::strerror(errno) + ".");
    }
    folderOpened = true;
  }
  int files = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    struct stat file {};
    if (::lstat(entry.path().c_str(), &file) != 0 || !S_ISREG(file.st_mode)) continue;
    if ((file.st_mode & kOthersBits) == 0 || file.st_uid != ::geteuid()) continue;
    if (::chmod(entry.path().c_str(), 0600) != 0) {
      return Status::Error("Could not make the file " + entry.path().string() +
                           " readable by you alone: " + std::strerror(errno) + ".");
    }
    ++files;
  }
  if (ec) {
    return Status::Error("Could not read the data folder " + folder.string() + ": " + ec.message() +
                         ".");
  }
  if (!folderOpened && files == 0) return Status::Ok();
  notice = "Your health data in " + folder.string() + " could be read by other accounts of " +
           "this computer. Quorvel made ";
  if (folderOpened) notice += "the folder";
  if (folderOpened && files > 0) notice += " and ";
  if (files > 0) notice += std::to_string(files) + (files == 1 ? " file" : " files") + " in it";
  notice += " readable by you alone.";
  return Status::Ok();
}

Status openDataFolder(const fs::path& folder, const fs::path& shippedFolder, FolderStart& start) {
  start.notices.clear();
  start.warnings.clear();
  if (Status status = createDataFolder(folder); !status.ok()) return status;
  if (Status status = checkOwner(folder); !status.ok()) return status;
  if (Status status = FolderLock::acquire(folder, start.lock); !status.ok()) return status;

  std::string notice;
  if (Status status = tightenDataFolderModes(folder, notice); !status.ok()) {
    start.warnings.push_back(status.message());
  } else if (!notice.empty()) {
    start.notices.push_back(notice);
  }
  // Writes the last run did not finish: the files themselves are whole.
  std::vector<std::string> stale;
  if (Status status = removeStaleTempFiles(folder, stale); !status.ok()) {
    start.warnings.push_back(status.message());
  }
  bool finished = false;
  if (Status status = finishInterruptedDelete(folder, finished); !status.ok()) {
    start.warnings.push_back(status.message());
  } else if (finished) {
    start.notices.push_back(
        "The deletion of a user that Quorvel could not finish last time was finished now.");
  }
  if (Status status = prepareDataFolder(folder, shippedFolder); !status.ok()) {
    // The household's own files are there; only a shipped file is missing.
    start.warnings.push_back(status.message());
  }
  return Status::Ok();
}

}  // namespace quorvel
