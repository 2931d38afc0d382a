#include "views/diet_cholesterol_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/text_columns.h"
#include "engine/cholesterol.h"
#include "records/cholesterol_history.h"
#include "records/cp1252.h"
#include "records/number_picture.h"
#include "records/vb_number.h"
#include "shell/screen_steps.h"
#include "shell/user_store.h"
#include "ui/window_placement.h"
#include "views/diet_cholesterol_text.h"

namespace quorvel {

namespace c = diet_cholesterol_controls;

namespace {

// The list's columns: a 20-character label, then four cells of 5 characters
// (the diet's value, the healthful value, the difference, the increase), each
// after a few blanks. A longer text keeps its first 5 characters.
constexpr std::size_t kLabelWidth = 20;
constexpr std::size_t kCellWidth = 5;

// The average person's diet raises total cholesterol this much (mg/dl) above
// a healthful one: the average at an age less this is the healthful value.
constexpr double kTypicalDietIncrease = 14.5;
// The diet score counts up to this increase (mg/dl).
constexpr double kIncreaseLimit = 50;
// A genetic factor above this percent adds to the risk of heart disease.
constexpr int kGeneticFactorWarningPct = 105;

struct Cell {
  std::size_t blanks;
  bool left;  // left-aligned and blank-padded; else right-aligned
};

// One diet factor. Its difference D is (value - limit) for an upper limit
// and (limit - value) for a lower one; its increase is K x coefficient x D.
struct Factor {
  const char* label;
  float FoodRecord::*member;
  const char* valuePicture;
  // The healthful value as written, "-" marking an upper limit and "+" a
  // lower one: the number text of 7.5, 150 and 25, 9.01 with "#0.0" and 3.01
  // with "#.0".
  const char* healthful;
  double limit;
  bool upper;
  const char* diffPicture;
  double coefficient;  // mg/dl of total cholesterol per unit of D
  std::array<Cell, 4> cells;
  // Names of the value, the healthful value, D and the increase.
  std::array<const char*, 4> figures;
};

// clang-format off
const std::array<Factor, 6> kFactors = {{
    {" Saturated Fat %    ", &FoodRecord::saturatedFatG, "#0.0", " 7.5-", 7.5, true, "#0.0", 1.4,
     {{{2, true}, {3, false}, {4, false}, {6, false}}},
     {"satFatPct", "satFatHealthfulPct", "satFatDiff", "satFatIncrease"}},
    {" MonoUnsat Fat %", &FoodRecord::monoFatG, "#0.0", "15+", 15, false, "#0.0", 0.3,
     {{{1, false}, {4, false}, {4, false}, {6, false}}},
     {"monoFatPct", "monoFatHealthfulPct", "monoFatDiff", "monoFatIncrease"}},
    {" PolyUnsat Fat %", &FoodRecord::polyFatG, "#0.0", "9.0+", 9, false, "#0.0", 0.8,
     {{{1, false}, {5, false}, {3, false}, {6, false}}},
     {"polyFatPct", "polyFatHealthfulPct", "polyFatDiff", "polyFatIncrease"}},
    {" DietCholesterol mg", &FoodRecord::cholesterolMg, "###0", " 150-", 150, true, "###0", 0.06,
     {{{1, false}, {5, false}, {3, false}, {6, false}}},
     {"cholesterolMg", "cholesterolHealthfulMg", "cholesterolDiff", "cholesterolIncrease"}},
    {" Transfats gm", &FoodRecord::transFatG, "0.0", "3.0-", 3, true, "#0.0", 1.5,
     {{{3, true}, {3, false}, {3, false}, {6, false}}},
     {"transFatPct", "transFatHealthfulPct", "transFatDiff", "transFatIncrease"}},
    {" Dietary Fiber,gm", &FoodRecord::fiberG, "#0.0", " 25+", 25, false, "#0.0", 1.2,
     {{{2, true}, {4, true}, {3, false}, {6, false}}},
     {"fiberG", "fiberHealthfulG", "fiberDiff", "fiberIncrease"}},
}};
// clang-format on

std::string cell(const std::string& text, const Cell& c) {
  const std::string_view kept = std::string_view(text).substr(0, kCellWidth);
  return blanks(c.blanks) + (c.left ? fitted(kept, kCellWidth) : rightAligned(kept, kCellWidth));
}

// K: the scale that keeps the scored total within 50 mg/dl; 1 when the
// analysis gave none below 1.
double increaseScale(float scoreScale) {
  return std::isfinite(scoreScale) && scoreScale > 0 && scoreScale < 1 ? scoreScale : 1.0;
}

// The total with "###", or "###.#" unless its whole part is the limit. A
// total that rounds to zero shows 0 rather than nothing.
std::string totalText(double total) {
  std::string text = formatPicture(total, Int(total) == kIncreaseLimit ? "###" : "###.#");
  if (text.empty()) text = "0";
  return text;
}

bool forecastHadDiet(const ForecastDiet& diet) {
  return diet.DietCalories > 0 || diet.DietTotals.calories > 0;
}

struct HistoryRead {
  CholesterolHistoryFound found = CholesterolHistoryFound::None;
  int measuredNow = 0;
};

// The person's cholesterol history as the household's file holds it, and
// the total cholesterol it gives at the present age: each test's ratio to
// the average at its age, carried on to the next test (the forecast's own
// rule, on the average profile of the forecast shown).
HistoryRead readPersonHistory(const Session& s, const UserRecord& person) {
  HistoryRead out;
  if (person.hasCholesterolHistory == 0) return out;
  // Demo users keep no files, and a user not yet saved has none.
  if (s.DemoMode != 0 || s.UserFileNumber <= 0) {
    out.found = CholesterolHistoryFound::Missing;
    return out;
  }
  CholesterolHistoryRead read;
  const Status status = readCholesterolHistory(s.DataFolder, s.UserFileNumber, read);
  if (!status.ok() || read.damaged) {
    out.found = CholesterolHistoryFound::Unreadable;
    return out;
  }
  const std::vector<CholesterolTest> tests = cholesterolTests(read.entries, person.birthDate);
  if (tests.empty()) {
    out.found = CholesterolHistoryFound::Missing;
    return out;
  }
  PerAge<LipidProfile> profile{};
  userLipidProfile(tests, s.Forecast.Cholesterol.AverageLipids, profile);
  const int age = std::clamp<int>(person.ageNow, 1, kLastAge);
  out.found = CholesterolHistoryFound::Measured;
  out.measuredNow = toInteger(profile[static_cast<std::size_t>(age)].total).value_or(0);
  return out;
}

}  // namespace

ViewOutput dietCholesterolLines(const DietCholesterolInput& in) {
  ViewOutput out;
  std::vector<std::string>& lines = out.lines;
  auto figure = [&out](const char* name, double value) { out.figures.emplace_back(name, value); };
  const double k = increaseScale(in.scoreScale);

  lines.push_back(blanks(19) + "Your Diet  Healthful  Diff  Cholesterol Increase");
  double total = 0;
  for (const Factor& f : kFactors) {
    const double value = in.diet.*f.member;
    const double diff = f.upper ? value - f.limit : f.limit - value;
    const double increase = k * f.coefficient * diff;
    total += increase;
    lines.push_back(fitted(f.label, kLabelWidth) +
                    cell(formatPictureSingle(in.diet.*f.member, f.valuePicture), f.cells[0]) +
                    cell(f.healthful, f.cells[1]) +
                    cell(formatPicture(diff, f.diffPicture), f.cells[2]) +
                    cell(formatPicture(increase, "#0.0"), f.cells[3]));
    figure(f.figures[0], value);
    figure(f.figures[1], f.limit);
    figure(f.figures[2], diff);
    figure(f.figures[3], increase);
  }

  const bool limited = k < 1;
  lines.push_back(" Total Cholesterol Increase vs Healthful from This Diet:" + blanks(3) +
                  totalText(total) + (limited ? "*" : ""));
  figure("totalIncrease", total);
  const double withDiet = Int(total + in.averageNow - kTypicalDietIncrease);
  lines.push_back(" Average Person's est Cholesterol with this Diet:" + blanks(8) + Str(withDiet));
  figure("dietTotalCholesterol", withDiet);
  const double healthful = Int(in.averageNow - kTypicalDietIncrease);
  lines.push_back(" Cholesterol value from healthful diet at age" + blanks(12) + Str(healthful) +
                  "-");
  figure("healthfulTotalCholesterol", healthful);
  lines.emplace_back();

  switch (in.history) {
    case CholesterolHistoryFound::Measured:
      lines.push_back(" Cholesterol Value(s) are Entered. Yours at age:" + blanks(11) +
                      Str(in.measuredNow));
      figure("measuredTotalCholesterol", in.measuredNow);
      if (in.medication == -1) {
        lines.emplace_back(" Cholesterol Medication is used.  Cannot estimate a genetic factor");
      } else if (in.medication == 0) {
        lines.push_back(" Cholesterol Genetic Factor (for diff vs. avg) is:" + blanks(9) +
                        Str(in.geneticFactorPct * 0.01));
        figure("geneticFactorPct", in.geneticFactorPct);
        if (in.geneticFactorPct > kGeneticFactorWarningPct) {
          lines.push_back(" Added risk of heart disease for cholesterol is up" +
                          Str(in.geneticFactorPct - 100) + "%" +
                          "  Suggest contacting your doctor");
          figure("addedHeartRiskPct", in.geneticFactorPct - 100);
        }
        lines.emplace_back();
      }
      break;
    case CholesterolHistoryFound::Missing:
      lines.emplace_back(" No actual cholesterol was entered. Calculated value is assumed");
      lines.emplace_back(" (Your cholesterol test results were not found, so none are used.)");
      break;
    case CholesterolHistoryFound::Unreadable:
      lines.emplace_back(" No actual cholesterol was entered. Calculated value is assumed");
      lines.emplace_back(
          " (Your cholesterol history file could not be read, so no tests are used.)");
      break;
    case CholesterolHistoryFound::None:
      lines.emplace_back(" No actual cholesterol was entered. Calculated value is assumed");
      break;
  }

  if (limited) {
    lines.emplace_back(" * Quorvel limits effect of diet factors on cholesterol to + 50 ml/dl");
  }
  return out;
}

ViewOutput dietCholesterolViewOutput(Session& s) {
  if (!s.Analysis.Filled) {
    return {{" No forecast of your diet to show: compute the outlook first."}, {}};
  }
  const Engine& forecast = s.Forecast;
  if (!forecastHadDiet(forecast.Diet)) {
    return {{" The forecast had no diet: enter or choose a diet to see how it moves your "
             "cholesterol."},
            {}};
  }
  const UserRecord& person = s.personToForecast();
  const HistoryRead history = readPersonHistory(s, person);
  DietCholesterolInput in;
  in.diet = forecast.Diet.DietTotals;
  in.scoreScale = s.Analysis.CholesterolScoreScale;
  in.averageNow = forecast.Cholesterol.AverageCholesterolNow;
  in.measuredNow = history.measuredNow;
  in.history = history.found;
  in.medication = person.cholesterolMedication;
  in.geneticFactorPct = person.cholGeneticFactorPct;
  return dietCholesterolLines(in);
}

DietCholesterolScreen::DietCholesterolScreen(Session& session, ui::Ui& ui, ui::FormView& form,
                                             Navigator& navigator)
    : session_(session), ui_(ui), form_(form), navigator_(navigator) {
  form_.setTitle(kDietCholesterolTitle);
  form_.setText(c::kAbout, cp1252ToUtf8(kDietCholesterolText));
  for (const c::SortButton& button : c::kSortButtons) form_.setText(button.name, button.caption);
  form_.setText(c::kReturn, "Return to Diet Analysis");
}

void DietCholesterolScreen::calcchol() {
  // The state handed over; demo mode and the tour always show the window
  // normal, but only a normal state handed over resizes it.
  const uint8_t saved = session_.SavedWindowState;
  if (saved != 0 && (session_.DemoMode == 1 || session_.HelpTourOn == 1)) {
    form_.setWindowState(ui::WindowState::Normal);
  } else {
    ui::applyWindowState(form_, saved, ui_.screenSize(), ui::kScreenFraction);
  }
  form_.show();

  // Medication lowers the measured values: no genetic factor can be told from them.
  UserRecord& person = session_.userBeingEdited();
  if (person.cholesterolMedication == -1) {
    person.cholGeneticFactorPct = 0;
    person.hdlGeneticFactorPct = 0;
    reportIfFailed(ui_, saveCurrentUser(session_));
  }

  const bool sort = navigator_.available(ScreenId::NutrientSort);
  for (const c::SortButton& button : c::kSortButtons) form_.setVisible(button.name, sort);
  std::vector<std::string> items;
  for (const std::string& line : dietCholesterolViewOutput(session_).lines) {
    items.push_back(cp1252ToUtf8(line));
  }
  form_.setItems(c::kList, items);
}

// The view stays open beneath the sort, and keeps no window state for it.
void DietCholesterolScreen::sortClicked(const c::SortButton& button) {
  NutrientSortChoice& choice = session_.NutrientSort;
  choice.SortSource = static_cast<uint8_t>(button.source);
  choice.SortOpener = 2;
  choice.SortMode = button.measure;
  navigator_.open(ScreenId::NutrientSort);
}

void DietCholesterolScreen::returnClicked() {
  session_.NutrientSort.SortOpener = 0;
  leaveScreen(session_, form_, navigator_, ScreenId::Deficiency);
  navigator_.hide(ScreenId::NutrientSort);
  // Closed: nothing of this opening stays in the window.
  form_.setItems(c::kList, {});
}

}  // namespace quorvel
