/*
 * Builds the text lines of the fats, vitamin and mineral screens from the session's meal totals,
 * the body-size targets and the supplements on the user record being edited. Every cell is a
 * picture-formatted string that row and putEndingAt right-align to fixed column ends, so the list
 * must use a fixed-pitch font for the columns to line up. The meal_flags functions compare a day
 * total with a target and return short fixed words: OK, HIGH, VHIGH, LOW or VLOW.
 * vitaminScreenLines writes rounded values back into the session's day slot, so later readers of
 * that slot see the rounded figures.
 */
#include "analysis/meal_screens.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "diet/meal_totals.h"
#include "engine/body_size.h"
#include "engine/life_table.h"
#include "records/number_picture.h"
#include "records/user_record.h"
#include "records/vb_number.h"

namespace quorvel {

namespace {

constexpr std::size_t kColumns = 6;
using ColumnEnds = std::array<std::size_t, kColumns>;
using Cells = std::array<std::string, kColumns>;

std::string blanks(std::size_t n) {
  return std::string(n, ' ');
}

// Writes `text` right-aligned so that it ends just before column `end`
// (columns counted from 0). Blanks already on the line give way to it; a text
// too wide for the room left starts one blank after the last written
// character instead, so figures never run together. An empty text (a
// figure the picture leaves blank) writes nothing.
void putEndingAt(std::string& line, std::string_view text, std::size_t end) {
  if (text.empty()) return;
  // Example: line "ab", text "123", end 10: start is 7, the line is padded to 7 characters, and
  // the text fills columns 7 to 9.
  std::size_t start = text.size() < end ? end - text.size() : 0;
  const std::size_t written = line.find_last_not_of(' ');
  // Example: line "abcdefgh" (last character at 7), text "123", end 10: start moves from 7 to 9,
  // leaving one blank at column 8.
  if (written != std::string::npos) start = std::max(start, written + 2);
  line.resize(start, ' ');  // cuts trailing blanks only, or pads
  line += text;
}

// A row caption followed by six right-aligned cells.
std::string row(std::string_view caption, const Cells& cells, const ColumnEnds& ends) {
  std::string line(caption);
  // A caption longer than the first cell's room pushes that cell right, keeping one blank after
  // the caption. Cells made only of blanks are written too, but later cells may overwrite them,
  // because they count as blanks.
  for (std::size_t i = 0; i < kColumns; ++i) putEndingAt(line, cells[i], ends[i]);
  return line;
}

// A whole number as the mineral screen's cells show it (the callers pass
// whole parts or whole targets).
std::string whole(double value) {
  // The picture "0" gives whole numbers with no thousands separator.
  return formatPicture(value, "0");
}

// ---- Fats screen ------------------------------------------------------------------------------

constexpr const char* kFatsColumns1 = "     Percentages of Calories from    Diet-Chol     Fiber";
// The captions are 15 characters and the cells are laid out by kFatsEnds, so these headings must
// keep their spacing to sit over the figures.
constexpr const char* kFatsColumns2 =
    "          Calories/Day     Fat    Carbohydrate   Protein     mg/day     gms/day";
// Index 0 is an empty entry so that slot numbers index captions and meal totals alike; kDaySlot is
// the total diet.
constexpr std::array<const char*, kDaySlot + 1> kMealCaptions = {"",
                                                                 "  Breakfast    ",
                                                                 "  Lunch        ",
                                                                 "  Dinner       ",
                                                                 "  Snacks       ",
                                                                 "  Total Diet   "};
// The caption (15 characters) and two blanks, then cells of 8 characters
// separated by two blanks, one before the cholesterol: calories, fat,
// carbohydrate and protein percents, cholesterol, fiber.
constexpr ColumnEnds kFatsEnds = {25, 35, 45, 55, 64, 74};

// Cells in screen order: calories, then fat, carbohydrate and protein percents, then cholesterol
// mg and fiber g.
std::string fatsRow(std::string_view caption, const MealSlot& slot) {
  return row(caption,
             {formatPicture(slot.calories, "####"), formatPicture(slot.fatPct, "###"),
              formatPicture(slot.carbPct, "###"), formatPicture(slot.proteinPct, "###"),
              formatPicture(slot.cholesterolMg, "##0"), formatPicture(slot.fiberG, "#0.0")},
             kFatsEnds);
}

// Only the day total is flagged. Carbohydrate and protein get five blanks, so the cholesterol and
// fiber flags stay in their columns.
std::string fatsFlags(const Session& session, const MealSlot& day) {
  const BodySize& body = session.Body;
  return row(
      "Possible Problems    ",
      {meal_flags::calories(day.calories, session.AverageCalories), meal_flags::fat(day.fatPct),
       blanks(5), blanks(5), meal_flags::cholesterol(day.cholesterolMg, body.CholesterolLimitMg),
       meal_flags::fiber(day.fiberG, body.FiberNeedG)},
      kFatsEnds);
}

// A fat's share of the day's calories (9 kcal a gram), rounded up to tenths
// by the 0.05 added before the picture rounds; 0 for a day without calories.
std::string percentOfCalories(double grams, int32_t calories) {
  // Guards the division; a day of zero or negative calories shows 0.0 for each fat.
  if (calories <= 0) return formatPicture(0, "##.0");
  // Example: 20 g of saturated fat in a 1800 kcal day gives 900 * 20 / 1800 = 10.0 percent before
  // the 0.05 is added.
  return formatPicture(900 * grams / calories + 0.05, "##.0");
}

// ---- Vitamin screen ---------------------------------------------------------------------------

// Captions of 21 characters, then cells of 6 characters two blanks apart.
constexpr ColumnEnds kVitaminEnds = {27, 35, 43, 51, 59, 67};
// The diet and total rows use these pictures. The supplement row gets one extra digit for B6 and
// B12.
constexpr const char* kVitaminPictures[kColumns] = {"##,###", "#,###", "####", "##", "###", "####"};
constexpr const char* kSupplementPictures[kColumns] = {"##,###", "#,###", "####",
                                                       "###",    "####",  "####"};

std::string vitaminHeading1() {
  // The headings are concatenated pieces whose widths put each name over a cell ending at
  // kVitaminEnds.
  return blanks(21) + "IU Beta" + " Vitamin" + " Vitamin" + " Vitamin" + " Vitamin" + " Folic";
}
std::string vitaminHeading2() {
  return blanks(21) + "Carotene" + "  C,mg" + "   E,IU" + "    B6,mg" + blanks(2) + "B12mcg" +
         blanks(1) + "Acid,mcg";
}

// 10 x the whole part of (value / 10 + 0.5): the nearest ten, halves up.
double toTens(double value) {
  // Example: 1234 gives 123.4 + 0.5 = 123.9, so 1230; 1235 gives 124.0, so 1240.
  return 10 * Int(value / 10 + 0.5);
}

Cells formatted(const std::array<double, kColumns>& values, const char* const* pictures) {
  Cells cells;
  for (std::size_t i = 0; i < kColumns; ++i) cells[i] = formatPicture(values[i], pictures[i]);
  return cells;
}

// ---- Mineral screen ---------------------------------------------------------------------------

// The heading's pieces; each column's figures end under the end of its name.
constexpr std::array<std::string_view, kColumns> kMineralHeadings = {
    "                   Sodium", "  Potassium", "  Calcium", "  Magnesium", "  Zinc", " Selenium"};

// Running sums of the heading pieces' lengths: 25, 36, 45, 56, 62, 71. Each figure therefore ends
// where its mineral's name ends.
constexpr ColumnEnds mineralEnds() {
  ColumnEnds ends{};
  std::size_t at = 0;
  for (std::size_t i = 0; i < kColumns; ++i) {
    at += kMineralHeadings[i].size();
    ends[i] = at;
  }
  return ends;
}
constexpr ColumnEnds kMineralEnds = mineralEnds();

std::string mineralHeading() {
  std::string line;
  for (std::string_view piece : kMineralHeadings) line += piece;
  return line;
}

}  // namespace

namespace meal_flags {

std::string calories(double dayCalories, double averageCalories) {
  // The !(x > 0) form also blanks the flag when the average is not a number. The other flags use
  // the same guard for their targets.
  if (!(averageCalories > 0)) return blanks(5);
  // Example: with an average of 2000 kcal, above 2500 is VHIGH and 2001 to 2500 is HIGH.
  if (dayCalories > 1.25 * averageCalories) return "VHIGH";
  if (dayCalories > averageCalories) return " HIGH";
  return " OK  ";
}

std::string fat(double fatPercent) {
  // Thirty percent of calories from fat is the limit; above 37.5 percent is VHIGH.
  if (fatPercent > 1.25 * 30) return "VHIGH";
  if (fatPercent > 30) return "HIGH ";
  return " OK  ";
}

std::string cholesterol(double cholesterolMg, double limitMg) {
  if (!(limitMg > 0)) return blanks(5);
  // VHIGH starts more than 40 mg over the limit.
  if (cholesterolMg > limitMg + 40) return "VHIGH";
  if (cholesterolMg > limitMg) return "HIGH ";
  return " OK  ";
}

std::string fiber(double fiberG, double needG) {
  if (!(needG > 0)) return blanks(4);
  // More than 10 g short is VLOW; any shortfall smaller than that is LOW.
  if (fiberG < needG - 10) return "VLOW ";
  if (fiberG < needG) return " LOW ";
  return "  OK";
}

std::string vitamin(double total, double need) {
  if (!(need > 0)) return blanks(4);
  // Example: with a need of 100, 59 is VLOW, 60 to 99 is LOW and 100 or more is OK.
  if (total / need < 0.6) return "VLOW";
  if (total < need) return "LOW ";
  return " OK ";
}

std::string folicAcid(double totalMcg, double needMcg) {
  if (!(needMcg > 0)) return blanks(4);
  // Unlike the other vitamins, up to 10 mcg short still counts as OK. Example: with a need of 400,
  // below 240 is VLOW, 240 to 389 is LOW and 390 or more is OK.
  if (totalMcg / needMcg < 0.6) return "VLOW";
  if (totalMcg < needMcg - 10) return "LOW ";
  return " OK ";
}

std::string sodium(double dietMg, double limitMg) {
  if (!(limitMg > 0)) return blanks(5);
  // Sodium is a limit, not a need: over it is HIGH, and more than 1000 mg over is VHIGH.
  if (dietMg > limitMg + 1000) return "VHIGH";
  if (dietMg > limitMg) return "HIGH ";
  return " OK  ";
}

std::string potassium(double totalMg, double needMg) {
  if (!(needMg > 0)) return blanks(5);
  // Within 100 mg of the need counts as OK; more than 800 mg short is VLOW.
  if (totalMg < needMg - 800) return "VLOW ";
  if (totalMg < needMg - 100) return " LOW ";
  return " OK  ";
}

std::string calcium(double totalMg, double needMg) {
  if (!(needMg > 0)) return blanks(5);
  // Within 100 mg of the need counts as OK; more than 400 mg short is VLOW.
  if (totalMg < needMg - 400) return "VLOW ";
  if (totalMg < needMg - 100) return " LOW ";
  return " OK  ";
}

std::string magnesium(double totalMg, double needMg) {
  if (!(needMg > 0)) return blanks(5);
  // Within 20 mg of the need counts as OK; more than 200 mg short is VLOW.
  if (totalMg < needMg - 200) return "VLOW";
  if (totalMg < needMg - 20) return " LOW ";
  return "  OK ";
}

std::string zinc(double totalMg, double needMg) {
  if (!(needMg > 0)) return blanks(5);
  // Within 1 mg of the need counts as OK; more than 5 mg short is VLOW.
  if (totalMg < needMg - 5) return "VLOW ";
  if (totalMg < needMg - 1) return " LOW ";
  return " OK  ";
}

std::string selenium(double totalMcg, double needMcg) {
  if (!(needMcg > 0)) return blanks(6);
  // Within 20 mcg of the need counts as OK; more than 70 mcg short is VLOW.
  if (totalMcg < needMcg - 70) return "VLOW";
  if (totalMcg < needMcg - 20) return " LOW";
  return "  OK  ";
}

}  // namespace meal_flags

std::vector<std::string> fatsScreenLines(Session& session) {
  const MealTotals& meals = session.Diet.Meals;
  const MealSlot& day = meals[kDaySlot];
  std::vector<std::string> lines = {kFatsColumns1, kFatsColumns2};
  // Slot 0 is skipped; slots 1 up to kDaySlot are the meals, with the day total last and set off
  // by an empty line.
  for (int slot = 1; slot <= kDaySlot; ++slot) {
    if (slot == kDaySlot) lines.emplace_back();
    lines.push_back(fatsRow(kMealCaptions[static_cast<std::size_t>(slot)],
                            meals[static_cast<std::size_t>(slot)]));
  }
  lines.push_back(fatsFlags(session, day));
  lines.emplace_back();
  lines.push_back(std::string(" Grams:") + "TotFat=" + formatPicture(day.totalFatG, "###") +
                  " SatFat=" + formatPicture(day.saturatedFatG, "##") +
                  " MUnsFat=" + formatPicture(day.monoFatG, "##") +
                  " PUnsFat=" + formatPictureSingle(day.polyFatG, "##") +
                  " Carb=" + formatPicture(day.carbohydrateG, "###") +
                  " Prot=" + formatPicture(day.proteinG, "###") +
                  " Tranf=" + formatPictureSingle(day.transFatG, "##.#"));
  // Uses the day's calories as the denominator for all three fats, so the three figures share one
  // basis.
  lines.push_back(std::string(" % Calories: ") +
                  "Saturated Fat= " + percentOfCalories(day.saturatedFatG, day.calories) +
                  "  MonoUnsatfat=" + percentOfCalories(day.monoFatG, day.calories) +
                  "  PolyUnsatfat=" + percentOfCalories(day.polyFatG, day.calories));
  // The diet's glycemic index: its load per 100 g of carbohydrate less fiber;
  // left blank when no carbohydrate remains beyond the fiber.
  const double availableCarbG = day.carbohydrateG - day.fiberG;
  // Example: a load of 60 g with 250 g of carbohydrate and 25 g of fiber gives 100 * 60 / 225,
  // about 26.7.
  const std::string index =
      availableCarbG > 0 ? formatPicture(100 * day.glycemicLoad / availableCarbG, "###") : "";
  lines.push_back(" Glycemic Load= " + formatPicture(day.glycemicLoad, "###") + " grams" +
                  "      Glycemic Index= " + index);
  return lines;
}

std::vector<std::string> vitaminScreenLines(Session& session) {
  MealSlot& day = session.Diet.Meals[kDaySlot];
  // The rounding changes the session's stored day totals, not just this display. Calling this
  // again leaves them unchanged, since the values are already multiples of ten.
  day.betaCaroteneIU = toTens(day.betaCaroteneIU);
  day.vitaminCMg = toTens(day.vitaminCMg);
  day.folateMcg = static_cast<float>(toTens(day.folateMcg));

  const UserRecord& user = session.userBeingEdited();
  const BodySize& body = session.Body;
  const std::array<double, kColumns> diet = {day.betaCaroteneIU, day.vitaminCMg, day.vitaminEIU,
                                             day.vitaminB6Mg,    day.vitaminB12, day.folateMcg};
  const std::array<double, kColumns> supplements = {
      static_cast<double>(user.suppBetaCaroteneIU), static_cast<double>(user.suppVitaminCMg),
      static_cast<double>(user.suppVitaminEIU),     static_cast<double>(user.suppVitaminB6Mg),
      static_cast<double>(user.suppVitaminB12Mcg),  static_cast<double>(user.suppFolicAcidMcg)};
  std::array<double, kColumns> total{};
  for (std::size_t i = 0; i < kColumns; ++i) total[i] = diet[i] + supplements[i];
  const std::array<double, kColumns> need = {body.BetaCaroteneNeedIU, body.VitaminCNeedMg,
                                             body.VitaminENeedIU,     body.VitaminB6NeedMg,
                                             body.VitaminB12NeedMcg,  body.FolicAcidNeedMcg};

  // The older allowances, for comparison: vitamin A as beta-carotene IU
  // (women less), C mg, E IU, B6 mg, B12 mcg, and folic acid as a range.
  const bool woman = isFemaleRecord(user);
  // These comparison figures are fixed, apart from the lower vitamin A figure for women; they do
  // not depend on the body-size targets.
  const Cells allowances = {formatPicture(woman ? 2400 : 3000, "#,###"),
                            formatPicture(60, "##"),
                            formatPicture(10, "##"),
                            formatPicture(2, "####"),
                            formatPicture(2.5, "###"),
                            "200-400"};
  Cells best;
  // Targets are shown through Str, not a picture, so their width follows the number.
  for (std::size_t i = 0; i < kColumns; ++i) best[i] = Str(need[i]);
  const Cells flags = {
      meal_flags::vitamin(total[0], need[0]), meal_flags::vitamin(total[1], need[1]),
      meal_flags::vitamin(total[2], need[2]), meal_flags::vitamin(total[3], need[3]),
      meal_flags::vitamin(total[4], need[4]), meal_flags::folicAcid(total[5], need[5])};
  // The flag line is joined with four blanks between flags, not through row, so its spacing
  // depends on the flag words' own widths.
  std::string flagLine = " Possible Problems     " + flags[0];
  for (std::size_t i = 1; i < kColumns; ++i) flagLine += blanks(4) + flags[i];

  return {vitaminHeading1(),
          vitaminHeading2(),
          row(" Values from Diet    ", formatted(diet, kVitaminPictures), kVitaminEnds),
          row(" Vitamin Supplements ", formatted(supplements, kSupplementPictures), kVitaminEnds),
          row(" Your Total Values   ", formatted(total, kVitaminPictures), kVitaminEnds),
          "",
          row(" Approx RDA Values   ", allowances, kVitaminEnds),
          row(" For Best Health     ", best, kVitaminEnds),
          "",
          flagLine};
}

std::vector<std::string> mineralScreenLines(Session& session) {
  const MealSlot& day = session.Diet.Meals[kDaySlot];
  const UserRecord& user = session.userBeingEdited();
  const BodySize& body = session.Body;
  // The diet's whole amounts: sodium, potassium, calcium, magnesium, zinc
  // (mg) and selenium (mcg); sodium supplements are not taken.
  const std::array<double, kColumns> diet = {Int(day.sodiumMg),  Int(day.potassiumMg),
                                             Int(day.calciumMg), Int(day.magnesiumMg),
                                             Int(day.zincMg),    Int(day.seleniumMcg)};
  // The sodium supplement is 0, so the total equals the diet figure. Its cell is left empty below,
  // and putEndingAt writes nothing for it.
  const std::array<double, kColumns> supplements = {0,
                                                    static_cast<double>(user.suppPotassiumMg),
                                                    static_cast<double>(user.suppCalciumMg),
                                                    static_cast<double>(user.suppMagnesiumMg),
                                                    static_cast<double>(user.suppZincMg),
                                                    static_cast<double>(user.suppSeleniumMcg)};
  std::array<double, kColumns> total{};
  for (std::size_t i = 0; i < kColumns; ++i) total[i] = diet[i] + supplements[i];
  const std::array<double, kColumns> need = {body.SodiumLimitMg,
                                             body.PotassiumNeedMg,
                                             body.CalciumNeedMg,
                                             body.MagnesiumNeedMg,
                                             static_cast<double>(body.ZincNeedMg),
                                             body.SeleniumNeedMcg};

  Cells dietCells, supplementCells, totalCells, bestCells;
  for (std::size_t i = 0; i < kColumns; ++i) {
    dietCells[i] = whole(diet[i]);
    // An empty string leaves the sodium column blank on the supplements row.
    supplementCells[i] = i == 0 ? std::string() : whole(supplements[i]);
    totalCells[i] = whole(total[i]);
    bestCells[i] = whole(need[i]);
  }
  const bool woman = isFemaleRecord(user);
  // The sodium allowance is empty, so the 25-character RDA caption reaches right up to the sodium
  // column without a clash.
  const Cells allowances = {"", "2500", "1000", "300", "15", woman ? "55" : "70"};
  // Gaps of four, then two, blanks set each flag under its mineral, given the flag words' fixed
  // widths.
  const std::string flagLine = " Possible Problems  " + meal_flags::sodium(total[0], need[0]) +
                               blanks(4) + meal_flags::potassium(total[1], need[1]) + blanks(4) +
                               meal_flags::calcium(total[2], need[2]) + blanks(4) +
                               meal_flags::magnesium(total[3], need[3]) + blanks(2) +
                               meal_flags::zinc(total[4], need[4]) + blanks(2) +
                               meal_flags::selenium(total[5], need[5]);

  return {mineralHeading(),
          row(" From Your Diet ", dietCells, kMineralEnds),
          row(" Diet Supplements        ", supplementCells, kMineralEnds),
          row(" Your Total Values      ", totalCells, kMineralEnds),
          "",
          row(" RDA Values" + blanks(14), allowances, kMineralEnds),
          row(" For Best Health   ", bestCells, kMineralEnds),
          "",
          flagLine};
}

}  // namespace quorvel
