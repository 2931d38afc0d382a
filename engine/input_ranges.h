// The plausible range of each number of a person's record that the forecast
// reads. The record's types allow far more (a Single height of 3.4e38 inches,
// a negative Integer supplement); the formulas are made for real people, and
// outside these ranges a multiplier would be extrapolated into nonsense. A
// forecast refuses a record with a value outside and names the entry to
// correct. The ranges are wide: no real person is turned away.
#pragma once

#include <span>
#include <string_view>

#include "records/status.h"
#include "records/user_record.h"

namespace quorvel {

struct InputRange {
  std::string_view field;  // the record member, by its name in the record's layout
  const char* what;        // as the message names it: "height"
  const char* unit;        // "inches"; empty for a count
  double lowest;           // both ends allowed
  double highest;
  const char* screen;  // where it is typed: "first entry screen"
};

// Every range, in the order the entry screens ask.
std::span<const InputRange> inputRanges();

// The member's value as a number.
double inputValue(const UserRecord& user, const InputRange& range);

// Ok, or the message for the first value outside its range.
Status checkInputRanges(const UserRecord& user);

}  // namespace quorvel
