#include "diet/diet_choice_screen.h"

#include <cstdint>
#include <string>

#include "entry/typed_entry.h"
#include "records/vb_number.h"
#include "shell/screen_steps.h"
#include "ui/window_placement.h"

namespace quorvel {

namespace c = diet_choice_controls;

namespace {

constexpr const char* kTitle = "START a NEW DIET, or VIEW PREVIOUSLY ENTERED DIETS";
constexpr const char* kTopText =
    "Enter the foods you eat during one day, or during a full week. Each diet you enter is "
    "saved and numbered, and diets recorded before can be recalled one at a time or as the "
    "average of several.";
constexpr const char* kDemoTopPrefix = "  But for Demo, Use Diets Following: ";
constexpr const char* kViewCaption = "View Results from Diets Recorded Previously";
constexpr const char* kDemoViewCaption = "View results of Demo Diets    ";
constexpr const char* kTypicalCaption = "Assume Typical US Diet";
constexpr const char* kDemoTypicalCaption = "Assume Typical US Diet   (Best for first use of Demo)";
constexpr const char* kEntryError = "Entry error on diet selection";
constexpr const char* kPreviousQuestion =
    "DO YOU WISH TO START WITH PREVIOUSLY ENTERED DIET AS A DEFAULT?";
constexpr const char* kPreviousTitle = "START NEW or WITH PREVIOUS";

std::string demoWeeklyLine() {
  return "3 Weekly Diets are Saved as" + std::string(41, ' ') +
         "#1 Typical US; #2 Very Good Diet; #3 Fast Food Diet";
}

std::string demoDailyLine() {
  return std::string(
             "Daily Demo Diet #1 is Pritikin; #2 a Usual Low Fat; 3, 4, and 5 are Atkins "
             "Induction, Weight Loss and Maintainence Diets;") +
         " 6 Vegetarian Diet; 7 and 8 are DASH Diets";
}

constexpr const char* kOptions[] = {c::kDaily, c::kWeekly, c::kView, c::kTypical};
constexpr const char* kMealOptions[] = {c::kBreakfast, c::kBreakfastLunch, c::kAllMeals};
constexpr const char* kBoxes[] = {c::kDailyNumber,  c::kDailyFirst,  c::kDailyLast,
                                  c::kWeeklyNumber, c::kWeeklyFirst, c::kWeeklyLast};

}  // namespace

DietChoiceScreen::DietChoiceScreen(Session& session, ui::Ui& ui, ui::FormView& form,
                                   Navigator& navigator, TourScreen& tour)
    : session_(session), ui_(ui), form_(form), navigator_(navigator), tour_(tour) {
  setCaptions();
}

void DietChoiceScreen::setCaptions() {
  form_.setTitle(kTitle);
  form_.setText(c::kDaily, "Enter Foods eaten during just One Day");
  form_.setText(c::kWeekly, "Enter Foods eaten during a Full Week ");
  form_.setText(c::kMealsFrame, "Enter Meals for");
  form_.setText(c::kBreakfast, "Breakfast");
  form_.setText(c::kBreakfastLunch, "Br &@ Lunch");
  form_.setText(c::kAllMeals, "All meals");
  form_.setText(c::kDailyNumberLabel, "Enter DAILY Diet Number to View");
  form_.setText(c::kDailyRangeLabel, "Or View Average of These  DAILY Diet Nos");
  form_.setText(c::kDailyToLabel, "to");
  form_.setText(c::kWeeklyNumberLabel, "Enter WEEKLY Diet Number to View");
  form_.setText(c::kWeeklyRangeLabel, "Or View Average of These WEEKLY Diet Nos");
  form_.setText(c::kWeeklyToLabel, "to");
  form_.setText(c::kNewFile, "Start a New Diet File");
  form_.setText(c::kContinue, "Continue");
  form_.setText(c::kHelpWhat, "Help:  What Quorvel Diet Does");
  form_.setText(c::kHelpHow, "Help: How to Use Quorvel Diet");
  form_.setText(c::kRestart, "Restart Program");
}

void DietChoiceScreen::resetControls() {
  option_ = Option::None;
  choice_ = DietViewChoice{};
  for (const char* option : kOptions) form_.setChecked(option, false);
  for (const char* option : kMealOptions) form_.setChecked(option, false);
  for (const char* box : kBoxes) form_.setText(box, "");
  form_.setVisible(c::kMealsFrame, false);
  form_.setVisible(c::kViewFrame, false);
}

void DietChoiceScreen::calculate0() {
  ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), ui::kScreenFraction);
  form_.show();
  prepareDietChoice(session_);
  form_.setVisible(c::kNewFile, false);
  resetControls();
  reportIfFailed(ui_, loadDietFile(session_));
  showFile(summarizeDietFile(session_.Diet.DietFileLines));
}

// Captions and status lines for the diets in the file (or the demo diets).
void DietChoiceScreen::showFile(const DietFileSummary& summary) {
  const bool demo = session_.DemoMode != 0;
  const bool anyDiets = summary.daily.highest > 0 || summary.weekly.highest > 0;
  // Demo mode never erases a file: the demo diets are the program's own.
  form_.setVisible(c::kNewFile, !demo && !session_.Diet.DietFileLines.empty());
  form_.setVisible(c::kView, demo || anyDiets);
  form_.setVisible(c::kDaily, !demo);
  form_.setVisible(c::kWeekly, !demo);
  form_.setText(c::kTop, demo ? std::string(kDemoTopPrefix) + kTopText : kTopText);
  form_.setText(c::kView, demo ? kDemoViewCaption : kViewCaption);
  form_.setText(c::kTypical, demo ? kDemoTypicalCaption : kTypicalCaption);
  form_.setText(c::kDailyStatus,
                demo ? demoDailyLine() : dietStatusLine(DietKind::Daily, summary.daily));
  form_.setText(c::kWeeklyStatus,
                demo ? demoWeeklyLine() : dietStatusLine(DietKind::Weekly, summary.weekly));
}

void DietChoiceScreen::choose(Option option) {
  option_ = option;
  form_.setChecked(c::kDaily, option == Option::Daily);
  form_.setChecked(c::kWeekly, option == Option::Weekly);
  form_.setChecked(c::kView, option == Option::View);
  form_.setChecked(c::kTypical, option == Option::Typical);
  form_.setVisible(c::kMealsFrame, false);
  form_.setVisible(c::kViewFrame, option == Option::View);
  session_.Diet.ViewingSavedDiets = option == Option::View;
}

void DietChoiceScreen::handOver(ScreenId next) {
  leaveScreen(session_, form_, navigator_, next);
}

// ---- The four options ----

void DietChoiceScreen::startClicked(DietKind kind) {
  choose(kind == DietKind::Weekly ? Option::Weekly : Option::Daily);
  if (reportIfFailed(ui_, startDiet(session_.Diet, kind))) {
    choose(Option::None);
    return;
  }
  startedKind_ = kind;
  if (!hasPreviousDiet(session_.Diet, kind) ||
      !ui_.askYesNo(kPreviousQuestion, kPreviousTitle, ui::Preset::Yes)) {
    handOver(ScreenId::DietEntry);
    return;
  }
  for (const char* option : kMealOptions) form_.setChecked(option, false);
  form_.setText(c::kPriorDiet,
                kind == DietKind::Weekly ? "    From Prior Week," : "    From Prior Day,");
  form_.setVisible(c::kMealsFrame, true);
}

void DietChoiceScreen::dailyClicked() {
  startClicked(DietKind::Daily);
}

void DietChoiceScreen::weeklyClicked() {
  startClicked(DietKind::Weekly);
}

void DietChoiceScreen::viewClicked() {
  choose(Option::View);
}

void DietChoiceScreen::typicalClicked() {
  choose(Option::Typical);
  if (reportIfFailed(ui_, assumeTypicalDiet(session_))) {
    choose(Option::None);
    return;
  }
  tour_.trigger(TourPageId::DietEntry, false);
  handOver(ScreenId::DietEntry);
}

void DietChoiceScreen::copyMeals(MealsCopied meals) {
  copyPreviousMeals(session_.Diet, startedKind_, meals);
  handOver(ScreenId::DietEntry);
}

void DietChoiceScreen::breakfastClicked() {
  copyMeals(MealsCopied::Breakfast);
}

void DietChoiceScreen::breakfastLunchClicked() {
  copyMeals(MealsCopied::BreakfastAndLunch);
}

void DietChoiceScreen::allMealsClicked() {
  copyMeals(MealsCopied::AllMeals);
}

// ---- The six number boxes: daily numbers are Integers, weekly ones Bytes ----

void DietChoiceScreen::dailyNumberChanged(std::string_view text) {
  storeTyped(ui_, form_, c::kDailyNumber, text, choice_.dailyNumber, kEntryError);
}

void DietChoiceScreen::dailyFirstChanged(std::string_view text) {
  storeTyped(ui_, form_, c::kDailyFirst, text, choice_.dailyFirst, kEntryError);
}

void DietChoiceScreen::dailyLastChanged(std::string_view text) {
  storeTyped(ui_, form_, c::kDailyLast, text, choice_.dailyLast, kEntryError);
}

void DietChoiceScreen::weeklyNumberChanged(std::string_view text) {
  storeTyped(ui_, form_, c::kWeeklyNumber, text, choice_.weeklyNumber, kEntryError);
}

void DietChoiceScreen::weeklyFirstChanged(std::string_view text) {
  storeTyped(ui_, form_, c::kWeeklyFirst, text, choice_.weeklyFirst, kEntryError);
}

void DietChoiceScreen::weeklyLastChanged(std::string_view text) {
  storeTyped(ui_, form_, c::kWeeklyLast, text, choice_.weeklyLast, kEntryError);
}

// ---- Buttons ----

void DietChoiceScreen::continueClicked() {
  choice_.optionChosen = option_ != Option::None;
  const DietViewResult result = viewDiets(session_, choice_);
  if (reportIfFailed(ui_, result.status)) return;
  if (!result.notice.empty()) ui_.message(result.notice, kMessageTitle);
  handOver(ScreenId::DietEntry);
}

void DietChoiceScreen::newFileClicked() {
  if (eraseDietFile(session_, ui_)) calculate0();
}

// The diet screen steps aside for its help; closing the help shows it again.
void DietChoiceScreen::openHelp(HelpTopic topic) {
  session_.HelpTopic = topic;
  session_.SavedWindowState = ui::windowStateCode(form_);
  form_.hide();
  navigator_.open(ScreenId::HelpViewer);
}

void DietChoiceScreen::helpWhatClicked() {
  openHelp(HelpTopic::WhatDietDoes);
}

void DietChoiceScreen::helpHowClicked() {
  openHelp(HelpTopic::HowToUseDiet);
}

void DietChoiceScreen::restartClicked() {
  session_.leaveWhatIf();
  handOver(ScreenId::UserSelection);
}

}  // namespace quorvel
