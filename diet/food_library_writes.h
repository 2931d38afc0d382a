// Writing the household's food library: the foods a household adds (its own
// foods and its recipes) and the library foods it changes. Only the
// household's copy of "dietrand2" in the data folder is written, never the
// shipped library; which record of the two the household then sees is
// decided when the library is read (loadHouseholdFoodLibrary).
//
// Each write is one RecordFile write, which replaces the file whole
// (temporary file, flush, rename): a failure or a stop at any point leaves
// the old library or the new one. The records the household already holds
// are carried over byte for byte, never rewritten from memory.
#pragma once

#include <filesystem>

#include "diet/food_library.h"
#include "records/food_record.h"
#include "records/status.h"

namespace quorvel {

// Adds `food` as record n + 1 of the household's copy, n being the records
// the copy holds, at least 370 (and at least as many as the shipped library
// holds, so an added food never takes the number of a shipped one). Then
// FoodCount is n + 1 and the food and its display name are in `library`;
// `number`, when given, receives n + 1. On failure `library` is unchanged.
Status addLibraryFood(const std::filesystem::path& dataFolder,
                      const std::filesystem::path& shippedFolder, const FoodRecord& food,
                      FoodLibrary& library, int* number = nullptr);

// Replaces food `number` (1..FoodCount) by `food` in the household's copy:
// the file then differs from before in that record's 143 bytes only. The
// table and the display names follow; FoodCount stays. On failure `library`
// is unchanged.
Status changeLibraryFood(const std::filesystem::path& dataFolder,
                         const std::filesystem::path& shippedFolder, int number,
                         const FoodRecord& food, FoodLibrary& library);

}  // namespace quorvel
