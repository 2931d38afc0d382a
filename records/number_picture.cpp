#include "records/number_picture.h"

#include <algorithm>

#include "records/vb_number.h"

namespace quorvel {

namespace {

struct Picture {
  std::string prefix;  // literal text before the number
  std::string suffix;  // literal text after the number
  int minIntDigits = 0;
  bool grouping = false;
  int maxDecimals = 0;
  int minDecimals = 0;
  bool hasPlaceholder = false;
};

bool isPlaceholder(char c) {
  return c == '#' || c == '0';
}

// Fills the integer-part fields from the characters before the point.
void parseIntegerPart(std::string_view part, Picture& pic) {
  bool forced = false;
  for (char c : part) {
    if (c == '0') forced = true;
    if (isPlaceholder(c) && forced) ++pic.minIntDigits;
    if (c == ',') pic.grouping = true;
  }
}

// Fills the decimal fields from the characters after the point.
void parseFractionPart(std::string_view part, Picture& pic) {
  for (char c : part) {
    if (!isPlaceholder(c)) continue;
    ++pic.maxDecimals;
    if (c == '0') pic.minDecimals = pic.maxDecimals;
  }
}

Picture parsePicture(std::string_view text) {
  Picture pic;
  pic.hasPlaceholder = text.find_first_of("#0") != std::string_view::npos;
  if (!pic.hasPlaceholder) return pic;
  const size_t begin = text.find_first_of("#0.");
  const size_t end = text.find_last_of("#0.") + 1;
  pic.prefix = text.substr(0, begin);
  const std::string_view number = text.substr(begin, end - begin);
  const size_t point = std::min(number.find('.'), number.size());
  parseIntegerPart(number.substr(0, point), pic);
  if (point < number.size()) parseFractionPart(number.substr(point + 1), pic);
  for (char c : number) {
    if (!isPlaceholder(c) && c != '.' && c != ',') pic.suffix += c;
  }
  pic.suffix += text.substr(end);
  return pic;
}

// Adds one to a string of decimal digits, growing it on a carry out of the first digit.
void incrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The digits of |value| x 10^decimals rounded half away from zero to a whole number; empty
// for zero.
std::string scaledDigits(const DecimalDigits& d, int decimals) {
  if (d.digits.empty()) return "";
  const long keep = static_cast<long>(d.pointPos) + decimals;
  const long len = static_cast<long>(d.digits.size());
  if (keep < 0) return "";
  if (keep >= len) return d.digits + std::string(keep - len, '0');
  std::string scaled = d.digits.substr(0, keep);
  if (d.digits[keep] >= '5') incrementDigits(scaled);
  return scaled;
}

std::string groupThousands(const std::string& digits) {
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

std::string formatDigits(const DecimalDigits& d, const Picture& pic) {
  std::string scaled = scaledDigits(d, pic.maxDecimals);
  const bool negative = d.negative && !scaled.empty();
  if (scaled.size() < static_cast<size_t>(pic.maxDecimals)) {
    scaled.insert(0, pic.maxDecimals - scaled.size(), '0');
  }
  const size_t intLen = scaled.size() - pic.maxDecimals;
  std::string integer = scaled.substr(0, intLen);
  if (integer.size() < static_cast<size_t>(pic.minIntDigits)) {
    integer.insert(0, pic.minIntDigits - integer.size(), '0');
  }
  if (pic.grouping) integer = groupThousands(integer);
  std::string fraction = scaled.substr(intLen);
  const size_t lastShown = fraction.find_last_not_of('0');
  const size_t keep = lastShown == std::string::npos ? 0 : lastShown + 1;
  fraction.resize(std::max(keep, static_cast<size_t>(pic.minDecimals)));
  return pic.prefix + (negative ? "-" : "") + integer + (fraction.empty() ? "" : ".") + fraction +
         pic.suffix;
}

std::string withoutLeadingBlank(const std::string& text) {
  return text[0] == ' ' ? text.substr(1) : text;
}

}  // namespace

std::string formatPicture(double value, std::string_view picture) {
  const Picture pic = parsePicture(picture);
  if (!pic.hasPlaceholder) return withoutLeadingBlank(Str(value));
  return formatDigits(toDecimalDigits(value, 15), pic);
}

std::string formatPictureSingle(float value, std::string_view picture) {
  const Picture pic = parsePicture(picture);
  if (!pic.hasPlaceholder) return withoutLeadingBlank(StrSingle(value));
  return formatDigits(toDecimalDigits(value, 7), pic);
}

}  // namespace quorvel
