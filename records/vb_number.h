// Number text and whole-number conversions shared by every module.
//
// Number texts written without a picture carry one leading blank when the value is not
// negative and a minus sign otherwise ("Str" texts). Typed numbers are read as the leading
// number of a text ("Val"). Computed values stored into whole-number members round half to
// even and are range-checked against the member's type.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// A finite value as decimal digits: |value| = 0.d1 d2 d3 ... x 10^pointPos, i.e. the decimal
// point stands after the first pointPos digits (pointPos may be <= 0 or beyond the digits).
// digits has no leading or trailing zeros; it is empty for zero.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int pointPos = 0;
};

// value correctly rounded to `significant` digits (1..17). NaN and infinities give zero.
DecimalDigits toDecimalDigits(double value, int significant);

// Number text with a leading blank (not negative) or "-": at most 15 significant digits, in
// plain notation from 1E-10 up to below 1E+15, otherwise as mantissa and exponent
// (" 1.5E+20", " 1E-12"). Whole numbers have no decimals: Str(50) == " 50", Str(0.25) ==
// " 0.25". NaN and infinities give " 0".
std::string Str(double n);

// The same for a single-precision value, with 7 significant digits (0.1f gives " 0.1").
std::string StrSingle(float n);

// The leading number of a text: leading blanks, tabs and line breaks are skipped, then an
// optional sign, digits with an optional "." decimal point (never the locale's), and an
// optional exponent "E"/"e" with optional sign. Reading stops at the first character that
// cannot continue the number; blanks inside the number end it. Gives 0 when the text does
// not begin with a number; values beyond the double range give the largest finite value.
double Val(std::string_view text);

// Whether a typed text is a number and nothing else: blanks around it, an optional sign,
// digits with an optional "." (at least one digit), an optional exponent "E"/"e" with an
// optional sign and at least one digit. "12", " -3.5 ", ".5", "5.", "1e3" are; "sixty",
// "6O", "1,5", "1 2" are not, nor the partial forms met while typing ("-", ".", "1e",
// "2e+") nor an empty text, whose meaning is the box's own.
// Inline: the ui layer's number boxes use it and do not link the records library.
inline bool isNumberText(std::string_view text) {
  auto digitsFrom = [text](std::size_t i) {
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i;
  };
  std::size_t i = text.find_first_not_of(" \t");
  if (i == std::string_view::npos) return false;
  const std::size_t end = text.find_last_not_of(" \t") + 1;
  text = text.substr(0, end);
  if (text[i] == '+' || text[i] == '-') ++i;
  const std::size_t start = i;
  i = digitsFrom(i);
  std::size_t digitCount = i - start;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction = ++i;
    i = digitsFrom(i);
    digitCount += i - fraction;
  }
  if (digitCount == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t exponent = i;
    i = digitsFrom(i);
    if (i == exponent) return false;
  }
  return i == text.size();
}

// The greatest whole number not above x.
double Int(double x);

// The nearest whole number, halves going to the even neighbour (2.5 -> 2, -1.5 -> -2).
double roundHalfEven(double x);

// roundHalfEven(x) when it fits the member's type; nullopt when it does not or x is NaN/inf.
std::optional<uint8_t> toByte(double x);     // 0..255
std::optional<int16_t> toInteger(double x);  // -32768..32767
std::optional<int32_t> toLong(double x);     // -2147483648..2147483647

}  // namespace quorvel
