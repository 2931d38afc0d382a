// The diet road of the windowed program, offscreen: real widgets found by
// object name and clicked as a person would, and the printed diet read back
// from the PDF that is made when no printer is installed.
#include <QApplication>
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
#include "records/record_file.h"
#include "records/user_record.h"
#include "shell/data_folder.h"
#include "records/file_names.h"
#include "windows/qt_ui.h"
#include "windows/quorvel_app.h"

using quorvel::ui::QuorvelApp;

namespace {

// The Qt adapter with its boxes answered here: messages are recorded, every
// question is answered No, and print jobs become PDF files in `pdfFolder`.
class QuietUi : public quorvel::ui::QtUi {
 public:
  using QtUi::QtUi;
  void message(std::string_view text, std::string_view) override {
    messages << QString::fromStdString(std::string(text));
  }
  bool askYesNo(std::string_view, std::string_view) override { return false; }
  std::optional<int> askPrintCopies() override { return 1; }
  QStringList messages;
};

}  // namespace

class DietGuiTest : public QObject {
  Q_OBJECT

 private:
  static QWidget* window(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == name) return w;
    }
    return nullptr;
  }

  template <typename T>
  static T* widget(const char* windowName, const char* name) {
    QWidget* w = window(windowName);
    return w == nullptr ? nullptr : w->findChild<T*>(name);
  }

  static void click(const char* windowName, const char* buttonName) {
    auto* button = widget<QAbstractButton>(windowName, buttonName);
    QVERIFY2(button != nullptr, buttonName);
    QVERIFY2(button->isVisible(), buttonName);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // Start -> demo -> the average man -> "Compute Results from Data Entered "
  // -> "Assume Typical US Diet" -> "Continue Demo": the check screen.
  void reachTheCheckScreen() {
    click("Formquorvel3start", "cmdStartDemo");
    click("formDemoEntry", "cmdContinue");
    widget<QListWidget>("Form8NameFind3", "listNames")->setCurrentRow(0);
    click("Form8NameFind3", "optComputeResults");
    QVERIFY(window("FormLifeDiet1")->isVisible());
    auto* typical = widget<QRadioButton>("FormLifeDiet1", "optTypical");
    QCOMPARE(typical->text(), QString("Assume Typical US Diet   (Best for first use of Demo)"));
    click("FormLifeDiet1", "optTypical");
    QVERIFY(window("FormLifeDiet2")->isVisible());
    QVERIFY(widget<QListWidget>("FormLifeDiet2", "lstDiet")->count() > 0);  // breakfast
    QCOMPARE(widget<QPushButton>("FormLifeDiet2", "cmdEntriesDone")->text(),
             QString("Continue Demo"));
    click("FormLifeDiet2", "cmdEntriesDone");
    QVERIFY(window("FormLifeDiet3")->isVisible());
  }

  // One person with activity entered, so "Compute Results from Data Entered " is open.
  static void writeOnePerson(const std::filesystem::path& folder) {
    quorvel::UserRecord user;
    user.slotInUse = 1;
    user.firstName.assign("Ann");
    user.lastName.assign("Lee");
    user.sexCode.assign("F");
    user.ageNow = 45;
    user.heightIn = 65;
    user.weightLb = 140;
    user.occupationalCalories = 400;
    const quorvel::UserRecordBytes bytes = quorvel::encodeUserRecord(user);
    const quorvel::RecordFile file(folder / std::string(quorvel::kLifeUserFile), bytes.size());
    if (!file.rewrite({quorvel::RecordBytes(bytes.begin(), bytes.end())}).ok()) qFatal("user file");
  }

  std::unique_ptr<QuorvelApp> startApp(const QTemporaryDir& dir, QuietUi& ui,
                                       bool withPerson = false) {
    const std::filesystem::path folder = dir.filePath("data").toStdString();
    const auto status = quorvel::prepareDataFolder(folder, QUORVEL_TEST_SHARE_DIR);
    if (!status.ok()) qFatal("%s", status.message().c_str());
    if (withPerson) writeOnePerson(folder);
    auto app = std::make_unique<QuorvelApp>(folder, &ui);
    app->start();
    return app;
  }

 private slots:
  // A person's daily diet entered with the real widgets: a category, a food
  // double-clicked, its portions typed, OK; one food removed again; then the
  // compute button saves the diet and the results open.
  void aPersonEntersADietWithTheWidgets() {
    QTemporaryDir dir;
    QuietUi ui(dir.filePath("pdf"));
    auto app = startApp(dir, ui, true);
    click("Formquorvel3start", "cmdStartProgram");
    widget<QListWidget>("Form8NameFind3", "listNames")->setCurrentRow(0);
    click("Form8NameFind3", "optComputeResults");
    click("FormLifeDiet1", "optDaily");
    QVERIFY(window("FormLifeDiet2")->isVisible());
    auto* library = widget<QListWidget>("FormLifeDiet2", "lstFoodLibrary");
    auto* diet = widget<QListWidget>("FormLifeDiet2", "lstDiet");
    for (const char* category : {"cmdCategory2", "cmdCategory4"}) {
      click("FormLifeDiet2", category);
      const QPoint item = library->visualItemRect(library->item(2)).center();
      QTest::mouseClick(library->viewport(), Qt::LeftButton, {}, item);   // a double click
      QTest::mouseDClick(library->viewport(), Qt::LeftButton, {}, item);  // follows a press
      auto* portion = widget<QLineEdit>("FormLifeDiet2", "txtPortion");
      QVERIFY(portion->isEnabled());
      QTest::keyClicks(portion, "2");
      click("FormLifeDiet2", "cmdOK");
    }
    QCOMPARE(diet->count(), 2);
    QVERIFY(diet->item(0)->text().endsWith(" 2"));
    const int twoFoods = widget<QLineEdit>("FormLifeDiet2", "txtDietCalories")->text().toInt();
    QVERIFY(twoFoods > 0);
    diet->setCurrentRow(0);
    click("FormLifeDiet2", "cmdRemoveFood");
    QCOMPARE(diet->count(), 1);
    QVERIFY(widget<QLineEdit>("FormLifeDiet2", "txtDietCalories")->text().toInt() < twoFoods);
    click("FormLifeDiet2", "cmdEntriesDone");  // few calories: "No" goes on anyway
    QVERIFY(window("FormLifeDiet3")->isVisible());
    click("FormLifeDiet3", "cmdCompute");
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
    auto app = startApp(dir, ui);
    reachTheCheckScreen();
    const int calories = widget<QLineEdit>("FormLifeDiet3", "txtDietCalories")->text().toInt();
    QVERIFY2(calories > 1900 && calories < 2500, qPrintable(QString::number(calories)));
    click("FormLifeDiet3", "cmdCompute");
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
    auto app = startApp(dir, ui);
    reachTheCheckScreen();
    click("FormLifeDiet3", "cmdPrintDiet");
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
    auto app = startApp(dir, ui, true);
    click("Formquorvel3start", "cmdStartProgram");
    widget<QListWidget>("Form8NameFind3", "listNames")->setCurrentRow(0);
    click("Form8NameFind3", "optComputeResults");
    // The short caption leaves the middle of the option outside its text: click() it.
    widget<QRadioButton>("FormLifeDiet1", "optTypical")->click();
    click("FormLifeDiet2", "cmdEntriesDone");
    QVERIFY(window("FormLifeDiet3")->isVisible());
    click("FormLifeDiet3", "cmdRecordWeight");
    QVERIFY(window("Frm31Weight2")->isVisible());
    QVERIFY(!window("FormLifeDiet3")->isVisible());
    auto* add = widget<QPushButton>("Frm31Weight2", "cmdAdd");
    QVERIFY(!add->isEnabled());
    QTest::keyClicks(widget<QLineEdit>("Frm31Weight2", "txtWeight"), "182");
    QTest::keyClicks(widget<QLineEdit>("Frm31Weight2", "txtNote"), "First week");
    QVERIFY(add->isEnabled());
    click("Frm31Weight2", "cmdAdd");
    auto* list = widget<QListWidget>("Frm31Weight2", "lstEntries");
    QCOMPARE(list->count(), 1);
    const QString line = list->item(0)->text();
    QVERIFY2(line.contains("  182   ") && line.endsWith("   First week"), qPrintable(line));
    QVERIFY2(ui.messages.isEmpty(), qPrintable(ui.messages.join("\n")));
    click("Frm31Weight2", "cmdReturn");
    QVERIFY(window("FormLifeDiet3")->isVisible());
    QVERIFY(!window("Frm31Weight2")->isVisible());
  }
};

QTEST_MAIN(DietGuiTest)
#include "diet_gui_test.moc"
