// The food library from the diet-entry screen of the windowed program,
// offscreen, with the real widgets found by object name: a person adds a
// food of her own, builds a recipe of it and a library food, saves the
// recipe and enters it in her diet.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "diet/food_library.h"
#include "gui_test_support.h"
#include "records/vb_number.h"

using namespace quorvel::gui_test;

class FoodGuiTest : public QObject {
  Q_OBJECT

 private:
  static void type(const char* windowName, const char* boxName, const QString& text) {
    auto* box = widget<QLineEdit>(windowName, boxName);
    QVERIFY2(box != nullptr && box->isVisible(), boxName);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
  }

  // On the diet-entry screen: category `category`, its row `row`, the arrow
  // button, the portions and "OK".
  static void pickFood(const char* category, int row, const QString& portions) {
    click("FormLifeDiet2", category);
    auto* library = widget<QListWidget>("FormLifeDiet2", "lstFoodLibrary");
    QVERIFY(row < library->count());
    library->setCurrentRow(row);
    click("FormLifeDiet2", "cmdAddFood");
    type("FormLifeDiet2", "txtPortion", portions);
    click("FormLifeDiet2", "cmdOK");
  }

 private slots:
  void aPersonAddsAFoodBuildsARecipeAndEntersIt() {
    QTemporaryDir dir;
    QuietUi ui(dir.filePath("pdf"), QuietUi::Yes);
    const std::filesystem::path folder = dir.filePath("data").toStdString();
    const auto app = startApp(dir.filePath("data"), &ui, Users::OnePerson);
    click("Formquorvel3start", "cmdStartProgram");
    widget<QListWidget>("Form8NameFind3", "listNames")->setCurrentRow(0);
    click("Form8NameFind3", "optComputeResults");
    click("FormLifeDiet1", "optDaily");
    QVERIFY(window("FormLifeDiet2")->isVisible());
    const int shipped = app->session().Food.FoodCount;

    // Her own food, a calcium figure typed as a percent of the requirement.
    click("FormLifeDiet2", "cmdAddFoodToLibrary");
    QVERIFY(window("Frm23AddFood")->isVisible());
    QCOMPARE(window("Frm23AddFood")->windowTitle(),
             QString("Add your Favorite Foods to the Diet Library"));
    type("Frm23AddFood", "txtFoodName", "OAT CAKE");
    type("Frm23AddFood", "txtPortion", "1 PIECE");
    type("Frm23AddFood", "txtCalories", "180");
    type("Frm23AddFood", "txtCalciumPct", "50");
    keepPicture("Frm23AddFood");
    QCOMPARE(widget<QLineEdit>("Frm23AddFood", "txtCalcium")->text(), QString("500"));
    click("Frm23AddFood", "cmdSaveFoodValues");
    QCOMPARE(ui.questions.size(), 1);
    QVERIFY(!window("Frm23AddFood")->isVisible());
    QCOMPARE(app->session().Food.FoodCount, shipped + 1);

    // A recipe of 2 oat cakes and 1 portion of the first fruit, for 2 servings.
    click("FormLifeDiet2", "cmdRecipe");
    QVERIFY(window("Frmrecipe")->isVisible());
    QVERIFY(!window("FormLifeDiet2")->isVisible());
    type("Frmrecipe", "txtServings", "2");
    click("Frmrecipe", "cmdSelectFood");
    QVERIFY(window("FormLifeDiet2")->isVisible());
    const int ownRow = shipped + 1 - quorvel::kAddedFoodsFirst;
    pickFood("cmdCategory11", ownRow, "2");
    QVERIFY(window("Frmrecipe")->isVisible());
    QCOMPARE(widget<QPushButton>("Frmrecipe", "cmdSelectFood")->text(),
             QString("Click to Add Another Food to Recipe"));
    click("Frmrecipe", "cmdSelectFood");
    pickFood("cmdCategory1", 0, "1");
    QVERIFY(window("Frmrecipe")->isVisible());
    auto* ingredients = widget<QListWidget>("Frmrecipe", "lstIngredients");
    QCOMPARE(ingredients->count(), 2);
    QCOMPARE(ingredients->item(0)->text(), QString("OAT CAKE 2"));
    type("Frmrecipe", "txtRecipeName", "OAT BREAKFAST");
    click("Frmrecipe", "cmdSaveRecipe");
    QVERIFY2(ui.messages.isEmpty(), qPrintable(ui.messages.join("\n")));
    QVERIFY(window("FormLifeDiet2")->isVisible());
    QVERIFY(!window("Frmrecipe")->isVisible());
    const int recipe = shipped + 2;
    QCOMPARE(app->session().Food.FoodCount, recipe);
    const int fruit = app->session().Food.FoodTable[1].calories;
    const int serving = app->session().Food.FoodTable[static_cast<std::size_t>(recipe)].calories;
    QCOMPARE(serving, int(quorvel::roundHalfEven(180 + fruit / 2.0)));

    // The recipe in her diet, one line.
    click("FormLifeDiet2", "cmdCategory11");
    auto* library = widget<QListWidget>("FormLifeDiet2", "lstFoodLibrary");
    QCOMPARE(library->item(library->count() - 1)->text(), QString("OAT BREAKFAST 1 Serving"));
    pickFood("cmdCategory11", library->count() - 1, "1");
    QCOMPARE(widget<QListWidget>("FormLifeDiet2", "lstDiet")->count(), 1);
    QCOMPARE(app->session().Diet.DietLines.at(0).foodNumber, recipe);
    QCOMPARE(widget<QLineEdit>("FormLifeDiet2", "txtDietCalories")->text().toInt(), serving);

    // Both foods are in the household's copy, after the shipped ones.
    quorvel::FoodLibrary reread;
    QVERIFY(quorvel::loadHouseholdFoodLibrary(folder, QUORVEL_TEST_SHARE_DIR, reread).ok());
    QCOMPARE(reread.FoodCount, recipe);
    QCOMPARE(QString::fromStdString(
                 reread.FoodTable[static_cast<std::size_t>(recipe)].portion.trimmed()),
             QString("1 Serving"));
    QCOMPARE(reread.FoodTable[static_cast<std::size_t>(recipe) - 1].calciumMg, 500.0f);
  }
};

QTEST_MAIN(FoodGuiTest)
#include "food_gui_test.moc"
