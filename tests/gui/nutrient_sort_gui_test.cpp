// The nutrient sort of the windowed program, offscreen, with the real
// widgets found by object name: opened from the diet-entry screen over the
// library, a nutrient button reorders the list, the diet's own foods are
// listed, and "Exit" leaves the diet entry as it was.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "records/cp1252.h"
#include "shell/data_folder.h"
#include "ui/scripted_ui.h"
#include "views/nutrient_sort.h"
#include "windows/quorvel_app.h"

using quorvel::ui::QuorvelApp;

class NutrientSortGuiTest : public QObject {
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
    QVERIFY2(button->isVisible() && button->isEnabled(), buttonName);
    // An option button takes a click on its circle or caption only, which
    // need not lie at the centre of a stretched button.
    if (qobject_cast<QRadioButton*>(button) != nullptr) {
      button->click();
    } else {
      QTest::mouseClick(button, Qt::LeftButton);
    }
  }

  static QStringList items(const char* windowName, const char* listName) {
    QStringList out;
    auto* list = widget<QListWidget>(windowName, listName);
    for (int i = 0; list != nullptr && i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }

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
    const std::filesystem::path folder = dir.filePath("data").toStdString();
    QVERIFY(quorvel::prepareDataFolder(folder, QUORVEL_TEST_SHARE_DIR).ok());
    quorvel::ui::ScriptedUi ui;
    QuorvelApp app(folder, &ui);
    app.start();
    // The demo man with the typical US diet on the diet-entry screen.
    click("Formquorvel3start", "cmdStartDemo");
    click("formDemoEntry", "cmdContinue");
    widget<QListWidget>("Form8NameFind3", "listNames")->setCurrentRow(0);
    click("Form8NameFind3", "optComputeResults");
    click("FormLifeDiet1", "optTypical");
    QVERIFY(window("FormLifeDiet2")->isVisible());
    const quorvel::Session& session = app.session();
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

    click("Frm24DietSort", "optYourDiet");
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
