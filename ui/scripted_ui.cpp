#include "ui/scripted_ui.h"

namespace quorvel::ui {

void ScriptedUi::message(std::string_view text, std::string_view title) {
  messages.push_back({std::string(text), std::string(title)});
}

bool ScriptedUi::askYesNo(std::string_view text, std::string_view title, Preset preset) {
  questions.push_back({std::string(text), std::string(title)});
  presets.push_back(preset);
  if (answers.empty()) return false;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

std::optional<int> ScriptedUi::askPrintCopies() {
  if (printAnswers.empty()) return std::nullopt;
  const std::optional<int> answer = printAnswers.front();
  printAnswers.pop_front();
  return answer;
}

bool ScriptedUi::print(const PrintJob& job) {
  printed.push_back(job);
  return true;
}

std::optional<std::string> ScriptedUi::askSavePdf(std::string_view, std::string_view) {
  if (saveAnswers.empty()) return std::nullopt;
  std::optional<std::string> answer = saveAnswers.front();
  saveAnswers.pop_front();
  return answer;
}

bool ScriptedUi::saveReport(const Report& report, const std::string& path) {
  reports.push_back({report, path});
  return true;
}

const FakeForm::Control* FakeForm::find(std::string_view control) const {
  const auto it = controls_.find(control);
  return it == controls_.end() ? nullptr : &it->second;
}

void FakeForm::setText(std::string_view control, std::string_view text) {
  at(control).text = text;
}

std::string FakeForm::text(std::string_view control) const {
  const Control* c = find(control);
  return c ? c->text : std::string();
}

void FakeForm::setVisible(std::string_view control, bool visible) {
  at(control).visible = visible;
}

bool FakeForm::visible(std::string_view control) const {
  const Control* c = find(control);
  return c ? c->visible : true;
}

void FakeForm::setEnabled(std::string_view control, bool enabled) {
  at(control).enabled = enabled;
}

bool FakeForm::enabled(std::string_view control) const {
  const Control* c = find(control);
  return c ? c->enabled : true;
}

void FakeForm::setChecked(std::string_view control, bool checked) {
  at(control).checked = checked;
}

bool FakeForm::checked(std::string_view control) const {
  const Control* c = find(control);
  return c ? c->checked : false;
}

void FakeForm::setItems(std::string_view control, const std::vector<std::string>& items) {
  Control& c = at(control);
  c.items = items;
  c.row = -1;
}

std::vector<std::string> FakeForm::items(std::string_view control) const {
  const Control* c = find(control);
  return c ? c->items : std::vector<std::string>();
}

int FakeForm::currentRow(std::string_view control) const {
  const Control* c = find(control);
  return c ? c->row : -1;
}

void FakeForm::setCurrentRow(std::string_view control, int row) {
  at(control).row = row;
}

}  // namespace quorvel::ui
