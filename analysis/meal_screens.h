// The lists of the three nutrients-by-meal screens (fats and calories by
// meal, key vitamins, key minerals): each compares the diet of the check
// screen with guidelines, row by row, and ends with a line of warning flags.
// The screens show exactly these lines in a fixed-pitch list, and the command
// line prints them.
//
// They read the meal totals of the diet (slot 5 the whole day), the average
// calories, the daily needs of the person's body size and the supplements of
// the record being edited (the trial in what-if mode). Amounts are per day in
// the units of the food record. Figures are right-aligned in fixed columns
// under their headings; one too wide for its column pushes the rest of its
// row to the right rather than running into its neighbour.
#pragma once

#include <string>
#include <vector>

#include "shell/session.h"

namespace quorvel {

// The fats screen: the column labels, a row per meal and the whole day, the
// flags, then the day's grams, its fat percents and its glycemic load and index.
std::vector<std::string> fatsScreenLines(Session& session);

// The vitamin screen: the headings, diet, supplement and total rows, the
// reference rows and the flags. First rounds the day's beta-carotene, vitamin
// C and folate in the meal totals to tens, in place, as the screen shows them.
std::vector<std::string> vitaminScreenLines(Session& session);

// The mineral screen: the heading, diet, supplement and total rows, the
// reference rows and the flags.
std::vector<std::string> mineralScreenLines(Session& session);

// The flags, each of fixed width for its column. A reference of 0 or less (a
// need not yet computed) gives a blank flag of the OK flag's width: there is
// nothing to judge by.
namespace meal_flags {
// " OK  ", " HIGH" above the average calories, "VHIGH" above 1.25 times it.
std::string calories(double dayCalories, double averageCalories);
// " OK  ", "HIGH " above 30 percent of calories, "VHIGH" above 37.5.
std::string fat(double fatPercent);
// " OK  ", "HIGH " above the limit, "VHIGH" above the limit + 40 mg.
std::string cholesterol(double cholesterolMg, double limitMg);
// "  OK", " LOW " below the need, "VLOW " below the need - 10 g.
std::string fiber(double fiberG, double needG);
// Beta-carotene, vitamins C, E, B6 and B12: " OK ", "LOW " below the need,
// "VLOW" below 0.6 times it.
std::string vitamin(double total, double need);
// " OK ", "LOW " below the need - 10 mcg, "VLOW" below 0.6 times the need.
std::string folicAcid(double totalMcg, double needMcg);
// " OK  ", "HIGH " above the limit, "VHIGH" more than 1000 mg above it.
std::string sodium(double dietMg, double limitMg);
// " OK  ", " LOW " below the need - 100 mg, "VLOW " below the need - 800.
std::string potassium(double totalMg, double needMg);
// " OK  ", " LOW " below the need - 100 mg, "VLOW " below the need - 400.
std::string calcium(double totalMg, double needMg);
// "  OK ", " LOW " below the need - 20 mg, "VLOW" below the need - 200.
std::string magnesium(double totalMg, double needMg);
// " OK  ", " LOW " below the need - 1 mg, "VLOW " below the need - 5.
std::string zinc(double totalMg, double needMg);
// "  OK  ", " LOW" below the need - 20 mcg, "VLOW" below the need - 70.
std::string selenium(double totalMcg, double needMcg);
}  // namespace meal_flags

}  // namespace quorvel
