#include "engine/cause_factors.h"

#include <array>
#include <span>
#include <vector>

namespace quorvel {
namespace {

using M = Multipliers;
using K = FactorKind;
using S = FactorSex;
using W = FactorWhen;
constexpr K D = K::kDiet;
constexpr K H = K::kHabit;

// Heart disease and stroke share cholesterol, lipids, fitness, body, stress,
// exams, gums, diabetes and family.
constexpr CauseFactor kCardiovascular[] = {
    {&M::CholGeneticMult},   {&M::TriglycerideMult},
    {&M::HdlMult},           {&M::FitnessHeartMult},
    {&M::BmiHeartMult},      {&M::StressMult},
    {&M::ExamMult},          {&M::PeriodontalMult},
    {&M::DiabetesHeartMult}, {&M::FamilyCardioMult, H, S::kAnyone, W::kNoOwnHeartDiseaseOrStroke},
};

// Heart disease adds blood pressure, height, alcohol, aspirin, sleep, CRP,
// hormones (women) or baldness (men), and the diet.
constexpr CauseFactor kHeart[] = {
    {&M::BpHeartMult},
    {&M::HeightHeartMult},
    {&M::AlcoholHeartMult},
    {&M::AspirinHeartMult},
    {&M::SleepHeartMult},
    {&M::CrpMult},
    {&M::HormoneHeartMult, H, S::kWomen},
    {&M::BaldnessMult, H, S::kMen},
    {&M::AntioxHeartMult, D},
    {&M::B6FolateMult, D},
    {&M::SodiumHeartMult, D},
    {&M::MagnesiumHeartMult, D},
    {&M::TransFatMult, D},
    {&M::Omega3HeartMult, D},
    {&M::GlycemicHeartMult, D},
    {&M::DietCholMult, D},
};

constexpr CauseFactor kStroke[] = {
    {&M::SleepStrokeMult},        {&M::HormoneStrokeMult, H, S::kWomen},
    {&M::DietCholMult, D},        {&M::GlycemicHeartMult, D},
    {&M::Omega3HeartMult, D},     {&M::AntioxHeartMult, D},
    {&M::PotassiumStrokeMult, D}, {&M::CalciumStrokeMult, D},
    {&M::SodiumStrokeMult, D},    {&M::B6FolateMult, D},
};

// Height, family, fitness and antioxidants act on every cancer.
constexpr CauseFactor kCancer[] = {
    {&M::HeightCancerMult},
    {&M::FamilyCancerMult},
    {&M::FitnessCancerMult},
    {&M::AntioxCancerMult, D},
};

constexpr CauseFactor kLungCancer[] = {
    {&M::AlcoholCancerMultA},
    {&M::LycopeneMult, D},
    {&M::SatFatCancerMult, D},
    {&M::AspirinCancerMult, H, S::kAnyone, W::kAspirinForSmokersLungs},
};

constexpr CauseFactor kDigestiveCancer[] = {
    {&M::AlcoholCancerMultA},
    {&M::LycopeneMult, D},
    {&M::SatFatCancerMult, D},
};

constexpr CauseFactor kBreastCancer[] = {
    {&M::AlcoholCancerMultE},
    {&M::BmiBreastMult},
    {&M::LycopeneMult, D},
    {&M::SatFatBreastMult, D},
    {&M::FiberCancerMult, D},
    {&M::ExamMult, H, S::kWomen},
    {&M::MenopauseMult, H, S::kWomen},
    {&M::MammogramMult, H, S::kWomen},
    {&M::HormoneBreastMult, H, S::kWomen},
    {&M::PillBreastMult, H, S::kWomen},
    {&M::ReproductiveMult, H, S::kWomen},
};

constexpr CauseFactor kColorectalCancer[] = {
    {&M::DiabetesColonMult},
    {&M::AspirinCancerMult},
    {&M::AlcoholCancerMultE},
    {&M::BmiColonMult},
    {&M::CalciumColonMult, D},
    {&M::FolateColonMult, D},
    {&M::LycopeneMult, D},
    {&M::SatFatColonMult, D},
    {&M::FiberCancerMult, D},
    {&M::HormoneColonMult, H, S::kWomen},
    {&M::PillColonMult, H, S::kWomen},
};

// Prostate cancer for men, cancer of the female genital organs for women.
constexpr CauseFactor kProstateOrGenitalCancer[] = {
    {&M::BmiProstateMult},
    {&M::DiabetesProstateMult},
    {&M::AlcoholCancerMultA},
    {&M::GlycemicGenitalMult, D},
    {&M::LycopeneMult, D},
    {&M::FiberCancerMult, D},
    {&M::SatFatProstateMult, D},
    {&M::DiabetesGenitalMult, H, S::kWomen},
    {&M::InternalExamMult, H, S::kWomen},
    {&M::HormoneGenitalMult, H, S::kWomen},
    {&M::PillGenitalMult, H, S::kWomen},
    {&M::AspirinCancerMult, H, S::kMen},
    {&M::ZincProstateMult, D, S::kMen},
    {&M::CalciumProstateMult, D, S::kMen},
    {&M::ExamMult, H, S::kMen},
};

constexpr CauseFactor kOtherCancer[] = {
    {&M::AspirinCancerMult},   {&M::ExamMult}, {&M::AlcoholCancerMultE}, {&M::BmiOtherCancerMult},
    {&M::SatFatCancerMult, D},
};

constexpr CauseFactor kRespiratory[] = {
    {&M::FitnessRespMult}, {&M::Omega3RespMult, D}, {&M::AntioxRespMult, D}};

constexpr CauseFactor kDiabetes[] = {
    {&M::FamilyDiabetesMult},       {&M::BpMult},
    {&M::AlcoholHeartMult},         {&M::FitnessDiabetesMult},
    {&M::BmiDiabetesMult},          {&M::SugarMult, D},
    {&M::MagnesiumDiabetesMult, D}, {&M::FiberDiabetesMult, D},
    {&M::GlycemicDiabetesMult, D},
};

constexpr CauseFactor kFlu[] = {{&M::FluMult}};

constexpr CauseFactor kKidney[] = {{&M::BpKidneyMult}, {&M::BmiKidneyMult}};

constexpr CauseFactor kDementia[] = {
    {&M::AlcoholHeartMult},      {&M::AspirinDementiaMult}, {&M::DiabetesDementiaMult},
    {&M::FamilyDementiaMult},    {&M::FitnessDementiaMult}, {&M::BmiDementiaMult},
    {&M::FolateDementiaMult, D}, {&M::AntioxHeartMult, D},  {&M::Omega3DementiaMult, D},
};

// Body size weighs arthritis and bone (BodySizeBoneMult, set each year).
constexpr CauseFactor kOsteoporosis[] = {
    {&M::CalciumBoneMult, D},
    {&M::AlcoholCancerMultA},
    {&M::FitnessBoneMult},
    {&M::BodySizeBoneMult},
    {&M::HormoneBoneMult, H, S::kWomen},
};

constexpr CauseFactor kAllOtherDisease[] = {
    {&M::AntioxHeartMult, D}, {&M::BmiOtherMult}, {&M::AlcoholOtherMult}, {&M::ExamMult}};

constexpr CauseFactor kMotorVehicle[] = {
    {&M::BmiOtherMult}, {&M::SmokingAccidentMult}, {&M::AlcoholAccidentMult}, {&M::DrivingMult}};

constexpr CauseFactor kOtherAccidents[] = {{&M::GoodAccidentMult},
                                           {&M::BmiOtherMult},
                                           {&M::SmokingAccidentMult},
                                           {&M::AlcoholAccidentMult}};

// Incidence only.
constexpr CauseFactor kArthritis[] = {{&M::FitnessArthritisMult}, {&M::BmiArthritisMult}};

// MacularDiet is the product of lutein, antioxidants, fat and omega-3.
constexpr CauseFactor kMacular[] = {
    {&M::MacularCholMult}, {&M::MacularHealth}, {&M::MacularDiet, D}};

// A cause's factors: those of its family (cardiovascular or cancer), then its own.
struct CauseList {
  std::span<const CauseFactor> family;
  std::span<const CauseFactor> own;
};

constexpr std::array<CauseList, kLastCause + 1> kByCause = {{
    {},
    {kCardiovascular, kHeart},
    {kCardiovascular, kStroke},
    {kCancer, kLungCancer},
    {kCancer, kDigestiveCancer},
    {kCancer, kBreastCancer},
    {kCancer, kColorectalCancer},
    {kCancer, kProstateOrGenitalCancer},
    {kCancer, kOtherCancer},
    {{}, kRespiratory},
    {{}, kDiabetes},
    {{}, kFlu},
    {{}, kKidney},
    {{}, kDementia},
    {{}, kOsteoporosis},
    {{}, kAllOtherDisease},
    {{}, kMotorVehicle},
    {{}, kOtherAccidents},
    {{}, kArthritis},
    {{}, kMacular},
}};

bool acts(const CauseFactor& f, const CauseConditions& c) {
  if (f.who == S::kWomen && !c.female) return false;
  if (f.who == S::kMen && c.female) return false;
  switch (f.when) {
    case W::kAlways:
      return true;
    case W::kNoOwnHeartDiseaseOrStroke:
      return !c.ownHeartDiseaseOrStroke;
    case W::kAspirinForSmokersLungs:
      return c.aspirinForSmokersLungs;
  }
  return true;
}

}  // namespace

std::vector<CauseFactor> causeFactors(int cause) {
  if (cause < 1 || cause > kLastCause) return {};
  const CauseList& list = kByCause[static_cast<std::size_t>(cause)];
  std::vector<CauseFactor> factors(list.family.begin(), list.family.end());
  factors.insert(factors.end(), list.own.begin(), list.own.end());
  return factors;
}

namespace {

template <class Keep>
double product(const Multipliers& m, int cause, Keep keep) {
  if (cause < 1 || cause > kLastCause) return 1;
  const CauseList& list = kByCause[static_cast<std::size_t>(cause)];
  double x = 1;
  for (const auto part : {list.family, list.own}) {
    for (const CauseFactor& f : part) {
      if (keep(f)) x *= m.*f.member;
    }
  }
  return x;
}

}  // namespace

namespace {

// The members whose product is causeProduct, for each cause and each of the 8
// combinations of conditions, in the order they multiply: worked out once, so
// that the yearly products (19 causes x 2 passes x up to 110 years) are plain
// loops of loads and multiplications, giving the same value bit for bit.
using MemberList = std::vector<float Multipliers::*>;
using ProductTable = std::array<std::array<MemberList, 8>, kLastCause + 1>;

int conditionIndex(const CauseConditions& c) {
  return (c.female ? 1 : 0) | (c.ownHeartDiseaseOrStroke ? 2 : 0) |
         (c.aspirinForSmokersLungs ? 4 : 0);
}

ProductTable buildProductTable() {
  ProductTable table;
  for (int cause = 1; cause <= kLastCause; ++cause) {
    for (int index = 0; index < 8; ++index) {
      const CauseConditions conditions{.female = (index & 1) != 0,
                                       .ownHeartDiseaseOrStroke = (index & 2) != 0,
                                       .aspirinForSmokersLungs = (index & 4) != 0};
      MemberList& members = table[static_cast<std::size_t>(cause)][static_cast<std::size_t>(index)];
      for (const CauseFactor& f : causeFactors(cause)) {
        if (acts(f, conditions)) members.push_back(f.member);
      }
    }
  }
  return table;
}

const ProductTable& productTable() {
  static const ProductTable table = buildProductTable();
  return table;
}

}  // namespace

double causeProduct(const Multipliers& m, int cause, const CauseConditions& conditions) {
  if (cause < 1 || cause > kLastCause) return 1;
  const MemberList& members = productTable()[static_cast<std::size_t>(cause)]
                                            [static_cast<std::size_t>(conditionIndex(conditions))];
  double x = 1;
  for (float Multipliers::*member : members) x *= m.*member;
  return x;
}

double dietProduct(const Multipliers& m, int cause, bool female) {
  const CauseConditions conditions{.female = female};
  return product(m, cause,
                 [&](const CauseFactor& f) { return f.kind == K::kDiet && acts(f, conditions); });
}

}  // namespace quorvel
