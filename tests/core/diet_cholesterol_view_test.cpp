// The diet cholesterol view: its lines from a diet and the person's
// cholesterol history (read from the household's file, measured, missing or
// damaged), the genetic factor and medication lines, the sort buttons and
// "Return to Diet Analysis".
#include "views/diet_cholesterol_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/deficiency_screen.h"
#include "analysis/nutrient_table.h"
#include "engine/cholesterol.h"
#include "records/cholesterol_history.h"
#include "records/date_serial.h"
#include "records/vb_number.h"
#include "results/forecast_run.h"
#include "shell/screens.h"
#include "test_helpers.h"
#include "ui/scripted_ui.h"
#include "views/nutrient_sort_screen.h"

namespace quorvel {
namespace {

namespace c = diet_cholesterol_controls;
using Found = CholesterolHistoryFound;

std::string blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

FoodRecord dietOf(float sat, float mono, float poly, float cholesterol, float trans, float fiber) {
  FoodRecord d;
  d.calories = 2000;
  d.saturatedFatG = sat;
  d.monoFatG = mono;
  d.polyFatG = poly;
  d.cholesterolMg = cholesterol;
  d.transFatG = trans;
  d.fiberG = fiber;
  return d;
}

// 12 % saturated, 10 % mono, 6 % poly fat, 400 mg cholesterol, 2 % trans
// fat, 10 g fiber: a score of 41.7.
FoodRecord typicalDiet() {
  return dietOf(12, 10, 6, 400, 2, 10);
}

std::optional<double> figure(const ViewOutput& out, const std::string& name) {
  for (const auto& [n, value] : out.figures) {
    if (n == name) return value;
  }
  return std::nullopt;
}

// The lines after the empty line that follows the healthful value.
std::vector<std::string> historyLines(const ViewOutput& out) {
  return {out.lines.begin() + 11, out.lines.end()};
}

std::string trimmed(const std::string& cell) {
  const auto first = cell.find_first_not_of(' ');
  return first == std::string::npos ? "" : cell.substr(first);
}

// The header, the six factor lines and the total of the typical diet, every
// blank counted (each cell sits left or right in 5 characters after its own
// number of blanks), then `rest`.
std::vector<std::string> withTypicalDiet(const std::vector<std::string>& rest) {
  std::vector<std::string> lines = {
      blanks(19) + "Your Diet  Healthful  Diff  Cholesterol Increase",
      " Saturated Fat %      12.0     7.5-      4.5        6.3",
      " MonoUnsat Fat %      10.0      15+      5.0        1.5",
      " PolyUnsat Fat %       6.0      9.0+     3.0        2.4",
      " DietCholesterol mg    400      150-     250       15.0",
      " Transfats gm          2.0      3.0-    -1.0       -1.5",
      " Dietary Fiber,gm     10.0      25+     15.0       18.0",
      " Total Cholesterol Increase vs Healthful from This Diet:   41.7",
  };
  lines.insert(lines.end(), rest.begin(), rest.end());
  return lines;
}

const std::string kNoHistory = " No actual cholesterol was entered. Calculated value is assumed";

// The six factors against their healthful values, the total and the average
// person's values.
TEST(DietCholesterolLines, FactorsAgainstTheirHealthfulValues) {
  DietCholesterolInput in;
  in.diet = typicalDiet();
  in.averageNow = 200;
  const ViewOutput out = dietCholesterolLines(in);
  const std::vector<std::string> expected = withTypicalDiet({
      " Average Person's est Cholesterol with this Diet:" + blanks(8) + " 227",
      " Cholesterol value from healthful diet at age" + blanks(12) + " 185-",
      "",
      kNoHistory,
  });
  EXPECT_EQ(out.lines, expected);
  EXPECT_DOUBLE_EQ(*figure(out, "satFatPct"), 12);
  EXPECT_NEAR(*figure(out, "fiberIncrease"), 18, 1e-9);
  EXPECT_NEAR(*figure(out, "totalIncrease"), 41.7, 1e-9);
  EXPECT_EQ(*figure(out, "dietTotalCholesterol"), 227);
  EXPECT_EQ(*figure(out, "healthfulTotalCholesterol"), 185);
  EXPECT_FALSE(figure(out, "measuredTotalCholesterol"));
}

// The score's scale K shrinks every increase; a total limited to 50 is
// starred and the note on the limit ends the list. A diet at the healthful
// values shows no difference anywhere.
TEST(DietCholesterolLines, ScaledAndHealthfulDiets) {
  struct Case {
    const char* name;
    FoodRecord diet;
    std::vector<std::string> cells;  // the diff and increase cells of the six lines
    std::string total;
    bool note;
  };
  const Case cases[] = {
      // Unscaled 17.5 + 1.5 + 4 + 33 + 0 + 24 = 80: K = 0.625.
      {"score 80",
       dietOf(20, 10, 4, 700, 3, 5),
       {"12.5 10.9", "5.0 0.9", "5.0 2.5", "550 20.6", "0.0 0.0", "20.0 15.0"},
       "   50*",
       true},
      {"healthful",
       dietOf(7.5f, 15, 9, 150, 3, 25),
       {"0.0 0.0", "0.0 0.0", "0.0 0.0", "0 0.0", "0.0 0.0", "0.0 0.0"},
       "   0",
       false},
  };
  for (const Case& test : cases) {
    DietCholesterolInput in;
    in.diet = test.diet;
    in.scoreScale = dietCholesterolScore(test.diet).scale;
    in.averageNow = 200;
    const ViewOutput out = dietCholesterolLines(in);
    for (std::size_t row = 0; row < 6; ++row) {
      // Every factor line is 55 characters: the diff cell, 6 blanks, the increase cell.
      const std::string& line = out.lines[row + 1];
      ASSERT_EQ(line.size(), 55u) << test.name << row;
      EXPECT_EQ(trimmed(line.substr(39, 5)) + " " + trimmed(line.substr(50)), test.cells[row])
          << test.name << row;
    }
    EXPECT_EQ(out.lines[7], " Total Cholesterol Increase vs Healthful from This Diet:" + test.total)
        << test.name;
    const std::string note =
        " * Quorvel limits effect of diet factors on cholesterol to + 50 ml/dl";
    EXPECT_EQ(out.lines.back() == note, test.note) << test.name;
  }
}

// With a measured history, the person's value; then the genetic factor
// unless medication is taken, and the added risk above 105 %. Without a
// history (none entered, not found, unreadable) neither, whatever the medication.
TEST(DietCholesterolLines, MeasuredHistoryGeneticFactorAndMedication) {
  const std::string yours =
      " Cholesterol Value(s) are Entered. Yours at age:" + blanks(11) + " 240";
  const std::string medication =
      " Cholesterol Medication is used.  Cannot estimate a genetic factor";
  const std::string factor = " Cholesterol Genetic Factor (for diff vs. avg) is:" + blanks(9);
  struct Case {
    Found history;
    int medication;
    int pct;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {Found::Measured,
       0,
       130,
       {yours, factor + " 1.3",
        " Added risk of heart disease for cholesterol is up 30%  Suggest contacting your doctor",
        ""}},
      {Found::Measured, 0, 105, {yours, factor + " 1.05", ""}},
      {Found::Measured, 0, 0, {yours, factor + " 0", ""}},
      {Found::Measured, -1, 130, {yours, medication}},
      {Found::None, -1, 130, {kNoHistory}},
      {Found::None, 0, 130, {kNoHistory}},
      {Found::Missing,
       0,
       130,
       {kNoHistory, " (Your cholesterol test results were not found, so none are used.)"}},
      {Found::Unreadable,
       -1,
       130,
       {kNoHistory, " (Your cholesterol history file could not be read, so no tests are used.)"}},
  };
  for (const Case& test : cases) {
    DietCholesterolInput in;
    in.diet = typicalDiet();
    in.averageNow = 200;
    in.measuredNow = 240;
    in.history = test.history;
    in.medication = test.medication;
    in.geneticFactorPct = test.pct;
    const ViewOutput out = dietCholesterolLines(in);
    EXPECT_EQ(historyLines(out), test.lines)
        << static_cast<int>(test.history) << " " << test.medication << " " << test.pct;
    EXPECT_EQ(figure(out, "measuredTotalCholesterol").has_value(), test.history == Found::Measured);
  }
}

// A session after a forecast of a 50-year-old woman with the typical diet,
// her history in the household's file.
class DietCholesterolViewTest : public ::testing::Test {
 protected:
  DietCholesterolViewTest()
      : session(std::make_unique<Session>()), screen(*session, ui, form, navigator) {
    Session& s = *session;
    s.DataFolder = folder.path();
    s.UserFileNumber = 1;
    s.CurrentUserNumber = 1;
    s.CurrentUser = testing::forecastPerson("F", 50);
    s.CurrentUser.birthDate = dateSerial(1955, 1, 1);
    s.Analysis.Filled = true;
    s.Forecast.Diet.DietTotals = typicalDiet();
    s.Forecast.Diet.DietCalories = 2000;
    for (int age = 1; age <= kLastAge; ++age) {
      s.Forecast.Cholesterol.AverageLipids[static_cast<std::size_t>(age)] =
          averageLipids(age, true);
    }
    s.Forecast.Cholesterol.AverageCholesterolNow = 218;  // 217.5 at 50
  }

  // Tests of total 240 at 45 (the average then is 206.5).
  void writeHistory() {
    const std::vector<CholesterolEntry> entries = {{dateSerial(2000, 7, 1), 240, 150, 55, 120}};
    ASSERT_TRUE(writeCholesterolHistory(folder.path(), 1, entries).ok());
    session->CurrentUser.hasCholesterolHistory = 1;
  }

  std::vector<std::string> shown() const { return form.items(c::kList); }

  testing::TempFolder folder;
  std::unique_ptr<Session> session;
  ui::ScriptedUi ui;
  ui::FakeForm form;
  testing::RecordingNavigator navigator;
  DietCholesterolScreen screen;
};

TEST_F(DietCholesterolViewTest, WholeListWithAMeasuredHistory) {
  writeHistory();
  session->CurrentUser.cholGeneticFactorPct = 112;
  screen.calcchol();
  // 240 / 206.5 of the average 217.5 at 50: 252.8.
  const std::vector<std::string> expected = withTypicalDiet({
      " Average Person's est Cholesterol with this Diet:" + blanks(8) + " 245",
      " Cholesterol value from healthful diet at age" + blanks(12) + " 203-",
      "",
      " Cholesterol Value(s) are Entered. Yours at age:" + blanks(11) + " 253",
      " Cholesterol Genetic Factor (for diff vs. avg) is:" + blanks(9) + " 1.12",
      " Added risk of heart disease for cholesterol is up 12%  Suggest contacting your doctor",
      "",
  });
  EXPECT_EQ(shown(), expected);
  EXPECT_EQ(dietCholesterolViewOutput(*session).lines, expected);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.title(), kDietCholesterolTitle);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DietCholesterolViewTest, WholeListWithoutAHistory) {
  writeHistory();
  session->CurrentUser.hasCholesterolHistory = 0;  // the record says none: the file is not read
  session->CurrentUser.cholesterolMedication = -1;
  screen.calcchol();
  const std::vector<std::string> lines = shown();
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[8], " Average Person's est Cholesterol with this Diet:" + blanks(8) + " 245");
  EXPECT_EQ(lines[10], "");
  EXPECT_EQ(lines[11], kNoHistory);
}

// A history the record speaks of but the file cannot give: the list says so
// and goes on with the calculated value; the file is left where it is.
TEST_F(DietCholesterolViewTest, DamagedOrMissingHistoryFile) {
  writeHistory();
  const auto file = folder / "cholestname1";
  std::filesystem::resize_file(file, 25);  // not a whole number of records
  screen.calcchol();
  EXPECT_EQ(shown().back(),
            " (Your cholesterol history file could not be read, so no tests are used.)");
  EXPECT_EQ(std::filesystem::file_size(file), 25u);

  std::filesystem::remove(file);
  screen.calcchol();
  EXPECT_EQ(shown().back(), " (Your cholesterol test results were not found, so none are used.)");

  session->DemoMode = 1;  // demo users keep no history file
  writeHistory();
  screen.calcchol();
  EXPECT_EQ(shown().back(), " (Your cholesterol test results were not found, so none are used.)");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DietCholesterolViewTest, NoForecastOrNoDietSaysSo) {
  session->Forecast.Diet = ForecastDiet{};
  screen.calcchol();
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_NE(shown()[0].find("no diet"), std::string::npos);
  session->Analysis.Filled = false;
  screen.calcchol();
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_NE(shown()[0].find("compute the outlook first"), std::string::npos);
}

// Medication hides the genetic factors: each preparation clears both and
// saves the record (outside what-if mode).
TEST_F(DietCholesterolViewTest, MedicationClearsAndSavesTheGeneticFactors) {
  UserRecord& user = session->CurrentUser;
  user.cholesterolMedication = -1;
  user.cholGeneticFactorPct = 130;
  user.hdlGeneticFactorPct = 90;
  testing::writeUserFile(folder.path(), {user});
  screen.calcchol();
  EXPECT_EQ(user.cholGeneticFactorPct, 0);
  EXPECT_EQ(user.hdlGeneticFactorPct, 0);
  const std::vector<UserRecord> saved = testing::readUserFile(folder.path());
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].cholGeneticFactorPct, 0);
  EXPECT_EQ(saved[0].hdlGeneticFactorPct, 0);
}

// The window takes the state handed over; demo mode shows it normal, but
// only a normal state handed over sizes it to 0.65 of the screen.
TEST_F(DietCholesterolViewTest, WindowStateHandedOver) {
  ui.screen = {1366, 768};
  session->SavedWindowState = 0;
  screen.calcchol();
  EXPECT_EQ(form.geometry(), (ui::Rect{239, 134, 888, 499}));
  form.setGeometry({});
  session->SavedWindowState = 2;
  screen.calcchol();
  EXPECT_EQ(form.windowState(), ui::WindowState::Maximized);
  session->DemoMode = 1;
  screen.calcchol();
  EXPECT_EQ(form.windowState(), ui::WindowState::Normal);
  EXPECT_EQ(form.geometry(), ui::Rect{});
}

// Each sort button opens the sort on its measure and source over the view,
// keeping no window state; the view stays open beneath it.
TEST_F(DietCholesterolViewTest, SortButtons) {
  struct Case {
    const char* button;
    const char* caption;
    int measure;
    int source;
  };
  const Case cases[] = {
      {c::kSatFatDiet, "Saturated Fat, Your Diet", 1, 1},
      {c::kSatFatLibrary, "Saturated Fat, Library", 1, 2},
      {c::kFiberDiet, "Fiber, Your Diet", 6, 1},
      {c::kFiberLibrary, "Fiber, Library", 6, 2},
      {c::kTransFatDiet, "Trans Fats, Your Diet", 20, 1},
      {c::kTransFatLibrary, "Trans Fats, Library", 20, 2},
  };
  screen.calcchol();
  form.setWindowState(ui::WindowState::Maximized);
  ASSERT_EQ(std::size(c::kSortButtons), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& test = cases[i];
    const c::SortButton& button = c::kSortButtons[i];
    ASSERT_STREQ(button.name, test.button);
    EXPECT_EQ(form.text(test.button), test.caption);
    EXPECT_TRUE(form.visible(test.button));
    session->NutrientSort = NutrientSortChoice{};
    navigator.opened.clear();
    screen.sortClicked(button);
    EXPECT_EQ(session->NutrientSort.SortMode, test.measure) << test.button;
    EXPECT_EQ(session->NutrientSort.SortSource, test.source) << test.button;
    EXPECT_EQ(session->NutrientSort.SortOpener, 2) << test.button;
    EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::NutrientSort});
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(session->SavedWindowState, 0);
  }

  // A build without the sort hides its buttons.
  testing::RecordingNavigator lacking({ScreenId::NutrientSort});
  DietCholesterolScreen without(*session, ui, form, lacking);
  without.calcchol();
  for (const c::SortButton& button : c::kSortButtons) EXPECT_FALSE(form.visible(button.name));
}

// "Return to Diet Analysis": the sort no longer counts as opened by a view,
// the window state goes to the diet analysis, the sort is hidden and the view
// closed, its list emptied.
TEST_F(DietCholesterolViewTest, ReturnToDietAnalysisClosesTheView) {
  screen.calcchol();
  EXPECT_EQ(form.text(c::kReturn), "Return to Diet Analysis");
  screen.sortClicked(c::kSortButtons[0]);
  form.setWindowState(ui::WindowState::Maximized);
  navigator.opened.clear();
  screen.returnClicked();
  EXPECT_EQ(session->NutrientSort.SortOpener, 0);
  EXPECT_EQ(session->SavedWindowState, 2);
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::Deficiency});
  EXPECT_EQ(navigator.hidden, std::vector<ScreenId>{ScreenId::NutrientSort});
}

// Through the registered screens: the deficiency screen's "Sat'd Fat" opens
// the view, the sort opens over it and "Exit" leaves the view in sight; the
// return shows the diet analysis again.
TEST(DietCholesterolRoad, DeficiencyToViewToSortAndBack) {
  auto session = std::make_unique<Session>();
  ui::ScriptedUi ui;
  testing::FakeForms forms;
  Screens screens(*session, ui, forms);
  screens.open(ScreenId::Deficiency);
  screens.get<DeficiencyScreen>().nutrientClicked(ScreenId::DietCholesterolView);
  ui::FakeForm& view = forms.form(ScreenId::DietCholesterolView);
  ui::FakeForm& sort = forms.form(ScreenId::NutrientSort);
  EXPECT_TRUE(view.isVisible());
  EXPECT_FALSE(forms.form(ScreenId::Deficiency).isVisible());
  ASSERT_EQ(view.items(c::kList).size(), 1u);  // no forecast yet

  screens.get<DietCholesterolScreen>().sortClicked(c::kSortButtons[3]);
  EXPECT_TRUE(sort.isVisible());
  EXPECT_TRUE(view.isVisible());
  screens.get<NutrientSortScreen>().exitClicked();
  EXPECT_FALSE(sort.isVisible());
  EXPECT_TRUE(view.isVisible());

  screens.get<DietCholesterolScreen>().sortClicked(c::kSortButtons[0]);
  screens.get<DietCholesterolScreen>().returnClicked();
  EXPECT_FALSE(view.isVisible());
  EXPECT_FALSE(sort.isVisible());
  EXPECT_TRUE(forms.form(ScreenId::Deficiency).isVisible());
  EXPECT_TRUE(ui.messages.empty());
}

// On a real forecast the view's measured value, read from the file, is the
// forecast's own, and its diet is the one the diet analysis scored.
TEST(DietCholesterolForecast, MeasuredValueAgreesWithTheForecast) {
  testing::TempFolder folder;
  auto session = std::make_unique<Session>();
  Session& s = *session;
  s.DataFolder = folder.path();
  s.ShippedFolder = QUORVEL_TEST_SHARE_DIR;
  s.UserFileNumber = 1;
  s.CurrentUser = testing::forecastPerson("M", 58);
  s.CurrentUser.birthDate = addYears(todaySerial(), -58) - 10;
  s.CurrentUser.hasCholesterolHistory = 1;
  const std::vector<CholesterolEntry> entries = {{addYears(todaySerial(), -12), 250, 160, 40, 180},
                                                 {addYears(todaySerial(), -3), 228, 140, 45, 0}};
  ASSERT_TRUE(writeCholesterolHistory(folder.path(), 1, entries).ok());
  preparePersonForForecast(s);
  const ForecastOutcome outcome = forecastNow(s);  // the typical diet
  ASSERT_EQ(outcome.end, ForecastEnd::Complete);
  ASSERT_EQ(s.Forecast.Cholesterol.TestCount, 2);

  const ViewOutput out = dietCholesterolViewOutput(s);
  EXPECT_EQ(*figure(out, "measuredTotalCholesterol"), s.Forecast.Cholesterol.UserCholesterolNow);
  EXPECT_NE(s.Forecast.Cholesterol.UserCholesterolNow,
            s.Forecast.Cholesterol.AverageCholesterolNow);
  EXPECT_FLOAT_EQ(static_cast<float>(*figure(out, "satFatPct")),
                  s.Analysis.Table[nutrient_row::kSaturatedFat].dietValue);
  EXPECT_EQ(*figure(out, "healthfulTotalCholesterol"),
            Int(s.Forecast.Cholesterol.AverageCholesterolNow - 14.5));
}

}  // namespace
}  // namespace quorvel
