#include "diet/food_library_writes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "records/record_file.h"

namespace quorvel {

namespace fs = std::filesystem;

namespace {

RecordFile libraryFile(const fs::path& folder) {
  return RecordFile(resolveDataFile(folder, kFoodLibraryFile), kFoodRecordSize, kMaxFoodRecords);
}

// Records the library file holds; 0 when it is missing.
long heldRecords(const RecordFile& file) {
  return file.exists() ? file.recordCount() : 0;
}

// Writes `bytes` as record `number` of the household's copy. A household
// without a copy first gets the shipped library, as the program's start
// copies it in. A copy cut off before record number - 1 (damaged) has the
// missing records filled from the shipped library, which read as shipped,
// rather than with zeros, which would read as blank foods of the household.
Status writeRecord(const fs::path& dataFolder, const fs::path& shippedFolder, long number,
                   const FoodRecordBytes& bytes) {
  const RecordFile shipped = libraryFile(shippedFolder);
  if (!libraryFile(dataFolder).exists()) {
    std::vector<uint8_t> whole;
    if (Status status = shipped.readWhole(whole); !status.ok()) return status;
    if (Status status = replaceFileContents(dataFolder / kFoodLibraryFile, whole); !status.ok()) {
      return status;
    }
  }
  const RecordFile own = libraryFile(dataFolder);
  const long held = own.recordCount();
  if (held >= number - 1) return own.write(number, bytes);

  std::vector<RecordBytes> records;
  if (Status status = own.readAll(held, records); !status.ok()) return status;
  const long shippedHeld = heldRecords(shipped);
  for (long n = held + 1; n < number; ++n) {
    RecordBytes record(kFoodRecordSize, 0);
    if (n <= shippedHeld) {
      if (Status status = shipped.read(n, record); !status.ok()) return status;
    }
    records.push_back(std::move(record));
  }
  records.emplace_back(bytes.begin(), bytes.end());
  return own.rewrite(records);
}

// The food as the library reads it back.
FoodRecord asStored(const FoodRecordBytes& bytes) {
  return decodeFoodRecord(bytes);
}

}  // namespace

Status addLibraryFood(const fs::path& dataFolder, const fs::path& shippedFolder,
                      const FoodRecord& food, FoodLibrary& library, int* number) {
  const long held =
      std::max({heldRecords(libraryFile(dataFolder)), heldRecords(libraryFile(shippedFolder)),
                static_cast<long>(kMinimumFoodCount)});
  if (held + 1 > kMaxFoodRecords) {
    return Status::Error("The food library holds " + std::to_string(held) +
                         " foods, as many as a diet can name; no food can be added.");
  }
  const FoodRecordBytes bytes = encodeFoodRecord(food);
  if (Status status = writeRecord(dataFolder, shippedFolder, held + 1, bytes); !status.ok()) {
    return status;
  }
  const int added = static_cast<int>(held + 1);
  library.FoodCount = added;
  if (library.FoodTable.size() < static_cast<std::size_t>(added) + 1) {
    library.FoodTable.resize(static_cast<std::size_t>(added) + 1, BlankFood);
  }
  library.FoodTable[static_cast<std::size_t>(added)] = asStored(bytes);
  buildDisplayNames(library);
  if (number != nullptr) *number = added;
  return Status::Ok();
}

Status changeLibraryFood(const fs::path& dataFolder, const fs::path& shippedFolder, int number,
                         const FoodRecord& food, FoodLibrary& library) {
  if (number < 1 || number > library.FoodCount ||
      static_cast<std::size_t>(number) >= library.FoodTable.size()) {
    return Status::Error("There is no food " + std::to_string(number) +
                         " in the food library to change.");
  }
  const FoodRecordBytes bytes = encodeFoodRecord(food);
  if (Status status = writeRecord(dataFolder, shippedFolder, number, bytes); !status.ok()) {
    return status;
  }
  library.FoodTable[static_cast<std::size_t>(number)] = asStored(bytes);
  buildDisplayNames(library);
  return Status::Ok();
}

}  // namespace quorvel
