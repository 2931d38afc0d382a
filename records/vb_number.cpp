#include "records/vb_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace quorvel {

namespace {

// Plain notation is used for decimal exponents in this range (1E-10 <= |n| < 1E+15).
constexpr int kMinPlainExponent = -10;
constexpr int kMaxPlainExponent = 14;

std::string plainText(const DecimalDigits& d) {
  const int len = static_cast<int>(d.digits.size());
  if (d.pointPos <= 0) return "0." + std::string(-d.pointPos, '0') + d.digits;
  if (d.pointPos >= len) return d.digits + std::string(d.pointPos - len, '0');
  return d.digits.substr(0, d.pointPos) + "." + d.digits.substr(d.pointPos);
}

std::string exponentText(const DecimalDigits& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  const int exponent = d.pointPos - 1;
  const std::string magnitude = std::to_string(std::abs(exponent));
  text += exponent < 0 ? "E-" : "E+";
  if (magnitude.size() < 2) text += '0';
  return text + magnitude;
}

std::string numberText(const DecimalDigits& d) {
  if (d.digits.empty()) return " 0";
  const int exponent = d.pointPos - 1;
  const bool plain = exponent >= kMinPlainExponent && exponent <= kMaxPlainExponent;
  return (d.negative ? "-" : " ") + (plain ? plainText(d) : exponentText(d));
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

size_t skipDigits(std::string_view text, size_t i) {
  while (i < text.size() && isDigit(text[i])) ++i;
  return i;
}

// End of an exponent part starting at i, or i itself when none follows.
size_t skipExponent(std::string_view text, size_t i) {
  if (i >= text.size() || (text[i] != 'E' && text[i] != 'e')) return i;
  size_t j = i + 1;
  if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
  const size_t end = skipDigits(text, j);
  return end > j ? end : i;
}

// Decimal exponent of the leading non-zero digit of an unsigned number text, plus one; used
// only to tell an overflow (> 0) from an underflow. The exponent part is clamped.
long magnitudeOf(std::string_view number) {
  const size_t expPos = std::min(number.find_first_of("Ee"), number.size());
  const std::string_view mantissa = number.substr(0, expPos);
  const size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return 0;
  const size_t intEnd = std::min(mantissa.find('.'), mantissa.size());
  long magnitude = static_cast<long>(intEnd) - static_cast<long>(first);
  if (first > intEnd) ++magnitude;  // the point itself is not a digit position
  size_t i = expPos + 1;
  const bool negativeExponent = i < number.size() && number[i] == '-';
  if (i < number.size() && !isDigit(number[i])) ++i;
  long exponent = 0;
  for (; i < number.size() && exponent < 100000; ++i) exponent = exponent * 10 + (number[i] - '0');
  return magnitude + (negativeExponent ? -exponent : exponent);
}

double parseUnsigned(std::string_view number) {
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec != std::errc::result_out_of_range) return value;
  return magnitudeOf(number) > 0 ? std::numeric_limits<double>::max() : 0.0;
}

template <typename T>
std::optional<T> toWhole(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  const double r = roundHalfEven(x);
  if (r < std::numeric_limits<T>::min() || r > std::numeric_limits<T>::max()) return std::nullopt;
  return static_cast<T>(r);
}

}  // namespace

DecimalDigits toDecimalDigits(double value, int significant) {
  DecimalDigits d;
  if (!std::isfinite(value) || value == 0) return d;
  d.negative = value < 0;
  std::array<char, 64> buf{};
  const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                                 std::chars_format::scientific, significant - 1)
                       .ptr;
  const std::string_view text(buf.data(), end - buf.data());  // "d.ddde+XX"
  const size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (isDigit(c)) d.digits += c;
  }
  int exponent = 0;
  const std::string_view expText = text.substr(e + 1);
  std::from_chars(expText.data() + (expText[0] == '+'), expText.data() + expText.size(), exponent);
  d.pointPos = exponent + 1;
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  return d;
}

std::string Str(double n) {
  return numberText(toDecimalDigits(n, 15));
}

std::string StrSingle(float n) {
  return numberText(toDecimalDigits(n, 7));
}

double Val(std::string_view text) {
  size_t i = text.find_first_not_of(" \t\r\n");
  if (i == std::string_view::npos) return 0;
  const bool negative = text[i] == '-';
  if (text[i] == '+' || text[i] == '-') ++i;
  const size_t start = i;
  i = skipDigits(text, i);
  size_t digitCount = i - start;
  if (i < text.size() && text[i] == '.') {
    const size_t fracStart = ++i;
    i = skipDigits(text, i);
    digitCount += i - fracStart;
  }
  if (digitCount == 0) return 0;
  i = skipExponent(text, i);
  const double value = parseUnsigned(text.substr(start, i - start));
  return negative ? -value : value;
}

double Int(double x) {
  return std::floor(x);
}

double roundHalfEven(double x) {
  const double lower = std::floor(x);
  const double diff = x - lower;  // exact for every finite double
  if (diff > 0.5) return lower + 1;
  if (diff < 0.5) return lower;
  return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

std::optional<uint8_t> toByte(double x) {
  return toWhole<uint8_t>(x);
}

std::optional<int16_t> toInteger(double x) {
  return toWhole<int16_t>(x);
}

std::optional<int32_t> toLong(double x) {
  return toWhole<int32_t>(x);
}

}  // namespace quorvel
