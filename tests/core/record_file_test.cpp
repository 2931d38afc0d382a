#include "records/record_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

#include "shell/user_store.h"
#include "test_helpers.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

TEST(RecordCount, RoundsHalfToEven) {
  struct Case {
    std::uintmax_t length;
    std::size_t recordLength;
    long count;
  };
  for (const Case& c : {Case{529 * 3 + 300, 529, 4}, Case{529 * 3 + 264, 529, 3}, Case{25, 10, 2},
                        Case{35, 10, 4}, Case{8, 529, 0}, Case{0, 529, 0}, Case{1058, 529, 2}}) {
    EXPECT_EQ(recordCountForLength(c.length, c.recordLength), c.count) << c.length;
  }
  // The user file counts a file of 10 bytes or fewer as empty.
  EXPECT_EQ(userRecordCount(10), 0);
  EXPECT_EQ(userRecordCount(300), 1);
}

TEST(RecordFile, ReadsZerosBeyondTheEndAndWritesInPlace) {
  TempFolder folder;
  const RecordFile file(folder / "data", 4);
  std::array<uint8_t, 4> record{9, 9, 9, 9};
  ASSERT_TRUE(file.read(3, record).ok());  // a missing file reads as zeros
  EXPECT_EQ(record, (std::array<uint8_t, 4>{0, 0, 0, 0}));

  ASSERT_TRUE(file.write(2, std::array<uint8_t, 4>{1, 2, 3, 4}).ok());
  EXPECT_EQ(file.length(), 8u);
  ASSERT_TRUE(file.read(1, record).ok());
  EXPECT_EQ(record, (std::array<uint8_t, 4>{0, 0, 0, 0}));
  ASSERT_TRUE(file.read(2, record).ok());
  EXPECT_EQ(record, (std::array<uint8_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(fs::status(file.path()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST(RecordFile, PartialLastRecordIsZeroFilled) {
  TempFolder folder;
  testing::writeTextFile(folder / "data", "abcdef");
  const RecordFile file(folder / "data", 4);
  std::array<uint8_t, 4> record{};
  ASSERT_TRUE(file.read(2, record).ok());
  EXPECT_EQ(record, (std::array<uint8_t, 4>{'e', 'f', 0, 0}));
}

// Names differ only in letter case: the existing spelling is used, never a second one.
TEST(RecordFile, NamesMatchWithoutRegardToCase) {
  TempFolder folder;
  testing::writeTextFile(folder / "lifeuserfile", "");
  const fs::path path = resolveDataFile(folder.path(), "LifeUserFile");
  EXPECT_EQ(path.filename(), "lifeuserfile");
  ASSERT_TRUE(RecordFile(path, 529).write(1, std::vector<uint8_t>(529, 1)).ok());
  EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"lifeuserfile"});
  EXPECT_EQ(resolveDataFile(folder.path(), "Missing").filename(), "Missing");
}

// A write that fails half way (here: a file-size limit, as on a full disk)
// leaves the old file exactly as it was.
TEST(RecordFile, FailedRewriteLeavesOldFileWhole) {
  TempFolder folder;
  const RecordFile file(folder / "data", 100);
  ASSERT_TRUE(file.rewrite({RecordBytes(100, 1), RecordBytes(100, 2)}).ok());
  {
    testing::FileSizeLimit limit(250);
    const Status status =
        file.rewrite({RecordBytes(100, 3), RecordBytes(100, 4), RecordBytes(100, 5)});
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.message().find("Could not"), std::string::npos);
  }
  EXPECT_EQ(testing::readTextFile(file.path()), std::string(100, '\1') + std::string(100, '\2'));
  EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"data"});  // no temporary left
}

// A file written in parts replaces the old one only when committed; one
// abandoned part-way (an error or an exception of the caller) leaves it whole
// and no temporary file behind, and a failed part stops the rest.
TEST(RecordFile, AFileWrittenInPartsReplacesTheOldOneOnlyWhenCommitted) {
  TempFolder folder;
  const fs::path path = folder / "trace.csv";
  testing::writeTextFile(path.string(), "old\n");
  const auto bytes = [](const std::string& text) {
    return std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  };
  {
    ReplacingFile file(path);
    ASSERT_TRUE(file.open().ok());
    ASSERT_TRUE(file.append(bytes("new ")).ok());
  }
  EXPECT_EQ(testing::readTextFile(path), "old\n");
  EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"trace.csv"});
  {
    ReplacingFile file(path);
    ASSERT_TRUE(file.open().ok());
    testing::FileSizeLimit limit(6);
    EXPECT_TRUE(file.append(bytes("new ")).ok());
    EXPECT_FALSE(file.append(bytes("rows\n")).ok());
    EXPECT_FALSE(file.commit().ok());
  }
  EXPECT_EQ(testing::readTextFile(path), "old\n");
  EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"trace.csv"});
  ReplacingFile file(path);
  ASSERT_TRUE(file.open().ok());
  ASSERT_TRUE(file.append(bytes("new ")).ok());
  ASSERT_TRUE(file.append(bytes("rows\n")).ok());
  ASSERT_TRUE(file.commit().ok());
  EXPECT_EQ(testing::readTextFile(path), "new rows\n");
  EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"trace.csv"});
}

TEST(RecordFile, FailedAppendIsCutBack) {
  TempFolder folder;
  const RecordFile file(folder / "data", 100);
  ASSERT_TRUE(file.write(1, RecordBytes(100, 1)).ok());
  {
    testing::FileSizeLimit limit(150);
    EXPECT_FALSE(file.write(2, RecordBytes(100, 2)).ok());
  }
  EXPECT_EQ(file.length(), 100u);
}

TEST(RecordFile, AppendAddsAfterEveryByteAlreadyThere) {
  TempFolder folder;
  const RecordFile file(folder / "data", 4);
  testing::writeTextFile(file.path(), "abcdef");  // one record and a partial one
  long first = 0;
  ASSERT_TRUE(file.append({RecordBytes(4, 'x'), RecordBytes(4, 'y')}, &first).ok());
  EXPECT_EQ(first, 3);
  EXPECT_EQ(testing::readTextFile(file.path()), std::string("abcdef\0\0xxxxyyyy", 16));
  {
    testing::FileSizeLimit limit(20);
    EXPECT_FALSE(file.append({RecordBytes(4, 'z'), RecordBytes(4, 'z')}).ok());
  }
  EXPECT_EQ(file.length(), 16u);  // nothing of the failed append stays
}

// Writing a record or appending never goes through a symbolic link to a file
// elsewhere: the target stays as it was and the message says why.
TEST(RecordFile, WritesNeverFollowASymbolicLink) {
  TempFolder folder;
  TempFolder elsewhere;
  testing::writeTextFile(elsewhere / "target", "theirs");
  fs::create_symlink(elsewhere / "target", folder / "LifeUserFile");
  const RecordFile file(folder / "LifeUserFile", 4);
  const RecordBytes record{1, 2, 3, 4};
  for (const Status& status : {file.write(1, record), file.append({record})}) {
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.message().find("is a symbolic link"), std::string::npos) << status.message();
  }
  EXPECT_EQ(testing::readTextFile(elsewhere / "target"), "theirs");
}

// The temporary files of writes that never finished are deleted at start;
// everything else in the folder, the household's files among them, stays.
TEST(RecordFile, StaleTemporaryFilesAreDeletedAndNothingElse) {
  TempFolder folder;
  for (const char* name : {".tmp-LifeUserFile-a1B2c3", ".tmp-Dietuser2-XYZ123", "LifeUserFile",
                           ".tmp-LifeUserFile-ab", "tmp-LifeUserFile-a1B2c3", ".tmp-notes"}) {
    testing::writeTextFile(folder / name, "x");
  }
  fs::create_directory(folder / ".tmp-folder-a1B2c3");
  std::vector<std::string> removed;
  ASSERT_TRUE(removeStaleTempFiles(folder.path(), removed).ok());
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed,
            (std::vector<std::string>{".tmp-Dietuser2-XYZ123", ".tmp-LifeUserFile-a1B2c3"}));
  EXPECT_EQ(folder.fileNames(),
            (std::vector<std::string>{".tmp-LifeUserFile-ab", ".tmp-folder-a1B2c3", ".tmp-notes",
                                      "LifeUserFile", "tmp-LifeUserFile-a1B2c3"}));
  // The names replaceFileContents makes are the ones taken for stale.
  ASSERT_TRUE(replaceFileContents(folder / "LifeUserFile", std::vector<uint8_t>{1}).ok());
  EXPECT_TRUE(isReplacementTempName(".tmp-LifeUserFile-Ab3dE9"));
}

}  // namespace
}  // namespace quorvel
