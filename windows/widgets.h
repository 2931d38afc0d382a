// Small builders the Qt windows share. Every control gets the object name the
// screen logic addresses it by; parents own what is built, as usual in Qt.
#pragma once

#include <QLineEdit>
#include <QString>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "windows/qt_form.h"

class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidget;

namespace quorvel::ui {

// The maxLength of an entry box that keeps Qt's own limit (32767 characters).
inline constexpr int kAnyLength = 0;

// A new child of `parent` with that object name.
template <typename Widget>
Widget* named(QWidget* parent, const QString& name) {
  auto* widget = new Widget(parent);
  widget->setObjectName(name);
  return widget;
}

// A label, word-wrapped unless `wrap` is false.
QLabel* label(QWidget* parent, const char* name, bool wrap = true);

// Sets the label's own font bold and returns the label.
QLabel* bold(QLabel* label);

// A text box taking at most `maxLength` characters (kAnyLength: no limit of ours).
QLineEdit* entryBox(QWidget* parent, const char* name, int maxLength);

// An entry box at most `maxWidth` pixels wide, for short figures such as ages.
QLineEdit* narrowBox(QWidget* parent, const char* name, int maxLength, int maxWidth);

// A read-only box for a result of the logic; the tab key passes it by.
QLineEdit* resultBox(QWidget* parent, const char* name);

// Grid row `row`: a word-wrapped caption in column 0, an entry box in column 1.
QLineEdit* addEntryRow(QGridLayout* grid, int row, QWidget* parent, const char* caption,
                       const char* box, int maxLength);

// Grid row `row`: a word-wrapped caption in column 0, a result box in column 1.
QLineEdit* addResultRow(QGridLayout* grid, int row, QWidget* parent, const char* caption,
                        const char* box);

// A word-wrapped caption taking the spare width, its entry box beside it.
QHBoxLayout* entryRow(QWidget* parent, const char* caption, const char* box, int maxLength);

// A group box and its box layout, which holds the frame's caption first.
struct Frame {
  QGroupBox* box;
  QBoxLayout* layout;
};

// A frame whose word-wrapped caption heads a layout running in `orientation`
// (a QHBoxLayout or a QVBoxLayout); beside its controls the caption takes the spare width.
Frame captionFrame(QWidget* parent, const char* name, const char* caption,
                   Qt::Orientation orientation);

// A captionFrame holding option buttons after its caption; buttons are exclusive
// among the frame's children.
QGroupBox* optionFrame(QWidget* parent, const char* name, const char* caption,
                       std::initializer_list<const char*> options, Qt::Orientation orientation);

// A list in the fixed-width font, so that columns of figures line up.
QListWidget* fixedFontList(QWidget* parent, const char* name);

// The bottom row of push buttons: `left` ones, a stretch, then `right` ones.
QHBoxLayout* buttonRow(QWidget* parent, std::initializer_list<const char*> left,
                       std::initializer_list<const char*> right);

// Connects typing in a text box (not setText from the logic) to slot(text), the
// text as UTF-8 std::string.
template <typename Slot>
void onTextEdited(QtForm& form, const char* name, Slot slot) {
  auto* edit = qobject_cast<QLineEdit*>(form.control(name));
  if (edit == nullptr) return;
  QObject::connect(edit, &QLineEdit::textEdited, &form,
                   [slot](const QString& text) { slot(fromQt(text)); });
}

// Connects typing in a text box to a member of the screen logic.
template <typename Screen>
void onTextEdited(QtForm& form, const char* name, Screen& screen,
                  void (Screen::*changed)(std::string_view)) {
  onTextEdited(form, name, [&screen, changed](std::string_view text) { (screen.*changed)(text); });
}

// Connects a number box to the screen logic as one of the window's typed boxes
// (ui/typed_box.h): each keystroke runs `changed` with its messages held back;
// leaving the box (focus, Enter, a button) shows what it had to say, once, and
// refuses text that is not a number with `notANumber`, the screen's own message.
void onNumberEdited(QtForm& form, const char* name, std::function<void(std::string_view)> changed,
                    std::string_view notANumber);

template <typename Screen>
void onNumberEdited(QtForm& form, const char* name, Screen& screen,
                    void (Screen::*changed)(std::string_view), std::string_view notANumber) {
  onNumberEdited(
      form, name, [&screen, changed](std::string_view text) { (screen.*changed)(text); },
      notANumber);
}

enum class Mnemonics : bool { None, Given };

// A text box with this property set does its own work on Enter (a search box):
// helpKeys leaves it alone.
inline constexpr const char* kOwnEnterProperty = "quorvelOwnEnter";

// The keyboard of a connected window: a focused push button takes Enter, every
// push button gets an Alt+letter of its own unless `mnemonics` is None
// (underlined; FormView::text still gives the caption as set), and Enter in a
// text box leaves it and presses `enterButton` (nullptr: none) when that is
// shown and enabled.
void helpKeys(QtForm& form, const char* enterButton, Mnemonics mnemonics = Mnemonics::Given);

// A short hint of what a number box takes ("40-1000 lb"), set beside the box
// (or beside the control `after`, such as the box's unit) as a label named
// after it (the box's name + "Hint"). The hint is shown, hidden and enabled
// with its box.
void addHint(QtForm& form, const char* box, const QString& hint, const char* after = nullptr);

// The hint of a member of the person's record from the table of plausible
// ranges the forecast checks ("40-1000 lb" for "weightLb" with `unit` "lb").
QString rangeHint(std::string_view field, const char* unit);
// The hint of a range the screen checks itself ("11-109", "25-220 /min").
QString rangeHint(double lowest, double highest, const char* unit = "");

}  // namespace quorvel::ui
