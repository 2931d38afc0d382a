/*
 * Checks the FNV-1a 64-bit record hash, when a household's copy of a food record gives way to the
 * shipped one, and how the history of earlier shipped hashes is read. The choice test registers
 * one earlier hash for record 71 and runs each case through chooseFoodRecord.
 */
#include "diet/food_library_versions.h"

#include <gtest/gtest.h>

#include <vector>

#include "test_helpers.h"

namespace quorvel {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(FoodLibraryVersions, HashIsFnv1a64) {
  EXPECT_EQ(foodRecordHash({}), 0xCBF29CE484222325ULL);
  const Bytes a{'a'};
  EXPECT_EQ(foodRecordHash(a), 0xAF63DC4C8601EC8CULL);  // the published test vector
}

// Old copies are corrected; the household's own changes and foods are kept.
TEST(FoodLibraryVersions, ChoosesTheShippedRecordOnlyForAnEarlierVersion) {
  const Bytes now{1, 2, 3};
  const Bytes earlier{1, 2, 9};
  const Bytes changed{7, 7, 7};
  ShippedFoodVersions versions;
  // Only record 71 knows the hash of `earlier`, so the same bytes under record 72 count as the
  // household's own.
  versions.add(71, foodRecordHash(earlier));
  struct Case {
    const char* name;
    int record;
    Bytes household;
    Bytes shipped;
    FoodRecordSource expected;
  };
  for (const Case& c : {
           // An empty shipped side keeps the household's bytes; an empty or all-zero household
           // side takes the shipped record.
           Case{"as shipped now", 71, now, now, FoodRecordSource::Shipped},
           Case{"an earlier version", 71, earlier, now, FoodRecordSource::Shipped},
           Case{"changed by the household", 71, changed, now, FoodRecordSource::Household},
           Case{"earlier version of another record", 72, earlier, now, FoodRecordSource::Household},
           Case{"past the shipped records", 380, changed, {}, FoodRecordSource::Household},
           Case{"past the household copy", 379, {}, now, FoodRecordSource::Shipped},
           Case{"a gap of zeros in the copy", 71, Bytes(3, 0), now, FoodRecordSource::Shipped},
       }) {
    EXPECT_EQ(chooseFoodRecord(c.record, c.household, c.shipped, versions), c.expected) << c.name;
  }
}

TEST(FoodLibraryVersions, TheShippedHistoryIsReadAndADamagedLineSaid) {
  ShippedFoodVersions versions;
  ASSERT_TRUE(ShippedFoodVersions::load(QUORVEL_TEST_SHARE_DIR, versions).ok());
  EXPECT_GE(versions.size(), 5u);  // the four portions and the crisp rice cereal

  testing::TempFolder folder;
  testing::writeTextFile(
      folder / kFoodLibraryHistoryFile,
      "record,fnv1a64\r\n71,0e020cee11ada214\r\n72,xyz\r\n73,0000000000000001\n");
  const Status status = ShippedFoodVersions::load(folder.path(), versions);
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find("Line 3 of"), std::string::npos) << status.message();
  EXPECT_EQ(versions.size(), 1u);
  EXPECT_TRUE(versions.isEarlier(71, 0x0e020cee11ada214ULL));

  testing::TempFolder empty;
  // A folder without the history file is no error and leaves no versions.
  EXPECT_TRUE(ShippedFoodVersions::load(empty.path(), versions).ok());
  EXPECT_EQ(versions.size(), 0u);
}

}  // namespace
}  // namespace quorvel
