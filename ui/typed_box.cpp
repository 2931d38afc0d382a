#include "ui/typed_box.h"

#include "records/vb_number.h"

namespace quorvel::ui {

namespace {

// The title every screen's messages carry.
constexpr std::string_view kTitle = "Quorvel";

bool blank(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

void HoldingUi::message(std::string_view text, std::string_view title) {
  ++messages_;
  if (!holding_) shown_.message(text, title);
}

TypedBox::TypedBox(HoldingUi& ui, FormView& form, std::string control, Changed changed,
                   std::string notANumber)
    : ui_(ui),
      form_(form),
      control_(std::move(control)),
      changed_(std::move(changed)),
      notANumber_(std::move(notANumber)) {}

void TypedBox::typed(std::string_view text) {
  // An empty box means what the screen makes of it; anything else that is
  // not a number waits for the person to leave the box.
  if (!blank(text) && !isNumberText(text)) {
    pending_ = true;
    return;
  }
  const std::string typedText(text);
  const int before = ui_.messageCount();
  {
    const HoldingUi::Hold hold(ui_);
    changed_(typedText);
  }
  // The handler emptied or rewrote the box: that waits for leaving too.
  const bool rewritten = form_.text(control_) != typedText;
  if (rewritten) form_.setText(control_, typedText);
  pending_ = rewritten || ui_.messageCount() != before;
}

Left TypedBox::leave() {
  if (!pending_ || leaving_) return Left::Quiet;
  leaving_ = true;
  const std::string text = form_.text(control_);
  Left result = Left::Quiet;
  if (!blank(text) && !isNumberText(text)) {
    ui_.message(notANumber_, kTitle);
    result = Left::Refused;  // still pending: leaving again refuses it again
  } else {
    pending_ = false;
    const int before = ui_.messageCount();
    changed_(text);
    if (ui_.messageCount() != before) result = Left::Told;
  }
  leaving_ = false;
  return result;
}

TypedBox& TypedBoxes::add(std::string control, TypedBox::Changed changed, std::string notANumber) {
  boxes_.push_back(std::make_unique<TypedBox>(ui_, form_, std::move(control), std::move(changed),
                                              std::move(notANumber)));
  return *boxes_.back();
}

TypedBox* TypedBoxes::find(std::string_view control) {
  for (const auto& box : boxes_) {
    if (box->control() == control) return box.get();
  }
  return nullptr;
}

TypedBox* TypedBoxes::leaveAll() {
  // One refusal at a time: the boxes after it wait for the next button.
  for (const auto& box : boxes_) {
    if (box->leave() == Left::Refused) return box.get();
  }
  return nullptr;
}

}  // namespace quorvel::ui
