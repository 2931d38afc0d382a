// Values the diet screens show, fixed from the program as it stood before the
// file was read in one go and the totals were reworked for speed: a table of
// views of a small diet file (single diets, averaged days and weeks, prorated,
// a partial last record) and the totals the check screen forms from each. The
// numbers are exact (hexadecimal floating point): the reading, the averaging
// and the totals keep every operation and its order. Also the record decoder
// against the layout table and reading over lines already held.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "diet/diet_file.h"
#include "diet/diet_totals.h"
#include "diet/stored_diets.h"
#include "records/diet_line_format.h"
#include "shell/session.h"
#include "test_helpers.h"

namespace quorvel {
namespace {

using testing::TempFolder;

// Foods of the fixture library: whole calories that give halves at 1.5 and
// 2.5 portions, negative calories (a damaged record), Single values that are
// not exact in binary, and the drink and sweet numbers.
constexpr int kOat = 11;       // 161 kcal
constexpr int kMilk = 12;      // 83 kcal
constexpr int kBean = 13;      // 227 kcal
constexpr int kOdd = 14;       // -33 kcal: a damaged record
constexpr int kApple = 15;     // 95 kcal
constexpr int kWine = 292;     // an alcoholic drink
constexpr int kCola = 288;     // a sugared drink
constexpr int kCandy = 319;    // a sweet
constexpr int kMissing = 900;  // outside the library

FoodLibrary fixtureFoods() {
  FoodLibrary food;
  food.FoodCount = 380;
  food.FoodTable.assign(381, FoodRecord{});
  food.FoodDisplayNames.assign(381, "FOOD");
  const auto set = [&](int n, int16_t kcal, float protein, float carb, float fat, float sat,
                       float poly, float calcium, float vitC, float vitE, int16_t sodium) {
    FoodRecord& f = food.FoodTable[static_cast<std::size_t>(n)];
    f.calories = kcal;
    f.proteinG = protein;
    f.carbohydrateG = carb;
    f.totalFatG = fat;
    f.saturatedFatG = sat;
    f.monoFatG = fat / 3;
    f.polyFatG = poly;
    f.fiberG = carb / 7;
    f.calciumMg = calcium;
    f.vitaminCMg = vitC;
    f.vitaminEIU = vitE;
    f.seleniumMcg = protein * 1.7f;
    f.betaCaroteneIU = vitC * 11.3f;
    f.folateMcg = carb * 0.9f;
    f.transFatG = sat / 10;
    f.dhaEpaG = poly / 100;
    f.omega3TotalMg = poly * 33.3f;
    f.sodiumMg = sodium;
    f.potassiumMg = static_cast<int16_t>(sodium * 2 + 1);
  };
  set(kOat, 161, 6.1f, 27.3f, 2.7f, 0.45f, 1.1f, 21.5f, 0, 0.3f, 9);
  set(kMilk, 83, 8.3f, 12.1f, 0.2f, 0.1f, 0.01f, 299.5f, 2.4f, 0.1f, 103);
  set(kBean, 227, 15.2f, 40.8f, 0.9f, 0.2f, 0.4f, 46.5f, 1.1f, 0.2f, 2);
  set(kOdd, -33, 0.1f, 3.3f, 0.05f, 0, 0, 2.5f, 0.7f, 0, -5);
  set(kApple, 95, 0.5f, 25.1f, 0.3f, 0.05f, 0.09f, 11.5f, 8.4f, 0.3f, 2);
  set(kWine, 125, 0.1f, 3.8f, 0, 0, 0, 11.5f, 0, 0, 7);
  set(kCola, 155, 0, 39.8f, 0, 0, 0, 7.5f, 0, 0, 15);
  set(kCandy, 235, 2.1f, 26.9f, 13.1f, 7.9f, 0.4f, 45.5f, 0.2f, 0.5f, 35);
  return food;
}

DietLine fixtureLine(int food, float portions, int meal, int daily, int weekly) {
  DietLine l;
  l.lineName.assign("FOOD " + std::to_string(food));
  l.portions = portions;
  l.foodNumber = static_cast<int16_t>(food);
  l.meal = static_cast<int16_t>(meal);
  l.dailyDietNo = static_cast<int16_t>(daily);
  l.weeklyDietNo = static_cast<uint8_t>(weekly);
  l.entryDate = 45292 + daily + weekly;
  return l;
}

// The diet file of the fixture: three daily diets and two weekly ones,
// their lines interleaved, the same food and meal met again in later diets,
// a line of no meal and a food outside the library.
std::vector<DietLine> fixtureFile() {
  return {
      fixtureLine(kOat, 1.5f, 1, 1, 0),    fixtureLine(kMilk, 0.75f, 1, 1, 0),
      fixtureLine(kBean, 2.5f, 3, 1, 0),   fixtureLine(kWine, 2, 3, 1, 0),
      fixtureLine(kOat, 1.25f, 1, 2, 0),   fixtureLine(kApple, 1, 4, 2, 0),
      fixtureLine(kCola, 1.5f, 2, 0, 1),   fixtureLine(kCandy, 0.5f, 4, 0, 1),
      fixtureLine(kOdd, 1.5f, 2, 2, 0),    fixtureLine(kMilk, 1.1f, 1, 2, 0),
      fixtureLine(kBean, 0.35f, 3, 2, 0),  fixtureLine(kMissing, 3, 2, 2, 0),
      fixtureLine(kOat, 2.25f, 1, 3, 0),   fixtureLine(kWine, 2.5f, 3, 3, 0),
      fixtureLine(kApple, 0.45f, 6, 3, 0), fixtureLine(kCola, 3.5f, 2, 0, 2),
      fixtureLine(kMilk, 14, 1, 0, 2),     fixtureLine(kCandy, 2.3f, 4, 0, 2),
      fixtureLine(kBean, 1.15f, 3, 3, 0),  fixtureLine(kMilk, 0.05f, 1, 3, 0),
      fixtureLine(kCandy, 1.5f, 4, 1, 0),  fixtureLine(kOat, 7, 1, 0, 1),
  };
}

struct FixtureCase {
  const char* name;
  DietViewChoice choice;
};

// What the screens take from a viewed diet: its lines' foods, meals and
// portions, and the totals the check screen forms from them.
struct FixtureResult {
  std::vector<std::tuple<int, int, float>> lines;  // food, meal, portions
  std::array<int32_t, 6> calories{};               // slots 1..5
  int32_t dayCalcium = 0;
  double dayProtein = 0;
  double dayCarbohydrate = 0;
  double breakfastFat = 0;
  float dayPolyFat = 0;
  float dayOmega3 = 0;
  double dayFatPct = 0;
  double dinnerProteinPct = 0;
  float daySatFatPct = 0;
  float totalsFiber = 0;
  float totalsVitaminC = 0;
  int16_t totalsSodium = 0;
  int16_t totalsPotassium = 0;
  float drinksPerWeek = 0;
  int16_t sugarTsp = 0;
  double antioxidantLoad = 0;
};

// Writes the fixture file (and `tail` bytes of a partial last record),
// views the choice and forms the totals, prorated to 2100 kcal when asked.
FixtureResult computeFixture(const std::filesystem::path& folder, const FixtureCase& c,
                             std::size_t tail, bool prorate) {
  std::filesystem::remove(folder / "Dietuser1");
  const RecordFile file = userDietFile(folder, 1);
  if (!appendDietLines(file, fixtureFile()).ok()) return {};
  if (tail > 0) {
    std::ofstream out(folder / "Dietuser1", std::ios::binary | std::ios::app);
    out << std::string(tail, '\x41');
  }
  Session session;
  session.DataFolder = folder;
  session.UserFileNumber = 1;
  session.AverageCalories = 2100;
  session.Food = fixtureFoods();
  session.CurrentUser.suppVitaminEIU = 100;
  session.CurrentUser.suppVitaminCMg = 250;
  session.HasSupplements = 1;
  if (!loadDietFile(session).ok() || !viewDiets(session, c.choice).status.ok()) return {};
  takeDietForForecast(session, prorate, true);
  computeDietTotals(session);
  const DietState& d = session.Diet;
  FixtureResult r;
  for (const DietLine& l : d.DietLines) r.lines.emplace_back(l.foodNumber, l.meal, l.portions);
  for (int slot = 1; slot <= kDaySlot; ++slot)
    r.calories[static_cast<std::size_t>(slot)] = d.Meals[slot].calories;
  const MealSlot& day = d.Meals[kDaySlot];
  r.dayCalcium = day.calciumMg;
  r.dayProtein = day.proteinG;
  r.dayCarbohydrate = day.carbohydrateG;
  r.breakfastFat = d.Meals[kBreakfast].totalFatG;
  r.dayPolyFat = day.polyFatG;
  r.dayOmega3 = day.omega3TotalMg;
  r.dayFatPct = day.fatPct;
  r.dinnerProteinPct = d.Meals[kDinner].proteinPct;
  r.daySatFatPct = day.satFatPct;
  r.totalsFiber = d.DietTotals.fiberG;
  r.totalsVitaminC = d.DietTotals.vitaminCMg;
  r.totalsSodium = d.DietTotals.sodiumMg;
  r.totalsPotassium = d.DietTotals.potassiumMg;
  r.drinksPerWeek = d.DietDrinksPerWeek;
  r.sugarTsp = d.DietSugarTsp;
  r.antioxidantLoad = d.AntioxidantLoad;
  return r;
}

DietViewChoice dailyChoice(int first, int last) {
  DietViewChoice c;
  c.optionChosen = true;
  if (first == last) {
    c.dailyNumber = static_cast<int16_t>(first);
  } else {
    c.dailyFirst = static_cast<int16_t>(first);
    c.dailyLast = static_cast<int16_t>(last);
  }
  return c;
}

DietViewChoice weeklyChoice(int first, int last) {
  DietViewChoice c;
  c.optionChosen = true;
  if (first == last) {
    c.weeklyNumber = static_cast<uint8_t>(first);
  } else {
    c.weeklyFirst = static_cast<uint8_t>(first);
    c.weeklyLast = static_cast<uint8_t>(last);
  }
  return c;
}

struct FixtureRow {
  FixtureCase view;
  std::size_t tail;  // bytes of a partial last record after the diets
  bool prorate;
  FixtureResult expected;
};

// Computed by the program before the rework.
const std::vector<FixtureRow> kRows = {
    {{"daily 1", dailyChoice(1, 1)},
     0,
     false,
     {{{11, 1, 0x1.8p+0f},
       {12, 1, 0x1.8p-1f},
       {13, 3, 0x1.4p+1f},
       {292, 3, 0x1p+1f},
       {319, 4, 0x1.8p+0f}},
      {0, 304, 0, 818, 352, 1474},
      464,
      0x1.c5cccc7ap+5,
      0x1.8ff332cp+7,
      0x1.0ccccd1cp+2,
      0x1.a0f5c4p+1f,
      0x1.b1e624p+6f,
      0x1.253c72dcf6907p+4,
      0x1.57b7bf629ccb7p+4,
      0x1.265c12p+3f,
      0x1.459a92p+5f,
      0x1.ba39a8p+2f,
      231,
      474,
      0x1.cp+3f,
      4,
      0x1.b419ff275d035p+4}},
    {{"daily 2, partial record", dailyChoice(2, 2)},
     25,
     false,
     {{{11, 1, 0x1.4p+0f},
       {15, 4, 0x1p+0f},
       {14, 2, 0x1.8p+0f},
       {12, 1, 0x1.19999ap+0f},
       {13, 3, 0x1.666666p-2f},
       {900, 2, 0x1.8p+1f}},
      {0, 292, -50, 79, 95, 416},
      387,
      0x1.6b9999bd66668p+4,
      0x1.6f0f5c0b0a3d8p+6,
      0x1.cc28f653d70a4p+1,
      0x1.9db22ep+0f,
      0x1.ae809ep+5f,
      0x1.e8110bb8f5f58p+2,
      0x1.6289e539f629cp+4,
      0x1.691116p+0f,
      0x1.08b4ecp+6f,
      0x1.f7cc5p+5f,
      605,
      1235,
      0x0p+0f,
      0,
      0x1.ffec861c40c1fp+4}},
    {{"daily 3 prorated", dailyChoice(3, 3)},
     0,
     true,
     {{{11, 1, 0x1.2p+1f},
       {292, 3, 0x1.4p+1f},
       {15, 6, 0x1.ccccccp-2f},
       {13, 3, 0x1.266666p+0f},
       {12, 1, 0x1.99999ap-5f}},
      {0, 366, 0, 573, 0, 982},
      150,
      0x1.00c28ef3170a4p+5,
      0x1.037d7024d28f6p+7,
      0x1.8570a44a8f5c3p+2,
      0x1.7ced92p+1f,
      0x1.8c6738p+6f,
      0x1.1ff2d8334aa86p+3,
      0x1.0bff5812d577fp+4,
      0x1.933f42p+0f,
      0x1.3d188p+5f,
      0x1.617338p+3f,
      99,
      211,
      0x1.18p+4f,
      0,
      0x1.acc5b00222c2ep+4}},
    {{"days 1 to 3", dailyChoice(1, 3)},
     0,
     false,
     {{{11, 1, 0x1.b33334p+0f},
       {12, 1, 0x1.333334p-1f},
       {13, 3, 0x1.4cccccp+0f},
       {292, 3, 0x1.8p+0f},
       {15, 4, 0x1.333334p-2f},
       {14, 2, 0x1p-1f},
       {900, 2, 0x1p+0f},
       {15, 6, 0x1.99999ap-3f},
       {319, 4, 0x1p-1f}},
      {0, 324, -16, 482, 146, 954},
      323,
      0x1.24e14761b852p+5,
      0x1.181eb80a3ae15p+7,
      0x1.2d70a4bf5c292p+2,
      0x1.520c4ap+1f,
      0x1.5fc8p+6f,
      0x1.b33654c370d8dp+3,
      0x1.2e5b1525897bcp+4,
      0x1.5d69aap+2f,
      0x1.605a2ap+5f,
      0x1.08daf8p+4f,
      234,
      482,
      0x1.5p+3f,
      2,
      0x1.c4e624079e154p+4}},
    {{"days 2 to 3 prorated", dailyChoice(2, 3)},
     20,
     true,
     {{{11, 1, 0x1.ccccccp+0f},
       {15, 4, 0x1p-1f},
       {14, 2, 0x1.99999ap-1f},
       {12, 1, 0x1.333334p-1f},
       {13, 3, 0x1.99999ap-1f},
       {900, 2, 0x1.8p+0f},
       {292, 3, 0x1.333334p+0f},
       {15, 6, 0x1.99999ap-3f}},
      {0, 340, -26, 332, 48, 713},
      280,
      0x1.cab851cdae14ap+4,
      0x1.c73d702a0f5c5p+6,
      0x1.3eb851c47ae12p+2,
      0x1.2f3b64p+1f,
      0x1.3b8dp+6f,
      0x1.0debee57e4a9bp+3,
      0x1.09dcf0f7caa5ep+4,
      0x1.828274p+0f,
      0x1.7f1756p+5f,
      0x1.9cd03ep+4f,
      252,
      520,
      0x1.0ccccep+3f,
      0,
      0x1.d5f0194538a9dp+4}},
    {{"weekly 2", weeklyChoice(2, 2)},
     0,
     false,
     {{{288, 2, 0x1.cp+1f}, {12, 1, 0x1.cp+3f}, {319, 4, 0x1.266666p+1f}},
      {0, 166, 78, 0, 77, 321},
      618,
      0x1.14a3d76463797p+4,
      0x1.a78231c67dce4p+5,
      0x1.99999ap-2,
      0x1.36202ep-3f,
      0x1.42b97cp+2f,
      0x1.9c5f34118fbb3p+3,
      0x0p+0,
      0x1.ea2342p+2f,
      0x1.8bcd6ap+5f,
      0x1.fd4ef6p+4f,
      1472,
      2962,
      0x0p+0f,
      5,
      0x1.e120ff7cd4c6cp+4}},
    {{"weeks 1 to 2", weeklyChoice(1, 2)},
     0,
     false,
     {{{288, 2, 0x1.4p+1f}, {319, 4, 0x1.666666p+0f}, {12, 1, 0x1.cp+2f}, {11, 1, 0x1.cp+1f}},
      {0, 164, 55, 0, 47, 266},
      323,
      0x1.78a3d748f5c29p+3,
      0x1.6ac118a33ee72p+5,
      0x1.8ccccd4p+0,
      0x1.47ae14p-1f,
      0x1.54fdf4p+4f,
      0x1.bbf142ab9f4ap+3,
      0x0p+0,
      0x1.959dcep+2f,
      0x1.991f12p+5f,
      0x1.3435e6p+4f,
      946,
      1909,
      0x0p+0f,
      3,
      0x1.d1d19609b59c9p+4}},
};

TEST(StoredDietValues, ViewsAndTotalsKeepTheirValues) {
  TempFolder folder;
  for (const FixtureRow& row : kRows) {
    SCOPED_TRACE(row.view.name);
    const FixtureResult got = computeFixture(folder.path(), row.view, row.tail, row.prorate);
    const FixtureResult& want = row.expected;
    EXPECT_EQ(got.lines, want.lines);
    EXPECT_EQ(got.calories, want.calories);
    EXPECT_EQ(got.dayCalcium, want.dayCalcium);
    EXPECT_EQ(got.dayProtein, want.dayProtein);
    EXPECT_EQ(got.dayCarbohydrate, want.dayCarbohydrate);
    EXPECT_EQ(got.breakfastFat, want.breakfastFat);
    EXPECT_EQ(got.dayPolyFat, want.dayPolyFat);
    EXPECT_EQ(got.dayOmega3, want.dayOmega3);
    EXPECT_EQ(got.dayFatPct, want.dayFatPct);
    EXPECT_EQ(got.dinnerProteinPct, want.dinnerProteinPct);
    EXPECT_EQ(got.daySatFatPct, want.daySatFatPct);
    EXPECT_EQ(got.totalsFiber, want.totalsFiber);
    EXPECT_EQ(got.totalsVitaminC, want.totalsVitaminC);
    EXPECT_EQ(got.totalsSodium, want.totalsSodium);
    EXPECT_EQ(got.totalsPotassium, want.totalsPotassium);
    EXPECT_EQ(got.drinksPerWeek, want.drinksPerWeek);
    EXPECT_EQ(got.sugarTsp, want.sugarTsp);
    EXPECT_EQ(got.antioxidantLoad, want.antioxidantLoad);
  }
}

// The decoder reads the members from their offsets; the writer walks the
// layout table. Random records, NaN and infinite numbers among them, must
// decode alike both ways, and decoding over a used line leaves nothing of it.
TEST(StoredDietValues, DecoderAgreesWithTheLayoutTable) {
  std::mt19937 random(20240101);
  DietLine reused = fixtureLine(kOat, 1.5f, 1, 1, 0);
  for (int n = 0; n < 2000; ++n) {
    DietLineBytes bytes;
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    if (n % 7 == 0) {
      const float nan = std::numeric_limits<float>::quiet_NaN();
      std::memcpy(bytes.data() + 22, &nan, sizeof nan);
    }
    if (n % 11 == 0) std::fill(bytes.begin(), bytes.begin() + 22, '\0');
    DietLine byTable;
    layout::decode(diet_line_format::kFields, bytes, byTable);
    decodeDietLineInto(bytes, reused);
    EXPECT_EQ(std::memcmp(&reused.portions, &byTable.portions, sizeof(float)), 0);
    EXPECT_EQ(std::memcmp(&reused.entryDate, &byTable.entryDate, sizeof(double)), 0);
    EXPECT_EQ(reused.lineName, byTable.lineName);
    EXPECT_EQ(reused.foodNumber, byTable.foodNumber);
    EXPECT_EQ(reused.meal, byTable.meal);
    EXPECT_EQ(reused.dailyDietNo, byTable.dailyDietNo);
    EXPECT_EQ(reused.weeklyDietNo, byTable.weeklyDietNo);
    EXPECT_EQ(encodeDietLine(reused), bytes);
  }
}

// Reading over the lines of an earlier reading (longer, shorter, damaged)
// gives what a fresh reading gives; a file refused leaves no line behind.
TEST(StoredDietValues, ReadingOverHeldLinesGivesAFreshReading) {
  TempFolder folder;
  const RecordFile file = userDietFile(folder.path(), 1);
  std::vector<DietLine> held;
  const std::vector<std::size_t> diets = {22, 3, 22, 0, 9};
  for (std::size_t count : diets) {
    SCOPED_TRACE(count);
    std::filesystem::remove(folder / "Dietuser1");
    std::vector<DietLine> lines = fixtureFile();
    lines.resize(count);
    if (count > 0) {
      lines[0].portions = std::numeric_limits<float>::infinity();  // read as 0
      ASSERT_TRUE(appendDietLines(file, lines).ok());
    }
    std::ofstream(folder / "Dietuser1", std::ios::binary | std::ios::app) << std::string(30, 'Z');
    std::vector<DietLine> fresh;
    ASSERT_TRUE(readDietLines(file, fresh).ok());
    ASSERT_TRUE(readDietLines(file, held).ok());
    EXPECT_EQ(held, fresh);
    EXPECT_EQ(fresh.size(), count + 1);  // the partial record counts
    if (count > 0) {
      EXPECT_EQ(fresh[0].portions, 0);
    }
  }
  std::filesystem::resize_file(folder / "Dietuser1", (kMaxDietFileLines + 1) * kDietLineSize);
  EXPECT_FALSE(readDietLines(file, held).ok());
  EXPECT_TRUE(held.empty());
}

}  // namespace
}  // namespace quorvel
