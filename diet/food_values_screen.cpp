/*
 * Holds the food-values screen and the figures it shows, all driven by the kFoodValueBoxes table.
 * fieldOf finds the record member a box names, and that member's type (text, int16_t or float)
 * decides how an amount is stored and shown. Typing goes through amountChanged or percentChanged,
 * which check the value against foodAmountMaximum, store it in session.Diet.SelectedFood and
 * record the accepted text in shown_. saveClicked rechecks every box whose text differs from
 * shown_, then writes the library with addLibraryFood or changeLibraryFood. Add1 sets the mode and
 * fills every box before typing.
 */
#include "diet/food_values_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <variant>

#include "diet/diet_entry_screen.h"
#include "diet/food_library_writes.h"
#include "records/cp1252.h"
#include "records/fixed_text.h"
#include "records/food_record_format.h"
#include "records/food_record_limits.h"
#include "records/number_picture.h"
#include "records/vb_number.h"
#include "shell/screen_steps.h"
#include "ui/window_placement.h"

namespace quorvel {

namespace c = food_values_controls;

namespace {

constexpr const char* kShowingTitle = "Quorvel Nutrient Values now Used";
constexpr const char* kAddingTitle = "Add your Favorite Foods to the Diet Library";
constexpr const char* kDemoRefusal =
    "You cannot add or modify food values when in the Demo Program";
constexpr const char* kNoName = " You must enter a food name and values";
constexpr const char* kCheckEntry =
    "CHECK ENTRY: % of REQUIRMENT in RIGHT BOXES, mg or IU in LEFT BOXES!";
constexpr const char* kShownNote =
    "Program food values for selected food are listed following.  Note that food values can "
    "vary considerably for similar foods.";
constexpr const char* kInstructions =
    "Enter the values of one portion of the food from its package label or a food guide: the "
    "amount in the left box of each value or, for the vitamins and minerals, the percent of the "
    "daily requirement in the right box. Public food-composition tables, such as FoodData "
    "Central of the US Department of Agriculture (fdc.nal.usda.gov), give the values of most "
    "foods. Leave a value you do not know at 0.";

// The window takes this share of the screen's width and height and sits this
// many pixels from its top left corner.
constexpr double kWindowFraction = 0.5;
constexpr int kWindowOffset = 20;

// Antioxidant load weights: each antioxidant's square root, weighted, times 28.5.
constexpr double kLoadScale = 28.5;
constexpr double kVitaminEWeight = 0.0245;
constexpr double kVitaminCWeight = 0.0138;
constexpr double kBetaCaroteneWeight = 0.00684;
constexpr double kSeleniumWeight = 0.0364;

// Omega-3 total: DHA and EPA count whole, alpha-linolenic acid a sixth (its
// conversion in the body), both grams to mg.
constexpr double kLinolenicShare = 0.16667;
// Single-precision grams (0.7 g is held as 0.69999999 g) are allowed a
// ten-thousandth of a mg before the omega-3 total is cut to a whole number.
constexpr double kOmega3Slack = 1e-4;

const food_format::Field& fieldOf(const c::FoodValueBox& box) {
  // Every member the table names is a member of the layout (a test checks it).
  return *food_format::findField(box.member);
}

bool isText(const c::FoodValueBox& box) {
  return std::holds_alternative<FixedText FoodRecord::*>(fieldOf(box).member);
}

bool isWhole(const c::FoodValueBox& box) {
  return std::holds_alternative<int16_t FoodRecord::*>(fieldOf(box).member);
}

// Whole members go through roundHalfEven before narrowing to int16_t, and float members take the
// amount narrowed to single precision. Any other member type is left untouched.
void setAmount(FoodRecord& food, const c::FoodValueBox& box, double amount) {
  std::visit(
      [&](auto member) {
        auto& target = food.*member;
        using T = std::decay_t<decltype(target)>;
        if constexpr (std::is_same_v<T, int16_t>) {
          target = static_cast<int16_t>(roundHalfEven(amount));
        } else if constexpr (std::is_same_v<T, float>) {
          target = static_cast<float>(amount);
        }
      },
      fieldOf(box).member);
}

// The typed UTF-8 is converted to Windows-1252 before FixedText::assign stores it.
void setText(FoodRecord& food, const c::FoodValueBox& box, std::string_view utf8) {
  (food.*std::get<FixedText FoodRecord::*>(fieldOf(box).member)).assign(utf8ToCp1252(utf8));
}

// A portion written as a plain number ("2", "0.50") is shown in the portion's
// number format; any other ("1 CUP", "1/2 CUP") as it is.
bool isPlainNumber(std::string_view text) {
  // For example, "0.50" passes with digits and one dot, "1/2" fails on the slash, "." fails for
  // lack of a digit, and "1.2.3" fails on the dot count.
  const bool digits =
      std::any_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
  return digits &&
         std::all_of(text.begin(), text.end(),
                     [](char ch) { return (ch >= '0' && ch <= '9') || ch == '.'; }) &&
         std::count(text.begin(), text.end(), '.') <= 1;
}

// A typed amount the member can hold: from 0 to `maximum`.
std::optional<double> typedAmount(std::string_view text, double maximum) {
  const double value = Val(text);
  // Rejecting non-finite and negative values means a typed amount can never store NaN or a
  // negative number.
  if (!std::isfinite(value) || value < 0 || value > maximum) return std::nullopt;
  return value;
}

// Prints up to two decimals with thousands separators, so a whole-member range message reads, for
// example, 32,767.
std::string figure(double value) {
  return formatPicture(value, "#,##0.##");
}

std::string amountRangeMessage(const c::FoodValueBox& box) {
  return std::string("Please enter ") + box.caption + " from 0 to " +
         figure(foodAmountMaximum(box)) + ".";
}

std::string percentRangeMessage(const c::FoodValueBox& box) {
  return std::string("Please enter the percent of requirement of ") + box.caption + " from 0 to " +
         figure(Int(foodAmountMaximum(box) / box.factor)) + ".";
}

// The question before the library is changed.
std::string changeWarning(const Session& session) {
  return "Changing the food library changes the results of your diets: they will differ from "
         "the results with the library as delivered with Quorvel. Before you change it, keep a "
         "copy of the library file dietrand2 of your data folder (" +
         session.DataFolder.string() +
         "), for example as Dietrand2.bak, so that you can put it back if you wish.\n\n"
         "Yes: change the library.   No: leave it as it is.";
}

bool feedsOmega3(const c::FoodValueBox& box) {
  const std::string_view member = box.member;
  return member == "linolenicG" || member == "dhaEpaG";
}

bool feedsAntioxidantLoad(const c::FoodValueBox& box) {
  const std::string_view member = box.member;
  return member == "vitaminEIU" || member == "vitaminCMg" || member == "betaCaroteneIU" ||
         member == "seleniumMcg";
}

}  // namespace

double foodAmount(const FoodRecord& food, const c::FoodValueBox& box) {
  const layout::Value value = layout::valueOf(food, fieldOf(box));
  // Whole members come back as int64_t and floats as double; a text member yields neither and
  // reads as 0.
  if (const auto* whole = std::get_if<int64_t>(&value)) return static_cast<double>(*whole);
  if (const auto* number = std::get_if<double>(&value)) return *number;
  return 0;
}

std::string foodAmountText(const FoodRecord& food, const c::FoodValueBox& box) {
  if (isText(box)) {
    const std::string text = cp1252ToUtf8(
        trimBlanks((food.*std::get<FixedText FoodRecord::*>(fieldOf(box).member)).raw()));
    // A plain-number portion is shown in the box's format, while the name's empty picture always
    // keeps its text as stored.
    return *box.picture != '\0' && isPlainNumber(text) ? formatPicture(Val(text), box.picture)
                                                       : text;
  }
  return formatPicture(foodAmount(food, box), box.picture);
}

double percentOfRequirement(const FoodRecord& food, const c::FoodValueBox& box) {
  // Boxes without a percent box have factor 0 and get 0 here, so there is no division by zero.
  return box.factor > 0 ? foodAmount(food, box) / box.factor : 0;
}

std::string percentText(double percent) {
  return formatPicture(percent, "##0");
}

double omega3Shown(const FoodRecord& food) {
  const double dhaEpa = layout::detail::shortestDouble(food.dhaEpaG);
  const double linolenic = layout::detail::shortestDouble(food.linolenicG);
  // For example, 0.5 g of DHA-EPA and 1.2 g of linolenic acid give 500 + 200.004 mg, shown as 700.
  // A sum of zero or below shows 0.
  const double mg = dhaEpa * 1000 + linolenic * kLinolenicShare * 1000;
  return mg > 0 ? Int(mg + kOmega3Slack) : 0;
}

std::string omega3Text(const FoodRecord& food) {
  return formatPicture(omega3Shown(food), "###0.0");
}

double foodAntioxidantLoad(const FoodRecord& food) {
  const auto root = [](float amount) {
    // Negative amounts are clamped to 0 before the square root, so they add nothing instead of
    // NaN.
    return std::sqrt(std::max(0.0, layout::detail::shortestDouble(amount)));
  };
  // For example, 100 mg of vitamin C alone gives 28.5 × 0.0138 × 10 = 3.933.
  return kLoadScale *
         (kVitaminEWeight * root(food.vitaminEIU) + kVitaminCWeight * root(food.vitaminCMg) +
          kBetaCaroteneWeight * root(food.betaCaroteneIU) +
          kSeleniumWeight * root(food.seleniumMcg));
}

std::string antioxidantText(const FoodRecord& food) {
  return formatPicture(foodAntioxidantLoad(food), "#0.0");
}

double foodAmountMaximum(const c::FoodValueBox& box) {
  double ceiling = 0;
  for (const FoodLimit& limit : foodLimits()) {
    // The last limit entry naming the member wins. A member with no entry keeps 0, so its box
    // accepts only 0.
    if (limit.member == box.member) ceiling = limit.ceiling;
  }
  // Whole members are also capped at 32767, the most an int16_t holds.
  return isWhole(box) ? std::min<double>(ceiling, std::numeric_limits<int16_t>::max()) : ceiling;
}

FoodValuesScreen::FoodValuesScreen(Session& session, ui::Ui& ui, ui::FormView& form,
                                   Navigator& /*navigator*/, DietEntryScreen* entry)
    : session_(session), ui_(ui), form_(form), entry_(entry) {
  // Captions and fixed texts are set once here; the title, the save caption and the visibility
  // depend on the mode and are set in Add1 on each opening.
  for (const c::FoodValueBox& box : c::kFoodValueBoxes) form_.setText(box.label, box.caption);
  form_.setText(c::kInstructions, kInstructions);
  form_.setText(c::kShownNote, kShownNote);
  form_.setText(c::kVitaminHeading, " Amount   %  Req't");
  form_.setText(c::kMineralHeading, " Amount  % Req't");
  form_.setText(c::kLinolenicNote, "(18.3)");
  form_.setText(c::kDhaEpaNote, "(20.5n3+22.6n3)");
  form_.setText(c::kOmega3Label, "Omega-3 total");
  form_.setText(c::kAntioxidantLabel, "Antioxidant Load");
  form_.setText(c::kExit, "Exit Continue");
}

void FoodValuesScreen::Add1() {
  ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), kWindowFraction);
  // Only a normal window is moved to 20 pixels from the top left corner, keeping the width and
  // height applyWindowState gave it.
  if (form_.windowState() == ui::WindowState::Normal) {
    const ui::Rect centred = form_.geometry();
    form_.setGeometry({kWindowOffset, kWindowOffset, centred.width, centred.height});
  }
  form_.show();
  DietState& diet = session_.Diet;
  // Showing mode needs both the mode value and a record number. Otherwise the screen is in adding
  // mode, which zeroes the number and starts from a blank food, so saveClicked adds a record
  // rather than changing one.
  const bool showing = diet.FoodEditorMode == kShowingFoodValues && diet.EditorFoodNumber > 0;
  if (!showing) {
    diet.EditorFoodNumber = 0;
    diet.SelectedFood = BlankFood;
  }
  form_.setTitle(showing ? kShowingTitle : kAddingTitle);
  form_.setText(c::kSave, showing ? "Save Food Values" : "Add Food");
  form_.setVisible(c::kInstructions, !showing);
  form_.setVisible(c::kShownNote, showing);
  // The lutein box and the omega-3 label appear only while a library food is shown.
  const c::FoodValueBox& lutein = c::kFoodValueBoxes[c::kLuteinBox];
  form_.setVisible(lutein.box, showing);
  form_.setVisible(lutein.label, showing);
  form_.setVisible(c::kOmega3Label, showing);
  showFood();
}

void FoodValuesScreen::show(const char* control, const std::string& text) {
  form_.setText(control, text);
  // Every text the screen writes is remembered as that box's accepted text, which saveClicked
  // compares against.
  shown_[control] = text;
}

void FoodValuesScreen::showFood() {
  const FoodRecord& food = session_.Diet.SelectedFood;
  for (const c::FoodValueBox& box : c::kFoodValueBoxes) {
    show(box.box, foodAmountText(food, box));
    if (box.percentBox != nullptr)
      show(box.percentBox, percentText(percentOfRequirement(food, box)));
  }
  showComputed();
}

void FoodValuesScreen::showComputed() {
  const FoodRecord& food = session_.Diet.SelectedFood;
  show(c::kOmega3, omega3Text(food));
  show(c::kAntioxidant, antioxidantText(food));
}

// Stores an amount the member can hold and keeps the computed boxes in step.
void FoodValuesScreen::store(const c::FoodValueBox& box, double amount) {
  setAmount(session_.Diet.SelectedFood, box, amount);
  // Only members feeding the omega-3 total or the antioxidant load refresh those two computed
  // boxes.
  if (feedsOmega3(box) || feedsAntioxidantLoad(box)) showComputed();
}

void FoodValuesScreen::amountChanged(std::size_t index, std::string_view text) {
  if (index >= c::kFoodValueBoxes.size()) return;
  const c::FoodValueBox& box = c::kFoodValueBoxes[index];
  FoodRecord& food = session_.Diet.SelectedFood;
  if (isText(box)) {
    // A text member takes anything typed and counts it as accepted at once.
    setText(food, box, text);
    shown_[box.box] = std::string(text);
    return;
  }
  const std::optional<double> amount = typedAmount(text, foodAmountMaximum(box));
  if (!amount) {  // the box keeps what was typed; the food keeps its value
    ui_.message(amountRangeMessage(box), kMessageTitle);
    return;
  }
  store(box, *amount);
  // The raw typed text is recorded and the amount box is not rewritten, so typing is not
  // disturbed.
  shown_[box.box] = std::string(text);
  if (box.percentBox != nullptr) {
    show(box.percentBox, percentText(percentOfRequirement(food, box)));
  }
  // The check message follows a stored amount, for example vitamin B6 above 5 mg, and the value is
  // kept.
  if (box.checkAbove > 0 && *amount > box.checkAbove) ui_.message(kCheckEntry, kMessageTitle);
}

void FoodValuesScreen::percentChanged(std::size_t index, std::string_view text) {
  if (index >= c::kFoodValueBoxes.size()) return;
  const c::FoodValueBox& box = c::kFoodValueBoxes[index];
  if (box.percentBox == nullptr) return;
  const std::optional<double> percent = typedAmount(text, Int(foodAmountMaximum(box) / box.factor));
  if (!percent) {
    ui_.message(percentRangeMessage(box), kMessageTitle);
    return;
  }
  // The amount is percent times factor: 50 % of beta carotene with factor 60 stores 3000 IU. The
  // amount box is then rewritten in its format, so the two boxes agree.
  store(box, *percent * box.factor);
  shown_[box.percentBox] = std::string(text);
  show(box.box, foodAmountText(session_.Diet.SelectedFood, box));
  if (box.checkPercent && *percent > 100) ui_.message(kCheckEntry, kMessageTitle);
}

void FoodValuesScreen::saveClicked() {
  // Demo mode refuses before any question is asked, and the change question defaults to No.
  if (session_.DemoMode != 0) {
    ui_.message(kDemoRefusal, kMessageTitle);
    return;
  }
  if (!ui_.askYesNo(changeWarning(session_), kMessageTitle, ui::Preset::No)) return;
  DietState& diet = session_.Diet;
  FoodRecord food = diet.SelectedFood;
  const c::FoodValueBox& name = c::kFoodValueBoxes[c::kNameBox];
  // Name and portion are read straight from their boxes. A name shorter than two characters once
  // blanks are trimmed is refused.
  setText(food, name, form_.text(name.box));
  if (trimBlanks(food.foodName.raw()).size() < 2) {
    ui_.message(kNoName, kMessageTitle);
    return;
  }
  setText(food, c::kFoodValueBoxes[c::kPortionBox],
          form_.text(c::kFoodValueBoxes[c::kPortionBox].box));
  // Every box is read into the food: a box still holding a value it refused
  // is refused again, and nothing is saved.
  const auto unchanged = [this](const char* control) {
    const auto shown = shown_.find(control);
    return shown != shown_.end() && shown->second == form_.text(control);
  };
  for (const c::FoodValueBox& box : c::kFoodValueBoxes) {
    if (isText(box)) continue;
    // A changed percent box is only checked for range here; the amount that is saved comes from
    // the amount box, or from the food when that box is unchanged.
    if (box.percentBox != nullptr && !unchanged(box.percentBox) &&
        !typedAmount(form_.text(box.percentBox), Int(foodAmountMaximum(box) / box.factor))) {
      ui_.message(percentRangeMessage(box), kMessageTitle);
      return;
    }
    if (unchanged(box.box)) continue;  // as the food holds it
    const std::optional<double> amount = typedAmount(form_.text(box.box), foodAmountMaximum(box));
    if (!amount) {
      ui_.message(amountRangeMessage(box), kMessageTitle);
      return;
    }
    setAmount(food, box, *amount);
  }
  // The stored omega-3 total is recomputed from the food's own amounts, so it matches the figure
  // the screen shows.
  food.omega3TotalMg = static_cast<float>(omega3Shown(food));
  // A positive EditorFoodNumber rewrites that record, while 0 (adding mode) appends a new one.
  const Status status =
      diet.EditorFoodNumber > 0
          ? changeLibraryFood(session_.DataFolder, session_.ShippedFolder, diet.EditorFoodNumber,
                              food, session_.Food)
          : addLibraryFood(session_.DataFolder, session_.ShippedFolder, food, session_.Food);
  if (reportIfFailed(ui_, status)) return;  // the screen stays, with every value typed
  // The session's food changes only after the write succeeds; the entry screen is then told, so
  // its list follows the library.
  diet.SelectedFood = food;
  form_.hide();
  if (entry_ != nullptr) entry_->libraryChanged();
}

void FoodValuesScreen::exitClicked() {
  // Exit saves nothing, but the amounts already stored stay in session.Diet.SelectedFood.
  form_.hide();
}

}  // namespace quorvel
