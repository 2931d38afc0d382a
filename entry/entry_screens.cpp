#include "entry/entry_screens.h"

namespace quorvel {

EntryScreens::EntryScreens(Session& session, ui::Ui& ui, FormProvider& forms, Navigator& navigator)
    : primary(session, ui, forms.form(ScreenId::PrimaryEntry), navigator),
      exercise(session, ui, forms.form(ScreenId::Exercise), navigator),
      fitnessTests(session, ui, forms.form(ScreenId::FitnessTests), navigator),
      fitnessSummary(session, ui, forms.form(ScreenId::FitnessSummary), navigator),
      disease(session, ui, forms.form(ScreenId::Disease), navigator),
      otherTests(session, ui, forms.form(ScreenId::OtherTests), navigator),
      female(session, ui, forms.form(ScreenId::Female), navigator),
      stress(session, ui, forms.form(ScreenId::Stress), navigator),
      cholesterol(session, ui, forms.form(ScreenId::Cholesterol), navigator),
      smokeWeight(session, ui, forms.form(ScreenId::SmokeWeight), navigator) {}

std::vector<std::pair<ScreenId, std::function<void()>>> EntryScreens::prepares() {
  return {
      {ScreenId::PrimaryEntry, [this] { primary.prepare(); }},
      {ScreenId::Exercise, [this] { exercise.prepare(); }},
      {ScreenId::FitnessTests, [this] { fitnessTests.prepare(); }},
      {ScreenId::FitnessSummary, [this] { fitnessSummary.prepare(); }},
      {ScreenId::Disease, [this] { disease.prepare(); }},
      {ScreenId::OtherTests, [this] { otherTests.prepare(); }},
      {ScreenId::Female, [this] { female.prepare(); }},
      {ScreenId::Stress, [this] { stress.prepare(); }},
      {ScreenId::Cholesterol, [this] { cholesterol.prepare(); }},
      {ScreenId::SmokeWeight, [this] { smokeWeight.prepare(); }},
  };
}

}  // namespace quorvel
