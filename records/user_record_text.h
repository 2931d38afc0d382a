// Setting and reading user record members by their names, as text: used by
// the data tool that builds the demo file from its readable table and by the
// export of a user's record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "records/status.h"
#include "records/user_record.h"
#include "records/user_record_format.h"

namespace quorvel {

// Sets `field` of `user` from a text: numbers are read with "." as the decimal
// point; whole-number members round half to even and must fit their type; text
// members take UTF-8, stored as Windows-1252 ("?" for what it cannot hold), cut
// to their width. An empty text gives 0 or an empty text.
Status setMemberFromText(UserRecord& user, const user_format::Field& field, std::string_view text);

// A member's value: a whole number, a Single or Double, or (for text members)
// the trimmed text in UTF-8.
using MemberValue = std::variant<int64_t, double, std::string>;
MemberValue memberValue(const UserRecord& user, const user_format::Field& field);

}  // namespace quorvel
