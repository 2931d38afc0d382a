// A first user typed in offscreen through the whole entry chain, screen by
// screen with real widgets, then read back from the data folder with
// quorvel-cli as a separate program.
#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "gui_test_support.h"
#include "ui/scripted_ui.h"

using quorvel::ui::ScriptedUi;
using namespace quorvel::gui_test;

namespace {

// The person typed in. The accented first name goes through the record's
// one-byte text and must come back unchanged in the list and in the CLI.
const QString kFirstName = QStringLiteral("Renée");
const QString kLastName = "Okafor";
// The list row and the CLI's users output both show first and last name joined by one space,
// giving "Renée Okafor".
const QString kListName = kFirstName + " " + kLastName;

}  // namespace

class EntryChainGuiTest : public QObject {
  Q_OBJECT

 private:
  // A fresh folder for each test. The app reads and writes its data files here, and the CLI later
  // reads the same folder.
  std::unique_ptr<QTemporaryDir> dir_;
  // Holds the scripted answers and records every message and question the app raises. The app is
  // given only its raw pointer.
  std::unique_ptr<ScriptedUi> ui_;
  // Built by startApp, which leaves the app on its start screen.
  std::unique_ptr<QuorvelApp> app_;

  // Object names of the top-level windows now visible, in the order Qt lists them. Hidden windows
  // that still exist are left out.
  static QStringList visibleWindows() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible()) names << w->objectName();
    }
    return names;
  }

  // Every message box and question so far, to explain a failed step.
  QByteArray shown() const {
    QStringList lines;
    for (const auto& m : ui_->messages) lines << "message: " + QString::fromStdString(m.text);
    for (const auto& q : ui_->questions) lines << "question: " + QString::fromStdString(q.text);
    // One windows line, then each message, then each question. It is converted to UTF-8 bytes so
    // QVERIFY2 can take constData as its failure text.
    return ("windows: " + visibleWindows().join(", ") + "\n" + lines.join("\n")).toUtf8();
  }

  // After a step, `name` is the one window on screen.
  void expectOnly(const char* name) {
    // Exact list equality: a second window still open, or no window at all, fails the step.
    QVERIFY2(visibleWindows() == QStringList{name}, shown().constData());
  }

  static QString text(const char* windowName, const char* box) {
    auto* edit = widget<QLineEdit>(windowName, box);
    // A missing window or box yields empty text, so the toInt check on pulse points reads 0 and
    // fails instead of crashing.
    return edit != nullptr ? edit->text() : QString();
  }

  static bool isEnabled(const char* windowName, const char* name) {
    auto* w = widget<QWidget>(windowName, name);
    // A control that cannot be found counts as disabled.
    return w != nullptr && w->isEnabled();
  }

  // Key by key; keyClicks takes ASCII only, so other letters go as key events
  // that carry their text, as a keyboard layout would send them.
  static void keyIn(QLineEdit* edit, const QString& text) {
    for (const QChar ch : text) {
      // Code points below 0x80 fit in one char for keyClick. For 'é' (0xE9) a Key_unknown event is
      // sent that carries the text "é".
      if (ch.unicode() < 0x80) {
        QTest::keyClick(edit, static_cast<char>(ch.unicode()));
      } else {
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
      }
    }
  }

  static void type(const char* windowName, const char* box, const QString& text) {
    auto* edit = widget<QLineEdit>(windowName, box);
    // A failed QVERIFY here returns only from this helper; the step that called it goes on until
    // the loop checks for failure.
    QVERIFY2(edit != nullptr, box);
    QVERIFY2(edit->isVisible() && edit->isEnabled(), box);
    keyIn(edit, text);
    // The box must hold exactly what was typed, so a validator or handler that drops a key fails
    // here.
    QCOMPARE(edit->text(), text);
  }

  // ---- the chain, one screen per step ---------------------------------------

  void startWithEmptyUserFile() {
    expectOnly("Formquorvel3start");
    click("Formquorvel3start", "cmdStartProgram");
    // No users yet: the selection screen hands a first user straight to entry.
    expectOnly("Life3Entry1");
  }

  void primaryInformation() {
    const char* w = "Life3Entry1";
    type(w, "txtFirstName", kFirstName);
    type(w, "txtLastName", kLastName);
    click(w, "optSexF", Aim::OptionOnCircle);
    type(w, "txtAge", "52");
    // 5 feet 5 inches is read back as heightIn 65.0, from 5 × 12 + 5.
    type(w, "txtFeet", "5");
    type(w, "txtInches", "5");
    type(w, "txtWeight", "140");
    click(w, "optSmokeNo", Aim::OptionOnCircle);
    // With "No" chosen for smoking, the cigarettes box must be disabled.
    QVERIFY(!isEnabled(w, "txtCigarettes"));
    click(w, "optSecondhand2", Aim::OptionOnCircle);
    click(w, "optEnvironment2", Aim::OptionOnCircle);
    type(w, "txtHomeHours", "3");
    type(w, "txtJobHours", "2.5");
    click(w, "cmdContinue");
    expectOnly("Form18Exercise");
  }

  void exercise() {
    const char* w = "Form18Exercise";
    type(w, "txtWalkMinutes", "150");
    click(w, "optWalkPace7", Aim::OptionOnCircle);  // 3.5 mph, brisk
    type(w, "txtRestingHeartRate", "62");
    QVERIFY(text(w, "txtTotalPulsePoints").toInt() > 0);
    // The answer is queued before the click that asks the question. Afterwards exactly one
    // question must have been recorded.
    ui_->answers.push_back(true);  // go on past the minimum entry
    click(w, "cmdContinue");
    expectOnly("Form10Disease");
    QCOMPARE(ui_->questions.size(), std::size_t{1});
    // "minimim" is the question's own spelling.
    QVERIFY(QString::fromStdString(ui_->questions[0].text).contains("minimim entry needed"));
  }

  void diseases() {
    click("Form10Disease", "optParentSmokedNo", Aim::OptionOnCircle);
    click("Form10Disease", "cmdContinue");
    expectOnly("Form14Othertests");
  }

  void otherTests() {
    const char* w = "Form14Othertests";
    auto* hair = widget<QWidget>(w, "fraHair");
    QVERIFY(hair != nullptr && hair->isHidden());  // men only
    type(w, "txtSystolic", "122");
    type(w, "txtDiastolic", "78");
    type(w, "txtSleep", "7");
    click(w, "optEyesBrown", Aim::OptionOnCircle);
    click(w, "cmdContinue");
    expectOnly("Form15Female");
  }

  void womensFactors() {
    const char* w = "Form15Female";
    type(w, "txtFirstPeriod", "12");
    type(w, "txtChildren", "2");
    type(w, "txtFirstChild", "27");
    click(w, "optMammogramYes", Aim::OptionOnCircle);
    type(w, "txtMammogramStart", "40");  // the start age first: it empties the years
    type(w, "txtMammogramYears", "1");
    click(w, "cmdContinue");
    expectOnly("Form21Stress");
  }

  void stress() {
    click("Form21Stress", "optSpouse1", Aim::OptionOnCircle);
    click("Form21Stress", "optJob3", Aim::OptionOnCircle);
    click("Form21Stress", "cmdContinue");
    expectOnly("Form11CholesterolEntry");
  }

  void cholesterol() {
    const char* w = "Form11CholesterolEntry";
    QVERIFY(items(w, "lstHistory").isEmpty());
    // The month and day have no leading zeros and the year has four digits. The history row must
    // begin with this same text.
    const QString today = QDate::currentDate().toString("M/d/yyyy");
    type(w, "txtDate", today);
    type(w, "txtTotal", "205");
    type(w, "txtHdl", "58");
    click(w, "cmdEnter");
    const QStringList rows = items(w, "lstHistory");
    QCOMPARE(rows.size(), 1);
    QVERIFY2(rows[0].startsWith(today) && rows[0].contains("205"), qPrintable(rows[0]));
    // After "Enter" the total box is emptied, ready for the next reading.
    QVERIFY(text(w, "txtTotal").isEmpty());
    click(w, "cmdGoToStart");
    expectOnly("Form8NameFind3");
    // Back at name selection, the one saved user appears under her full name, accent included.
    QCOMPARE(items("Form8NameFind3", "listNames"), QStringList{kListName});
  }

 private slots:
  // This runs before each test function. With no Users argument the folder starts with an empty
  // user file, which the first step relies on.
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    ui_ = std::make_unique<ScriptedUi>();
    app_ = startApp(dir_->path(), ui_.get());
  }

  void cleanup() {
    // The app goes first because it holds ui_'s raw pointer and works in dir_. Removing the folder
    // comes last.
    app_.reset();
    ui_.reset();
    dir_.reset();
  }

  void newWomanIsSavedThroughTheWholeChain() {
    using T = EntryChainGuiTest;
    // The steps run in screen order, and each one expects the window the previous step left on
    // screen.
    for (void (T::*step)() :
         {&T::startWithEmptyUserFile, &T::primaryInformation, &T::exercise, &T::diseases,
          &T::otherTests, &T::womensFactors, &T::stress, &T::cholesterol}) {
      (this->*step)();
      // Because a failing check only leaves the current step, this stops the chain before later
      // steps act on the wrong screen.
      if (QTest::currentTestFailed()) return;
    }
    // No message box may have appeared anywhere along the chain.
    QVERIFY2(ui_->messages.empty(), shown().constData());

    // The CLI runs as a separate program, so only what was written to the data folder can reach
    // it.
    const CliRun users = runCli({"users"}, dir_->path());
    QVERIFY2(users.exitCode == 0, users.err.constData());
    // User number 1, a tab, then the list name. No other user may be listed.
    QCOMPARE(QString::fromUtf8(users.out), "1\t" + kListName + "\n");

    const CliRun exported = runCli({"export", "--user", "1"}, dir_->path());
    QVERIFY2(exported.exitCode == 0, exported.err.constData());
    QJsonParseError error;
    // fromJson reports parse problems through error, which is checked next before any field is
    // trusted.
    const QJsonObject user = QJsonDocument::fromJson(exported.out, &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QCOMPARE(user["firstName"].toString(), kFirstName);
    QCOMPARE(user["lastName"].toString(), kLastName);
    QCOMPARE(user["sexCode"].toString(), QString("F"));
    QCOMPARE(user["ageNow"].toInt(), 52);
    QCOMPARE(user["weightLb"].toInt(), 140);
    QCOMPARE(user["heightIn"].toDouble(), 65.0);
    QCOMPARE(user["walkMinutes"].toInt(), 150);
    QCOMPARE(user["walkPace"].toInt(), 7);
    QVERIFY(user["exerciseTotal"].toInt() > 0);
    QCOMPARE(user["systolicBP"].toInt(), 122);
    QCOMPARE(user["firstPeriodAge"].toInt(), 12);
    QCOMPARE(user["mammogramStartAge"].toInt(), 40);
    QCOMPARE(user["mammogramInterval"].toInt(), 1);
    QVERIFY(user["stressScore"].toInt() > 0);
    QCOMPARE(user["hasCholesterolHistory"].toInt(), 1);

    // The cholesterol history for user number 1 must exist in the data folder, and the test
    // expects it to be exactly 20 bytes after the one entry.
    const QFileInfo history(QDir(dir_->path()).filePath("cholestname1"));
    QVERIFY(history.exists());
    QCOMPARE(history.size(), qint64{20});
  }
};

// QTEST_MAIN creates the QApplication and runs each private slot as a test, with init before it
// and cleanup after it.
QTEST_MAIN(EntryChainGuiTest)
#include "entry_chain_gui_test.moc"
