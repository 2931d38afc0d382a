#include "app/cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>
#include <type_traits>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "analysis/analysis_views.h"
#include "analysis/disease_analysis_screen.h"
#include "analysis/nutrient_analysis_screen.h"
#include "analysis/nutrient_table.h"
#include "diet/diet_file.h"
#include "diet/diet_lines.h"
#include "diet/diet_totals.h"
#include "diet/food_library.h"
#include "diet/food_values_screen.h"
#include "diet/stored_diets.h"
#include "diet/supplements.h"
#include "diet/weight_record_screen.h"
#include "engine/body_size.h"
#include "engine/disease_names.h"
#include "engine/forecast_results.h"
#include "engine/life_table.h"
#include "engine/rate_tables.h"
#include "engine/trace.h"
#include "entry/exercise_calc.h"
#include "entry/fitness_calc.h"
#include "entry/stress_calc.h"
#include "records/cholesterol_entry_format.h"
#include "records/cholesterol_history.h"
#include "records/cp1252.h"
#include "records/date_serial.h"
#include "records/file_names.h"
#include "records/fixed_text.h"
#include "records/food_record_format.h"
#include "records/number_picture.h"
#include "records/record_file.h"
#include "records/rtf_document.h"
#include "records/user_record_format.h"
#include "records/weight_record.h"
#include "records/weight_record_entry_format.h"
#include "results/benefit_views.h"
#include "results/forecast_run.h"
#include "results/results_text.h"
#include "shell/calories.h"
#include "shell/data_folder.h"
#include "shell/help_topics.h"
#include "shell/session.h"
#include "shell/user_store.h"
#include "ui/scripted_ui.h"
#include "views/diet_cholesterol_view.h"
#include "views/nutrient_sort.h"
#include "views/nutrient_views.h"

namespace quorvel::cli {

namespace fs = std::filesystem;

namespace {

struct Options {
  std::optional<std::string> dataDir;
  bool demo = false;
  int user = 0;
};

// What "forecast" is asked for: users of the user file, the two average
// people of the demo file, or the people of a batch file.
struct ForecastOptions {
  std::optional<std::string> dataDir;
  std::optional<std::string> user;   // a number, a list of numbers ("1,2,1") or "all"
  std::optional<std::string> demo;   // "man", "woman" or a list of them ("man,woman")
  std::optional<std::string> batch;  // a CSV file, one person a row
  std::optional<int> demoAge;
  std::optional<int> ageAhead;
  std::string format = "text";
  std::optional<std::string> trace;  // CSV file of every year computed
  std::optional<int> traceAhead;     // only the years after the present age, this many
  std::optional<std::string> view;   // a benefit or disease view to print after the results
  std::optional<std::string> diet;   // typical, daily:N, weekly:N, daily:N-M, weekly:N-M
  bool prorate = false;              // prorate the diet to the average calories
  // A change valued against the diet: another diet, a food added, or the
  // person's supplements.
  std::optional<std::string> compareDiet;
  std::optional<int> compareFood;
  float portions = 1;  // of the food added, a day
  bool compareSupplements = false;
  // Workers forecasting a run of several people at once; 0: one per core.
  int jobs = 0;
};

// A failure meant for the person at the terminal.
struct CliError {
  std::string message;
};

// The session that reads the chosen user file: the data folder's, or in demo
// mode the demo file of the program's shipped data (as every shipped read-only
// file is read, never a copy of it in the data folder).
Session openSession(const Options& options, const std::string& programPath) {
  Session session;
  session.DataFolder = chooseDataFolder(options.dataDir);
  session.ShippedFolder = findShippedDataFolder(fs::absolute(programPath));
  session.DemoMode = options.demo ? 1 : 0;
  const RecordFile file = openUserFile(session);
  if (!file.exists()) throw CliError{"no user file at " + file.path().string()};
  std::error_code error;
  if (!fs::is_regular_file(file.path(), error)) {
    throw CliError{"the user file " + file.path().string() + " is " +
                   (fs::is_directory(file.path(), error) ? "a folder" : "not a file") +
                   ", so no user can be read from it"};
  }
  return session;
}

std::vector<std::string> readNames(const Session& session) {
  std::vector<std::string> names;
  const Status status = readUserNames(session, names);
  if (!status.ok()) throw CliError{status.message()};
  return names;
}

void listUsers(const Options& options, const std::string& programPath, std::ostream& out) {
  const Session session = openSession(options, programPath);
  for (const UserListEntry& entry : userListEntries(session, readNames(session))) {
    out << entry.recordNumber << '\t' << entry.text << '\n';
  }
}

// What an export had to write otherwise than as stored, one line each,
// naming the member; printed on stderr and kept in the JSON's "warnings".
using ExportWarnings = std::vector<std::string>;

// JSON has no NaN or infinity: such a value is written as the text "NaN",
// "Infinity" or "-Infinity", so that nothing is lost, and said.
nlohmann::ordered_json exportNumber(double value, const std::string& member,
                                    ExportWarnings& warnings) {
  if (std::isfinite(value)) return value;
  const char* text = std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
  warnings.push_back(member + " holds " + text +
                     ", which is no JSON number; written as the text \"" + text + "\"");
  return text;
}

// Every member of `record` by name; `where` goes before a member's name in a warning.
template <typename Record, typename Fields>
nlohmann::ordered_json membersJson(const Record& record, const Fields& fields,
                                   const std::string& where, ExportWarnings& warnings) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& field : fields) {
    const std::string name(field.name);
    std::visit(
        [&](const auto& value) {
          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, double>) {
            json[name] = exportNumber(value, where + name, warnings);
          } else {
            json[name] = value;
          }
        },
        layout::valueOf(record, field));
  }
  return json;
}

nlohmann::ordered_json recordJson(const UserRecord& user, ExportWarnings& warnings) {
  return membersJson(user, user_format::kFields, "", warnings);
}

// Reads record `number` of the session's user file into CurrentUser; the
// message of a record taken as damaged, or empty.
std::string openUserNumber(Session& session, int number) {
  const long count = userRecordCount(openUserFile(session).length());
  if (number < 1 || number > count) {
    throw CliError{"there is no user " + std::to_string(number) + "; the user file holds " +
                   std::to_string(count) + " record(s)"};
  }
  session.CurrentUserNumber = number;
  session.UserFileNumber = number;
  std::string damage;
  const Status status = OpenUser(session, &damage);
  if (!status.ok()) throw CliError{status.message()};
  return damage;
}

// The stored diets of the user (or the demo diets), each with its lines in
// file order: daily diets by number, then weekly diets.
nlohmann::ordered_json dietsJson(const std::vector<DietLine>& fileLines, ExportWarnings& warnings) {
  std::map<std::pair<int, int>, nlohmann::ordered_json> diets;  // (0 daily | 1 weekly, number)
  for (std::size_t i = 0; i < fileLines.size(); ++i) {
    const DietLine& line = fileLines[i];
    const bool weekly = line.dailyDietNo <= 0;
    const int number = weekly ? line.weeklyDietNo : line.dailyDietNo;
    if (number <= 0) continue;  // a damaged record that belongs to no diet
    nlohmann::ordered_json& diet = diets[{weekly ? 1 : 0, number}];
    if (diet.is_null()) {
      diet = {{"kind", weekly ? "weekly" : "daily"},
              {"number", number},
              {"entryDate", shortDate(line.entryDate)},
              {"lines", nlohmann::ordered_json::array()}};
    }
    diet["lines"].push_back(
        {{"record", i + 1},
         {"foodNumber", line.foodNumber},
         {"name", cp1252ToUtf8(line.lineName.trimmed())},
         {"portions",
          exportNumber(layout::detail::shortestDouble(line.portions),
                       "portions of diet file record " + std::to_string(i + 1), warnings)},
         {"meal", line.meal}});
  }
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (auto& [key, diet] : diets) list.push_back(std::move(diet));
  return list;
}

// The user's cholesterol tests in file order, each member by name (testDate
// a day serial, "date" the same day as M/D/YYYY; the values in mg/dl, 0 = not
// known). The demo people have none. A history that cannot be read is an
// empty list and a warning.
nlohmann::ordered_json cholesterolJson(const Session& session, int user, ExportWarnings& warnings) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  if (session.DemoMode) return list;
  CholesterolHistoryRead read;
  const Status status = readCholesterolHistory(session.DataFolder, user, read);
  if (!status.ok() || read.damaged) {
    warnings.push_back(
        "the cholesterol history " +
        cholesterolHistoryFile(session.DataFolder, user).path().string() + " cannot be read (" +
        (status.ok() ? "the file is damaged" : status.message()) + "); it is left out");
    return list;
  }
  for (std::size_t i = 0; i < read.entries.size(); ++i) {
    const CholesterolEntry& entry = read.entries[i];
    const std::string where = "cholesterol test " + std::to_string(i + 1) + " ";
    nlohmann::ordered_json test = membersJson(entry, cholesterol_format::kFields, where, warnings);
    test["date"] = shortDate(entry.testDate);
    list.push_back(std::move(test));
  }
  return list;
}

// The weight record the diet-weight screen lists: the user's, or in demo mode
// the demo record that ships with the program.
RecordFile weightRecordFile(const Session& session, int user) {
  return session.DemoMode ? demoWeightFile(session.ShippedFolder)
                          : userWeightFile(session.DataFolder, user);
}

// One weight entry's members by name (entryDate a day serial, weightLb in
// pounds, dietCalories a day), and "date" the same day as M/D/YYYY.
nlohmann::ordered_json weightEntryJson(const WeightRecordEntry& entry, std::size_t record,
                                       ExportWarnings& warnings) {
  const std::string where = "weight entry " + std::to_string(record) + " ";
  nlohmann::ordered_json json = membersJson(entry, weight_record_format::kFields, where, warnings);
  json["date"] = entryDateText(entry);
  return json;
}

// The weight entries in file order. A record that cannot be read is an empty
// list and a warning.
nlohmann::ordered_json weightRecordJson(const Session& session, int user,
                                        ExportWarnings& warnings) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  const RecordFile file = weightRecordFile(session, user);
  std::vector<WeightRecordEntry> entries;
  const Status status = readWeightRecord(file, entries);
  if (!status.ok()) {
    warnings.push_back("the weight record " + file.path().string() + " cannot be read (" +
                       status.message() + "); it is left out");
    return list;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    list.push_back(weightEntryJson(entries[i], i + 1, warnings));
  }
  return list;
}

void exportUser(const Options& options, const std::string& programPath, std::ostream& out,
                std::ostream& err) {
  Session session = openSession(options, programPath);
  const std::string damage = openUserNumber(session, options.user);
  ExportWarnings warnings;
  if (!damage.empty()) warnings.push_back(damage);
  nlohmann::ordered_json json = recordJson(session.CurrentUser, warnings);
  std::vector<DietLine> lines;
  const RecordFile file = session.DemoMode ? demoDietFile(session.ShippedFolder)
                                           : userDietFile(session.DataFolder, options.user);
  const Status status = readDietLines(file, lines);
  if (!status.ok()) throw CliError{status.message()};
  json["diets"] = dietsJson(lines, warnings);
  json["cholesterolHistory"] = cholesterolJson(session, options.user, warnings);
  json["weightRecord"] = weightRecordJson(session, options.user, warnings);
  for (const std::string& warning : warnings) err << "quorvel-cli: " << warning << '\n';
  json["warnings"] = std::move(warnings);
  out << json.dump(2) << '\n';
}

// ---- forecast: who is forecast ----

constexpr int kDefaultDemoAge = 50;
// The ages the average people take, as the selection screen offers them.
constexpr int kYoungestDemoAge = 11;
constexpr int kOldestDemoAge = 109;

// One person of a forecast run.
struct Person {
  enum class Kind { User, Demo, BatchRow };
  Kind kind = Kind::User;
  // The user number, the demo record (1 the man, 2 the woman), or the batch
  // row (1 = the first row after the header; blank rows are counted too).
  int number = 0;
  std::vector<std::string> cells;  // a batch row: one cell per column of the header
  std::string damage;              // why a batch row cannot be read at all
};

Person listedPerson(Person::Kind kind, int number) {
  Person person;
  person.kind = kind;
  person.number = number;
  return person;
}

// The people of a run in the order asked for. `several` when a list was asked
// for (--user 1,2 or all, --demo man,woman, --batch), even a list of one: the
// outputs then name each person, and a problem with one person does not stop
// the others.
class BatchFile;

struct ForecastRequest {
  std::vector<Person> people;  // the people listed; a batch file's are read as the run goes
  bool several = false;
  std::vector<const user_format::Field*> columns;  // a batch file's header, in column order
  std::shared_ptr<BatchFile> batch;
};

// Messages about the person being forecast, after the person's name when
// the run has several people.
struct Reporter {
  std::ostream& err;
  std::string who;
  std::string program = "quorvel-cli";
  void say(const std::string& message) const {
    err << program << ": " << (who.empty() ? "" : who + ": ") << message << '\n';
  }
};

std::string trimmedCell(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// The items of "a,b,c", each trimmed.
std::vector<std::string> listItems(const std::string& text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    items.push_back(trimmedCell(std::string_view(text).substr(start, comma - start)));
    if (comma == std::string::npos) return items;
    start = comma + 1;
  }
}

std::vector<Person> demoPeople(const std::string& text) {
  std::vector<Person> people;
  for (const std::string& item : listItems(text)) {
    if (item != "man" && item != "woman") {
      throw CliError{"--demo: expected man, woman or a list such as man,woman"};
    }
    people.push_back(
        listedPerson(Person::Kind::Demo, item == "man" ? kDemoManRecord : kDemoWomanRecord));
  }
  return people;
}

// "--user all": every user the selection list shows, in record order.
std::vector<Person> allUsers(const Session& session) {
  std::vector<Person> people;
  for (const UserListEntry& entry : userListEntries(session, readNames(session))) {
    people.push_back(listedPerson(Person::Kind::User, entry.recordNumber));
  }
  return people;
}

// "--user": a number or a list of numbers, repeats allowed.
std::vector<Person> userPeople(const std::string& text) {
  std::vector<Person> people;
  for (const std::string& item : listItems(text)) {
    int number = 0;
    const char* end = item.data() + item.size();
    const auto [ptr, ec] = std::from_chars(item.data(), end, number);
    if (item.empty() || ec != std::errc() || ptr != end || number < 1) {
      throw CliError{"--user: expected a user number, a list such as 1,2,1, or all"};
    }
    people.push_back(listedPerson(Person::Kind::User, number));
  }
  return people;
}

// ---- the batch file ----

// One record of a CSV text.
struct CsvRecord {
  std::vector<std::string> cells;
  bool unclosedQuote = false;
  bool blank() const {
    return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); });
  }
};

// Reads CSV records one at a time: cells are separated by commas and records
// by LF, CRLF or CR; a cell in double quotes may hold commas, line ends and ""
// for a quote. Blanks and tabs around a cell are dropped. The line end after
// the last record makes no record of its own. Any bytes at all are read.
class CsvReader {
 public:
  explicit CsvReader(std::streambuf& in) : in_(in) {}

  // The next record; nothing at the end of the text.
  std::optional<CsvRecord> next() {
    using Traits = std::streambuf::traits_type;
    CsvRecord record;
    std::string cell;
    bool quoted = false;
    const auto endCell = [&] {
      record.cells.push_back(trimmedCell(cell));
      cell.clear();
    };
    for (Traits::int_type got = in_.sbumpc(); got != Traits::eof(); got = in_.sbumpc()) {
      const char c = Traits::to_char_type(got);
      if (quoted) {
        if (c != '"') {
          cell += c;
        } else if (in_.sgetc() == Traits::to_int_type('"')) {
          cell += '"';
          in_.sbumpc();
        } else {
          quoted = false;
        }
      } else if (c == '"' && trimmedCell(cell).empty()) {
        cell.clear();
        quoted = true;
      } else if (c == ',') {
        endCell();
      } else if (c == '\n' || c == '\r') {
        if (c == '\r' && in_.sgetc() == Traits::to_int_type('\n')) in_.sbumpc();
        endCell();
        return record;
      } else {
        cell += c;
      }
    }
    record.unclosedQuote = quoted;
    if (!quoted && cell.empty() && record.cells.empty()) return std::nullopt;
    endCell();
    return record;
  }

 private:
  std::streambuf& in_;
};

// A cell as a message shows it: printable ASCII, at most 24 characters.
std::string shownCell(std::string_view cell) {
  constexpr std::size_t kShown = 24;
  std::string shown;
  for (const char c : cell.substr(0, kShown)) shown += c >= ' ' && c <= '~' ? c : '?';
  return cell.size() > kShown ? shown + "..." : shown;
}

// The message for a header cell that names no member; a member of the same
// name in other letter case is offered.
std::string unknownColumnMessage(const std::string& name) {
  const auto lower = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  std::string message = "unknown column \"" + shownCell(name) + "\"";
  for (const user_format::Field& field : user_format::kFields) {
    if (lower(std::string(field.name)) == lower(name)) {
      return message + " (did you mean " + std::string(field.name) + "?)";
    }
  }
  return message;
}

// A batch file's text after its byte order mark, if it has one.
void skipByteOrderMark(std::streambuf& in) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::array<char, kByteOrderMark.size()> head{};
  const std::streamsize got = in.sgetn(head.data(), static_cast<std::streamsize>(head.size()));
  if (got == static_cast<std::streamsize>(head.size()) &&
      std::string_view(head.data(), head.size()) == kByteOrderMark) {
    return;
  }
  in.pubseekpos(0, std::ios::in);
}

// Whether a record after the header makes a row: blank lines are skipped
// (but counted in the row numbers).
bool isRow(const CsvRecord& record) {
  return !record.blank() || record.unclosedQuote;
}

// A batch file read as the run goes, one row at a time, so that a file of
// any length takes little memory. The header names a member in each column,
// as 'export' names them; sexCode and ageNow are required. A header that
// cannot be used stops the run when the file is opened; a row that cannot be
// read is kept with its damage, to be reported in its turn.
class BatchFile {
 public:
  explicit BatchFile(const std::string& path) : file_(openFile(path)), reader_(*file_.rdbuf()) {
    skipByteOrderMark(*file_.rdbuf());
    const std::optional<CsvRecord> header = reader_.next();
    if (!header || header->blank() || header->unclosedQuote) {
      throw CliError{"the batch file " + path + " has no header row"};
    }
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < header->cells.size(); ++i) {
      const std::string& name = header->cells[i];
      const user_format::Field* field = user_format::findField(name);
      if (name.empty()) {
        problems.push_back("column " + std::to_string(i + 1) + " has no name");
      } else if (field == nullptr) {
        problems.push_back(unknownColumnMessage(name));
      } else if (std::find(columns_.begin(), columns_.end(), field) != columns_.end()) {
        problems.push_back("column " + name + " appears twice");
      }
      columns_.push_back(field);
    }
    for (const char* required : {"sexCode", "ageNow"}) {
      if (std::find(columns_.begin(), columns_.end(), user_format::findField(required)) ==
          columns_.end()) {
        problems.push_back(std::string("the column ") + required + " is required");
      }
    }
    if (!problems.empty()) {
      std::string message = "the batch file " + path + ": ";
      for (std::size_t i = 0; i < problems.size(); ++i) message += (i ? "; " : "") + problems[i];
      throw CliError{message + " (columns are named as 'export' names the members)"};
    }
  }

  const std::vector<const user_format::Field*>& columns() const { return columns_; }

  // The next row (numbered from 1 = the first record after the header), or
  // nothing at the end of the file.
  std::optional<Person> next() {
    for (std::optional<CsvRecord> record = reader_.next(); record; record = reader_.next()) {
      ++records_;
      if (!isRow(*record)) continue;
      Person row = listedPerson(Person::Kind::BatchRow, records_);
      row.cells = std::move(record->cells);
      if (record->unclosedQuote) {
        row.damage = "a quoted cell is not closed before the end of the file";
      } else if (row.cells.size() > columns_.size()) {
        row.damage = "the row has " + std::to_string(row.cells.size()) +
                     " cells but the header names " + std::to_string(columns_.size()) + " columns";
      }
      row.cells.resize(columns_.size());  // cells left out at the end are empty
      return row;
    }
    return std::nullopt;
  }

  // The rows of the file at `path` whose header was read by a BatchFile, counted by reading it
  // once more (for the progress line).
  static long countRows(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    skipByteOrderMark(*file.rdbuf());
    CsvReader reader(*file.rdbuf());
    reader.next();  // the header
    long rows = 0;
    for (std::optional<CsvRecord> record = reader.next(); record; record = reader.next()) {
      rows += isRow(*record) ? 1 : 0;
    }
    return rows;
  }

 private:
  static std::ifstream openFile(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
      throw CliError{"cannot read the batch file " + path +
                     (fs::exists(path, error) ? ": it is not a file" : ": there is no such file")};
    }
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) throw CliError{"cannot read the batch file " + path};
    return file;
  }

  std::ifstream file_;
  CsvReader reader_;
  std::vector<const user_format::Field*> columns_;
  int records_ = 0;  // records read after the header, blank ones too
};

ForecastRequest batchRequest(const std::string& path) {
  ForecastRequest request;
  request.several = true;
  request.batch = std::make_shared<BatchFile>(path);
  request.columns = request.batch->columns();
  return request;
}

// The next person of the run in the order asked for, or nothing after the last.
std::optional<Person> nextPerson(ForecastRequest& request, std::size_t& listed) {
  if (request.batch) return request.batch->next();
  if (listed < request.people.size()) return request.people[listed++];
  return std::nullopt;
}

// The values a number member can hold, for a message.
std::string memberRange(const user_format::Field& field) {
  return std::visit(
      [](auto member) -> std::string {
        using T = std::decay_t<decltype(UserRecord{}.*member)>;
        if constexpr (std::is_same_v<T, FixedText>) {
          return "text";
        } else if constexpr (std::is_floating_point_v<T>) {
          return "a number from -3.4e38 to 3.4e38";
        } else {
          return "a whole number from " + std::to_string(std::numeric_limits<T>::min() + 0) +
                 " to " + std::to_string(std::numeric_limits<T>::max() + 0);
        }
      },
      field.member);
}

// A batch row read: the members it gives (in a record of their own), the
// sex and age of the average person it starts from, and what is wrong with it.
struct BatchRow {
  UserRecord given;
  std::vector<const user_format::Field*> fields;  // the members the row gives
  bool female = false;
  int age = 0;
  std::vector<std::string> problems;  // each names its column
};

BatchRow readBatchRow(const Person& row, const std::vector<const user_format::Field*>& columns) {
  BatchRow read;
  if (!row.damage.empty()) {
    read.problems.push_back(row.damage);
    return read;
  }
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const user_format::Field& field = *columns[i];
    const std::string& cell = row.cells[i];
    const std::string column = "column " + std::string(field.name) + ": ";
    const bool sex = field.name == "sexCode";
    const bool age = field.name == "ageNow";
    if (cell.empty()) {
      if (sex) read.problems.push_back(column + "empty; every row needs M or F");
      if (age) read.problems.push_back(column + "empty; every row needs the present age");
      continue;
    }
    if (sex) {
      const std::string code(1,
                             static_cast<char>(std::toupper(static_cast<unsigned char>(cell[0]))));
      if (cell.size() != 1 || (code != "M" && code != "F")) {
        read.problems.push_back(column + "\"" + shownCell(cell) + "\" is neither M nor F");
        continue;
      }
      read.female = code == "F";
      read.given.sexCode.assign(code);
    } else {
      const bool set = layout::setFromText(read.given, field, cell).ok();
      if (!set && !layout::detail::parseNumber(cell)) {
        read.problems.push_back(column + "\"" + shownCell(cell) + "\" is not a number");
        continue;
      }
      if (age &&
          (!set || read.given.ageNow < kYoungestDemoAge || read.given.ageNow > kOldestDemoAge)) {
        read.problems.push_back(column + shownCell(cell) + " is out of range: ages " +
                                std::to_string(kYoungestDemoAge) + " to " +
                                std::to_string(kOldestDemoAge));
        continue;
      }
      if (!set) {
        read.problems.push_back(column + shownCell(cell) + " is out of range: " +
                                std::string(field.name) + " holds " + memberRange(field));
        continue;
      }
      if (age) read.age = read.given.ageNow;
    }
    read.fields.push_back(&field);
  }
  return read;
}

// The members the exercise and fitness-test screens read or work out (the
// weight scales the calories), the stress screen's answers and score, and
// the disease screen's nephritis age and its copy.
constexpr std::string_view kExerciseMembers =
    "weightLb restingHeartRate homeActiveHours jobActiveHours "
    "walkMinutes walkPace walkHeartRate walkPulsePoints walkCalories "
    "runMinutes runPace runHeartRate runPulsePoints runCalories "
    "aerobicMinutes aerobicIntensity aerobicHeartRate aerobicPulsePoints aerobicCalories "
    "weightsMinutes weightsIntensity weightsHeartRate weightsPulsePoints weightsCalories "
    "sportsMinutes sportsIntensity sportsPulsePoints sportsCalories "
    "occupationalPulsePoints occupationalCalories exerciseTotal exerciseCalories exerciseCfr "
    "vo2Max vo2Cfr treadmillCfr bicycleCfr bruceCfr testCfr cfrGeneticFactor";
constexpr std::string_view kStressMembers =
    "walkSpeed eatSpeed speakSpeed trafficReaction jobAttitude spouseRelations widowed divorced "
    "stressScore";
constexpr std::string_view kNephritisMembers = "nephritisAge nephritisAgeCopy";

// Whether the row gives any of the members named in `names` (separated by blanks).
bool givesAny(const BatchRow& row, std::string_view names) {
  return std::any_of(row.fields.begin(), row.fields.end(), [&](const user_format::Field* field) {
    for (std::size_t at = names.find(field->name); at != std::string_view::npos;
         at = names.find(field->name, at + 1)) {
      const std::size_t end = at + field->name.size();
      if ((at == 0 || names[at - 1] == ' ') && (end == names.size() || names[end] == ' ')) {
        return true;
      }
    }
    return false;
  });
}

// The exercise screen's work on every activity and the totals, then the
// fitness-test screen's test CFR and CFR genetic factor.
void deriveExerciseAndFitness(UserRecord& user) {
  BodySize body;
  computeBodySize(user, body);
  const int maxRate = maxExerciseRate(user.ageNow);
  const double scale = restScale(user.restingHeartRate);
  const double average =
      body.AverageWeightByAge[static_cast<std::size_t>(std::clamp<int>(user.ageNow, 1, kMaxAge))];
  for (const Activity activity : kActivities) {
    uint8_t* rate = heartRateMember(user, activity);
    if (minutesMember(user, activity) == 0) {
      codeMember(user, activity) = 0;
      if (rate != nullptr) *rate = 0;
    }
    if (rate != nullptr && *rate > maxRate) *rate = static_cast<uint8_t>(maxRate);
    const ActivityEntries entries = activityEntries(user, activity);
    const double relativeWeight = activity == Activity::Walking ? body.RelativeWeight
                                  : average > 0                 ? user.weightLb / average
                                                                : 0.0;
    const ActivityInput input{entries.minutes,       entries.code, entries.heartRate,
                              user.restingHeartRate, scale,        relativeWeight};
    storeActivityFigures(user, activity, activityFigures(activity, input));
  }
  storeTotals(user, exerciseTotals(user, body.RelativeWeight));
  const bool male = !isFemaleRecord(user);
  if (user.vo2Max > kVo2CfrAbove) user.vo2Cfr = vo2MaxCfr(user.vo2Max, male, user.ageNow);
  user.testCfr = testCfrFrom(user.treadmillCfr,
                             otherTestsAverage(user.vo2Cfr, user.bicycleCfr, user.bruceCfr));
  user.cfrGeneticFactor = cfrGeneticFactorOf(user.testCfr, user.exerciseCfr);
}

// The members the entry screens work out from others are worked out again
// by the screens' rules when the row gives any of them or anything they are
// worked out from; a value the row gives for one is then replaced. A row
// that gives nothing of a group keeps the average person's values.
void deriveAgain(UserRecord& user, const BatchRow& row) {
  if (givesAny(row, kExerciseMembers)) deriveExerciseAndFitness(user);
  if (givesAny(row, kStressMembers)) {
    applyStressDefaults(user);
    user.stressScore = stressScore(user);
  }
  if (givesAny(row, kNephritisMembers)) user.nephritisAgeCopy = user.nephritisAge;
}

// ---- forecast: one person after another ----

// What one worker of a run keeps from one person to the next: what the
// people share and the run never changes, read once rather than for each.
struct WorkerCache {
  // The session's Food holds the household's library, with its display
  // names; its damaged foods' message is said again for each person.
  bool foodLoaded = false;
  std::string foodDamage;
  // The demo file's records (it is shipped, read-only) as opened at an age:
  // the record read with that age applied and its damage message, by
  // (record, DemoAge).
  struct OpenedDemo {
    UserRecord user;
    int userFileNumber = 0;
    std::string damage;
  };
  std::map<std::pair<int, int>, OpenedDemo> demoRecords;
};

// openUserNumber of the demo file, from the worker's cache when the record was
// opened at this age before.
std::string openDemoNumber(Session& session, int number, WorkerCache* cache) {
  if (cache == nullptr || session.DemoMode == 0) return openUserNumber(session, number);
  const std::pair<int, int> key{number, session.DemoAge};
  auto found = cache->demoRecords.find(key);
  if (found == cache->demoRecords.end()) {
    std::string damage = openUserNumber(session, number);
    found = cache->demoRecords
                .emplace(key, WorkerCache::OpenedDemo{session.CurrentUser, session.UserFileNumber,
                                                      std::move(damage)})
                .first;
  }
  session.CurrentUserNumber = number;
  session.UserFileNumber = found->second.userFileNumber;
  session.CurrentUser = found->second.user;
  return found->second.damage;
}

// A listed person is a new choice, as when the selection screen chooses
// another person: nothing of the person before carries over.
void startAsNewChoice(Session& session) {
  session.forgetDiet();
  session.leaveWhatIf();
  session.Body = BodySize{};  // a person without a weight never takes another's body size
  session.BasalCalories = 0;
  session.AgeAhead = 0;
  session.AgeAheadEdited = 0;
  session.DietCompareMode = DietCompare::None;
  startPersonAfresh(session);
}

std::string personWho(const Person& person, const Session& session, bool opened) {
  switch (person.kind) {
    case Person::Kind::User: {
      const std::string name =
          opened ? cp1252ToUtf8(trimBlanks(userListName(session.CurrentUser))) : std::string();
      return "user " + std::to_string(person.number) + (name.empty() ? "" : " (" + name + ")");
    }
    case Person::Kind::Demo:
      return person.number == kDemoManRecord ? "demo man" : "demo woman";
    case Person::Kind::BatchRow:
      break;
  }
  return "batch row " + std::to_string(person.number);
}

// The heading of a person's results in text.
std::string personHeading(const Person& person, const Session& session) {
  if (person.kind != Person::Kind::User) return "== " + personWho(person, session, true) + " ==";
  const std::string name = cp1252ToUtf8(trimBlanks(userListName(session.CurrentUser)));
  return "== user " + std::to_string(person.number) + (name.empty() ? "" : ": " + name) + " ==";
}

// The "row" cell of a person in CSV.
std::string personRowLabel(const Person& person) {
  if (person.kind == Person::Kind::Demo) return person.number == kDemoManRecord ? "man" : "woman";
  return std::to_string(person.number);
}

// Reads the person into CurrentUser as the selection screen reads a chosen
// user; a batch row is the average person of its sex at its age with the
// members it gives. False for a batch row that cannot be used (its problems
// reported).
bool openPerson(Session& session, const Person& person, const ForecastRequest& request,
                const ForecastOptions& options, const Reporter& reporter,
                WorkerCache* cache = nullptr) {
  if (person.kind == Person::Kind::BatchRow) {
    const BatchRow row = readBatchRow(person, request.columns);
    for (const std::string& problem : row.problems) reporter.say(problem);
    if (!row.problems.empty()) return false;
    session.DemoAge = static_cast<uint8_t>(row.age);
    openDemoNumber(session, row.female ? kDemoWomanRecord : kDemoManRecord, cache);
    UserRecord& user = session.CurrentUser;
    for (const user_format::Field* field : row.fields) {
      std::visit([&](auto member) { user.*member = row.given.*member; }, field->member);
    }
    deriveAgain(user, row);
  } else {
    if (person.kind == Person::Kind::Demo) {
      session.DemoAge = static_cast<uint8_t>(options.demoAge.value_or(kDefaultDemoAge));
    }
    const std::string damage = person.kind == Person::Kind::Demo
                                   ? openDemoNumber(session, person.number, cache)
                                   : openUserNumber(session, person.number);
    if (!damage.empty()) reporter.say(damage);
  }
  // The command line only reads: without a user number the forecast never
  // writes back the genetic factors it estimates, as the program would.
  session.CurrentUserNumber = 0;
  return true;
}

// What "Compute Results from Data Entered " sets up before a forecast.
void prepareForecastInputs(Session& session, const ForecastOptions& options) {
  preparePersonForForecast(session);
  session.ComputeResultsPath = 0;  // no stored diet: the typical US diet
  session.leaveWhatIf();
  if (options.ageAhead) {
    session.AgeAhead = static_cast<int16_t>(*options.ageAhead);
    session.AgeAheadEdited = 1;
  }
}

using Json = nlohmann::ordered_json;

// ---- the diet of a forecast ----

// "--diet": the diet the choice screen would pick.
DietViewChoice parseDietRequest(const std::string& text, bool& typical) {
  typical = text == "typical";
  DietViewChoice choice;
  choice.optionChosen = true;
  if (typical) return choice;
  const auto colon = text.find(':');
  const std::string kind = text.substr(0, colon);
  const std::string numbers = colon == std::string::npos ? "" : text.substr(colon + 1);
  const auto dash = numbers.find('-');
  const auto number = [&](const std::string& digits) {
    if (digits.empty() || digits.size() > 5 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
      throw CliError{"--diet: expected typical, daily:N, weekly:N, daily:N-M or weekly:N-M"};
    }
    return std::stoi(digits);
  };
  const int first = number(numbers.substr(0, dash));
  const int last = dash == std::string::npos ? 0 : number(numbers.substr(dash + 1));
  const int highest = kind == "weekly" ? kMaxWeeklyDietNumber : kMaxDailyDietNumber;
  if ((kind != "daily" && kind != "weekly") || first < 1 || first > highest || last > highest) {
    throw CliError{"--diet: expected typical, daily:N, weekly:N, daily:N-M or weekly:N-M"};
  }
  if (kind == "daily") {
    (last == 0 ? choice.dailyNumber : choice.dailyFirst) = static_cast<int16_t>(first);
    choice.dailyLast = static_cast<int16_t>(last);
  } else {
    (last == 0 ? choice.weeklyNumber : choice.weeklyFirst) = static_cast<uint8_t>(first);
    choice.weeklyLast = static_cast<uint8_t>(last);
  }
  return choice;
}

// The food library as the household sees it: the shipped foods and those it
// added. A worker of a run reads it once: nothing during the run changes it.
void loadFoodForCli(Session& session, const Reporter& reporter, WorkerCache* cache = nullptr) {
  if (cache != nullptr && cache->foodLoaded) {
    if (!cache->foodDamage.empty()) reporter.say(cache->foodDamage);
    return;
  }
  const Status status =
      loadHouseholdFoodLibrary(session.DataFolder, session.ShippedFolder, session.Food);
  if (!status.ok()) throw CliError{status.message()};
  const std::string damage = damagedFoodsMessage(session.Food);
  if (!damage.empty()) reporter.say(damage);
  buildDisplayNames(session.Food);
  if (cache != nullptr) {
    cache->foodLoaded = true;
    cache->foodDamage = damage;
  }
}

// "food N" and "foods --search TEXT": the library as the household sees it
// (its copy in the data folder over the shipped library) or, with --demo, as
// shipped; the figures are the food-values screen's own.
struct FoodOptions {
  std::optional<std::string> dataDir;
  bool demo = false;
  int number = 0;
  std::string search;
  std::string format = "text";
  // "foods --sort": the measure, and the diet (or with `library` every food
  // of the library) it lists; `user` owns the stored diet `diet` names.
  std::optional<std::string> sort;
  std::optional<std::string> diet;
  bool library = false;
  int user = 0;
};

FoodLibrary readFoodLibrary(const FoodOptions& options, const std::string& programPath,
                            std::ostream& err) {
  const fs::path shipped = findShippedDataFolder(fs::absolute(programPath));
  FoodLibrary library;
  const Status status =
      options.demo ? loadFoodLibrary(shipped, library)
                   : loadHouseholdFoodLibrary(chooseDataFolder(options.dataDir), shipped, library);
  if (!status.ok()) throw CliError{status.message()};
  if (const std::string damage = damagedFoodsMessage(library); !damage.empty()) {
    err << "quorvel-cli: " << damage << '\n';
  }
  buildDisplayNames(library);
  return library;
}

void printFood(const FoodOptions& options, const std::string& programPath, std::ostream& out,
               std::ostream& err) {
  const FoodLibrary library = readFoodLibrary(options, programPath, err);
  if (options.number < 1 || options.number > library.FoodCount) {
    throw CliError{"there is no food " + std::to_string(options.number) +
                   "; the library holds foods 1 to " + std::to_string(library.FoodCount)};
  }
  const auto number = static_cast<std::size_t>(options.number);
  const FoodRecord& food = library.FoodTable[number];
  const std::string omega3 = "Omega-3 total";
  const std::string load = "Antioxidant Load";
  if (options.format == "json") {
    Json values = Json::array();
    for (const food_values_controls::FoodValueBox& box : food_values_controls::kFoodValueBoxes) {
      Json value = {{"member", box.member}, {"caption", box.caption}};
      const layout::Value member = layout::valueOf(food, *food_format::findField(box.member));
      std::visit([&](const auto& v) { value["value"] = v; }, member);
      value["shown"] = foodAmountText(food, box);
      if (box.percentBox != nullptr) {
        const double percent = percentOfRequirement(food, box);
        value["percentOfRequirement"] = percent;
        value["percentShown"] = percentText(percent);
      }
      values.push_back(std::move(value));
    }
    values.push_back({{"member", "omega3Total"},
                      {"caption", omega3},
                      {"value", omega3Shown(food)},
                      {"shown", omega3Text(food)}});
    values.push_back({{"member", "antioxidantLoad"},
                      {"caption", load},
                      {"value", foodAntioxidantLoad(food)},
                      {"shown", antioxidantText(food)}});
    const Json json = {{"number", options.number},
                       {"name", cp1252ToUtf8(library.FoodDisplayNames[number])},
                       {"values", std::move(values)}};
    out << json.dump(2) << '\n';
    return;
  }
  const auto line = [&out](const std::string& caption, const std::string& shown) {
    out << caption << std::string(caption.size() < 28 ? 28 - caption.size() : 1, ' ') << shown;
  };
  out << "Food " << options.number << ": " << cp1252ToUtf8(library.FoodDisplayNames[number])
      << '\n';
  for (const food_values_controls::FoodValueBox& box : food_values_controls::kFoodValueBoxes) {
    const std::string shown = foodAmountText(food, box);
    line(box.caption, shown);
    if (box.percentBox != nullptr) {
      out << std::string(shown.size() < 10 ? 10 - shown.size() : 1, ' ')
          << percentText(percentOfRequirement(food, box)) << " % of requirement";
    }
    out << '\n';
  }
  line(omega3, omega3Text(food));
  out << '\n';
  line(load, antioxidantText(food));
  out << '\n';
}

// The names --sort takes, as --help lists them.
std::string sortMeasureNames() {
  std::string names;
  for (const SortMeasure& measure : sortMeasures()) {
    names += (names.empty() ? "" : ", ") + std::string(measure.name);
  }
  return names;
}

// The diet "foods --sort" lists, chosen as "forecast --diet" chooses it: the
// typical US diet, or a stored diet of the user (--user) or of the demo.
void loadDietToSort(Session& session, const FoodOptions& options, const std::string& programPath,
                    std::ostream& err) {
  const std::string spec = options.diet.value_or("typical");
  bool typical = false;
  const DietViewChoice choice = parseDietRequest(spec, typical);
  if (options.demo || options.user > 0) {
    session = openSession(Options{options.dataDir, options.demo, 0}, programPath);
    const std::string damage =
        openUserNumber(session, options.demo ? kDemoManRecord : options.user);
    if (!damage.empty()) err << "quorvel-cli: " << damage << '\n';
  } else if (!typical) {
    throw CliError{"--diet " + spec +
                   " is a stored diet: give --user N, or --demo for the demo diets"};
  } else {
    session.DataFolder = chooseDataFolder(options.dataDir);
    session.ShippedFolder = findShippedDataFolder(fs::absolute(programPath));
  }
  prepareDietChoice(session);
  if (const Status status = loadDietFile(session); !status.ok()) throw CliError{status.message()};
  if (typical) {
    if (const Status status = assumeTypicalDiet(session); !status.ok()) {
      throw CliError{status.message()};
    }
    return;
  }
  const DietViewResult viewed = viewDiets(session, choice);
  if (!viewed.status.ok()) throw CliError{viewed.status.message()};
  if (!viewed.notice.empty()) err << "quorvel-cli: " << viewed.notice << '\n';
}

// "foods --sort": the foods of the diet or of the library in decreasing order
// of the measure, as the nutrient sort lists them.
void sortFoods(const FoodOptions& options, const std::string& programPath, std::ostream& out,
               std::ostream& err) {
  const std::optional<int> measure = sortMeasureByName(*options.sort);
  if (!measure) {
    throw CliError{"--sort: there is no measure \"" + *options.sort + "\"; the measures are " +
                   sortMeasureNames()};
  }
  Session session;
  if (!options.library) loadDietToSort(session, options, programPath, err);
  session.Food = readFoodLibrary(options, programPath, err);
  const std::vector<SortLine> lines =
      nutrientSortList(session, options.library ? kSortLibraryFoods : kSortDietFoods, *measure);
  if (options.format != "json") {
    for (const SortLine& line : lines) out << cp1252ToUtf8(line.text) << '\n';
    return;
  }
  Json list = Json::array();
  for (const SortLine& line : lines) {
    Json row = {{"number", line.food},
                {"name", cp1252ToUtf8(line.name)},
                {"portion", cp1252ToUtf8(line.portion)},
                {"value", line.value}};
    if (!options.library) {
      row["portionsPerDay"] = layout::detail::shortestDouble(line.portionsPerDay);
    }
    list.push_back(std::move(row));
  }
  out << list.dump(2) << '\n';
}

// The foods the diet-entry screen's search finds, one after the other.
void listFoods(const FoodOptions& options, const std::string& programPath, std::ostream& out,
               std::ostream& err) {
  if (options.sort) {
    sortFoods(options, programPath, out, err);
    return;
  }
  if (options.search.empty()) throw CliError{"foods needs --search TEXT or --sort MEASURE"};
  const FoodLibrary library = readFoodLibrary(options, programPath, err);
  int found = 0;
  for (std::optional<FoodMatch> match = searchFoods(library, options.search, 0); match;
       match = searchFoods(library, options.search, match->record)) {
    out << match->record << '\t'
        << cp1252ToUtf8(library.FoodDisplayNames[static_cast<std::size_t>(match->record)]) << '\n';
    ++found;
  }
  if (found == 0) throw CliError{"no food name begins with \"" + options.search + "\""};
}

CLI::App* addFoodCommands(CLI::App& app, FoodOptions& options, CLI::App*& foods) {
  CLI::App* food = app.add_subcommand(
      "food", "Print every value of one food of the library, as the food-values screen shows it");
  foods = app.add_subcommand("foods",
                             "List the number and name of the foods a search finds, or the foods "
                             "of a diet or of the library sorted on a nutrient");
  for (CLI::App* command : {food, foods}) {
    command->add_option("--data-dir", options.dataDir, "The data folder (default: as the program)");
    command->add_flag("--demo", options.demo, "Read the library as shipped with the program");
  }
  food->add_option("number", options.number, "The food's number in the library")->required();
  food->add_option("--format", options.format, "text or json")
      ->check(CLI::IsMember({"text", "json"}));
  CLI::Option* search =
      foods->add_option("--search", options.search, "The first letters of the food's name");
  CLI::Option* sort = foods->add_option(
      "--sort", options.sort,
      "List the foods in decreasing order of this measure, as the nutrient sort does (letter case "
      "aside): " +
          sortMeasureNames() +
          " (omega3: DHA+EPA equivalents; weightChange: lb a week; antioxidantLoad: the "
          "antioxidant load)");
  search->excludes(sort);
  CLI::Option* diet = foods->add_option(
      "--diet", options.diet,
      "With --sort, the diet listed: typical (the default), daily:N, weekly:N, daily:N-M or "
      "weekly:N-M (a stored diet of --user, or with --demo a demo diet)");
  diet->needs(sort);
  CLI::Option* library =
      foods->add_flag("--library", options.library, "With --sort, list every food of the library");
  library->needs(sort)->excludes(diet);
  foods->add_option("--user", options.user, "The user whose stored diet --diet names")
      ->needs(diet)
      ->excludes("--demo");
  foods->add_option("--format", options.format, "With --sort: text (the sort's list) or json")
      ->check(CLI::IsMember({"text", "json"}))
      ->needs(sort);
  return food;
}

// The road of "Compute Results from Data Entered ": the diet choice, the
// entry screen's summary, "Entries Done" and the check screen's compute.
void chooseDiet(Session& session, const std::string& spec, bool prorate, const Reporter& reporter,
                WorkerCache* cache = nullptr) {
  bool typical = false;
  const DietViewChoice choice = parseDietRequest(spec, typical);
  loadFoodForCli(session, reporter, cache);
  session.ComputeResultsPath = 1;
  session.DietCompareMode = DietCompare::None;
  prepareDietChoice(session);
  if (const Status status = loadDietFile(session); !status.ok()) throw CliError{status.message()};
  if (typical) {
    if (const Status status = assumeTypicalDiet(session); !status.ok()) {
      throw CliError{status.message()};
    }
  } else {
    const DietViewResult viewed = viewDiets(session, choice);
    if (!viewed.status.ok()) throw CliError{viewed.status.message()};
    if (!viewed.notice.empty()) reporter.say(viewed.notice);
  }
  DietState& diet = session.Diet;
  if (diet.DietLines.empty()) throw CliError{"the diet chosen holds no foods"};
  calorieSummary(diet, session.Food, session.AverageCalories);
  fillLinePortions(diet);
  prepareDietTotals(session);
  takeDietForForecast(session, prorate, session.HasSupplements == 1);
}

// The day's totals of the diet in use: fat, carbohydrate and protein as
// percents of calories, every other nutrient per day.
Json dietJson(const Session& session) {
  const DietState& diet = session.Diet;
  static const std::map<std::string_view, const char*> kPercentNames = {
      {"totalFatG", "fatPct"},    {"saturatedFatG", "satFatPct"}, {"monoFatG", "monoFatPct"},
      {"polyFatG", "polyFatPct"}, {"transFatG", "transFatPct"},   {"carbohydrateG", "carbPct"},
      {"proteinG", "proteinPct"}};
  Json totals = Json::object();
  for (const food_format::Field& field : food_format::kFields) {
    if (field.name == "foodCode" || field.name == "foodName" || field.name == "portion" ||
        field.name == "spareValue") {
      continue;
    }
    const auto renamed = kPercentNames.find(field.name);
    const std::string name =
        renamed == kPercentNames.end() ? std::string(field.name) : std::string(renamed->second);
    std::visit([&](const auto& value) { totals[name] = value; },
               layout::valueOf(session.DietInUse.DietTotals, field));
  }
  return Json{
      {"heading", cp1252ToUtf8(dietTitle(session, dietHeading(session)))},
      {"lines", static_cast<int>(diet.DietLines.size())},
      {"dietCalories", diet.DietCalories},
      {"averageCalories", session.AverageCalories},
      {"prorated", diet.ProrateToAverage},
      {"prorateFactor", layout::detail::shortestDouble(diet.ProrateFactor)},
      {"withSupplements", session.HasSupplements == 1},
      {"drinksPerWeek", layout::detail::shortestDouble(session.DietInUse.DietDrinksPerWeek)},
      {"sugarTsp", session.DietInUse.DietSugarTsp},
      {"antioxidantLoad", diet.AntioxidantLoad},
      {"totals", std::move(totals)}};
}

// Risks are fractions; a Single is written as its shortest text reads (0.123, not 0.12300000339).
double fraction(float risk) {
  return layout::detail::shortestDouble(risk);
}
double fraction(double risk) {
  return risk;
}

template <typename T>
Json riskOrNull(bool known, T risk) {
  return known ? Json(fraction(risk)) : Json(nullptr);
}

// A pass records the risks to the age ahead only when it lives to that year.
bool reachedAgeAhead(double medianDeathAge, int ageAhead) {
  return medianDeathAge > ageAhead - 1;
}

std::string causeName(const Session& session, const Engine& engine, int cause) {
  const auto i = static_cast<std::size_t>(cause);
  const std::string& name = engine.CauseNameList[i].empty() ? session.DiseaseNames[i]
                                                            : std::string(engine.CauseNameList[i]);
  return cp1252ToUtf8(trimBlanks(name));
}

// The chances from now to 110, given alive now (no death figure for the causes
// that are never a cause of death).
Json riskTo110(double incidence, double death, bool deaths) {
  return Json{{"incidence", incidence}, {"death", riskOrNull(deaths, death)}};
}

// The risks of causes first..last added up (deaths only of the causes that have them).
Json riskSums(const Engine& e, int first, int last, bool now, bool good) {
  double incidence = 0, death = 0, incidenceGood = 0, deathGood = 0, lifeCases = 0, lifeDeaths = 0;
  // The chance of getting at least one of the causes by 110: each cause's
  // chance is 1 - exp(-its expected cases), so none of them is the product.
  double free110 = 1, deaths110 = 0, free110Good = 1, deaths110Good = 0;
  for (int c = first; c <= last; ++c) {
    const auto i = static_cast<std::size_t>(c);
    incidence += fraction(e.IncidenceRiskNow[i]);
    incidenceGood += fraction(e.IncidenceRiskGood[i]);
    lifeCases += e.LifetimeIncidenceRiskNow[i];
    free110 *= 1 - e.IncidenceRiskTo110Now[i];
    free110Good *= 1 - e.IncidenceRiskTo110Good[i];
    if (c > kLastDeathCause) continue;
    death += e.DeathRiskNow[i];
    deathGood += e.DeathRiskGood[i];
    lifeDeaths += e.LifetimeDeathRiskNow[i];
    deaths110 += e.DeathRiskTo110Now[i];
    deaths110Good += e.DeathRiskTo110Good[i];
  }
  return Json{{"incidenceRiskToAhead", riskOrNull(now, incidence)},
              {"deathRiskToAhead", riskOrNull(now, death)},
              {"incidenceRiskGood", riskOrNull(good, incidenceGood)},
              {"deathRiskGood", riskOrNull(good, deathGood)},
              {"lifetimeIncidenceRisk", lifeCases},
              {"lifetimeDeathRisk", lifeDeaths},
              {"riskTo110", Json{{"incidence", 1 - free110}, {"death", deaths110}}},
              {"riskTo110Good", Json{{"incidence", 1 - free110Good}, {"death", deaths110Good}}}};
}

// Fraction alive at the end of each year from the present age to 110, given
// alive now, for both passes: "now" and "good" hold the ages ageNow+1 .. 110.
Json survivalJson(const Engine& e, int ageNow) {
  Json now = Json::array();
  Json good = Json::array();
  for (int age = ageNow + 1; age <= kLastAge; ++age) {
    now.push_back(e.SurvivalTo110Now[static_cast<std::size_t>(age)]);
    good.push_back(e.SurvivalTo110Good[static_cast<std::size_t>(age)]);
  }
  return Json{{"fromAge", ageNow + 1}, {"now", std::move(now)}, {"good", std::move(good)}};
}

Json forecastJson(const Session& s, const Engine& e) {
  const bool now = reachedAgeAhead(e.MedianDeathAge, s.AgeAhead);
  const bool good = reachedAgeAhead(e.MedianDeathAgeGood, s.AgeAhead);
  Json causes = Json::array();
  for (int c = 1; c <= kLastCause; ++c) {
    const auto i = static_cast<std::size_t>(c);
    const bool deaths = c <= kLastDeathCause;
    causes.push_back(
        Json{{"cause", c},
             {"name", causeName(s, e, c)},
             {"incidenceRiskToAhead", riskOrNull(now, e.IncidenceRiskNow[i])},
             {"deathRiskToAhead", riskOrNull(now && deaths, e.DeathRiskNow[i])},
             {"incidenceRiskGood", riskOrNull(good, e.IncidenceRiskGood[i])},
             {"deathRiskGood", riskOrNull(good && deaths, e.DeathRiskGood[i])},
             {"lifetimeIncidenceRisk", e.LifetimeIncidenceRiskNow[i]},
             {"lifetimeDeathRisk", riskOrNull(deaths, e.LifetimeDeathRiskNow[i])},
             {"riskTo110", riskTo110(e.IncidenceRiskTo110Now[i], e.DeathRiskTo110Now[i], deaths)},
             {"riskTo110Good",
              riskTo110(e.IncidenceRiskTo110Good[i], e.DeathRiskTo110Good[i], deaths)}});
  }
  struct Group {
    int number, first, last;
  };
  Json groups = Json::array();
  for (const Group g : {Group{1, 1, 2}, Group{2, 3, 8}, Group{3, 1, kLastCause}}) {
    Json group{{"group", g.number},
               {"name", cp1252ToUtf8(trimBlanks(s.DiseaseGroupNames[g.number]))}};
    group.update(riskSums(e, g.first, g.last, now, good));
    groups.push_back(std::move(group));
  }
  // Every entry of the factor table that holds a text: its share of the possible
  // gain (a percent of its group after the good-habits pass).
  Json factors = Json::array();
  for (int entry = 1; entry <= kFactorCount; ++entry) {
    const FactorEntry& factor = e.FactorTable[static_cast<std::size_t>(entry)];
    if (trimBlanks(factor.factorText).empty()) continue;
    factors.push_back({{"entry", entry},
                       {"text", cp1252ToUtf8(trimBlanks(factor.factorText))},
                       {"share", factor.factorValue}});
  }
  return Json{{"medianDeathAge", fraction(e.MedianDeathAge)},
              {"medianDeathAgeGood", fraction(e.MedianDeathAgeGood)},
              {"medianAt110", e.MedianAt110Now},
              {"wellDaysNow", e.WellDaysNow},
              {"wellDaysGood", e.WellDaysGood},
              {"ageAhead", s.AgeAhead},
              {"ageNow", s.CurrentUser.ageNow},
              {"sex", s.IsFemale ? "F" : "M"},
              {"causes", std::move(causes)},
              {"groups", std::move(groups)},
              {"factors", std::move(factors)},
              {"survivalTo110", survivalJson(e, s.CurrentUser.ageNow)}};
}

// A JSON value as a CSV cell: a number as the JSON writes it, null empty.
std::string csvCell(const Json& value);

// The columns of a CSV row after its label: the person's, then each cause's.
constexpr const char* kCsvPersonColumns[] = {
    "sex", "ageNow", "medianDeathAge", "medianDeathAgeGood", "wellDaysNow", "wellDaysGood"};
constexpr const char* kCsvCauseColumns[] = {"incidenceRiskToAhead", "deathRiskToAhead"};

// What a CSV row takes of forecastJson after its label, with the same values
// written as the JSON writes them, and nothing more: a batch in CSV builds no
// more than it prints. After an overflow the medians and Well-Days are empty,
// as they are null in the JSON. The cells go in the order of the columns above.
std::string csvFigures(const Session& s, const Engine& e, bool overflow) {
  const bool now = reachedAgeAhead(e.MedianDeathAge, s.AgeAhead);
  const auto reached = [overflow](Json value) { return overflow ? Json(nullptr) : value; };
  std::string cells;
  cells.reserve(512);
  const auto add = [&cells](const Json& value) { (cells += ',') += csvCell(value); };
  add(s.IsFemale ? "F" : "M");
  add(s.CurrentUser.ageNow);
  add(reached(fraction(e.MedianDeathAge)));
  add(reached(fraction(e.MedianDeathAgeGood)));
  add(reached(e.WellDaysNow));
  add(reached(e.WellDaysGood));
  for (int c = 1; c <= kLastCause; ++c) {
    const auto i = static_cast<std::size_t>(c);
    add(riskOrNull(now, e.IncidenceRiskNow[i]));
    add(riskOrNull(now && c <= kLastDeathCause, e.DeathRiskNow[i]));
  }
  return cells;
}

// The benefit or disease view asked for with --view, as its button on the
// results screen draws it.
std::optional<BenefitView> chosenView(const Session& session, const Engine& engine,
                                      const std::optional<std::string>& name) {
  if (!name) return std::nullopt;
  const std::optional<int> kind = viewKindByName(*name);
  if (!kind) return std::nullopt;
  const std::optional<FactorRange> range = viewRange(*kind, session.IsFemale != 0);
  if (!range) return std::nullopt;
  return benefitView(session, engine, *kind, *range);
}

Json viewJson(const BenefitView& view) {
  Json lines = Json::array();
  for (const std::string& line : view.lines) lines.push_back(cp1252ToUtf8(line));
  return Json{{"title", cp1252ToUtf8(view.titleLine)}, {"lines", std::move(lines)}};
}

// ---- forecast: the diet analysis ----

bool isAnalysisView(const std::optional<std::string>& view) {
  return view && !viewKindByName(*view).has_value();
}

// The single-nutrient views as --view names them: "nutrient:" and the view.
constexpr std::string_view kNutrientViewPrefix = "nutrient:";
constexpr const char* kNutrientViewNames[] = {"sodium",       "calcium", "folic",
                                              "glycemic",     "omega3",  "lycopene",
                                              "antioxidants", "weight",  "cholesterol"};

// A single-nutrient view's lines and figures, as the view shows them.
std::optional<ViewOutput> nutrientView(Session& session, const std::string& view) {
  if (view.rfind(kNutrientViewPrefix, 0) != 0) return std::nullopt;
  const std::string name = view.substr(kNutrientViewPrefix.size());
  if (name == "cholesterol") return dietCholesterolViewOutput(session);
  return nutrientViewOutput(session, name);
}

bool valuesChange(const ForecastOptions& options) {
  return options.compareDiet || options.compareFood || options.compareSupplements;
}

constexpr int kSnacksMeal = 4;  // the meal a food valued from the command line is added to

// The change valued after the first forecast, made as the results screen's
// diet buttons and the diet screens make it.
void makeChange(Session& session, const ForecastOptions& options, const Reporter& reporter,
                WorkerCache* cache) {
  if (options.compareDiet) {
    // " Value Vs Other Diet": out of what-if mode, another diet chosen.
    session.leaveWhatIf();
    chooseDiet(session, *options.compareDiet, options.prorate, reporter, cache);
    session.DietCompareMode = DietCompare::OtherDiet;
    return;
  }
  if (options.compareFood) {
    // "Health Value a Food": one line more in the diet in use, in what-if mode.
    session.startValuingFood();
    DietState& diet = session.Diet;
    const float timesPerWeek = diet.weekly() ? 7 : 1;  // a weekly diet gets it every day
    if (addLine(diet, session.Food, *options.compareFood, options.portions, timesPerWeek,
                kSnacksMeal) == AddLineResult::NotInLibrary) {
      throw CliError{"--compare-food: there is no food " + std::to_string(*options.compareFood) +
                     " in the library"};
    }
    calorieSummary(diet, session.Food, session.AverageCalories);
    fillLinePortions(diet);
    prepareDietTotals(session);
    takeDietForForecast(session, options.prorate, session.HasSupplements == 1);
    return;
  }
  // "Value Supplements": the same diet with the person's supplements.
  session.DietCompareMode = DietCompare::Supplements;
  session.startTrial();
  session.HasSupplements = 1;
  takeDietForForecast(session, options.prorate, true);
}

// The nutrient table of the last forecast, in its fixed order.
Json nutrientsJson(const DietAnalysisState& a) {
  Json rows = Json::array();
  for (int row = 1; row <= kNutrientRows; ++row) {
    const NutrientRow& r = a.Table[static_cast<std::size_t>(row)];
    rows.push_back({{"name", trimBlanks(r.rowName)},
                    {"wellDays", r.wellDays},
                    {"dietValue", layout::detail::shortestDouble(r.dietValue)},
                    {"healthfulValue", layout::detail::shortestDouble(r.healthfulValue)}});
  }
  return rows;
}

const char* compareModeName(DietCompare mode) {
  switch (mode) {
    case DietCompare::Food:
      return "food";
    case DietCompare::OtherDiet:
      return "diet";
    case DietCompare::Supplements:
      return "supplements";
    default:
      return "none";
  }
}

// The first diet against the changed one, nutrient by nutrient and disease by disease.
Json comparisonJson(const Session& s) {
  const DietAnalysisState& a = s.Analysis;
  const PerNutrient<float> good = goodHealthValues(s.Forecast.Scope.Body.BodySizeFactor);
  Json nutrients = Json::array();
  for (int row = 1; row <= kNutrientRows; ++row) {
    const auto i = static_cast<std::size_t>(row);
    const auto number = [](float v) { return layout::detail::shortestDouble(v); };
    nutrients.push_back({{"name", trimBlanks(a.Table[i].rowName)},
                         {"firstWellDays", number(a.Results[1][i])},
                         {"changedWellDays", number(a.Results[2][i])},
                         {"firstValue", number(a.Results[3][i])},
                         {"changedValue", number(a.Results[5][i])},
                         {"goodHealthValue", number(good[i])}});
  }
  const DiseaseAnalysisView view = diseaseAnalysisView(s);
  Json diseases = Json::array();
  for (int cause = 1; cause <= kLastCause; ++cause) {
    const auto i = static_cast<std::size_t>(cause);
    diseases.push_back({{"cause", cause},
                        {"name", cp1252ToUtf8(trimBlanks(s.DiseaseNames[i]))},
                        {"percentChange", 100 * view.changes.relativeChange[i]},
                        {"wellDays", view.changes.wellDays[i]}});
  }
  return Json{{"mode", compareModeName(s.DietCompareMode)},
              {"wellDaysChange", a.WellDaysChange},
              {"nutrients", std::move(nutrients)},
              {"diseases", std::move(diseases)}};
}

// What a forecast gives for the output: the JSON of a one-person run (for
// json, jsonl and csv) or the screen lines (for text).
struct PersonForecast {
  ForecastEnd end = ForecastEnd::Complete;
  Json json;
  std::string csvCells;            // a CSV row's cells after its label, each after a comma
  std::vector<std::string> lines;  // the main results, then the view; UTF-8
};

// Runs the full forecast of CurrentUser as the program does. Messages the
// program would show in a box are reported. Nothing when the forecast gives
// no results (its messages say why); a failure throws.
// `traced` collects the person's years when a trace is asked for; `cache` is
// the worker's of a run.
std::optional<PersonForecast> forecastPerson(Session& session, const ForecastOptions& options,
                                             const Reporter& reporter, ForecastTrace* traced,
                                             WorkerCache* cache = nullptr) {
  prepareForecastInputs(session, options);
  const bool analysis = isAnalysisView(options.view) || valuesChange(options);
  // The analysis reads the diet's lines: without --diet, the typical US diet
  // the forecast would take, chosen as "typical" does.
  std::optional<std::string> dietSpec = options.diet;
  if (!dietSpec && analysis) dietSpec = "typical";
  const bool withoutDiet = dietSpec && *dietSpec == "none";
  if (withoutDiet && analysis) throw CliError{"the diet analysis needs a diet, not --diet none"};
  session.ForecastWithoutDiet = withoutDiet;
  if (dietSpec && !withoutDiet) {
    chooseDiet(session, *dietSpec, options.prorate, reporter, cache);
  } else if (!withoutDiet) {
    loadFoodForCli(session, reporter, cache);
  }
  if (options.compareSupplements) {
    if (!recordHasSupplements(session.CurrentUser)) {
      throw CliError{"--compare-supplements: this person takes no supplements"};
    }
    session.HasSupplements = 0;  // the first diet without them
    takeDietForForecast(session, options.prorate, false);
  }
  const int ageNow = session.CurrentUser.ageNow;
  ForecastOutcome outcome = forecastNow(session, traced);
  // The years that led to an overflow are kept too: they show why.
  if (traced && options.traceAhead) traced->keepYearsAhead(ageNow, *options.traceAhead);
  for (const std::string& text : outcome.shown()) reporter.say(text);
  if (outcome.end == ForecastEnd::Failed) throw CliError{outcome.status.message()};
  if (!outcome.hasResults()) return std::nullopt;
  if (valuesChange(options)) {
    makeChange(session, options, reporter, cache);
    outcome = forecastNow(session);
    for (const std::string& text : outcome.shown()) reporter.say(text);
    if (outcome.end == ForecastEnd::Failed) throw CliError{outcome.status.message()};
    if (!outcome.hasResults()) return std::nullopt;
  }
  PersonForecast forecast;
  forecast.end = outcome.end;
  if (!outcome.status.ok()) reporter.say(outcome.status.message());
  const Engine& engine = session.Forecast;
  const std::optional<BenefitView> view = chosenView(session, engine, options.view);
  std::optional<std::vector<std::string>> analysisLines;
  std::optional<ViewOutput> nutrient;
  if (isAnalysisView(options.view)) {
    nutrient = nutrientView(session, *options.view);
    analysisLines = nutrient ? nutrient->lines : analysisViewLines(session, *options.view);
  }
  if (options.format == "text") {
    for (const std::string& line : mainResultsText(session, engine, dietHeading(session))) {
      forecast.lines.push_back(cp1252ToUtf8(line));
    }
    if (view) {
      forecast.lines.push_back("");
      forecast.lines.push_back(cp1252ToUtf8(view->titleLine));
      for (const std::string& line : view->lines) forecast.lines.push_back(cp1252ToUtf8(line));
    }
    if (analysisLines) {
      forecast.lines.push_back("");
      for (const std::string& line : *analysisLines) forecast.lines.push_back(cp1252ToUtf8(line));
    }
    return forecast;
  }
  if (options.format == "csv") {
    forecast.csvCells = csvFigures(session, engine, outcome.end == ForecastEnd::Overflow);
    return forecast;
  }
  forecast.json = forecastJson(session, engine);
  // After an overflow the medians and Well-Days were never reached: they are
  // left empty rather than shown as zeros a reader could take for results.
  const bool overflow = outcome.end == ForecastEnd::Overflow;
  forecast.json["end"] = overflow ? "overflow" : "complete";
  if (overflow) {
    for (const char* key :
         {"medianDeathAge", "medianDeathAgeGood", "wellDaysNow", "wellDaysGood"}) {
      forecast.json[key] = nullptr;
    }
  }
  Json warnings = Json::array();
  for (const std::string& warning : outcome.warnings) warnings.push_back(warning);
  forecast.json["warnings"] = std::move(warnings);
  if (dietSpec && !withoutDiet) forecast.json["diet"] = dietJson(session);
  if (view) forecast.json["view"] = viewJson(*view);
  if (analysisLines) {
    Json lines = Json::array();
    for (const std::string& line : *analysisLines) lines.push_back(cp1252ToUtf8(line));
    forecast.json["view"] = Json{{"title", *options.view}, {"lines", std::move(lines)}};
  }
  if (nutrient) {
    Json figures = Json::object();
    for (const auto& [name, value] : nutrient->figures) figures[name] = value;
    forecast.json["view"] = Json{{"kind", *options.view},
                                 {"lines", forecast.json["view"]["lines"]},
                                 {"figures", std::move(figures)}};
  }
  // The nutrient table needs the Well-Days: after an overflow it is null too.
  if (session.Analysis.Filled) {
    forecast.json["nutrients"] = nutrientsJson(session.Analysis);
    const bool changed = comparesDiets(session.DietCompareMode);
    forecast.json["dietImprovementWellDays"] =
        session.Analysis.DietImprovementWellDays[changed ? 2 : 1];
  } else {
    forecast.json["nutrients"] = nullptr;
    forecast.json["dietImprovementWellDays"] = nullptr;
  }
  if (valuesChange(options) && session.Analysis.Filled) {
    forecast.json["comparison"] = comparisonJson(session);
  }
  return forecast;
}

// ---- forecast: the outputs ----

std::string csvCell(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// A JSON value as a CSV cell: a number as the JSON writes it, null empty.
std::string csvCell(const Json& value) {
  if (value.is_null()) return "";
  if (value.is_string()) return csvCell(value.get<std::string>());
  return value.dump();
}

// The CSV header. A cause named differently for men and women (cause 7,
// prostate or genital cancer) takes both names, "men's/women's".
std::string csvHeader() {
  DiseaseNameList men, women;
  DiseaseGroupNameList groups;
  setDiseaseNames(men, groups, false);
  setDiseaseNames(women, groups, true);
  std::string header = "row";
  for (const char* column : kCsvPersonColumns) header += std::string(",") + column;
  for (int c = 1; c <= kLastCause; ++c) {
    const auto i = static_cast<std::size_t>(c);
    const std::string man = cp1252ToUtf8(trimBlanks(men[i]));
    const std::string woman = cp1252ToUtf8(trimBlanks(women[i]));
    const std::string name = man == woman ? man : man + "/" + woman;
    for (const char* column : kCsvCauseColumns) header += "," + csvCell(name + " " + column);
  }
  return header;
}

// One person's results as the format prints them, without what goes between
// people: the heading (with several) and the screen lines (text), a JSON line
// (jsonl), a CSV row (csv), or the JSON object (json; with several indented as
// an item of the array).
std::string formattedResults(const std::string& format, bool several, const std::string& heading,
                             const std::string& rowLabel, const PersonForecast& forecast) {
  std::string text;
  if (format == "text") {
    if (several) text += heading + '\n';
    for (const std::string& line : forecast.lines) (text += line) += '\n';
  } else if (format == "jsonl") {
    text = forecast.json.dump() + '\n';
  } else if (format == "csv") {
    text = csvCell(rowLabel) + forecast.csvCells + '\n';
  } else if (several) {
    // As the array's own dump(2) writes an item: every line two blanks in
    // (a string in JSON holds no line end of its own).
    const std::string item = forecast.json.dump(2);
    text.reserve(item.size() + item.size() / 8);
    text += "  ";
    for (const char c : item) {
      text += c;
      if (c == '\n') text += "  ";
    }
  } else {
    text = forecast.json.dump(2) + '\n';
  }
  return text;
}

// Prints each person's results as they come, in the format asked for. A run
// of one person asked for by itself prints as it always has: one JSON object,
// or the screen lines with no heading. The JSON array of a list is written as
// the people come: "[", the items separated by ",", then "]".
class ForecastPrinter {
 public:
  ForecastPrinter(const std::string& format, bool several, std::ostream& out)
      : format_(format), several_(several), out_(out) {}

  void print(const std::string& heading, const std::string& rowLabel,
             const PersonForecast& forecast) {
    printFormatted(formattedResults(format_, several_, heading, rowLabel, forecast));
  }

  // A person's results as formattedResults gives them.
  void printFormatted(const std::string& results) {
    if (format_ == "text" && several_ && printed_) out_ << '\n';
    if (format_ == "csv" && !printed_) out_ << csvHeader() << '\n';
    if (format_ == "json" && several_) out_ << (printed_ ? ",\n" : "[\n");
    out_ << results;
    printed_ = true;
  }

  // After the last person of a list: the end of the JSON array, or a CSV
  // header alone.
  void finish() {
    if (!several_) return;
    if (format_ == "json") out_ << (printed_ ? "\n]\n" : "[]\n");
    if (format_ == "csv" && !printed_) out_ << csvHeader() << '\n';
  }

 private:
  std::string format_;
  bool several_;
  std::ostream& out_;
  bool printed_ = false;
};

void writeTrace(const ForecastOptions& options, const ForecastTrace& trace) {
  if (!options.trace) return;
  const Status written = writeTraceFile(trace, *options.trace);
  if (!written.ok()) throw CliError{written.message()};
}

// ---- forecast: a run of several people ----

// Whether the progress of a run may be shown: only on the program's own
// stderr, and only when that is a terminal (never into a file or a pipe).
bool stderrIsTerminal(const std::ostream& err) {
  if (err.rdbuf() != std::cerr.rdbuf()) return false;
#ifdef _WIN32
  return _isatty(_fileno(stderr)) != 0;
#else
  return isatty(fileno(stderr)) != 0;
#endif
}

// The progress of a long run, redrawn in place on the terminal's stderr
// ("quorvel-cli: 12,000 of 100,000 people") and ended with a line end. A run
// is long when it has more than 1,000 people, or once it has taken 2 seconds.
class Progress {
 public:
  Progress(std::ostream& err, bool shown, long total)
      : err_(err), shown_(shown), total_(total), start_(Clock::now()) {}

  void personDone() {
    ++done_;
    if (!shown_) return;
    const Clock::time_point now = Clock::now();
    if (now < nextDraw_ || (total_ <= kManyPeople && now - start_ < kLongRun)) return;
    draw();
    nextDraw_ = now + kRedrawEvery;
  }

  // Before a message: the line is taken away, to be drawn again after it.
  void clear() {
    if (width_ == 0) return;
    err_ << '\r' << std::string(width_, ' ') << '\r';
    width_ = 0;
  }

  // After the last person: the line as it ends, when it was shown at all.
  void finish() {
    if (!drawnOnce_) return;
    draw();
    err_ << '\n' << std::flush;
    width_ = 0;
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr long kManyPeople = 1000;
  static constexpr std::chrono::seconds kLongRun{2};
  static constexpr std::chrono::milliseconds kRedrawEvery{200};

  void draw() {
    const std::string line = "quorvel-cli: " + formatPicture(static_cast<double>(done_), "#,##0") +
                             " of " + formatPicture(static_cast<double>(total_), "#,##0") +
                             " people";
    err_ << '\r' << line;
    if (line.size() < width_) err_ << std::string(width_ - line.size(), ' ');
    err_ << std::flush;
    width_ = std::max(width_, line.size());
    drawnOnce_ = true;
  }

  std::ostream& err_;
  bool shown_;
  long total_;
  long done_ = 0;
  Clock::time_point start_;
  Clock::time_point nextDraw_{};
  std::size_t width_ = 0;  // of the line on the terminal now; 0: none
  bool drawnOnce_ = false;
};

// One person's part of a run of several, made by a worker and written in the
// order of the people: the messages for stderr, the results as printed, the
// years traced.
struct PersonOutput {
  std::string messages;
  std::optional<std::string> results;
  bool complete = true;
  std::optional<ForecastTrace> trace;
  // Anything but a problem of the person (memory exhausted, a library's
  // failure): it ends the run when the person's turn comes.
  std::exception_ptr failure;
};

// Forecasts one person of a run of several in the worker's own session: a
// person who cannot be forecast is reported and the others go on.
PersonOutput forecastOneOfSeveral(Session& session, const Person& person,
                                  const ForecastRequest& request, const ForecastOptions& options,
                                  WorkerCache& cache) {
  PersonOutput output;
  std::ostringstream messages;
  startAsNewChoice(session);
  Reporter reporter{messages, personWho(person, session, false)};
  try {
    if (!openPerson(session, person, request, options, reporter, &cache)) {
      output.complete = false;
    } else {
      reporter.who = personWho(person, session, true);
      std::optional<ForecastTrace> personTrace;
      if (options.trace) personTrace.emplace();
      const std::optional<PersonForecast> forecast =
          forecastPerson(session, options, reporter, personTrace ? &*personTrace : nullptr, &cache);
      output.trace = std::move(personTrace);
      if (!forecast) {
        output.complete = false;
      } else {
        output.complete = forecast->end == ForecastEnd::Complete;
        output.results = formattedResults(options.format, true, personHeading(person, session),
                                          personRowLabel(person), *forecast);
      }
    }
  } catch (const CliError& e) {
    reporter.say(e.message);
    output.complete = false;
  } catch (...) {
    output.failure = std::current_exception();
  }
  output.messages = std::move(messages).str();
  return output;
}

// Writes the people's outputs of a run of several, in their order.
class SeveralWriter {
 public:
  // `traced` is the run's trace file, or null without --trace.
  SeveralWriter(ForecastPrinter& printer, std::ostream& err, TraceFileOfSeveral* traced,
                Progress& progress)
      : printer_(printer), err_(err), traced_(traced), progress_(progress) {}

  void write(PersonOutput& output, int number) {
    if (!output.messages.empty()) {
      progress_.clear();
      err_ << output.messages;
    }
    if (output.trace && traced_ != nullptr) traced_->add(*output.trace, number);
    if (output.failure) std::rethrow_exception(output.failure);
    if (output.results) printer_.printFormatted(*output.results);
    complete_ = complete_ && output.complete;
    progress_.personDone();
  }

  // Every person forecast, to the end.
  bool complete() const { return complete_; }

 private:
  ForecastPrinter& printer_;
  std::ostream& err_;
  TraceFileOfSeveral* traced_;
  Progress& progress_;
  bool complete_ = true;
};

// People read ahead of the output, for each worker: enough to keep the
// workers busy while a slow person holds up the output, few enough that
// memory stays flat in the length of the batch file.
constexpr std::size_t kPeopleAheadPerWorker = 64;

// Forecasts the people of a run on `jobs` workers, each with a session of its
// own copied from `session` (nothing mutable is shared between them), and
// writes each person's output in the order of the people once it and those
// before it are done: the output is the same for any number of workers. The
// people are read as the run goes, at most a window of them ahead of the
// output. One job runs in this thread.
void runSeveral(Session& session, ForecastRequest& request, const ForecastOptions& options,
                int jobs, SeveralWriter& writer) {
  std::size_t listed = 0;
  if (jobs <= 1) {
    WorkerCache cache;
    for (std::optional<Person> person = nextPerson(request, listed); person;
         person = nextPerson(request, listed)) {
      PersonOutput output = forecastOneOfSeveral(session, *person, request, options, cache);
      writer.write(output, person->number);
    }
    return;
  }
  struct Slot {
    Person person;
    PersonOutput output;
    bool done = false;
  };
  const std::size_t window = kPeopleAheadPerWorker * static_cast<std::size_t>(jobs);
  std::vector<Slot> slots(window);
  std::mutex mutex;
  std::condition_variable peopleReady;  // a person to forecast, or the end
  std::condition_variable outputReady;  // a person forecast
  // People read, taken by a worker and written, counted from the first; the
  // person n is in slots[n % window].
  std::size_t read = 0;
  std::size_t taken = 0;
  std::size_t written = 0;
  bool inputEnd = false;
  bool stopping = false;
  const auto work = [&](Session own) {
    WorkerCache cache;
    std::unique_lock lock(mutex);
    for (;;) {
      peopleReady.wait(lock, [&] { return stopping || inputEnd || taken < read; });
      if (stopping || taken == read) return;
      Slot& slot = slots[taken++ % window];
      lock.unlock();
      PersonOutput output = forecastOneOfSeveral(own, slot.person, request, options, cache);
      lock.lock();
      slot.output = std::move(output);
      slot.done = true;
      outputReady.notify_one();
    }
  };
  std::vector<std::thread> workers;
  // However the run ends (the last person written, a failure, a batch file
  // that cannot be read on), each worker stops after the person it is on.
  const auto stopWorkers = [&] {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    peopleReady.notify_all();
    for (std::thread& worker : workers) worker.join();
  };
  try {
    for (int job = 0; job < jobs; ++job) workers.emplace_back(work, session);
    std::unique_lock lock(mutex);
    for (;;) {
      while (written < read && slots[written % window].done) {
        Slot& slot = slots[written % window];
        PersonOutput output = std::move(slot.output);
        const int number = slot.person.number;
        slot.done = false;
        ++written;
        lock.unlock();
        writer.write(output, number);
        lock.lock();
      }
      if (inputEnd && written == read) break;
      if (!inputEnd && read - written < window) {
        lock.unlock();
        std::optional<Person> person = nextPerson(request, listed);
        lock.lock();
        if (person) {
          slots[read++ % window].person = std::move(*person);
          peopleReady.notify_one();
        } else {
          inputEnd = true;
          peopleReady.notify_all();
        }
        continue;
      }
      outputReady.wait(lock, [&] { return slots[written % window].done; });
    }
  } catch (...) {
    stopWorkers();
    throw;
  }
  stopWorkers();
}

// The workers of a run: --jobs, or one per core; never more than people listed.
int workerCount(const ForecastOptions& options, const ForecastRequest& request) {
  const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
  std::size_t jobs = options.jobs > 0 ? static_cast<std::size_t>(options.jobs) : cores;
  if (!request.batch) jobs = std::min(jobs, std::max<std::size_t>(1, request.people.size()));
  return static_cast<int>(jobs);
}

// A run of several people: each is forecast as if alone; one that cannot be
// forecast is reported and the others go on (the code is then 1).
int forecastSeveral(Session& session, ForecastRequest& request, const ForecastOptions& options,
                    std::ostream& out, std::ostream& err) {
  // The trace's first column "row" is the user, demo record or batch row
  // number; its rows go to the file as the people come.
  std::optional<TraceFileOfSeveral> traced;
  if (options.trace) traced.emplace(*options.trace, "row");
  ForecastPrinter printer(options.format, true, out);
  const bool terminal = stderrIsTerminal(err);
  const long total = !terminal       ? 0
                     : request.batch ? BatchFile::countRows(*options.batch)
                                     : static_cast<long>(request.people.size());
  Progress progress(err, terminal, total);
  SeveralWriter writer(printer, err, traced ? &*traced : nullptr, progress);
  try {
    runSeveral(session, request, options, workerCount(options, request), writer);
  } catch (...) {
    progress.finish();
    throw;
  }
  progress.finish();
  if (traced) {
    if (const Status written = traced->finish(); !written.ok()) throw CliError{written.message()};
  }
  printer.finish();
  return writer.complete() ? 0 : 1;
}

// Forecasts each person asked for and prints the results. The exit code is 0
// when every forecast is complete; after an overflow the results as they
// stand are printed and the code is 1. A single person's failure ends the
// run.
int forecast(const ForecastOptions& options, const std::string& programPath, std::ostream& out,
             std::ostream& err) {
  if (!options.user && !options.demo && !options.batch) {
    throw CliError{"forecast needs --user N or --demo man|woman, or --batch FILE.csv"};
  }
  ForecastRequest request;
  if (options.batch) request = batchRequest(*options.batch);
  if (options.demo) {
    request.people = demoPeople(*options.demo);
    request.several = request.people.size() > 1;
  }
  const bool allUsersAsked = options.user && *options.user == "all";
  if (options.user && !allUsersAsked) {
    request.people = userPeople(*options.user);
    request.several = request.people.size() > 1;
  }
  const Options common{options.dataDir, !options.user.has_value(), 0};
  Session session = openSession(common, programPath);
  if (allUsersAsked) {
    request.people = allUsers(session);
    request.several = true;
  }
  if (request.several) return forecastSeveral(session, request, options, out, err);

  const Person& person = request.people.front();
  startAsNewChoice(session);
  const Reporter reporter{err, ""};
  if (!openPerson(session, person, request, options, reporter)) return 1;
  ForecastTrace traced;
  const std::optional<PersonForecast> forecast =
      forecastPerson(session, options, reporter, options.trace ? &traced : nullptr);
  // The trace is written before any result, also after an overflow: it shows
  // the years that led to it.
  writeTrace(options, traced);
  if (!forecast) return 1;
  ForecastPrinter printer(options.format, false, out);
  printer.print(personHeading(person, session), personRowLabel(person), *forecast);
  return forecast->end == ForecastEnd::Complete ? 0 : 1;
}

CLI::App* addForecastCommand(CLI::App& app, ForecastOptions& options) {
  CLI::App* command = app.add_subcommand(
      "forecast", "Forecast one person or several: the main results of the program");
  command->add_option("--data-dir", options.dataDir, "The data folder (default: as the program)");
  CLI::Option* user = command->add_option(
      "--user", options.user, "The user's number (see 'users'), a list of them (1,2,1) or all");
  CLI::Option* demo = command->add_option(
      "--demo", options.demo, "An average person: man or woman, or a list of them (man,woman)");
  CLI::Option* batch = command->add_option(
      "--batch", options.batch,
      "A CSV file of people, one a row: a header naming members as 'export' does; sexCode and "
      "ageNow are required, every member left out is the average person's");
  user->excludes(demo);
  user->excludes(batch);
  demo->excludes(batch);
  command
      ->add_option("--jobs", options.jobs,
                   "With several people: forecast this many at once (default: one per core); "
                   "the output is the same in any case")
      ->check(CLI::Range(1, 1024));
  command->add_option("--age", options.demoAge, "Age of the average people (default 50)")
      ->needs(demo)
      ->check(CLI::Range(kYoungestDemoAge, kOldestDemoAge));
  command
      ->add_option("--age-ahead", options.ageAhead,
                   "Age up to which the risks are computed (default: by the present age)")
      ->check(CLI::Range(1, 110));
  command
      ->add_option("--format", options.format,
                   "text (the results screen), json, jsonl (one line per person) or csv (one row "
                   "per person)")
      ->check(CLI::IsMember({"text", "json", "jsonl", "csv"}));
  std::vector<std::string> views = {"heart",   "lung",     "breast",   "colon",   "prostate",
                                    "genital", "diabetes", "dementia", "macular", "all"};
  std::string analysisNames;
  for (const std::string_view name : analysisViewNames()) {
    views.emplace_back(name);
    analysisNames += (analysisNames.empty() ? "" : ", ") + std::string(name);
  }
  for (const char* name : kNutrientViewNames) {
    views.push_back(std::string(kNutrientViewPrefix) + name);
  }
  analysisNames +=
      ", or a single-nutrient view: nutrient:sodium, nutrient:calcium, "
      "nutrient:folic, nutrient:glycemic, nutrient:omega3, nutrient:lycopene, "
      "nutrient:antioxidants, nutrient:weight or nutrient:cholesterol";
  command
      ->add_option("--view", options.view,
                   "Also print a benefit or disease view (heart, lung, breast, colon, prostate, "
                   "genital, diabetes, dementia, macular or all) or a diet-analysis screen (" +
                       analysisNames + ")")
      ->check(CLI::IsMember(views, CLI::ignore_case));
  CLI::Option* compareDiet = command->add_option(
      "--compare-diet", options.compareDiet,
      "Value a second diet (as --diet takes it) against the first, as \" Value Vs Other Diet\"");
  CLI::Option* compareFood = command->add_option(
      "--compare-food", options.compareFood,
      "Value food N of the library added to the diet, as \"Health Value a Food\"");
  command
      ->add_option("--portions", options.portions,
                   "With --compare-food: portions a day of the food (a weekly diet gets them "
                   "every day); default 1")
      ->check(CLI::Range(0.01, 100.0))
      ->needs(compareFood);
  CLI::Option* compareSupplements =
      command->add_flag("--compare-supplements", options.compareSupplements,
                        "Value the person's supplements: the diet without them, then with them");
  compareDiet->excludes(compareFood)->excludes(compareSupplements);
  compareFood->excludes(compareSupplements);
  command->add_option("--diet", options.diet,
                      "The diet: typical (the typical US diet), daily:N or weekly:N (a stored "
                      "diet), daily:N-M or weekly:N-M (their average), none (no diet); the demo "
                      "diets with --demo. Without it: the typical US diet, as \"Calculate Now\"");
  command
      ->add_flag("--prorate", options.prorate,
                 "Prorate the diet's calories and nutrients to the average calories")
      ->needs("--diet");
  command->add_option("--trace", options.trace,
                      "Write every year computed to this CSV file: the rates of each cause and "
                      "every multiplier; with several people a first column \"row\" numbers "
                      "them");
  command
      ->add_option("--trace-ahead", options.traceAhead,
                   "With --trace: only the first N years after the present age of each pass")
      ->check(CLI::Range(1, 110))
      ->needs("--trace");
  return command;
}

// ---- help ----

// The topics as "help --help" lists them; the texts themselves are the help viewer's files.
constexpr const char* kHelpTopicList =
    "Topics:\n"
    "   1  What Quorvel is and does\n"
    "   2  How to use Quorvel\n"
    "   3  The fitness tests\n"
    "   4  What Quorvel Diet does\n"
    "   5  How to use Quorvel Diet\n"
    "   6  Exercise and pulse points\n"
    "   7  More about pulse points\n"
    "   8  More Well-Days from diet\n"
    "  10  The results, the views and Well-Days";

// Prints the text of a help topic as the help viewer shows it, one paragraph a line.
void printHelpTopic(int topic, const std::string& programPath, std::ostream& out) {
  const std::optional<std::string_view> name = helpFileName(topic);
  if (!name) throw CliError{"there is no help topic " + std::to_string(topic)};
  const fs::path folder = helpFolder(findShippedDataFolder(fs::absolute(programPath)));
  RtfDocument document;
  if (!readRtfFile(resolveDataFile(folder, *name), document).ok()) {
    throw CliError{"Help text " + std::string(*name) + " is not available."};
  }
  out << document.plainText() << '\n';
}

CLI::App* addHelpCommand(CLI::App& app, int& topic) {
  CLI::App* command = app.add_subcommand("help", "Print a help topic as plain text");
  command->footer(kHelpTopicList);
  const CLI::Validator isTopic(
      [](std::string& text) {
        int number = 0;
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, number);
        if (ec == std::errc() && ptr == end && helpFileName(number)) return std::string();
        return "there is no help topic " + text + "; the topics are 1 to 8 and 10";
      },
      "TOPIC");
  command->add_option("--topic", topic, "The topic's number: 1 to 8 or 10 (listed below)")
      ->required()
      ->check(isTopic);
  return command;
}

// "weights": the user's diet-weight record as the screen lists it (text) or
// as JSON; with --demo the demo record.
void printWeights(const Options& options, const std::string& format, const std::string& programPath,
                  std::ostream& out) {
  Session session;
  if (options.demo) {
    session.ShippedFolder = findShippedDataFolder(fs::absolute(programPath));
    session.DemoMode = 1;
  } else {
    if (options.user == 0) throw CliError{"weights needs --user N or --demo"};
    session = openSession(options, programPath);
    openUserNumber(session, options.user);
  }
  const RecordFile file = weightRecordFile(session, options.user);
  std::vector<WeightRecordEntry> entries;
  if (Status status = readWeightRecord(file, entries); !status.ok()) {
    throw CliError{status.message()};
  }
  if (format == "json") {
    ExportWarnings warnings;  // read entries hold only finite numbers
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      list.push_back(weightEntryJson(entries[i], i + 1, warnings));
    }
    out << list.dump(2) << '\n';
    return;
  }
  for (const WeightRecordEntry& entry : entries) out << weightListLine(entry) << '\n';
}

CLI::App* addWeightsCommand(CLI::App& app, Options& options, std::string& format) {
  CLI::App* command =
      app.add_subcommand("weights", "Print one user's diet-weight record as the screen lists it");
  command->add_option("--data-dir", options.dataDir, "The data folder (default: as the program)");
  CLI::Option* user =
      command->add_option("--user", options.user, "The user's number (see 'users')");
  command->add_flag("--demo", options.demo, "Read the demo weight record")->excludes(user);
  command->add_option("--format", format, "text (the screen's list) or json")
      ->check(CLI::IsMember({"text", "json"}));
  return command;
}

void addCommonOptions(CLI::App& command, Options& options) {
  command.add_option("--data-dir", options.dataDir, "The data folder (default: as the program)");
  command.add_flag("--demo", options.demo, "Read the demo file of the two average people");
}

}  // namespace

int forecastOnePerson(const OnePerson& who, const std::string& programPath, std::ostream& err,
                      Session& session, bool& complete) {
  ForecastOptions options;
  options.dataDir = who.dataDir;
  options.demoAge = who.demoAge;
  options.ageAhead = who.ageAhead;
  options.diet = who.diet;
  const Reporter reporter{err, {}, "quorvel"};
  try {
    Person person;
    if (who.demo) {
      const std::vector<Person> demo = demoPeople(*who.demo);
      if (demo.size() != 1) throw CliError{"--demo: expected man or woman"};
      person = demo.front();
    } else {
      if (who.user < 1) throw CliError{"give --user N or --demo man|woman"};
      person = listedPerson(Person::Kind::User, who.user);
    }
    session = openSession(Options{options.dataDir, who.demo.has_value(), 0}, programPath);
    startAsNewChoice(session);
    if (!openPerson(session, person, ForecastRequest{}, options, reporter)) return 1;
    const std::optional<PersonForecast> forecast =
        forecastPerson(session, options, reporter, nullptr);
    if (!forecast) return 1;
    complete = forecast->end == ForecastEnd::Complete;
    return 0;
  } catch (const CliError& e) {
    reporter.say(e.message);
  }
  return 1;
}

int runCli(const std::vector<std::string>& args, const std::string& programPath, std::ostream& out,
           std::ostream& err) {
  CLI::App app{
      "Quorvel from the command line: the users, their records, their forecasts and the help "
      "texts."};
  app.name("quorvel-cli");
  app.require_subcommand(1, 1);
  Options options;
  CLI::App* users = app.add_subcommand("users", "List the users: number and name");
  addCommonOptions(*users, options);
  CLI::App* exportCommand = app.add_subcommand("export", "Print one user's record as JSON");
  addCommonOptions(*exportCommand, options);
  exportCommand->add_option("--user", options.user, "The user's number (see 'users')")->required();
  std::string weightsFormat = "text";
  CLI::App* weightsCommand = addWeightsCommand(app, options, weightsFormat);
  FoodOptions foodOptions;
  CLI::App* foodsCommand = nullptr;
  CLI::App* foodCommand = addFoodCommands(app, foodOptions, foodsCommand);
  ForecastOptions forecastOptions;
  CLI::App* forecastCommand = addForecastCommand(app, forecastOptions);
  int helpTopic = 0;
  CLI::App* helpCommand = addHelpCommand(app, helpTopic);
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
    if (users->parsed()) listUsers(options, programPath, out);
    if (exportCommand->parsed()) exportUser(options, programPath, out, err);
    if (weightsCommand->parsed()) printWeights(options, weightsFormat, programPath, out);
    if (foodCommand->parsed()) printFood(foodOptions, programPath, out, err);
    if (foodsCommand->parsed()) listFoods(foodOptions, programPath, out, err);
    if (forecastCommand->parsed()) return forecast(forecastOptions, programPath, out, err);
    if (helpCommand->parsed()) printHelpTopic(helpTopic, programPath, out);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e, out, err);
    return code == 0 ? 0 : 2;
  } catch (const CliError& e) {
    err << "quorvel-cli: " << e.message << "\n";
    return 1;
  }
  return 0;
}

}  // namespace quorvel::cli
