#include "diet/food_library.h"

#include <algorithm>

namespace quorvel {

Status loadFoodLibrary(Session& session) {
  const RecordFile file(resolveDataFile(session.DataFolder, kFoodLibraryFile), kFoodRecordSize);
  const long onFile = file.recordCount();
  FoodLibrary& food = session.Food;
  food.FoodCount = std::max(onFile, kMinimumFoodCount);
  std::vector<RecordBytes> records;
  Status status = file.readAll(onFile, records);
  food.FoodTable.assign(static_cast<std::size_t>(food.FoodCount + kFoodTableSpare + 1),
                        RecordBytes(kFoodRecordSize, 0));
  if (!status.ok()) return status;
  std::copy(records.begin(), records.end(), food.FoodTable.begin() + 1);
  return Status::Ok();
}

}  // namespace quorvel
