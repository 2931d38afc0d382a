#include "records/vb_number.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();

TEST(VbNumberTest, StrWritesLeadingBlankOrMinus) {
  const struct {
    double n;
    const char* text;
  } cases[] = {
      {50, " 50"},
      {-3, "-3"},
      {1.5, " 1.5"},
      {0.25, " 0.25"},
      {-2.5, "-2.5"},
      {0, " 0"},
      {-0.0, " 0"},
      {0.1 + 0.2, " 0.3"},  // 15 significant digits hide the binary noise
      {1.0 / 3, " 0.333333333333333"},
      {-2.0 / 3, "-0.666666666666667"},
      {123456789012345, " 123456789012345"},
      {0.0001, " 0.0001"},
      {1e-10, " 0.0000000001"},
      {1e15, " 1E+15"},
      {-1.5e20, "-1.5E+20"},
      {1.25e-12, " 1.25E-12"},
      {kNaN, " 0"},
      {kInf, " 0"},
      {-kInf, " 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Str(c.n), c.text);
  }
}

TEST(VbNumberTest, StrSingleUsesSevenDigits) {
  EXPECT_EQ(StrSingle(0.1f), " 0.1");
  EXPECT_EQ(StrSingle(1.1f), " 1.1");
  EXPECT_EQ(StrSingle(-3.25f), "-3.25");
  EXPECT_EQ(StrSingle(1.0f / 3), " 0.3333333");
  EXPECT_EQ(StrSingle(150.0f), " 150");
  EXPECT_EQ(Str(static_cast<double>(0.1f)), " 0.100000001490116");
}

TEST(VbNumberTest, ValReadsTheLeadingNumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"12", 12},
      {"  -3.5kg", -3.5},
      {"\t+4", 4},
      {"007", 7},
      {".5", 0.5},
      {"5.", 5},
      {"-.25", -0.25},
      {"12.5.3", 12.5},
      {"1 2", 1},  // a blank ends the number
      {"1,5", 1},  // the point is always "."
      {"1e3", 1000},
      {"2.5E-1x", 0.25},
      {"2e", 2},  // an exponent needs digits
      {"2e+", 2},
      {"0x10", 0},
      {"", 0},
      {"   ", 0},
      {".", 0},
      {"-", 0},
      {"+.e5", 0},
      {"abc12", 0},
      {"- 5", 0},
      {"1e999", kMax},
      {"-1e999", -kMax},
      {"1e-999", 0},
      {"0.000000000000000000000000000000000000000000000000000001e400", kMax},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Val(c.text), c.value);
  }
}

// What a number box accepts when it is left: a number and nothing else.
TEST(VbNumberTest, IsNumberTextTakesANumberAndNothingElse) {
  const struct {
    const char* text;
    bool plain;
  } cases[] = {
      {"120", true},     {"-3.5", true},   {"+4", true},     {" 8 ", true},  // "8 " is shown
      {".5", true},      {"5.", true},     {"1e3", true},    {"2.5E-1", true},
      {"007", true},     {"", false},      {"   ", false},  {"sixty", false},
      {"6O", false},     {"O6", false},    {"-", false},     {".", false},
      {"+.", false},     {"1e", false},    {"2e+", false},   {"1,5", false},
      {"1 2", false},    {"12.5.3", false}, {"- 5", false},  {"0x10", false},
      {"1e3.5", false},  {"12kg", false},  {"\t7", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(isNumberText(c.text), c.plain);
  }
}

TEST(VbNumberTest, IntIsFloor) {
  EXPECT_EQ(Int(2.7), 2);
  EXPECT_EQ(Int(-2.3), -3);
  EXPECT_EQ(Int(-2), -2);
}

TEST(VbNumberTest, RoundHalfEven) {
  const struct {
    double x;
    double rounded;
  } cases[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {2.4999, 2},
      {2.5001, 3},
      {-2.6, -3},
      {7, 7},
      {0, 0},
      {0.49999999999999994, 0},
      {4503599627370497.0, 4503599627370497.0},  // above 2^52 every double is whole
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(roundHalfEven(c.x), c.rounded);
  }
}

TEST(VbNumberTest, WholeNumberConversionsCheckTheRange) {
  const struct {
    double x;
    std::optional<int> byte, integer;
    std::optional<long long> lng;
  } cases[] = {
      {255.4, 255, 255, 255},
      {255.5, std::nullopt, 256, 256},
      {254.5, 254, 254, 254},
      {-0.5, 0, 0, 0},
      {-0.6, std::nullopt, -1, -1},
      {32767.5, std::nullopt, std::nullopt, 32768},
      {-32768.5, std::nullopt, -32768, -32768},
      {-32769, std::nullopt, std::nullopt, -32769},
      {2147483647.4, std::nullopt, std::nullopt, 2147483647},
      {2147483647.5, std::nullopt, std::nullopt, std::nullopt},
      {-2147483648.5, std::nullopt, std::nullopt, -2147483648LL},
      {kNaN, std::nullopt, std::nullopt, std::nullopt},
      {kInf, std::nullopt, std::nullopt, std::nullopt},
      {-kInf, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    const auto b = toByte(c.x);
    const auto i = toInteger(c.x);
    const auto l = toLong(c.x);
    EXPECT_EQ(b ? std::optional<int>(*b) : std::nullopt, c.byte);
    EXPECT_EQ(i ? std::optional<int>(*i) : std::nullopt, c.integer);
    EXPECT_EQ(l ? std::optional<long long>(*l) : std::nullopt, c.lng);
  }
}

}  // namespace
}  // namespace quorvel
