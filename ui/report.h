// A report to keep: a few kinds of blocks in reading order, laid out on pages
// by the toolkit (a PDF file in the Qt program). Texts are UTF-8.
#pragma once

#include <string>
#include <vector>

#include "ui/chart.h"

namespace quorvel::ui {

struct ReportBlock {
  enum class Kind : unsigned char {
    Heading,     // text: a heading in bold
    Paragraph,   // text: wrapped to the page width
    FixedLines,  // lines: one printed line each, in a fixed-pitch font
    Picture,     // chart: drawn across the page
  };
  Kind kind = Kind::Paragraph;
  std::string text;
  std::vector<std::string> lines;
  Chart chart;
};

struct Report {
  std::string title;  // on the first page and in the file's properties
  std::vector<ReportBlock> blocks;
};

}  // namespace quorvel::ui
