// The forecast trace: one row per pass and year computed, with the year's
// survival, death rates and incidences and every named multiplier of the
// engine, so a reader can see why the forecast says what it says. The life
// table records a row at the end of every year while Engine::Trace points at a
// trace; the command line writes it as CSV.
//
// Columns, in order: pass (1 habits as entered, 2 good habits), age, survival
// (fraction alive at the end of the year), death1..death17 and inc1..inc19
// (the year's chances, 0..1), every member of Multipliers under its own name,
// SmokingMult1..SmokingMult19, the multipliers the risk-factor modules keep in
// their own state, then FitnessSurplus, BodyMassIndex and NarrowingPct.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "records/record_file.h"
#include "records/status.h"

namespace quorvel {

// A multiplier of the year's set, by its name.
struct MultiplierColumn {
  const char* name;
  float Multipliers::*member;
};

// Every member of Multipliers, in declaration order.
std::span<const MultiplierColumn> multiplierColumns();

class ForecastTrace {
 public:
  ForecastTrace();
  // The columns of a trace of several people: a first column `personColumn`
  // (the person's number), then the columns of one person's trace. Its rows
  // are written by TraceFileOfSeveral.
  explicit ForecastTrace(std::string personColumn);

  // Appends the row of the year `age` of pass `pass` as the engine holds it now.
  void record(const Engine& engine, int pass, int age);

  // Keeps only the rows of the `years` years after the present age `ageNow`
  // (ages ageNow+1 .. ageNow+years) of each pass.
  void keepYearsAhead(int ageNow, int years);

  const std::vector<std::string>& columns() const { return columns_; }
  const std::vector<std::vector<double>>& rows() const { return rows_; }

  // A header line of the column names, then one line per row. Values that are
  // single-precision numbers are written as their shortest text reads back.
  void writeCsv(std::ostream& out) const;
  void writeCsvHeader(std::ostream& out) const;
  // The rows, each after `number` in a first column when one is given.
  void writeCsvRows(std::ostream& out, std::optional<int> number = std::nullopt) const;

 private:
  // A column that reads its value from the engine.
  struct EngineColumn {
    std::string name;
    std::function<double(const Engine&)> value;
  };

  std::vector<EngineColumn> engineColumns_;  // every column after pass and age
  std::vector<std::string> columns_;
  std::vector<std::vector<double>> rows_;
};

// Writes the trace as CSV to `path`, replacing the file as a whole: through a
// temporary file in the same folder renamed over it, readable by the owner
// only (0600), since the trace holds health data. A symbolic link at `path`
// is itself replaced, never written through. The message names the file and
// the reason when it cannot be written.
Status writeTraceFile(const ForecastTrace& trace, const std::filesystem::path& path);

// The trace of a run of several people, written to `path` as writeTraceFile
// writes a trace, but person by person as they come, so that a long batch is
// never held whole: the header (the person column `personColumn` first) at
// once, each person's rows under the person's number, and the file in place
// of the old one at finish(). The first failure is kept and given by finish();
// `path` is then as it was.
class TraceFileOfSeveral {
 public:
  TraceFileOfSeveral(const std::filesystem::path& path, std::string personColumn);
  void add(const ForecastTrace& person, int number);
  Status finish();

 private:
  void write(const std::string& text);

  std::filesystem::path path_;
  ReplacingFile file_;
  Status status_ = Status::Ok();
};

}  // namespace quorvel
