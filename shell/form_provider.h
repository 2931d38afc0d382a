// FormProvider: where the screens' logic gets its windows from: Qt windows in
// the program, in-memory forms in the tests.
#pragma once

#include "shell/navigator.h"
#include "ui/form_view.h"

namespace quorvel {

class FormProvider {
 public:
  virtual ~FormProvider() = default;
  // The window of a screen; the same object on every call.
  virtual ui::FormView& form(ScreenId screen) = 0;
};

}  // namespace quorvel
