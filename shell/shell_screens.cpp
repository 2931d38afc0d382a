#include "shell/shell_screens.h"

namespace quorvel {

ShellScreens::ShellScreens(Session& session, ui::Ui& ui, const ShellForms& forms)
    : session_(session),
      ui_(ui),
      forms_(forms),
      tour_(session, ui, forms.tour, *this),
      selection_(session, ui, forms.selection, *this, tour_),
      start_(session, ui, forms.start, *this) {}

void ShellScreens::open(ScreenId screen) {
  switch (screen) {
    case ScreenId::Start:
      start_.load();
      return;
    case ScreenId::UserSelection:
      selection_.prepareUserSelection();
      return;
    case ScreenId::Tour:
      tour_.democalc();
      return;
    default:
      openUnavailable(screen);
      return;
  }
}

void ShellScreens::hide(ScreenId screen) {
  switch (screen) {
    case ScreenId::Start:
      forms_.start.hide();
      return;
    case ScreenId::UserSelection:
      forms_.selection.hide();
      return;
    case ScreenId::Tour:
      forms_.tour.hide();
      return;
    default:
      return;
  }
}

// The screens that follow the shell (entry chain, diets, results, help) join
// this build one by one; until then the person is told and stays on the
// selection screen, so no window is left without a way on.
void ShellScreens::openUnavailable(ScreenId screen) {
  unavailableOpened_.push_back(screen);
  ui_.message("This part of Quorvel is not available in this version yet.", kMessageTitle);
  if (!forms_.selection.isVisible() && !forms_.start.isVisible()) forms_.selection.show();
}

}  // namespace quorvel
