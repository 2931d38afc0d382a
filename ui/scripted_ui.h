// Test doubles of the toolkit adapter: ScriptedUi records every message and
// question and answers questions from a queue; FakeForm keeps each control's
// text, visibility, enabled state and list entries in memory.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel::ui {

class ScriptedUi : public Ui {
 public:
  struct Shown {
    std::string text;
    std::string title;
  };

  std::vector<Shown> messages;                  // every message box, in order
  std::vector<Shown> questions;                 // every Yes/No question, in order
  std::vector<Preset> presets;                  // the preset answer of each question
  std::deque<bool> answers;                     // answers to the next questions; No when empty
  std::deque<std::optional<int>> printAnswers;  // print dialog answers; cancel when empty
  std::vector<PrintJob> printed;
  std::deque<std::optional<std::string>> saveAnswers;  // save dialog answers; cancel when empty
  struct SavedReport {
    Report report;
    std::string path;
  };
  std::vector<SavedReport> reports;
  Size screen{1600, 1000};

  void message(std::string_view text, std::string_view title) override;
  bool askYesNo(std::string_view text, std::string_view title, Preset preset) override;
  std::optional<int> askPrintCopies() override;
  bool print(const PrintJob& job) override;
  std::optional<std::string> askSavePdf(std::string_view title,
                                        std::string_view suggested) override;
  bool saveReport(const Report& report, const std::string& path) override;
  Size screenSize() const override { return screen; }
  double pixelsPerPoint() const override { return 96.0 / 72.0; }
};

class FakeForm : public FormView {
 public:
  void show() override { visible_ = true; }
  void hide() override { visible_ = false; }
  bool isVisible() const override { return visible_; }
  void setTitle(std::string_view title) override { title_ = title; }
  std::string title() const override { return title_; }
  WindowState windowState() const override { return state_; }
  void setWindowState(WindowState state) override { state_ = state; }
  void setGeometry(const Rect& rect) override { geometry_ = rect; }
  Rect geometry() const override { return geometry_; }
  void setFontPoints(int points) override { fontPoints_ = points; }
  int fontPoints() const { return fontPoints_; }

  void setText(std::string_view control, std::string_view text) override;
  std::string text(std::string_view control) const override;
  // The HTML is kept as the control's text.
  void setRichText(std::string_view control, std::string_view html) override {
    setText(control, html);
  }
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
  void setChart(std::string_view control, const Chart& chart) override {
    at(control).chart = chart;
  }
  // The chart last set on the control (an empty chart when none was).
  Chart chart(std::string_view control) const {
    const Control* c = find(control);
    return c != nullptr ? c->chart : Chart{};
  }

 private:
  struct Control {
    std::string text;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    std::vector<std::string> items;
    int row = -1;
    Chart chart;
  };
  Control& at(std::string_view control) { return controls_[std::string(control)]; }
  const Control* find(std::string_view control) const;

  bool visible_ = false;
  std::string title_;
  WindowState state_ = WindowState::Normal;
  Rect geometry_;
  int fontPoints_ = 0;
  std::map<std::string, Control, std::less<>> controls_;
};

}  // namespace quorvel::ui
