/*
 * Holds the table of the eight single-nutrient views and the screen behaviour they all share,
 * driven by one row of that table. The constructor sets the captions and hides the unused texts
 * and sort buttons. prepare places and shows the window, then recomputes the list from the
 * session. The click handlers write the session's saved window state and its NutrientSort choice
 * before asking the navigator to switch screens. nutrientViewOutput gives the command line the
 * same list by name, with no window.
 */
#include "views/nutrient_views.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "records/cp1252.h"
#include "ui/window_placement.h"
#include "views/nutrient_sort.h"
#include "views/nutrient_view_texts.h"

namespace quorvel {

namespace c = nutrient_view_controls;

namespace {

// Measures of the nutrient sort the views open on (see views/nutrient_sort.h).
constexpr int kVitaminCMeasure = 11;
constexpr int kVitaminB6Measure = 12;
constexpr int kSeleniumMeasure = 13;
constexpr int kCalciumMeasure = 14;
constexpr int kMagnesiumMeasure = 15;
constexpr int kFolicAcidMeasure = 16;
constexpr int kPotassiumMeasure = 9;
constexpr int kLuteinMeasure = 24;

// Fills the unused second slot of one-nutrient rows. Its empty captions are still written to the
// hidden buttons, and sortCount keeps sortClicked from ever reading its measure of 0.
constexpr NutrientSortButtons kNoButtons = {"", "", 0, false, false};

// What each view has of its own. Which buttons hand their window state over
// to the window they open differs from view to view; a button that does not
// leaves the state the view itself was opened with.
const std::array<NutrientViewKind, 8> kKinds = {{
    {.id = ScreenId::PotassiumSodiumView,
     .cliName = "sodium",
     .title = "SODIUM and POTASSIUM and their HEALTH TARGETS",
     .list = &calc3,
     .texts = &potassiumSodiumTexts,
     .sorts = {{{"Sodium, Your Diet", "Sodium, Library", kSodiumMeasure, true, true},
                {"Potassium, Your Diet", "Potassium, Library", kPotassiumMeasure, true, false}}},
     .sortCount = 2,
     .returnKeepsState = true,
     .valuesFoodChanges = false},
    {.id = ScreenId::CalciumMagnesiumView,
     .cliName = "calcium",
     .title = "ANALYZING DIETARY CALCIUM and MAGNESIUM",
     .list = &calccalc,
     .texts = &calciumMagnesiumTexts,
     .sorts = {{{"Calcium, Your Diet", "Calcium, Library", kCalciumMeasure, false, false},
                {"Magnesium, Your Diet", "Magnesium, Library", kMagnesiumMeasure, false, false}}},
     .sortCount = 2,
     .returnKeepsState = true,
     .valuesFoodChanges = false},
    {.id = ScreenId::FolicAcidView,
     .cliName = "folic",
     .title = "ANALYSIS of FOLIC ACID and VITAMIN B6",
     .list = &calc4,
     .texts = &folicAcidTexts,
     .sorts = {{{"Folic Acid, Your Diet", "Folic Acid, Library", kFolicAcidMeasure, true, true},
                {"Vitamin B6, Your Diet", "Vitamin B6, Library", kVitaminB6Measure, true, true}}},
     .sortCount = 2,
     .returnKeepsState = true,
     .valuesFoodChanges = false},
    {.id = ScreenId::GlycemicView,
     .cliName = "glycemic",
     .title = "DIETARY GLYCEMIC LOAD and RISK",
     .list = &calc5,
     .texts = &glycemicTexts,
     .sorts = {{{"Glycemic Load, Your Diet", "Glycemic Load, Library", kGlycemicLoadMeasure, true,
                 true},
                kNoButtons}},
     .sortCount = 1,
     .returnKeepsState = true,
     .valuesFoodChanges = false},
    {.id = ScreenId::Omega3View,
     .cliName = "omega3",
     .title = "DIETARY OMEGA-3 FATS and LONG RANGE HEALTH ",
     .list = &calc6,
     .texts = &omega3Texts,
     .sorts = {{{"Omega-3's, Your Diet", "Omega-3's, Library", kOmega3Measure, true, false},
                kNoButtons}},
     .sortCount = 1,
     .returnKeepsState = true,
     .valuesFoodChanges = false},
    {.id = ScreenId::LycopeneLuteinView,
     .cliName = "lycopene",
     .title = "LYCOPENE and LUTEIN",
     .list = &calc8,
     .texts = &lycopeneLuteinTexts,
     .sorts = {{{"Lycopene, Your Diet", "Lycopene, Library", kLycopeneMeasure, true, true},
                {"Lutein, Your Diet", "Lutein, Library", kLuteinMeasure, false, false}}},
     .sortCount = 2,
     .returnKeepsState = true,
     .valuesFoodChanges = false},
    {.id = ScreenId::AntioxidantView,
     .cliName = "antioxidants",
     .title = "DEVELOPING ADEQUATE ANTIOXIDANTS",
     .list = &calcant,
     .texts = &antioxidantTexts,
     .sorts = {{{"Vitamin C, Your Diet", "Vitamin C, Library", kVitaminCMeasure, false, false},
                {"Selenium, Your Diet", "Seleium, Library", kSeleniumMeasure, true, false}}},
     .sortCount = 2,
     .returnKeepsState = false,
     .valuesFoodChanges = true},
    {.id = ScreenId::DietWeightView,
     .cliName = "weight",
     .title = "WEIGHT and WEIGHT CHANGE from DIET",
     .list = &calc11,
     .texts = &dietWeightTexts,
     .sorts = {{{"Weight, Your Diet", "Weight, Library", kWeightChangeMeasure, false, false},
                kNoButtons}},
     .sortCount = 1,
     .returnKeepsState = false,
     .valuesFoodChanges = false},
}};

// Compares byte by byte, ignoring letter case. The four-iterator std::equal returns false when the
// lengths differ, so "Omega3" matches "omega3" but "omega" does not. The cast to unsigned char
// keeps bytes above 127 out of std::tolower as negative values.
bool sameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

// The table has static storage, so the span and any reference taken from it stay valid for the
// whole run.
std::span<const NutrientViewKind> nutrientViewKinds() {
  return kKinds;
}

const NutrientViewKind& nutrientViewKind(ScreenId id) {
  const auto it = std::find_if(kKinds.begin(), kKinds.end(),
                               [id](const NutrientViewKind& kind) { return kind.id == id; });
  // Falls back to the first row, so a caller always gets a usable reference and never an end
  // iterator.
  return it != kKinds.end() ? *it : kKinds.front();
}

std::optional<ViewOutput> nutrientViewOutput(Session& session, std::string_view name) {
  for (const NutrientViewKind& kind : kKinds) {
    // The first row whose name matches wins. Each call recomputes the lines from the session as it
    // stands.
    if (sameName(kind.cliName, name)) return kind.list(nutrientViewInputs(session));
  }
  return std::nullopt;
}

NutrientViewBase::NutrientViewBase(Session& session, ui::Ui& ui, ui::FormView& form,
                                   Navigator& navigator, const NutrientViewKind& kind)
    : session_(session), ui_(ui), form_(form), navigator_(navigator), kind_(kind) {
  form_.setTitle(kind_.title);
  const std::span<const std::string_view> texts = kind_.texts();
  // Walks all three text controls, not the view's own count. With two texts, control three gets an
  // empty text and is hidden. Any texts past the third are never shown.
  for (std::size_t i = 0; i < c::kTexts.size(); ++i) {
    const bool shown = i < texts.size();
    form_.setText(c::kTexts[i], shown ? texts[i] : std::string_view());
    form_.setVisible(c::kTexts[i], shown);
  }
  // Both button pairs get their captions even when hidden. With a sortCount of 1, only index 0 is
  // shown.
  for (std::size_t i = 0; i < kind_.sorts.size(); ++i) {
    const bool shown = static_cast<int>(i) < kind_.sortCount;
    const NutrientSortButtons& buttons = kind_.sorts[i];
    form_.setText(c::kSortDiet[i], buttons.dietCaption);
    form_.setText(c::kSortLibrary[i], buttons.libraryCaption);
    form_.setVisible(c::kSortDiet[i], shown);
    form_.setVisible(c::kSortLibrary[i], shown);
  }
  form_.setText(c::kReturn, "Return to Diet Analysis");
  form_.setText(c::kValueFoodChanges, "Value Food Changes");
  // Only the antioxidant row sets this flag, so the button appears on that view alone.
  form_.setVisible(c::kValueFoodChanges, kind_.valuesFoodChanges);
}

void NutrientViewBase::prepare() {
  // The demo and the help tour show every window in the normal state.
  const bool normal = session_.DemoMode != 0 || session_.HelpTourOn != 0;
  // The window state is applied before show(), so the window first appears already placed.
  ui::applyWindowState(form_, normal ? 0 : session_.SavedWindowState, ui_.screenSize(),
                       ui::kScreenFraction);
  form_.show();
  // The list is rebuilt on every prepare, so its figures follow any diet change made since the
  // view was constructed.
  const ViewOutput out = kind_.list(nutrientViewInputs(session_));
  std::vector<std::string> items;
  items.reserve(out.lines.size());
  // Each line is converted from Windows-1252 to UTF-8 before it reaches the form, one item per
  // line, in order.
  for (const std::string& line : out.lines) items.push_back(cp1252ToUtf8(line));
  form_.setItems(c::kList, items);
}

void NutrientViewBase::keepWindowState() {
  // Stores the form's current state in the session, overwriting the state the view was opened
  // with.
  session_.SavedWindowState = ui::windowStateCode(form_);
}

void NutrientViewBase::sortClicked(int nutrient, int source) {
  // Ignores the hidden second pair on one-nutrient views, and any out-of-range index.
  if (nutrient < 0 || nutrient >= kind_.sortCount) return;
  if (source != kSortDietFoods && source != kSortLibraryFoods) return;
  const NutrientSortButtons& buttons = kind_.sorts[static_cast<std::size_t>(nutrient)];
  const bool library = source == kSortLibraryFoods;
  // Only buttons flagged for that source save the state. For example, sodium's library button
  // (true) saves it, while potassium's library button (false) leaves the earlier saved state in
  // place.
  if (library ? buttons.libraryKeepsState : buttons.dietKeepsState) keepWindowState();
  NutrientSortChoice& choice = session_.NutrientSort;
  choice.SortSource = static_cast<uint8_t>(source);
  // Value 2 is what the sort buttons write. The value-food-changes road writes 3, and return
  // resets it to 0.
  choice.SortOpener = 2;
  choice.SortMode = buttons.measure;
  // The choice is fully written before the sort screen is opened.
  navigator_.open(ScreenId::NutrientSort);
}

void NutrientViewBase::returnClicked() {
  // The sort no longer counts as opened by a view.
  session_.NutrientSort.SortOpener = 0;
  // The state is read while the form is still shown, before hide().
  if (kind_.returnKeepsState) keepWindowState();
  form_.hide();
  navigator_.hide(ScreenId::NutrientSort);
  navigator_.open(ScreenId::Deficiency);
}

// The same road as the deficiency screen's "Diet Entry": the diet as it
// stands, with its totals, and the next line entered is the food valued. The
// view closes rather than staying open beneath, since the road leads on to a
// new forecast that its figures would no longer match.
void NutrientViewBase::valueFoodChangesClicked() {
  // Guards against the call on views without the button.
  if (!kind_.valuesFoodChanges) return;
  // This road always saves the state, whatever returnKeepsState says.
  keepWindowState();
  session_.startValuingFood();
  session_.NutrientSort.SortOpener = 3;
  form_.hide();
  navigator_.hide(ScreenId::NutrientSort);
  navigator_.open(ScreenId::DietEntry);
}

}  // namespace quorvel
