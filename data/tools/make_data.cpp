// quorvel-make-data: builds the binary data files the program ships from the
// readable tables in data/. Run by the build; exits non-zero with a message
// naming the file and line of the first fault.
//
//   quorvel-make-data demo-users <demo_users.csv> <DemoUserFile>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "data/tools/csv_reader.h"
#include "records/record_file.h"
#include "records/user_record_format.h"
#include "records/user_record_text.h"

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
      status = setMemberFromText(people[p], *field, row[1 + p]);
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

int run(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  Status status = Status::Error("usage: quorvel-make-data demo-users <csv> <output>");
  if (args.size() == 3 && args[0] == "demo-users") status = buildDemoUsers(args[1], args[2]);
  if (status.ok()) return 0;
  std::fprintf(stderr, "quorvel-make-data: %s\n", status.message().c_str());
  return 1;
}

}  // namespace
}  // namespace quorvel::data

int main(int argc, char** argv) {
  return quorvel::data::run(argc, argv);
}
