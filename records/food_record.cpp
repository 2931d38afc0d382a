#include "records/food_record.h"

#include "records/food_record_format.h"

namespace quorvel {

namespace {
constexpr float kLinolenicOmega3Share = 0.16667f;  // share of ALA counted with DHA+EPA
}  // namespace

FoodRecordBytes encodeFoodRecord(const FoodRecord& food) {
  FoodRecordBytes bytes{};
  layout::encode(food_format::kFields, food, bytes);
  return bytes;
}

FoodRecord decodeFoodRecord(const FoodRecordBytes& bytes) {
  FoodRecord food;
  layout::decode(food_format::kFields, bytes, food);
  return food;
}

float omega3TotalMg(const FoodRecord& food) {
  return food.dhaEpaG * 1000.0f + food.linolenicG * 1000.0f * kLinolenicOmega3Share;
}

}  // namespace quorvel
