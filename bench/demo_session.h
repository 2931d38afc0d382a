// The demo man on the shipped data, as the benchmarks of the program's own
// road take him: a data folder of the benchmark's own (removed after) and the
// shipped files found from the benchmark's place in the build, beside the
// programs.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "shell/data_folder.h"
#include "shell/session.h"
#include "shell/user_store.h"

namespace quorvel::bench {

class DemoManSession {
 public:
  explicit DemoManSession(const std::string& folderName)
      : data_(std::filesystem::temp_directory_path() / folderName) {
    std::filesystem::create_directories(data_);
    session.DataFolder = data_;
    std::error_code error;
    session.ShippedFolder =
        findShippedDataFolder(std::filesystem::read_symlink("/proc/self/exe", error));
    session.DemoMode = 1;
    session.CurrentUserNumber = 1;
    opened = OpenUser(session).ok();
  }
  ~DemoManSession() {
    std::error_code error;
    std::filesystem::remove_all(data_, error);
  }
  DemoManSession(const DemoManSession&) = delete;
  DemoManSession& operator=(const DemoManSession&) = delete;

  Session session;
  bool opened = false;  // false when the shipped demo file could not be read

 private:
  std::filesystem::path data_;
};

}  // namespace quorvel::bench
