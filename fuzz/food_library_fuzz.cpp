// The food library "dietrand2", 143-byte foods with no header. The input is
// read twice: as the whole file (as the shipped library is read), and as the
// foods a household added to its copy, after the shipped foods 1..370. Every
// food read keeps only numbers a portion can hold, the damaged ones are named,
// the household sees the shipped foods 1..370 (which its copy holds as
// shipped) and its own after them, and the display names and the search of
// the diet entry screen work over whatever was read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "diet/food_library.h"
#include "fuzz/fuzz_support.h"
#include "records/cp1252.h"
#include "records/food_record_limits.h"
#include "records/record_file.h"

namespace quorvel::fuzz {
namespace {

// The shipped foods 1..370 as bytes, which a household's copy begins with.
const std::string& shippedFirstFoods() {
  static const std::string bytes = [] {
    std::ifstream in(std::filesystem::path(QUORVEL_FUZZ_SHARE_DIR) / kFoodLibraryFile,
                     std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t first = kFoodRecordSize * kMinimumFoodCount;
    if (all.size() < first) broken("the shipped food library holds 370 foods");
    return all.substr(0, first);
  }();
  return bytes;
}

const FoodLibrary& shippedFoods() {
  static const FoodLibrary library = [] {
    FoodLibrary food;
    if (!loadFoodLibrary(QUORVEL_FUZZ_SHARE_DIR, food).ok()) {
      broken("the shipped food library can be read");
    }
    return food;
  }();
  return library;
}

void checkFoods(const FoodLibrary& library, long onFile) {
  check(library.FoodCount >= kMinimumFoodCount && library.FoodCount >= onFile,
        "the library counts every food of the file, at least 370");
  check(library.FoodTable.size() == static_cast<std::size_t>(library.FoodCount) + 1,
        "the food table has an entry per food");
  for (const FoodRecord& food : library.FoodTable) {
    FoodRecord copy = food;
    check(cleanFoodNumbers(copy).empty(), "every food read holds only numbers a portion can hold");
  }
  int previous = 0;
  for (const auto& [record, members] : library.DamagedFoods) {
    check(record > previous && record <= library.FoodCount && !members.empty(),
          "damaged foods are named once each, in record order, with their members");
    previous = record;
  }
  const std::string message = damagedFoodsMessage(library);
  check(message.empty() == library.DamagedFoods.empty(),
        "the damage is told exactly when there is some");
}

void checkDisplayAndSearch(FoodLibrary& library, std::string_view input) {
  buildDisplayNames(library);
  check(library.FoodDisplayNames.size() == static_cast<std::size_t>(library.FoodCount) + 1,
        "a display name per food");
  for (const std::string& name : library.FoodDisplayNames) {
    check(name.size() <= kDisplayNameWidth, "a display name is at most 29 characters");
  }
  // Letters as a person types them: the first bytes of the file's first food name.
  const std::string letters = cp1252ToUtf8(input.substr(std::min<std::size_t>(2, input.size()), 3));
  for (int after = 0, found = 0; found < 3; ++found) {
    const std::optional<FoodMatch> match = searchFoods(library, letters, after);
    if (!match) break;
    check(match->record > after && match->range.contains(match->record),
          "a food found lies after the last one found, in its category");
    after = match->record;
  }
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorvel;
  if (size > fuzz::kMaxInputBytes) return 0;
  const long onFile = recordCountForLength(size, kFoodRecordSize);
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  static const std::filesystem::path whole = fuzz::scratchSubfolder("whole");
  fuzz::writeFile(whole / kFoodLibraryFile, data, size);
  FoodLibrary alone;
  fuzz::check(loadFoodLibrary(whole, alone).ok(), "a library within the limit can be read");
  fuzz::checkFoods(alone, onFile);

  static const std::filesystem::path household = fuzz::scratchSubfolder("household");
  fuzz::writeFile(household / kFoodLibraryFile, fuzz::shippedFirstFoods() + std::string(input));
  FoodLibrary seen;
  fuzz::check(loadHouseholdFoodLibrary(household, QUORVEL_FUZZ_SHARE_DIR, seen).ok(),
              "a household library within the limit can be read");
  fuzz::checkFoods(seen, kMinimumFoodCount + onFile);
  const FoodLibrary& shipped = fuzz::shippedFoods();
  for (int n = 1; n < kAddedFoodsFirst; ++n) {
    const auto i = static_cast<std::size_t>(n);
    fuzz::check(seen.FoodTable[i] == shipped.FoodTable[i],
                "foods 1..370 the copy holds as shipped are the shipped ones");
  }
  // A shipped food past 370 stays the household's only where its copy holds
  // one of its own there (a record of zeros, or the shipped one, is read as shipped).
  for (long k = 1; k <= onFile; ++k) {
    const auto i = static_cast<std::size_t>(kMinimumFoodCount + k);
    const bool shippedThere = i < shipped.FoodTable.size();
    fuzz::check(seen.FoodTable[i] == alone.FoodTable[static_cast<std::size_t>(k)] ||
                    (shippedThere && seen.FoodTable[i] == shipped.FoodTable[i]),
                "the household's added foods are read as its copy holds them");
  }

  fuzz::checkDisplayAndSearch(alone, input);
  fuzz::checkDisplayAndSearch(seen, input);
  return 0;
}
