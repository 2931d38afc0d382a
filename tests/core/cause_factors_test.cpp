// Which causes a multiplier moves: one multiplier doubled, every other at 1.
#include "engine/cause_factors.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace quorvel {
namespace {

using M = Multipliers;

std::set<int> causesMoved(float M::*member, const CauseConditions& conditions) {
  Multipliers m;
  m.*member = 2;
  std::set<int> moved;
  for (int c = 0; c <= kLastCause + 1; ++c) {
    const double product = causeProduct(m, c, conditions);
    if (product != 1) {
      EXPECT_DOUBLE_EQ(product, 2) << c;
      moved.insert(c);
    }
  }
  return moved;
}

TEST(CauseFactors, EachMultiplierMovesItsCausesOnly) {
  const CauseConditions man{};
  const CauseConditions woman{.female = true};
  const CauseConditions hadHeartAttack{.ownHeartDiseaseOrStroke = true};
  const CauseConditions heavySmoker{.aspirinForSmokersLungs = true};
  struct Case {
    const char* name;
    float M::*member;
    CauseConditions conditions;
    std::set<int> causes;
  };
  using namespace cause;
  const Case cases[] = {
      {"diet cholesterol", &M::DietCholMult, man, {kHeartDisease, kStroke}},
      {"family, heart", &M::FamilyCardioMult, man, {kHeartDisease, kStroke}},
      {"family, heart, after one's own", &M::FamilyCardioMult, hadHeartAttack, {}},
      {"aspirin, man",
       &M::AspirinCancerMult,
       man,
       {kColorectalCancer, kProstateOrGenitalCancer, kOtherCancer}},
      {"aspirin, woman", &M::AspirinCancerMult, woman, {kColorectalCancer, kOtherCancer}},
      {"aspirin, heavy smoker",
       &M::AspirinCancerMult,
       heavySmoker,
       {kLungCancer, kColorectalCancer, kProstateOrGenitalCancer, kOtherCancer}},
      {"exams, man",
       &M::ExamMult,
       man,
       {kHeartDisease, kStroke, kProstateOrGenitalCancer, kOtherCancer, kAllOtherDisease}},
      {"exams, woman",
       &M::ExamMult,
       woman,
       {kHeartDisease, kStroke, kBreastCancer, kOtherCancer, kAllOtherDisease}},
      {"hormones, woman", &M::HormoneHeartMult, woman, {kHeartDisease}},
      {"hormones, man", &M::HormoneHeartMult, man, {}},
      {"baldness, man", &M::BaldnessMult, man, {kHeartDisease}},
      {"body mass, other",
       &M::BmiOtherMult,
       man,
       {kAllOtherDisease, kMotorVehicle, kOtherAccidents}},
      {"macular diet", &M::MacularDiet, man, {kMacularDegeneration}},
      {"arthritis fitness", &M::FitnessArthritisMult, man, {kArthritis}},
  };
  for (const Case& c : cases) EXPECT_EQ(causesMoved(c.member, c.conditions), c.causes) << c.name;
}

// The diet products take the diet multipliers only, of the person's sex.
TEST(CauseFactors, DietProductsTakeTheDietMultipliersOnly) {
  Multipliers m;
  m.ZincProstateMult = 2;   // diet, men
  m.FitnessCancerMult = 3;  // not diet
  m.AntioxCancerMult = 5;   // diet, every cancer
  EXPECT_DOUBLE_EQ(dietProduct(m, cause::kProstateOrGenitalCancer, false), 10);
  EXPECT_DOUBLE_EQ(dietProduct(m, cause::kProstateOrGenitalCancer, true), 5);
  EXPECT_DOUBLE_EQ(causeProduct(m, cause::kProstateOrGenitalCancer, {}), 30);
  EXPECT_DOUBLE_EQ(dietProduct(m, cause::kFluPneumonia, false), 1);
}

// The yearly form (all causes at once, shared family parts, factors that do
// not act as exact 1s) gives the table's ordered products bit for bit, under
// every combination of conditions, or the forecasts would drift.
TEST(CauseFactors, AllCausesAtOnceEqualEachCauseToTheBit) {
  std::mt19937 random(20261214);
  std::uniform_real_distribution<float> ratio(0.3f, 3.0f);
  for (int trial = 0; trial < 50; ++trial) {
    Multipliers m;
    for (int c = 1; c <= kLastCause; ++c) {
      for (const CauseFactor& f : causeFactors(c)) m.*f.member = ratio(random);
    }
    for (int index = 0; index < 8; ++index) {
      const CauseConditions conditions{.female = (index & 1) != 0,
                                       .ownHeartDiseaseOrStroke = (index & 2) != 0,
                                       .aspirinForSmokersLungs = (index & 4) != 0};
      PerCause<double> products{};
      causeProducts(m, conditions, products);
      for (int c = 1; c <= kLastCause; ++c) {
        ASSERT_EQ(products[c], causeProduct(m, c, conditions)) << "cause " << c << ", " << index;
      }
    }
  }
}

}  // namespace
}  // namespace quorvel
