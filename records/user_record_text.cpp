#include "records/user_record_text.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <type_traits>

#include "records/cp1252.h"
#include "records/vb_number.h"

namespace quorvel {

namespace {

std::optional<double> parseNumber(std::string_view text) {
  const std::string trimmed = trimBlanks(text);
  if (trimmed.empty()) return 0.0;
  double value = 0;
  const char* end = trimmed.data() + trimmed.size();
  const auto [ptr, ec] = std::from_chars(trimmed.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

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

// The double whose shortest text equals the float's (1.08f gives 1.08, not
// 1.0800000429153442), so exported Singles read as they were entered.
double shortestDouble(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof(text), value);
  double out = 0;
  std::from_chars(text, written.ptr, out);
  return out;
}

}  // namespace

Status setMemberFromText(UserRecord& user, const user_format::Field& field, std::string_view text) {
  return std::visit(
      [&](auto member) -> Status {
        auto& target = user.*member;
        using T = std::decay_t<decltype(target)>;
        if constexpr (std::is_same_v<T, FixedText>) {
          target.assign(utf8ToCp1252(text));
          return Status::Ok();
        } else {
          const std::optional<double> number = parseNumber(text);
          const std::optional<T> value = number ? toMember<T>(*number) : std::nullopt;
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

MemberValue memberValue(const UserRecord& user, const user_format::Field& field) {
  return std::visit(
      [&](auto member) -> MemberValue {
        const auto& value = user.*member;
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, FixedText>) {
          return cp1252ToUtf8(value.trimmed());
        } else if constexpr (std::is_same_v<T, float>) {
          return shortestDouble(value);
        } else if constexpr (std::is_same_v<T, double>) {
          return value;
        } else {
          return static_cast<int64_t>(value);
        }
      },
      field.member);
}

}  // namespace quorvel
