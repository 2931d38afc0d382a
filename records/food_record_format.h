// Byte layout of the 143-byte food record, shared by the reader and the
// writer: members packed with no gaps, numbers little-endian (Integer i16,
// Single f32), text blank-padded Windows-1252.
#pragma once

#include <array>

#include "records/food_record.h"
#include "records/record_layout.h"

namespace quorvel::food_format {

using Field = layout::Field<FoodRecord>;

#define QUORVEL_FIELD(offset, name)  \
  Field {                            \
#name, offset, &FoodRecord::name \
  }

inline constexpr std::array kFields = {
    QUORVEL_FIELD(0, foodCode),        QUORVEL_FIELD(2, foodName),
    QUORVEL_FIELD(24, portion),        QUORVEL_FIELD(33, calories),
    QUORVEL_FIELD(35, proteinG),       QUORVEL_FIELD(39, carbohydrateG),
    QUORVEL_FIELD(43, totalFatG),      QUORVEL_FIELD(47, saturatedFatG),
    QUORVEL_FIELD(51, monoFatG),       QUORVEL_FIELD(55, polyFatG),
    QUORVEL_FIELD(59, cholesterolMg),  QUORVEL_FIELD(63, fiberG),
    QUORVEL_FIELD(67, betaCaroteneIU), QUORVEL_FIELD(71, vitaminB6Mg),
    QUORVEL_FIELD(75, vitaminB12),     QUORVEL_FIELD(79, vitaminCMg),
    QUORVEL_FIELD(83, vitaminEIU),     QUORVEL_FIELD(87, folateMcg),
    QUORVEL_FIELD(91, sodiumMg),       QUORVEL_FIELD(93, potassiumMg),
    QUORVEL_FIELD(95, calciumMg),      QUORVEL_FIELD(99, magnesiumMg),
    QUORVEL_FIELD(103, zincMg),        QUORVEL_FIELD(107, seleniumMcg),
    QUORVEL_FIELD(111, transFatG),     QUORVEL_FIELD(115, lycopeneMcg),
    QUORVEL_FIELD(119, linolenicG),    QUORVEL_FIELD(123, dhaEpaG),
    QUORVEL_FIELD(127, glycemicLoad),  QUORVEL_FIELD(131, luteinZeaxanthin),
    QUORVEL_FIELD(135, omega3TotalMg), QUORVEL_FIELD(139, spareValue),
};

#undef QUORVEL_FIELD

inline const Field* findField(std::string_view name) {
  return layout::findField(kFields, name);
}
inline std::size_t fieldWidth(const Field& field) {
  return layout::fieldWidth(field, BlankFood);
}

}  // namespace quorvel::food_format
