// quorvel-cli's commands run in the test's own process as the program runs
// them, from the program's place in the build (where the shipped files are
// found): the exit code and what each stream received.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"

namespace quorvel::testing {

struct CliRun {
  int code;
  std::string out;
  std::string err;
};

inline CliRun runCli(const std::vector<std::string>& args,
                     const std::string& programPath = QUORVEL_CLI_PATH) {
  std::ostringstream out, err;
  const int code = cli::runCli(args, programPath, out, err);
  return {code, out.str(), err.str()};
}

// The same with "--data-dir `dataDir`" added.
inline CliRun runCliWithData(std::vector<std::string> args, const std::filesystem::path& dataDir) {
  args.push_back("--data-dir");
  args.push_back(dataDir.string());
  return runCli(args);
}

}  // namespace quorvel::testing
