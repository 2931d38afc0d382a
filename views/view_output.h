// What a single-nutrient view shows, as the command line prints it: the list
// lines exactly as on screen, and each number the view shows under a name
// (sodiumMg, sodiumLimitMg, ...), in the order they appear.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quorvel {

struct ViewOutput {
  std::vector<std::string> lines;
  std::vector<std::pair<std::string, double>> figures;
};

}  // namespace quorvel
