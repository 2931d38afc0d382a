// quorvel-cli: the program's results from the command line, over the same
// library as the windows. Output goes to `out`, messages to `err`; the return
// value is the process exit code.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quorvel::cli {

int runCli(const std::vector<std::string>& args, const std::string& programPath, std::ostream& out,
           std::ostream& err);

}  // namespace quorvel::cli
