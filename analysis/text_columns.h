// Fixed-pitch columns of the analysis lists: texts cut or padded to a width,
// and numbers set right in a cell.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quorvel {

// `text` cut to `width` characters, or padded with blanks on the right.
inline std::string fitted(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

// `text` with blanks in front to fill `width`; a longer text stays whole.
inline std::string rightAligned(std::string_view text, std::size_t width) {
  if (text.size() >= width) return std::string(text);
  return std::string(width - text.size(), ' ') + std::string(text);
}

inline std::string blanks(std::size_t count) {
  return std::string(count, ' ');
}

// True when `text` begins with one of `prefixes` (the rows' names pick their rules so).
inline bool startsWithAny(std::string_view text, std::initializer_list<std::string_view> prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [&](std::string_view p) { return text.substr(0, p.size()) == p; });
}

}  // namespace quorvel
