// The guidance texts of the nutrients-by-meal screens: what the figures of
// each screen mean and the public guidance behind the targets. Each text is
// paragraphs separated by an empty line, one paragraph a line, plain ASCII.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// Calories and weight, fats, omega-3 fats, diet cholesterol, fiber and the
// glycemic load.
std::string_view fatsGuidanceText();
// Why more than the older allowances, beta-carotene and vitamin A, vitamins C
// and E, the four antioxidants together, folic acid with vitamins B6 and B12.
std::string_view vitaminGuidanceText();
// Sodium, potassium, calcium, magnesium, zinc and selenium; targets for an
// average person.
std::string_view mineralGuidanceText();

// Characters a printed line holds at 11 points on a letter or A4 page.
inline constexpr std::size_t kGuidancePrintWidth = 76;

// The text as printed lines: each paragraph wrapped at word breaks to at most
// `width` characters (a longer word stands alone on its line), the empty
// lines between paragraphs kept.
std::vector<std::string> guidancePrintLines(std::string_view text,
                                            std::size_t width = kGuidancePrintWidth);

}  // namespace quorvel
