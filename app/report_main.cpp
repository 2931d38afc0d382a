#include "app/report_main.h"

#include <CLI/CLI.hpp>
#include <QApplication>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "app/cli.h"
#include "results/results_report.h"
#include "windows/report_pdf.h"

namespace quorvel::app {

bool wantsReport(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--report") == 0 || std::strncmp(argv[i], "--report=", 9) == 0) {
      return true;
    }
  }
  return false;
}

int runReport(int argc, char** argv) {
  CLI::App app{"Write the results of one person as a PDF report, without a window."};
  app.name("quorvel");
  std::string file;
  cli::OnePerson who;
  app.add_option("--report", file, "The PDF file to write")->required();
  auto* user = app.add_option("--user", who.user, "The user's number (see quorvel-cli users)");
  auto* demo = app.add_option("--demo", who.demo, "The average man or woman of the demo")
                   ->check(CLI::IsMember({"man", "woman"}));
  user->excludes(demo);
  app.add_option("--age", who.demoAge, "The age of the demo person (11 to 109; 50 unless given)")
      ->check(CLI::Range(11, 109))
      ->needs(demo);
  app.add_option("--age-ahead", who.ageAhead, "The age the risks are computed to");
  app.add_option("--diet", who.diet,
                 "typical, none, daily:N, weekly:N, daily:N-M or weekly:N-M (as quorvel-cli)");
  app.add_option("--data-dir", who.dataDir, "The household's data folder");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  if (who.user == 0 && !who.demo) {
    std::cerr << "quorvel: --report needs --user N or --demo man|woman\n";
    return 1;
  }
  // No window is shown: the offscreen platform needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  Session session;
  bool complete = false;
  if (const int code = cli::forecastOnePerson(who, argv[0], std::cerr, session, complete);
      code != 0) {
    return code;
  }
  const bool female = session.IsFemale != 0;
  const auto average = averagePersonSurvival(session, female, session.CurrentUser.ageNow);
  const ui::Report report =
      resultsReport(session, session.Forecast, complete, average, todayIsoDate());
  const Status status = ui::writeReportPdf(report, std::filesystem::path(file));
  if (!status.ok()) {
    std::cerr << "quorvel: the report could not be written to " << file << ": " << status.message()
              << '\n';
    return 1;
  }
  return 0;
}

}  // namespace quorvel::app
