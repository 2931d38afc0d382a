// The diet-weight record on disk: the 48-byte entry and the 37-byte demo
// entry from one layout, the user's file read and appended, damaged values
// read as harmless, the record following its user when users are renumbered,
// and the demo record the build makes from data/demo_weights.csv.
#include "records/weight_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "diet/weight_record_screen.h"
#include "records/weight_record_entry_format.h"
#include "shell/user_store.h"
#include "test_helpers.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::makeUser;
using testing::TempFolder;

WeightRecordEntry entryOf(int16_t weightLb, int16_t dietCalories, double date,
                          const std::string& note) {
  WeightRecordEntry entry;
  entry.weightLb = weightLb;
  entry.dietCalories = dietCalories;
  entry.entryDate = date;
  entry.note.assign(note);
  return entry;
}

TEST(WeightRecordEntry, BothFormsComeFromOneLayout) {
  std::size_t width = 0;
  for (const auto& field : weight_record_format::kFields) {
    EXPECT_EQ(field.offset, width) << field.name;  // packed, no gaps
    width += weight_record_format::fieldWidth(field);
  }
  EXPECT_EQ(width, kWeightRecordEntrySize);

  // A note of 30 characters: whole in the 48-byte entry, cut to 25 in the demo entry.
  const std::string note = "Walked to work every day, 3 mi";
  const WeightRecordEntry entry = entryOf(185, 2010, 46037.0, note);
  const WeightRecordEntryBytes bytes = encodeWeightRecordEntry(entry);
  EXPECT_EQ(bytes[0], 185);
  EXPECT_EQ(bytes[1], 0);
  EXPECT_EQ(bytes[2] | bytes[3] << 8, 2010);
  double date = 0;
  std::memcpy(&date, &bytes[4], sizeof date);
  EXPECT_EQ(date, 46037.0);
  EXPECT_EQ(std::string(bytes.begin() + 12, bytes.end()), note + std::string(6, ' '));
  EXPECT_EQ(decodeWeightRecordEntry(bytes), entry);

  const DemoWeightEntryBytes demo = encodeDemoWeightEntry(entry);
  EXPECT_EQ(demo.size(), kDemoWeightEntrySize);
  EXPECT_TRUE(std::equal(demo.begin(), demo.begin() + 12, bytes.begin()));
  EXPECT_EQ(std::string(demo.begin() + 12, demo.end()), note.substr(0, 25));
  const WeightRecordEntry back = decodeDemoWeightEntry(demo);
  EXPECT_EQ(back.note.raw(), note.substr(0, 25) + std::string(11, ' '));  // the usual width
  EXPECT_EQ(back, entryOf(185, 2010, 46037.0, note.substr(0, 25)));
}

TEST(WeightRecordFile, ANewUsersFirstEntryIsRecordOne) {
  TempFolder folder;
  const RecordFile file = userWeightFile(folder.path(), 3);
  EXPECT_EQ(file.path().filename(), "WeightRecord3");
  std::vector<WeightRecordEntry> entries = {entryOf(1, 1, 1, "stale")};
  ASSERT_TRUE(readWeightRecord(file, entries).ok());
  EXPECT_TRUE(entries.empty());  // no file: no entries, and none is made by reading
  EXPECT_FALSE(file.exists());

  const std::vector<WeightRecordEntry> added = {entryOf(190, 2030, 46030, "Began"),
                                                entryOf(188, 2000, 46037, "")};
  for (std::size_t i = 0; i < added.size(); ++i) {
    long record = 0;
    ASSERT_TRUE(appendWeightEntry(file, added[i], &record).ok());
    EXPECT_EQ(record, static_cast<long>(i + 1));
  }
  EXPECT_EQ(file.length(), 2 * kWeightRecordEntrySize);
  ASSERT_TRUE(readWeightRecord(file, entries).ok());
  EXPECT_EQ(entries, added);
  // The demo record ships read-only: it is never appended to.
  EXPECT_FALSE(appendWeightEntry(demoWeightFile(folder.path()), added[0]).ok());
  EXPECT_FALSE(fs::exists(folder / "wtdemo"));
}

// Values no screen writes (a file damaged or written by something else) read
// as harmless ones: no NaN, no negative weight, no control character on screen.
TEST(WeightRecordFile, DamagedValuesReadAsHarmless) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    WeightRecordEntry stored;
    WeightRecordEntry read;
  };
  const std::vector<Case> cases = {
      {entryOf(-5, -100, nan, "ok"), entryOf(0, 0, 0, "ok")},
      {entryOf(180, 2000, inf, "ok"), entryOf(180, 2000, 0, "ok")},
      {entryOf(180, 2000, 1e300, "ok"), entryOf(180, 2000, 0, "ok")},
      {entryOf(180, 2000, -3, "ok"), entryOf(180, 2000, 0, "ok")},
      {entryOf(180, 2000, 46037, std::string("a\nb\0c\x7F", 6)),
       entryOf(180, 2000, 46037, "a b c")},
  };
  TempFolder folder;
  const RecordFile file = userWeightFile(folder.path(), 1);
  for (const Case& c : cases) ASSERT_TRUE(appendWeightEntry(file, c.stored).ok());
  std::vector<WeightRecordEntry> entries;
  ASSERT_TRUE(readWeightRecord(file, entries).ok());
  ASSERT_EQ(entries.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i], cases[i].read);
    const std::string line = weightListLine(entries[i]);
    EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char ch) {
      return static_cast<unsigned char>(ch) < 0x20;
    })) << line;
  }
  EXPECT_EQ(weightListLine(entries[0]), std::string(11, ' ') + "  0   0   ok");  // no date shown
}

// Deleting a user renumbers the later users' weight records with their other
// side files, so each record stays with its person.
TEST(WeightRecordFile, FollowsItsUserWhenAnEarlierUserIsDeleted) {
  TempFolder folder;
  testing::writeUserFile(folder.path(), {makeUser(1, "Ann", "One"), makeUser(2, "Bob", "Two"),
                                         makeUser(3, "Cy", "Three")});
  for (int n = 1; n <= 3; ++n) {
    ASSERT_TRUE(appendWeightEntry(userWeightFile(folder.path(), n),
                                  entryOf(static_cast<int16_t>(170 + n), 2000, 46000, "user"))
                    .ok());
  }
  Session session;
  session.DataFolder = folder.path();
  session.CurrentUserNumber = 2;
  ASSERT_TRUE(deleteCurrentUser(session).ok());
  const std::vector<std::pair<int, int16_t>> expected = {{1, 171}, {2, 173}};
  for (const auto& [user, weight] : expected) {
    std::vector<WeightRecordEntry> entries;
    ASSERT_TRUE(readWeightRecord(userWeightFile(folder.path(), user), entries).ok());
    ASSERT_EQ(entries.size(), 1u) << user;
    EXPECT_EQ(entries[0].weightLb, weight) << user;
  }
  EXPECT_FALSE(userWeightFile(folder.path(), 3).exists());
}

// The demo record the build makes: 8 dated entries of 37 bytes, weights
// falling towards the demo's objective of 180 lb on about 2,000 calories a day.
TEST(ShippedDemoWeightRecord, EightEntriesFallingTowards180Pounds) {
  const RecordFile file = demoWeightFile(QUORVEL_TEST_SHARE_DIR);
  ASSERT_EQ(file.length(), 8 * kDemoWeightEntrySize);
  std::vector<WeightRecordEntry> entries;
  ASSERT_TRUE(readWeightRecord(file, entries).ok());
  ASSERT_EQ(entries.size(), 8u);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    const WeightRecordEntry& entry = entries[i];
    EXPECT_FALSE(entryDateText(entry).empty());
    EXPECT_GE(entry.dietCalories, 2000);
    EXPECT_LE(entry.dietCalories, 2030);
    EXPECT_FALSE(entry.note.trimmed().empty());
    EXPECT_LE(entry.note.trimmed().size(), kDemoWeightNoteWidth);
    if (i == 0) continue;
    EXPECT_GT(entry.entryDate, entries[i - 1].entryDate);
    EXPECT_LT(entry.weightLb, entries[i - 1].weightLb);
  }
  EXPECT_GT(entries.back().weightLb, 180);
  EXPECT_LE(entries.back().weightLb, 185);
}

}  // namespace
}  // namespace quorvel
