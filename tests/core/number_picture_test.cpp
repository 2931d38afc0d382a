#include "records/number_picture.h"

#include <limits>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

struct PictureCase {
  double value;
  const char* picture;
  const char* text;
};

void expectPictures(const PictureCase* begin, const PictureCase* end) {
  for (const PictureCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(testing::Message() << c->value << " with \"" << c->picture << "\"");
    EXPECT_EQ(formatPicture(c->value, c->picture), c->text);
  }
}

TEST(NumberPictureTest, WholeNumberPictures) {
  const PictureCase cases[] = {
      {2.5, "####", "3"},  // half away from zero, not to even
      {-2.5, "####", "-3"},
      {0.5, "0", "1"},
      {-0.4, "0", "0"},  // no "-0"
      {1234.4, "####", "1234"},
      {123456, "###", "123456"},  // all integer digits are shown
      {1e20, "###", "100000000000000000000"},
      {0, "###", ""},  // "#" shows nothing for zero
      {0.4, "##", ""},
      {0, "#####0", "0"},
      {123456.5, "#####0", "123457"},
      {100 * 0.145, "##", "15"},  // 14.499999999999998 in binary
      {5, "0##", "005"},
      {5, "#0#", "05"},
  };
  expectPictures(std::begin(cases), std::end(cases));
}

TEST(NumberPictureTest, Grouping) {
  const PictureCase cases[] = {
      {1234567, "##,###", "1,234,567"},
      {1234567, "###,###", "1,234,567"},
      {999.5, "##,###", "1,000"},
      {999999.5, "##,###", "1,000,000"},
      {12, "##,###", "12"},
      {3000, "#,###", "3,000"},
      {-1234.5, "#,###", "-1,235"},
      {0, "#,###", ""},
  };
  expectPictures(std::begin(cases), std::end(cases));
}

TEST(NumberPictureTest, DecimalPictures) {
  const PictureCase cases[] = {
      {0.5, "#0.0", "0.5"},
      {0.04, "#0.0", "0.0"},
      {-0.04, "#0.0", "0.0"},
      {-12.25, "#0.0", "-12.3"},
      {0.5, "#.00", ".50"},  // an all-"#" integer part shows nothing below 1
      {-0.5, "#.00", "-.50"},
      {100.0 / 365, "##.0", ".3"},
      {0, "##.0", ".0"},
      {12.34, "##.0", "12.3"},
      {0.125, "0.00", "0.13"},
      {2.675, "0.00", "2.68"},  // rounded as printed, not as the binary value below it
      {1.005, "#.00", "1.01"},
      {-0.001, "0.00", "0.00"},
      {-1e-20, "0.00", "0.00"},
      {0.1, "0.0##", "0.1"},
      {1.2345, "0.0##", "1.235"},
      {2, "0.0##", "2.0"},
      {1.2345, "#0.00#", "1.235"},
      {0.5, "0.##", "0.5"},
      {3, "0.##", "3"},  // no point without decimals after it
      {0.004, "0.##", "0"},
      {9.995, "#.##", "10"},
      {1.5, "#.##", "1.5"},
      {1.5, "#.#0", "1.50"},
      {1.234, "#.#0", "1.23"},
      {5, "##0.0#", "5.0"},
      {123.456, "##0.0#", "123.46"},
      {0.0005, "##0.000", "0.001"},
      {12.5, "#####.####", "12.5"},
      {1.0 / 3, "#####.####", ".3333"},
      {47.25, "###.#", "47.3"},
      {-47.25, "###.#", "-47.3"},
  };
  expectPictures(std::begin(cases), std::end(cases));
}

TEST(NumberPictureTest, LiteralsAndOddInput) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const PictureCase cases[] = {
      {5, "    ##0.0", "    5.0"},
      {-5, "    ##0.0", "    -5.0"},  // the sign stays with the digits
      {12.34, "#0.0%", "12.3%"},      // "%" is copied, not a scale
      {1234.5, "$#,##0.00", "$1,234.50"},
      {kNaN, "0.0", "0.0"},
      {kInf, "##", ""},
      {-kInf, "#0.0", "0.0"},
      {2.5, "", "2.5"},
      {-3, "", "-3"},
  };
  expectPictures(std::begin(cases), std::end(cases));
}

TEST(NumberPictureTest, SingleRoundsFromSevenDigits) {
  EXPECT_EQ(formatPictureSingle(2.675f, "0.00"), "2.68");
  EXPECT_EQ(formatPicture(static_cast<double>(2.675f), "0.00"), "2.67");  // 2.67499995...
  EXPECT_EQ(formatPictureSingle(0.1f, "0.0##"), "0.1");
  EXPECT_EQ(formatPictureSingle(-0.5f, "#0"), "-1");
  EXPECT_EQ(formatPictureSingle(0.25f, ""), "0.25");
}

}  // namespace
}  // namespace quorvel
