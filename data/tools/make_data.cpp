// quorvel-make-data: builds the binary data files the program ships from the
// readable tables in data/. Run by the build; exits non-zero with a message
// naming the file and line of the first fault.
//
//   quorvel-make-data demo-users <demo_users.csv> <DemoUserFile>
//   quorvel-make-data food-library <food_library.csv> <dietrand2>
//   quorvel-make-data demo-diets <demo_diets.csv> <food_library.csv> <DemoFile>
//   quorvel-make-data demo-weights <demo_weights.csv> <wtdemo>
//   quorvel-make-data death-rates <death_rates_M.csv> <adjdthrates02M>
//   quorvel-make-data incidence-rates <incidence_rates_M.csv> <incrates02M>
//   quorvel-make-data help <InfoNo1.txt> <InfoNo1.rtf>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tools/csv_reader.h"
#include "data/tools/help_rtf.h"
#include "diet/food_library.h"
#include "records/cp1252.h"
#include "records/date_serial.h"
#include "records/diet_line.h"
#include "records/food_record_format.h"
#include "records/rate_record_format.h"
#include "records/record_file.h"
#include "records/user_record_format.h"
#include "records/weight_record_entry.h"

namespace quorvel::data {
namespace {

constexpr int kDemoPeople = 2;  // columns "man" and "woman"

Status buildDemoUsers(const std::string& csvPath, const std::string& outPath) {
  CsvTable table;
  Status status = readCsvFile(csvPath, table);
  if (!status.ok()) return status;
  if (table.header.size() < 3 || table.header[0] != "member") {
    return Status::Error(csvPath + ": header must be member,man,woman,note");
  }
  std::vector<UserRecord> people(kDemoPeople);
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const CsvRow& row = table.rows[r];
    const std::string where = csvPath + ":" + std::to_string(table.lineNumbers[r]) + ": ";
    const user_format::Field* field = user_format::findField(row[0]);
    if (field == nullptr) return Status::Error(where + "unknown member " + row[0]);
    if (row.size() < 1 + kDemoPeople) return Status::Error(where + "missing values");
    for (int p = 0; p < kDemoPeople; ++p) {
      status = layout::setFromText(people[p], *field, row[1 + p]);
      if (!status.ok()) return Status::Error(where + status.message());
    }
  }
  std::vector<RecordBytes> records;
  for (const UserRecord& person : people) {
    const UserRecordBytes bytes = encodeUserRecord(person);
    records.emplace_back(bytes.begin(), bytes.end());
  }
  return RecordFile(outPath, kUserRecordSize).rewrite(records);
}

// Columns of the food table that are record members; the others (record, and
// informational columns such as alcoholG) are not stored.
std::vector<const food_format::Field*> foodColumns(const CsvRow& header) {
  std::vector<const food_format::Field*> columns;
  for (const std::string& name : header) columns.push_back(food_format::findField(name));
  return columns;
}

Status readFoodRow(const CsvRow& row, const CsvTable& table, FoodRecord& food, int& record) {
  const auto columns = foodColumns(table.header);
  if (row.size() != table.header.size()) return Status::Error("wrong number of fields");
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (table.header[i] == "record") {
      record = std::atoi(row[i].c_str());
    } else if (columns[i] != nullptr) {
      Status status = layout::setFromText(food, *columns[i], row[i]);
      if (!status.ok()) return status;
    }
  }
  if (!categoryOfRecord(record, record > kMinimumFoodCount ? record : kMinimumFoodCount)) {
    return Status::Error("record " + std::to_string(record) + " lies in no category range");
  }
  return Status::Ok();
}

Status buildFoodLibrary(const std::string& csvPath, const std::string& outPath) {
  CsvTable table;
  Status status = readCsvFile(csvPath, table);
  if (!status.ok()) return status;
  std::vector<RecordBytes> records;
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const std::string where = csvPath + ":" + std::to_string(table.lineNumbers[r]) + ": ";
    FoodRecord food;
    int record = 0;
    status = readFoodRow(table.rows[r], table, food, record);
    if (!status.ok()) return Status::Error(where + status.message());
    if (static_cast<std::size_t>(record) <= records.size() &&
        records[static_cast<std::size_t>(record) - 1] != RecordBytes(kFoodRecordSize, 0)) {
      return Status::Error(where + "record " + std::to_string(record) + " given twice");
    }
    records.resize(std::max(records.size(), static_cast<std::size_t>(record)),
                   RecordBytes(kFoodRecordSize, 0));
    const FoodRecordBytes bytes = encodeFoodRecord(food);
    records[static_cast<std::size_t>(record) - 1].assign(bytes.begin(), bytes.end());
  }
  return RecordFile(outPath, kFoodRecordSize).rewrite(records);
}

// The food library table as the program holds it, with its display names.
Status readFoodLibraryTable(const std::string& csvPath, FoodLibrary& library) {
  CsvTable table;
  Status status = readCsvFile(csvPath, table);
  if (!status.ok()) return status;
  library.FoodTable.assign(1, BlankFood);
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    FoodRecord food;
    int record = 0;
    status = readFoodRow(table.rows[r], table, food, record);
    if (!status.ok()) {
      return Status::Error(csvPath + ":" + std::to_string(table.lineNumbers[r]) + ": " +
                           status.message());
    }
    const auto index = static_cast<std::size_t>(record);
    library.FoodTable.resize(std::max(library.FoodTable.size(), index + 1), BlankFood);
    library.FoodTable[index] = food;
  }
  library.FoodCount = std::max(static_cast<int>(library.FoodTable.size()) - 1, kMinimumFoodCount);
  buildDisplayNames(library);
  return Status::Ok();
}

// The position of each named column in the table's header, in the order named.
Status findColumns(const CsvTable& table, std::span<const std::string_view> names,
                   const std::string& csvPath, std::vector<std::size_t>& columns) {
  columns.clear();
  for (std::string_view name : names) {
    const auto it = std::find(table.header.begin(), table.header.end(), name);
    if (it == table.header.end()) {
      return Status::Error(csvPath + ": no column " + std::string(name));
    }
    columns.push_back(static_cast<std::size_t>(it - table.header.begin()));
  }
  return Status::Ok();
}

// Demo diets: daily 1..8 and weekly 1..3, as the diet choice screen names them.
constexpr int kDemoDailyDiets = 8;
constexpr int kDemoWeeklyDiets = 3;
// Demo viewing gives these file records 1 portion, so they must be daily lines of 1 portion.
constexpr std::array<std::size_t, 2> kOnePortionRecords = {172, 174};
constexpr std::array<std::string_view, 4> kMealNames = {"breakfast", "lunch", "dinner",
                                                        "snacks"};  // meals 1..4
constexpr std::array<std::string_view, 6> kDemoDietColumns = {"kind", "diet",     "meal",
                                                              "food", "portions", "name"};

// A whole number from lo to hi, or nothing.
std::optional<int> wholeNumber(const std::string& text, int lo, int hi) {
  const std::optional<double> value = layout::detail::parseNumber(text);
  if (!value || *value != std::floor(*value) || *value < lo || *value > hi) return std::nullopt;
  return static_cast<int>(*value);
}

// One row (fields in kDemoDietColumns order) into a diet line.
Status readDemoDietRow(const CsvRow& row, const FoodLibrary& library, double entryDate,
                       DietLine& line) {
  const bool daily = row[0] == "daily";
  if (!daily && row[0] != "weekly") return Status::Error("kind must be daily or weekly");
  const std::optional<int> diet =
      wholeNumber(row[1], 1, daily ? kDemoDailyDiets : kDemoWeeklyDiets);
  if (!diet) return Status::Error("no " + row[0] + " demo diet " + row[1]);
  const auto meal = std::find(kMealNames.begin(), kMealNames.end(), row[2]);
  if (meal == kMealNames.end()) {
    return Status::Error("meal must be breakfast, lunch, dinner or snacks");
  }
  const std::optional<int> food = wholeNumber(row[3], 1, library.FoodCount);
  if (!food || !categoryOfRecord(*food, library.FoodCount) ||
      library.FoodTable[static_cast<std::size_t>(*food)].foodName.trimmed().empty()) {
    return Status::Error("food " + row[3] + " is not in the food library");
  }
  const std::string& name = library.FoodDisplayNames[static_cast<std::size_t>(*food)];
  if (row[5] != name) return Status::Error("food " + row[3] + " is \"" + name + "\"");
  const std::optional<double> portions = layout::detail::parseNumber(row[4]);
  if (!portions || !(*portions > 0) || !std::isfinite(static_cast<float>(*portions))) {
    return Status::Error("portions must be a number above 0");
  }
  line.lineName.assign(name);
  line.portions = static_cast<float>(*portions);
  line.foodNumber = static_cast<int16_t>(*food);
  line.meal = static_cast<int16_t>(meal - kMealNames.begin() + 1);
  line.dailyDietNo = static_cast<int16_t>(daily ? *diet : 0);
  line.weeklyDietNo = static_cast<uint8_t>(daily ? 0 : *diet);
  line.entryDate = entryDate;
  return Status::Ok();
}

// Daily diets 1..8 and then weekly diets 1..3, each whole and in order; the
// one-portion records daily lines of 1 portion.
Status checkDemoDietOrder(const std::vector<DietLine>& lines) {
  int last = 0;  // daily n counts as n, weekly n as 8 + n
  for (const DietLine& line : lines) {
    const int diet = line.dailyDietNo > 0 ? line.dailyDietNo : kDemoDailyDiets + line.weeklyDietNo;
    if (diet != last && diet != last + 1) {
      return Status::Error("diets must run daily 1 to 8, then weekly 1 to 3, each diet together");
    }
    last = diet;
  }
  if (last != kDemoDailyDiets + kDemoWeeklyDiets) return Status::Error("a demo diet is missing");
  for (const std::size_t record : kOnePortionRecords) {
    if (lines[record - 1].dailyDietNo == 0 || lines[record - 1].portions != 1) {
      return Status::Error("file record " + std::to_string(record) +
                           " must be a daily line of 1 portion");
    }
  }
  return Status::Ok();
}

// The rows of demo_diets.csv as diet lines, in file order.
Status readDemoDietLines(const std::string& csvPath, const FoodLibrary& library,
                         std::vector<DietLine>& lines) {
  CsvTable table;
  Status status = readCsvFile(csvPath, table);
  if (!status.ok()) return status;
  std::vector<std::size_t> columns;
  if (status = findColumns(table, kDemoDietColumns, csvPath, columns); !status.ok()) return status;
  const double entryDate = dateSerial(2026, 1, 15);  // fixed, so the build is reproducible
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const std::string where = csvPath + ":" + std::to_string(table.lineNumbers[r]) + ": ";
    if (table.rows[r].size() != table.header.size()) {
      return Status::Error(where + "wrong number of fields");
    }
    CsvRow fields;
    for (std::size_t c : columns) fields.push_back(table.rows[r][c]);
    DietLine line;
    status = readDemoDietRow(fields, library, entryDate, line);
    if (!status.ok()) return Status::Error(where + status.message());
    lines.push_back(line);
  }
  return Status::Ok();
}

Status buildDemoDiets(const std::string& csvPath, const std::string& libraryPath,
                      const std::string& outPath) {
  FoodLibrary library;
  Status status = readFoodLibraryTable(libraryPath, library);
  std::vector<DietLine> lines;
  if (status.ok()) status = readDemoDietLines(csvPath, library, lines);
  if (!status.ok()) return status;
  if (lines.size() < kOnePortionRecords.back()) {
    return Status::Error(csvPath + ": needs at least " + std::to_string(kOnePortionRecords.back()) +
                         " lines");
  }
  status = checkDemoDietOrder(lines);
  if (!status.ok()) return Status::Error(csvPath + ": " + status.message());
  std::vector<RecordBytes> records;
  for (const DietLine& line : lines) {
    const DietLineBytes bytes = encodeDietLine(line);
    records.emplace_back(bytes.begin(), bytes.end());
  }
  return RecordFile(outPath, kDietLineSize).rewrite(records);
}

// The demo weight record: the diet-weight screen lists these 8 entries in demo mode.
constexpr std::size_t kDemoWeightEntries = 8;
constexpr int kMaxDemoWeightLb = 800;
constexpr std::array<std::string_view, 4> kDemoWeightColumns = {"date", "weightLb", "dietCalories",
                                                                "note"};

// One row (fields in kDemoWeightColumns order) into a weight entry.
Status readDemoWeightRow(const CsvRow& row, WeightRecordEntry& entry) {
  const std::optional<double> date = parseShortDate(row[0]);
  if (!date) return Status::Error("date must be a real day written M/D/YYYY");
  const std::optional<int> weight = wholeNumber(row[1], 1, kMaxDemoWeightLb);
  if (!weight) return Status::Error("weightLb must be a whole number from 1 to 800");
  const std::optional<int> calories = wholeNumber(row[2], 0, std::numeric_limits<int16_t>::max());
  if (!calories) return Status::Error("dietCalories must be a whole number from 0 to 32767");
  const std::string note = utf8ToCp1252(row[3]);
  if (note.size() > kDemoWeightNoteWidth) {
    return Status::Error("note must be at most " + std::to_string(kDemoWeightNoteWidth) +
                         " characters");
  }
  entry.entryDate = *date;
  entry.weightLb = static_cast<int16_t>(*weight);
  entry.dietCalories = static_cast<int16_t>(*calories);
  entry.note.assign(note);
  return Status::Ok();
}

Status buildDemoWeights(const std::string& csvPath, const std::string& outPath) {
  CsvTable table;
  Status status = readCsvFile(csvPath, table);
  if (!status.ok()) return status;
  std::vector<std::size_t> columns;
  if (status = findColumns(table, kDemoWeightColumns, csvPath, columns); !status.ok())
    return status;
  if (table.rows.size() != kDemoWeightEntries) {
    return Status::Error(csvPath + ": needs " + std::to_string(kDemoWeightEntries) + " entries");
  }
  std::vector<RecordBytes> records;
  double lastDate = 0;
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const std::string where = csvPath + ":" + std::to_string(table.lineNumbers[r]) + ": ";
    if (table.rows[r].size() != table.header.size()) {
      return Status::Error(where + "wrong number of fields");
    }
    CsvRow fields;
    for (std::size_t c : columns) fields.push_back(table.rows[r][c]);
    WeightRecordEntry entry;
    status = readDemoWeightRow(fields, entry);
    if (!status.ok()) return Status::Error(where + status.message());
    if (entry.entryDate < lastDate) return Status::Error(where + "dates must not go back");
    lastDate = entry.entryDate;
    const DemoWeightEntryBytes bytes = encodeDemoWeightEntry(entry);
    records.emplace_back(bytes.begin(), bytes.end());
  }
  return RecordFile(outPath, kDemoWeightEntrySize).rewrite(records);
}

// Reads a rate table: a row for every age 1..110, the named columns as finite,
// non-negative rates per 100,000; `rates` receives the named columns of each age.
Status readRateTable(const std::string& csvPath, const std::vector<std::string_view>& columns,
                     std::vector<std::vector<float>>& rates) {
  CsvTable table;
  Status status = readCsvFile(csvPath, table);
  if (!status.ok()) return status;
  std::vector<std::size_t> index;
  if (status = findColumns(table, columns, csvPath, index); !status.ok()) return status;
  if (table.rows.size() != static_cast<std::size_t>(kRateTableAges)) {
    return Status::Error(csvPath + ": needs one row for each age 1 to 110");
  }
  rates.clear();
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const CsvRow& row = table.rows[r];
    const std::string where = csvPath + ":" + std::to_string(table.lineNumbers[r]) + ": ";
    if (row.empty() || row[0] != std::to_string(r + 1))
      return Status::Error(where + "ages 1..110 in order");
    std::vector<float> values;
    for (std::size_t c : index) {
      const std::optional<double> value =
          c < row.size() ? layout::detail::parseNumber(row[c]) : std::nullopt;
      if (!value || *value < 0)
        return Status::Error(where + "bad rate in column " + table.header[c]);
      values.push_back(static_cast<float>(*value));
    }
    rates.push_back(values);
  }
  return Status::Ok();
}

Status buildDeathRates(const std::string& csvPath, const std::string& outPath) {
  std::vector<std::string_view> columns;
  for (const auto& field : rate_format::kDeathFields) columns.push_back(field.name);
  std::vector<std::vector<float>> rates;
  Status status = readRateTable(csvPath, columns, rates);
  if (!status.ok()) return status;
  std::vector<RecordBytes> records;
  for (const std::vector<float>& age : rates) {
    DeathRateRecord record;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      record.*std::get<float DeathRateRecord::*>(rate_format::kDeathFields[c].member) = age[c];
    }
    const RateRecordBytes bytes = encodeDeathRateRecord(record);
    records.emplace_back(bytes.begin(), bytes.end());
  }
  return RecordFile(outPath, kRateRecordSize).rewrite(records);
}

Status buildIncidenceRates(const std::string& csvPath, const std::string& outPath) {
  std::vector<std::string_view> columns;
  for (int c = 0; c < rate_format::kIncidenceCauses; ++c) {
    columns.push_back(rate_format::kDeathFields[static_cast<std::size_t>(c)].name);
  }
  std::vector<std::vector<float>> rates;
  Status status = readRateTable(csvPath, columns, rates);
  if (!status.ok()) return status;
  std::vector<RecordBytes> records;
  for (const std::vector<float>& age : rates) {
    IncidenceRecord record;
    std::copy(age.begin(), age.end(), record.cases.begin());
    const RateRecordBytes bytes = encodeIncidenceRecord(record);
    records.emplace_back(bytes.begin(), bytes.end());
  }
  return RecordFile(outPath, kRateRecordSize).rewrite(records);
}

// One help text: its source in the markup of data/help/README.md, its RTF out.
Status buildHelpFile(const std::string& sourcePath, const std::string& outPath) {
  std::ifstream in(sourcePath, std::ios::binary);
  if (!in) return Status::Error(sourcePath + ": cannot be read");
  const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string rtf;
  Status status = helpTextToRtf(source, sourcePath, rtf);
  if (!status.ok()) return status;
  const auto* bytes = reinterpret_cast<const uint8_t*>(rtf.data());
  return replaceFileContents(outPath, std::span<const uint8_t>(bytes, rtf.size()));
}

int run(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  Status status = Status::Error(
      "usage: quorvel-make-data demo-users|food-library|death-rates|incidence-rates <csv> "
      "<output>, demo-diets <demo_diets.csv> <food_library.csv> <output>, demo-weights "
      "<demo_weights.csv> <output>, or help <source.txt> <output.rtf>");
  if (args.size() == 3 && args[0] == "demo-users") status = buildDemoUsers(args[1], args[2]);
  if (args.size() == 3 && args[0] == "food-library") status = buildFoodLibrary(args[1], args[2]);
  if (args.size() == 4 && args[0] == "demo-diets") {
    status = buildDemoDiets(args[1], args[2], args[3]);
  }
  if (args.size() == 3 && args[0] == "demo-weights") status = buildDemoWeights(args[1], args[2]);
  if (args.size() == 3 && args[0] == "death-rates") status = buildDeathRates(args[1], args[2]);
  if (args.size() == 3 && args[0] == "incidence-rates") {
    status = buildIncidenceRates(args[1], args[2]);
  }
  if (args.size() == 3 && args[0] == "help") status = buildHelpFile(args[1], args[2]);
  if (status.ok()) return 0;
  std::fprintf(stderr, "quorvel-make-data: %s\n", status.message().c_str());
  return 1;
}

}  // namespace
}  // namespace quorvel::data

int main(int argc, char** argv) {
  return quorvel::data::run(argc, argv);
}
