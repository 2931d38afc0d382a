// Loading the food library "dietrand2" (143-byte food records) into memory.
#pragma once

#include "records/status.h"
#include "shell/session.h"

namespace quorvel {

inline constexpr std::size_t kFoodRecordSize = 143;
inline constexpr long kMinimumFoodCount = 370;
inline constexpr long kFoodTableSpare = 50;  // room for foods and recipes added this run
inline constexpr const char* kFoodLibraryFile = "dietrand2";

// FoodCount = the file's record count, at least 370; FoodTable holds
// FoodCount + 50 records (1-based), missing ones blank.
Status loadFoodLibrary(Session& session);

}  // namespace quorvel
