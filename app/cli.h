// quorvel-cli: the program's results from the command line, over the same
// library as the windows. Output goes to `out`, messages to `err`; the return
// value is the process exit code.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "shell/session.h"

namespace quorvel::cli {

// One person's forecast made as `quorvel-cli forecast` makes it, for a caller
// that shows it another way (the program's --report).
struct OnePerson {
  std::optional<std::string> dataDir;
  int user = 0;                     // a user of the data folder, or
  std::optional<std::string> demo;  // "man" or "woman"
  std::optional<int> demoAge;
  std::optional<int> ageAhead;
  std::optional<std::string> diet;  // as forecast's --diet
};

// Runs the forecast into `session` (the results in session.Forecast, `end`
// how it ended). Returns the exit code: 0 with results; otherwise the reason
// was written to `err`.
int forecastOnePerson(const OnePerson& who, const std::string& programPath, std::ostream& err,
                      Session& session, bool& complete);

int runCli(const std::vector<std::string>& args, const std::string& programPath, std::ostream& out,
           std::ostream& err);

}  // namespace quorvel::cli
