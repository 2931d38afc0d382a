// The single-nutrient views of the windowed program, offscreen, with the real
// widgets: every nutrient button of the diet analysis opens its view, a view's
// sort button opens the nutrient sort and "Exit" comes back to that view, and
// "Return to Diet Analysis" goes back; the command line prints the same lines.
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "gui_test_support.h"

using namespace quorvel::gui_test;

class NutrientViewsGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void everyNutrientButtonOpensItsViewAndComesBack() {
    QTemporaryDir dir;
    QuietUi ui(dir.filePath("pdf"));
    const auto app = startApp(dir.filePath("data"), &ui);
    demoManResultsWithTheTypicalDiet();
    clickVisible("Formquorvel3calc", "cmdDietAnalysis");

    struct Road {
      const char* button;  // on the diet analysis
      const char* view;    // the window it opens
      const char* list;
    };
    const Road roads[] = {
        {"cmdAntioxidants", "FormAntioxidant", "lstNutrient"},
        {"cmdCalcium", "Formcalcmagn", "lstNutrient"},
        {"cmdMagnesium", "Formcalcmagn", "lstNutrient"},
        {"cmdCholesterol", "Formcholesterol", "lstCholesterol"},
        {"cmdFiber", "Formcholesterol", "lstCholesterol"},
        {"cmdSatFat", "Formcholesterol", "lstCholesterol"},
        {"cmdTransFat", "Formcholesterol", "lstCholesterol"},
        {"cmdFolicAcid", "Formfolic", "lstNutrient"},
        {"cmdGlycemic", "Formglycemic", "lstNutrient"},
        {"cmdLutein", "formlycopene", "lstNutrient"},
        {"cmdLycopene", "formlycopene", "lstNutrient"},
        {"cmdOmega3", "formomega3", "lstNutrient"},
        {"cmdPotassium", "Formpotsod", "lstNutrient"},
        {"cmdSodium", "Formpotsod", "lstNutrient"},
        {"cmdBodyWeight", "Formdietweight", "lstNutrient"},
    };
    for (const Road& road : roads) {
      QVERIFY2(window("Formdietanalysis")->isVisible(), road.button);
      clickVisible("Formdietanalysis", road.button);
      QVERIFY2(window(road.view)->isVisible(), road.view);
      QVERIFY2(!window("Formdietanalysis")->isVisible(), road.button);
      QVERIFY2(items(road.view, road.list).size() > 3, road.view);
      keepPicture(road.view);
      clickVisible(road.view, "cmdReturnToDietAnalysis");
      QVERIFY2(!window(road.view)->isVisible(), road.view);
    }
    QVERIFY(window("Formdietanalysis")->isVisible());

    // A view's sort, and back to the same view.
    clickVisible("Formdietanalysis", "cmdSodium");
    const QStringList sodium = items("Formpotsod", "lstNutrient");
    clickVisible("Formpotsod", "cmdSortDiet1");
    QVERIFY(window("Frm24DietSort")->isVisible());
    QVERIFY(items("Frm24DietSort", "lstSorted").value(0).contains("BREAD WHITE"));
    clickVisible("Frm24DietSort", "cmdExit");
    QVERIFY(!window("Frm24DietSort")->isVisible());
    QVERIFY(window("Formpotsod")->isVisible());
    QCOMPARE(items("Formpotsod", "lstNutrient"), sodium);
    QVERIFY2(ui.messages.isEmpty(), qPrintable(ui.messages.join("\n")));

    // The command line prints the same lines.
    for (const auto& [name, view, list] :
         {std::tuple{"nutrient:sodium", "Formpotsod", "lstNutrient"},
          std::tuple{"nutrient:cholesterol", "Formcholesterol", "lstCholesterol"}}) {
      const CliRun run =
          runCli({"forecast", "--demo", "man", "--view", name}, dir.filePath("data"));
      QCOMPARE(run.exitCode, 0);
      QStringList printed = QString::fromUtf8(run.out).split('\n');
      printed.removeLast();  // the output's last newline
      const QStringList shown = items(view, list);
      QVERIFY2(printed.mid(printed.size() - shown.size()) == shown, qPrintable(printed.join("\n")));
    }
  }
};

QTEST_MAIN(NutrientViewsGuiTest)
#include "nutrient_views_gui_test.moc"
