// Generic machinery for fixed record layouts: a layout is a table of fields,
// each a member name, its byte offset and a pointer to the member. Encoding
// and decoding walk the same table, so reader and writer cannot disagree.
// Numbers are little-endian; a text member takes its width in bytes.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "records/cp1252.h"
#include "records/fixed_text.h"
#include "records/little_endian.h"
#include "records/status.h"
#include "records/vb_number.h"

namespace quorvel::layout {

template <typename R>
using Member =
    std::variant<uint8_t R::*, int16_t R::*, int32_t R::*, float R::*, double R::*, FixedText R::*>;

template <typename R>
struct Field {
  std::string_view name;
  uint16_t offset;
  Member<R> member;
};

template <typename R, std::size_t N>
void encode(const std::array<Field<R>, N>& fields, const R& record, std::span<uint8_t> out) {
  for (const Field<R>& field : fields) {
    std::visit(
        [&](auto member) {
          const auto& value = record.*member;
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, FixedText>) {
            std::copy(value.raw().begin(), value.raw().end(), out.begin() + field.offset);
          } else {
            le::put<T>(out, field.offset, value);
          }
        },
        field.member);
  }
}

template <typename R, std::size_t N>
void decode(const std::array<Field<R>, N>& fields, std::span<const uint8_t> in, R& record) {
  for (const Field<R>& field : fields) {
    std::visit(
        [&](auto member) {
          auto& value = record.*member;
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, FixedText>) {
            const char* start = reinterpret_cast<const char*>(in.data()) + field.offset;
            value.setRaw(std::string_view(start, value.width()));
          } else {
            value = le::get<T>(in, field.offset);
          }
        },
        field.member);
  }
}

template <typename R, std::size_t N>
const Field<R>* findField(const std::array<Field<R>, N>& fields, std::string_view name) {
  for (const Field<R>& field : fields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

// Byte width of a field's member; text widths come from a blank record.
template <typename R>
std::size_t fieldWidth(const Field<R>& field, const R& blank) {
  return std::visit(
      [&](auto member) -> std::size_t {
        const auto& value = blank.*member;
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, FixedText>) {
          return value.width();
        } else {
          return sizeof(T);
        }
      },
      field.member);
}

namespace detail {

std::optional<double> parseNumber(std::string_view text);
double shortestDouble(float value);

template <typename T>
std::optional<T> toMember(double value) {
  if constexpr (std::is_same_v<T, uint8_t>) {
    return toByte(value);
  } else if constexpr (std::is_same_v<T, int16_t>) {
    return toInteger(value);
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return toLong(value);
  } else if constexpr (std::is_same_v<T, float>) {
    if (std::fabs(value) > 3.4e38) return std::nullopt;
    return static_cast<float>(value);
  } else {
    return value;
  }
}

}  // namespace detail

// Sets a member from a text: numbers are read with "." as the decimal point;
// whole-number members round half to even and must fit their type; text
// members take UTF-8, stored as Windows-1252 ("?" for what it cannot hold), cut
// to their width. An empty text gives 0 or an empty text.
template <typename R>
Status setFromText(R& record, const Field<R>& field, std::string_view text) {
  return std::visit(
      [&](auto member) -> Status {
        auto& target = record.*member;
        using T = std::decay_t<decltype(target)>;
        if constexpr (std::is_same_v<T, FixedText>) {
          target.assign(utf8ToCp1252(text));
          return Status::Ok();
        } else {
          const std::optional<double> number = detail::parseNumber(text);
          const std::optional<T> value = number ? detail::toMember<T>(*number) : std::nullopt;
          if (!value) {
            return Status::Error(std::string(field.name) + ": \"" + std::string(text) +
                                 "\" is not a number this member can hold");
          }
          target = *value;
          return Status::Ok();
        }
      },
      field.member);
}

// A member's value: a whole number, a Single (as the double of its shortest
// text, so 1.08f reads 1.08) or Double, or the trimmed text in UTF-8.
using Value = std::variant<int64_t, double, std::string>;

template <typename R>
Value valueOf(const R& record, const Field<R>& field) {
  return std::visit(
      [&](auto member) -> Value {
        const auto& value = record.*member;
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, FixedText>) {
          return cp1252ToUtf8(value.trimmed());
        } else if constexpr (std::is_same_v<T, float>) {
          return detail::shortestDouble(value);
        } else if constexpr (std::is_same_v<T, double>) {
          return value;
        } else {
          return static_cast<int64_t>(value);
        }
      },
      field.member);
}

}  // namespace quorvel::layout
