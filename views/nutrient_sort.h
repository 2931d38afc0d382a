// The nutrient sort's lists: the foods of the diet in use, or every food of
// the library, in decreasing order of one of 24 measures (nutrients, the
// weight change a food brings and its antioxidant load), written as the
// sort screen lists them. Everything here works on copies: the diet in use
// is never changed by building, sorting or showing a list.
//
// Units: each measure in the unit of its FoodRecord member; omega-3 in mg of
// DHA+EPA equivalents, weight change in pounds a week, antioxidant load on
// the scale of antioxidantLoadOf (diet/diet_totals.h). Diet rows hold the
// amount the day's portions give, library rows the amount of one portion.
// Texts are Windows-1252.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diet/diet_state.h"
#include "diet/food_library.h"
#include "records/food_record.h"

namespace quorvel {

struct Session;

inline constexpr int kSortMeasureCount = 24;

// Measures other screens ask for by number.
inline constexpr int kSatFatMeasure = 1;
inline constexpr int kSodiumMeasure = 7;
inline constexpr int kCaloriesMeasure = 8;
inline constexpr int kLycopeneMeasure = 17;
inline constexpr int kOmega3Measure = 18;
inline constexpr int kGlycemicLoadMeasure = 19;
inline constexpr int kTransFatMeasure = 20;
inline constexpr int kWeightChangeMeasure = 21;
inline constexpr int kAntioxidantMeasure = 22;
inline constexpr int kBetaCaroteneMeasure = 23;

// Where the sort takes its foods from (NutrientSortChoice::SortSource).
inline constexpr int kSortDietFoods = 1;
inline constexpr int kSortLibraryFoods = 2;

// Width of a diet row's name: the 22-character line name and four blanks.
inline constexpr std::size_t kSortNameWidth = 26;

struct SortMeasure {
  int number;               // 1..24
  const char* caption;      // the sort screen's button
  const char* name;         // the FoodRecord member read, or omega3, weightChange, antioxidantLoad
  bool libraryWhole;        // library rows hold it rounded to a whole number (halves to even)
  const char* dietHeading;  // heading over the diet list after the button
  const char* libraryHeading;  // heading over the library list after the button
  // The heading a preparation of the screen shows instead; nullptr: the one above.
  const char* dietPreparedHeading;
  const char* libraryPreparedHeading;
};

// The 24 measures, measure n at index n - 1.
const std::array<SortMeasure, kSortMeasureCount>& sortMeasures();

// Measure `number`; a number outside 1..24 is taken as calories.
const SortMeasure& sortMeasure(int number);

// The measure whose name is `name`, letter case aside.
std::optional<int> sortMeasureByName(std::string_view name);

// The heading over the list: after a button, or (`prepared`) at a preparation.
std::string sortHeading(int measure, bool library, bool prepared);

// One row of a working list.
struct SortRow {
  int food = 0;              // record number in the library
  std::string name;          // diet: the line's name padded to 26; library: the food's name
  std::string portion;       // the food's portion text, trimmed
  float portionsPerDay = 0;  // diet rows: the line's portions per day
  std::array<float, kSortMeasureCount + 1> values{};  // entry n = measure n; entry 0 unused
};

// The diet's rows, built from a copy of the diet in use: repeated foods
// merged into their first line (across meals), every line's portions times
// ProrateFactor and divided by the days the diet covers (7 a week, times the
// weeks or days averaged).
std::vector<SortRow> dietSortRows(const Session& session);

// A row for every library food whose name begins with a character coded
// above 64, in library order, with the amounts of one portion.
std::vector<SortRow> librarySortRows(const FoodLibrary& library);

// Decreasing order of `measure`; rows of equal value keep their order.
void sortRows(std::vector<SortRow>& rows, int measure);

// A row as the list shows it.
struct SortLine {
  int food = 0;
  std::string name;          // trimmed
  std::string portion;       // the food's portion text, trimmed
  float portionsPerDay = 0;  // diet rows: as shown
  double value = 0;          // as shown
  std::string text;          // the list's line
};

// The diet list as shown, top row first: it stops at the first value below
// 0.01. Amounts of an averaged diet are per day of the average.
std::vector<SortLine> dietSortLines(const std::vector<SortRow>& sorted, const DietState& diet,
                                    int measure);

// The library list as shown: rows whose value is below 0.09 are left out.
std::vector<SortLine> librarySortLines(const std::vector<SortRow>& sorted, int measure);

// The list the sort shows for `source` (kSortDietFoods or kSortLibraryFoods)
// and `measure`, built from the session and sorted.
std::vector<SortLine> nutrientSortList(const Session& session, int source, int measure);

// The names of the first three rows of the diet list sorted by `measure`, as
// the list holds them (26 characters); an empty name for each row the list
// does not reach.
std::array<std::string, 3> topDietFoods(const Session& session, int measure);

}  // namespace quorvel
