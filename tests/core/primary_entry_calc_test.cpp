#include "entry/primary_entry_calc.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

UserRecord person(const char* sex, int age, int weight, float height) {
  UserRecord user;
  user.sexCode.assign(sex);
  user.ageNow = static_cast<uint8_t>(age);
  user.weightLb = static_cast<int16_t>(weight);
  user.heightIn = height;
  return user;
}

TEST(PrimaryEntryCalc, BasalCalories) {
  struct Case {
    const char* sex;
    int age, weight;
    float height;
    std::optional<int16_t> expected;
  };
  const Case cases[] = {
      {"F", 40, 140, 64, 1034},  // Round(0.7 x Round(66 + 870.24 + 812.8 - 272)) = Round(1033.9)
      {"M", 40, 140, 64, 1477},       {"M", 50, 171, 70, 1678},  // Round(66 + 1062.936 + 889 - 340)
      {"F", 66, 100, 58, 682},  // 0.7 x Round(975.4) = 682.5 goes to the even 682
      {"F", 18, 20, 60, 581},   // 0.7 x Round(829.92)
      {"M", 40, 0, 64, std::nullopt}, {"F", 40, 140, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(entryBasalCalories(person(c.sex, c.age, c.weight, c.height)), c.expected)
        << c.sex << c.age << " " << c.weight;
  }
}

TEST(PrimaryEntryCalc, BodyWeightRule) {
  struct Case {
    int weight, age;
    bool accepted;
  };
  const Case cases[] = {
      {20, 18, true},  {1, 18, true},   {24, 18, true},   {0, 18, false},
      {-5, 18, false}, {20, 19, false}, {24, 60, false},  {25, 19, true},
      {0, 40, false},  {800, 40, true}, {801, 40, false}, {801, 18, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bodyWeightAccepted(c.weight, c.age), c.accepted) << c.weight << " lb at " << c.age;
  }
}

TEST(PrimaryEntryCalc, HeightInFeetAndInches) {
  EXPECT_FLOAT_EQ(heightFromFeetInches(6, 0.5), 72.5f);
  EXPECT_FLOAT_EQ(heightFromFeetInches(5, 11), 71.0f);
  struct Case {
    float height;
    int feet;
    float inches;
  };
  for (const Case& c : {Case{72.5f, 6, 0.5f}, Case{71, 5, 11}, Case{72, 6, 0}, Case{11, 0, 11}}) {
    const FeetInches split = splitHeight(c.height);
    EXPECT_EQ(split.feet, c.feet) << c.height;
    EXPECT_FLOAT_EQ(split.inches, c.inches) << c.height;
  }
}

TEST(PrimaryEntryCalc, SmokingCodes) {
  UserRecord user = person("M", 45, 180, 70);
  user.cigarettesPerDay = 20;
  struct Case {
    uint8_t stopped;
    bool current;
  };
  for (const Case& c : {Case{120, true}, Case{110, true}, Case{46, true}, Case{45, false},
                        Case{40, false}, Case{0, false}}) {
    user.ageStoppedSmoking = c.stopped;
    EXPECT_EQ(isCurrentSmoker(user), c.current) << int{c.stopped};
  }
  user.ageStoppedSmoking = 120;
  user.cigarettesPerDay = 0;
  EXPECT_FALSE(isCurrentSmoker(user));
  EXPECT_TRUE(isStillSmokingCode(120));
  EXPECT_TRUE(isStillSmokingCode(110));
  EXPECT_FALSE(isStillSmokingCode(100));
}

}  // namespace
}  // namespace quorvel
