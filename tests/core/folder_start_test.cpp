#include "shell/folder_start.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "records/file_names.h"
#include "records/record_file.h"
#include "test_helpers.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::readTextFile;
using testing::TempFolder;
using testing::writeTextFile;

mode_t modeOf(const fs::path& path) {
  struct stat st {};
  ::lstat(path.c_str(), &st);
  return st.st_mode & 0777;
}

// Health data others could read is made the owner's alone, and said once.
TEST(FolderStart, LooseModesAreTightenedAndSaidOnce) {
  TempFolder folder;
  TempFolder elsewhere;
  writeTextFile(folder / "LifeUserFile", "users");
  writeTextFile(folder / "Dietuser1", "diet");
  writeTextFile(elsewhere / "theirs", "x");
  ::chmod((folder / "LifeUserFile").c_str(), 0644);
  ::chmod((folder / "Dietuser1").c_str(), 0600);
  ::chmod((elsewhere / "theirs").c_str(), 0644);
  fs::create_symlink(elsewhere / "theirs", folder / "link");
  ::chmod(folder.path().c_str(), 0755);

  FolderStart start;
  ASSERT_TRUE(openDataFolder(folder.path(), QUORVEL_TEST_SHARE_DIR, start).ok());
  EXPECT_EQ(modeOf(folder.path()), 0700u);
  EXPECT_EQ(modeOf(folder / "LifeUserFile"), 0600u);
  EXPECT_EQ(modeOf(elsewhere / "theirs"), 0644u);  // a link's target is not ours to change
  ASSERT_EQ(start.notices.size(), 1u);
  EXPECT_NE(start.notices[0].find("Quorvel made the folder and 1 file in it readable by you alone"),
            std::string::npos)
      << start.notices[0];
  EXPECT_TRUE(start.warnings.empty());

  start.lock.release();
  ASSERT_TRUE(openDataFolder(folder.path(), QUORVEL_TEST_SHARE_DIR, start).ok());
  EXPECT_TRUE(start.notices.empty());
}

// Only root can give a file to another account, so only root runs this.
class ForeignOwner : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to change a file's owner";
  }
  static constexpr uid_t kOther = 65534;
};

TEST_F(ForeignOwner, AFolderOfAnotherAccountIsRefusedAndNothingWritten) {
  TempFolder folder;
  writeTextFile(folder / "LifeUserFile", "users");
  ASSERT_EQ(::chown(folder.path().c_str(), kOther, kOther), 0);
  FolderStart start;
  const Status status = openDataFolder(folder.path(), QUORVEL_TEST_SHARE_DIR, start);
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find("belongs to another account"), std::string::npos);
  EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"LifeUserFile"});  // no lock, no copy
  EXPECT_FALSE(start.lock.held());
}

TEST_F(ForeignOwner, AFileOfAnotherAccountIsNeverWritten) {
  TempFolder folder;
  writeTextFile(folder / "LifeUserFile", "abcd");
  ASSERT_EQ(::chown((folder / "LifeUserFile").c_str(), kOther, kOther), 0);
  const RecordFile file(folder / "LifeUserFile", 4);
  const RecordBytes record{1, 2, 3, 4};
  for (const Status& status : {file.write(1, record), file.append({record}), file.rewrite({})}) {
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.message().find("belongs to another account"), std::string::npos)
        << status.message();
  }
  EXPECT_EQ(readTextFile(folder / "LifeUserFile"), "abcd");
}

}  // namespace
}  // namespace quorvel
