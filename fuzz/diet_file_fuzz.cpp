// A user's diet file "Dietuser1": the input is the whole file, 41-byte diet
// lines with no header. Every line is read with harmless values (portions
// finite and 0 or more, a finite date); then the diet choice lists the stored
// diets, and the highest daily and weekly diet, alone and as the average of
// every diet of its kind, are viewed and totalled as the command line's
// "--diet" hands them to a forecast. The totals a forecast takes are finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "diet/diet_file.h"
#include "diet/diet_lines.h"
#include "diet/diet_totals.h"
#include "diet/food_library.h"
#include "diet/stored_diets.h"
#include "fuzz/fuzz_support.h"
#include "records/food_record_format.h"
#include "records/record_layout.h"
#include "shell/session.h"

namespace quorvel::fuzz {
namespace {

constexpr int kUser = 1;

const std::filesystem::path& dataFolder() {
  static const std::filesystem::path folder = scratchSubfolder("data");
  return folder;
}

// The shipped food library, read once.
const FoodLibrary& shippedFoods() {
  static const FoodLibrary library = [] {
    FoodLibrary food;
    if (!loadFoodLibrary(QUORVEL_FUZZ_SHARE_DIR, food).ok() || food.FoodCount < 370) {
      broken("the shipped food library can be read");
    }
    buildDisplayNames(food);
    return food;
  }();
  return library;
}

void checkLines(const RecordFile& file, std::size_t size) {
  std::vector<DietLine> lines;
  check(readDietLines(file, lines).ok(), "a diet file within the limit can be read");
  check(static_cast<long>(lines.size()) == recordCountForLength(size, kDietLineSize),
        "every whole or partial line of the diet file is read");
  for (const DietLine& line : lines) {
    check(std::isfinite(line.portions) && line.portions >= 0,
          "portions read are finite and 0 or more");
    check(std::isfinite(line.entryDate), "a date read is finite");
  }
}

void checkTotals(const Session& session) {
  const ForecastDiet& diet = session.DietInUse;
  for (const food_format::Field& field : food_format::kFields) {
    std::visit(
        [&](auto member) {
          using T = std::decay_t<decltype(diet.DietTotals.*member)>;
          if constexpr (std::is_floating_point_v<T>) {
            check(std::isfinite(diet.DietTotals.*member), "the day's totals are finite");
          }
        },
        field.member);
  }
  check(std::isfinite(diet.DietDrinksPerWeek), "the drinks a week are finite");
  check(std::isfinite(session.Diet.AntioxidantLoad), "the antioxidant load is finite");
  check(std::isfinite(session.Diet.ProrateFactor), "the prorate factor is finite");
}

// Views the diets of the choice, then forms the totals a forecast takes.
void viewAndTotal(Session& session, const DietViewChoice& choice, bool prorate) {
  const DietViewResult viewed = viewDiets(session, choice);
  check(viewed.status.ok(), "a diet the file holds can be viewed");
  DietState& diet = session.Diet;
  check(diet.DietLines.size() <= static_cast<std::size_t>(kMaxDietLines),
        "a viewed diet holds at most 200 lines");
  for (const DietLine& line : diet.DietLines) {
    check(std::isfinite(line.portions) && line.portions >= 0,
          "a viewed diet's portions are finite and 0 or more");
  }
  if (diet.DietLines.empty()) return;
  calorieSummary(diet, session.Food, session.AverageCalories);
  fillLinePortions(diet);
  prepareDietTotals(session);
  takeDietForForecast(session, prorate, false);
  checkTotals(session);
}

void checkStoredDiets(std::size_t size) {
  Session session;
  session.DataFolder = dataFolder();
  session.ShippedFolder = QUORVEL_FUZZ_SHARE_DIR;
  session.Food = shippedFoods();
  session.UserFileNumber = kUser;
  UserRecord& user = session.CurrentUser;
  user.slotInUse = kUser;
  user.sexCode.assign("F");
  user.ageNow = 50;
  user.heightIn = 64;
  user.weightLb = 150;
  prepareDietChoice(session);
  check(loadDietFile(session).ok(), "the diet file can be loaded");
  const DietFileSummary summary = summarizeDietFile(session.Diet.DietFileLines);
  check(session.Diet.DailyDietCount == summary.daily.highest &&
            session.Diet.WeeklyDietCount == summary.weekly.highest,
        "the diet counts are the highest numbers in the file");
  check(summary.daily.highest <= kMaxDailyDietNumber &&
            summary.weekly.highest <= kMaxWeeklyDietNumber,
        "diet numbers fit their members");
  (void)dietStatusLine(DietKind::Daily, summary.daily);
  (void)dietStatusLine(DietKind::Weekly, summary.weekly);

  // The prorating alternates with the size, so both ways are tried over a corpus.
  const bool prorate = size % 2 == 1;
  if (summary.daily.highest > 0) {
    DietViewChoice one{.optionChosen = true};
    one.dailyNumber = static_cast<int16_t>(summary.daily.highest);
    viewAndTotal(session, one, prorate);
    DietViewChoice range{.optionChosen = true};
    range.dailyFirst = static_cast<int16_t>(summary.daily.lowest);
    range.dailyLast = static_cast<int16_t>(summary.daily.highest);
    viewAndTotal(session, range, !prorate);
  }
  if (summary.weekly.highest > 0) {
    DietViewChoice one{.optionChosen = true};
    one.weeklyNumber = static_cast<uint8_t>(summary.weekly.highest);
    viewAndTotal(session, one, prorate);
    DietViewChoice range{.optionChosen = true};
    range.weeklyFirst = static_cast<uint8_t>(summary.weekly.lowest);
    range.weeklyLast = static_cast<uint8_t>(summary.weekly.highest);
    viewAndTotal(session, range, !prorate);
  }
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorvel;
  if (size > fuzz::kMaxInputBytes) return 0;
  const RecordFile file = userDietFile(fuzz::dataFolder(), fuzz::kUser);
  fuzz::writeFile(file.path(), data, size);
  fuzz::checkLines(file, size);
  fuzz::checkStoredDiets(size);
  return 0;
}
