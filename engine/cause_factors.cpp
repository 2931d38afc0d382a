#include "engine/cause_factors.h"

#include <array>
#include <iterator>
#include <span>
#include <utility>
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

double causeProduct(const Multipliers& m, int cause, const CauseConditions& conditions) {
  return product(m, cause, [&](const CauseFactor& f) { return acts(f, conditions); });
}

namespace {

// The yearly products (19 causes x 2 passes x up to 110 years) unrolled at
// compile time from the same table: each cause's chain is a straight run of
// loads and multiplications with no branch, so the processor works on several
// causes at once. A factor that does not act under the year's conditions
// multiplies by exactly 1, and the family's part of a chain (the same first
// factors in the same order) is shared by its causes, so every product is the
// one causeProduct forms, bit for bit.
template <const CauseFactor& F>
float actingValue(const Multipliers& m, const CauseConditions& conditions) {
  if constexpr (F.who == S::kAnyone && F.when == W::kAlways) {
    return m.*F.member;
  } else {
    return acts(F, conditions) ? m.*F.member : 1.0f;
  }
}

template <const auto& List, std::size_t... I>
double chainOf(double x, const Multipliers& m, const CauseConditions& conditions,
               std::index_sequence<I...>) {
  ((x *= actingValue<List[I]>(m, conditions)), ...);
  return x;
}

template <const auto& List>
double chain(double x, const Multipliers& m, const CauseConditions& conditions) {
  return chainOf<List>(x, m, conditions, std::make_index_sequence<std::size(List)>{});
}

// Each cause's own list, by cause number, as the table of causes names it.
template <std::size_t C>
constexpr const auto& ownList() {
  if constexpr (C == cause::kHeartDisease)
    return kHeart;
  else if constexpr (C == cause::kStroke)
    return kStroke;
  else if constexpr (C == cause::kLungCancer)
    return kLungCancer;
  else if constexpr (C == cause::kDigestiveCancer)
    return kDigestiveCancer;
  else if constexpr (C == cause::kBreastCancer)
    return kBreastCancer;
  else if constexpr (C == cause::kColorectalCancer)
    return kColorectalCancer;
  else if constexpr (C == cause::kProstateOrGenitalCancer)
    return kProstateOrGenitalCancer;
  else if constexpr (C == cause::kOtherCancer)
    return kOtherCancer;
  else if constexpr (C == cause::kRespiratoryDisease)
    return kRespiratory;
  else if constexpr (C == cause::kDiabetes)
    return kDiabetes;
  else if constexpr (C == cause::kFluPneumonia)
    return kFlu;
  else if constexpr (C == cause::kKidneyDisease)
    return kKidney;
  else if constexpr (C == cause::kDementia)
    return kDementia;
  else if constexpr (C == cause::kOsteoporosis)
    return kOsteoporosis;
  else if constexpr (C == cause::kAllOtherDisease)
    return kAllOtherDisease;
  else if constexpr (C == cause::kMotorVehicle)
    return kMotorVehicle;
  else if constexpr (C == cause::kOtherAccidents)
    return kOtherAccidents;
  else if constexpr (C == cause::kArthritis)
    return kArthritis;
  else
    return kMacular;
}

// The lists above are those of the table of causes, in its order.
template <std::size_t... C>
constexpr bool listsMatchTable(std::index_sequence<C...>) {
  return ((kByCause[C + 1].own.data() == std::data(ownList<C + 1>()) &&
           kByCause[C + 1].own.size() == std::size(ownList<C + 1>())) &&
          ...);
}
static_assert(listsMatchTable(std::make_index_sequence<kLastCause>{}));

template <std::size_t C>
double familyStart(double cardiovascular, double cancer) {
  constexpr std::span<const CauseFactor> family = kByCause[C].family;
  if constexpr (family.data() == std::data(kCardiovascular)) {
    return cardiovascular;
  } else if constexpr (family.data() == std::data(kCancer)) {
    return cancer;
  } else {
    static_assert(family.empty(), "a family part is either cardiovascular or cancer");
    return 1;
  }
}

template <std::size_t... C>
void allProducts(const Multipliers& m, const CauseConditions& conditions, PerCause<double>& out,
                 std::index_sequence<C...>) {
  const double cardiovascular = chain<kCardiovascular>(1, m, conditions);
  const double cancer = chain<kCancer>(1, m, conditions);
  ((out[C + 1] =
        chain<ownList<C + 1>()>(familyStart<C + 1>(cardiovascular, cancer), m, conditions)),
   ...);
}

}  // namespace

void causeProducts(const Multipliers& m, const CauseConditions& conditions,
                   PerCause<double>& products) {
  products[0] = 1;
  allProducts(m, conditions, products, std::make_index_sequence<kLastCause>{});
}

double dietProduct(const Multipliers& m, int cause, bool female) {
  const CauseConditions conditions{.female = female};
  return product(m, cause,
                 [&](const CauseFactor& f) { return f.kind == K::kDiet && acts(f, conditions); });
}

}  // namespace quorvel
