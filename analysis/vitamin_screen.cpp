/*
 * Builds the vitamin screen on the meal-screen base with its headings and guidance text; preparing
 * it lists vitaminScreenLines for the session, and "Continue" leaves for the mineral screen.
 */
#include "analysis/vitamin_screen.h"

#include "analysis/meal_guidance_texts.h"
#include "analysis/meal_screens.h"

namespace quorvel {

VitaminScreen::VitaminScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator)
    : MealScreenBase(session, ui, form, navigator,
                     {"SOME KEY DIET VITAMINS and HEALTH TARGETS",
                      "YOUR DIET and SUPPLEMENT VITAMINS vs. GUIDELINES", vitaminGuidanceText(),
                      "Quorvel Vitamin Guidelines"}) {}

void VitaminScreen::calculateA() {
  showList(vitaminScreenLines(session_));
}

void VitaminScreen::continueClicked() {
  leave(ScreenId::Minerals);
}

}  // namespace quorvel
