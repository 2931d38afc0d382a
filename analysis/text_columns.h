// Fixed-pitch columns of the analysis lists: texts cut or padded to a width,
// and numbers set right in a cell.
#pragma once

#include <cstddef>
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

}  // namespace quorvel
