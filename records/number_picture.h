// Display pictures for numbers, such as "####", "#0.0", "##,###" or "0.0##".
//
// In a picture "#" is a digit shown only when needed, "0" a digit always shown, "." the decimal
// point and "," (between integer digits) asks for thousands grouping. The value is rounded half
// away from zero to the largest number of decimals the picture allows.
//
//  - Integer digits: every digit placeholder from the leftmost "0" of the integer part up to the
//    point is always shown ("#0" shows at least one digit, "0##" at least three). An integer
//    part of "#" only shows nothing for a value that rounds below 1: ".50" for 0.5 with "#.00",
//    an empty text for 0 with "###". A value with more integer digits than the picture shows
//    them all (1234567 with "##,###" gives "1,234,567").
//  - Decimals: up to the number of placeholders after the point; trailing zeros are dropped
//    down to the last "0" placeholder ("0.0##": 0.1 -> "0.1", 1.2345 -> "1.235"; "#.#0" always
//    shows two). The point is written only when a decimal follows it ("#.##": 2 -> "2").
//  - Rounding uses the value's decimal form at 15 significant digits (7 for single precision),
//    so 2.675 with "0.00" gives "2.68" as the printed value suggests, and 100 x 0.145 (which is
//    14.499999999999998 in binary) with "##" gives "15".
//  - Negative values get "-" just before the first digit, after any leading literal text; a
//    value that rounds to zero has no sign. NaN and infinities are formatted as 0.
//  - Any other character (blanks, "%", "$", ...) is copied as it is: those before the first
//    placeholder in front of the number, all others after it. "%" does not scale the value.
//  - A picture without digit placeholders (an empty one, say) gives the number in its plain
//    shortest form without the leading blank, and its literal text is ignored.
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

std::string formatPicture(double value, std::string_view picture);

// The same for a single-precision member, rounding from its 7-significant-digit form (a Single
// holding 2.675 gives "2.68" with "0.00").
std::string formatPictureSingle(float value, std::string_view picture);

}  // namespace quorvel
