// The entry screens with real widgets, as a person types and presses keys:
// no message box breaks into the typing, text that is no number is refused
// and kept, coded entries are chosen among options that store the record's
// codes, and Enter and Alt+letter press buttons.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "gui_test_support.h"
#include "shell/navigator.h"

using namespace quorvel;
using namespace quorvel::gui_test;

namespace {

const QString kEntryError = "Entry Error noted.  Please Check and Re-Enter";
const QString kOutOfRange =
    "Heart rate seems out of range.  Possible Error, or not now verifed value";

}  // namespace

class EntryHelpGuiTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<QuietUi> ui_;
  std::unique_ptr<QuorvelApp> app_;

  // A woman of 50 already in the user file, her screen `screen` opened and
  // made the active window (focus changes need one).
  QWidget* open(ScreenId screen, const char* windowName) {
    UserRecord& user = app_->session().CurrentUser;
    user = UserRecord{};
    user.slotInUse = 1;
    user.firstName.assign("Ann");
    user.lastName.assign("Lee");
    user.sexCode.assign("F");
    user.ageNow = 50;
    user.heightIn = 65;
    user.weightLb = 150;
    user.familyHeartAge = 160;  // 50, two or more relatives
    app_->session().CurrentUserNumber = 1;
    app_->screens().open(screen);
    QWidget* w = window(windowName);
    if (w == nullptr) return nullptr;
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) return nullptr;
    return w;
  }

  static QLineEdit* box(const char* windowName, const char* name) {
    return widget<QLineEdit>(windowName, name);
  }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    ui_ = std::make_unique<QuietUi>(dir_->path());
    app_ = startApp(dir_->path(), ui_.get(), Users::OnePerson);
  }
  void cleanup() {
    app_.reset();
    ui_.reset();
    dir_.reset();
  }

  void typingShowsNoMessageUntilTheBoxIsLeft() {
    const char* w = "form20fitness";
    QVERIFY(open(ScreenId::FitnessTests, w) != nullptr);
    click(w, "optTestA", Aim::OptionOnCircle);
    QLineEdit* rate = box(w, "txtTreadmillRate");
    QVERIFY(rate != nullptr);
    rate->setFocus();
    QTest::keyClicks(rate, "120");  // "1" and "12" are out of range for test A
    QCOMPARE(ui_->messages, QStringList{});
    QCOMPARE(rate->text(), QString("120"));
    QVERIFY(!box(w, "txtTreadmillCfr")->text().isEmpty());  // computed as typed

    rate->selectAll();
    QTest::keyClicks(rate, "60");
    QCOMPARE(ui_->messages, QStringList{});
    QTest::keyClick(rate, Qt::Key_Tab);  // leaving the box: told once
    QCOMPARE(ui_->messages, QStringList{kOutOfRange});
    keepPicture(w);
  }

  void textThatIsNoNumberIsRefusedAndKept() {
    const char* w = "Form10Disease";
    QVERIFY(open(ScreenId::Disease, w) != nullptr);
    QLineEdit* age = box(w, "txtFamHeartAge");
    QVERIFY(age != nullptr);
    QCOMPARE(age->text(), QString("50"));
    age->setFocus();
    age->selectAll();
    QTest::keyClicks(age, "sixty");
    QCOMPARE(ui_->messages, QStringList{});
    click(w, "cmdContinue");
    QCOMPARE(ui_->messages, QStringList{kEntryError});
    QCOMPARE(age->text(), QString("sixty"));
    QCOMPARE(int{app_->session().CurrentUser.familyHeartAge}, 160);
    QVERIFY(window(w)->isVisible());  // "Continue" did not go on
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(age));
    keepPicture(w);
  }

  void codedEntriesStoreTheRecordsCodes() {
    const char* w = "Life3Entry1";
    QVERIFY(open(ScreenId::PrimaryEntry, w) != nullptr);
    QVERIFY(widget<QRadioButton>(w, "optSexF")->isChecked());  // from the record
    click(w, "optSexM", Aim::OptionOnCircle);
    click(w, "optSecondhand3", Aim::OptionOnCircle);
    click(w, "optEnvironment4", Aim::OptionOnCircle);
    const UserRecord& user = app_->session().CurrentUser;
    QCOMPARE(QString::fromStdString(user.sexCode.raw()), QString("M"));
    QCOMPARE(int{user.secondhandSmoke}, 3);
    QCOMPARE(int{user.environmentCode}, 4);
    QVERIFY(!widget<QRadioButton>(w, "optSexF")->isChecked());
    QVERIFY(widget<QRadioButton>(w, "optEnvironment1") != nullptr);
    QVERIFY(!widget<QRadioButton>(w, "optEnvironment1")->isChecked());
    keepPicture(w);

    const char* disease = "Form10Disease";
    QVERIFY(open(ScreenId::Disease, disease) != nullptr);
    QVERIFY(widget<QCheckBox>(disease, "chkFamHeartSeveral")->isChecked());  // 160 = 50 + 110
    auto* sibling = widget<QCheckBox>(disease, "chkFamHeartSibling");
    QTest::mouseClick(sibling, Qt::LeftButton, {}, QPoint(6, sibling->height() / 2));  // its box
    QCOMPARE(int{app_->session().CurrentUser.familyHeartSibling}, 1);
  }

  void enterAndAltLetterPressButtons() {
    const char* w = "Life3Entry1";
    QWidget* shown = open(ScreenId::PrimaryEntry, w);
    QVERIFY(shown != nullptr);
    const QString firstName = "Error:  You must enter a first name of 3 or more letters";
    box(w, "txtFirstName")->clear();

    auto* proceed = widget<QPushButton>(w, "cmdContinue");
    proceed->setFocus();
    QTest::keyClick(proceed, Qt::Key_Return);  // Enter on the focused button
    QCOMPARE(ui_->messages, QStringList{firstName});

    QLineEdit* weight = box(w, "txtWeight");
    weight->setFocus();
    QTest::keyClick(weight, Qt::Key_Return);  // Enter in a box: "Continue"
    QCOMPARE(ui_->messages, (QStringList{firstName, firstName}));

    QTest::keyClick(shown, Qt::Key_C, Qt::AltModifier);  // its Alt+letter
    QTRY_COMPARE(ui_->messages.size(), 3);

    // The caption is as set; the shown text marks the letter.
    ui::QtForm& form = app_->windows().window(ScreenId::PrimaryEntry);
    QCOMPARE(QString::fromStdString(form.text("cmdContinue")), QString("Continue"));
    QCOMPARE(proceed->text(), QString("&Continue"));

    // One letter per button in every entry window.
    for (const char* name : {"Form18Exercise", "form20fitness", "Form14Othertests"}) {
      QSet<QChar> letters;
      int marked = 0;
      for (QPushButton* button : window(name)->findChildren<QPushButton*>()) {
        const qsizetype at = button->text().indexOf('&');
        if (at < 0 || at + 1 >= button->text().size()) continue;
        letters.insert(button->text()[at + 1].toLower());
        ++marked;
      }
      QVERIFY2(marked > 0, name);
      QVERIFY2(letters.size() == marked, name);
    }
  }
};

QTEST_MAIN(EntryHelpGuiTest)
#include "entry_help_gui_test.moc"
