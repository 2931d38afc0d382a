// What the three nutrients-by-meal screens share (fats and calories, key
// vitamins, key minerals, opened in that order from the check screen's "View
// Nutrients by Meal"): a heading over a fixed-pitch list of figures, a
// guidance text on the screen's topic that can be printed, "Continue" to the
// next screen and "Return to Diet Entry" to the diet choice.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/screen.h"
#include "shell/session.h"
#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel {

namespace meal_screen_controls {
inline constexpr const char* kHeading = "lblHeading";
inline constexpr const char* kList = "lstNutrients";
inline constexpr const char* kGuidance = "txtGuidance";
inline constexpr const char* kPrint = "cmdPrintGuidelines";
inline constexpr const char* kContinue = "cmdContinue";
inline constexpr const char* kReturn = "cmdReturnToDietEntry";
// The fats screen only.
inline constexpr const char* kSaveDiet = "cmdSaveDiet";
inline constexpr const char* kReviewDiet = "cmdReviewDiet";
}  // namespace meal_screen_controls

namespace meal_screen_messages {
inline constexpr const char* kPrinterQuestion = "IS YOUR PRINTER ON, WITH PAPER?";
inline constexpr const char* kPrinterTitle = "   PLEASE CHECK YOUR PRINTER";
}  // namespace meal_screen_messages

// The guidance prints at this size, in points.
inline constexpr int kGuidancePrintPoints = 11;

class MealScreenBase : public Screen {
 public:
  // "Print Above Guidelines": after the printer question, a Yes prints the
  // guidance text (one copy); the screen is shown again either way.
  void printClicked();
  // "Return to Diet Entry": the diet choice, which reads the diet file again.
  void returnClicked();

  // The lines the guidance prints as.
  std::vector<std::string> printLines() const;

 protected:
  struct Texts {
    const char* title;
    const char* heading;
    std::string_view guidance;
    const char* printTitle;       // the print job's name
    bool blankLineFirst = false;  // the printout starts with an empty line
  };

  MealScreenBase(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator,
                 const Texts& texts);

  // Shows the window in the state handed over and lists `lines`.
  void showList(const std::vector<std::string>& lines);
  void leave(ScreenId next);

  Session& session_;
  ui::Ui& ui_;
  ui::FormView& form_;
  Navigator& navigator_;

 private:
  Texts texts_;
};

}  // namespace quorvel
