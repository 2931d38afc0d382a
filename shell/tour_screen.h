// The tour window (formDemoEntry): one page of explanation at each major step
// while the demo or the help tour is on. Page 1 also takes the demo age.
#pragma once

#include <string_view>

#include "shell/screen.h"
#include "shell/session.h"
#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel {

namespace tour_controls {
inline constexpr const char* kHeading = "lblHeading";
inline constexpr const char* kAreas[5] = {"txtTour1", "txtTour2", "txtTour3", "txtTour4",
                                          "txtTour5"};
inline constexpr const char* kAgeBox = "txtDemoAge";
inline constexpr const char* kAgeLabel = "lblDemoAge";
inline constexpr const char* kContinue = "cmdContinue";
inline constexpr const char* kExitHelp = "cmdExitHelp";
inline constexpr const char* kPageButton = "cmdPageButton";
}  // namespace tour_controls

inline constexpr int kMaxDemoAge = 110;

class TourScreen : public Screen {
 public:
  static constexpr ScreenId kId = ScreenId::Tour;
  // The message of a typed entry the screen cannot take: out of range, or no number.
  static constexpr const char* kDemoAgeError = "Please enter an age of 110 or less for the demo.";

  TourScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator);

  // Shows page TourPage.
  void democalc();
  void prepare() override { democalc(); }
  // A screen event that shows `page`: always, or only while the demo or the
  // help tour is on.
  void trigger(TourPageId page, bool always);

  void demoAgeChanged(std::string_view text);
  void continueClicked();
  void exitHelpClicked();
  void pageButtonClicked();
  void hide() { form_.hide(); }

 private:
  void placeWindow(TourPageId page);
  void showControls(TourPageId page);
  void fillTexts(TourPageId page);

  Session& session_;
  ui::Ui& ui_;
  ui::FormView& form_;
  Navigator& navigator_;
};

}  // namespace quorvel
