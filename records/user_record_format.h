// Byte layout of the 529-byte user record, shared by the reader and the writer.
//
// Members follow one another with no gaps, no header and no trailer; numbers
// are little-endian (Byte u8, Integer i16, Long i32, Single f32, Double f64);
// text members take their width in bytes, one Windows-1252 byte per character.
// The spare ranges belong to no member and are carried bit for bit.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "records/record_layout.h"
#include "records/user_record.h"

namespace quorvel::user_format {

using Field = layout::Field<UserRecord>;

struct SpareRange {
  uint16_t offset;
  uint16_t length;
};

#define QUORVEL_FIELD(offset, name)  \
  Field {                            \
#name, offset, &UserRecord::name \
  }

inline constexpr std::array kFields = {
    QUORVEL_FIELD(0, slotInUse),
    QUORVEL_FIELD(5, createdDate),
    QUORVEL_FIELD(13, weightLb),
    QUORVEL_FIELD(26, restingHeartRate),
    QUORVEL_FIELD(28, everSmoked),
    QUORVEL_FIELD(31, cigarsPipesPerDay),
    QUORVEL_FIELD(33, ageStartedSmoking),
    QUORVEL_FIELD(34, ageStoppedSmoking),
    QUORVEL_FIELD(35, inhaleAmount),
    QUORVEL_FIELD(36, secondhandSmoke),
    QUORVEL_FIELD(37, environmentCode),
    QUORVEL_FIELD(38, diabetesAge),
    QUORVEL_FIELD(39, nephritisAgeCopy),
    QUORVEL_FIELD(40, heartDiseaseAge),
    QUORVEL_FIELD(44, respiratoryDiseaseAge),
    QUORVEL_FIELD(45, femaleOrganCancerAge),
    QUORVEL_FIELD(46, strokeAge),
    QUORVEL_FIELD(47, otherCancerAge),
    QUORVEL_FIELD(48, breastCancerAge),
    QUORVEL_FIELD(49, lungCancerAge),
    QUORVEL_FIELD(50, colonCancerAge),
    QUORVEL_FIELD(52, prostateCancerAge),
    QUORVEL_FIELD(53, childrenCount),
    QUORVEL_FIELD(54, firstPeriodAge),
    QUORVEL_FIELD(55, menopauseAge),
    QUORVEL_FIELD(56, firstChildAge),
    QUORVEL_FIELD(57, ageNow),
    QUORVEL_FIELD(58, familyStrokeSibling),
    QUORVEL_FIELD(59, familyDiabetesAge),
    QUORVEL_FIELD(60, familyDiabetesSibling),
    QUORVEL_FIELD(61, familyHeartAge),
    QUORVEL_FIELD(62, familyHeartSibling),
    QUORVEL_FIELD(63, familyStrokeAge),
    QUORVEL_FIELD(64, familyCancerAge),
    QUORVEL_FIELD(66, familyCancerSibling),
    QUORVEL_FIELD(68, parentSmoked),
    QUORVEL_FIELD(69, walkCalories),
    QUORVEL_FIELD(73, walkMinutes),
    QUORVEL_FIELD(75, walkPace),
    QUORVEL_FIELD(76, runCalories),
    QUORVEL_FIELD(78, runPulsePoints),
    QUORVEL_FIELD(82, runMinutes),
    QUORVEL_FIELD(84, runPace),
    QUORVEL_FIELD(85, stepsPerDay),
    QUORVEL_FIELD(90, sportsPulsePoints),
    QUORVEL_FIELD(92, sportsCalories),
    QUORVEL_FIELD(94, sportsMinutes),
    QUORVEL_FIELD(96, sportsIntensity),
    QUORVEL_FIELD(97, weightsPulsePoints),
    QUORVEL_FIELD(99, weightsCalories),
    QUORVEL_FIELD(101, weightsMinutes),
    QUORVEL_FIELD(103, weightsIntensity),
    QUORVEL_FIELD(104, aerobicPulsePoints),
    QUORVEL_FIELD(108, aerobicCalories),
    QUORVEL_FIELD(110, aerobicHeartRate),
    QUORVEL_FIELD(111, aerobicMinutes),
    QUORVEL_FIELD(113, aerobicIntensity),
    QUORVEL_FIELD(114, homeActiveHours),
    QUORVEL_FIELD(118, weightsHeartRate),
    QUORVEL_FIELD(121, occupationalPulsePoints),
    QUORVEL_FIELD(123, occupationalCalories),
    QUORVEL_FIELD(126, vo2Max),
    QUORVEL_FIELD(128, exerciseTotal),
    QUORVEL_FIELD(136, exerciseCalories),
    QUORVEL_FIELD(138, walkHeartRate),
    QUORVEL_FIELD(139, runHeartRate),
    QUORVEL_FIELD(141, vo2Cfr),
    QUORVEL_FIELD(142, bicycleCfr),
    QUORVEL_FIELD(143, nephritisAge),
    QUORVEL_FIELD(144, bruceCfr),
    QUORVEL_FIELD(145, systolicBP),
    QUORVEL_FIELD(146, diastolicBP),
    QUORVEL_FIELD(147, bloodPressureFlag),
    QUORVEL_FIELD(157, cholesterolMedication),
    QUORVEL_FIELD(164, examInterval),
    QUORVEL_FIELD(165, internalExamInterval),
    QUORVEL_FIELD(166, mammogramInterval),
    QUORVEL_FIELD(167, hormonesStartAge),
    QUORVEL_FIELD(169, bpExtraYears),
    QUORVEL_FIELD(170, pillStartAge),
    QUORVEL_FIELD(172, pillStopAge),
    QUORVEL_FIELD(173, aspirinPerWeek),
    QUORVEL_FIELD(175, hysterectomy),
    QUORVEL_FIELD(177, suppBetaCaroteneIU),
    QUORVEL_FIELD(179, aspirinSize),
    QUORVEL_FIELD(180, hormonesStopAge),
    QUORVEL_FIELD(183, suppVitaminB6Mg),
    QUORVEL_FIELD(185, suppVitaminB12Mcg),
    QUORVEL_FIELD(187, suppVitaminCMg),
    QUORVEL_FIELD(191, suppVitaminEIU),
    QUORVEL_FIELD(193, suppCalciumMg),
    QUORVEL_FIELD(195, suppMagnesiumMg),
    QUORVEL_FIELD(197, suppPotassiumMg),
    QUORVEL_FIELD(199, suppFolicAcidMcg),
    QUORVEL_FIELD(201, suppZincMg),
    QUORVEL_FIELD(203, engineYearsB),
    QUORVEL_FIELD(204, suppSeleniumMcg),
    QUORVEL_FIELD(208, breastFeedMonths),
    QUORVEL_FIELD(209, milesPerYear),
    QUORVEL_FIELD(210, vehicleType),
    QUORVEL_FIELD(211, seatBelt),
    QUORVEL_FIELD(212, travelSpeed),
    QUORVEL_FIELD(213, stressScore),
    QUORVEL_FIELD(214, walkSpeed),
    QUORVEL_FIELD(215, eatSpeed),
    QUORVEL_FIELD(216, speakSpeed),
    QUORVEL_FIELD(217, trafficReaction),
    QUORVEL_FIELD(218, jobAttitude),
    QUORVEL_FIELD(219, spouseRelations),
    QUORVEL_FIELD(220, widowed),
    QUORVEL_FIELD(221, divorced),
    QUORVEL_FIELD(222, divorceCount),
    QUORVEL_FIELD(223, hairCondition),
    QUORVEL_FIELD(225, sleepHours),
    QUORVEL_FIELD(226, hormoneType),
    QUORVEL_FIELD(227, cholGeneticFactorPct),
    QUORVEL_FIELD(229, hdlGeneticFactorPct),
    QUORVEL_FIELD(231, cholMedicationAge),
    QUORVEL_FIELD(240, cholesterolEngineValue),
    QUORVEL_FIELD(255, familyHeartExtra),
    QUORVEL_FIELD(262, mammogramStartAge),
    QUORVEL_FIELD(267, aspirinYears),
    QUORVEL_FIELD(268, cellPhone),
    QUORVEL_FIELD(273, fluShots),
    QUORVEL_FIELD(280, periodontalDisease),
    QUORVEL_FIELD(292, dementiaAge),
    QUORVEL_FIELD(293, familyMacularAge),
    QUORVEL_FIELD(295, hasCholesterolHistory),
    QUORVEL_FIELD(296, familyNephritisAge),
    QUORVEL_FIELD(298, cholUntreated),
    QUORVEL_FIELD(300, pneumoniaShot),
    QUORVEL_FIELD(301, familyDementiaAge),
    QUORVEL_FIELD(302, testCfr),
    QUORVEL_FIELD(306, exerciseCfr),
    QUORVEL_FIELD(310, treadmillCfr),
    QUORVEL_FIELD(314, cfrGeneticFactor),
    QUORVEL_FIELD(318, weightObjective),
    QUORVEL_FIELD(322, calorieObjective),
    QUORVEL_FIELD(326, cReactiveProtein),
    QUORVEL_FIELD(330, suppFishOilMg),
    QUORVEL_FIELD(332, suppLuteinMg),
    QUORVEL_FIELD(334, cataractSurgeryAge),
    QUORVEL_FIELD(335, eyeColor),
    QUORVEL_FIELD(338, cigarettesPerDay),
    QUORVEL_FIELD(342, jobActiveHours),
    QUORVEL_FIELD(346, walkPulsePoints),
    QUORVEL_FIELD(350, firstName),
    QUORVEL_FIELD(370, lastName),
    QUORVEL_FIELD(390, streetAddress),
    QUORVEL_FIELD(420, city),
    QUORVEL_FIELD(440, stateCode),
    QUORVEL_FIELD(442, zipCode),
    QUORVEL_FIELD(454, country),
    QUORVEL_FIELD(469, sexCode),
    QUORVEL_FIELD(470, birthDate),
    QUORVEL_FIELD(478, heightIn),
    QUORVEL_FIELD(484, phone),
    QUORVEL_FIELD(504, email),
};

#undef QUORVEL_FIELD

inline constexpr std::array kSpare = {
    SpareRange{4, 1},    SpareRange{15, 11},  SpareRange{27, 1},  SpareRange{30, 1},
    SpareRange{32, 1},   SpareRange{41, 3},   SpareRange{51, 1},  SpareRange{65, 1},
    SpareRange{67, 1},   SpareRange{71, 2},   SpareRange{89, 1},  SpareRange{119, 2},
    SpareRange{125, 1},  SpareRange{127, 1},  SpareRange{132, 4}, SpareRange{140, 1},
    SpareRange{149, 8},  SpareRange{159, 5},  SpareRange{168, 1}, SpareRange{181, 2},
    SpareRange{189, 2},  SpareRange{206, 2},  SpareRange{224, 1}, SpareRange{232, 8},
    SpareRange{244, 11}, SpareRange{256, 6},  SpareRange{263, 4}, SpareRange{269, 4},
    SpareRange{274, 6},  SpareRange{281, 11}, SpareRange{294, 1}, SpareRange{297, 1},
    SpareRange{336, 2},  SpareRange{482, 2},
};

constexpr std::size_t spareByteTotal() {
  std::size_t total = 0;
  for (const SpareRange& r : kSpare) total += r.length;
  return total;
}
static_assert(spareByteTotal() == kUserSpareByteCount);

// The field of that name, or nullptr.
inline const Field* findField(std::string_view name) {
  return layout::findField(kFields, name);
}

// Byte width of a field's member.
inline std::size_t fieldWidth(const Field& field) {
  return layout::fieldWidth(field, BlankUser);
}

}  // namespace quorvel::user_format
