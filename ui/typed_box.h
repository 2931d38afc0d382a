// Number boxes that help instead of scolding. A screen's logic checks a typed
// number as the text changes; shown at every keystroke, its message would break
// into the typing ("1", "12", "120" are all on the way to 120). So a keystroke
// runs the screen's handler with its messages held back and the box left as
// typed: figures the screen computes as one types still follow. When the
// person leaves the box (the focus goes elsewhere, Enter, a button of the
// window), the handler runs once more in the open if it had something to say,
// so its message and its effect (an emptied box, a value put in its place)
// come then, once. Text that is not a number at all ("sixty", "6O", "-") is
// never handed to the handler: the member keeps its value, and leaving the
// box refuses the text with the screen's own message, keeping it as typed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel::ui {

// The adapter the screens are given: it passes everything on to the one that
// shows it, except that while a box is being typed in its messages are held
// back (counted, not shown).
class HoldingUi : public Ui {
 public:
  explicit HoldingUi(Ui& shown) : shown_(shown) {}

  void message(std::string_view text, std::string_view title) override;
  bool askYesNo(std::string_view text, std::string_view title, Preset preset) override {
    return shown_.askYesNo(text, title, preset);
  }
  std::optional<int> askPrintCopies() override { return shown_.askPrintCopies(); }
  bool print(const PrintJob& job) override { return shown_.print(job); }
  std::optional<std::string> askSavePdf(std::string_view title,
                                        std::string_view suggested) override {
    return shown_.askSavePdf(title, suggested);
  }
  bool saveReport(const Report& report, const std::string& path) override {
    return shown_.saveReport(report, path);
  }
  Size screenSize() const override { return shown_.screenSize(); }
  double pixelsPerPoint() const override { return shown_.pixelsPerPoint(); }

  bool holding() const { return holding_; }
  // Messages asked for so far, held or shown.
  int messageCount() const { return messages_; }

  // Holds messages back for its lifetime.
  class Hold {
   public:
    explicit Hold(HoldingUi& ui) : ui_(ui), was_(ui.holding_) { ui_.holding_ = true; }
    ~Hold() { ui_.holding_ = was_; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    HoldingUi& ui_;
    bool was_;
  };

 private:
  Ui& shown_;
  bool holding_ = false;
  int messages_ = 0;
};

// What leaving a box came to.
enum class Left : unsigned char {
  Quiet,    // nothing to say: the entry stands
  Told,     // the screen's handler showed its message
  Refused,  // not a number: refused with the screen's message, kept as typed
};

// One number box of a window. `changed` is the screen's handler of the box's
// text; `notANumber` the screen's message for an entry it cannot read.
class TypedBox {
 public:
  using Changed = std::function<void(std::string_view)>;

  TypedBox(HoldingUi& ui, FormView& form, std::string control, Changed changed,
           std::string notANumber);

  const std::string& control() const { return control_; }
  // Whether leaving the box has something to do.
  bool pending() const { return pending_; }

  // A keystroke: the box now reads `text`.
  void typed(std::string_view text);
  // The person leaves the box.
  Left leave();

 private:
  HoldingUi& ui_;
  FormView& form_;
  std::string control_;
  Changed changed_;
  std::string notANumber_;
  bool pending_ = false;
  bool leaving_ = false;  // a message shown on leaving may move the focus again
};

// The number boxes of one window.
class TypedBoxes {
 public:
  TypedBoxes(HoldingUi& ui, FormView& form) : ui_(ui), form_(form) {}

  TypedBox& add(std::string control, TypedBox::Changed changed, std::string notANumber);
  TypedBox* find(std::string_view control);
  // Before a button of the window acts: leaves every box with something to
  // do. The first box that refused its text, or nullptr when none did (the
  // button then goes on; a message shown meanwhile does not stop it, as the
  // checks made while typing never stopped a button).
  TypedBox* leaveAll();

 private:
  HoldingUi& ui_;
  FormView& form_;
  std::vector<std::unique_ptr<TypedBox>> boxes_;
};

}  // namespace quorvel::ui
