// The food library "dietrand2": a file of 143-byte food records, held whole in
// memory while a user works. Fixed ranges of record numbers form the
// categories the diet screens list; the gaps between them hold no food.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/food_record.h"
#include "records/status.h"

namespace quorvel {

inline constexpr const char* kFoodLibraryFile = "dietrand2";
inline constexpr int kMinimumFoodCount = 370;
inline constexpr int kAddedFoodsFirst = 371;  // foods users add go from here on
inline constexpr std::size_t kDisplayNameWidth = 29;

struct FoodLibrary {
  int FoodCount = 0;
  std::vector<FoodRecord> FoodTable;          // entry n = record n; entry 0 unused
  std::vector<std::string> FoodDisplayNames;  // entry n = food n (Windows-1252)
  // Foods read with a damaged number (records/food_record_limits.h), which
  // then counts as 0: record number and the members, in record order.
  std::vector<std::pair<int, std::vector<std::string_view>>> DamagedFoods;
};

// What to tell the person of the library's damaged foods; empty when none.
std::string damagedFoodsMessage(const FoodLibrary& library);

struct FoodCategory {
  std::string_view caption;  // the category button's caption
  int first;
  int last;  // for "Added Foods": FoodCount
};

inline constexpr int kFoodCategoryCount = 11;
inline constexpr int kAddedFoodsCategory = 11;
inline constexpr std::array<FoodCategory, kFoodCategoryCount> kFoodCategories = {{
    {"Fruits, Juices", 1, 36},
    {"Bread, Cereals", 42, 78},
    {"Dairy, Fats,Oils", 83, 122},
    {"Meats,  Fowl, Fish", 127, 163},
    {"Vegetables", 168, 207},
    {"Soups, Salads", 213, 245},
    {"Pasta, Miscellaneous", 251, 280},
    {"Drinks, Snacks", 286, 308},
    {"Sweets,Desert", 314, 337},
    {"Fast Foods", 343, 365},
    {"Added Foods", kAddedFoodsFirst, 0},
}};

// Record numbers (first..last, both included) of category 1..11; empty (last <
// first) for "Added Foods" while FoodCount is 370 or less.
struct FoodRange {
  int first = 0;
  int last = -1;
  bool empty() const { return last < first; }
  bool contains(int record) const { return record >= first && record <= last; }
};
FoodRange foodsInCategory(int category, int foodCount);

// The category (1..11) whose range holds the record, or nothing for a gap record.
std::optional<int> categoryOfRecord(int record, int foodCount);

// Reads the library from `folder`: FoodCount = the record count, at least 370;
// records beyond the end of a short file are blank foods. A missing file reads
// as an empty library and is not created, so the shipped library can still be
// copied in on the next start.
Status loadFoodLibrary(const std::filesystem::path& folder, FoodLibrary& library);

// The library a household sees, from its own copy in the data folder when
// there is one (its name in any letter case) and the shipped library: each
// record the copy holds is read from it unless it equals the shipped record or
// an earlier shipped version of it (diet/food_library_versions.h), so a
// corrected shipped food reaches a household that holds an old copy, while a
// food the household changed or added stays its own. The copy itself is
// never written here.
Status loadHouseholdFoodLibrary(const std::filesystem::path& dataFolder,
                                const std::filesystem::path& shippedFolder, FoodLibrary& library);

// Fills FoodDisplayNames for foods 1..FoodCount: trimmed name, a blank, trimmed
// portion, cut to 29 characters. A FoodCount of 0 is first raised to 370.
void buildDisplayNames(FoodLibrary& library);

struct FoodMatch {
  int record = 0;
  int category = 0;
  FoodRange range;
};

// The first food after record `continueAfter` (0: from the start) whose 22-letter
// name begins with `letters` (UTF-8), letter case aside. Records in no category
// are skipped; an empty text or one longer than 22 letters finds nothing.
std::optional<FoodMatch> searchFoods(const FoodLibrary& library, std::string_view letters,
                                     int continueAfter);

}  // namespace quorvel
