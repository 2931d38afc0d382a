// `quorvel --report FILE.pdf (--user N | --demo man|woman) [--age A]
// [--age-ahead A] [--diet SPEC] [--data-dir D]`: the results screen's PDF
// report without a window, on Qt's offscreen platform.
#pragma once

namespace quorvel::app {

// True when the command line asks for a report rather than the windows.
bool wantsReport(int argc, char** argv);

// Writes the report; returns the exit code (messages on stderr).
int runReport(int argc, char** argv);

}  // namespace quorvel::app
