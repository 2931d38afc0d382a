#include "windows/qt_form.h"

#include <algorithm>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>

#include "ui/column_align.h"
#include "windows/chart_view.h"

namespace quorvel::ui {

QString toQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string fromQt(const QString& text) {
  return text.toUtf8().toStdString();
}

QtForm::QtForm(const QString& objectName, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(objectName);
}

// Showing a window also brings it to the front, as a screen shown again should be.
void QtForm::show() {
  QWidget::show();
  raise();
}
void QtForm::hide() {
  QWidget::hide();
}
bool QtForm::isVisible() const {
  return QWidget::isVisible();
}
void QtForm::setTitle(std::string_view title) {
  setWindowTitle(toQt(title));
}
std::string QtForm::title() const {
  return fromQt(windowTitle());
}

WindowState QtForm::windowState() const {
  const Qt::WindowStates state = QWidget::windowState();
  if (state & Qt::WindowMinimized) return WindowState::Minimized;
  if (state & Qt::WindowMaximized) return WindowState::Maximized;
  return WindowState::Normal;
}

void QtForm::setWindowState(WindowState state) {
  switch (state) {
    case WindowState::Minimized:
      QWidget::setWindowState(Qt::WindowMinimized);
      break;
    case WindowState::Maximized:
      QWidget::setWindowState(Qt::WindowMaximized);
      break;
    case WindowState::Normal:
      QWidget::setWindowState(Qt::WindowNoState);
      break;
  }
}

// The position is the window's outer corner, frame and title bar included,
// so a window placed at the screen's corner keeps its title bar on screen;
// the size is that of its inner area.
// The rectangle is the inner area's size at the frame's position; a frame that
// would reach past the screen's usable area is moved back onto it.
void QtForm::setGeometry(const Rect& rect) {
  resize(rect.width, rect.height);
  move(rect.x, rect.y);
  const QScreen* shown = screen();
  if (shown == nullptr) return;
  const QRect area = shown->availableGeometry();
  const QRect frame = frameGeometry();
  const int dx = std::min(0, area.right() - frame.right());
  const int dy = std::min(0, area.bottom() - frame.bottom());
  if (dx != 0 || dy != 0)
    move(std::max(area.left(), rect.x + dx), std::max(area.top(), rect.y + dy));
}

Rect QtForm::geometry() const {
  const QRect r = QWidget::geometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

void QtForm::setFontPoints(int points) {
  QFont f = font();
  f.setPointSize(points);
  setFont(f);
}

QWidget* QtForm::control(std::string_view name) const {
  return findChild<QWidget*>(toQt(name));
}

bool QtForm::settleTyping() {
  if (!typing_) return true;
  TypedBox* refused = typing_->leaveAll();
  if (refused == nullptr) return true;
  if (QWidget* box = control(refused->control())) box->setFocus(Qt::OtherFocusReason);
  return false;
}

namespace {

QString literalAmpersands(std::string_view text) {
  return toQt(text).replace("&", "&&");
}

// The caption as set: "&&" is a written "&", a single "&" marks the Alt+letter.
std::string captionOf(const QString& shown) {
  QString caption;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (shown[i] == '&' && i + 1 < shown.size()) ++i;
    caption += shown[i];
  }
  return fromQt(caption);
}

// The letter a shown caption is marked with (its Alt+letter), lower-cased; none: '\0'.
QChar markedLetter(const QString& shown) {
  for (qsizetype i = 0; i + 1 < shown.size(); ++i) {
    if (shown[i] != '&') continue;
    if (shown[i + 1] != '&') return shown[i + 1].toLower();
    ++i;
  }
  return QChar();
}

// `literal` (a caption with its "&" written "&&") marked at the first letter or
// digit that no other marked button of the window uses.
QString withMnemonic(const QWidget& window, const QAbstractButton* button, const QString& literal) {
  QString used;
  for (const QAbstractButton* other : window.findChildren<QAbstractButton*>()) {
    if (other == button || !other->property(kMnemonicProperty).toBool()) continue;
    if (const QChar letter = markedLetter(other->text()); !letter.isNull()) used += letter;
  }
  for (qsizetype i = 0; i < literal.size(); ++i) {
    if (literal[i] == '&') {
      ++i;
      continue;
    }
    if (literal[i].isLetterOrNumber() && !used.contains(literal[i].toLower())) {
      return literal.left(i) + '&' + literal.mid(i);
    }
  }
  return literal;
}

// A list marked kAlignedListProperty shows its lines, and those of the labels
// heading it, re-padded so that its columns line up; the lines as the logic
// built them stay with each item (Qt::UserRole) and label (kPartTextProperty),
// and are what items() and text() give back.
constexpr const char* kPartTextProperty = "quorvelPartText";

QString builtText(const QLabel* label) {
  const QVariant built = label->property(kPartTextProperty);
  return built.isValid() ? built.toString() : label->text();
}

void alignList(const QtForm& form, QListWidget* list) {
  if (list == nullptr || !list->property(kAlignedListProperty).isValid()) return;
  std::vector<QLabel*> headings;
  for (QLabel* label : form.findChildren<QLabel*>()) {
    if (label->property(kListHeadingProperty).toString() == list->objectName()) {
      headings.push_back(label);
    }
  }
  std::vector<std::string> lines;
  for (const QLabel* label : headings) lines.push_back(fromQt(builtText(label)));
  for (int i = 0; i < list->count(); ++i) {
    lines.push_back(fromQt(list->item(i)->data(Qt::UserRole).toString()));
  }
  const auto headingRows =
      static_cast<std::size_t>(std::max(0, list->property(kAlignedListProperty).toInt()));
  const std::vector<std::string> shown = alignColumns(lines, headings.size() + headingRows);
  std::size_t line = 0;
  for (QLabel* label : headings) label->setText(toQt(shown[line++]));
  for (int i = 0; i < list->count(); ++i) list->item(i)->setText(toQt(shown[line++]));
}

}  // namespace

void QtForm::setText(std::string_view name, std::string_view text) {
  QWidget* w = control(name);
  if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(toQt(text));
    const QVariant list = label->property(kListHeadingProperty);
    if (list.isValid()) {
      label->setProperty(kPartTextProperty, toQt(text));
      alignList(*this, findChild<QListWidget*>(list.toString()));
    }
  }
  // Buttons and frames take "&" as a shortcut mark: a caption shows it as written.
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    const QString literal = literalAmpersands(text);
    const bool marked = button->property(kMnemonicProperty).toBool();
    button->setText(marked ? withMnemonic(*this, button, literal) : literal);
  }
  if (auto* line = qobject_cast<QLineEdit*>(w)) {
    if (line->text() != toQt(text)) line->setText(toQt(text));
  }
  if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) edit->setPlainText(toQt(text));
  if (auto* edit = qobject_cast<QTextEdit*>(w)) edit->setPlainText(toQt(text));
  if (auto* frame = qobject_cast<QGroupBox*>(w)) frame->setTitle(literalAmpersands(text));
}

void QtForm::setRichText(std::string_view name, std::string_view html) {
  if (auto* edit = qobject_cast<QTextEdit*>(control(name))) {
    edit->setHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));
    edit->moveCursor(QTextCursor::Start);  // shown from its beginning
  }
}

std::string QtForm::text(std::string_view name) const {
  QWidget* w = control(name);
  if (auto* label = qobject_cast<QLabel*>(w)) return fromQt(builtText(label));
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return captionOf(button->text());
  if (auto* line = qobject_cast<QLineEdit*>(w)) return fromQt(line->text());
  if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) return fromQt(edit->toPlainText());
  if (auto* edit = qobject_cast<QTextEdit*>(w)) return fromQt(edit->toPlainText());
  if (auto* frame = qobject_cast<QGroupBox*>(w)) return captionOf(frame->title());
  return {};
}

void QtForm::setVisible(std::string_view name, bool visible) {
  if (QWidget* w = control(name)) w->setVisible(visible);
}

bool QtForm::visible(std::string_view name) const {
  QWidget* w = control(name);
  return w != nullptr && !w->isHidden();
}

void QtForm::setEnabled(std::string_view name, bool enabled) {
  if (QWidget* w = control(name)) w->setEnabled(enabled);
}

bool QtForm::enabled(std::string_view name) const {
  QWidget* w = control(name);
  return w != nullptr && w->isEnabled();
}

void QtForm::setChecked(std::string_view name, bool checked) {
  auto* button = qobject_cast<QAbstractButton*>(control(name));
  if (button == nullptr) return;
  // Option buttons in a group cannot all be cleared while exclusive.
  const bool exclusive = button->autoExclusive();
  button->setAutoExclusive(false);
  button->setChecked(checked);
  button->setAutoExclusive(exclusive);
}

bool QtForm::checked(std::string_view name) const {
  auto* button = qobject_cast<QAbstractButton*>(control(name));
  return button != nullptr && button->isChecked();
}

void QtForm::setItems(std::string_view name, const std::vector<std::string>& items) {
  auto* list = qobject_cast<QListWidget*>(control(name));
  if (list == nullptr) return;
  const QSignalBlocker blocker(list);
  list->clear();
  const bool aligned = list->property(kAlignedListProperty).isValid();
  for (const std::string& item : items) {
    list->addItem(toQt(item));
    if (aligned) list->item(list->count() - 1)->setData(Qt::UserRole, toQt(item));
  }
  alignList(*this, list);
  list->setCurrentRow(-1);
}

std::vector<std::string> QtForm::items(std::string_view name) const {
  std::vector<std::string> out;
  if (auto* list = qobject_cast<QListWidget*>(control(name))) {
    for (int i = 0; i < list->count(); ++i) {
      const QVariant built = list->item(i)->data(Qt::UserRole);
      out.push_back(fromQt(built.isValid() ? built.toString() : list->item(i)->text()));
    }
  }
  return out;
}

void QtForm::setChart(std::string_view name, const Chart& chart) {
  if (auto* view = qobject_cast<QChartView*>(control(name))) drawChart(*view, chart);
}

int QtForm::currentRow(std::string_view name) const {
  auto* list = qobject_cast<QListWidget*>(control(name));
  return list != nullptr ? list->currentRow() : -1;
}

void QtForm::setCurrentRow(std::string_view name, int row) {
  auto* list = qobject_cast<QListWidget*>(control(name));
  if (list == nullptr) return;
  const QSignalBlocker blocker(list);
  list->setCurrentRow(row);
  if (QListWidgetItem* item = list->currentItem()) list->scrollToItem(item);
}

}  // namespace quorvel::ui
