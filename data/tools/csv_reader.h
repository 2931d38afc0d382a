// A small reader for the readable tables in data/: UTF-8 text, "#" comment
// lines and blank lines skipped, fields separated by commas, a field in double
// quotes may hold commas and "" for a quote.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/status.h"

namespace quorvel::data {

using CsvRow = std::vector<std::string>;

struct CsvTable {
  CsvRow header;
  std::vector<CsvRow> rows;
  std::vector<int> lineNumbers;  // source line of each row, for messages
};

// Splits one line into fields; false when a quote is not closed.
bool splitCsvLine(std::string_view line, CsvRow& fields);

Status readCsvFile(const std::string& path, CsvTable& table);

}  // namespace quorvel::data
