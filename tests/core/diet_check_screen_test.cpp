// The diet check screen driven through the scripted adapter: captions, the
// supplement boxes and their two buttons, the buttons shown by mode, the
// compute buttons' hand-over of the diet and the ways back to the diet screens.
#include "diet/diet_check_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "records/diet_line.h"
#include "test_helpers.h"
#include "ui/scripted_ui.h"

namespace quorvel {
namespace {

namespace c = diet_check_controls;
using testing::makeUser;

constexpr const char* kEntryError = "Entry Error noted.  Please Check and Re-Enter";
constexpr int kPlain = 10;

class DietCheckScreenTest : public ::testing::Test {
 protected:
  DietCheckScreenTest() { testing::setUpPlainDiet(session, folder.path(), kPlain); }

  void type(std::size_t box, const std::string& text) {
    form.setText(c::kSupplementBoxes[box].box, text);
    screen.supplementChanged(box, text);
  }
  UserRecord saved() const { return testing::readUserFile(folder.path()).at(0); }
  std::uintmax_t dietFileBytes() const {
    const auto path = folder / "Dietuser1";
    return std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0;
  }

  testing::TempFolder folder;
  Session session;
  ui::ScriptedUi ui;
  ui::FakeForm form;
  ui::FakeForm tourForm;
  testing::RecordingNavigator navigator;
  TourScreen tour{session, ui, tourForm, navigator};
  DietCheckScreen screen{session, ui, form, navigator, tour};
};

TEST_F(DietCheckScreenTest, CaptionsAndHiddenButtons) {
  EXPECT_EQ(form.title(), "CHECK DIET, ENTER DIET SUPPLEMENTS, and START COMPUTE");
  const std::vector<std::string> labels = {"Beta Caro IU, or VitaminA IU * 3)",
                                           "Vit C,        mg",
                                           "Vit E, IU",
                                           "Vit B6,mg",
                                           "Vit B12,mcg",
                                           "Folic Acid,mcg",
                                           "Calcium,mg",
                                           "Zinc,mg",
                                           "Potassium, mg",
                                           "Lutein+Z,mg",
                                           "Magnesium,         mg",
                                           "Selenium,        mcg",
                                           "FishOil mg/day of DHA+EPA"};
  for (std::size_t i = 0; i < c::kSupplementCount; ++i) {
    EXPECT_EQ(form.text(c::kSupplementBoxes[i].label), labels[i]);
  }
  for (const auto& [control, caption] : std::vector<std::pair<const char*, std::string>>{
           {c::kDietCaloriesLabel, "Daily Calories from your Diet Entry"},
           {c::kAverageCaloriesLabel,
            "Average Daily Calories for a Person of your Height, Weight, Exercise and Age"},
           {c::kSupplementsLabel, "Enter Dietary Supplements Taken Regularly"},
           {c::kAnotherMeal, "Enter Another Meal"},
           {c::kRecordWeight, "Record Weight and Calories"},
           {c::kShowHelp, "Show Help"},
           {c::kPrintDiet, "Print Diet"},
           {c::kReviewEntries, "Review Diet Entries"},
           {c::kNutrientsByMeal, "View Nutrients by Meal"},
           {c::kSaveDiet, "Save this Diet Now"},
           {c::kSaveNote,
            "If this is a Complete New Entered Diet Save it Now.    (Note: A saved diet cannot "
            "be changed)"},
           {c::kCompute, "Compute Outlook  Do Not Prorate to Avg Calories"},
           {c::kComputeProrated, "  Compute Outlook & Prorate to Avg Calories"}}) {
    EXPECT_EQ(form.text(control), caption) << control;
  }
  // Buttons to screens the build lacks stay hidden; the diet-weight record
  // is also hidden in the demo.
  navigator.lacking = {ScreenId::DietWeight, ScreenId::FatsByMeal};
  screen.prepare();
  EXPECT_FALSE(form.visible(c::kRecordWeight));
  EXPECT_FALSE(form.visible(c::kNutrientsByMeal));
  EXPECT_FALSE(form.visible(c::kProrate));
  EXPECT_FALSE(form.visible(c::kDemoOptions));
  navigator.lacking.clear();
  screen.prepare();
  EXPECT_TRUE(form.visible(c::kRecordWeight));
  EXPECT_TRUE(form.visible(c::kNutrientsByMeal));
  session.DemoMode = 1;
  screen.prepare();
  EXPECT_FALSE(form.visible(c::kRecordWeight));
}

TEST_F(DietCheckScreenTest, PrepareFillsTheBoxesAndComputesTotals) {
  session.CurrentUser.suppVitaminCMg = 250;
  session.Diet.ViewingSavedDiets = true;
  form.setText(c::kSupplementBoxes[2].box, "stale");
  screen.prepare();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.text(c::kSupplementBoxes[1].box), "250");
  EXPECT_EQ(form.text(c::kSupplementBoxes[2].box), "");
  EXPECT_EQ(form.text(c::kDietCalories), "1000");
  EXPECT_EQ(form.text(c::kAverageCalories), "2000");
  EXPECT_EQ(form.text(c::kSaveSupplements),
            "Important:  Click here to Save any Supplement Changes");
  EXPECT_EQ(form.text(c::kSupplementChoice), "Results to be Computed WITH Supplements");
  EXPECT_TRUE(form.checked(c::kSupplementChoice));
  EXPECT_EQ(session.HasSupplements, 1);
  EXPECT_FALSE(session.Diet.ViewingSavedDiets);
  EXPECT_EQ(session.Diet.DietTotals.calories, 1000);
  EXPECT_EQ(session.Diet.DietTotals.sodiumMg, 1400);

  session.CurrentUser.suppVitaminCMg = 0;
  screen.prepare();
  EXPECT_EQ(form.text(c::kSupplementChoice), "No Supplements are Entered");
  EXPECT_FALSE(form.checked(c::kSupplementChoice));
  EXPECT_EQ(session.HasSupplements, 0);
}

TEST_F(DietCheckScreenTest, SaveButtonShownByMode) {
  struct Case {
    uint8_t demo;
    bool saved;
    uint8_t whatIf;
    bool shown;
  };
  for (const Case& k : {Case{0, false, 0, true}, Case{1, false, 0, false}, Case{0, true, 0, false},
                        Case{1, true, 1, true}}) {
    session.DemoMode = k.demo;
    session.Diet.DietSaved = k.saved;
    session.WhatIfMode = k.whatIf;
    form.setText(c::kSaveDiet, "File is Saved");
    screen.prepare();
    EXPECT_EQ(form.visible(c::kSaveDiet), k.shown) << int(k.demo) << k.saved << int(k.whatIf);
    EXPECT_EQ(form.visible(c::kSaveNote), k.shown);
    EXPECT_EQ(form.text(c::kSaveDiet), "Save this Diet Now");
  }
}

TEST_F(DietCheckScreenTest, ValuingAFoodKeepsOneComputeButton) {
  session.Diet.ValuingSingleFood = true;
  for (bool prorated : {false, true}) {
    session.Diet.ProrateToAverage = prorated;
    screen.prepare();
    EXPECT_EQ(form.visible(c::kCompute), !prorated);
    EXPECT_EQ(form.visible(c::kComputeProrated), prorated);
  }
  session.Diet.ValuingSingleFood = false;
  screen.prepare();
  EXPECT_TRUE(form.visible(c::kCompute));
  EXPECT_TRUE(form.visible(c::kComputeProrated));
}

TEST_F(DietCheckScreenTest, SupplementBoxesStoreWholeAmounts) {
  screen.prepare();
  struct Case {
    std::size_t box;
    const char* typed;
    int16_t stored;
    const char* boxAfter;
    bool refused;
  };
  for (const Case& k :
       {Case{1, "250.5", 250, "250.5", false}, Case{1, "251.5", 252, "251.5", false},
        Case{c::kBetaCaroteneBox, "20000", 12000, "12000", false},
        Case{c::kBetaCaroteneBox, "12000", 12000, "12000", false}, Case{2, "40000", 0, "", true},
        Case{12, "-5", 0, "", true}, Case{6, "", 0, "", false}}) {
    ui.messages.clear();
    type(k.box, k.typed);
    EXPECT_EQ(session.CurrentUser.*c::kSupplementBoxes[k.box].member, k.stored) << k.typed;
    EXPECT_EQ(form.text(c::kSupplementBoxes[k.box].box), k.boxAfter) << k.typed;
    ASSERT_EQ(ui.messages.size(), k.refused ? 1u : 0u) << k.typed;
    if (k.refused) {
      EXPECT_EQ(ui.messages[0].text, kEntryError);
    }
  }
  EXPECT_FALSE(session.TrialActive);  // typed outside what-if mode: into the record
}

TEST_F(DietCheckScreenTest, WhatIfSupplementsGoIntoTheTrialNotTheRecord) {
  session.startTrial();
  screen.prepare();
  ASSERT_FALSE(screen.withSupplements());
  type(10, "300");  // magnesium does not turn the supplements on
  EXPECT_EQ(session.TrialUser.suppMagnesiumMg, 300);
  EXPECT_EQ(session.CurrentUser.suppMagnesiumMg, 0);
  EXPECT_EQ(session.HasSupplements, 0);
  EXPECT_FALSE(form.checked(c::kSupplementChoice));
  type(1, "500");
  EXPECT_EQ(session.TrialUser.suppVitaminCMg, 500);
  EXPECT_EQ(session.CurrentUser.suppVitaminCMg, 0);
  EXPECT_EQ(session.HasSupplements, 1);
  EXPECT_TRUE(form.checked(c::kSupplementChoice));
  EXPECT_EQ(form.text(c::kSupplementChoice), "Results to be Computed WITH Supplements");
}

// A supplement typed while none are entered is saved with the person's
// record and counts in the forecast: the choice turns on with it.
TEST_F(DietCheckScreenTest, ASupplementTypedOutsideWhatIfTurnsTheChoiceOn) {
  screen.prepare();
  ASSERT_EQ(form.text(c::kSupplementChoice), "No Supplements are Entered");
  type(10, "0");  // nothing taken: the choice stays off
  EXPECT_EQ(session.HasSupplements, 0);
  type(10, "300");  // magnesium too, unlike in what-if mode
  EXPECT_EQ(session.CurrentUser.suppMagnesiumMg, 300);
  EXPECT_EQ(session.HasSupplements, 1);
  EXPECT_TRUE(form.checked(c::kSupplementChoice));
  EXPECT_EQ(form.text(c::kSupplementChoice), "Results to be Computed WITH Supplements");
}

TEST_F(DietCheckScreenTest, SupplementChoiceToggles) {
  session.CurrentUser.suppZincMg = 10;
  screen.prepare();
  screen.supplementChoiceClicked();
  EXPECT_EQ(session.HasSupplements, 0);
  EXPECT_FALSE(form.checked(c::kSupplementChoice));
  EXPECT_EQ(form.text(c::kSupplementChoice), "Results to be Computed WITHOUT Supplements");
  screen.supplementChoiceClicked();
  EXPECT_EQ(session.HasSupplements, 1);
  EXPECT_TRUE(form.checked(c::kSupplementChoice));
  EXPECT_EQ(form.text(c::kSupplementChoice), "Results to be Computed WITH Supplements");
}

TEST_F(DietCheckScreenTest, SaveSupplementsSavesOutsideWhatIf) {
  screen.prepare();
  type(1, "120");
  screen.saveSupplementsClicked();
  EXPECT_EQ(saved().suppVitaminCMg, 120);
  EXPECT_EQ(form.text(c::kSaveSupplements), " Supplement Changes are Saved");
  EXPECT_EQ(form.text(c::kSupplementChoice), "Results to be Computed WITH Supplements");
  EXPECT_TRUE(form.checked(c::kSupplementChoice));

  type(1, "0");
  screen.saveSupplementsClicked();
  EXPECT_EQ(form.text(c::kSupplementChoice), "No Supplements Entered");
  EXPECT_FALSE(form.checked(c::kSupplementChoice));
  EXPECT_EQ(session.HasSupplements, 0);

  session.WhatIfMode = 1;
  screen.prepare();
  type(1, "90");
  screen.saveSupplementsClicked();
  EXPECT_EQ(saved().suppVitaminCMg, 0);
  EXPECT_EQ(form.text(c::kSaveSupplements),
            "Important:  Click here to Save any Supplement Changes");
}

TEST_F(DietCheckScreenTest, ComputeWithoutProratingSavesAndHandsOver) {
  session.CurrentUser.suppVitaminEIU = 100;
  screen.prepare();
  screen.supplementChoiceClicked();  // without the supplements this time
  screen.computeClicked();
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::Results});
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.text(c::kProrate), "Calories and Nutrients are Not Prorated");
  EXPECT_EQ(saved().suppVitaminEIU, 100);
  EXPECT_TRUE(session.Diet.DietSaved);
  EXPECT_EQ(dietFileBytes(), kDietLineSize);
  EXPECT_EQ(session.HasSupplements, 0);
  EXPECT_FALSE(session.Diet.ProrateToAverage);
  EXPECT_EQ(session.DietInUse.DietCalories, 1000);
  EXPECT_EQ(session.DietInUse.DietTotals.calories, 1000);
  EXPECT_EQ(session.DietInUse.DietTotals.sodiumMg, 1400);
  EXPECT_EQ(session.DietInUse.DietTotals, session.Diet.DietTotals);
}

TEST_F(DietCheckScreenTest, ComputeGoesOnWhenTheDietCannotBeSaved) {
  std::filesystem::create_directory(folder / "Dietuser1");  // no file can be written there
  screen.prepare();
  screen.computeClicked();
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::Results});
}

TEST_F(DietCheckScreenTest, ComputeProratedSavesNothing) {
  session.CurrentUser.suppVitaminEIU = 100;
  screen.prepare();
  screen.computeProratedClicked();
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::Results});
  EXPECT_EQ(form.text(c::kDietCalories), "2000");
  EXPECT_EQ(form.text(c::kProrate), "Calories and Nutrients Are Prorated");
  EXPECT_EQ(saved().suppVitaminEIU, 0);
  EXPECT_EQ(dietFileBytes(), 0u);
  EXPECT_FALSE(session.Diet.DietSaved);
  EXPECT_EQ(session.HasSupplements, 1);
  EXPECT_TRUE(session.Diet.ProrateToAverage);
  EXPECT_FLOAT_EQ(session.Diet.ProrateFactor, 2);
  EXPECT_EQ(session.DietInUse.DietTotals.calories, 2000);
  EXPECT_EQ(session.DietInUse.DietTotals.sodiumMg, 2800);
}

TEST_F(DietCheckScreenTest, WhatIfComputeSavesNothing) {
  session.WhatIfMode = 1;
  screen.prepare();
  type(1, "75");
  screen.computeClicked();
  EXPECT_EQ(saved().suppVitaminCMg, 0);
  EXPECT_EQ(dietFileBytes(), 0u);
  EXPECT_EQ(session.HasSupplements, 1);
  EXPECT_EQ(navigator.opened, std::vector<ScreenId>{ScreenId::Results});
}

TEST_F(DietCheckScreenTest, WaysBackAndTheTour) {
  struct Case {
    void (DietCheckScreen::*click)();
    ScreenId next;
    uint8_t demo;
    TourPageId tourPage;  // None: the tour does not move
  };
  using enum TourPageId;
  for (const Case& k :
       {Case{&DietCheckScreen::anotherMealClicked, ScreenId::DietChoice, 1, None},
        Case{&DietCheckScreen::reviewEntriesClicked, ScreenId::DietEntry, 0, None},
        Case{&DietCheckScreen::reviewEntriesClicked, ScreenId::DietEntry, 1, DietCheck},
        Case{&DietCheckScreen::computeProratedClicked, ScreenId::Results, 1, Results}}) {
    session.DemoMode = k.demo;
    session.TourPage = TourPageId::None;
    navigator.opened.clear();
    screen.prepare();
    (screen.*k.click)();
    EXPECT_EQ(navigator.opened, std::vector<ScreenId>{k.next});
    EXPECT_EQ(session.TourPage, k.tourPage);
    EXPECT_FALSE(form.isVisible());
  }
}

TEST_F(DietCheckScreenTest, ShowHelpStartsTheTourAtTheDietPage) {
  session.BaselineWellDays = 30000;
  session.GroupRisksStored = 1;
  screen.prepare();
  screen.showHelpClicked();
  EXPECT_EQ(session.HelpTourOn, 1);
  EXPECT_EQ(session.BaselineWellDays, 0);
  EXPECT_EQ(session.GroupRisksStored, 0);
  EXPECT_EQ(session.TourPage, TourPageId::DietCheck);
  EXPECT_TRUE(tourForm.isVisible());
  EXPECT_TRUE(navigator.opened.empty());
}

TEST_F(DietCheckScreenTest, PrintAndSaveTheDiet) {
  screen.prepare();
  ui.printAnswers.push_back(2);
  screen.printDietClicked();
  ASSERT_EQ(ui.printed.size(), 1u);
  EXPECT_EQ(ui.printed[0].copies, 2);

  screen.saveDietClicked();
  EXPECT_EQ(form.text(c::kSaveDiet), "File is Saved");
  EXPECT_EQ(dietFileBytes(), kDietLineSize);
  screen.saveDietClicked();  // a saved diet is not saved again
  EXPECT_EQ(dietFileBytes(), kDietLineSize);
  EXPECT_EQ(ui.messages.size(), 1u);
}

}  // namespace
}  // namespace quorvel
