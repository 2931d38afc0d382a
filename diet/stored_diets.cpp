#include "diet/stored_diets.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

#include "diet/diet_file.h"
#include "diet/diet_lines.h"
#include "records/cp1252.h"
#include "records/date_serial.h"
#include "records/vb_number.h"
#include "shell/calories.h"
#include "shell/navigator.h"

namespace quorvel {

namespace {

constexpr const char* kWeeklyLimitMessage =
    "You have 255 weekly diets saved, the most one diet file can number. Start a new diet "
    "file to save more.";
constexpr const char* kDailyLimitMessage =
    "You have 32767 daily diets saved, the most one diet file can number. Start a new diet "
    "file to save more.";
constexpr const char* kTooManyFoodsNotice =
    "The diets chosen hold more than 200 different foods; only the first 200 are shown. "
    "200 FOOD ITEMS is the MAXIMUM ACCEPTED BY THIS PROGRAM";
constexpr const char* kRevisionQuestion =
    "DO YOU WISH to SAVE THIS REVISION of a PREVIOUSLY SAVED FILE? as a NEW FILE?";
constexpr const char* kAlreadySaved =
    "Diet has been saved. It cannot be changed. Please start a new diet if wanted";

// In the demo file these two records are daily lines shown with 1 portion when
// one demo daily diet is viewed (file record numbers, from 1).
constexpr int kDemoOnePortionRecords[] = {172, 174};

// The diet number of the line in that kind; 0 or less: no diet of that kind.
int numberOf(const DietLine& line, DietKind kind) {
  return kind == DietKind::Weekly ? line.weeklyDietNo : line.dailyDietNo;
}

int countOf(const DietState& diet, DietKind kind) {
  return kind == DietKind::Weekly ? diet.WeeklyDietCount : diet.DailyDietCount;
}

int limitOf(DietKind kind) {
  return kind == DietKind::Weekly ? kMaxWeeklyDietNumber : kMaxDailyDietNumber;
}

const char* limitMessage(DietKind kind) {
  return kind == DietKind::Weekly ? kWeeklyLimitMessage : kDailyLimitMessage;
}

// Puts the diet number on the line (and 0 for the other kind).
void stampNumber(DietLine& line, DietKind kind, int number) {
  if (kind == DietKind::Weekly) {
    line.weeklyDietNo = static_cast<uint8_t>(number);
    line.dailyDietNo = 0;
  } else {
    line.dailyDietNo = static_cast<int16_t>(number);
    line.weeklyDietNo = 0;
  }
}

void setDietNumber(DietState& diet, DietKind kind, int number) {
  if (kind == DietKind::Weekly) {
    diet.WeeklyDietNumber = static_cast<uint8_t>(number);
    diet.DailyDietNumber = 0;
  } else {
    diet.DailyDietNumber = number;
    diet.WeeklyDietNumber = 0;
  }
}

void forgetFile(DietState& diet) {
  diet.DietFileLines.clear();
  diet.DailyDietCount = 0;
  diet.WeeklyDietCount = 0;
}

void noteNumber(DietNumbering& numbering, int number, double date) {
  if (number <= 0) return;
  if (numbering.highest == 0 || number < numbering.lowest) {
    numbering.lowest = number;
    numbering.firstDate = date;
  }
  if (number > numbering.highest) {
    numbering.highest = number;
    numbering.lastDate = date;
  }
}

// The working diet taken as a new diet: copies of `lines` with their
// portions, foods and meals.
void takeLines(DietState& diet, std::vector<DietLine> lines) {
  diet.DietLines = std::move(lines);
  diet.LoadedLineCount = static_cast<int>(diet.DietLines.size());
  fillLinePortions(diet);
}

}  // namespace

// ---- Loading ----

namespace {

// Demo values of the user's activity: hours a day on foot at home and at work,
// and the work calories of an average person of relative weight 1.
constexpr float kDemoHomeHours = 1.08f;
constexpr float kDemoJobHours = 1.82f;
constexpr double kDemoJobCaloriesPerRelativeWeight = 369.7;

}  // namespace

void prepareDietChoice(Session& session) {
  const bool demo = session.DemoMode != 0;
  if (demo) {
    UserRecord& user = session.CurrentUser;
    user.homeActiveHours = kDemoHomeHours;
    user.jobActiveHours = kDemoJobHours;
    const double jobCalories = kDemoJobCaloriesPerRelativeWeight * session.Body.RelativeWeight;
    user.occupationalCalories = toInteger(jobCalories).value_or(0);
  }
  session.AverageCalories = averageCalories(session.CurrentUser, session.BasalCalories);
  DietState& diet = session.Diet;
  diet.DietSaved = false;
  diet.ViewingSavedDiets = false;
  diet.DailyDietNumber = 0;
  diet.WeeklyDietNumber = demo ? 1 : 0;
}

Status loadDietFile(Session& session) {
  DietState& diet = session.Diet;
  // The lines of the last reading are decoded over: the choice screen reads
  // the file each time it opens, and a long file then takes no allocation.
  std::vector<DietLine> lines = std::move(diet.DietFileLines);
  forgetFile(diet);
  if (session.UserFileNumber <= 0) return Status::Ok();
  const RecordFile file = session.DemoMode
                              ? demoDietFile(session.ShippedFolder)
                              : userDietFile(session.DataFolder, session.UserFileNumber);
  if (Status status = readDietLines(file, lines); !status.ok()) return status;
  const DietFileSummary summary = summarizeDietFile(lines);
  diet.DietFileLines = std::move(lines);
  diet.DailyDietCount = summary.daily.highest;
  diet.WeeklyDietCount = summary.weekly.highest;
  return Status::Ok();
}

DietFileSummary summarizeDietFile(const std::vector<DietLine>& fileLines) {
  DietFileSummary summary;
  for (const DietLine& line : fileLines) {
    noteNumber(summary.daily, line.dailyDietNo, line.entryDate);
    noteNumber(summary.weekly, line.weeklyDietNo, line.entryDate);
  }
  return summary;
}

std::string dietStatusLine(DietKind kind, const DietNumbering& n) {
  if (n.highest <= 0) return {};
  const bool weekly = kind == DietKind::Weekly;
  if (n.highest == 1) {
    return weekly ? "You now have 1 WEEKLY Diet File Saved (#1)" + std::string(4, ' ') +
                        shortDate(n.firstDate)
                  : "You now have 1 DAILY Diet File(s) Saved (#1)" + std::string(5, ' ') +
                        shortDate(n.firstDate);
  }
  const std::string head = weekly ? "You now have WEEKLY Diet File(s) saved from Nos"
                                  : "You now have DAILY Diet File(s) saved from Nos";
  return head + Str(n.lowest) + " to" + Str(n.highest) + std::string(weekly ? 3 : 4, ' ') +
         shortDate(n.firstDate) + "  to " + shortDate(n.lastDate);
}

// ---- Starting a diet ----

Status startDiet(DietState& diet, DietKind kind) {
  const int number = countOf(diet, kind) + 1;
  if (number > limitOf(kind)) return Status::Error(limitMessage(kind));
  setDietNumber(diet, kind, number);
  diet.DaysAveraged = 1;
  diet.WeeksAveraged = 1;
  diet.DailyRangeFirst = diet.DailyRangeLast = 0;
  diet.WeeklyRangeFirst = diet.WeeklyRangeLast = 0;
  diet.Meals = MealTotals{};
  diet.DietLines.clear();
  diet.LinePortions.clear();
  diet.LoadedLineCount = 0;
  diet.DietSaved = false;
  diet.ViewedSavedDiet = false;
  diet.TypicalDietInUse = false;
  return Status::Ok();
}

bool hasPreviousDiet(const DietState& diet, DietKind kind) {
  return countOf(diet, kind) > 0;
}

void copyPreviousMeals(DietState& diet, DietKind kind, MealsCopied meals) {
  const int previous = countOf(diet, kind);
  const int number = kind == DietKind::Weekly ? diet.WeeklyDietNumber : diet.DailyDietNumber;
  const double date = todaySerial();
  std::vector<DietLine> copied;
  for (const DietLine& line : diet.DietFileLines) {
    if (previous <= 0 || numberOf(line, kind) != previous) continue;
    const bool wanted =
        meals == MealsCopied::AllMeals ||
        (meals == MealsCopied::Breakfast && line.meal == kBreakfast) ||
        (meals == MealsCopied::BreakfastAndLunch && line.meal != kDinner && line.meal != kSnacks);
    if (!wanted) continue;
    DietLine copy = line;
    stampNumber(copy, kind, number);
    copy.entryDate = date;
    copied.push_back(copy);
    if (static_cast<int>(copied.size()) == kMaxDietLines) break;
  }
  takeLines(diet, std::move(copied));
}

// ---- The typical US diet ----

Status assumeTypicalDiet(Session& session) {
  const std::vector<DietLine>* demoLines = nullptr;  // never mixed into DietFileLines
  if (Status status = session.DemoDiet.lines(session.ShippedFolder, demoLines); !status.ok()) {
    return status;
  }
  std::vector<DietLine> typical;
  for (const DietLine& line : *demoLines) {
    if (line.weeklyDietNo != 1) continue;
    typical.push_back(line);
    if (static_cast<int>(typical.size()) == kMaxDietLines) break;
  }
  if (typical.empty()) {
    return Status::Error("The typical US diet could not be found: the demo diet file \"" +
                         std::string(kDemoDietFile) + "\" in " + session.ShippedFolder.string() +
                         " is missing or holds no weekly diet 1.");
  }
  DietState& diet = session.Diet;
  // Outside the demo it is saved as the person's next weekly diet: the entry
  // screen and the printout show that number, not the demo's 1.
  const int number =
      session.DemoMode ? 1 : std::min(diet.WeeklyDietCount + 1, kMaxWeeklyDietNumber);
  for (DietLine& line : typical) stampNumber(line, DietKind::Weekly, number);
  takeLines(diet, std::move(typical));
  setDietNumber(diet, DietKind::Weekly, number);
  diet.WeeksAveraged = 1;
  diet.DaysAveraged = 1;
  diet.DailyRangeFirst = diet.DailyRangeLast = 0;
  diet.WeeklyRangeFirst = diet.WeeklyRangeLast = 0;
  diet.TypicalDietInUse = true;
  diet.DietSaved = false;
  diet.ViewedSavedDiet = false;
  diet.ValuingSingleFood = false;
  return Status::Ok();
}

// ---- Viewing saved diets ----

namespace {

// The diets "Continue" loads: one diet (first == last, single) or a range.
struct ViewRequest {
  DietKind kind = DietKind::Daily;
  int first = 0;
  int last = 0;
  bool single = true;
};

Status entryError() {
  return Status::Error("Entry error on diet selection");
}

// The checks of "Continue" in their order; the request when they pass.
Status checkChoice(const DietViewChoice& c, bool demo, ViewRequest& request) {
  if (!c.optionChosen && !demo) return Status::Error("YOU MUST SELECT an OPTION ABOVE");
  if (c.dailyNumber == 0 && c.dailyFirst == 0 && c.weeklyNumber == 0 && c.weeklyFirst == 0) {
    return Status::Error("YOU MUST SELECT A FILE TO VIEW");
  }
  if ((c.dailyFirst != 0) != (c.dailyLast != 0) || (c.weeklyFirst != 0) != (c.weeklyLast != 0)) {
    return entryError();
  }
  if (c.dailyNumber != 0) {
    request = {DietKind::Daily, c.dailyNumber, c.dailyNumber, true};
  } else if (c.weeklyNumber != 0) {
    request = {DietKind::Weekly, c.weeklyNumber, c.weeklyNumber, true};
  } else if (c.dailyFirst != 0) {
    request = {DietKind::Daily, c.dailyFirst, c.dailyLast, false};
  } else if (c.weeklyFirst != 0) {
    request = {DietKind::Weekly, c.weeklyFirst, c.weeklyLast, false};
  } else {
    return Status::Error("YOU ARE MISSING a NEEDED ENTRY");
  }
  // A negative number or a range that runs backwards names no diet.
  if (request.first < 1 || request.first > request.last) return entryError();
  return Status::Ok();
}

Status checkSaved(const DietState& diet, const ViewRequest& request) {
  const int count = countOf(diet, request.kind);
  if (request.last <= count) return Status::Ok();
  return Status::Error(
      "YOU HAVE ONLY" + Str(count) +
      (request.kind == DietKind::Weekly ? " WEEKLY DIETS SAVED" : " DAILY DIETS SAVED"));
}

// The lines of the requested diets, wherever they lie in the file.
std::vector<DietLine> linesOf(const std::vector<DietLine>& file, const ViewRequest& request,
                              bool demo) {
  std::vector<DietLine> lines;
  for (std::size_t i = 0; i < file.size(); ++i) {
    const int number = numberOf(file[i], request.kind);
    if (number < request.first || number > request.last) continue;
    DietLine line = file[i];
    const int record = static_cast<int>(i) + 1;
    if (demo && request.single && request.kind == DietKind::Daily &&
        std::find(std::begin(kDemoOnePortionRecords), std::end(kDemoOnePortionRecords), record) !=
            std::end(kDemoOnePortionRecords)) {
      line.portions = 1;
    }
    lines.push_back(line);
  }
  return lines;
}

// The average of the requested diets, wherever their lines lie in the file:
// lines of the same food and meal merged into the first of them, the portions
// summed in file order and divided by the number of diets. Weeks are cut down
// to one decimal, days rounded to one decimal (halves to even); the division
// is done in single precision as the portions are held.
std::vector<DietLine> averageLines(const std::vector<DietLine>& file, const ViewRequest& request) {
  const int diets = request.last - request.first + 1;
  std::vector<DietLine> merged;
  std::vector<double> sums;
  // (food, meal) as one key -> its merged line. A year of daily diets is some
  // 9,000 lines of a few hundred foods.
  std::unordered_map<uint32_t, std::size_t> firstOf;
  const auto keyOf = [](const DietLine& line) {
    return static_cast<uint32_t>(static_cast<uint16_t>(line.foodNumber)) << 16 |
           static_cast<uint16_t>(line.meal);
  };
  for (const DietLine& line : file) {
    const int number = numberOf(line, request.kind);
    if (number < request.first || number > request.last) continue;
    const auto [at, added] = firstOf.try_emplace(keyOf(line), merged.size());
    if (added) {
      merged.push_back(line);
      sums.push_back(line.portions);
    } else {
      sums[at->second] += line.portions;
    }
  }
  for (std::size_t i = 0; i < merged.size(); ++i) {
    const double tenths =
        static_cast<float>(std::min(10.0 * sums[i] / diets, static_cast<double>(FLT_MAX)));
    const double cut = request.kind == DietKind::Weekly ? Int(tenths) : roundHalfEven(tenths);
    merged[i].portions = static_cast<float>(cut / 10);
  }
  return merged;
}

void setViewedNumbers(DietState& diet, const ViewRequest& request) {
  const int diets = request.last - request.first + 1;
  const bool weekly = request.kind == DietKind::Weekly;
  setDietNumber(diet, request.kind, request.single ? request.first : 1);
  diet.DaysAveraged = weekly ? 1 : diets;
  diet.WeeksAveraged = weekly ? diets : 1;
  const bool dailyRange = !request.single && !weekly;
  const bool weeklyRange = !request.single && weekly;
  diet.DailyRangeFirst = dailyRange ? request.first : 0;
  diet.DailyRangeLast = dailyRange ? request.last : 0;
  diet.WeeklyRangeFirst = weeklyRange ? request.first : 0;
  diet.WeeklyRangeLast = weeklyRange ? request.last : 0;
}

}  // namespace

DietViewResult viewDiets(Session& session, const DietViewChoice& choice) {
  const bool demo = session.DemoMode != 0;
  ViewRequest request;
  if (Status status = checkChoice(choice, demo, request); !status.ok()) return {status, {}};
  if (Status status = loadDietFile(session); !status.ok()) return {status, {}};
  DietState& diet = session.Diet;
  if (!demo) {
    if (Status status = checkSaved(diet, request); !status.ok()) return {status, {}};
  } else if (request.last > countOf(diet, request.kind)) {
    // A demo diet that is not there would be an empty diet forecast under its title.
    const char* kind = request.kind == DietKind::Weekly ? "weekly" : "daily";
    return {
        Status::Error("There is no demo " + std::string(kind) + " diet No " +
                      std::to_string(request.last) + ". The demo has daily diets 1 to " +
                      std::to_string(countOf(diet, DietKind::Daily)) + " and weekly diets 1 to " +
                      std::to_string(countOf(diet, DietKind::Weekly)) + "."),
        {}};
  }
  const bool averaged = request.last > request.first;
  std::vector<DietLine> lines = averaged ? averageLines(diet.DietFileLines, request)
                                         : linesOf(diet.DietFileLines, request, demo);
  DietViewResult result;
  if (static_cast<int>(lines.size()) > kMaxDietLines) {
    lines.resize(kMaxDietLines);
    result.notice = kTooManyFoodsNotice;
  }
  takeLines(diet, std::move(lines));
  setViewedNumbers(diet, request);
  diet.ValuingSingleFood = false;
  diet.TypicalDietInUse = false;
  diet.DietSaved = true;
  diet.ViewedSavedDiet = true;
  return result;
}

// ---- Saving and erasing ----

Status saveDiet(Session& session) {
  DietState& diet = session.Diet;
  if (diet.DietSaved || session.UserFileNumber <= 0) return Status::Ok();
  if (session.DemoMode) {  // the demo file is never written
    diet.DietSaved = true;
    return Status::Ok();
  }
  const DietKind kind = diet.weekly() ? DietKind::Weekly : DietKind::Daily;
  const int count = countOf(diet, kind);
  int number = kind == DietKind::Weekly ? diet.WeeklyDietNumber : diet.DailyDietNumber;
  // A number already in the file belongs to a saved diet, which is never
  // added to: a revision or the typical US diet becomes a new diet of today.
  const bool renumber = diet.TypicalDietInUse || number <= count;
  if (renumber) number = count + 1;
  if (number > limitOf(kind)) return Status::Error(limitMessage(kind));

  std::vector<DietLine> lines = diet.DietLines;
  const double date = todaySerial();
  for (DietLine& line : lines) {
    stampNumber(line, kind, number);
    if (renumber) line.entryDate = date;
  }
  if (!lines.empty()) {
    const Status status =
        appendDietLines(userDietFile(session.DataFolder, session.UserFileNumber), lines);
    if (!status.ok()) return status;
  }
  diet.DietFileLines.insert(diet.DietFileLines.end(), lines.begin(), lines.end());
  int& savedCount = kind == DietKind::Weekly ? diet.WeeklyDietCount : diet.DailyDietCount;
  savedCount = std::max(count, number);
  diet.DietLines = std::move(lines);
  setDietNumber(diet, kind, number);
  diet.TypicalDietInUse = false;
  diet.ViewedSavedDiet = false;
  diet.DietSaved = true;
  return Status::Ok();
}

bool saveDietNow(Session& session, ui::Ui& ui) {
  DietState& diet = session.Diet;
  if (diet.ViewedSavedDiet && static_cast<int>(diet.DietLines.size()) != diet.LoadedLineCount) {
    if (!ui.askYesNo(kRevisionQuestion, "", ui::Preset::Yes)) return false;
    diet.DietSaved = false;  // saveDiet gives the revision the next free number
  } else if (diet.DietSaved) {
    ui.message(kAlreadySaved, kMessageTitle);
    return false;
  }
  const Status status = saveDiet(session);
  if (!status.ok()) {
    ui.message(status.message(), kMessageTitle);
    return false;
  }
  return diet.DietSaved;
}

bool eraseDietFile(Session& session, ui::Ui& ui) {
  if (!ui.askYesNo("ARE YOU SURE YOU WISH TO ERASE PREVIOUS DIETS and START A NEW FILE?",
                   "CAUTION! BE SURE ABOUT THIS", ui::Preset::No)) {
    return false;
  }
  DietState& diet = session.Diet;
  if (session.UserFileNumber > 0 && !session.DemoMode) {
    const Status status = userDietFile(session.DataFolder, session.UserFileNumber).remove();
    if (!status.ok()) {
      ui.message(status.message(), kMessageTitle);
      return false;
    }
    forgetFile(diet);
    diet.DailyDietNumber = 0;
    diet.WeeklyDietNumber = 0;
  }
  diet.DietSaved = false;
  return true;
}

// ---- Printing ----

namespace {

std::string blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// The 22-character line name as printed (UTF-8).
std::string printedName(const DietLine& line) {
  std::string name = line.lineName.trimmed();
  name.resize(kDietLineNameWidth, ' ');
  return cp1252ToUtf8(name);
}

// Portions rounded to one decimal (halves to even), as a number text.
std::string printedPortions(float portions) {
  return StrSingle(static_cast<float>(roundHalfEven(portions * 10.0) / 10));
}

// "FOR BREAKFAST" and the meal's lines; false when no line was printed.
bool printMeal(std::vector<std::string>& out, const std::vector<DietLine>& lines, int16_t meal,
               const char* heading) {
  out.push_back(blanks(16) + heading);
  bool any = false;
  for (const DietLine& line : lines) {
    if (line.meal != meal || !(line.portions > 0)) continue;
    out.push_back(blanks(17) + printedPortions(line.portions) + blanks(4) + printedName(line));
    any = true;
  }
  return any;
}

}  // namespace

std::vector<std::string> dietPrintLines(const Session& session) {
  const DietState& diet = session.Diet;
  std::string kind;
  int number = 0;
  if (!diet.DietLines.empty()) {
    const DietLine& first = diet.DietLines.front();
    if (first.dailyDietNo > 0) {
      kind = "Daily ";
      number = first.dailyDietNo;
    }
    if (first.weeklyDietNo != 0) {
      kind = "Weekly ";
      number = first.weeklyDietNo;
    }
  }
  const std::string dietName = kind + "Diet No " + Str(number);
  std::vector<std::string> out;
  if (session.DemoMode) {
    out.push_back("For Demo " + dietName);
  } else {
    const UserRecord& user = session.CurrentUser;
    out.push_back("For Diet of " + cp1252ToUtf8(user.firstName.trimmed()) + " " +
                  cp1252ToUtf8(user.lastName.trimmed()));
    out.emplace_back();
    const double date = diet.DietLines.empty() ? 0 : diet.DietLines.front().entryDate;
    out.push_back("The Portions and Foods in " + dietName + " of " + shortDate(date));
  }
  out.insert(out.end(), 2, std::string());
  printMeal(out, diet.DietLines, kBreakfast, "FOR BREAKFAST");
  out.emplace_back();
  printMeal(out, diet.DietLines, kLunch, "FOR LUNCH");
  out.emplace_back();
  printMeal(out, diet.DietLines, kDinner, "FOR DINNER");
  out.emplace_back();
  if (!printMeal(out, diet.DietLines, kSnacks, "SNACKS")) out.push_back(blanks(17) + "None");
  out.emplace_back();
  out.push_back(blanks(12) + "Diet Calories= " + Str(diet.DietCalories));
  return out;
}

void printDiet(const Session& session, ui::Ui& ui) {
  const std::optional<int> copies = ui.askPrintCopies();
  if (!copies || *copies <= 0) return;
  ui.print(ui::PrintJob{"Quorvel Diet", dietPrintLines(session), 10, *copies});
}

}  // namespace quorvel
