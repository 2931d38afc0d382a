#include "engine/factor_table.h"

#include <algorithm>
#include <cmath>

#include "engine/cause_factors.h"
#include "engine/forecast_scope.h"
#include "records/number_picture.h"

namespace quorvel {
namespace {

using Rule = FactorRule;
using Sex = FactorSex;

// ---- Readers of single multipliers. ----

template <float Multipliers::*Member>
double mult(const FactorInputs& in) {
  return in.engine.Mult.*Member;
}

template <int Cause>
double smoking(const FactorInputs& in) {
  return in.engine.SmokingMult[Cause];
}

// Calcium and potassium act on heart disease and stroke: the heart entries
// take the cube root (0.33 power) of their multiplier. Below 0 counts as 0.
template <float Multipliers::*Member>
double cubeRoot(const FactorInputs& in) {
  return std::pow(std::max(0.0, static_cast<double>(in.engine.Mult.*Member)), 0.33);
}

// Values that no module computes yet (artery blockage from past factors,
// weight cycling, women's reproductive history for all causes): no effect.
double noEffect(const FactorInputs&) {
  return 1;
}

double nothing(const FactorInputs&) {
  return 0;
}

// The cholesterol risks of the saturated-fat and of the fiber change alone.
double satFatHeart(const FactorInputs& in) {
  return in.engine.Cholesterol.SatFatRiskRatio;
}
double fiberHeart(const FactorInputs& in) {
  return in.engine.Cholesterol.FiberRiskRatio;
}

// Chance, in percent, of having had colon cancer by the age the user had it.
double priorColonCancer(const FactorInputs& in) {
  return in.engine.ColonRiskThenPct;
}

// Family history of colon cancer; a user who has had it gains nothing there.
double colonFamily(const FactorInputs& in) {
  if (in.goodHabitsPass && in.scope.WorkingUser.colonCancerAge > 19) return 1;
  return in.engine.Mult.FamilyCancerMult;
}

// Family history of prostate cancer: 1 before a prostate cancer at 21 or later
// in the first pass; a user who has had it gains nothing there.
double prostateFamily(const FactorInputs& in) {
  const int hadAt = in.scope.WorkingUser.prostateCancerAge;
  if (!in.goodHabitsPass && hadAt < 21) return 1;
  if (in.goodHabitsPass && hadAt > 19) return 1;
  return in.engine.Mult.FamilyCancerMult;
}

bool female(const FactorInputs& in) {
  return in.scope.IsFemale != 0;
}

// The product of the diet multipliers the life table applies to the cause.
template <int Cause>
double diet(const FactorInputs& in) {
  return dietProduct(in.engine.Mult, Cause, female(in));
}

// ---- All causes: sums weighted by the causes' share of the disease burden. ----

double w(const FactorInputs& in, int c) {
  return in.engine.CauseWeight[c];
}
double hs(const FactorInputs& in) {
  return in.engine.HeartStrokeShare;
}
double cs(const FactorInputs& in) {
  return in.engine.CancerShare;
}

// The diet of the causes it acts on; osteoporosis through calcium, macular
// degeneration through MacularDiet.
double allDiet(const FactorInputs& in) {
  double sum = 0;
  for (const int c :
       {cause::kHeartDisease, cause::kStroke, cause::kLungCancer, cause::kDigestiveCancer,
        cause::kBreastCancer, cause::kColorectalCancer, cause::kProstateOrGenitalCancer,
        cause::kOtherCancer, cause::kRespiratoryDisease, cause::kDiabetes, cause::kOsteoporosis,
        cause::kMacularDegeneration}) {
    sum += w(in, c) * dietProduct(in.engine.Mult, c, female(in));
  }
  return sum;
}

double allExercise(const FactorInputs& in) {
  const Multipliers& m = in.engine.Mult;
  return hs(in) * m.FitnessHeartMult + cs(in) * m.FitnessCancerMult +
         w(in, cause::kDiabetes) * m.FitnessCancerMult +
         w(in, cause::kDementia) * m.FitnessDementiaMult +
         w(in, cause::kOsteoporosis) * m.FitnessBoneMult +
         w(in, cause::kArthritis) * m.FitnessArthritisMult +
         w(in, cause::kMacularDegeneration) * m.FitnessMacularMult;
}

// Smoking weighs 0.7 of its per-cause multipliers (heart disease for both
// heart and stroke; stroke itself is left out).
double allSmoking(const FactorInputs& in) {
  const auto& s = in.engine.SmokingMult;
  double sum = hs(in) * s[cause::kHeartDisease];
  for (int c = cause::kLungCancer; c <= kLastCause; ++c) sum += w(in, c) * s[c];
  return 0.7 * sum;
}

double allBodyWeight(const FactorInputs& in) {
  const Multipliers& m = in.engine.Mult;
  double sum = (hs(in) + w(in, cause::kStroke)) * m.BmiHeartMult +
               w(in, cause::kProstateOrGenitalCancer) * m.BmiProstateMult +
               w(in, cause::kColorectalCancer) * m.BmiColonMult +
               w(in, cause::kOtherCancer) * m.BmiOtherCancerMult +
               w(in, cause::kDiabetes) * m.BmiDiabetesMult +
               w(in, cause::kOsteoporosis) * m.BmiBoneMult +
               w(in, cause::kAllOtherDisease) * m.BmiOtherMult +
               w(in, cause::kArthritis) * m.BmiArthritisMult;
  if (female(in)) sum += w(in, cause::kBreastCancer) * m.FitnessCancerMult;
  return sum;
}

double allBloodPressure(const FactorInputs& in) {
  const Multipliers& m = in.engine.Mult;
  return (w(in, cause::kHeartDisease) + w(in, cause::kStroke)) * m.BpHeartMult +
         w(in, cause::kDiabetes) * m.BmiDiabetesMult +
         w(in, cause::kKidneyDisease) * m.BpKidneyMult +
         w(in, cause::kMacularDegeneration) * m.BpMacularMult;
}

double allCholGenetic(const FactorInputs& in) {
  return hs(in) * in.engine.Mult.CholGeneticMult;
}

template <float Multipliers::*Member>
double heartStroke(const FactorInputs& in) {
  return hs(in) * (in.engine.Mult.*Member);
}

double allAlcohol(const FactorInputs& in) {
  const Multipliers& m = in.engine.Mult;
  return (hs(in) + w(in, cause::kDiabetes) + w(in, cause::kDementia)) * m.AlcoholHeartMult +
         (w(in, cause::kLungCancer) + w(in, cause::kDigestiveCancer) +
          w(in, cause::kProstateOrGenitalCancer)) *
             m.AlcoholCancerMultA +
         (w(in, cause::kBreastCancer) + w(in, cause::kColorectalCancer) +
          w(in, cause::kOtherCancer)) *
             m.AlcoholCancerMultE +
         w(in, cause::kAllOtherDisease) * m.AlcoholOtherMult +
         (w(in, cause::kMotorVehicle) + w(in, cause::kOtherAccidents)) * m.AlcoholAccidentMult;
}

double allExams(const FactorInputs& in) {
  return (hs(in) + cs(in) + w(in, cause::kAllOtherDisease)) * in.engine.Mult.ExamMult;
}
double allDriving(const FactorInputs& in) {
  return w(in, cause::kMotorVehicle) * in.engine.Mult.DrivingMult;
}
double allAspirin(const FactorInputs& in) {
  const Multipliers& m = in.engine.Mult;
  return w(in, cause::kHeartDisease) * m.AspirinHeartMult +
         (w(in, cause::kColorectalCancer) + w(in, cause::kProstateOrGenitalCancer) +
          w(in, cause::kOtherCancer)) *
             m.AspirinCancerMult;
}
double allSleep(const FactorInputs& in) {
  const Multipliers& m = in.engine.Mult;
  return w(in, cause::kHeartDisease) * m.SleepHeartMult + w(in, cause::kStroke) * m.SleepStrokeMult;
}
double allInternalExams(const FactorInputs& in) {
  return w(in, cause::kProstateOrGenitalCancer) * in.engine.Mult.InternalExamMult;
}
double allMammograms(const FactorInputs& in) {
  return w(in, cause::kBreastCancer) * in.engine.Mult.MammogramMult;
}
// Oral contraceptives, and with the same sum the added hormone risk.
double allPill(const FactorInputs& in) {
  const Multipliers& m = in.engine.Mult;
  return w(in, cause::kBreastCancer) * m.PillBreastMult +
         w(in, cause::kColorectalCancer) * m.PillColonMult +
         w(in, cause::kProstateOrGenitalCancer) * m.PillGenitalMult;
}
double allFamilyCancer(const FactorInputs& in) {
  return cs(in) * in.engine.Mult.FamilyCancerMult;
}
double allHeight(const FactorInputs& in) {
  const Multipliers& m = in.engine.Mult;
  return hs(in) * m.HeightHeartMult + cs(in) * m.HeightCancerMult;
}
double allBaldness(const FactorInputs& in) {
  return w(in, cause::kHeartDisease) * in.engine.Mult.BaldnessMult;
}
double allDiabetes(const FactorInputs& in) {
  const Multipliers& m = in.engine.Mult;
  return hs(in) * m.DiabetesHeartMult + w(in, cause::kColorectalCancer) * m.DiabetesColonMult +
         w(in, cause::kProstateOrGenitalCancer) * m.DiabetesProstateMult +
         w(in, cause::kMacularDegeneration) * m.DiabetesMacularMult;
}

// ---- All-causes diet factors. ----

double allFolate(const FactorInputs& in) {
  const Multipliers& m = in.engine.Mult;
  return hs(in) * m.B6FolateMult + w(in, cause::kColorectalCancer) * m.FolateColonMult +
         w(in, cause::kDementia) * m.FolateDementiaMult;
}
double allAntioxidants(const FactorInputs& in) {
  const Multipliers& m = in.engine.Mult;
  return hs(in) * m.AntioxHeartMult + cs(in) * m.AntioxCancerMult +
         w(in, cause::kRespiratoryDisease) * m.AntioxRespMult +
         w(in, cause::kDementia) * m.AntioxHeartMult +
         w(in, cause::kMacularDegeneration) * m.AntioxMacularMult;
}
double allSatFat(const FactorInputs& in) {
  const Multipliers& m = in.engine.Mult;
  return hs(in) * in.engine.Cholesterol.SatFatRiskRatio +
         (w(in, cause::kLungCancer) + w(in, cause::kDigestiveCancer) + w(in, cause::kOtherCancer)) *
             m.SatFatCancerMult +
         w(in, cause::kBreastCancer) * m.SatFatBreastMult +
         w(in, cause::kColorectalCancer) * m.SatFatColonMult +
         w(in, cause::kProstateOrGenitalCancer) * m.SatFatProstateMult +
         w(in, cause::kMacularDegeneration) * m.FatMacularMult;
}
double allFiber(const FactorInputs& in) {
  return (w(in, cause::kBreastCancer) + w(in, cause::kColorectalCancer) +
          w(in, cause::kProstateOrGenitalCancer)) *
             in.engine.Mult.FiberCancerMult +
         hs(in) * in.engine.Cholesterol.FiberRiskRatio;
}
double allCalcium(const FactorInputs& in) {
  const Multipliers& m = in.engine.Mult;
  return hs(in) * m.CalciumStrokeMult +
         w(in, cause::kProstateOrGenitalCancer) * m.CalciumProstateMult +
         w(in, cause::kOsteoporosis) * m.CalciumBoneMult;
}
double allMagnesium(const FactorInputs& in) {
  const Multipliers& m = in.engine.Mult;
  return w(in, cause::kHeartDisease) * m.MagnesiumHeartMult +
         w(in, cause::kDiabetes) * m.MagnesiumDiabetesMult;
}
double allPotassium(const FactorInputs& in) {
  return w(in, cause::kStroke) * in.engine.Mult.PotassiumStrokeMult;
}
// Zinc acts on prostate cancer only.
double allZinc(const FactorInputs& in) {
  return female(in) ? 0 : w(in, cause::kProstateOrGenitalCancer) * in.engine.Mult.ZincProstateMult;
}
double allOmega3(const FactorInputs& in) {
  const Multipliers& m = in.engine.Mult;
  return hs(in) * m.Omega3HeartMult + w(in, cause::kRespiratoryDisease) * m.Omega3RespMult +
         w(in, cause::kDementia) * m.Omega3DementiaMult +
         w(in, cause::kMacularDegeneration) * m.Omega3MacularMult;
}
double allLycopene(const FactorInputs& in) {
  return cs(in) * in.engine.Mult.LycopeneMult;
}
double allGlycemic(const FactorInputs& in) {
  const Multipliers& m = in.engine.Mult;
  return hs(in) * m.GlycemicHeartMult + w(in, cause::kDiabetes) * m.GlycemicDiabetesMult +
         w(in, cause::kDiabetes) * m.SugarMult +
         w(in, cause::kProstateOrGenitalCancer) * m.GlycemicGenitalMult;
}
double allLutein(const FactorInputs& in) {
  return w(in, cause::kMacularDegeneration) * in.engine.Mult.LuteinMult;
}

// ---- Texts shared by several entries. ----

constexpr std::string_view kHdl = "HDL Risk High. Possibly Genetics";
constexpr std::string_view kTriglycerides = "Triglycerides Risk High. Possible Genetic Factor";
constexpr std::string_view kExercise = "Exercise & improved Cardio-Fitness";
constexpr std::string_view kWeight = "Risk for Body Weight";
constexpr std::string_view kStress = "Stress is High. Lower helps blood pressure";
constexpr std::string_view kExams = "Regular Physical Exams";
constexpr std::string_view kGums = "Cure Periodontal Disease";
constexpr std::string_view kDiabetesGreat = "Diabetes Greatly Increases Risk";
constexpr std::string_view kCholAbove = "Cholesterol above Estimate for Diet, See Doctor";
constexpr std::string_view kFamily = "Added Family History Risk";
constexpr std::string_view kSmoke = "Stop Smoking! It is a Major Risk";
constexpr std::string_view kBp = "Blood Pressure";
constexpr std::string_view kHeight = "Height is a Risk";
constexpr std::string_view kAlcohol7 = "7 Alcohol drinks/wk best for non-smokers";
constexpr std::string_view kAspirin = "Take regular Aspirin";
constexpr std::string_view kSleep = "7 hours sleep is best";
constexpr std::string_view kDiet = "More Healthful Diet. See Diet Analysis";
constexpr std::string_view kAntiox = "More Antioxidant Protection";
constexpr std::string_view kFolate = "Need more Folic Acid &/or Vitamin B6";
constexpr std::string_view kSodium = "Reduce Salt/Sodium Intake";
constexpr std::string_view kCalcium = "Need More Calcium";
constexpr std::string_view kMagnesium = "Increase Magnesium Intake";
constexpr std::string_view kTransFat = "Reduce Dietary Transfats";
constexpr std::string_view kPotassium = "More Potassium for Lower Stroke Risk";
constexpr std::string_view kOmega3 = "More Omega-3 Fats";
constexpr std::string_view kGlycemic = "Glycemic Load as Est Blood Sugar";
constexpr std::string_view kSatFat = "Diet Saturated Fat is High";
constexpr std::string_view kFiber = "Dietary Fiber should be Increased";
constexpr std::string_view kLycopene = "Lycopene & Tomato Foods is Low";
constexpr std::string_view kPill = "Oral Contraceptive Risk";
constexpr std::string_view kAddedHormone = "Some Added Hormone Risk. See Discussion";
constexpr std::string_view kDiabetesRisk = "Diabetes Increases Risk";

using M = Multipliers;

// clang-format off
constexpr FactorDefinition kDefinitions[] = {
    // Heart disease.
    {1, kHdl, mult<&M::HdlMult>},
    {2, kTriglycerides, mult<&M::TriglycerideMult>},
    {3, kExercise, mult<&M::FitnessHeartMult>},
    {4, kWeight, mult<&M::BmiHeartMult>},
    {5, kStress, mult<&M::StressMult>},
    {6, kExams, mult<&M::ExamMult>},
    {8, kGums, mult<&M::PeriodontalMult>},
    {9, kDiabetesGreat, mult<&M::DiabetesHeartMult>},
    {10, kCholAbove, mult<&M::CholGeneticMult>},
    {11, kFamily, mult<&M::FamilyCardioMult>},
    {12, kSmoke, smoking<cause::kHeartDisease>, Rule::kSmoking},
    {15, kBp, mult<&M::BpHeartMult>},
    {16, kHeight, mult<&M::HeightHeartMult>},
    {17, kAlcohol7, mult<&M::AlcoholHeartMult>},
    {18, kAspirin, mult<&M::AspirinHeartMult>},
    {19, {}, mult<&M::BaldnessMult>},
    {20, kSleep, mult<&M::SleepHeartMult>},
    {21, "Risk of CRP level. But may duplicate other Risks", mult<&M::CrpMult>},
    {22, kDiet, diet<cause::kHeartDisease>},
    {23, "Artery Blockage from Past Factors", noEffect},
    {24, "Consider Female Hormones- but See Report on this", mult<&M::HormoneHeartMult>, Rule::kPlain, Sex::kWomen},
    // Heart disease, diet factors.
    {30, kAntiox, mult<&M::AntioxHeartMult>},
    {31, kFolate, mult<&M::B6FolateMult>},
    {32, kSodium, mult<&M::SodiumHeartMult>},
    {33, kCalcium, cubeRoot<&M::CalciumStrokeMult>},
    {34, kMagnesium, mult<&M::MagnesiumHeartMult>},
    {35, kTransFat, mult<&M::TransFatMult>},
    {36, kPotassium, cubeRoot<&M::PotassiumStrokeMult>},
    {37, kOmega3, mult<&M::Omega3HeartMult>},
    {38, kGlycemic, mult<&M::GlycemicHeartMult>},
    {39, "Added Cholesterol from Diet vs. Average", mult<&M::DietCholMult>},
    {40, "Diet Fiber is Low", fiberHeart},
    {41, kSatFat, satFatHeart},
    // Lung cancer.
    {50, kExercise, mult<&M::FitnessCancerMult>},
    {51, "Alcohol increases Lung Cancer Risk", mult<&M::AlcoholCancerMultA>},
    {52, kFamily, mult<&M::FamilyCancerMult>},
    {53, kHeight, mult<&M::HeightCancerMult>},
    {54, kSatFat, mult<&M::SatFatCancerMult>},
    {55, kSmoke, smoking<cause::kLungCancer>, Rule::kSmoking},
    {56, kDiet, diet<cause::kLungCancer>},
    // Lung cancer, diet factors.
    {60, kAntiox, mult<&M::AntioxCancerMult>},
    {61, kSatFat, mult<&M::SatFatCancerMult>},
    {62, kLycopene, mult<&M::LycopeneMult>},
    // Breast cancer (81-86 act on women only).
    {70, kExercise, mult<&M::FitnessCancerMult>},
    {71, kWeight, mult<&M::BmiBreastMult>},
    {72, "Alcohol increases Breast Cancer Risk", mult<&M::AlcoholCancerMultE>},
    {73, kFamily, mult<&M::FamilyCancerMult>},
    {74, kHeight, mult<&M::HeightCancerMult>},
    {75, kSmoke, smoking<cause::kBreastCancer>, Rule::kSmoking},
    {76, kDiet, diet<cause::kBreastCancer>},
    {81, "Women's Reproductive Risks", mult<&M::ReproductiveMult>, Rule::kPlain, Sex::kWomen},
    {82, kPill, mult<&M::PillBreastMult>, Rule::kPlain, Sex::kWomen},
    {83, "Female Hormone Risk", mult<&M::HormoneBreastMult>, Rule::kPlain, Sex::kWomen},
    {84, "Regular Mammograms Reduce Risks", mult<&M::MammogramMult>, Rule::kPlain, Sex::kWomen},
    {85, "Fewer pre-menopause Years can Increase Risk", mult<&M::MenopauseMult>, Rule::kPlain, Sex::kWomen},
    {86, "Regular Physical Exams can Help", mult<&M::ExamMult>, Rule::kPlain, Sex::kWomen},
    // Breast cancer, diet factors.
    {90, kAntiox, mult<&M::AntioxCancerMult>},
    {91, kFiber, mult<&M::FiberCancerMult>},
    {92, kSatFat, mult<&M::SatFatBreastMult>},
    {93, kLycopene, mult<&M::LycopeneMult>},
    // Colorectal cancer.
    {100, kExercise, mult<&M::FitnessCancerMult>},
    {101, kWeight, mult<&M::BmiColonMult>},
    {102, "Alcohol increases colon cancer risk", mult<&M::AlcoholCancerMultE>},
    {103, kFamily, colonFamily},
    {104, kHeight, mult<&M::HeightCancerMult>},
    {105, "Rectal Exams can Reduce Risk", mult<&M::ExamMult>},
    {106, kAspirin, mult<&M::AspirinCancerMult>},
    {107, kDiabetesRisk, mult<&M::DiabetesColonMult>},
    {108, kDiet, diet<cause::kColorectalCancer>},
    {109, kSmoke, smoking<cause::kColorectalCancer>, Rule::kSmoking},
    {110, "Had Prior Colon Cancer", priorColonCancer},
    {111, kPill, mult<&M::PillColonMult>, Rule::kPlain, Sex::kWomen},
    {112, kAddedHormone, mult<&M::HormoneColonMult>, Rule::kPlain, Sex::kWomen},
    // Colorectal cancer, diet factors.
    {116, kFolate, mult<&M::FolateColonMult>},
    {117, kAntiox, mult<&M::AntioxCancerMult>},
    {118, kFiber, mult<&M::FiberCancerMult>},
    {119, kSatFat, mult<&M::SatFatColonMult>},
    {120, kCalcium, mult<&M::CalciumColonMult>},
    {121, kLycopene, mult<&M::LycopeneMult>},
    // Prostate cancer (men).
    {130, kWeight, mult<&M::BmiProstateMult>, Rule::kPlain, Sex::kMen},
    {131, kExams, mult<&M::ExamMult>, Rule::kPlain, Sex::kMen},
    {132, kExercise, mult<&M::FitnessCancerMult>, Rule::kPlain, Sex::kMen},
    {133, "Alcohol Increases Risk for Cancer", mult<&M::AlcoholCancerMultA>, Rule::kPlain, Sex::kMen},
    {134, kAspirin, mult<&M::AspirinCancerMult>, Rule::kPlain, Sex::kMen},
    {135, kDiet, diet<cause::kProstateOrGenitalCancer>, Rule::kPlain, Sex::kMen},
    {136, kHeight, mult<&M::HeightCancerMult>, Rule::kPlain, Sex::kMen},
    {137, "Diabetes Increases Prostate Cancer Risk", mult<&M::DiabetesProstateMult>, Rule::kPlain, Sex::kMen},
    {138, kSmoke, smoking<cause::kProstateOrGenitalCancer>, Rule::kSmoking, Sex::kMen},
    {139, kFamily, prostateFamily, Rule::kPlain, Sex::kMen},
    // Genital cancer (women): each text beside the multiplier it names.
    {145, kWeight, mult<&M::BmiProstateMult>, Rule::kPlain, Sex::kWomen},
    {146, kExams, mult<&M::ExamMult>, Rule::kPlain, Sex::kWomen},
    {147, kExercise, mult<&M::FitnessCancerMult>, Rule::kPlain, Sex::kWomen},
    {148, kAlcohol7, mult<&M::AlcoholCancerMultA>, Rule::kPlain, Sex::kWomen},
    {149, kAspirin, mult<&M::AspirinCancerMult>, Rule::kPlain, Sex::kWomen},
    {150, kDiet, diet<cause::kProstateOrGenitalCancer>, Rule::kPlain, Sex::kWomen},
    {151, kSmoke, smoking<cause::kProstateOrGenitalCancer>, Rule::kSmoking, Sex::kWomen},
    {152, kHeight, mult<&M::HeightCancerMult>, Rule::kPlain, Sex::kWomen},
    {154, kFamily, mult<&M::FamilyCancerMult>, Rule::kPlain, Sex::kWomen},
    {155, "Internal Exams can Help", mult<&M::InternalExamMult>, Rule::kPlain, Sex::kWomen},
    {156, kAddedHormone, mult<&M::HormoneGenitalMult>, Rule::kPlain, Sex::kWomen},
    {157, kPill, mult<&M::PillGenitalMult>, Rule::kPlain, Sex::kWomen},
    {158, kDiabetesRisk, mult<&M::DiabetesGenitalMult>, Rule::kPlain, Sex::kWomen},
    // Prostate or genital cancer, diet factors.
    {165, kLycopene, mult<&M::LycopeneMult>},
    {166, kCalcium, mult<&M::CalciumProstateMult>},
    {167, "Need more Zinc", mult<&M::ZincProstateMult>},
    {168, kAntiox, mult<&M::AntioxCancerMult>},
    {169, kSatFat, mult<&M::SatFatProstateMult>},
    {170, kFiber, mult<&M::FiberCancerMult>},
    {172, kLycopene, mult<&M::LycopeneMult>},
    {173, "High Glycemic Load or Sugar Risk", mult<&M::GlycemicGenitalMult>},
    // Diabetes.
    {180, kWeight, mult<&M::BmiDiabetesMult>},
    {181, kExercise, mult<&M::FitnessDiabetesMult>},
    {182, kAlcohol7, mult<&M::AlcoholHeartMult>},
    {183, kBp, mult<&M::BpMult>},
    {184, kFamily, mult<&M::FamilyDiabetesMult>},
    {185, kDiet, diet<cause::kDiabetes>},
    {186, kSmoke, smoking<cause::kDiabetes>, Rule::kSmoking},
    // Diabetes, diet factors.
    {190, "high Glycemic Load and/or Sugar", mult<&M::GlycemicDiabetesMult>},
    {191, kFiber, mult<&M::FiberDiabetesMult>},
    {192, kMagnesium, mult<&M::MagnesiumDiabetesMult>},
    {193, "High Sugar Intake", mult<&M::SugarMult>},
    // Dementia.
    {198, kWeight, mult<&M::BmiDementiaMult>},
    {199, kExercise, mult<&M::FitnessDementiaMult>},
    {200, kFamily, mult<&M::FamilyDementiaMult>},
    {201, "Risk for Having Diabetes", mult<&M::DiabetesDementiaMult>},
    {202, kAspirin, mult<&M::AspirinDementiaMult>},
    {203, kAlcohol7, mult<&M::AlcoholHeartMult>},
    {204, kDiet, diet<cause::kDementia>},
    {205, kSmoke, smoking<cause::kDementia>, Rule::kSmoking},
    // Dementia, diet factors.
    {208, kOmega3, mult<&M::Omega3DementiaMult>},
    {209, kAntiox, mult<&M::AntioxHeartMult>},
    {210, kFolate, mult<&M::FolateDementiaMult>},
    // Macular degeneration.
    {330, kWeight, mult<&M::BmiMacularMult>},
    {331, kExercise, mult<&M::FitnessMacularMult>},
    {332, kBp, mult<&M::BpMacularMult>},
    {333, "Risk of Having Diabetes", mult<&M::DiabetesMacularMult>},
    {334, kSmoke, smoking<cause::kMacularDegeneration>, Rule::kSmoking},
    {335, kDiet, mult<&M::MacularDiet>},
    // Macular degeneration, diet factors.
    {344, "Inadequate Fish Oil Intake", mult<&M::Omega3MacularMult>},
    {345, "Risk from all Fat Intake is High", mult<&M::FatMacularMult>},
    {346, kAntiox, mult<&M::AntioxMacularMult>},
    {347, "Need Lutein,reduces risk of Macular Degeneration", mult<&M::LuteinMult>},
    // All causes, weighted (380 is the diet share).
    {380, kDiet, allDiet},
    {381, kExercise, allExercise},
    {382, kSmoke, allSmoking, Rule::kSmoking},
    {383, kWeight, allBodyWeight},
    {384, kBp, allBloodPressure},
    {385, kCholAbove, allCholGenetic},
    {386, kHdl, heartStroke<&M::HdlMult>},
    {387, kTriglycerides, heartStroke<&M::TriglycerideMult>},
    {388, "Yo-yo weight change increases risk", noEffect},
    {389, kAlcohol7, allAlcohol},
    {390, kGums, heartStroke<&M::PeriodontalMult>},
    {391, "Regular physical exams can help", allExams},
    {392, "Motor Vehicle Risks are High", allDriving},
    {393, kAspirin, allAspirin},
    {394, kStress, heartStroke<&M::StressMult>},
    {395, kSleep, allSleep},
    {396, "Internal Exams Reduce Risk", allInternalExams, Rule::kZeroForMen},
    {397, "Regular Mammograms Reduce Risks", allMammograms, Rule::kZeroForMen},
    {398, kPill, allPill, Rule::kZeroForMen},
    {399, kAddedHormone, allPill, Rule::kZeroForMen},
    {400, "Family Risks for Cardiovascular Disease", heartStroke<&M::FamilyCardioMult>},
    {401, "Family risks for Cancer", allFamilyCancer},
    {402, {}, nothing, Rule::kZeroSecondPass},
    {403, kHeight, allHeight},
    {404, {}, allBaldness},
    {405, "Arteries might be Partially Blocked", nothing},
    {406, kDiabetesGreat, allDiabetes},
    {407, "Women's Reproductive Risks", noEffect},
    // All causes, diet factors.
    {418, kFolate, allFolate},
    {419, kAntiox, allAntioxidants},
    {420, "High Cholesterol Diet", heartStroke<&M::DietCholMult>},
    {421, kSatFat, allSatFat},
    {423, kFiber, allFiber},
    {424, kTransFat, heartStroke<&M::TransFatMult>},
    {425, kSodium, heartStroke<&M::SodiumHeartMult>},
    {426, kCalcium, allCalcium},
    {427, kMagnesium, allMagnesium},
    {428, kPotassium, allPotassium},
    {429, "More Diet Zinc", allZinc},
    {430, kOmega3, allOmega3},
    {431, kLycopene, allLycopene},
    {432, kGlycemic, allGlycemic},
    {433, "Need More Lutein. Consider a supplement", allLutein},
};

constexpr FactorRange kHeart[] = {{1, 24}};
constexpr FactorRange kHeartDiet[] = {{30, 41}};
constexpr FactorRange kLung[] = {{50, 56}};
constexpr FactorRange kLungDiet[] = {{60, 62}};
constexpr FactorRange kBreast[] = {{70, 76}, {81, 86}};
constexpr FactorRange kBreastDiet[] = {{90, 93}};
constexpr FactorRange kColon[] = {{100, 112}};
constexpr FactorRange kColonDiet[] = {{116, 121}};
constexpr FactorRange kProstate[] = {{130, 139}};
constexpr FactorRange kGenital[] = {{145, 161}};
constexpr FactorRange kProstateGenitalDiet[] = {{165, 173}};
constexpr FactorRange kDiabetes[] = {{180, 186}};
constexpr FactorRange kDiabetesDiet[] = {{190, 193}};
constexpr FactorRange kDementia[] = {{198, 205}};
constexpr FactorRange kDementiaDiet[] = {{208, 210}};
constexpr FactorRange kMacular[] = {{330, 335}};
constexpr FactorRange kMacularDiet[] = {{344, 347}};
constexpr FactorRange kAllCauses[] = {{380, 407}};
constexpr FactorRange kAllCausesDiet[] = {{418, 433}};
// clang-format on

constexpr std::span<const FactorRange> kGroups[] = {kHeart,
                                                    kHeartDiet,
                                                    kLung,
                                                    kLungDiet,
                                                    kBreast,
                                                    kBreastDiet,
                                                    kColon,
                                                    kColonDiet,
                                                    kProstate,
                                                    kGenital,
                                                    kProstateGenitalDiet,
                                                    kDiabetes,
                                                    kDiabetesDiet,
                                                    kDementia,
                                                    kDementiaDiet,
                                                    kMacular,
                                                    kMacularDiet,
                                                    kAllCauses,
                                                    kAllCausesDiet};

// The user still smokes when the stop age lies after the present age.
bool stillSmokes(const ForecastScope& s) {
  return s.CurrentUser.ageNow < s.WorkingUser.ageStoppedSmoking;
}

bool forOtherSex(const FactorDefinition& d, bool isFemale) {
  return (d.who == Sex::kMen && isFemale) || (d.who == Sex::kWomen && !isFemale);
}

// The value an entry reads in the pass just ended.
double reading(const FactorDefinition& d, const FactorInputs& in) {
  if (forOtherSex(d, female(in))) return 1;
  if (d.rule == Rule::kSmoking && !stillSmokes(in.scope)) return 0;
  if (d.rule == Rule::kZeroForMen && !female(in)) return 0;
  if (d.rule == Rule::kZeroSecondPass) return 0;
  return d.read(in);
}

std::string baldnessText(const Engine& e) {
  return "Extent of Bald Hair is Heart Disease Risk Factor of " +
         formatPictureSingle(e.Mult.BaldnessMult, "#.00") + " times";
}

// Texts of the first pass; every other index holds nothing.
void setTexts(const FactorInputs& in, std::array<FactorEntry, kFactorCount + 1>& table) {
  for (FactorEntry& entry : table) entry.factorText.clear();
  for (const FactorDefinition& d : kDefinitions) {
    if (!forOtherSex(d, female(in))) table[d.entry].factorText.setBuiltIn(d.text);
  }
  table[kBaldnessEntry].factorText = baldnessText(in.engine);
  table[kAllCausesBaldnessEntry].factorText = std::string(table[kBaldnessEntry].factorText.view());
}

// Incidence of a cause at an age for the weights: the accidents count twice
// their death rate, arthritis and macular degeneration their own incidences
// (each in single precision, as the incidence table holds them).
double analysisIncidence(const AverageRates& r, int c, int age) {
  if (c == cause::kMotorVehicle || c == cause::kOtherAccidents) {
    return static_cast<float>(2 * r.AverageDeathRate[c][age]);
  }
  if (c == cause::kArthritis) return static_cast<float>(r.ArthritisIncidence[age]);
  if (c == cause::kMacularDegeneration) return static_cast<float>(r.MacularIncidence[age]);
  return r.AverageIncidence[c][age];
}

// 1 / the sum of all causes' incidence at an age, or 1 when that sum is not above 0.
double incidenceScale(const AverageRates& r, int age) {
  double sum = 0;
  for (int c = 1; c <= kLastCause; ++c) sum += analysisIncidence(r, c, age);
  return sum > 0 ? 1 / sum : 1;
}

}  // namespace

std::span<const FactorDefinition> factorDefinitions() {
  return kDefinitions;
}

std::span<const std::span<const FactorRange>> normalizedGroups() {
  return kGroups;
}

void normalizeRanges(std::array<FactorEntry, kFactorCount + 1>& table,
                     std::span<const FactorRange> ranges) {
  double sum = 0;
  for (const FactorRange& r : ranges) {
    for (int i = r.first; i <= r.last; ++i) {
      float& v = table[i].factorValue;
      if (!(v > 0)) v = 0;
      sum += v;
    }
  }
  if (!(sum > 0)) return;
  const double scale = 100 / sum;
  for (const FactorRange& r : ranges) {
    for (int i = r.first; i <= r.last; ++i) {
      table[i].factorValue = static_cast<float>(table[i].factorValue * scale);
    }
  }
}

void normalizeRange(std::array<FactorEntry, kFactorCount + 1>& table, int first, int last) {
  const FactorRange range{first, last};
  normalizeRanges(table, std::span<const FactorRange>(&range, 1));
}

void computeCauseWeights(Engine& e, int ageNow) {
  const int now = std::clamp(ageNow, 1, kLastAge);
  const int median = std::clamp(static_cast<int>(e.MedianDeathAge), 1, kLastAge);
  const AverageRates& r = *e.Rates;
  const double sNow = incidenceScale(r, now);
  const double sMedian = incidenceScale(r, median);
  for (int c = 1; c <= kLastCause; ++c) {
    e.CauseWeight[c] =
        (sNow * analysisIncidence(r, c, now) + sMedian * analysisIncidence(r, c, median)) / 2;
  }
  if (e.GoodHabitsPassDone != 0) return;
  e.HeartStrokeShare = e.CauseWeight[cause::kHeartDisease] + e.CauseWeight[cause::kStroke];
  e.CancerShare = 0;
  for (int c = cause::kLungCancer; c <= cause::kOtherCancer; ++c) e.CancerShare += e.CauseWeight[c];
}

bool causeWeightsFailed(const Engine& e) {
  return !(e.HeartStrokeShare != 0) || !(e.CancerShare != 0);
}

void recordFactorTable(const ForecastScope& scope, Engine& engine) {
  const bool goodHabitsPass = engine.GoodHabitsPassDone != 0;
  computeCauseWeights(engine, scope.WorkingUser.ageNow);
  const bool allCausesUsable = !causeWeightsFailed(engine);
  const FactorInputs in{scope, engine, goodHabitsPass};
  auto& table = engine.FactorTable.all();
  if (!goodHabitsPass) {
    setTexts(in, table);
    for (int i = 1; i < kFirstAllCausesEntry; ++i) table[i].factorValue = 0;
    if (allCausesUsable) {
      for (int i = kFirstAllCausesEntry; i <= kFactorCount; ++i) table[i].factorValue = 0;
    }
  }
  for (const FactorDefinition& d : kDefinitions) {
    if (d.entry >= kFirstAllCausesEntry && !allCausesUsable) continue;
    // Both readings are rounded to single precision alike, so that an
    // unchanged multiplier drops by exactly 0.
    float& value = table[d.entry].factorValue;
    const auto now = static_cast<float>(reading(d, in));
    if (!goodHabitsPass) {
      value = now;
    } else if (d.rule == Rule::kZeroSecondPass) {
      value = 0;
    } else {
      value -= now;
    }
  }
  if (!goodHabitsPass) return;
  for (std::span<const FactorRange> group : kGroups) normalizeRanges(table, group);
}

float dietShare(const Engine& engine) {
  return engine.FactorTable[kDietShareEntry].factorValue;
}

float dietFactorShare(const Engine& engine, int entry) {
  if (entry < 1 || entry > kFactorCount) return 0;
  return engine.FactorTable[entry].factorValue;
}

}  // namespace quorvel
