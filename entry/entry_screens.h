// The screens of the entry chain, owned together: primary information,
// exercise and fitness tests, diseases, habits, women's factors, stress and
// driving, cholesterol history, and the weight-and-smoking change.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "entry/cholesterol_screen.h"
#include "entry/disease_screen.h"
#include "entry/exercise_screen.h"
#include "entry/female_screen.h"
#include "entry/fitness_summary_screen.h"
#include "entry/fitness_tests_screen.h"
#include "entry/other_tests_screen.h"
#include "entry/primary_entry_screen.h"
#include "entry/smoke_weight_screen.h"
#include "entry/stress_screen.h"
#include "shell/form_provider.h"

namespace quorvel {

class EntryScreens {
 public:
  EntryScreens(Session& session, ui::Ui& ui, FormProvider& forms, Navigator& navigator);

  // Each screen's id with its prepare operation.
  std::vector<std::pair<ScreenId, std::function<void()>>> prepares();

  PrimaryEntryScreen primary;
  ExerciseScreen exercise;
  FitnessTestsScreen fitnessTests;
  FitnessSummaryScreen fitnessSummary;
  DiseaseScreen disease;
  OtherTestsScreen otherTests;
  FemaleScreen female;
  StressScreen stress;
  CholesterolScreen cholesterol;
  SmokeWeightScreen smokeWeight;
};

}  // namespace quorvel
