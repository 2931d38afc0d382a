#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "records/little_endian.h"
#include "records/user_record.h"
#include "records/user_record_format.h"

namespace quorvel {
namespace {

// Fields and spare ranges together cover the 529 bytes exactly once.
TEST(UserRecordFormat, FieldsAndSpareTileTheRecord) {
  std::array<int, kUserRecordSize> owners{};
  for (const auto& field : user_format::kFields) {
    for (std::size_t i = 0; i < user_format::fieldWidth(field); ++i) {
      ++owners.at(field.offset + i);
    }
  }
  for (const auto& range : user_format::kSpare) {
    for (std::size_t i = 0; i < range.length; ++i) ++owners.at(range.offset + i);
  }
  for (std::size_t offset = 0; offset < kUserRecordSize; ++offset) {
    EXPECT_EQ(owners[offset], 1) << "byte " << offset;
  }
}

TEST(UserRecord, BlankRecordIsAllZeroAndReadsBackEmpty) {
  const UserRecordBytes bytes = encodeUserRecord(BlankUser);
  EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; }));
  const UserRecord back = decodeUserRecord(bytes);
  EXPECT_EQ(back, BlankUser);
  EXPECT_EQ(back.firstName.trimmed(), "");
  EXPECT_EQ(back.email.trimmed(), "");
}

// Members land at their offsets, little-endian.
TEST(UserRecord, MembersAtTheirOffsets) {
  UserRecord user;
  user.slotInUse = 0x01020304;
  user.weightLb = -2;
  user.createdDate = 45292.5;
  user.heightIn = 69.5f;
  user.sexCode.assign("F");
  user.email.assign("a@b");
  const UserRecordBytes bytes = encodeUserRecord(user);
  EXPECT_EQ(bytes[0], 0x04);
  EXPECT_EQ(bytes[3], 0x01);
  EXPECT_EQ(le::get<int16_t>(bytes, 13), -2);
  EXPECT_EQ(le::get<double>(bytes, 5), 45292.5);
  EXPECT_EQ(le::get<float>(bytes, 478), 69.5f);
  EXPECT_EQ(bytes[469], 'F');
  EXPECT_EQ(std::string(bytes.begin() + 504, bytes.begin() + 529), "a@b" + std::string(22, ' '));
}

// Reading a record and writing it back keeps every byte, spare bytes included.
TEST(UserRecord, RoundTripKeepsEveryByte) {
  UserRecordBytes bytes{};
  std::iota(bytes.begin(), bytes.end(), 7);  // every byte different from its neighbours
  const UserRecord user = decodeUserRecord(bytes);
  EXPECT_EQ(encodeUserRecord(user), bytes);
  UserRecord edited = user;
  edited.ageNow = 61;
  const UserRecordBytes after = encodeUserRecord(edited);
  for (std::size_t i = 0; i < kUserRecordSize; ++i) {
    if (i != 57) {
      EXPECT_EQ(after[i], bytes[i]) << "byte " << i;
    }
  }
  EXPECT_EQ(after[57], 61);
}

TEST(FixedText, CutsPadsAndTrims) {
  UserRecord user;
  user.firstName.assign("Maximilian Alexander Jr");  // 23 characters
  EXPECT_EQ(user.firstName.raw(), "Maximilian Alexander");
  user.firstName.assign("Ann");
  EXPECT_EQ(user.firstName.raw(), "Ann" + std::string(17, ' '));
  EXPECT_EQ(user.firstName.trimmed(), "Ann");
  user.lastName.setRaw(std::string("Lee\0\0 \0", 7));
  EXPECT_EQ(user.lastName.trimmed(), "Lee");
  EXPECT_EQ(userListName(user), "Ann Lee");
}

TEST(FamilyHistory, CodesReadAsAgeAndRelatives) {
  struct Case {
    uint8_t code;
    int age;
    bool several;
  };
  for (const Case& c : {Case{0, 0, false}, Case{52, 52, false}, Case{110, 110, false},
                        Case{111, 1, true}, Case{162, 52, true}, Case{255, 145, true}}) {
    const FamilyHistory history = familyHistoryFromCode(c.code);
    EXPECT_EQ(history.age, c.age) << int(c.code);
    EXPECT_EQ(history.severalRelatives, c.several) << int(c.code);
  }
}

}  // namespace
}  // namespace quorvel
