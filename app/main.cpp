#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/report_main.h"
#include "windows/quorvel_app.h"

// Whatever escapes the program (memory exhausted, a library's failure) ends it
// with a message and a failure code rather than an abort.
int main(int argc, char** argv) {
  try {
    if (quorvel::app::wantsReport(argc, argv)) return quorvel::app::runReport(argc, argv);
    return quorvel::ui::runQuorvel(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quorvel: an unexpected error stopped the program: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "quorvel: an unexpected error stopped the program\n");
  }
  return EXIT_FAILURE;
}
