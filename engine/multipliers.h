// The risk multipliers of the current year. Each scales the yearly death rate
// (and through it the incidence) of the causes named beside it; 1 means no
// effect. All are set to 1 in the first year of a full forecast; a step that
// sets a multiplier only under a condition leaves its previous value otherwise.
#pragma once

namespace quorvel {

struct Multipliers {
  // Blood pressure, sodium, potassium and kidney (blood_pressure.h).
  float BpMult = 1;       // the year's blood-pressure multiplier: diabetes, kidney, plaque
  float BpHeartMult = 1;  // BpMult of the year after the present age: heart disease
  float SodiumHeartMult = 1;
  float SodiumStrokeMult = 1;
  float PotassiumStrokeMult = 1;
  float BpKidneyMult = 1;
  float BmiKidneyMult = 1;

  // Cholesterol and lipids (cholesterol.h).
  float DietCholMult = 1;      // heart disease, stroke
  float TransFatMult = 1;      // heart disease
  float HdlMult = 1;           // heart base, macular health
  float TriglycerideMult = 1;  // heart base
  float CholGeneticMult = 1;   // heart base: cholesterol above the diet's estimate
  float CholRiskRatio = 1;     // macular degeneration only

  // Body size and fitness (body_fitness.h).
  float FitnessHeartMult = 1;
  float FitnessCancerMult = 1;  // causes 3..8
  float BmiHeartMult = 1;
  float BmiOtherMult = 1;  // all other disease, motor vehicle, other accidents
  float BmiOtherCancerMult = 1;
  float BmiColonMult = 1;
  float BmiProstateMult = 1;  // prostate (men) or genital (women) cancer
  float BmiBreastMult = 1;
  float HeightHeartMult = 1;
  float HeightCancerMult = 1;
  float BmiArthritisMult = 1;
  float FitnessArthritisMult = 1;
  float BmiBoneMult = 1;
  float FitnessBoneMult = 1;
  float HormoneBoneMult = 1;  // women on hormones
  float CalciumBoneMult = 1;
  // Body size weighted between arthritis and bone for osteoporosis; set by the life table.
  float BodySizeBoneMult = 1;

  // Diet nutrients (diet_nutrients.h).
  float Omega3HeartMult = 1;  // heart disease, stroke
  float MagnesiumHeartMult = 1;
  float GlycemicHeartMult = 1;    // heart disease, stroke
  float GlycemicGenitalMult = 1;  // women's genital cancer; 1 for men
  float CalciumStrokeMult = 1;
  float CalciumColonMult = 1;
  float CalciumProstateMult = 1;
  float B6FolateMult = 1;  // heart disease, stroke
  float FolateColonMult = 1;
  float LycopeneMult = 1;     // lung, digestive, breast, colorectal, prostate/genital cancer
  float FiberCancerMult = 1;  // breast, colorectal, prostate/genital cancer
  float SatFatColonMult = 1;
  float SatFatProstateMult = 1;
  float SatFatBreastMult = 1;
  float SatFatCancerMult = 1;  // lung, digestive, other cancers
  float AntioxHeartMult = 1;   // heart, stroke, dementia, all other disease
  float AntioxCancerMult = 1;  // causes 3..8
  float ZincProstateMult = 1;
  float FitnessRespMult = 1;
  float Omega3RespMult = 1;
  float AntioxRespMult = 1;

  // Family history, diabetes, dementia and macular degeneration (family_history.h).
  float FamilyCardioMult = 1;  // heart base while the user has had neither heart disease nor stroke
  float FamilyDiabetesMult = 1;
  float FamilyCancerMult = 1;  // causes 3..8
  float BmiDiabetesMult = 1;
  float FitnessDiabetesMult = 1;
  float GlycemicDiabetesMult = 1;
  float FiberDiabetesMult = 1;
  float MagnesiumDiabetesMult = 1;
  float SugarMult = 1;
  float DiabetesHeartMult = 1;  // heart base; years with diabetes
  float DiabetesColonMult = 1;
  float DiabetesProstateMult = 1;  // cause 7, both sexes
  float DiabetesGenitalMult = 1;   // cause 7, women
  float BmiDementiaMult = 1;
  float FitnessDementiaMult = 1;
  float FamilyDementiaMult = 1;
  float DiabetesDementiaMult = 1;
  float Omega3DementiaMult = 1;
  float FolateDementiaMult = 1;
  float AspirinDementiaMult = 1;
  float BmiMacularMult = 1;  // health factors of macular degeneration
  float FitnessMacularMult = 1;
  float BpMacularMult = 1;
  float DiabetesMacularMult = 1;
  float CataractMult = 1;
  float EyeColorMult = 1;
  float FamilyMacularMult = 1;
  float LuteinMult = 1;  // diet factors of macular degeneration
  float AntioxMacularMult = 1;
  float FatMacularMult = 1;
  float Omega3MacularMult = 1;
  float MacularHealth = 1;    // product of the health factors of macular degeneration
  float MacularDiet = 1;      // product of its diet factors
  float MacularCholMult = 1;  // CholRiskRatio, or DietCholMult when that ratio is exactly 1

  // Women's factors (womens_factors.h).
  float ReproductiveMult = 1;  // breast cancer
  float MenopauseMult = 1;     // breast cancer, from the menopause age on
  float MammogramMult = 1;
  float PillBreastMult = 1;
  float PillColonMult = 1;
  float PillGenitalMult = 1;
  float HormoneHeartMult = 1;
  float HormoneStrokeMult = 1;
  float HormoneBreastMult = 1;
  float HormoneGenitalMult = 1;
  float HormoneColonMult = 1;
  float InternalExamMult = 1;  // genital cancer

  // Habits and other risks (habits.h).
  float AlcoholHeartMult = 1;    // heart disease, diabetes, dementia
  float AlcoholCancerMultA = 1;  // lung, digestive, prostate/genital cancer, osteoporosis
  float AlcoholCancerMultE = 1;  // breast, colorectal, other cancers
  float AlcoholOtherMult = 1;
  float AlcoholAccidentMult = 1;
  float AspirinCancerMult = 1;  // colorectal, prostate (men), other cancers; lung for heavy smokers
  float AspirinHeartMult = 1;
  float FluMult = 1;
  float CrpMult = 1;
  float DrivingMult = 1;
  float SleepHeartMult = 1;
  float SleepStrokeMult = 1;
  float StressMult = 1;
  float PeriodontalMult = 1;
  float BaldnessMult = 1;  // men
  float ExamMult = 1;  // heart base, breast (women), prostate (men), other cancers, other disease

  // Smoking (smoking.h); the per-cause smoking multipliers live in Engine::SmokingMult.
  float SmokingAccidentMult = 1;

  // Good habits: other accidents in the good-habits pass (0.7), else 1.
  float GoodAccidentMult = 1;
};

}  // namespace quorvel
