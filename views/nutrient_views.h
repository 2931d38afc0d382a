// The single-nutrient views opened by the nutrient buttons of the deficiency
// screen: sodium and potassium (Formpotsod), calcium and magnesium
// (Formcalcmagn), folic acid and vitamin B6 (Formfolic), glycemic load and
// sugar (Formglycemic), omega-3 fats (formomega3), lycopene and lutein
// (formlycopene), the four antioxidants (FormAntioxidant), and body weight
// with the diet's weight change (Formdietweight).
//
// All eight share one layout and one behaviour: a fixed-pitch list of the
// nutrient against the person's targets, two or three explanatory texts,
// buttons that open the nutrient sort on the view's nutrients (in the diet or
// in the whole library) with the view left open beneath, and "Return to Diet
// Analysis". What differs between them is one row of a table (NutrientViewKind).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "shell/screen.h"
#include "shell/session.h"
#include "ui/form_view.h"
#include "ui/ui.h"
#include "views/nutrient_view_lines.h"
#include "views/view_output.h"

namespace quorvel {

namespace nutrient_view_controls {
inline constexpr const char* kList = "lstNutrient";
// The read-only texts, first to third (the third is hidden on views with two).
inline constexpr std::array<const char*, 3> kTexts = {"txtAbout1", "txtAbout2", "txtAbout3"};
// The sort buttons of the view's first and second nutrient, over the diet's
// foods and over the library (the second pair is hidden on views with one).
inline constexpr std::array<const char*, 2> kSortDiet = {"cmdSortDiet1", "cmdSortDiet2"};
inline constexpr std::array<const char*, 2> kSortLibrary = {"cmdSortLibrary1", "cmdSortLibrary2"};
inline constexpr const char* kReturn = "cmdReturnToDietAnalysis";
inline constexpr const char* kValueFoodChanges = "cmdValueFoodChanges";  // antioxidants only
}  // namespace nutrient_view_controls

// One nutrient's pair of sort buttons.
struct NutrientSortButtons {
  const char* dietCaption;     // "Sodium, Your Diet"
  const char* libraryCaption;  // "Sodium, Library"
  int measure;                 // the nutrient sort's measure 1..24
  // Whether the button hands its window state over to the sort first.
  bool dietKeepsState;
  bool libraryKeepsState;
};

// What one view has of its own.
struct NutrientViewKind {
  ScreenId id;
  const char* cliName;  // the command line's name of the view
  const char* title;
  ViewOutput (*list)(const NutrientViewInputs&);
  std::span<const std::string_view> (*texts)();
  std::array<NutrientSortButtons, 2> sorts;
  int sortCount;  // 1 or 2
  // "Return to Diet Analysis" hands the window state over to the diet analysis.
  bool returnKeepsState;
  bool valuesFoodChanges;  // has "Value Food Changes"
};

// The eight views, in the order the command line lists them.
std::span<const NutrientViewKind> nutrientViewKinds();
// The view of that id; the sodium view for an id that is not a single-nutrient view.
const NutrientViewKind& nutrientViewKind(ScreenId id);

// The list of the view the command line names (sodium, calcium, folic,
// glycemic, omega3, lycopene, antioxidants or weight, letter case aside):
// its lines exactly as the view lists them, and each number it shows by
// name. Nothing for any other name.
std::optional<ViewOutput> nutrientViewOutput(Session& session, std::string_view name);

class NutrientViewBase : public Screen {
 public:
  // Places the window and fills the list from the session.
  void prepare() override;

  // Sort button of nutrient 0 or 1 of the view: the nutrient sort opens over
  // the view on the diet's foods (kSortDietFoods) or the library's
  // (kSortLibraryFoods); its "Exit" shows the view again as it was.
  void sortClicked(int nutrient, int source);
  // "Return to Diet Analysis": the view and the sort close, the deficiency
  // screen is shown again.
  void returnClicked();
  // "Value Food Changes" (antioxidant view): the diet entry opens to value
  // one food added to the diet as it stands, in what-if mode; the diet's
  // totals are kept.
  void valueFoodChangesClicked();

  const NutrientViewKind& kind() const { return kind_; }

 protected:
  NutrientViewBase(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator,
                   const NutrientViewKind& kind);

 private:
  void keepWindowState();

  Session& session_;
  ui::Ui& ui_;
  ui::FormView& form_;
  Navigator& navigator_;
  const NutrientViewKind& kind_;
};

// One class per view, as the registry knows screens by class.
template <ScreenId Id>
class NutrientViewScreen final : public NutrientViewBase {
 public:
  static constexpr ScreenId kId = Id;

  NutrientViewScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator)
      : NutrientViewBase(session, ui, form, navigator, nutrientViewKind(Id)) {}
};

using PotassiumSodiumViewScreen = NutrientViewScreen<ScreenId::PotassiumSodiumView>;
using CalciumMagnesiumViewScreen = NutrientViewScreen<ScreenId::CalciumMagnesiumView>;
using FolicAcidViewScreen = NutrientViewScreen<ScreenId::FolicAcidView>;
using GlycemicViewScreen = NutrientViewScreen<ScreenId::GlycemicView>;
using Omega3ViewScreen = NutrientViewScreen<ScreenId::Omega3View>;
using LycopeneLuteinViewScreen = NutrientViewScreen<ScreenId::LycopeneLuteinView>;
using AntioxidantViewScreen = NutrientViewScreen<ScreenId::AntioxidantView>;
using DietWeightViewScreen = NutrientViewScreen<ScreenId::DietWeightView>;

}  // namespace quorvel
