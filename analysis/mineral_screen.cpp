/*
 * Builds the mineral screen on the meal-screen base with its two headings, guidance text and
 * title. Preparing it lists mineralScreenLines for the session. "Continue" raises a tour page in
 * demo mode, then leaves for the check screen.
 */
#include "analysis/mineral_screen.h"

#include "analysis/meal_guidance_texts.h"
#include "analysis/meal_screens.h"

namespace quorvel {

MineralScreen::MineralScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator,
                             TourScreen& tour)
    : MealScreenBase(session, ui, form, navigator,
                     {"SOME KEY DIET MINERALS and their HEALTH TARGETS",
                      "KEY DIET MINERAL NUTRIENTS vs. GUIDELINES in mg or mcg",
                      mineralGuidanceText(), "Quorvel Mineral Guidelines"}),
      tour_(tour) {}

void MineralScreen::calculate5() {
  showList(mineralScreenLines(session_));
}

void MineralScreen::continueClicked() {
  // The tour is shown first, so the check screen opens beside it.
  if (session_.DemoMode != 0) {
    // When no tour page is recorded, the check screen's own page is raised.
    const TourPageId page =
        session_.TourPage == TourPageId::None ? TourPageId::DietCheck : session_.TourPage;
    tour_.trigger(page, true);
  }
  leave(ScreenId::DietCheck);
}

}  // namespace quorvel
