#include "shell/data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "test_helpers.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Sets or clears an environment variable for the length of a scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolder, ChosenByOptionThenEnvironmentThenXdgThenHome) {
  ScopedEnv home("HOME", "/home/pat");
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  ScopedEnv dir("QUORVEL_DATA_DIR", nullptr);
  EXPECT_EQ(chooseDataFolder(std::nullopt), fs::path("/home/pat/.local/share/quorvel3"));
  ::setenv("XDG_DATA_HOME", "/xdg", 1);
  EXPECT_EQ(chooseDataFolder(std::nullopt), fs::path("/xdg/quorvel3"));
  ::setenv("QUORVEL_DATA_DIR", "/env/q", 1);
  EXPECT_EQ(chooseDataFolder(std::nullopt), fs::path("/env/q"));
  EXPECT_EQ(chooseDataFolder(std::string("/opt/q")), fs::path("/opt/q"));
}

TEST(DataFolder, CreatedOwnerOnlyWithShippedFilesCopiedWhenMissing) {
  TempFolder root;
  const fs::path shipped = root / "shipped";
  fs::create_directories(shipped);
  testing::writeTextFile(shipped / "DemoUserFile", "demo");
  testing::writeTextFile(shipped / "dietrand2", "foods");
  const fs::path data = root / "home" / "quorvel3";
  fs::create_directories(data.parent_path());
  ASSERT_TRUE(prepareDataFolder(data, shipped).ok());
  EXPECT_EQ(fs::status(data).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(data / "DemoUserFile").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(testing::readTextFile(data / "dietrand2"), "foods");

  // A file already there, in any letter case, is the household's own: kept.
  fs::remove(data / "dietrand2");
  testing::writeTextFile(data / "DIETRAND2", "edited foods");
  testing::writeTextFile(shipped / "DemoUserFile", "new demo");
  ASSERT_TRUE(prepareDataFolder(data, shipped).ok());
  EXPECT_EQ(testing::readTextFile(data / "DIETRAND2"), "edited foods");
  EXPECT_FALSE(fs::exists(data / "dietrand2"));
  EXPECT_EQ(testing::readTextFile(data / "DemoUserFile"), "demo");
}

TEST(DataFolder, FolderThatCannotBeMadeIsReported) {
  TempFolder root;
  testing::writeTextFile(root / "file", "x");
  const Status status = prepareDataFolder(root / "file" / "quorvel3", root.path());
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find("data folder"), std::string::npos);
}

}  // namespace
}  // namespace quorvel
