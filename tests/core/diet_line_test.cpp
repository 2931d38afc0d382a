// The 41-byte diet line and the diet file as the screens read and extend it.
#include "records/diet_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "diet/diet_file.h"
#include "records/diet_line_format.h"
#include "test_helpers.h"

namespace quorvel {
namespace {

DietLine line(const char* name, float portions, int food, int meal, int daily, int weekly) {
  DietLine l;
  l.lineName.assign(name);
  l.portions = portions;
  l.foodNumber = static_cast<int16_t>(food);
  l.meal = static_cast<int16_t>(meal);
  l.dailyDietNo = static_cast<int16_t>(daily);
  l.weeklyDietNo = static_cast<uint8_t>(weekly);
  l.entryDate = 46037;  // 1/15/2026
  return l;
}

TEST(DietLine, EncodesEveryFieldAtItsOffset) {
  const DietLineBytes bytes = encodeDietLine(line("APPLE 1 MED", 1.5f, 300, 4, 0, 255));
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 22), "APPLE 1 MED           ");
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 22, bytes.begin() + 33),
            (std::vector<uint8_t>{0x00, 0x00, 0xC0, 0x3F,  // 1.5
                                  0x2C, 0x01,              // 300
                                  0x04, 0x00,              // meal 4
                                  0x00, 0x00,              // daily 0
                                  0xFF}));                 // weekly 255
  EXPECT_EQ(decodeDietLine(bytes), line("APPLE 1 MED", 1.5f, 300, 4, 0, 255));

  std::size_t next = 0;  // the fields tile the record
  for (const diet_line_format::Field& field : diet_line_format::kFields) {
    EXPECT_EQ(field.offset, next) << field.name;
    next += diet_line_format::fieldWidth(field);
  }
  EXPECT_EQ(next, kDietLineSize);
}

TEST(DietFile, DamagedValuesReadAsHarmlessAndAppendKeepsWhatIsSaved) {
  testing::TempFolder folder;
  const RecordFile file = userDietFile(folder.path(), 3);
  EXPECT_EQ(file.path().filename(), "Dietuser3");
  std::vector<DietLine> lines;
  ASSERT_TRUE(readDietLines(file, lines).ok());  // a missing file holds no diets
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(file.exists());

  DietLine damaged = line("X", std::numeric_limits<float>::quiet_NaN(), -7, 99, 1, 0);
  damaged.entryDate = std::numeric_limits<double>::infinity();
  ASSERT_TRUE(appendDietLines(file, {line("A", 1, 1, 1, 1, 0), damaged}).ok());
  ASSERT_TRUE(appendDietLines(file, {line("B", -2, 2, 2, 0, 1)}).ok());
  ASSERT_TRUE(readDietLines(file, lines).ok());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], line("A", 1, 1, 1, 1, 0));
  EXPECT_EQ(lines[1].portions, 0);
  EXPECT_EQ(lines[1].entryDate, 0);
  EXPECT_EQ(lines[1].foodNumber, -7);  // shown as an unknown food, never looked up
  EXPECT_EQ(lines[2].portions, 0);
  EXPECT_EQ(lines[2].weeklyDietNo, 1);
}

}  // namespace
}  // namespace quorvel
