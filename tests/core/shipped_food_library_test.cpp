// Checks of the food library the program ships: the binary dietrand2 the build
// makes and the readable table it is made from.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "data/tools/csv_reader.h"
#include "diet/food_library.h"
#include "records/food_record_format.h"

namespace quorvel {
namespace {

class ShippedFoodLibrary : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    library_ = new FoodLibrary;
    ASSERT_TRUE(loadFoodLibrary(QUORVEL_TEST_SHARE_DIR, *library_).ok());
    table_ = new data::CsvTable;
    ASSERT_TRUE(data::readCsvFile(QUORVEL_SOURCE_DIR "/data/food_library.csv", *table_).ok());
  }
  static void TearDownTestSuite() {
    delete library_;
    delete table_;
  }

  const FoodRecord& food(int record) const { return library_->FoodTable.at(record); }

  // Informational columns of the table (alcoholG, sugarG) by record number.
  double column(int record, const std::string& name) const {
    const auto& header = table_->header;
    const std::size_t c = std::find(header.begin(), header.end(), name) - header.begin();
    for (const data::CsvRow& row : table_->rows) {
      if (std::stoi(row[0]) == record) return std::stod(row[c]);
    }
    ADD_FAILURE() << "no row for record " << record;
    return 0;
  }

  static FoodLibrary* library_;
  static data::CsvTable* table_;
};

FoodLibrary* ShippedFoodLibrary::library_ = nullptr;
data::CsvTable* ShippedFoodLibrary::table_ = nullptr;

TEST_F(ShippedFoodLibrary, CategoriesHoldNamedFoodsAndGapsAreBlank) {
  ASSERT_GE(library_->FoodCount, 379);
  for (int record = 1; record <= library_->FoodCount; ++record) {
    const bool named = !food(record).foodName.trimmed().empty();
    if (categoryOfRecord(record, library_->FoodCount)) {
      EXPECT_TRUE(named) << "record " << record << " in a category has no food";
    } else {
      EXPECT_EQ(food(record), BlankFood) << "gap record " << record << " is not blank";
    }
  }
}

TEST_F(ShippedFoodLibrary, FixedRoleRecordsAreTheRightKindsOfFood) {
  for (int record : {292, 293, 294, 301}) {
    EXPECT_GT(column(record, "alcoholG"), 5) << "alcoholic drink " << record;
  }
  for (int record : {288, 290, 295}) {  // about 7 teaspoons (28 g) of sugar
    EXPECT_NEAR(column(record, "sugarG"), 28, 8) << "sugared drink " << record;
  }
  for (int record : {8, 319, 320, 337, 379}) {  // about 3 teaspoons (12 g) of sugar
    EXPECT_NEAR(column(record, "sugarG"), 12, 5) << "sweet " << record;
  }
}

// Every number finite and not negative; calories agree with the energy of
// protein, carbohydrate, fat and alcohol; omega-3 follows its formula.
TEST_F(ShippedFoodLibrary, ValuesAreSound) {
  for (int record = 1; record <= library_->FoodCount; ++record) {
    const FoodRecord& f = food(record);
    if (f.foodName.trimmed().empty()) continue;
    for (const auto& field : food_format::kFields) {
      const layout::Value value = layout::valueOf(f, field);
      if (const double* d = std::get_if<double>(&value)) {
        EXPECT_TRUE(std::isfinite(*d) && *d >= 0) << record << " " << field.name;
      } else if (const int64_t* i = std::get_if<int64_t>(&value)) {
        EXPECT_GE(*i, 0) << record << " " << field.name;
      }
    }
    const double energy =
        4 * f.proteinG + 4 * f.carbohydrateG + 9 * f.totalFatG + 7 * column(record, "alcoholG");
    EXPECT_NEAR(f.calories, energy, std::max(15.0, 0.15 * f.calories))
        << record << " " << f.foodName.trimmed();
    EXPECT_NEAR(f.omega3TotalMg, omega3TotalMg(f), 0.01 + 1e-4 * f.omega3TotalMg) << record;
    EXPECT_LE(f.foodName.trimmed().size(), 20u) << record;
    EXPECT_LE(f.portion.trimmed().size(), 9u) << record;
    EXPECT_GT(f.spareValue, 0) << record << ": portion grams";
  }
}

TEST_F(ShippedFoodLibrary, AdvisedFoodsExist) {
  for (const char* letters :
       {"bran", "lentil", "salmon", "spinach", "broccoli", "walnut", "sweet potato", "tomato juice",
        "pizza", "quinoa", "milk", "orange juice", "banana", "flax"}) {
    EXPECT_TRUE(searchFoods(*library_, letters, 0)) << letters;
  }
}

}  // namespace
}  // namespace quorvel
