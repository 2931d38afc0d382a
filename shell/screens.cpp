#include "shell/screens.h"

#include <algorithm>

#include "shell/screen_registry.h"

namespace quorvel {

class Screens::Parts : public ScreenParts {
 public:
  Parts(Session& session, ui::Ui& ui, FormProvider& forms, Screens& screens)
      : ScreenParts(session, ui, forms, screens), screens_(screens) {}

 private:
  Screen* find(ScreenId id) const override {
    const auto it = screens_.screens_.find(id);
    return it == screens_.screens_.end() ? nullptr : it->second.get();
  }
  Screens& screens_;
};

// Builds each registered screen's logic in registry order.
class Screens::Builder {
 public:
  Builder(Screens& screens, const Parts& parts) : screens_(screens), parts_(parts) {}

  template <class T>
  void add(const char* objectName) {
    add<T>(objectName, makeScreen<T>);
  }
  template <class T, class Make>
  void add(const char* objectName, Make make) {
    if (screens_.screens_.count(T::kId)) throw std::logic_error("a screen is registered twice");
    screens_.screens_[T::kId] = make(parts_);
    screens_.order_.push_back({T::kId, objectName});
  }

 private:
  Screens& screens_;
  const Parts& parts_;
};

Screens::Screens(Session& session, ui::Ui& ui, FormProvider& forms)
    : ui_(ui), typingUi_(ui), forms_(forms) {
  const Parts parts(session, typingUi_, forms, *this);
  Builder builder(*this, parts);
  registerScreens(builder);
}

Screens::~Screens() = default;

void Screens::open(ScreenId screen) {
  // Buttons to screens this build lacks are hidden (available()), so none is asked for.
  const auto it = screens_.find(screen);
  if (it == screens_.end()) {
    ++unregisteredRequests_;
    return;
  }
  ui::FormView& form = forms_.form(screen);
  form.show();
  it->second->prepare();
  if (screen != ScreenId::Tour && screen != ScreenId::HelpViewer) keepTourInView(form);
}

// The tour page sits at the top left of the screen. While it is shown, the
// working window (in the normal state) moves to the bottom-right corner, so
// the two overlap as little as the screen allows, and the page comes to the
// front: it explains the window just opened.
void Screens::keepTourInView(ui::FormView& working) {
  ui::FormView& tour = forms_.form(ScreenId::Tour);
  if (!tour.isVisible() || !working.isVisible()) return;
  if (working.windowState() == ui::WindowState::Normal) {
    const ui::Rect r = working.geometry();
    const ui::Size screen = ui_.screenSize();
    working.setGeometry({std::max(0, screen.width - r.width), std::max(0, screen.height - r.height),
                         r.width, r.height});
  }
  tour.show();
}

void Screens::hide(ScreenId screen) {
  if (screens_.count(screen)) forms_.form(screen).hide();
}

}  // namespace quorvel
