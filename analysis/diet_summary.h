// The diet summary of actions: from the diet's day totals, the foods of the
// diet to cut down for weight, saturated fat, trans fat, sodium and glycemic
// load, the nutrients that fall short with foods that supply them, and the
// supplements usually recommended; as the summary screen lists it and as it
// prints.
//
// Reads DietTotals (fat members in percent of calories), WeeklyWeightChange,
// DietCalories, AverageCalories, the antioxidant index of the last forecast,
// the supplements of CurrentUser and the daily needs of Body. Texts are
// Windows-1252.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/session.h"
#include "views/nutrient_sort.h"

namespace quorvel {

// The concerns whose top foods the summary names, in column order, with the
// nutrient-sort measure that finds them.
struct DietSummaryConcern {
  const char* title;
  int measure;
};
inline constexpr std::array<DietSummaryConcern, 5> kDietSummaryConcerns = {{
    {"Weight Change", kWeightChangeMeasure},
    {"Saturated Fat", kSatFatMeasure},
    {"Glycemic Load", kGlycemicLoadMeasure},
    {"Trans Fat", kTransFatMeasure},
    {"Sodium", kSodiumMeasure},
}};

// One column per concern: row 0 its title, rows 1 to 3 the diet's three foods
// highest in it (26 characters each; empty where the diet has fewer foods
// with an amount of it).
using DietSummaryTopFoods = std::array<std::array<std::string, 4>, kDietSummaryConcerns.size()>;
DietSummaryTopFoods dietSummaryTopFoods(const Session& session);

// Printer font sizes in points.
inline constexpr int kSummaryHeadingPoints = 12;
inline constexpr int kSummaryTitlePoints = 11;
inline constexpr int kSummaryTextPoints = 9;

// The summary's list as the screen shows it.
std::vector<std::string> dietSummaryLines(Session& session);

// The printed summary: a heading naming the person, the diet and the
// baseline Well-Days, then the list with the printer's spacing; each line's
// font size in `points`.
struct DietSummaryPrintout {
  std::vector<std::string> lines;
  std::vector<int> points;
};
DietSummaryPrintout dietSummaryPrintout(const Session& session);

}  // namespace quorvel
