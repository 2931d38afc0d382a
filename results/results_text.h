// The texts of the main results screen, built from the session and the
// finished forecast: the heading above the list, the lines of the list (main
// view or all causes), and the two Well-Days lines under it. Pure functions:
// the screen shows them, the command line prints them, tests compare them.
//
// Risks in the engine are fractions 0..1; every figure here is a percent
// (risk x 100) written with the number pictures of records/number_picture.h.
// The list is shown in a fixed-pitch font, so the blanks line up the columns.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/cause_arrays.h"

namespace quorvel {

struct Session;
struct Engine;

inline constexpr const char* kResultsWindowTitle = "MAIN RESULTS from QUORVEL #3";
inline constexpr const char* kBeyondLifeExpectancy =
    "  Selected ages beyond life expectancy.  Reset ages to compute";
inline constexpr const char* kHadHeartDiseaseNote =
    "*Note: Had Heart Disease, risk is of a recurrence";
// Survival never fell below half by the end of the life table: the median
// death age, the lifetime risks and the Well-Days were taken at 110.
inline constexpr const char* kMedianAt110Note =
    "  Over half of these people are still alive at 110, where the forecast ends";
inline constexpr const char* kExcellentHabits = "Your present Habits are Exellent";

// The diet the results were computed with, as the heading names it. A range
// (first above 0) is a set of stored diets averaged together; all zeros when
// no stored diet was used.
struct DietHeading {
  int dailyDietNumber = 0;
  int weeklyDietNumber = 0;
  int dailyRangeFirst = 0;
  int dailyRangeLast = 0;
  int weeklyRangeFirst = 0;
  int weeklyRangeLast = 0;
  bool typicalDiet = false;  // the typical US diet, outside the demo
};

// The diet the results were computed with, as the diet screens left it.
DietHeading dietHeading(const Session& session);

// The order of the all-causes view (the shared SortMode of the results).
enum class ResultsSort : uint8_t { CauseOrder = 0, ByDisease = 1, ByDeath = 2 };

// Cause numbers in the order of display: entry 0 unused, entries 1..19 a
// permutation of 1..19.
using CauseOrder = std::array<int, kLastCause + 1>;

// The window title: plain, or naming the change for a forecast made in what-if mode.
std::string resultsWindowTitle(int ageNow, bool whatIf);

// The heading line above the list.
std::string resultsTitleLine(const Session& session, const DietHeading& diet);
// The diet part at the end of the title line ("with WEEKLY DIET No 2").
std::string dietTitle(const Session& session, const DietHeading& diet);

// The causes ordered for the all-causes view: by the chance of disease now
// (ByDisease) or of death now (ByDeath), largest first, equal values keeping
// cause order. The engine's arrays stay as they are: other views read them by
// cause number.
CauseOrder sortedCauses(const Engine& engine, ResultsSort sort);

// The list of the main view (three rows) or of the all-causes view.
struct ResultsList {
  std::vector<std::string> lines;
  // A serious illness already had: no outlook is computed, so the list ends
  // after its two lines and no Well-Days lines are shown.
  bool seriousIllness = false;
};
ResultsList resultsListLines(const Session& session, const Engine& engine, bool allCauses,
                             ResultsSort sort);

// The line under row 1 (cardiovascular) or row 3 (cancer) comparing the
// latest forecast's incidence risk with the first of the run; nothing when
// either is 0 or the change is below 1.01 percent.
std::optional<std::string> riskChangeLine(double firstRisk, double latestRisk, bool cancer);

// The two Well-Days lines under the list (main view).
struct WellDaysLines {
  std::string first;   // the Well-Days now, with the comparison with the baseline
  std::string second;  // what good habits might add
  // Well-Days now less the baseline, to the nearest day; nothing without a baseline.
  std::optional<int32_t> wellDaysChange;
};
// `baselineWellDays` 0 means no baseline yet; `ageAheadEdited` true after a
// changed age ahead, when the comparison is not meaningful.
WellDaysLines wellDaysLines(double wellDaysNow, int32_t wellDaysGood, int baselineWellDays,
                            bool ageAheadEdited, int ageNow);

// The baseline after a results display: kept, or the Well-Days now (to the
// nearest day, at most 32767) when there was none.
int32_t nextBaselineWellDays(int32_t baselineWellDays, double wellDaysNow);

// Everything the main view shows, top to bottom: the heading, the list and,
// unless a serious illness stops the display, the two Well-Days lines.
std::vector<std::string> mainResultsText(const Session& session, const Engine& engine,
                                         const DietHeading& diet);

}  // namespace quorvel
