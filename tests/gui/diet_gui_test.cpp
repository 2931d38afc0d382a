// The diet road of the windowed program, offscreen: real widgets found by
// object name and clicked as a person would, and the printed diet read back
// from the PDF that is made when no printer is installed.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "diet/diet_file.h"
#include "diet/stored_diets.h"
#include "gui_test_support.h"

using namespace quorvel::gui_test;

class DietGuiTest : public QObject {
  Q_OBJECT

 private:
  // Start -> demo -> the average man -> "Compute Results from Data Entered "
  // -> "Assume Typical US Diet" -> "Continue Demo": the check screen.
  void reachTheCheckScreen() {
    clickVisible("Formquorvel3start", "cmdStartDemo");
    clickVisible("formDemoEntry", "cmdContinue");
    widget<QListWidget>("Form8NameFind3", "listNames")->setCurrentRow(0);
    clickVisible("Form8NameFind3", "optComputeResults");
    QVERIFY(window("FormLifeDiet1")->isVisible());
    auto* typical = widget<QRadioButton>("FormLifeDiet1", "optTypical");
    QCOMPARE(typical->text(), QString("Assume Typical US Diet   (Best for first use of Demo)"));
    clickVisible("FormLifeDiet1", "optTypical");
    QVERIFY(window("FormLifeDiet2")->isVisible());
    QVERIFY(widget<QListWidget>("FormLifeDiet2", "lstDiet")->count() > 0);  // breakfast
    QCOMPARE(widget<QPushButton>("FormLifeDiet2", "cmdEntriesDone")->text(),
             QString("Continue Demo"));
    clickVisible("FormLifeDiet2", "cmdEntriesDone");
    QVERIFY(window("FormLifeDiet3")->isVisible());
  }

 private slots:
  // A person's daily diet entered with the real widgets: a category, a food
  // double-clicked, its portions typed, OK; one food removed again; then the
  // compute button saves the diet and the results open.
  void aPersonEntersADietWithTheWidgets() {
    QTemporaryDir dir;
    QuietUi ui(dir.filePath("pdf"));
    auto app = startApp(dir.filePath("data"), &ui, Users::OnePerson);
    clickVisible("Formquorvel3start", "cmdStartProgram");
    widget<QListWidget>("Form8NameFind3", "listNames")->setCurrentRow(0);
    clickVisible("Form8NameFind3", "optComputeResults");
    clickVisible("FormLifeDiet1", "optDaily");
    QVERIFY(window("FormLifeDiet2")->isVisible());
    auto* library = widget<QListWidget>("FormLifeDiet2", "lstFoodLibrary");
    auto* diet = widget<QListWidget>("FormLifeDiet2", "lstDiet");
    for (const char* category : {"cmdCategory2", "cmdCategory4"}) {
      clickVisible("FormLifeDiet2", category);
      const QPoint item = library->visualItemRect(library->item(2)).center();
      QTest::mouseClick(library->viewport(), Qt::LeftButton, {}, item);   // a double click
      QTest::mouseDClick(library->viewport(), Qt::LeftButton, {}, item);  // follows a press
      auto* portion = widget<QLineEdit>("FormLifeDiet2", "txtPortion");
      QVERIFY(portion->isEnabled());
      QTest::keyClicks(portion, "2");
      clickVisible("FormLifeDiet2", "cmdOK");
    }
    QCOMPARE(diet->count(), 2);
    QVERIFY(diet->item(0)->text().endsWith(" 2"));
    const int twoFoods = widget<QLineEdit>("FormLifeDiet2", "txtDietCalories")->text().toInt();
    QVERIFY(twoFoods > 0);
    diet->setCurrentRow(0);
    clickVisible("FormLifeDiet2", "cmdRemoveFood");
    QCOMPARE(diet->count(), 1);
    QVERIFY(widget<QLineEdit>("FormLifeDiet2", "txtDietCalories")->text().toInt() < twoFoods);
    clickVisible("FormLifeDiet2", "cmdEntriesDone");  // few calories: "No" goes on anyway
    QVERIFY(window("FormLifeDiet3")->isVisible());
    clickVisible("FormLifeDiet3", "cmdCompute");
    QVERIFY(window("Formquorvel3calc")->isVisible());
    QVERIFY(widget<QLabel>("Formquorvel3calc", "lblTitleLine")
                ->text()
                .endsWith("with DAILY DIET No 1"));
    std::vector<quorvel::DietLine> saved;
    QVERIFY(
        quorvel::readDietLines(quorvel::userDietFile(dir.filePath("data").toStdString(), 1), saved)
            .ok());
    QCOMPARE(saved.size(), std::size_t{1});
    QCOMPARE(saved[0].portions, 2.0f);
  }

  void demoRoadEndsInWellDays() {
    QTemporaryDir dir;
    QuietUi ui(dir.filePath("pdf"));
    auto app = startApp(dir.filePath("data"), &ui);
    reachTheCheckScreen();
    const int calories = widget<QLineEdit>("FormLifeDiet3", "txtDietCalories")->text().toInt();
    QVERIFY2(calories > 1900 && calories < 2500, qPrintable(QString::number(calories)));
    clickVisible("FormLifeDiet3", "cmdCompute");
    QWidget* results = window("Formquorvel3calc");
    QVERIFY(results != nullptr && results->isVisible());
    const QString wellDays = widget<QLabel>("Formquorvel3calc", "lblWellDaysNow")->text();
    QVERIFY2(wellDays.contains("Well-Days"), qPrintable(wellDays));
    QVERIFY(widget<QLabel>("Formquorvel3calc", "lblTitleLine")
                ->text()
                .endsWith("with DEMO WEEKLY DIET No 1"));
    QVERIFY2(ui.messages.isEmpty(), qPrintable(ui.messages.join("\n")));
  }

  void printedDietReadsBackFromThePdf() {
    QTemporaryDir dir;
    QuietUi ui(dir.filePath("pdf"));
    auto app = startApp(dir.filePath("data"), &ui);
    reachTheCheckScreen();
    clickVisible("FormLifeDiet3", "cmdPrintDiet");
    const QStringList pdfs = QDir(dir.filePath("pdf")).entryList({"*.pdf"});
    QCOMPARE(pdfs.size(), 1);
    QProcess pdftotext;
    pdftotext.start("pdftotext",
                    {"-layout", QDir(dir.filePath("pdf")).filePath(pdfs.first()), "-"});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // Every printed line comes back, blanks aside.
    const auto squeeze = [](QString line) { return line.simplified(); };
    const QString printed = squeeze(text);
    for (const std::string& line : quorvel::dietPrintLines(app->session())) {
      QVERIFY2(printed.contains(squeeze(QString::fromStdString(line))), line.c_str());
    }
    QVERIFY(printed.contains("For Demo Weekly Diet No 1"));
    QVERIFY(printed.contains("FOR BREAKFAST"));
    QVERIFY(printed.contains("Diet Calories="));
  }

  // From the check screen a person records a weight: the button opens the
  // record, typing a weight makes "Add to Record" available, the entry is
  // listed, and "Return to Previous" leads back.
  void aPersonRecordsAWeightFromTheCheckScreen() {
    QTemporaryDir dir;
    QuietUi ui(dir.filePath("pdf"));
    auto app = startApp(dir.filePath("data"), &ui, Users::OnePerson);
    clickVisible("Formquorvel3start", "cmdStartProgram");
    widget<QListWidget>("Form8NameFind3", "listNames")->setCurrentRow(0);
    clickVisible("Form8NameFind3", "optComputeResults");
    // The short caption leaves the middle of the option outside its text: click() it.
    widget<QRadioButton>("FormLifeDiet1", "optTypical")->click();
    clickVisible("FormLifeDiet2", "cmdEntriesDone");
    QVERIFY(window("FormLifeDiet3")->isVisible());
    clickVisible("FormLifeDiet3", "cmdRecordWeight");
    QVERIFY(window("Frm31Weight2")->isVisible());
    QVERIFY(!window("FormLifeDiet3")->isVisible());
    auto* add = widget<QPushButton>("Frm31Weight2", "cmdAdd");
    QVERIFY(!add->isEnabled());
    QTest::keyClicks(widget<QLineEdit>("Frm31Weight2", "txtWeight"), "182");
    QTest::keyClicks(widget<QLineEdit>("Frm31Weight2", "txtNote"), "First week");
    QVERIFY(add->isEnabled());
    clickVisible("Frm31Weight2", "cmdAdd");
    auto* list = widget<QListWidget>("Frm31Weight2", "lstEntries");
    QCOMPARE(list->count(), 1);
    const QString line = list->item(0)->text();
    QVERIFY2(line.contains("  182   ") && line.endsWith("   First week"), qPrintable(line));
    QVERIFY2(ui.messages.isEmpty(), qPrintable(ui.messages.join("\n")));
    clickVisible("Frm31Weight2", "cmdReturn");
    QVERIFY(window("FormLifeDiet3")->isVisible());
    QVERIFY(!window("Frm31Weight2")->isVisible());
  }
};

QTEST_MAIN(DietGuiTest)
#include "diet_gui_test.moc"
