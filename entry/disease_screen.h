// The disease and family-history screen (Form10Disease): the ages at which the
// user first had each of thirteen diseases, whether a parent smoked, and for
// seven diseases the age at which a parent, brother or sister first had it.
//
// Family ages are stored as family-history codes (records/user_record.h): the
// plain age 1..110, or the age + 110 when two or more relatives had the
// disease. A family age above 110 is refused so that the marked code always
// fits its Byte.
#pragma once

#include <array>
#include <string_view>

#include "shell/screen.h"
#include "shell/session.h"
#include "ui/form_view.h"
#include "ui/ui.h"

namespace quorvel {

namespace disease_controls {
inline constexpr const char* kEstimateAge = "lblEstimateAge";
inline constexpr const char* kYouHad = "lblYouHad";

// The user's own diseases: one age box per row.
inline constexpr const char* kDiabetes = "txtDiabetes";
inline constexpr const char* kHeartDisease = "txtHeartDisease";
inline constexpr const char* kRespiratory = "txtRespiratory";
inline constexpr const char* kNephritis = "txtNephritis";
inline constexpr const char* kDementia = "txtDementia";
inline constexpr const char* kFemaleCancer = "txtFemaleCancer";
inline constexpr const char* kStroke = "txtStroke";
inline constexpr const char* kLungCancer = "txtLungCancer";
inline constexpr const char* kBreastCancer = "txtBreastCancer";
inline constexpr const char* kProstateCancer = "txtProstateCancer";
inline constexpr const char* kColonCancer = "txtColonCancer";
inline constexpr const char* kOtherCancer = "txtOtherCancer";
inline constexpr const char* kCataract = "txtCataract";

inline constexpr const char* kParentSmokedFrame = "fraParentSmoked";
inline constexpr const char* kParentSmokedCaption = "lblParentSmoked";
inline constexpr const char* kParentSmokedYes = "optParentSmokedYes";
inline constexpr const char* kParentSmokedNo = "optParentSmokedNo";

inline constexpr const char* kFamilyHeading = "lblFamilyHeading";
inline constexpr const char* kFamilyAgeColumn = "lblFamilyAgeColumn";
inline constexpr const char* kSiblingColumn = "lblSiblingColumn";
inline constexpr const char* kSeveralColumn = "lblSeveralColumn";

// Family rows: age box, then check boxes for "brother or sister" and "two or
// more relatives" (checked stands for the "Y" of the record's codes).
inline constexpr const char* kFamHeartAge = "txtFamHeartAge";
inline constexpr const char* kFamHeartSibling = "chkFamHeartSibling";
inline constexpr const char* kFamHeartSeveral = "chkFamHeartSeveral";
inline constexpr const char* kFamStrokeAge = "txtFamStrokeAge";
inline constexpr const char* kFamStrokeSibling = "chkFamStrokeSibling";
inline constexpr const char* kFamStrokeSeveral = "chkFamStrokeSeveral";
inline constexpr const char* kFamDiabetesAge = "txtFamDiabetesAge";
inline constexpr const char* kFamDiabetesSibling = "chkFamDiabetesSibling";
inline constexpr const char* kFamDiabetesSeveral = "chkFamDiabetesSeveral";
inline constexpr const char* kFamCancerAge = "txtFamCancerAge";
inline constexpr const char* kFamCancerSibling = "chkFamCancerSibling";
inline constexpr const char* kFamCancerSeveral = "chkFamCancerSeveral";
inline constexpr const char* kFamNephritisAge = "txtFamNephritisAge";
inline constexpr const char* kFamNephritisSibling = "chkFamNephritisSibling";
inline constexpr const char* kFamDementiaAge = "txtFamDementiaAge";
inline constexpr const char* kFamDementiaSibling = "chkFamDementiaSibling";
inline constexpr const char* kFamMacularAge = "txtFamMacularAge";

inline constexpr const char* kContinue = "cmdContinue";

// A caption label and its age box, in screen order (top to bottom).
struct OwnRow {
  const char* label;
  const char* box;
};
inline constexpr std::array<OwnRow, 13> kOwnRows{{
    {"lblDiabetes", kDiabetes},
    {"lblHeartDisease", kHeartDisease},
    {"lblRespiratory", kRespiratory},
    {"lblNephritis", kNephritis},
    {"lblDementia", kDementia},
    {"lblFemaleCancer", kFemaleCancer},
    {"lblStroke", kStroke},
    {"lblLungCancer", kLungCancer},
    {"lblBreastCancer", kBreastCancer},
    {"lblProstateCancer", kProstateCancer},
    {"lblColonCancer", kColonCancer},
    {"lblOtherCancer", kOtherCancer},
    {"lblCataract", kCataract},
}};

// A family row's caption label and boxes; nullptr where the row has no such box.
struct FamilyRow {
  const char* label;
  const char* age;
  const char* sibling;
  const char* several;
};
inline constexpr std::array<FamilyRow, 7> kFamilyRows{{
    {"lblFamHeart", kFamHeartAge, kFamHeartSibling, kFamHeartSeveral},
    {"lblFamStroke", kFamStrokeAge, kFamStrokeSibling, kFamStrokeSeveral},
    {"lblFamDiabetes", kFamDiabetesAge, kFamDiabetesSibling, kFamDiabetesSeveral},
    {"lblFamCancer", kFamCancerAge, kFamCancerSibling, kFamCancerSeveral},
    {"lblFamNephritis", kFamNephritisAge, kFamNephritisSibling, nullptr},
    {"lblFamDementia", kFamDementiaAge, kFamDementiaSibling, nullptr},
    {"lblFamMacular", kFamMacularAge, nullptr, nullptr},
}};
}  // namespace disease_controls

// The age limits of the screen's boxes.
inline constexpr int kMaxOwnDiseaseAge = 255;  // a Byte; the Continue checks compare with ageNow
inline constexpr int kMaxFamilyAge = 110;      // leaves room for the +110 marking in a Byte

class DiseaseScreen : public Screen {
 public:
  static constexpr ScreenId kId = ScreenId::Disease;
  // The message of a typed entry the screen cannot take: out of range, or no number.
  static constexpr const char* kEntryError = "Entry Error noted.  Please Check and Re-Enter";

  DiseaseScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator);

  // Sizes and shows the window and fills the boxes from CurrentUser.
  void prepare() override { disease1(); }
  void disease1();

  // Typing in any age box (own or family): refuses a value the box cannot
  // take; zeroing a heart, stroke, diabetes or cancer family age empties the
  // row's Y boxes; the family stroke age is stored at once.
  void ageTyped(std::string_view box, std::string_view text);
  // Checking or clearing a "brother or sister" or "two or more" box: sets the
  // row's sibling flag where the row has one.
  void yBoxClicked(std::string_view box, bool checked);
  void parentSmokedClicked(bool yes);
  // Stores and checks every box; saves and opens the habits screen.
  void continueClicked();

 private:
  void emptyYBoxes(const disease_controls::FamilyRow& row);
  void showFamilyRows();
  void showYBox(const char* box, bool yes);
  void refuse(std::string_view box);
  bool storeOwnAges(std::size_t first, std::size_t last);
  bool storeFamilyAges();
  void markSeveralRelatives();

  Session& session_;
  ui::Ui& ui_;
  ui::FormView& form_;
  Navigator& navigator_;
};

}  // namespace quorvel
