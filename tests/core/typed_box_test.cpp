// Number boxes typed key by key: the screen's checks wait until the box is
// left, figures computed as one types still follow, and text that is not a
// number is refused on leaving without touching the stored value. Driven on
// the fitness-test screen, whose treadmill rate is checked at every change.
#include "ui/typed_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/fitness_tests_screen.h"
#include "test_helpers.h"
#include "ui/scripted_ui.h"

namespace quorvel {
namespace {

namespace c = fitness_tests_controls;

const std::string kRangeMessage = "Entry Error noted.  Please Check and Re-Enter";
const std::string kOutOfRange =
    "Heart rate seems out of range.  Possible Error, or not now verifed value";

class TypedBoxTest : public ::testing::Test {
 protected:
  TypedBoxTest() {
    session.DataFolder = folder.path();
    UserRecord user = testing::makeUser(1, "Ann", "One");
    user.sexCode.assign("F");  // a woman's treadmill rate is checked against the test
    user.ageNow = 50;
    user.weightLb = 150;
    testing::writeUserFile(folder.path(), {user});
    session.CurrentUser = user;
    session.CurrentUserNumber = 1;
    screen.prepare();
    screen.testAClicked();
  }

  // A person typing `text` key by key into the treadmill-rate box.
  void keyIn(const std::string& text) {
    for (std::size_t n = 1; n <= text.size(); ++n) {
      form.setText(c::kTreadmillRate, text.substr(0, n));
      box.typed(text.substr(0, n));
    }
  }
  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& shown : scripted.messages) texts.push_back(shown.text);
    return texts;
  }

  testing::TempFolder folder;
  Session session;
  ui::ScriptedUi scripted;
  ui::HoldingUi ui{scripted};
  ui::FakeForm form;
  testing::RecordingNavigator navigator;
  FitnessTestsScreen screen{session, ui, form, navigator};
  ui::TypedBoxes boxes{ui, form};
  ui::TypedBox& box = boxes.add(
      c::kTreadmillRate, [this](std::string_view text) { screen.treadmillRateChanged(text); },
      kRangeMessage);
};

TEST_F(TypedBoxTest, NoMessageWhileTypingAndTheFigureFollows) {
  keyIn("120");  // "1" and "12" are out of range for test A on the way
  EXPECT_TRUE(scripted.messages.empty());
  EXPECT_EQ(form.text(c::kTreadmillRate), "120");
  EXPECT_NE(form.text(c::kTreadmillCfr), "");  // computed as typed
  EXPECT_EQ(box.leave(), ui::Left::Quiet);
  EXPECT_EQ(boxes.leaveAll(), nullptr);
  EXPECT_TRUE(scripted.messages.empty());
}

TEST_F(TypedBoxTest, LeavingAnOutOfRangeEntryTellsOnce) {
  keyIn("60");  // below test A's range: told when leaving, once
  EXPECT_TRUE(scripted.messages.empty());
  EXPECT_EQ(box.leave(), ui::Left::Told);
  EXPECT_EQ(box.leave(), ui::Left::Quiet);
  EXPECT_EQ(messageTexts(), std::vector<std::string>{kOutOfRange});

  // Beyond what the box takes: kept while typing, emptied on leaving.
  keyIn("300");
  EXPECT_EQ(form.text(c::kTreadmillRate), "300");
  EXPECT_EQ(messageTexts().size(), 1u);
  EXPECT_EQ(boxes.leaveAll(), nullptr);  // told, not refused: a button goes on
  EXPECT_EQ(messageTexts(), (std::vector<std::string>{kOutOfRange, kRangeMessage}));
  EXPECT_EQ(form.text(c::kTreadmillRate), "");
  EXPECT_EQ(screen.entries().TreadmillRate, 0);
}

TEST_F(TypedBoxTest, TextThatIsNoNumberIsRefusedAndKept) {
  keyIn("100");
  ASSERT_EQ(box.leave(), ui::Left::Quiet);
  for (const std::string text : {"sixty", "6O", "-", "."}) {
    SCOPED_TRACE(text);
    form.setText(c::kTreadmillRate, text);
    box.typed(text);
    EXPECT_EQ(boxes.leaveAll(), &box);  // a button does not go on
    EXPECT_EQ(form.text(c::kTreadmillRate), text);
    EXPECT_EQ(screen.entries().TreadmillRate, 100);
  }
  EXPECT_EQ(messageTexts(), std::vector<std::string>(4, kRangeMessage));
  // An empty box means what the screen makes of it: no rate.
  form.setText(c::kTreadmillRate, "");
  box.typed("");
  EXPECT_EQ(box.leave(), ui::Left::Quiet);
  EXPECT_EQ(screen.entries().TreadmillRate, 0);
}

}  // namespace
}  // namespace quorvel
