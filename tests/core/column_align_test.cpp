#include "ui/column_align.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quorvel::ui {
namespace {

using Lines = std::vector<std::string>;

std::string withoutBlanks(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

// Every line keeps its text: only blanks were added or taken away.
void expectOnlyBlanksMoved(const Lines& built, const Lines& shown) {
  ASSERT_EQ(shown.size(), built.size());
  for (std::size_t i = 0; i < built.size(); ++i) {
    EXPECT_EQ(withoutBlanks(shown[i]), withoutBlanks(built[i])) << "line " << i;
  }
}

// The all-causes list as built: blank cells of five blanks and figures of five
// or six characters shift the columns after them.
const Lines kAllCauses = {
    "                     YOUR HEALTH RISKS NOW    RISKS with GOOD HABITS",
    "  HEALTH CAUSE         % Disease % Death    % Disease % Death % Benefit",
    "  Heart Disease         12.500     4.560     10.000     3.000     20",
    "  Colorectal Cancer      6.000     3.000      6.000     3.000     nil",
    "  Diabetes                Had      0.200      8.400     0.200    -5",
    "  Motor Vehicle                   0.400               0.200     50",
    "  Arthritis              99%+                99%+              nil",
    "  Macular Degeneration  19.000              19.000              nil",
};

TEST(ColumnAlign, RowsWithBlankCellsLineUpTheirFigures) {
  const Lines shown = alignColumns(kAllCauses, 2);
  expectOnlyBlanksMoved(kAllCauses, shown);
  // Figures end where the others of their column end, whatever was blank before them.
  EXPECT_EQ(shown, (Lines{
                       "                     YOUR HEALTH RISKS NOW    RISKS with GOOD HABITS",
                       "  HEALTH CAUSE         % Disease % Death    % Disease % Death % Benefit",
                       "  Heart Disease         12.500     4.560     10.000     3.000     20",
                       "  Colorectal Cancer      6.000     3.000      6.000     3.000    nil",
                       "  Diabetes                 Had     0.200      8.400     0.200     -5",
                       "  Motor Vehicle                    0.400                0.200     50",
                       "  Arthritis               99%+                 99%+              nil",
                       "  Macular Degeneration  19.000               19.000              nil",
                   }));
}

TEST(ColumnAlign, HeadingsStandOverTheirColumns) {
  // One heading cell a column, spaced for another font; "Tryglycerides" is wider
  // than its figures, a date column stays left-aligned.
  const Lines cholesterol = {
      "   Date                        Total         LDL         HDL    Tryglycerides",
      "1/5/2020     200    130    50     150",
      "12/15/2019   185    n/a    45      90",
  };
  const Lines shown = alignColumns(cholesterol, 1);
  expectOnlyBlanksMoved(cholesterol, shown);
  EXPECT_EQ(shown, (Lines{
                       "Date         Total    LDL    HDL    Tryglycerides",
                       "1/5/2020       200    130     50              150",
                       "12/15/2019     185    n/a     45               90",
                   }));

  // A heading of more cells than columns: the cells between its first and its
  // last ones go ahead of the second column.
  const Lines fitness = {
      "    CFR      Percent Risks vs Avg of                              Heart Attack   Early "
      "Death",
      "     20             400           500",
      "     50               0            10",
  };
  const Lines wide = alignColumns(fitness, 1);
  expectOnlyBlanksMoved(fitness, wide);
  EXPECT_EQ(wide, (Lines{
                      "     CFR  Percent Risks vs Avg of    Heart Attack    Early Death",
                      "      20                                      400            500",
                      "      50                                        0             10",
                  }));
}

TEST(ColumnAlign, WhatIsNoTableStaysAsBuilt) {
  // Lines of one cell (titles, notes, blank lines) are left alone, trailing
  // blanks and all; no body, or rows that do not fall into columns, change nothing.
  const Lines withNotes = {"  A TITLE  ", "", "  Cancer    1.5     2", "  Stroke   12.25   3",
                           "  * a note on it, 12.3%"};
  const Lines shown = alignColumns(withNotes, 0);
  EXPECT_EQ(shown[0], withNotes[0]);
  EXPECT_EQ(shown[1], "");
  EXPECT_EQ(shown[2], "  Cancer     1.5   2");  // its one-figure cell one to the right
  EXPECT_EQ(shown[3], "  Stroke   12.25   3");
  EXPECT_EQ(shown[4], withNotes[4]);

  for (const Lines& lines :
       {Lines{}, Lines{"", "one cell only"}, Lines{"Heading  Two", "x"},  // headings without a body
        Lines{"aaaaaa  b", "c  dddddddd  e"}}) {
    EXPECT_EQ(alignColumns(lines, 1), lines);
  }
  // A heading count past the end is no fault.
  EXPECT_EQ(alignColumns({"a  b"}, 5), Lines{"a  b"});
}

TEST(ColumnAlign, PositionsCountCharactersNotBytes) {
  const Lines lines = {"Cr\xC3\xA8me  1.0", "Tea     12.5"};
  const Lines shown = alignColumns(lines, 0);
  EXPECT_EQ(shown, (Lines{"Cr\xC3\xA8me   1.0", "Tea    12.5"}));
}

}  // namespace
}  // namespace quorvel::ui
