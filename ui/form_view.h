// FormView: one window of a screen as its logic sees it. Controls are named by
// their object names (the same names the Qt widgets carry), so the logic, the
// Qt window and the tests all speak of "listNames" or "cmdContinue".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/chart.h"
#include "ui/ui.h"

namespace quorvel::ui {

class FormView {
 public:
  virtual ~FormView() = default;

  virtual void show() = 0;
  virtual void hide() = 0;
  virtual bool isVisible() const = 0;
  virtual void setTitle(std::string_view title) = 0;
  virtual std::string title() const = 0;
  virtual WindowState windowState() const = 0;
  virtual void setWindowState(WindowState state) = 0;
  virtual void setGeometry(const Rect& rect) = 0;
  virtual Rect geometry() const = 0;
  // Font size in points of the window's texts.
  virtual void setFontPoints(int points) = 0;

  // Caption of a label or button, content of a text box.
  virtual void setText(std::string_view control, std::string_view text) = 0;
  virtual std::string text(std::string_view control) const = 0;
  // A read-only rich-text box: its content as an HTML body in UTF-8.
  virtual void setRichText(std::string_view control, std::string_view html) = 0;
  virtual void setVisible(std::string_view control, bool visible) = 0;
  virtual bool visible(std::string_view control) const = 0;
  virtual void setEnabled(std::string_view control, bool enabled) = 0;
  virtual bool enabled(std::string_view control) const = 0;
  // Option buttons and check boxes.
  virtual void setChecked(std::string_view control, bool checked) = 0;
  virtual bool checked(std::string_view control) const = 0;
  // List boxes: their entries, and the chosen row (-1 for none).
  virtual void setItems(std::string_view control, const std::vector<std::string>& items) = 0;
  virtual std::vector<std::string> items(std::string_view control) const = 0;
  virtual int currentRow(std::string_view control) const = 0;
  // Highlights row `row` of a list (-1: none), as a click on it would.
  virtual void setCurrentRow(std::string_view control, int row) = 0;
  // A chart view: draws the chart, replacing what it showed.
  virtual void setChart(std::string_view control, const Chart& chart) = 0;
};

}  // namespace quorvel::ui
