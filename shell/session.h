// Session: the state the screens hand to each other during one run of the
// program. One object, created at start-up and passed by reference to every
// screen's logic; nothing else holds state between screens.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "diet/diet_state.h"
#include "diet/food_library.h"
#include "engine/engine.h"
#include "entry/body_size.h"
#include "records/user_record.h"

namespace quorvel {

inline constexpr int kCauseCount = 19;
inline constexpr int kCauseGroupCount = 3;

struct Session {
  std::filesystem::path DataFolder;  // the folder of every data file

  UserRecord CurrentUser;  // the record being edited and saved
  UserRecord WorkingUser;  // the forecast's copy, changed by what-if and good habits

  uint8_t SavedWindowState = 0;  // 0 normal, 1 minimized, 2 maximized
  uint8_t DemoMode = 0;          // 1 while the demo user file is in use
  uint8_t DemoAge = 0;           // age of the two demo users; 10 or less means 50
  int CurrentUserNumber = 0;     // record number of the current user, 0 = none
  int UserFileNumber = 0;        // number that names the current user's side files
  int UserCount = 0;             // records in the open user file
  uint8_t IsFemale = 0;
  uint8_t WhatIfMode = 0;        // 1 while trying changes from the results: nothing is saved
  int32_t BaselineWellDays = 0;  // Well-Days reach about 33,600: more than an Integer holds
  uint8_t GroupRisksStored = 0;
  int16_t AgeAhead = 0;
  uint8_t AgeAheadEdited = 0;
  uint8_t ComputeResultsPath = 0;  // 1 when results came from "Compute Results from Data Entered "
  uint8_t DietCompareMode = 0;     // 0 none, 1 food, 2 other diet, 3 supplements, 5 summary
  uint8_t HelpTourOn = 0;
  uint8_t TourPage = 0;  // 1..10
  uint8_t HelpTopic = 0;
  int16_t BasalCalories = 0;    // calories per day at rest
  int16_t AverageCalories = 0;  // calories per day with exercise and activity
  uint8_t HasSupplements = 0;
  std::array<std::string, kCauseCount + 1> DiseaseNames;            // 1..19, 20 characters
  std::array<std::string, kCauseGroupCount + 1> DiseaseGroupNames;  // 1..3

  BodySize Body;  // average weight, relative weight and daily nutrient needs
  FoodLibrary Food;
  DietState Diet;
  ForecastDiet DietInUse;  // the diet totals and counts the next forecast uses (zeros: none)
  Engine Forecast;         // the forecast's state and results, kept between forecasts

  // Another person, or the entry chain's forecast: no diet of before is used
  // or named again (the forecast then runs without a diet).
  void forgetDiet() {
    Diet = DietState{};
    DietInUse = ForecastDiet{};
  }

  // The age the demo users take: DemoAge, or 50 when it is 10 or less.
  int effectiveDemoAge() const { return DemoAge <= 10 ? 50 : DemoAge; }
};

}  // namespace quorvel
