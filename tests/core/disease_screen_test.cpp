// The disease and family-history screen driven through the scripted adapter:
// typing, the family-history codes, the Continue checks in their order, the
// save and the hand-over to the habits screen.
#include "entry/disease_screen.h"

#include <gtest/gtest.h>

#include "test_helpers.h"
#include "ui/scripted_ui.h"

namespace quorvel {
namespace {

namespace c = disease_controls;
using testing::makeUser;

constexpr const char* kEntryError = "Entry Error noted.  Please Check and Re-Enter";

class DiseaseScreenTest : public ::testing::Test {
 protected:
  DiseaseScreenTest() {
    session.DataFolder = folder.path();
    session.CurrentUserNumber = 1;
    session.CurrentUser = makeUser(1, "Ann", "Able");
    session.CurrentUser.ageNow = 50;
    testing::writeUserFile(folder.path(), {session.CurrentUser});
  }

  // A person typing into an age box.
  void typeAge(const char* box, const std::string& text) {
    form.setText(box, text);
    screen.ageTyped(box, text);
  }
  // A person checking or clearing a "brother or sister" or "two or more" box.
  void checkY(const char* box, bool checked = true) {
    form.setChecked(box, checked);
    screen.yBoxClicked(box, checked);
  }

  bool handedOver() const {
    return navigator.opened == std::vector<ScreenId>{ScreenId::OtherTests} && !form.isVisible();
  }
  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& shown : ui.messages) texts.push_back(shown.text);
    return texts;
  }
  UserRecord saved() const { return testing::readUserFile(folder.path()).at(0); }

  testing::TempFolder folder;
  Session session;
  ui::ScriptedUi ui;
  ui::FakeForm form;
  testing::RecordingNavigator navigator;
  DiseaseScreen screen{session, ui, form, navigator};
};

TEST_F(DiseaseScreenTest, FatherAndBrotherWithHeartDiseaseRoundTrip) {
  screen.prepare();
  EXPECT_EQ(form.title(), "MAJOR DISEASE of USER and FAMILY HISTORY of DISEASE");
  EXPECT_EQ(navigator.hidden, std::vector<ScreenId>{ScreenId::PrimaryEntry});
  typeAge(c::kFamHeartAge, "55");
  checkY(c::kFamHeartSibling);
  checkY(c::kFamHeartSeveral);
  screen.continueClicked();

  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(handedOver());
  EXPECT_EQ(saved().familyHeartAge, 165);
  EXPECT_EQ(saved().familyHeartSibling, 1);

  ui::FakeForm again;
  DiseaseScreen(session, ui, again, navigator).prepare();
  EXPECT_EQ(again.text(c::kFamHeartAge), "55");
  EXPECT_TRUE(again.checked(c::kFamHeartSibling));
  EXPECT_TRUE(again.checked(c::kFamHeartSeveral));
  EXPECT_EQ(again.text(c::kFamHeartSeveral), "Y");  // the caption under "Enter Y"
}

TEST_F(DiseaseScreenTest, RevisitingWithoutChangesKeepsEveryMember) {
  UserRecord& user = session.CurrentUser;
  user.diabetesAge = 45;
  user.nephritisAge = user.nephritisAgeCopy = 30;
  user.femaleOrganCancerAge = 60;  // not checked against the present age
  user.cataractSurgeryAge = 70;    // nor this
  user.otherCancerAge = 50;
  user.familyStrokeAge = 180;  // 70, two or more relatives
  user.familyStrokeSibling = 1;
  user.familyDiabetesAge = 40;
  user.familyDiabetesSibling = 1;
  user.familyCancerAge = 220;     // 110, the highest age that takes the marking
  user.familyNephritisAge = 150;  // marked through its brother-or-sister box
  user.familyDementiaAge = 80;
  user.familyMacularAge = 75;
  user.parentSmoked.assign("Y");
  const UserRecord before = user;

  screen.prepare();
  EXPECT_EQ(form.text(c::kFamNephritisAge), "40");
  EXPECT_TRUE(form.checked(c::kFamNephritisSibling));
  EXPECT_TRUE(form.checked(c::kFamStrokeSeveral));
  EXPECT_FALSE(form.checked(c::kFamDementiaSibling));
  EXPECT_EQ(form.text(c::kHeartDisease), "");
  EXPECT_TRUE(form.checked(c::kParentSmokedYes));
  screen.continueClicked();

  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(handedOver());
  EXPECT_EQ(session.CurrentUser, before);
  EXPECT_EQ(saved(), before);
}

TEST_F(DiseaseScreenTest, SiblingFlagsFollowTheirBoxes) {
  for (const auto flag : {&UserRecord::familyHeartSibling, &UserRecord::familyStrokeSibling,
                          &UserRecord::familyDiabetesSibling, &UserRecord::familyCancerSibling}) {
    session.CurrentUser.*flag = 7;
  }
  checkY(c::kFamHeartSibling);
  checkY(c::kFamStrokeSibling);
  checkY(c::kFamDiabetesSibling, false);
  checkY(c::kFamCancerSeveral);  // the two-or-more box is read by "Continue"
  const UserRecord& user = session.CurrentUser;
  EXPECT_EQ(user.familyHeartSibling, 1);
  EXPECT_EQ(user.familyStrokeSibling, 1);
  EXPECT_EQ(user.familyDiabetesSibling, 0);
  EXPECT_EQ(user.familyCancerSibling, 7);
}

TEST_F(DiseaseScreenTest, AgeThatIsNoNumberIsRefusedAndKept) {
  session.CurrentUser.familyHeartAge = 160;  // 50, two or more relatives
  session.CurrentUser.diabetesAge = 40;
  for (const char* box : {c::kFamHeartAge, c::kDiabetes}) {
    screen.prepare();
    ui.messages.clear();
    form.setText(box, "sixty");
    screen.continueClicked();
    EXPECT_EQ(messageTexts(), std::vector<std::string>{kEntryError}) << box;
    EXPECT_EQ(form.text(box), "sixty") << box;
    EXPECT_TRUE(navigator.opened.empty()) << box;
  }
  EXPECT_EQ(session.CurrentUser.familyHeartAge, 160);  // never "no family history"
  EXPECT_EQ(session.CurrentUser.diabetesAge, 40);
}

TEST_F(DiseaseScreenTest, EmptyingAFamilyAgeEmptiesItsYBoxes) {
  for (const c::FamilyRow& row : c::kFamilyRows) {
    if (row.several == nullptr) continue;
    typeAge(row.age, "50");
    checkY(row.sibling);
    checkY(row.several);
    typeAge(row.age, row.age == c::kFamHeartAge ? "" : "0");
    EXPECT_FALSE(form.checked(row.sibling)) << row.age;
    EXPECT_FALSE(form.checked(row.several)) << row.age;
  }
  const UserRecord& user = session.CurrentUser;
  EXPECT_EQ(user.familyHeartSibling + user.familyStrokeSibling + user.familyDiabetesSibling +
                user.familyCancerSibling,
            0);
}

TEST_F(DiseaseScreenTest, AgeBoxesRefuseValuesTheirCodeCannotHold) {
  struct Case {
    const char* box;
    std::string typed;
    bool refused;
  };
  const Case cases[] = {
      {c::kCataract, "255", false},      {c::kCataract, "256", true},
      {c::kDiabetes, "-1", true},        {c::kFamHeartAge, "110", false},
      {c::kFamHeartAge, "111", true},    {c::kFamMacularAge, "111", true},
      {c::kFamDementiaAge, "146", true}, {c::kFamCancerAge, "300", true},
  };
  for (const Case& t : cases) {
    ui.messages.clear();
    typeAge(t.box, t.typed);
    EXPECT_EQ(form.text(t.box), t.refused ? "" : t.typed) << t.box << " " << t.typed;
    EXPECT_EQ(messageTexts(),
              t.refused ? std::vector<std::string>{kEntryError} : std::vector<std::string>{})
        << t.box << " " << t.typed;
  }
}

TEST_F(DiseaseScreenTest, FamilyStrokeAgeIsStoredAsTyped) {
  typeAge(c::kFamStrokeAge, "64");
  EXPECT_EQ(session.CurrentUser.familyStrokeAge, 64);
  typeAge(c::kFamStrokeAge, "200");
  EXPECT_EQ(session.CurrentUser.familyStrokeAge, 0);
  EXPECT_EQ(form.text(c::kFamStrokeAge), "");
}

TEST_F(DiseaseScreenTest, HighestFamilyAgeWithMarkingFitsAByte) {
  typeAge(c::kFamDementiaAge, "110");
  checkY(c::kFamDementiaSibling);
  screen.continueClicked();
  EXPECT_EQ(session.CurrentUser.familyDementiaAge, 220);
  EXPECT_EQ(familyHistoryFromCode(session.CurrentUser.familyDementiaAge).age, 110);
}

TEST_F(DiseaseScreenTest, OutOfRangeBoxNotTypedStopsContinue) {
  form.setText(c::kFamDiabetesAge, "150");  // e.g. a record written before the limit
  screen.continueClicked();
  EXPECT_EQ(messageTexts(), std::vector<std::string>{kEntryError});
  EXPECT_EQ(form.text(c::kFamDiabetesAge), "");
  EXPECT_EQ(session.CurrentUser.familyDiabetesAge, 0);
  EXPECT_TRUE(navigator.opened.empty());
}

TEST_F(DiseaseScreenTest, EachOwnAgeAbovePresentAgeStopsContinue) {
  const std::pair<const char*, const char*> cases[] = {
      {c::kDiabetes, "ERROR: Diabetes age above present age"},
      {c::kHeartDisease, "ERROR: Coronary disease age above present age"},
      {c::kRespiratory, "ERROR:  Respitory disease age above present age"},
      {c::kNephritis, "ERROR: Nephritis age above present age"},
      {c::kDementia, "ERROR: Dementia/Alzheimer age above present age"},
      {c::kStroke, "ERROR: Stroke age above present age"},
      {c::kLungCancer, "ERROR: Lung cancer age above present age"},
      {c::kBreastCancer, "ERROR: Breast cancer age above present age"},
      {c::kProstateCancer, "ERROR: Prostate cancer age above present age"},
      {c::kColonCancer, "ERROR: Colon cancer age above present age"},
      {c::kOtherCancer, "ERROR: Other cancer age above present age"},
  };
  for (const auto& [box, message] : cases) {
    ui.messages.clear();
    typeAge(box, "51");
    screen.continueClicked();
    EXPECT_EQ(messageTexts(), std::vector<std::string>{message}) << box;
    typeAge(box, "50");  // the present age itself passes
  }
  EXPECT_TRUE(navigator.opened.empty());
  ui.messages.clear();
  screen.continueClicked();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(handedOver());
}

TEST_F(DiseaseScreenTest, RefusedContinueKeepsWhatWasStoredBeforeTheFailure) {
  screen.prepare();
  typeAge(c::kDiabetes, "40");
  typeAge(c::kNephritis, "40");
  typeAge(c::kFemaleCancer, "70");
  typeAge(c::kStroke, "41");
  typeAge(c::kLungCancer, "42");
  typeAge(c::kBreastCancer, "60");
  typeAge(c::kColonCancer, "43");
  typeAge(c::kFamHeartAge, "55");
  screen.continueClicked();

  EXPECT_EQ(messageTexts(), std::vector<std::string>{"ERROR: Breast cancer age above present age"});
  const UserRecord& user = session.CurrentUser;
  EXPECT_EQ(user.diabetesAge, 40);
  EXPECT_EQ(user.nephritisAge, 40);
  EXPECT_EQ(user.nephritisAgeCopy, 40);
  EXPECT_EQ(user.femaleOrganCancerAge, 70);
  EXPECT_EQ(user.strokeAge, 41);
  EXPECT_EQ(user.lungCancerAge, 42);
  EXPECT_EQ(user.breastCancerAge, 60);
  EXPECT_EQ(user.colonCancerAge, 0);  // after the failing check
  EXPECT_EQ(user.familyHeartAge, 0);  // the family ages come later still
  EXPECT_EQ(saved().diabetesAge, 0);  // nothing saved
  EXPECT_TRUE(navigator.opened.empty());
  EXPECT_TRUE(form.isVisible());
}

TEST_F(DiseaseScreenTest, ParentSmokedChoiceIsStoredAtOnce) {
  screen.prepare();
  EXPECT_TRUE(form.checked(c::kParentSmokedNo));
  screen.parentSmokedClicked(true);
  EXPECT_EQ(session.CurrentUser.parentSmoked.raw(), "Y");
  EXPECT_FALSE(form.checked(c::kParentSmokedNo));
  screen.parentSmokedClicked(false);
  EXPECT_EQ(session.CurrentUser.parentSmoked.raw(), " ");
}

TEST_F(DiseaseScreenTest, WhatIfModeStoresButDoesNotSave) {
  session.WhatIfMode = 1;
  typeAge(c::kDiabetes, "45");
  screen.continueClicked();
  EXPECT_EQ(session.CurrentUser.diabetesAge, 45);
  EXPECT_EQ(saved().diabetesAge, 0);
  EXPECT_TRUE(handedOver());
}

TEST_F(DiseaseScreenTest, FailedSaveIsShownAndTheScreenStays) {
  session.CurrentUserNumber = 2;  // the write would extend the one-record file
  typeAge(c::kDiabetes, "45");
  {
    testing::FileSizeLimit limit(600);
    screen.continueClicked();
  }
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, kMessageTitle);
  EXPECT_TRUE(navigator.opened.empty());
}

}  // namespace
}  // namespace quorvel
