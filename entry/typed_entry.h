// Typed entries: every number typed into a box is read the same way (the
// leading number of the text, "." as the decimal point) and must fit the
// member it is stored in. A value the member cannot hold is refused with the
// screen's message and the box is emptied; nothing wraps into a Byte or an
// Integer.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "records/vb_number.h"
#include "shell/navigator.h"
#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel {

// The typed value as the member's type: whole-number members take the nearest
// whole number (halves to even); nothing when it does not fit.
template <typename T>
std::optional<T> typedValue(std::string_view text) {
  const double value = Val(text);
  if constexpr (std::is_same_v<T, uint8_t>) {
    return toByte(value);
  } else if constexpr (std::is_same_v<T, int16_t>) {
    return toInteger(value);
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return toLong(value);
  } else if constexpr (std::is_same_v<T, float>) {
    if (!std::isfinite(value) || std::fabs(value) > 3.4e38) return std::nullopt;
    return static_cast<float>(value);
  } else {
    static_assert(std::is_same_v<T, double>);
    return value;
  }
}

// Stores the typed text of `control` into `member`. When the value does not
// fit, shows `rangeMessage`, empties the box, sets the member to 0 and returns false.
template <typename T>
bool storeTyped(ui::Ui& ui, ui::FormView& form, std::string_view control, std::string_view text,
                T& member, std::string_view rangeMessage) {
  const std::optional<T> value = typedValue<T>(text);
  if (value) {
    member = *value;
    return true;
  }
  ui.message(rangeMessage, kMessageTitle);
  form.setText(control, "");
  member = 0;
  return false;
}

}  // namespace quorvel
