// The vitamin screen (frm25Diet4), second of the nutrients-by-meal screens:
// beta-carotene, vitamins C, E, B6 and B12 and folic acid from the diet and
// the supplements against the older allowances and the targets for best health.
#pragma once

#include "analysis/meal_screen_base.h"

namespace quorvel {

class VitaminScreen : public MealScreenBase {
 public:
  static constexpr ScreenId kId = ScreenId::Vitamins;

  VitaminScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator);

  void prepare() override { calculateA(); }
  // Lists the vitamins (rounding the day's beta-carotene, vitamin C and folate
  // to tens in the meal totals).
  void calculateA();

  // "Continue": the mineral screen.
  void continueClicked();
};

}  // namespace quorvel
