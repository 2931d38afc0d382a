// The daily supplements a user record holds.
#pragma once

#include "records/user_record.h"

namespace quorvel {

// True when any supplement amount of the record is above 0.
bool recordHasSupplements(const UserRecord& user);

}  // namespace quorvel
