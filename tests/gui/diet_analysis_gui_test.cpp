// The diet-analysis road of the windowed program, offscreen, with the real
// widgets: the average man's forecast with the typical diet, one food valued
// from the results, and the change read on the deficiency, nutrient and
// disease screens; the command line gives the same lines.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "gui_test_support.h"

using namespace quorvel::gui_test;

class DietAnalysisGuiTest : public QObject {
  Q_OBJECT

 private:
  static bool anyContains(const QStringList& rows, const QString& text) {
    return std::any_of(rows.begin(), rows.end(),
                       [&](const QString& r) { return r.contains(text); });
  }

 private slots:
  // The summary of actions, from the deficiency screen, printed: each size of
  // its heading, titles and lines comes back from the PDF.
  void theDietSummaryPrints() {
    QTemporaryDir dir;
    QuietUi ui(dir.filePath("pdf"));
    const auto app = startApp(dir.filePath("data"), &ui);
    demoManResultsWithTheTypicalDiet();
    clickVisible("Formquorvel3calc", "cmdDietAnalysis");
    clickVisible("Formdietanalysis", "cmdDietSummary");
    QVERIFY(window("Formdietsummary")->isVisible());
    QVERIFY(anyContains(items("Formdietsummary", "lstSummary"), "SATURATED FAT at "));
    clickVisible("Formdietsummary", "cmdPrintSummary");
    const QStringList pdfs = QDir(dir.filePath("pdf")).entryList({"*.pdf"});
    QCOMPARE(pdfs.size(), 1);
    QProcess pdftotext;
    pdftotext.start("pdftotext", {QDir(dir.filePath("pdf")).filePath(pdfs.first()), "-"});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString printed = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    QVERIFY2(printed.contains("Summary Diet Analysis of DEMO WEEKLY DIET No 1"),
             qPrintable(printed));
    QVERIFY(printed.contains("FOODS in THIS DIET for REDUCTION or ELIMINATION"));
    QVERIFY(printed.contains("USUAL QUORVEL RECOMMENDATIONS for DIETARY SUPPLEMENTS per DAY:"));
    QVERIFY(window("Formdietsummary")->isVisible());
    // The one message says where the report went.
    QCOMPARE(ui.messages.size(), 1);
    QVERIFY(ui.messages.first().startsWith("No printer is installed, so the report was saved as"));
  }

  void aValuedFoodIsSeenNutrientByNutrientAndDiseaseByDisease() {
    QTemporaryDir dir;
    QuietUi ui(dir.filePath("pdf"));
    const auto app = startApp(dir.filePath("data"), &ui);

    // The demo man, the typical US diet, the first forecast.
    demoManResultsWithTheTypicalDiet();
    QVERIFY(window("Formquorvel3calc")->isVisible());

    // "Diet Analysis" before any change: the potential of the diet alone.
    clickVisible("Formquorvel3calc", "cmdDietAnalysis");
    QVERIFY(window("Formdietanalysis")->isVisible());
    const QStringList before = items("Formdietanalysis", "lstDeficiencies");
    QVERIFY2(before.value(0).startsWith(" POTENTIAL WELL-DAYS for IMPROVING Original Diet were"),
             qPrintable(before.value(0)));
    QVERIFY(!widget<QPushButton>("Formdietanalysis", "cmdNutrientAnalysis")->isVisible());

    // "Diet Entry": one food more, two portions every day of the weekly diet.
    clickVisible("Formdietanalysis", "cmdDietEntry");
    QVERIFY(window("FormLifeDiet2")->isVisible());
    clickVisible("FormLifeDiet2", "cmdCategory4");
    auto* library = widget<QListWidget>("FormLifeDiet2", "lstFoodLibrary");
    const QPoint item = library->visualItemRect(library->item(3)).center();
    QTest::mouseClick(library->viewport(), Qt::LeftButton, {}, item);
    QTest::mouseDClick(library->viewport(), Qt::LeftButton, {}, item);
    QTest::keyClicks(widget<QLineEdit>("FormLifeDiet2", "txtPortion"), "2");
    QTest::keyClicks(widget<QLineEdit>("FormLifeDiet2", "txtTimesPerWeek"), "7");
    clickVisible("FormLifeDiet2", "cmdOK");
    const int food = app->session().Diet.SelectedFoodNumber;
    QVERIFY(food > 0);
    clickVisible("FormLifeDiet2", "cmdEntriesDone");
    clickVisible("FormLifeDiet3", "cmdCompute");
    QVERIFY(window("Formquorvel3calc")->isVisible());

    clickVisible("Formquorvel3calc", "cmdDietAnalysis");
    const QStringList deficiencies = items("Formdietanalysis", "lstDeficiencies");
    QVERIFY2(deficiencies.value(1).startsWith(" THIS DIET PLUS ") &&
                 deficiencies.value(1).contains(",14 port/wk is "),
             qPrintable(deficiencies.value(1)));
    QVERIFY(anyContains(deficiencies, "VIEW CHANGES in"));
    keepPicture("Formdietanalysis");

    clickVisible("Formdietanalysis", "cmdNutrientAnalysis");
    QVERIFY(window("FormNutrientAnalysis")->isVisible());
    const QStringList nutrients = items("FormNutrientAnalysis", "lstNutrientChanges");
    QCOMPARE(widget<QLabel>("FormNutrientAnalysis", "lblTitleLine")->text(),
             QString(" GAINS and LOSSES in WELL-DAYS by NUTRIENT from a FOOD CHANGE"));
    QVERIFY(anyContains(nutrients, " Well-Days Gain") || anyContains(nutrients, " Well-Days Loss"));
    keepPicture("FormNutrientAnalysis");

    clickVisible("FormNutrientAnalysis", "cmdDiseases");
    QVERIFY(window("FormDiseaseAnalysis")->isVisible());
    const QStringList diseases = items("FormDiseaseAnalysis", "lstDiseaseChanges");
    QVERIFY2(diseases.value(0).startsWith(" EFFECT OF A FOOD CHANGE on RISKS OF MAJOR DISEASES"),
             qPrintable(diseases.value(0)));
    QVERIFY(anyContains(diseases, " Heart Disease"));
    QVERIFY(!anyContains(diseases, "Breast"));
    keepPicture("FormDiseaseAnalysis");
    QVERIFY2(ui.messages.isEmpty(), qPrintable(ui.messages.join("\n")));

    // The command line values the same food the same way, line for line.
    const auto cliLines = [&](const char* view) {
      const CliRun run = runCli({"forecast", "--demo", "man", "--compare-food",
                                 QString::number(food), "--portions", "2", "--view", view},
                                dir.filePath("data"));
      return QString::fromUtf8(run.out).split('\n');
    };
    const auto endsWith = [](const QStringList& all, const QStringList& tail) {
      return all.size() >= tail.size() && all.mid(all.size() - tail.size()) == tail;
    };
    QStringList printed = cliLines("deficiencies");
    printed.removeLast();  // the output's last newline
    QVERIFY2(endsWith(printed, deficiencies), qPrintable(printed.join("\n")));
    printed = cliLines("disease-analysis");
    printed.removeLast();
    QVERIFY2(endsWith(printed, diseases), qPrintable(printed.join("\n")));
  }
};

QTEST_MAIN(DietAnalysisGuiTest)
#include "diet_analysis_gui_test.moc"
