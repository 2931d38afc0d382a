#include "records/diet_line.h"

#include "records/diet_line_format.h"

namespace quorvel {

DietLineBytes encodeDietLine(const DietLine& line) {
  DietLineBytes bytes{};
  layout::encode(diet_line_format::kFields, line, bytes);
  return bytes;
}

DietLine decodeDietLine(const DietLineBytes& bytes) {
  DietLine line;
  layout::decode(diet_line_format::kFields, bytes, line);
  return line;
}

}  // namespace quorvel
