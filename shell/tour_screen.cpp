#include "shell/tour_screen.h"

#include <cmath>
#include <string>

#include "records/vb_number.h"
#include "shell/tour_texts.h"
#include "ui/window_placement.h"

namespace quorvel {

namespace c = tour_controls;

namespace {
constexpr const char* kDesignTitle = "ABOUT the QUORVEL DEMO PROGRAM";
constexpr int kPageFontPoints = 12;

std::string withBlanks(std::string_view text, int blanks) {
  return std::string(text) + std::string(static_cast<std::size_t>(blanks), ' ');
}
}  // namespace

TourScreen::TourScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator)
    : session_(session), ui_(ui), form_(form), navigator_(navigator) {
  form_.setTitle(kDesignTitle);
  form_.setText(c::kAgeLabel, "Enter a Present Age for Demo   Age 50 assumed if no entry");
  form_.setText(c::kContinue, "Continue");
  form_.setText(c::kExitHelp, "Exit Demo Help");
}

void TourScreen::placeWindow(TourPageId page) {
  ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), ui::kScreenFraction);
  const bool laterPage = page > TourPageId::Welcome;
  if ((session_.DemoMode || session_.HelpTourOn) && laterPage) {
    form_.setWindowState(ui::WindowState::Normal);
  }
  if (laterPage && form_.windowState() == ui::WindowState::Normal) {
    const ui::Size screen = ui_.screenSize();
    const int point = static_cast<int>(std::lround(ui_.pixelsPerPoint()));
    form_.setGeometry({point, point, screen.width / 2, screen.height / 2});
  }
}

void TourScreen::showControls(TourPageId page) {
  form_.setVisible(c::kExitHelp, false);
  form_.setVisible(c::kPageButton, false);
  const bool ageBox = session_.DemoMode && page == TourPageId::Welcome;
  form_.setVisible(c::kAgeBox, ageBox);
  form_.setVisible(c::kAgeLabel, ageBox);
  form_.setVisible(c::kContinue, page == TourPageId::Welcome);
  form_.setTitle(session_.DemoMode ? kDesignTitle
                                   : withBlanks("THE QUORVEL PROGRAM ONLINE HELP", 24));
  const bool nutrients = page == TourPageId::NutrientChanges;
  if (nutrients || page == TourPageId::DiseaseChanges) {
    form_.setText(c::kPageButton, nutrients ? "See Disease Changes" : "See Nutrient Changes");
    const ScreenId next = nutrients ? ScreenId::DiseaseAnalysis : ScreenId::NutrientAnalysis;
    form_.setVisible(c::kPageButton, navigator_.available(next));
  }
  if (page > TourPageId::Welcome) {
    form_.setTitle(withBlanks("QUORVEL ONLINE HELP", 25));
    form_.setFontPoints(kPageFontPoints);
    form_.setVisible(c::kExitHelp, true);
  }
}

void TourScreen::fillTexts(TourPageId page) {
  const TourPageText& text = tourPageText(static_cast<int>(page), session_.DemoMode != 0);
  form_.setText(c::kHeading, text.heading);
  for (int i = 0; i < kTourTextAreas; ++i) {
    const std::string area =
        tourAreaText(text.areas[static_cast<std::size_t>(i)], navigator_, session_.DemoMode != 0);
    form_.setText(c::kAreas[i], area);
    form_.setVisible(c::kAreas[i], !area.empty());
  }
}

void TourScreen::democalc() {
  const TourPageId page = session_.TourPage;
  placeWindow(page);
  showControls(page);
  fillTexts(page);
  form_.show();
}

void TourScreen::trigger(TourPageId page, bool always) {
  if (!always && !session_.DemoMode && !session_.HelpTourOn) return;
  session_.TourPage = page;
  democalc();
}

void TourScreen::demoAgeChanged(std::string_view text) {
  const double typed = Val(text);
  const std::optional<uint8_t> age = toByte(typed);
  if (!age || *age > kMaxDemoAge) {
    ui_.message(kDemoAgeError, kMessageTitle);
    form_.setText(c::kAgeBox, "");
    session_.DemoAge = 0;
    session_.CurrentUser.ageNow = 0;
    return;
  }
  session_.DemoAge = *age;
  session_.CurrentUser.ageNow = *age;
}

void TourScreen::continueClicked() {
  const uint8_t state = ui::windowStateCode(form_);
  form_.hide();
  navigator_.open(ScreenId::UserSelection);
  session_.SavedWindowState = state;
}

void TourScreen::exitHelpClicked() {
  form_.hide();
  if (!session_.DemoMode) session_.HelpTourOn = 0;
}

void TourScreen::pageButtonClicked() {
  const TourPageId page = session_.TourPage;
  session_.SavedWindowState = ui::windowStateCode(form_);
  form_.hide();
  if (page == TourPageId::NutrientChanges) {
    trigger(TourPageId::DiseaseChanges, true);
    navigator_.open(ScreenId::DiseaseAnalysis);
  } else if (page == TourPageId::DiseaseChanges) {
    trigger(TourPageId::NutrientChanges, true);
    navigator_.open(ScreenId::NutrientAnalysis);
  }
}

}  // namespace quorvel
