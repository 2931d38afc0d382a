// The nutrient sort of the windowed program, offscreen, with the real
// widgets found by object name: opened from the diet-entry screen over the
// library, a nutrient button reorders the list, the diet's own foods are
// listed, and "Exit" leaves the diet entry as it was.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "gui_test_support.h"
#include "records/cp1252.h"
#include "ui/scripted_ui.h"
#include "views/nutrient_sort.h"

using namespace quorvel::gui_test;

class NutrientSortGuiTest : public QObject {
  Q_OBJECT

 private:
  static QStringList expected(const std::vector<quorvel::SortLine>& lines) {
    QStringList out;
    for (const quorvel::SortLine& line : lines) {
      out << QString::fromStdString(quorvel::cp1252ToUtf8(line.text));
    }
    return out;
  }

 private slots:
  void openedFromTheDietEntryAndSortedByAButton() {
    QTemporaryDir dir;
    quorvel::ui::ScriptedUi ui;
    const auto app = startApp(dir.filePath("data"), &ui);
    // The demo man with the typical US diet on the diet-entry screen.
    click("Formquorvel3start", "cmdStartDemo");
    click("formDemoEntry", "cmdContinue");
    widget<QListWidget>("Form8NameFind3", "listNames")->setCurrentRow(0);
    click("Form8NameFind3", "optComputeResults", Aim::OptionByClick);
    click("FormLifeDiet1", "optTypical", Aim::OptionByClick);
    QVERIFY(window("FormLifeDiet2")->isVisible());
    const quorvel::Session& session = app->session();
    const auto lines = session.Diet.DietLines;

    click("FormLifeDiet2", "cmdSeeFoodLibrary");
    QVERIFY(window("Frm24DietSort")->isVisible());
    QVERIFY(widget<QRadioButton>("Frm24DietSort", "optLibrary")->isChecked());
    QCOMPARE(items("Frm24DietSort", "lstSorted"),
             expected(quorvel::nutrientSortList(session, quorvel::kSortLibraryFoods,
                                                quorvel::kCaloriesMeasure)));

    click("Frm24DietSort", "cmdNutrient7");
    QCOMPARE(widget<QLabel>("Frm24DietSort", "lblHeading")->text(),
             QString(" Mg Sodium       Foods and Amounts"));
    // The list as sorted on calories, sorted again: foods of equal sodium
    // keep their calorie order, so only the order of the values is compared.
    QStringList sodium = items("Frm24DietSort", "lstSorted");
    QVERIFY(sodium.size() > 10);
    for (int i = 1; i < sodium.size(); ++i) {
      QVERIFY2(sodium[i - 1].left(7).toDouble() >= sodium[i].left(7).toDouble(),
               qPrintable(sodium[i]));
    }
    QStringList sodiumExpected = expected(
        quorvel::nutrientSortList(session, quorvel::kSortLibraryFoods, quorvel::kSodiumMeasure));
    sodium.sort();
    sodiumExpected.sort();
    QCOMPARE(sodium, sodiumExpected);

    click("Frm24DietSort", "optYourDiet", Aim::OptionByClick);
    QCOMPARE(window("Frm24DietSort")->windowTitle(),
             QString("Nutrient Amounts of Foods in Your Diet"));
    const QStringList diet = items("Frm24DietSort", "lstSorted");
    QVERIFY(!diet.isEmpty());
    QCOMPARE(diet, expected(quorvel::nutrientSortList(session, quorvel::kSortDietFoods,
                                                      quorvel::kSodiumMeasure)));

    click("Frm24DietSort", "cmdExit");
    QVERIFY(!window("Frm24DietSort")->isVisible());
    QVERIFY(window("FormLifeDiet2")->isVisible());
    QVERIFY(session.Diet.DietLines == lines);
  }
};

QTEST_MAIN(NutrientSortGuiTest)
#include "nutrient_sort_gui_test.moc"
