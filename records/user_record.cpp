#include "records/user_record.h"

#include <algorithm>
#include <type_traits>

#include "records/little_endian.h"
#include "records/user_record_format.h"

namespace quorvel {

namespace {

using user_format::Field;

void encodeField(const Field& field, const UserRecord& user, std::span<uint8_t> out) {
  std::visit(
      [&](auto member) {
        const auto& value = user.*member;
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, FixedText>) {
          std::copy(value.raw().begin(), value.raw().end(), out.begin() + field.offset);
        } else {
          le::put<T>(out, field.offset, value);
        }
      },
      field.member);
}

void decodeField(const Field& field, std::span<const uint8_t> in, UserRecord& user) {
  std::visit(
      [&](auto member) {
        auto& value = user.*member;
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

}  // namespace

UserRecordBytes encodeUserRecord(const UserRecord& user) {
  UserRecordBytes bytes{};
  for (const Field& field : user_format::kFields) encodeField(field, user, bytes);
  std::size_t next = 0;
  for (const auto& range : user_format::kSpare) {
    std::copy_n(user.spare.begin() + next, range.length, bytes.begin() + range.offset);
    next += range.length;
  }
  return bytes;
}

UserRecord decodeUserRecord(const UserRecordBytes& bytes) {
  UserRecord user;
  for (const Field& field : user_format::kFields) decodeField(field, bytes, user);
  std::size_t next = 0;
  for (const auto& range : user_format::kSpare) {
    std::copy_n(bytes.begin() + range.offset, range.length, user.spare.begin() + next);
    next += range.length;
  }
  return user;
}

FamilyHistory familyHistoryFromCode(uint8_t code) {
  if (code > 110) return {code - 110, true};
  return {code, false};
}

std::string userListName(const UserRecord& user) {
  return trimBlanks(user.firstName.raw()) + " " + trimBlanks(user.lastName.raw());
}

namespace user_format {

const Field* findField(std::string_view name) {
  for (const Field& field : kFields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

std::size_t fieldWidth(const Field& field) {
  return std::visit(
      [](auto member) -> std::size_t {
        const auto& value = BlankUser.*member;
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, FixedText>) {
          return value.width();
        } else {
          return sizeof(T);
        }
      },
      field.member);
}

}  // namespace user_format

}  // namespace quorvel
