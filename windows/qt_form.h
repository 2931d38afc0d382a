// QtForm: a top-level Qt window seen through FormView. Controls are found by
// their object names among the window's children.
#pragma once

#include <QAbstractButton>
#include <QWidget>
#include <memory>

#include "ui/form_view.h"
#include "ui/typed_box.h"

namespace quorvel::ui {

class QtForm : public QWidget, public FormView {
  Q_OBJECT

 public:
  explicit QtForm(const QString& objectName, QWidget* parent = nullptr);

  void show() override;
  void hide() override;
  bool isVisible() const override;
  void setTitle(std::string_view title) override;
  std::string title() const override;
  WindowState windowState() const override;
  void setWindowState(WindowState state) override;
  void setGeometry(const Rect& rect) override;
  Rect geometry() const override;
  void setFontPoints(int points) override;

  void setText(std::string_view control, std::string_view text) override;
  void setRichText(std::string_view control, std::string_view html) override;
  std::string text(std::string_view control) const override;
  void setVisible(std::string_view control, bool visible) override;
  bool visible(std::string_view control) const override;
  void setEnabled(std::string_view control, bool enabled) override;
  bool enabled(std::string_view control) const override;
  void setChecked(std::string_view control, bool checked) override;
  bool checked(std::string_view control) const override;
  void setItems(std::string_view control, const std::vector<std::string>& items) override;
  std::vector<std::string> items(std::string_view control) const override;
  int currentRow(std::string_view control) const override;
  void setCurrentRow(std::string_view control, int row) override;
  void setChart(std::string_view control, const Chart& chart) override;

  // The child widget of that object name; nullptr when there is none.
  QWidget* control(std::string_view name) const;

  // The window's number boxes (ui/typed_box.h); set up when the window is
  // connected to its screen, with the adapter that holds their messages.
  void setTyping(HoldingUi& ui) { typing_ = std::make_unique<TypedBoxes>(ui, *this); }
  TypedBoxes* typing() const { return typing_.get(); }
  // Before a button acts: leaves the number boxes. False when one refused its
  // text; the focus is then back in it and the button does nothing.
  bool settleTyping();

 private:
  std::unique_ptr<TypedBoxes> typing_;
};

// A push button with this property set takes an Alt+letter of its own when
// its caption is set (widgets.h, helpKeys).
inline constexpr const char* kMnemonicProperty = "quorvelMnemonic";

// Connects a button's clicks (option buttons and check boxes too) to a call
// on the screen logic.
template <typename Slot>
void onClick(QtForm& form, const char* name, Slot slot) {
  auto* button = qobject_cast<QAbstractButton*>(form.control(name));
  if (button == nullptr) return;
  QObject::connect(button, &QAbstractButton::clicked, &form, [&form, slot] {
    if (form.settleTyping()) slot();
  });
}

QString toQt(std::string_view text);
std::string fromQt(const QString& text);

}  // namespace quorvel::ui
