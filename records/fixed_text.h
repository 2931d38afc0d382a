// FixedText: a text member of a fixed width of n bytes, one byte per
// character (Windows-1252). Assigning cuts to n bytes or pads with blanks.
// A member never assigned holds n zero bytes; trailing blanks and zero bytes
// are padding and are dropped by trimmed().
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel {

class FixedText {
 public:
  explicit FixedText(std::size_t width) : bytes_(width, '\0') {}

  std::size_t width() const { return bytes_.size(); }

  // Stores the first width() bytes of `text` and fills the rest with blanks.
  void assign(std::string_view text);
  // Stores the raw bytes as they are (decoding a record); `raw` has width() bytes.
  void setRaw(std::string_view raw);

  const std::string& raw() const { return bytes_; }
  // The text without its trailing blanks and zero bytes.
  std::string trimmed() const;

  bool operator==(const FixedText&) const = default;

 private:
  std::string bytes_;
};

// Leading and trailing blanks (and zero bytes) removed.
std::string trimBlanks(std::string_view text);

}  // namespace quorvel
