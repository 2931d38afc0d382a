// The mineral screen (Frm26Diet5), last of the nutrients-by-meal screens:
// sodium, potassium, calcium, magnesium, zinc and selenium from the diet and
// the supplements against the older allowances and the targets for best
// health. "Continue" goes back to the check screen, which computes the diet's
// totals again.
#pragma once

#include "analysis/meal_screen_base.h"
#include "shell/tour_screen.h"

namespace quorvel {

class MineralScreen : public MealScreenBase {
 public:
  static constexpr ScreenId kId = ScreenId::Minerals;

  MineralScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator,
                TourScreen& tour);

  void prepare() override { calculate5(); }
  void calculate5();

  // "Continue": the check screen, prepared again; in the demo the tour page
  // the check screen hid comes back.
  void continueClicked();

 private:
  TourScreen& tour_;
};

}  // namespace quorvel
