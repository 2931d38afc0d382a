/*
 * Implements the shared builders and the keyboard and hint helpers of the Qt windows. Every widget
 * is made through named, so it carries its object name and is owned by its parent, while the
 * returned layouts have no parent until the caller adds them. onNumberEdited registers a box with
 * the form's TypedBoxes, feeds it each edit and installs LeaveWatch, so that leaving by the focus
 * settles the box. helpKeys settles a box the same way on Enter. addHint wraps a control and its
 * hint label in one row widget, and HintFollower keeps the label in step with the box.
 */
#include "windows/widgets.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>

#include "engine/input_ranges.h"

namespace quorvel::ui {

QLabel* label(QWidget* parent, const char* name, bool wrap) {
  auto* l = named<QLabel>(parent, name);
  l->setWordWrap(wrap);
  return l;
}

QLabel* bold(QLabel* label) {
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

QLineEdit* entryBox(QWidget* parent, const char* name, int maxLength) {
  auto* edit = named<QLineEdit>(parent, name);
  // kAnyLength (0) or any smaller value leaves Qt's default limit in place.
  if (maxLength > kAnyLength) edit->setMaxLength(maxLength);
  return edit;
}

QLineEdit* narrowBox(QWidget* parent, const char* name, int maxLength, int maxWidth) {
  QLineEdit* edit = entryBox(parent, name, maxLength);
  edit->setMaximumWidth(maxWidth);
  return edit;
}

QLineEdit* resultBox(QWidget* parent, const char* name) {
  auto* edit = named<QLineEdit>(parent, name);
  edit->setReadOnly(true);
  // NoFocus is what lets the tab key pass the box by; it can still be selected with the mouse.
  edit->setFocusPolicy(Qt::NoFocus);
  return edit;
}

QLineEdit* addEntryRow(QGridLayout* grid, int row, QWidget* parent, const char* caption,
                       const char* box, int maxLength) {
  grid->addWidget(label(parent, caption), row, 0);
  QLineEdit* edit = entryBox(parent, box, maxLength);
  grid->addWidget(edit, row, 1);
  return edit;
}

QLineEdit* addResultRow(QGridLayout* grid, int row, QWidget* parent, const char* caption,
                        const char* box) {
  grid->addWidget(label(parent, caption), row, 0);
  QLineEdit* edit = resultBox(parent, box);
  grid->addWidget(edit, row, 1);
  return edit;
}

QHBoxLayout* entryRow(QWidget* parent, const char* caption, const char* box, int maxLength) {
  auto* row = new QHBoxLayout();
  row->addWidget(label(parent, caption), 1);
  row->addWidget(entryBox(parent, box, maxLength));
  return row;
}

Frame captionFrame(QWidget* parent, const char* name, const char* caption,
                   Qt::Orientation orientation) {
  auto* frame = named<QGroupBox>(parent, name);
  const bool beside = orientation == Qt::Horizontal;
  // Constructing the layout with the frame as parent installs it on the group box.
  QBoxLayout* layout = beside ? static_cast<QBoxLayout*>(new QHBoxLayout(frame))
                              : static_cast<QBoxLayout*>(new QVBoxLayout(frame));
  // The caption stretches only in a horizontal frame, so in a vertical frame the controls below
  // keep their natural size.
  layout->addWidget(label(frame, caption), beside ? 1 : 0);
  return {frame, layout};
}

QGroupBox* optionFrame(QWidget* parent, const char* name, const char* caption,
                       std::initializer_list<const char*> options, Qt::Orientation orientation) {
  const auto [frame, layout] = captionFrame(parent, name, caption, orientation);
  // Because each radio button is a child of the frame, Qt's auto-exclusivity limits the choice to
  // that frame's buttons.
  for (const char* option : options) layout->addWidget(named<QRadioButton>(frame, option));
  return frame;
}

QListWidget* fixedFontList(QWidget* parent, const char* name) {
  auto* list = named<QListWidget>(parent, name);
  list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  return list;
}

QHBoxLayout* buttonRow(QWidget* parent, std::initializer_list<const char*> left,
                       std::initializer_list<const char*> right) {
  auto* row = new QHBoxLayout();
  for (const char* button : left) row->addWidget(named<QPushButton>(parent, button));
  row->addStretch();
  for (const char* button : right) row->addWidget(named<QPushButton>(parent, button));
  return row;
}

namespace {

// Leaving a number box by the focus. A click or Alt+letter on a button of the
// same window leaves it through the button (QtForm::settleTyping), and a
// window losing the focus to another is not the person leaving the box.
class LeaveWatch : public QObject {
 public:
  // Parented to the edit, so the filter is destroyed along with the box.
  LeaveWatch(QLineEdit* edit, TypedBox& box) : QObject(edit), edit_(edit), box_(box) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Every path returns false, so the filter only watches and the focus-out still reaches the box
    // as usual.
    if (watched != edit_ || event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    // The code takes the widget that has the focus at this moment as the one the focus is moving
    // to.
    QWidget* next = QApplication::focusWidget();
    // Tab to a button is not excluded here; only a click or shortcut inside the same window is
    // left for the button to settle.
    const bool toButton = qobject_cast<QAbstractButton*>(next) != nullptr &&
                          next->window() == edit_->window() &&
                          (reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason);
    // A box with nothing pending has nothing to show, so leaving it costs nothing.
    if (toButton || !box_.pending()) return false;
    // Refused means the box did not accept its text, as with a non-number, so the person is sent
    // back to it.
    if (box_.leave() == Left::Refused) {
      // Back into the box once the focus change is over.
      QTimer::singleShot(0, edit_, [edit = edit_] { edit->setFocus(Qt::OtherFocusReason); });
    }
    return false;
  }

 private:
  QLineEdit* edit_;
  TypedBox& box_;
};

// Keeps a hint shown, hidden and enabled as its box is.
class HintFollower : public QObject {
 public:
  // Parented to the box, so the follower lives exactly as long as the box.
  HintFollower(QWidget* box, QLabel* hint) : QObject(box), box_(box), hint_(hint) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != box_) return false;
    switch (event->type()) {
      // isHidden reads the box's own hidden flag rather than its on-screen visibility. A box in a
      // window that is not yet shown therefore still gets a shown hint.
      case QEvent::ShowToParent:
      case QEvent::HideToParent:
        hint_->setVisible(!box_->isHidden());
        break;
      // isEnabled is the effective state, so disabling a parent also greys the hint.
      case QEvent::EnabledChange:
        hint_->setEnabled(box_->isEnabled());
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QWidget* box_;
  QLabel* hint_;
};

// A depth-first search for the innermost layout that directly holds the widget. Widget items have
// no layout, so the null check at the top ends those branches.
QLayout* layoutHolding(QLayout* layout, QWidget* widget) {
  if (layout == nullptr) return nullptr;
  if (layout->indexOf(widget) >= 0) return layout;
  for (int i = 0; i < layout->count(); ++i) {
    if (QLayout* found = layoutHolding(layout->itemAt(i)->layout(), widget)) return found;
  }
  return nullptr;
}

// A whole number or a short decimal, as a hint shows it.
QString hintNumber(double value) {
  char text[32];
  // %g drops trailing zeros, so 40 becomes "40" and 2.5 becomes "2.5"; values beyond six
  // significant digits switch to exponent form.
  std::snprintf(text, sizeof text, "%g", value);
  return QString::fromLatin1(text);
}

}  // namespace

void onNumberEdited(QtForm& form, const char* name, std::function<void(std::string_view)> changed,
                    std::string_view notANumber) {
  // The call does nothing if the control is not a line edit or the form keeps no typed boxes.
  auto* edit = qobject_cast<QLineEdit*>(form.control(name));
  TypedBoxes* boxes = form.typing();
  if (edit == nullptr || boxes == nullptr) return;
  TypedBox& box = boxes->add(name, std::move(changed), std::string(notANumber));
  // textEdited fires only for the person's typing, never for setText from the logic.
  QObject::connect(edit, &QLineEdit::textEdited, &form,
                   [&box](const QString& text) { box.typed(fromQt(text)); });
  edit->installEventFilter(new LeaveWatch(edit, box));
}

void helpKeys(QtForm& form, const char* enterButton, Mnemonics mnemonics) {
  for (QPushButton* button : form.findChildren<QPushButton*>()) {
    // autoDefault makes whichever push button has the focus respond to Enter.
    button->setAutoDefault(true);
    if (mnemonics == Mnemonics::None) continue;
    button->setProperty(kMnemonicProperty, true);
    const std::string name = fromQt(button->objectName());
    form.setText(name, form.text(name));  // now with its Alt+letter
  }
  for (QLineEdit* edit : form.findChildren<QLineEdit*>()) {
    // Read-only boxes and boxes that handle Enter themselves are skipped.
    if (edit->isReadOnly() || edit->property(kOwnEnterProperty).toBool()) continue;
    QObject::connect(edit, &QLineEdit::returnPressed, &form, [&form, edit, enterButton] {
      if (TypedBoxes* boxes = form.typing()) {
        TypedBox* box = boxes->find(fromQt(edit->objectName()));
        // Enter in a box whose text is refused stops there and does not press the button. Boxes
        // that are not typed boxes go straight on.
        if (box != nullptr && box->leave() == Left::Refused) return;
      }
      if (enterButton == nullptr) return;
      auto* button = qobject_cast<QAbstractButton*>(form.control(enterButton));
      if (button != nullptr && button->isVisible() && button->isEnabled()) button->click();
    });
  }
}

void addHint(QtForm& form, const char* box, const QString& hint, const char* after) {
  QWidget* edit = form.control(box);
  // The hint goes beside `after` when one is named, otherwise beside the box itself.
  QWidget* beside = after != nullptr ? form.control(after) : edit;
  QWidget* parent = beside == nullptr ? nullptr : beside->parentWidget();
  QLayout* layout = parent == nullptr ? nullptr : layoutHolding(parent->layout(), beside);
  // If the box or the layout holding the target is missing, nothing is changed.
  if (edit == nullptr || layout == nullptr) return;
  auto* pair = new QWidget(parent);
  auto* row = new QHBoxLayout(pair);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  // replaceWidget hands back the layout item that held `beside`. Deleting that item frees only the
  // item, not the widget, which is moved into the new row next.
  delete layout->replaceWidget(beside, pair);
  row->addWidget(beside);
  // The label's name is the box's name plus "Hint", for example "weightLbHint".
  QLabel* label = named<QLabel>(pair, QString::fromLatin1(box) + "Hint");
  label->setText(hint);
  label->setEnabled(edit->isEnabled());
  label->setVisible(!edit->isHidden());
  row->addWidget(label);
  // A box kept narrow keeps its hint beside it rather than spreading out.
  if (beside->maximumWidth() < QWIDGETSIZE_MAX || after != nullptr) {
    pair->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  }
  // The label's state was copied once above; the follower carries later changes over.
  edit->installEventFilter(new HintFollower(edit, label));
}

QString rangeHint(std::string_view field, const char* unit) {
  // The first range whose field matches is used; an unknown field gives an empty hint.
  for (const InputRange& range : inputRanges()) {
    if (range.field == field) return rangeHint(range.lowest, range.highest, unit);
  }
  return {};
}

QString rangeHint(double lowest, double highest, const char* unit) {
  // For example, 25, 220 and "/min" give "25-220 /min".
  QString hint = hintNumber(lowest) + "-" + hintNumber(highest);
  // An empty unit adds nothing, so there is no trailing space; `unit` is dereferenced and so must
  // not be null.
  if (*unit != '\0') hint += QString(" ") + unit;
  return hint;
}

}  // namespace quorvel::ui
