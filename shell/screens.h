// Screens: the logic of every registered screen, built from the one list in
// screen_registry.h. It is the navigator the screens hand over through:
// open(id) shows that screen's window and runs its prepare(). The Qt program
// and the tests build it over their own forms, supplied by a FormProvider.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/form_provider.h"
#include "shell/navigator.h"
#include "shell/screen.h"
#include "shell/session.h"
#include "ui/typed_box.h"

namespace quorvel {

class Screens : public Navigator {
 public:
  Screens(Session& session, ui::Ui& ui, FormProvider& forms);
  ~Screens() override;

  void open(ScreenId screen) override;
  void hide(ScreenId screen) override;
  // Whether the screen is in the registry: a button to a screen it lacks is hidden.
  bool available(ScreenId screen) const override { return screens_.count(screen) != 0; }

  // The logic of a registered screen, by its class.
  template <class T>
  T& get() {
    const auto it = screens_.find(T::kId);
    if (it == screens_.end()) throw std::logic_error("screen not registered");
    return static_cast<T&>(*it->second);
  }

  // The registered screens, in the order they were built, with their windows' object names.
  struct Entry {
    ScreenId id;
    std::string objectName;
  };
  const std::vector<Entry>& registered() const { return order_; }
  // How often a screen outside the registry was asked for. Buttons to such
  // screens are hidden, so this stays 0; the tests that click every button read it.
  int unregisteredRequests() const { return unregisteredRequests_; }
  // The adapter every screen is given: the one passed in, holding messages
  // back while a number box is typed in (ui/typed_box.h).
  ui::HoldingUi& typingUi() { return typingUi_; }

 private:
  class Parts;
  class Builder;

  void keepTourInView(ui::FormView& working);

  ui::Ui& ui_;
  ui::HoldingUi typingUi_;
  FormProvider& forms_;
  std::map<ScreenId, std::unique_ptr<Screen>> screens_;
  std::vector<Entry> order_;
  int unregisteredRequests_ = 0;
};

}  // namespace quorvel
