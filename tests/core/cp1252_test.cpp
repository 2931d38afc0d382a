#include "records/cp1252.h"

#include <string>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(Cp1252Test, RoundTripsText) {
  const std::string utf8 = "Zo\u00EB caf\u00E9 \u20AC5";
  const std::string bytes =
      "Zo\xEB caf\xE9 \x80"
      "5";
  EXPECT_EQ(utf8ToCp1252(utf8), bytes);
  EXPECT_EQ(cp1252ToUtf8(bytes), utf8);
  EXPECT_EQ(utf8ToCp1252("\u65E5\u672C"), "??");
  EXPECT_EQ(utf8ToCp1252(""), "");
}

TEST(Cp1252Test, EveryDefinedByteRoundTrips) {
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const std::string byte(1, static_cast<char>(b));
    const bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(byte)), undefined ? "?" : byte);
  }
}

TEST(Cp1252Test, Utf8ToCp1252Cases) {
  const struct {
    const char* name;
    std::string utf8;
    std::string bytes;
  } cases[] = {
      {"quotes and dashes", "\u2018\u2019\u201C\u201D\u2013\u2014", "\x91\x92\x93\x94\x96\x97"},
      {"no-break space", "\u00A0\u00FF", "\xA0\xFF"},
      {"C1 control has no byte", "\u0081", "?"},
      {"outside the BMP", "a\U0001F600b", "a?b"},
      {"truncated pair", "\xC3", "?"},
      {"bad continuation", "\xC3(", "?("},
      {"stray continuation", "\xA9x", "?x"},
      {"overlong", "\xC0\xAF", "??"},
      {"overlong three bytes", "\xE0\x80\xAF", "???"},
      {"surrogate", "\xED\xA0\x80", "???"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", "????"},
      {"truncated triple", "\xE6\x97", "??"},
      {"invalid lead", "\xFF\xFE", "??"},
      {"nul", std::string(1, '\0'), std::string(1, '\0')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utf8ToCp1252(c.utf8), c.bytes);
  }
}

TEST(Cp1252Test, UndefinedBytesBecomeQuestionMarks) {
  EXPECT_EQ(cp1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "?????");
  EXPECT_EQ(cp1252ToUtf8("\x80\x9F\xE9"), "\u20AC\u0178\u00E9");
}

}  // namespace
}  // namespace quorvel
