#include "data/tools/csv_reader.h"

#include <fstream>

namespace quorvel::data {

bool splitCsvLine(std::string_view line, CsvRow& fields) {
  fields.assign(1, std::string());
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char ch = line[i];
    if (quoted) {
      if (ch != '"') {
        fields.back() += ch;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (ch == '"') {
      quoted = true;
    } else if (ch == ',') {
      fields.emplace_back();
    } else if (ch != '\r') {
      fields.back() += ch;
    }
  }
  return !quoted;
}

Status readCsvFile(const std::string& path, CsvTable& table) {
  std::ifstream in(path);
  if (!in) return Status::Error("cannot open " + path);
  std::string line;
  int lineNumber = 0;
  bool haveHeader = false;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (line.empty() || line[0] == '#' || line == "\r") continue;
    CsvRow fields;
    if (!splitCsvLine(line, fields)) {
      return Status::Error(path + ":" + std::to_string(lineNumber) + ": unclosed quote");
    }
    if (!haveHeader) {
      table.header = fields;
      haveHeader = true;
      continue;
    }
    table.rows.push_back(fields);
    table.lineNumbers.push_back(lineNumber);
  }
  if (!haveHeader) return Status::Error(path + ": no header line");
  return Status::Ok();
}

}  // namespace quorvel::data
