#include "records/fixed_text.h"

#include <algorithm>

namespace quorvel {

namespace {
bool isPadding(char c) {
  return c == ' ' || c == '\0';
}
}  // namespace

void FixedText::assign(std::string_view text) {
  const std::size_t n = std::min(text.size(), bytes_.size());
  std::fill(bytes_.begin(), bytes_.end(), ' ');
  std::copy_n(text.begin(), n, bytes_.begin());
}

void FixedText::setRaw(std::string_view raw) {
  std::fill(bytes_.begin(), bytes_.end(), '\0');
  std::copy_n(raw.begin(), std::min(raw.size(), bytes_.size()), bytes_.begin());
}

std::string FixedText::trimmed() const {
  std::size_t end = bytes_.size();
  while (end > 0 && isPadding(bytes_[end - 1])) --end;
  return bytes_.substr(0, end);
}

std::string trimBlanks(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isPadding(text[begin])) ++begin;
  while (end > begin && isPadding(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

}  // namespace quorvel
