/*
 * Runs the fats screen, the first of the nutrients-by-meal screens, on top of `MealScreenBase`,
 * which is given its titles, the fats guidance text and a print title. `calculate3` sets the save
 * and review buttons from `saveOffered` and lists `fatsScreenLines`. Saving goes through
 * `saveDiet`. The review and continue buttons leave for the diet-entry and vitamin screens.
 */
#include "analysis/fats_screen.h"

#include "analysis/meal_guidance_texts.h"
#include "analysis/meal_screens.h"
#include "diet/stored_diets.h"
#include "shell/screen_steps.h"

namespace quorvel {

namespace c = meal_screen_controls;

namespace {
constexpr const char* kSaveCaption = "Save this Diet Entry";
constexpr const char* kSavedCaption = "File Saved";
}  // namespace

FatsScreen::FatsScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator)
    : MealScreenBase(session, ui, form, navigator,
                     {"DIETARY FATS, CALORIE, FIBER and OTHER VALUES",
                      "YOUR DIET CALORIES, FATS, CARBOHYDRATES and PROTEIN", fatsGuidanceText(),
                      "Quorvel Fats Guidelines", true}) {
  form_.setText(c::kSaveDiet, kSaveCaption);
  form_.setText(c::kReviewDiet, "Review Diet before Saving");
}

// A diet saved already, one being viewed from the file, and the demo's have
// nothing to save.
bool FatsScreen::saveOffered() const {
  const DietState& diet = session_.Diet;
  return !diet.DietSaved && !diet.ViewingSavedDiets && session_.DemoMode == 0;
}

void FatsScreen::calculate3() {
  const bool offered = saveOffered();
  // The caption is reset because a save earlier in the session may have left "File Saved" on the
  // button.
  form_.setText(c::kSaveDiet, kSaveCaption);
  form_.setVisible(c::kSaveDiet, offered);
  // Visible and enabled follow the same test, so a hidden button cannot be clicked either.
  form_.setEnabled(c::kSaveDiet, offered);
  form_.setVisible(c::kReviewDiet, offered);
  showList(fatsScreenLines(session_));
}

void FatsScreen::saveDietClicked() {
  // Same tests as `saveOffered` minus the viewing case, checked again at click time.
  if (session_.DemoMode != 0 || session_.Diet.DietSaved) return;
  // When the save reports a failure, the button keeps its caption and the review button stays.
  if (reportIfFailed(ui_, saveDiet(session_))) return;
  // Without a user there is no diet file, and nothing was saved.
  if (!session_.Diet.DietSaved) return;
  form_.setText(c::kSaveDiet, kSavedCaption);
  form_.setVisible(c::kReviewDiet, false);
}

void FatsScreen::reviewDietClicked() {
  // The review button works only while a save is still offered.
  if (!saveOffered()) return;
  leave(ScreenId::DietEntry);
}

void FatsScreen::continueClicked() {
  leave(ScreenId::Vitamins);
}

}  // namespace quorvel
