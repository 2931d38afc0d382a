// The demo diet file the build makes from data/demo_diets.csv: daily diets 1-8
// and weekly diets 1-3 of sound lines naming foods of the shipped library.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <vector>

#include "diet/food_library.h"
#include "records/diet_line.h"
#include "records/record_file.h"

namespace quorvel {
namespace {

class DemoDiets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const RecordFile file(std::filesystem::path(QUORVEL_TEST_SHARE_DIR) / "DemoFile",
                          kDietLineSize);
    ASSERT_EQ(file.length() % kDietLineSize, 0u);
    std::vector<RecordBytes> records;
    ASSERT_TRUE(file.readAll(file.recordCount(), records).ok());
    lines_ = new std::vector<DietLine>;
    for (const RecordBytes& record : records) {
      DietLineBytes bytes{};
      std::copy(record.begin(), record.end(), bytes.begin());
      lines_->push_back(decodeDietLine(bytes));
    }
    library_ = new FoodLibrary;
    ASSERT_TRUE(loadFoodLibrary(QUORVEL_TEST_SHARE_DIR, *library_).ok());
    buildDisplayNames(*library_);
  }
  static void TearDownTestSuite() {
    delete lines_;
    delete library_;
  }

  static std::vector<DietLine>* lines_;
  static FoodLibrary* library_;
};

std::vector<DietLine>* DemoDiets::lines_ = nullptr;
FoodLibrary* DemoDiets::library_ = nullptr;

TEST_F(DemoDiets, EightDailyAndThreeWeeklyDiets) {
  std::set<int> daily, weekly;
  for (const DietLine& line : *lines_) {
    EXPECT_NE(line.dailyDietNo == 0, line.weeklyDietNo == 0) << "a line is daily or weekly";
    if (line.dailyDietNo != 0) daily.insert(line.dailyDietNo);
    if (line.weeklyDietNo != 0) weekly.insert(line.weeklyDietNo);
  }
  EXPECT_EQ(daily, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(weekly, (std::set<int>{1, 2, 3}));
}

// Demo viewing gives file records 172 and 174 one portion; they are daily lines
// that already hold it.
TEST_F(DemoDiets, Records172And174AreDailyLinesOfOnePortion) {
  ASSERT_GE(lines_->size(), 174u);
  for (const std::size_t record : {172u, 174u}) {
    const DietLine& line = (*lines_)[record - 1];
    EXPECT_GT(line.dailyDietNo, 0) << "record " << record;
    EXPECT_EQ(line.portions, 1.0f) << "record " << record;
  }
}

TEST_F(DemoDiets, LinesNameLibraryFoodsWithSoundMealsAndPortions) {
  for (std::size_t i = 0; i < lines_->size(); ++i) {
    const DietLine& line = (*lines_)[i];
    const std::string where = "record " + std::to_string(i + 1);
    ASSERT_TRUE(categoryOfRecord(line.foodNumber, library_->FoodCount)) << where;
    const std::string& name =
        library_->FoodDisplayNames.at(static_cast<std::size_t>(line.foodNumber));
    EXPECT_FALSE(name.empty()) << where;
    FixedText expected(kDietLineNameWidth);
    expected.assign(name);
    EXPECT_EQ(line.lineName, expected) << where << ": " << line.lineName.trimmed();
    EXPECT_GE(line.meal, kBreakfast) << where;
    EXPECT_LE(line.meal, kSnacks) << where;
    EXPECT_TRUE(std::isfinite(line.portions) && line.portions > 0) << where;
    EXPECT_GT(line.entryDate, 0) << where;
  }
}

}  // namespace
}  // namespace quorvel
