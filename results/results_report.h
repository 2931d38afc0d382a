// The report "Save Report" keeps and `quorvel --report` writes: who and when,
// the results screen's main lines, the charts, the changes that would add the
// most Well-Days, and what the figures mean and where they come from.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "results/results_charts.h"
#include "ui/report.h"

namespace quorvel {

struct Session;
struct Engine;

// The person as the report names them (UTF-8): the user's names, or the
// average man or woman of the demo at their age.
std::string reportPersonName(const Session& s);

// The file name the save dialog offers: "Quorvel report <name> <date>.pdf",
// the name kept to letters, digits, blanks and dashes.
std::string reportFileName(const Session& s, std::string_view date);

// `date` as the report shows it (YYYY-MM-DD); `complete` false after an
// overflow (the charts give way to a note). The charts are those of the
// results screen.
ui::Report resultsReport(const Session& s, const Engine& e, bool complete,
                         const std::optional<AverageSurvival>& average, std::string_view date);

// Today's date on this computer's clock, YYYY-MM-DD.
std::string todayIsoDate();

}  // namespace quorvel
