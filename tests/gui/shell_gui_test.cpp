// The windowed program, offscreen: real widgets found by object name and
// clicked as a person would.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "gui_test_support.h"

using namespace quorvel::gui_test;

class ShellGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void demoTourReachesTheTwoAveragePeople() {
    QTemporaryDir dir;
    auto app = startApp(dir.path());
    QVERIFY(window("Formquorvel3start")->isVisible());
    clickVisible("Formquorvel3start", "cmdStartDemo");
    QVERIFY(!window("Formquorvel3start")->isVisible());
    QVERIFY(window("formDemoEntry")->isVisible());
    clickVisible("formDemoEntry", "cmdContinue");
    QVERIFY(window("Form8NameFind3")->isVisible());
    QCOMPARE(items("Form8NameFind3", "listNames"),
             QStringList({"Avg US Man Age  50", "Avg US Woman Age  50"}));
  }

  void computeResultsLeadsToTheDietChoice() {
    QTemporaryDir dir;
    auto app = startApp(dir.path());
    clickVisible("Formquorvel3start", "cmdStartDemo");
    clickVisible("formDemoEntry", "cmdContinue");
    auto* list = widget<QListWidget>("Form8NameFind3", "listNames");
    list->setCurrentRow(0);
    auto* compute = widget<QRadioButton>("Form8NameFind3", "optComputeResults");
    QVERIFY(compute->isEnabled());
    compute->click();
    QVERIFY(!window("Form8NameFind3")->isVisible());
    QWidget* choice = window("FormLifeDiet1");
    QVERIFY(choice != nullptr && choice->isVisible());
  }

  // Giving the list the focus makes its first row current, but nobody is
  // chosen until a name is selected: "Delete" then asks about no one.
  void focusOnTheListChoosesNobody() {
    QTemporaryDir dir;
    auto app = startApp(dir.path());
    clickVisible("Formquorvel3start", "cmdStartDemo");
    clickVisible("formDemoEntry", "cmdContinue");
    auto* list = widget<QListWidget>("Form8NameFind3", "listNames");
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(list, &focusIn);
    auto* compute = widget<QRadioButton>("Form8NameFind3", "optComputeResults");
    QVERIFY(!compute->isEnabled());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    QVERIFY(compute->isEnabled());
  }

  void typedDemoAgeIsListed() {
    QTemporaryDir dir;
    auto app = startApp(dir.path());
    clickVisible("Formquorvel3start", "cmdStartDemo");
    auto* age = widget<QLineEdit>("formDemoEntry", "txtDemoAge");
    QTest::keyClicks(age, "65");
    clickVisible("formDemoEntry", "cmdContinue");
    QCOMPARE(items("Form8NameFind3", "listNames").first(), QString("Avg US Man Age  65"));
  }
};

QTEST_MAIN(ShellGuiTest)
#include "shell_gui_test.moc"
