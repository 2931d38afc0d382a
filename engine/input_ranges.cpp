#include "engine/input_ranges.h"

#include <array>
#include <cstdio>
#include <string>

#include "records/user_record_format.h"

namespace quorvel {

namespace {

constexpr const char* kFirst = "first entry screen";
constexpr const char* kHabits = "habits and other tests screen";
constexpr const char* kStress = "stress and motor vehicle screen";
constexpr const char* kFitness = "fitness screens";
constexpr const char* kSupplements = "supplement entries of the diet check screen";

const std::array<InputRange, 25> kRanges = {{
    {"ageNow", "present age", "years", 1, 110, kFirst},
    {"heightIn", "height", "inches", 36, 96, kFirst},  // 3 to 8 feet
    {"weightLb", "weight", "pounds", 40, 1000, kFirst},
    {"cigarettesPerDay", "cigarettes a day", "", 0, 100, kFirst},
    {"cigarsPipesPerDay", "cigars or pipes a day", "", 0, 100, kFirst},
    // Fitness as a percent of the average of the person's age and sex.
    {"testCfr", "fitness from tests", "percent", 0, 255, kFitness},
    {"exerciseCfr", "fitness from exercise", "percent", 0, 255, kFitness},
    {"cReactiveProtein", "C-reactive protein", "mg/l", 0, 500, kHabits},
    {"aspirinPerWeek", "aspirin tablets a week", "", 0, 100, kHabits},
    {"sleepHours", "hours of sleep", "", 0, 24, kHabits},
    {"cholGeneticFactorPct", "cholesterol genetic factor", "percent", 0, 1000, kHabits},
    {"milesPerYear", "thousands of miles driven a year", "", 0, 200, kStress},
    // Supplements: a day's dose, up to ten times the highest tolerable intake.
    {"suppBetaCaroteneIU", "beta carotene supplement", "IU", 0, 32767, kSupplements},
    {"suppVitaminB6Mg", "vitamin B6 supplement", "mg", 0, 1000, kSupplements},
    {"suppVitaminB12Mcg", "vitamin B12 supplement", "mcg", 0, 10000, kSupplements},
    {"suppVitaminCMg", "vitamin C supplement", "mg", 0, 20000, kSupplements},
    {"suppVitaminEIU", "vitamin E supplement", "IU", 0, 15000, kSupplements},
    {"suppCalciumMg", "calcium supplement", "mg", 0, 25000, kSupplements},
    {"suppMagnesiumMg", "magnesium supplement", "mg", 0, 3500, kSupplements},
    {"suppPotassiumMg", "potassium supplement", "mg", 0, 20000, kSupplements},
    {"suppFolicAcidMcg", "folic acid supplement", "mcg", 0, 10000, kSupplements},
    {"suppZincMg", "zinc supplement", "mg", 0, 400, kSupplements},
    {"suppSeleniumMcg", "selenium supplement", "mcg", 0, 4000, kSupplements},
    {"suppFishOilMg", "fish oil supplement", "mg", 0, 30000, kSupplements},
    {"suppLuteinMg", "lutein supplement", "mg", 0, 1000, kSupplements},
}};

// The record's field of each range, looked up by name once: every forecast
// checks all of them.
const std::array<const user_format::Field*, kRanges.size()>& rangeFields() {
  static const std::array<const user_format::Field*, kRanges.size()> fields = [] {
    std::array<const user_format::Field*, kRanges.size()> found{};
    for (std::size_t i = 0; i < kRanges.size(); ++i) {
      found[i] = user_format::findField(kRanges[i].field);
    }
    return found;
  }();
  return fields;
}

double fieldValue(const UserRecord& user, const user_format::Field* field) {
  if (field == nullptr) return 0;
  const layout::Value value = layout::valueOf(user, *field);
  if (const auto* whole = std::get_if<int64_t>(&value)) return static_cast<double>(*whole);
  if (const auto* number = std::get_if<double>(&value)) return *number;
  return 0;
}

}  // namespace

double inputValue(const UserRecord& user, const InputRange& range) {
  return fieldValue(user, user_format::findField(range.field));
}

std::span<const InputRange> inputRanges() {
  return kRanges;
}

Status checkInputRanges(const UserRecord& user) {
  for (std::size_t i = 0; i < kRanges.size(); ++i) {
    const InputRange& range = kRanges[i];
    const double value = fieldValue(user, rangeFields()[i]);
    if (value >= range.lowest && value <= range.highest) continue;
    char text[200];
    std::snprintf(text, sizeof text, "The %s of %g%s%s is outside %g to %g. ", range.what, value,
                  *range.unit ? " " : "", range.unit, range.lowest, range.highest);
    return Status::Error(std::string(text) + "Please correct it on the " + range.screen + ".");
  }
  return Status::Ok();
}

}  // namespace quorvel
