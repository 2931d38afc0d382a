// The nutrients-by-meal screens of the windowed program, offscreen, with the
// real widgets found by object name: from the demo's check screen through the
// fats, vitamin and mineral screens and back, printing one guidance on the way.
#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "gui_test_support.h"

using namespace quorvel::gui_test;

class MealScreensGuiTest : public QObject {
  Q_OBJECT

 private:
  // The screen is the only one of the chain shown, with its list filled and
  // its guidance in the box.
  static void expectShown(const char* name, const char* title) {
    for (const char* other : {"FormLifeDiet3", "Form24Diet3N", "frm25Diet4", "Frm26Diet5"}) {
      QCOMPARE(window(other)->isVisible(), QByteArray(other) == name);
    }
    QCOMPARE(window(name)->windowTitle(), QString(title));
    auto* list = widget<QListWidget>(name, "lstNutrients");
    QVERIFY(list != nullptr && list->isVisible());
    QVERIFY(list->count() >= 9);
    QCOMPARE(list->findItems("Possible Problems", Qt::MatchContains).size(), 1);
    auto* guidance = widget<QPlainTextEdit>(name, "txtGuidance");
    QVERIFY(guidance != nullptr && guidance->isReadOnly());
    QVERIFY(guidance->toPlainText().size() > 1000);
  }

 private slots:
  void theDemoWalksTheChainAndPrintsTheFatsGuidance() {
    QTemporaryDir dir;
    QuietUi ui(dir.filePath("pdf"), QuietUi::Yes);
    const auto app = startApp(dir.filePath("data"), &ui);
    click("Formquorvel3start", "cmdStartDemo");
    click("formDemoEntry", "cmdContinue");
    widget<QListWidget>("Form8NameFind3", "listNames")->setCurrentRow(0);
    click("Form8NameFind3", "optComputeResults");
    widget<QRadioButton>("FormLifeDiet1", "optTypical")->click();
    click("FormLifeDiet2", "cmdEntriesDone");
    QVERIFY(window("FormLifeDiet3")->isVisible());

    click("FormLifeDiet3", "cmdNutrientsByMeal");
    expectShown("Form24Diet3N", "DIETARY FATS, CALORIE, FIBER and OTHER VALUES");
    QVERIFY(!window("formDemoEntry")->isVisible());
    QVERIFY(!widget<QPushButton>("Form24Diet3N", "cmdSaveDiet")->isVisible());  // the demo's diet
    auto* list = widget<QListWidget>("Form24Diet3N", "lstNutrients");
    QVERIFY(list->item(7)->text().startsWith("  Total Diet   "));
    // The rows fit the window at its usual size on a 1366 x 768 screen.
    window("Form24Diet3N")->resize(888, 499);
    QVERIFY(list->fontMetrics().horizontalAdvance(list->item(1)->text()) < list->width());

    click("Form24Diet3N", "cmdPrintGuidelines");
    QCOMPARE(ui.questions, QStringList{"IS YOUR PRINTER ON, WITH PAPER?"});
    QCOMPARE(QDir(dir.filePath("pdf")).entryList({"*.pdf"}).size(), 1);
    QVERIFY(window("Form24Diet3N")->isVisible());

    click("Form24Diet3N", "cmdContinue");
    expectShown("frm25Diet4", "SOME KEY DIET VITAMINS and HEALTH TARGETS");
    click("frm25Diet4", "cmdContinue");
    expectShown("Frm26Diet5", "SOME KEY DIET MINERALS and their HEALTH TARGETS");
    click("Frm26Diet5", "cmdContinue");
    QVERIFY(window("FormLifeDiet3")->isVisible());
    QVERIFY(!window("Frm26Diet5")->isVisible());
    QVERIFY(window("formDemoEntry")->isVisible());  // the tour comes back in the demo
    // The messages seen are only the one saying where the PDF went.
    QVERIFY2(ui.messages.size() <= 1, qPrintable(ui.messages.join("\n")));
  }
};

QTEST_MAIN(MealScreensGuiTest)
#include "meal_screens_gui_test.moc"
