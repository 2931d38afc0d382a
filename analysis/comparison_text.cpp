/*
 * Builds short text pieces from the session that the analysis screens place into their heading
 * lines; each function reads the session and changes nothing.
 */
#include "analysis/comparison_text.h"

#include <cctype>

#include "analysis/nutrient_table.h"
#include "records/fixed_text.h"
#include "records/number_picture.h"

namespace quorvel {

std::string valuedFoodName(const Session& s) {
  const DietState& diet = s.Diet;
  const int food = diet.SelectedFoodNumber;
  // True only when exactly one line was added after loading, as happens when one food is being
  // valued.
  const bool oneMore = static_cast<int>(diet.DietLines.size()) == diet.LoadedLineCount + 1;
  // Food number 0 and any number past the end of the food table are refused, so the index below
  // stays in range.
  if (!oneMore || food < 1 || food >= static_cast<int>(s.Food.FoodTable.size())) {
    return "Foods Changed";
  }
  std::string name =
      trimBlanks(s.Food.FoodTable[static_cast<std::size_t>(food)].foodName.trimmed());
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

std::string yearsText(double wellDays, bool shortBelowTen) {
  // For example, 3650 days is 10.0 years, which uses the "#0.0" picture even when shortBelowTen is
  // set, because the short picture applies only below 10.
  const double years = wellDays / 365;
  return formatPicture(years, shortBelowTen && years < 10 ? "0.0" : "#0.0");
}

std::string proratedText(const Session& s) {
  return s.Diet.ProrateToAverage ? "Calories are Prorated" : "Calories not Prorated";
}

DietCompare shownComparison(const Session& s) {
  // Both checks are needed: the mode must be one that compares diets, and the first diet's columns
  // must already hold a forecast.
  if (!comparesDiets(s.DietCompareMode) || !s.Analysis.FirstFilled) return DietCompare::None;
  return s.DietCompareMode;
}

}  // namespace quorvel
