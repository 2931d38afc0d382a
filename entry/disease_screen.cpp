#include "entry/disease_screen.h"

#include <string>

#include "entry/typed_entry.h"
#include "records/fixed_text.h"
#include "shell/screen_steps.h"
#include "shell/user_store.h"
#include "ui/window_placement.h"

namespace quorvel {

namespace c = disease_controls;

namespace {

constexpr const char* kTitle = "MAJOR DISEASE of USER and FAMILY HISTORY of DISEASE";
constexpr const char* kEntryError = DiseaseScreen::kEntryError;

// Captions of the own-disease rows, in the order of c::kOwnRows.
constexpr std::array<const char*, 13> kOwnCaptions{"Diabetes",
                                                   " Heart Disease",
                                                   "Respiratory (COPD)",
                                                   "Nephritis",
                                                   "Dementia/Alzheimers",
                                                   "Cancer-Female Organs",
                                                   "Stroke",
                                                   "Cancer - Lung",
                                                   "Cancer - Breast",
                                                   "Cancer - Prostate",
                                                   "Cancer - Colon/Rectum",
                                                   "Cancer at Other Site",
                                                   "Cataract Surgery"};

// Captions of the family rows, in the order of c::kFamilyRows.
constexpr std::array<const char*, 7> kFamilyCaptions{
    "Heart Disease",       "Stroke",    "Diabetes",
    "Cancer, any Site",    "Nephritis", "Dementia/Alzheimers",
    "Macular Degeneration"};

// An own-disease age: its box, its member, and the message shown on Continue
// when it lies above ageNow (nullptr: not checked).
struct OwnAge {
  const char* box;
  uint8_t UserRecord::*member;
  const char* aboveAgeMessage;
};

// In the order Continue stores them: [0, 6) (the female-organ cancer age
// unchecked) before the nephritis copy, [6, 12) after it, cataract surgery
// after the family ages.
constexpr std::array<OwnAge, 13> kOwnAges{{
    {c::kDiabetes, &UserRecord::diabetesAge, "ERROR: Diabetes age above present age"},
    {c::kHeartDisease, &UserRecord::heartDiseaseAge,
     "ERROR: Coronary disease age above present age"},
    {c::kRespiratory, &UserRecord::respiratoryDiseaseAge,
     "ERROR:  Respitory disease age above present age"},
    {c::kNephritis, &UserRecord::nephritisAge, "ERROR: Nephritis age above present age"},
    {c::kDementia, &UserRecord::dementiaAge, "ERROR: Dementia/Alzheimer age above present age"},
    {c::kFemaleCancer, &UserRecord::femaleOrganCancerAge, nullptr},
    {c::kStroke, &UserRecord::strokeAge, "ERROR: Stroke age above present age"},
    {c::kLungCancer, &UserRecord::lungCancerAge, "ERROR: Lung cancer age above present age"},
    {c::kBreastCancer, &UserRecord::breastCancerAge, "ERROR: Breast cancer age above present age"},
    {c::kProstateCancer, &UserRecord::prostateCancerAge,
     "ERROR: Prostate cancer age above present age"},
    {c::kColonCancer, &UserRecord::colonCancerAge, "ERROR: Colon cancer age above present age"},
    {c::kOtherCancer, &UserRecord::otherCancerAge, "ERROR: Other cancer age above present age"},
    {c::kCataract, &UserRecord::cataractSurgeryAge, nullptr},
}};
constexpr std::size_t kFemaleCancerEnd = 6;
constexpr std::size_t kCancersEnd = 12;

// A family age: its row in c::kFamilyRows, its code member, its sibling flag
// (nullptr: none), and whether a "Y" adds 110 to the code.
struct FamilyAge {
  std::size_t row;
  uint8_t UserRecord::*code;
  uint8_t UserRecord::*siblingFlag;
  bool marked;
};

// In the order Continue stores them.
constexpr std::array<FamilyAge, 7> kFamilyAges{{
    {0, &UserRecord::familyHeartAge, &UserRecord::familyHeartSibling, true},
    {1, &UserRecord::familyStrokeAge, &UserRecord::familyStrokeSibling, true},
    {3, &UserRecord::familyCancerAge, &UserRecord::familyCancerSibling, true},
    {2, &UserRecord::familyDiabetesAge, &UserRecord::familyDiabetesSibling, true},
    {4, &UserRecord::familyNephritisAge, nullptr, true},
    {5, &UserRecord::familyDementiaAge, nullptr, true},
    {6, &UserRecord::familyMacularAge, nullptr, false},
}};

const c::FamilyRow& rowOf(const FamilyAge& family) {
  return c::kFamilyRows[family.row];
}

// The box whose "Y" marks two or more relatives: the "two or more" box, or
// for the nephritis and dementia rows their "brother or sister" box.
const char* markBox(const FamilyAge& family) {
  const c::FamilyRow& row = rowOf(family);
  return row.several != nullptr ? row.several : row.sibling;
}

bool sameName(const char* name, std::string_view box) {
  return name != nullptr && box == name;
}

const FamilyAge* familyOfBox(std::string_view box) {
  for (const FamilyAge& family : kFamilyAges) {
    const c::FamilyRow& row = rowOf(family);
    if (sameName(row.age, box) || sameName(row.sibling, box) || sameName(row.several, box)) {
      return &family;
    }
  }
  return nullptr;
}

// A box the person typed something into that is no number at all ("sixty").
bool notANumber(std::string_view text) {
  return !trimBlanks(text).empty() && !isNumberText(text);
}

std::string ageText(int age) {
  return age == 0 ? std::string() : std::to_string(age);
}

}  // namespace

DiseaseScreen::DiseaseScreen(Session& session, ui::Ui& ui, ui::FormView& form, Navigator& navigator)
    : session_(session), ui_(ui), form_(form), navigator_(navigator) {
  form_.setTitle(kTitle);
  form_.setText(c::kEstimateAge, "Estimate AGE at which a Disease FIRST was SUFFERED");
  form_.setText(c::kYouHad, "YOU HAD at AGE");
  for (std::size_t i = 0; i < c::kOwnRows.size(); ++i) {
    form_.setText(c::kOwnRows[i].label, kOwnCaptions[i]);
  }
  form_.setText(c::kParentSmokedCaption, "Was PARENT a Cigarette Smoker?");
  form_.setText(c::kParentSmokedYes, "Yes");
  form_.setText(c::kParentSmokedNo, "No");
  form_.setText(c::kFamilyHeading,
                "A PARENT, BROTHER  or SISTER         HAD a DISEASE NOTED BELOW");
  form_.setText(c::kFamilyAgeColumn,
                "ENTER APPROXIMATE AGE THIS RELATIVE FIRST SUFFERED THIS DISEASE:");
  form_.setText(c::kSiblingColumn, "If Relative a Brother or Sister       Enter Y");
  form_.setText(c::kSeveralColumn, "If 2 or More Relatives Had Disease  Enter Y");
  for (std::size_t i = 0; i < c::kFamilyRows.size(); ++i) {
    const c::FamilyRow& row = c::kFamilyRows[i];
    form_.setText(row.label, kFamilyCaptions[i]);
    for (const char* box : {row.sibling, row.several}) {
      if (box != nullptr) form_.setText(box, "Y");
    }
  }
  form_.setText(c::kContinue, "Continue");
}

void DiseaseScreen::disease1() {
  ui::applyWindowState(form_, session_.SavedWindowState, ui_.screenSize(), ui::kScreenFraction);
  form_.show();
  navigator_.hide(ScreenId::PrimaryEntry);
  const UserRecord& user = session_.CurrentUser;
  for (const OwnAge& own : kOwnAges) form_.setText(own.box, ageText(user.*own.member));
  form_.setText(c::kNephritis, ageText(user.nephritisAgeCopy));
  showFamilyRows();
  const bool smoked = user.parentSmoked.trimmed() == "Y";
  form_.setChecked(c::kParentSmokedYes, smoked);
  form_.setChecked(c::kParentSmokedNo, !smoked);
}

void DiseaseScreen::showYBox(const char* box, bool yes) {
  if (box != nullptr) form_.setChecked(box, yes);
}

void DiseaseScreen::showFamilyRows() {
  const UserRecord& user = session_.CurrentUser;
  for (const FamilyAge& family : kFamilyAges) {
    const c::FamilyRow& row = rowOf(family);
    showYBox(row.sibling, family.siblingFlag != nullptr && user.*family.siblingFlag == 1);
    showYBox(row.several, false);
    const FamilyHistory history = family.marked ? familyHistoryFromCode(user.*family.code)
                                                : FamilyHistory{user.*family.code, false};
    form_.setText(row.age, ageText(history.age));
    if (history.severalRelatives) showYBox(markBox(family), true);
  }
}

void DiseaseScreen::refuse(std::string_view box) {
  ui_.message(kEntryError, kMessageTitle);
  form_.setText(box, "");
}

void DiseaseScreen::emptyYBoxes(const c::FamilyRow& row) {
  showYBox(row.sibling, false);
  showYBox(row.several, false);
  const FamilyAge* family = familyOfBox(row.age);
  if (family->siblingFlag != nullptr) session_.CurrentUser.*family->siblingFlag = 0;
}

void DiseaseScreen::ageTyped(std::string_view box, std::string_view text) {
  const FamilyAge* family = familyOfBox(box);
  const int limit = family != nullptr ? kMaxFamilyAge : kMaxOwnDiseaseAge;
  std::optional<uint8_t> age = typedValue<uint8_t>(text);
  if (!age || *age > limit) {
    refuse(box);
    age = 0;
  }
  if (family == nullptr) return;
  const c::FamilyRow& row = rowOf(*family);
  if (*age == 0 && row.several != nullptr) emptyYBoxes(row);
  if (family->code == &UserRecord::familyStrokeAge) session_.CurrentUser.familyStrokeAge = *age;
}

void DiseaseScreen::yBoxClicked(std::string_view box, bool checked) {
  const FamilyAge* family = familyOfBox(box);
  if (family == nullptr || family->siblingFlag == nullptr) return;
  if (sameName(rowOf(*family).sibling, box)) session_.CurrentUser.*family->siblingFlag = checked;
}

void DiseaseScreen::parentSmokedClicked(bool yes) {
  session_.CurrentUser.parentSmoked.assign(yes ? "Y" : " ");
  form_.setChecked(c::kParentSmokedYes, yes);
  form_.setChecked(c::kParentSmokedNo, !yes);
}

bool DiseaseScreen::storeOwnAges(std::size_t first, std::size_t last) {
  UserRecord& user = session_.CurrentUser;
  for (std::size_t i = first; i < last; ++i) {
    const OwnAge& own = kOwnAges[i];
    const std::string text = form_.text(own.box);
    if (notANumber(text)) {  // kept as typed, the member as it was
      ui_.message(kEntryError, kMessageTitle);
      return false;
    }
    const std::optional<uint8_t> age = typedValue<uint8_t>(text);
    if (!age) {
      user.*own.member = 0;
      refuse(own.box);
      return false;
    }
    user.*own.member = *age;
    if (own.aboveAgeMessage != nullptr && *age > user.ageNow) {
      ui_.message(own.aboveAgeMessage, kMessageTitle);
      return false;
    }
  }
  return true;
}

bool DiseaseScreen::storeFamilyAges() {
  for (const FamilyAge& family : kFamilyAges) {
    const char* box = rowOf(family).age;
    const std::string text = form_.text(box);
    if (notANumber(text)) {  // kept as typed, the code as it was: never "no history"
      ui_.message(kEntryError, kMessageTitle);
      return false;
    }
    const std::optional<uint8_t> age = typedValue<uint8_t>(text);
    uint8_t& code = session_.CurrentUser.*family.code;
    if (!age || *age > kMaxFamilyAge) {
      code = 0;
      refuse(box);
      return false;
    }
    code = *age;
  }
  return true;
}

void DiseaseScreen::markSeveralRelatives() {
  for (const FamilyAge& family : kFamilyAges) {
    uint8_t& code = session_.CurrentUser.*family.code;
    if (family.marked && code != 0 && form_.checked(markBox(family))) {
      code = static_cast<uint8_t>(code + 110);  // code <= 110 here, so at most 220
    }
  }
}

void DiseaseScreen::continueClicked() {
  UserRecord& user = session_.CurrentUser;
  if (!storeOwnAges(0, kFemaleCancerEnd)) return;
  user.nephritisAgeCopy = user.nephritisAge;
  if (!storeOwnAges(kFemaleCancerEnd, kCancersEnd)) return;
  if (!storeFamilyAges()) return;
  if (!storeOwnAges(kCancersEnd, kOwnAges.size())) return;
  markSeveralRelatives();
  const Status saved = saveCurrentUser(session_);
  if (!saved.ok()) {
    ui_.message(saved.message(), kMessageTitle);
    return;
  }
  leaveScreen(session_, form_, navigator_, ScreenId::OtherTests);
}

}  // namespace quorvel
