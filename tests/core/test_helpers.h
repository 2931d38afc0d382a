// Shared fixtures of the core tests: a fresh data folder per test, and users
// written straight into its user file.
#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/life_table.h"
#include "records/user_record.h"
#include "results/forecast_run.h"
#include "shell/navigator.h"
#include "shell/screens.h"
#include "shell/session.h"
#include "ui/scripted_ui.h"

namespace quorvel::testing {

// A temporary data folder, removed after the test.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  // Names of the files in the folder, sorted.
  std::vector<std::string> fileNames() const;

 private:
  std::filesystem::path path_;
};

UserRecord makeUser(int slot, const std::string& first, const std::string& last);

// User 1 of that sex and age, 68 in and 160 lb: enough for a forecast.
UserRecord forecastPerson(const char* sex, int ageNow);

// The forecast of the session as the results screen runs it, with `diet` in
// use (zeros: no diet, the engine's no-diet values): the input prepared from
// the session, warnings and messages shown through `ui`, the result taken
// into the session and copied into `engine` for the test to read.
ForecastOutcome calclife(Session& session, Engine& engine, const ForecastDiet& diet, ui::Ui& ui);

// Writes the users as the whole user file of `folder`.
void writeUserFile(const std::filesystem::path& folder, const std::vector<UserRecord>& users);

// The check screen's small person in `folder`: Ann Baker, 150 lb, an average
// of 2000 calories, saved as user 1, with a daily diet of one line: two
// portions at lunch of food `plain` (500 calories, 20 g fat, 50 mg vitamin C,
// 700 mg sodium), 1000 calories a day.
void setUpPlainDiet(Session& session, const std::filesystem::path& folder, int plain);
std::vector<UserRecord> readUserFile(const std::filesystem::path& folder);

void writeTextFile(const std::filesystem::path& path, const std::string& content);
std::string readTextFile(const std::filesystem::path& path);

// Copies the demo file the build made into `folder`.
void installDemoFile(const std::filesystem::path& folder);
// Copies the demo diet file (with the typical US diet) and the food library the build made.
void installDietFiles(const std::filesystem::path& folder);
// Copies the four rate tables the build made (both sexes) into `folder`.
void installRateTables(const std::filesystem::path& folder);

// A navigator that only records which screens were opened and hidden.
class RecordingNavigator : public Navigator {
 public:
  RecordingNavigator() = default;
  explicit RecordingNavigator(std::vector<ScreenId> lack) : lacking(std::move(lack)) {}
  void open(ScreenId screen) override { opened.push_back(screen); }
  void hide(ScreenId screen) override { hidden.push_back(screen); }
  bool available(ScreenId screen) const override {
    return std::find(lacking.begin(), lacking.end(), screen) == lacking.end();
  }
  std::vector<ScreenId> opened;
  std::vector<ScreenId> hidden;
  std::vector<ScreenId> lacking;  // screens this build is made to lack
};

// In-memory windows for every screen.
class FakeForms : public FormProvider {
 public:
  ui::FakeForm& form(ScreenId screen) override { return forms[screen]; }
  std::map<ScreenId, ui::FakeForm> forms;
};

// Limits the size of files this process may write, for the length of a scope,
// so a write fails half way as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(long bytes);
  ~FileSizeLimit();

 private:
  unsigned long oldSoft_;
};

}  // namespace quorvel::testing
