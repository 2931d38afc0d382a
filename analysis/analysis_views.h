// The analysis screens' lines by the name the command line gives them
// (forecast --view NAME): made from the session after a forecast, as the
// screens fill their lists, so every figure they show can be read and tested
// without a display.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/session.h"

namespace quorvel {

// The lines of the view called `name` (case-insensitive); nothing for a name
// that is not an analysis view.
std::optional<std::vector<std::string>> analysisViewLines(Session& session, std::string_view name);

// Every name analysisViewLines takes, in the order the help lists them.
std::vector<std::string_view> analysisViewNames();

}  // namespace quorvel
