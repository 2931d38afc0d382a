#include "engine/blood_pressure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>

#include "shell/session.h"

namespace quorvel {
namespace {

TEST(BloodPressure, AveragePressuresByAgeAndSex) {
  struct Case {
    int age;
    bool female;
    double systolic;
    double diastolic;
  };
  for (const Case& c : {Case{50, true, 124.5, 75.5}, Case{50, false, 134.52, 79.25},
                        Case{1, true, 100.392, 58.35}, Case{110, true, 150, 90},  // both capped
                        Case{110, false, 150, 90}}) {
    SCOPED_TRACE(c.age);
    EXPECT_NEAR(averageSystolic(c.age, c.female), c.systolic, 1e-9);
    EXPECT_NEAR(averageDiastolic(c.age, c.female), c.diastolic, 1e-9);
  }
}

TEST(BloodPressure, RiskFunctionsFloorsCapsAndShifts) {
  // Low pressures count as 110 / 67; the risks are capped at 7.5 / 5.
  EXPECT_DOUBLE_EQ(systolicRisk(100), systolicRisk(110));
  EXPECT_DOUBLE_EQ(diastolicRisk(60), diastolicRisk(67));
  EXPECT_NEAR(systolicRisk(110), std::exp(-0.226), 1e-12);
  EXPECT_DOUBLE_EQ(systolicRisk(250), 7.5);
  EXPECT_DOUBLE_EQ(diastolicRisk(130), 5);
  EXPECT_LT(diastolicRisk(120), 5);

  // Without a diet the sodium excess is -2500: the systolic pressure is
  // lowered by 0.0775 x (x - 100); the diastolic one does not move.
  const PressureShift noDiet{-2500, -10, false};
  EXPECT_NEAR(systolicRisk(124.5, noDiet), systolicRisk(124.5 - 0.0775 * 24.5), 1e-12);
  EXPECT_DOUBLE_EQ(diastolicRisk(80, noDiet), diastolicRisk(80));
  // With a diet both move; a fat-fiber balance of 11 takes 10 % off the excess over 110 / 67.
  EXPECT_NEAR(diastolicRisk(80, {1000, -10, true}), diastolicRisk(80 + 1000 * 0.000025 * 20),
              1e-12);
  EXPECT_NEAR(systolicRisk(150, {0, 11, true}), systolicRisk(146), 1e-12);
  EXPECT_NEAR(diastolicRisk(87, {0, 11, true}), diastolicRisk(85), 1e-12);
  // A balance of 0 or less changes nothing.
  EXPECT_DOUBLE_EQ(systolicRisk(150, {0, 0, true}), systolicRisk(150));
}

TEST(BloodPressure, DietMultiplierFormulas) {
  // Sodium exactly at the limit: 1 / k; the stroke multiplier is its 1.4th power.
  EXPECT_NEAR(sodiumHeartMultiplier(124.5, 0, true), 1 / 0.9943, 1e-12);
  EXPECT_NEAR(sodiumHeartMultiplier(134.5, 0, false), 1 / 1.0428, 1e-12);
  EXPECT_LT(sodiumHeartMultiplier(124.5, -2500, true), 1 / 0.9943);
  for (const auto& [systolic, excess, female] : {std::tuple{124.5, 0, true},
                                                 {150.0, 1200, false},
                                                 {110.0, -2500, true},
                                                 {180.0, 4000, true}}) {
    const double heart = sodiumHeartMultiplier(systolic, excess, female);
    EXPECT_NEAR(sodiumStrokeMultiplier(systolic, excess, female), std::pow(heart, 1.4),
                1e-14 * std::pow(heart, 1.4))
        << systolic << " " << excess;
  }
  // Potassium at 2185 mg is neutral; amounts outside 1000..4500 count as the limits.
  EXPECT_NEAR(potassiumStrokeMultiplier(2185, 124.5, 75.5, true), 1 / 1.0624, 1e-12);
  EXPECT_DOUBLE_EQ(potassiumStrokeMultiplier(0, 124.5, 75.5, false),
                   potassiumStrokeMultiplier(1000, 124.5, 75.5, false));
  EXPECT_DOUBLE_EQ(potassiumStrokeMultiplier(9000, 124.5, 75.5, false),
                   potassiumStrokeMultiplier(4500, 124.5, 75.5, false));
  EXPECT_LT(potassiumStrokeMultiplier(4500, 124.5, 75.5, false), 1);
}

TEST(BloodPressure, KidneyMultipliers) {
  // 40 % of the diabetes body-mass base (0.8501 for a woman of BMI 24).
  EXPECT_NEAR(bmiKidneyMultiplier(0.8501, true), (0.4 * 0.8501 + 0.6) / 0.9847, 1e-12);
  EXPECT_NEAR(bmiKidneyMultiplier(0.636, false), 0.4 * 0.636 + 0.6, 1e-12);
  EXPECT_NEAR(bpKidneyMultiplier(1, true), 1 / 0.9981, 1e-12);
  EXPECT_NEAR(bpKidneyMultiplier(2, false), 1.25 / 1.00167, 1e-12);
}

// The steps on a session, as the forecast runs them.
class BloodPressureSteps : public ::testing::Test {
 protected:
  void start(bool female, int ageNow) {
    session.IsFemale = female ? 1 : 0;
    session.CurrentUser.ageNow = static_cast<uint8_t>(ageNow);
    session.WorkingUser = session.CurrentUser;
    fillAverageBloodPressure(at(1));
    computeBpDeviations(at(1), true);
  }
  StepContext at(int age) { return StepContext{session, *engine, age}; }
  const BloodPressureState& bp() const { return engine->BloodPressure; }

  ForecastScope session;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
};

TEST_F(BloodPressureSteps, AverageWomanOnAverageSodiumHasTheScaledMultiplier) {
  start(true, 50);
  engine->SelectedFood.sodiumMg = 2500;
  engine->SelectedFood.calories = 2000;
  engine->Cholesterol.FatCholChange = 0;  // z = -10: no fat-fiber shift
  for (int age = 18; age <= 51; ++age) {
    sodiumStep(at(age));
    bloodPressureStep(at(age));
  }
  EXPECT_EQ(bp().SodiumExcess, 0);
  EXPECT_NEAR(engine->Mult.SodiumHeartMult, 1 / 0.9943, 1e-6);
  bloodPressureStep(at(50));
  EXPECT_FLOAT_EQ(bp().YearSystolic, 124.5f);
  EXPECT_FLOAT_EQ(bp().YearDiastolic, 75.5f);
  EXPECT_NEAR(engine->Mult.BpMult, 1.00986, 0.00001);
  EXPECT_NEAR(engine->Mult.BpHeartMult, 1.00986, 0.00001);  // taken at 51
  kidneyStep(at(50));
  EXPECT_NEAR(engine->Mult.BpKidneyMult, (0.75 + 0.25 * 1.00986) / 0.9981, 0.00001);
}

TEST_F(BloodPressureSteps, DeviationsGrowTowardThePresentAge) {
  session.CurrentUser.systolicBP = 150;
  session.CurrentUser.diastolicBP = 95;
  start(false, 40);
  const double sysDev = 150 - averageSystolic(40, false);
  const double diaDev = 95 - averageDiastolic(40, false);
  EXPECT_NEAR(bp().SystolicDeviation, sysDev, 1e-4);
  struct Case {
    int age;
    double share;
  };
  for (const Case& c : {Case{20, 0.5}, Case{30, 0.75}, Case{40, 1}, Case{60, 1}}) {
    SCOPED_TRACE(c.age);
    bloodPressureStep(at(c.age));
    EXPECT_NEAR(bp().YearSystolic, averageSystolic(c.age, false) + c.share * sysDev, 1e-3);
    EXPECT_NEAR(bp().YearDiastolic, averageDiastolic(c.age, false) + c.share * diaDev, 1e-3);
  }
  // A fitness surplus moves both pressures.
  engine->FitnessSurplus = 10;
  bloodPressureStep(at(60));
  EXPECT_NEAR(bp().YearSystolic, averageSystolic(60, false) + sysDev + 2.38, 1e-3);
}

TEST_F(BloodPressureSteps, GoodHabitsPressureIsAtMostTheAverageAfterThePresentAge) {
  session.CurrentUser.systolicBP = 170;
  start(true, 60);
  setGoodHabitsBpDeviations(at(61), 0, 0);
  EXPECT_NEAR(bp().SystolicDeviation, 130 - averageSystolic(60, true), 1e-4);
  EXPECT_EQ(bp().DiastolicDeviation, 0);  // not entered: her average of 79, below 80, stays
  engine->GoodHabitsPassDone = 1;
  bloodPressureStep(at(61));
  EXPECT_LE(bp().YearSystolic, averageSystolic(61, true) + 1e-4);
  EXPECT_LE(bp().YearDiastolic, averageDiastolic(61, true) + 1e-4);
  EXPECT_FLOAT_EQ(engine->Mult.BpHeartMult, engine->Mult.BpMult);
}

TEST_F(BloodPressureSteps, GoodHabitsKeepALowerPressureAndItsFitness) {
  session.CurrentUser.systolicBP = 100;
  session.CurrentUser.diastolicBP = 95;
  start(true, 60);
  const double ownSystolic = 100 - averageSystolic(60, true);
  // Fitness 0 in pass 1, 10 in the good-habits pass (0.238 and 0.138 mm Hg a point).
  setGoodHabitsBpDeviations(at(61), 0, 10);
  EXPECT_NEAR(bp().SystolicDeviation, ownSystolic - 2.38, 1e-4);
  EXPECT_NEAR(bp().DiastolicDeviation, 80 - averageDiastolic(60, true), 1e-4);
}

TEST_F(BloodPressureSteps, PressureBeforeATreatmentPeriodIsHigher) {
  session.CurrentUser.systolicBP = 140;
  session.CurrentUser.bpExtraYears = 10;
  start(false, 50);
  EXPECT_NEAR(bp().PreSystolicDeviation, bp().SystolicDeviation + 20, 1e-4);
  bloodPressureStep(at(30));  // before 50 - 10: a share 30 / 50 of the higher deviation
  EXPECT_NEAR(bp().YearSystolic, averageSystolic(30, false) + 0.6 * bp().PreSystolicDeviation,
              1e-3);
  bloodPressureStep(at(45));  // the treated years carry the deviation in full
  EXPECT_NEAR(bp().YearSystolic, averageSystolic(45, false) + bp().SystolicDeviation, 1e-3);
}

TEST_F(BloodPressureSteps, SodiumOfALaterPassStartsFromThePressureAtThePresentAge) {
  session.CurrentUser.systolicBP = 160;
  start(false, 50);
  engine->SelectedFood.sodiumMg = 4500;
  bloodPressureStep(at(50));  // the full forecast's present age
  const float atNow = bp().YearSystolic;
  bloodPressureStep(at(90));  // the last year of pass 1
  engine->PassFirstAge = 51;
  sodiumStep(at(51));
  EXPECT_EQ(bp().SodiumExcess, 2000);
  EXPECT_NEAR(engine->Mult.SodiumHeartMult, sodiumHeartMultiplier(atNow, 2000, false), 1e-6);
  EXPECT_NEAR(engine->Mult.SodiumStrokeMult, std::pow(engine->Mult.SodiumHeartMult, 1.4), 1e-6);
}

}  // namespace
}  // namespace quorvel
