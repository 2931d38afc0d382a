// The 20-byte cholesterol history record: its exact bytes and the spare tail.
#include "records/cholesterol_entry.h"

#include <gtest/gtest.h>

#include "records/cholesterol_entry_format.h"

namespace quorvel {
namespace {

TEST(CholesterolEntry, EncodesLittleEndianWithZeroSpareBytes) {
  const CholesterolEntry entry{1.5, 210, 95, -45, 300};
  const CholesterolEntryBytes expected = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F,  // 1.5
                                          0xD2, 0x00,                                      // 210
                                          0x5F, 0x00,                                      // 95
                                          0xD3, 0xFF,                                      // -45
                                          0x2C, 0x01,                                      // 300
                                          0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(encodeCholesterolEntry(entry), expected);
  EXPECT_EQ(decodeCholesterolEntry(expected), entry);
}

TEST(CholesterolEntry, SpareBytesAreIgnoredWhenRead) {
  const CholesterolEntry entry{38051.0, 180, 0, 50, 0};
  CholesterolEntryBytes bytes = encodeCholesterolEntry(entry);
  for (std::size_t i = cholesterol_format::kSpareOffset; i < bytes.size(); ++i) bytes[i] = 0xAB;
  EXPECT_EQ(decodeCholesterolEntry(bytes), entry);
}

TEST(CholesterolEntry, FieldsArePackedUpToTheSpareBytes) {
  std::size_t next = 0;
  for (const cholesterol_format::Field& field : cholesterol_format::kFields) {
    EXPECT_EQ(field.offset, next) << field.name;
    next += cholesterol_format::fieldWidth(field);
  }
  EXPECT_EQ(next, cholesterol_format::kSpareOffset);
}

}  // namespace
}  // namespace quorvel
