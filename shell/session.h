// Session: the state the screens hand to each other during one run of the
// program. One object, created at start-up and passed by reference to every
// screen's logic; nothing else holds state between screens.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "analysis/diet_analysis_state.h"
#include "diet/diet_file.h"
#include "diet/diet_state.h"
#include "diet/food_library.h"
#include "engine/body_size.h"
#include "engine/diet_compare.h"
#include "engine/disease_names.h"
#include "engine/engine.h"
#include "engine/life_table.h"
#include "engine/rate_table_cache.h"
#include "records/user_record.h"
#include "shell/help_topics.h"
#include "shell/tour_page.h"

namespace quorvel {

inline constexpr int kCauseCount = 19;

// Whose forecast it is: a user of the user file or of the demo file.
struct PersonKey {
  uint8_t DemoMode = 0;
  int UserNumber = 0;  // 0: none (a new user not yet saved, or nobody)
  bool operator==(const PersonKey&) const = default;
};

struct Session {
  // The household's own files: the user file, the side files and the food
  // library it may add foods to.
  std::filesystem::path DataFolder;
  // The program's read-only files, always read from here and never from a copy
  // in DataFolder: the rate tables, the demo people and diets, the help texts
  // and the food library as shipped.
  std::filesystem::path ShippedFolder;

  UserRecord CurrentUser;  // the record being edited and saved
  // The what-if trial: a copy of CurrentUser taken when the results screen
  // starts trying changes. The what-if screens edit it and the forecast takes
  // it while TrialActive; it is never saved. Leaving what-if mode ends it.
  UserRecord TrialUser;
  bool TrialActive = false;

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
  // 1, 2: heart-and-stroke and cancer incidence to AgeAhead of the first forecast
  // of this person (GroupRisksStored marks them); 3, 4: the same of the latest.
  std::array<double, 5> FirstGroupRisks{};
  PersonKey BaselinePerson;  // whose forecasts the baseline and FirstGroupRisks compare
  int16_t AgeAhead = 0;
  uint8_t AgeAheadEdited = 0;
  uint8_t ComputeResultsPath = 0;  // 1 when results came from "Compute Results from Data Entered "
  DietCompare DietCompareMode = DietCompare::None;
  uint8_t HelpTourOn = 0;
  TourPageId TourPage = TourPageId::None;
  quorvel::HelpTopic HelpTopic = quorvel::HelpTopic::None;
  int16_t BasalCalories = 0;    // calories per day at rest
  int16_t AverageCalories = 0;  // calories per day with exercise and activity
  uint8_t HasSupplements = 0;
  std::array<std::string, kCauseCount + 1> DiseaseNames;            // 1..19, 20 characters
  std::array<std::string, kCauseGroupCount + 1> DiseaseGroupNames;  // 1..3

  BodySize Body;  // average weight, relative weight and daily nutrient needs
  FoodLibrary Food;
  DietState Diet;
  ForecastDiet DietInUse;  // the diet totals and counts the next forecast uses (zeros: none)
  // No diet in use means the typical US diet, unless this is set (the command
  // line's "--diet none"): then the forecast takes the engine's no-diet values.
  bool ForecastWithoutDiet = false;
  Engine Forecast;  // the results of the last forecast shown
  // The nutrient table of the last forecast shown and the diet comparison;
  // filled after a forecast, never read by one.
  DietAnalysisState Analysis;
  // Set by a screen that goes back to the results: they are shown again as
  // they stand, without a new forecast.
  bool ShowResultsAgain = false;
  NutrientSortChoice NutrientSort;
  // The past of the last full forecast, and whose it is: a recomputation of the
  // same person at the same age starts from it.
  std::shared_ptr<const ForecastSnapshot> ForecastPast;
  PersonKey ForecastPastPerson;
  // The shipped rate tables as last read, read again when a file changes.
  RateTableCache RateCache;
  // The shipped demo diets as last read (the typical US diet comes from them).
  KeptDemoDiet DemoDiet;

  // Another person, or the entry chain's forecast: no diet of before is used
  // or named again (the forecast then runs without a diet).
  void forgetDiet() {
    Diet = DietState{};
    DietInUse = ForecastDiet{};
  }

  // Whose record CurrentUser is.
  PersonKey currentPerson() const { return PersonKey{DemoMode, CurrentUserNumber}; }

  // The record the entry screens edit: the trial in what-if mode, else CurrentUser.
  UserRecord& userBeingEdited() { return TrialActive ? TrialUser : CurrentUser; }
  // The record the next forecast takes.
  const UserRecord& personToForecast() const { return TrialActive ? TrialUser : CurrentUser; }

  // The results screen tries changes: a trial starts from the saved record
  // (an earlier trial still running goes on).
  void startTrial() {
    if (!TrialActive) TrialUser = CurrentUser;
    TrialActive = true;
    WhatIfMode = 1;
  }
  // Out of what-if mode: the trial ends, the next forecast is a full one of
  // the person as saved.
  void leaveWhatIf() {
    WhatIfMode = 0;
    TrialActive = false;
  }

  // Valuing one food: the diet as it stands, in what-if mode; the next line
  // entered is the food valued (the lines already there count as loaded).
  void startValuingFood() {
    DietCompareMode = DietCompare::Food;
    startTrial();
    Diet.ValuingSingleFood = true;
    Diet.SelectedFoodNumber = 0;
    Diet.LoadedLineCount = static_cast<int>(Diet.DietLines.size());
  }

  // The age the demo users take: DemoAge, or 50 when it is 10 or less.
  int effectiveDemoAge() const { return DemoAge <= 10 ? 50 : DemoAge; }
};

}  // namespace quorvel
