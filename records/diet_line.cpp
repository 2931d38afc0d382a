#include "records/diet_line.h"

#include <string_view>
#include <variant>

#include "records/diet_line_format.h"
#include "records/little_endian.h"

namespace quorvel {

DietLineBytes encodeDietLine(const DietLine& line) {
  DietLineBytes bytes{};
  layout::encode(diet_line_format::kFields, line, bytes);
  return bytes;
}

DietLine decodeDietLine(const DietLineBytes& bytes) {
  DietLine line;
  decodeDietLineInto(bytes, line);
  return line;
}

namespace {

// The decoder reads the members straight from their offsets, without walking
// the layout table (a diet file of ten years holds some 90,000 lines); these
// checks hold it to the table the writer uses.
template <typename T>
constexpr bool fieldIs(std::size_t index, uint16_t offset, T DietLine::*member) {
  const auto& field = diet_line_format::kFields[index];
  return field.offset == offset && std::get<T DietLine::*>(field.member) == member;
}
static_assert(diet_line_format::kFields.size() == 7);
static_assert(fieldIs(0, 0, &DietLine::lineName));
static_assert(fieldIs(1, 22, &DietLine::portions));
static_assert(fieldIs(2, 26, &DietLine::foodNumber));
static_assert(fieldIs(3, 28, &DietLine::meal));
static_assert(fieldIs(4, 30, &DietLine::dailyDietNo));
static_assert(fieldIs(5, 32, &DietLine::weeklyDietNo));
static_assert(fieldIs(6, 33, &DietLine::entryDate));
static_assert(33 + sizeof(double) == kDietLineSize);

}  // namespace

void decodeDietLineInto(std::span<const uint8_t> bytes, DietLine& line) {
  const std::span<const uint8_t> in = bytes.first(kDietLineSize);
  line.lineName.setRaw(
      std::string_view(reinterpret_cast<const char*>(in.data()), kDietLineNameWidth));
  line.portions = le::get<float>(in, 22);
  line.foodNumber = le::get<int16_t>(in, 26);
  line.meal = le::get<int16_t>(in, 28);
  line.dailyDietNo = le::get<int16_t>(in, 30);
  line.weeklyDietNo = le::get<uint8_t>(in, 32);
  line.entryDate = le::get<double>(in, 33);
}

}  // namespace quorvel
