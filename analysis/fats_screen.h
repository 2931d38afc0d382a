// The fats screen (Form24Diet3N), first of the nutrients-by-meal screens:
// calories, the fat, carbohydrate and protein shares, cholesterol and fiber of
// each meal and of the day against guidelines. A diet not yet saved can be
// saved or reviewed from here.
#pragma once

#include "analysis/meal_screen_base.h"

namespace quorvel {

class FatsScreen : public MealScreenBase {
 public:
  static constexpr ScreenId kId = ScreenId::FatsByMeal;

  FatsScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator);

  void prepare() override { calculate3(); }
  // Shows the save and review buttons for a diet not saved (never in the
  // demo) and lists the meals.
  void calculate3();

  // "Save this Diet Entry": appends the diet to the diet file; the button then
  // reads "File Saved" and the review button goes.
  void saveDietClicked();
  // "Review Diet before Saving": back to the diet-entry screen.
  void reviewDietClicked();
  // "Continue": the vitamin screen.
  void continueClicked();

 private:
  bool saveOffered() const;
};

}  // namespace quorvel
