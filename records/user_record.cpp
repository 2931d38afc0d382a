#include "records/user_record.h"

#include <algorithm>

#include "records/user_record_format.h"

namespace quorvel {

UserRecordBytes encodeUserRecord(const UserRecord& user) {
  UserRecordBytes bytes{};
  layout::encode(user_format::kFields, user, bytes);
  std::size_t next = 0;
  for (const auto& range : user_format::kSpare) {
    std::copy_n(user.spare.begin() + next, range.length, bytes.begin() + range.offset);
    next += range.length;
  }
  return bytes;
}

UserRecord decodeUserRecord(const UserRecordBytes& bytes) {
  UserRecord user;
  layout::decode(user_format::kFields, bytes, user);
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

}  // namespace quorvel
