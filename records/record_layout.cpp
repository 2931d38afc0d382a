#include "records/record_layout.h"

namespace quorvel::layout::detail {

std::optional<double> parseNumber(std::string_view text) {
  const std::string trimmed = trimBlanks(text);
  if (trimmed.empty()) return 0.0;
  double value = 0;
  const char* end = trimmed.data() + trimmed.size();
  const auto [ptr, ec] = std::from_chars(trimmed.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

double shortestDouble(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof(text), value);
  double out = 0;
  std::from_chars(text, written.ptr, out);
  return out;
}

}  // namespace quorvel::layout::detail
