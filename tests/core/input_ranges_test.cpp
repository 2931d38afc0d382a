// Each number the forecast reads, at either end of its plausible range, gives
// a sound forecast; just outside, a message naming the entry and its screen.
#include "engine/input_ranges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/engine.h"
#include "records/user_record_format.h"
#include "test_helpers.h"

namespace quorvel {
namespace {

class InputRanges : public ::testing::Test {
 protected:
  InputRanges() {
    testing::installRateTables(folder.path());
    session.DataFolder = folder.path();
    session.ShippedFolder = folder.path();
    session.CurrentUserNumber = 1;
    session.AverageCalories = 2500;
  }

  // Sets the member of `range` to `value`; false when its type cannot hold it.
  static bool set(UserRecord& user, const InputRange& range, double value) {
    const user_format::Field* field = user_format::findField(range.field);
    return field != nullptr && layout::setFromText(user, *field, std::to_string(value)).ok();
  }

  ForecastOutcome run(const UserRecord& user) {
    session = Session{};
    session.DataFolder = folder.path();
    session.ShippedFolder = folder.path();
    session.CurrentUserNumber = 1;
    session.AverageCalories = 2500;
    session.CurrentUser = user;
    return testing::calclife(session, *engine, {}, ui);
  }

  // A forecast that ends with results a person can read: finite, within a life.
  void expectSound(const ForecastOutcome& outcome, const UserRecord& user,
                   const std::string& what) {
    ASSERT_NE(outcome.end, ForecastEnd::Failed) << what << ": " << outcome.status.message();
    if (!outcome.hasResults()) return;  // refused for another reason (no year left at 110)
    EXPECT_TRUE(std::isfinite(engine->WellDaysNow)) << what;
    EXPECT_GE(engine->WellDaysNow, 0) << what;
    EXPECT_LE(engine->WellDaysNow, (111 - user.ageNow) * 366.0) << what;
    EXPECT_GE(engine->MedianDeathAge, user.ageNow) << what;
    EXPECT_LE(engine->MedianDeathAge, 110.5) << what;
  }

  testing::TempFolder folder;
  Session session;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  ui::ScriptedUi ui;
};

TEST_F(InputRanges, EveryMemberNamesAFieldOfTheRecord) {
  for (const InputRange& range : inputRanges()) {
    EXPECT_NE(user_format::findField(range.field), nullptr) << range.field;
  }
}

TEST_F(InputRanges, BothEndsGiveASoundForecastAndJustOutsideIsRefused) {
  for (const InputRange& range : inputRanges()) {
    for (const double value : {range.lowest, range.highest}) {
      UserRecord user = testing::forecastPerson("F", 50);
      ASSERT_TRUE(set(user, range, value)) << range.field;
      expectSound(run(user), user, std::string(range.field) + " at " + std::to_string(value));
    }
    for (const double value : {range.lowest - 1, range.highest + 1}) {
      UserRecord user = testing::forecastPerson("F", 50);
      // 0 is "not entered", with its own message; some types cannot hold the value.
      if (value == 0 || !set(user, range, value)) continue;
      const ForecastOutcome outcome = run(user);
      EXPECT_EQ(outcome.end, ForecastEnd::Failed) << range.field << " at " << value;
      const std::string& message = outcome.status.message();
      EXPECT_NE(message.find(std::string("The ") + range.what + " of "), std::string::npos)
          << message;
      EXPECT_NE(message.find(range.screen), std::string::npos) << message;
    }
  }
}

// Every number at its most harmful end at once still gives a readable forecast.
TEST_F(InputRanges, AllHighestAtOnceStaySound) {
  for (const char* sex : {"M", "F"}) {
    UserRecord user = testing::forecastPerson(sex, 50);
    for (const InputRange& range : inputRanges()) {
      if (range.field == "ageNow") continue;
      ASSERT_TRUE(set(user, range, range.highest)) << range.field;
    }
    expectSound(run(user), user, sex);
  }
}

}  // namespace
}  // namespace quorvel
