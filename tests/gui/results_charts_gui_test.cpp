// The results screen's charts and report with the real widgets: the demo man's
// curves, bars and PDF hold the forecast's figures as quorvel-cli gives them.
#include <QChart>
#include <QChartView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineSeries>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "gui_test_support.h"

namespace quorvel::gui_test {

namespace {

// The age at which a curve falls through `level`, between its points.
double crossing(const QLineSeries& series, double level) {
  const QList<QPointF> points = series.points();
  for (qsizetype i = 1; i < points.size(); ++i) {
    const QPointF a = points[i - 1];
    const QPointF b = points[i];
    if (a.y() >= level && b.y() < level) {
      return a.x() + (a.y() - level) / (a.y() - b.y()) * (b.x() - a.x());
    }
  }
  return -1;
}

// The text of a PDF file, by pdftotext; empty when it cannot be read.
QString pdfText(const QString& path) {
  QProcess process;
  process.start("pdftotext", {"-layout", path, "-"});
  if (!process.waitForFinished(-1)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The program beside quorvel-cli in the build.
QString programPath() {
  return QFileInfo(QUORVEL_CLI_PATH).dir().filePath("quorvel");
}

}  // namespace

class ResultsChartsGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void chartsHoldTheForecastAndTheReportKeepsIt();
  void theReportWithoutAWindow();
};

void ResultsChartsGuiTest::chartsHoldTheForecastAndTheReportKeepsIt() {
  QTemporaryDir folder;
  QuietUi ui(folder.filePath("pdf"));
  auto app = startApp(folder.path(), &ui);
  demoManResultsWithTheTypicalDiet();
  const QString results = "Formquorvel3calc";
  QVERIFY(window(results)->isVisible());

  const CliRun cli = runCli({"forecast", "--demo", "man", "--format", "json"}, folder.path());
  QCOMPARE(cli.exitCode, 0);
  const QJsonObject json = QJsonDocument::fromJson(cli.out).object();

  auto* tabs = widget<QTabWidget>(results, "tabResults");
  QVERIFY(tabs != nullptr);
  QCOMPARE(tabs->currentIndex(), 0);  // the list comes first, as always
  auto* survival = widget<QChartView>(results, "chartSurvival");
  QVERIFY(survival != nullptr && survival->chart() != nullptr);
  const QList<QAbstractSeries*> curves = survival->chart()->series();
  QCOMPARE(curves.size(), 3);
  auto* yours = qobject_cast<QLineSeries*>(curves[0]);
  auto* good = qobject_cast<QLineSeries*>(curves[1]);
  QVERIFY(yours != nullptr && good != nullptr);
  QVERIFY(qAbs(crossing(*yours, 50) - json["medianDeathAge"].toDouble()) < 0.01);
  QVERIFY(qAbs(crossing(*good, 50) - json["medianDeathAgeGood"].toDouble()) < 0.01);
  for (int tab = 1; tab < tabs->count(); ++tab) {
    tabs->setCurrentIndex(tab);
    keepPicture(results, QString::number(tab));
  }
  auto* risks = widget<QChartView>(results, "chartRisks");
  QCOMPARE(risks->chart()->series().size(), 1);  // one bar series: now and good as its sets

  tabs->setCurrentIndex(0);
  keepPicture(results, "-main");
  click(results, "cmdListAll");
  keepPicture(results, "-all");
  click(results, "cmdListAll");

  // "Save Report" writes the PDF where the dialog says.
  const QString pdf = folder.filePath("kept.pdf");
  ui.savePath = pdf.toStdString();
  click(results, "cmdSaveReport");
  const QString text = pdfText(pdf);
  QVERIFY2(text.contains("Quorvel health forecast for Average US man of 50"), qPrintable(text));
  // The Well-Days line as the window shows it (blanks aside: the PDF's text is laid out again).
  const QString wellDays = widget<QLabel>(results, "lblWellDaysNow")->text().simplified();
  QVERIFY2(text.simplified().contains(wellDays.left(80)), qPrintable(wellDays));
  QVERIFY(text.contains("The changes that would add the most Well-Days"));
  QCOMPARE(ui.messages.last(), "The report was saved as " + pdf);
}

void ResultsChartsGuiTest::theReportWithoutAWindow() {
  QTemporaryDir folder;
  const QString pdf = folder.filePath("woman.pdf");
  QProcess program;
  program.start(programPath(),
                {"--report", pdf, "--demo", "woman", "--age", "65", "--data-dir", folder.path()});
  QVERIFY(program.waitForFinished(-1));
  QCOMPARE(program.exitCode(), 0);
  const QString text = pdfText(pdf);
  QVERIFY2(text.contains("Average US woman of 65"), qPrintable(text));
  QVERIFY(text.contains("Main results"));

  // Who to report on must be given; nothing is written then.
  QProcess refused;
  refused.start(programPath(), {"--report", folder.filePath("none.pdf")});
  QVERIFY(refused.waitForFinished(-1));
  QVERIFY(refused.exitCode() != 0);
  QVERIFY(!QFile::exists(folder.filePath("none.pdf")));
}

}  // namespace quorvel::gui_test

QTEST_MAIN(quorvel::gui_test::ResultsChartsGuiTest)
#include "results_charts_gui_test.moc"
