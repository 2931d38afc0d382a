#include "diet/food_library.h"

#include <algorithm>
#include <span>
#include <system_error>

#include "diet/food_library_versions.h"
#include "records/cp1252.h"
#include "records/food_record_limits.h"
#include "records/record_file.h"

namespace quorvel {

namespace {

std::string lowerAscii(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; });
  return out;
}

}  // namespace

FoodRange foodsInCategory(int category, int foodCount) {
  if (category < 1 || category > kFoodCategoryCount) return {};
  const FoodCategory& c = kFoodCategories[static_cast<std::size_t>(category - 1)];
  if (category == kAddedFoodsCategory) return {c.first, foodCount};
  return {c.first, c.last};
}

std::optional<int> categoryOfRecord(int record, int foodCount) {
  for (int category = 1; category <= kFoodCategoryCount; ++category) {
    if (foodsInCategory(category, foodCount).contains(record)) return category;
  }
  return std::nullopt;
}

Status loadFoodLibrary(const std::filesystem::path& folder, FoodLibrary& library) {
  library.DamagedFoods.clear();
  const RecordFile file(resolveDataFile(folder, kFoodLibraryFile), kFoodRecordSize,
                        kMaxFoodRecords);
  if (Status status = file.checkRecordLimit(); !status.ok()) return status;
  const long onFile = file.recordCount();
  library.FoodCount = static_cast<int>(std::max<long>(onFile, kMinimumFoodCount));
  library.FoodTable.assign(static_cast<std::size_t>(library.FoodCount) + 1, BlankFood);
  std::vector<RecordBytes> records;
  const Status status = file.readAll(onFile, records);
  for (std::size_t i = 0; i < records.size(); ++i) {
    FoodRecordBytes bytes{};
    std::copy_n(records[i].begin(), kFoodRecordSize, bytes.begin());
    FoodRecord food = decodeFoodRecord(bytes);
    std::vector<std::string_view> damaged = cleanFoodNumbers(food);
    if (!damaged.empty()) library.DamagedFoods.emplace_back(static_cast<int>(i + 1), damaged);
    library.FoodTable[i + 1] = food;
  }
  return status;
}

std::string damagedFoodsMessage(const FoodLibrary& library) {
  if (library.DamagedFoods.empty()) return "";
  std::string text = "The food library held values no portion has, which count as 0:";
  for (const auto& [record, members] : library.DamagedFoods) {
    text += " food " + std::to_string(record) + " (";
    for (std::size_t i = 0; i < members.size(); ++i) {
      text += (i == 0 ? "" : ", ") + std::string(members[i]);
    }
    text += ")";
  }
  return text + ". Please check these foods.";
}

namespace {

// The library file's records as stored, for comparing versions byte for byte.
Status readRawRecords(const std::filesystem::path& folder, std::vector<RecordBytes>& out) {
  const RecordFile file(resolveDataFile(folder, kFoodLibraryFile), kFoodRecordSize,
                        kMaxFoodRecords);
  if (Status status = file.checkRecordLimit(); !status.ok()) return status;
  return file.readAll(file.recordCount(), out);
}

std::span<const uint8_t> rawRecord(const std::vector<RecordBytes>& records, int record) {
  if (record < 1 || static_cast<std::size_t>(record) > records.size()) return {};
  return records[static_cast<std::size_t>(record - 1)];
}

}  // namespace

Status loadHouseholdFoodLibrary(const std::filesystem::path& dataFolder,
                                const std::filesystem::path& shippedFolder, FoodLibrary& library) {
  Status status = loadFoodLibrary(shippedFolder, library);
  std::error_code ec;
  if (!std::filesystem::exists(resolveDataFile(dataFolder, kFoodLibraryFile), ec)) return status;
  FoodLibrary own;
  Status ownStatus = loadFoodLibrary(dataFolder, own);
  std::vector<RecordBytes> shippedRaw;
  std::vector<RecordBytes> ownRaw;
  ShippedFoodVersions versions;
  for (Status read : {readRawRecords(shippedFolder, shippedRaw), readRawRecords(dataFolder, ownRaw),
                      ShippedFoodVersions::load(shippedFolder, versions)}) {
    if (ownStatus.ok() && !read.ok()) ownStatus = read;
  }
  if (own.FoodCount > library.FoodCount) {
    library.FoodCount = own.FoodCount;
    library.FoodTable.resize(static_cast<std::size_t>(own.FoodCount) + 1, BlankFood);
  }
  std::vector<int> fromHousehold;
  for (int record = 1; record <= static_cast<int>(ownRaw.size()); ++record) {
    if (chooseFoodRecord(record, rawRecord(ownRaw, record), rawRecord(shippedRaw, record),
                         versions) == FoodRecordSource::Household) {
      library.FoodTable[static_cast<std::size_t>(record)] =
          own.FoodTable[static_cast<std::size_t>(record)];
      fromHousehold.push_back(record);
    }
  }
  // The damaged foods of the household's copy that are read from it.
  std::erase_if(library.DamagedFoods, [&](const auto& damaged) {
    return std::binary_search(fromHousehold.begin(), fromHousehold.end(), damaged.first);
  });
  for (auto& damaged : own.DamagedFoods) {
    if (std::binary_search(fromHousehold.begin(), fromHousehold.end(), damaged.first)) {
      library.DamagedFoods.push_back(std::move(damaged));
    }
  }
  std::sort(library.DamagedFoods.begin(), library.DamagedFoods.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  return status.ok() ? ownStatus : status;
}

void buildDisplayNames(FoodLibrary& library) {
  if (library.FoodCount == 0) library.FoodCount = kMinimumFoodCount;
  library.FoodTable.resize(
      std::max(library.FoodTable.size(), static_cast<std::size_t>(library.FoodCount) + 1));
  library.FoodDisplayNames.assign(static_cast<std::size_t>(library.FoodCount) + 1, "");
  for (int n = 1; n <= library.FoodCount; ++n) {
    const FoodRecord& food = library.FoodTable[static_cast<std::size_t>(n)];
    std::string name = trimBlanks(food.foodName.raw()) + " " + trimBlanks(food.portion.raw());
    if (name.size() > kDisplayNameWidth) name.resize(kDisplayNameWidth);
    library.FoodDisplayNames[static_cast<std::size_t>(n)] = name;
  }
}

std::optional<FoodMatch> searchFoods(const FoodLibrary& library, std::string_view letters,
                                     int continueAfter) {
  const std::string wanted = lowerAscii(utf8ToCp1252(letters));
  const std::size_t nameWidth = BlankFood.foodName.width();
  if (wanted.empty() || wanted.size() > nameWidth) return std::nullopt;
  const int last = std::min<int>(library.FoodCount, static_cast<int>(library.FoodTable.size()) - 1);
  for (int n = std::max(continueAfter, 0) + 1; n <= last; ++n) {
    const std::optional<int> category = categoryOfRecord(n, library.FoodCount);
    if (!category) continue;
    std::string name = library.FoodTable[static_cast<std::size_t>(n)].foodName.raw();
    std::replace(name.begin(), name.end(), '\0', ' ');
    if (lowerAscii(name.substr(0, wanted.size())) == wanted) {
      return FoodMatch{n, *category, foodsInCategory(*category, library.FoodCount)};
    }
  }
  return std::nullopt;
}

}  // namespace quorvel
