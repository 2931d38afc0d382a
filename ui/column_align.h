// Re-padding a fixed-pitch table so that its columns line up on screen.
//
// The screens build their lists as the printed reports have them: cells joined
// by runs of blanks, a blank cell written as a few blanks, figures only as wide
// as they come out, headings spaced for the proportional font of the labels
// they once were. Shown in a fixed-pitch list, a row with a blank or a narrower
// cell shifts every cell after it, and a heading misses its column. The window
// re-pads such a list when it fills it; the screen logic, the printed reports
// and quorvel-cli keep the lines as built. Only blanks move: removing every
// blank from a line before and after gives the same text.
//
// A cell is a run of text with no two blanks in a row; cells are separated by
// two blanks or more. The body is every line after the headings that has two
// cells or more; lines of fewer cells (titles, notes, empty lines) stay as they
// are. The columns are found from the body: cells of different rows whose spans
// overlap, or come within one character, belong to one column. Each column is as wide as its widest
// cell; a column of figures (at least half of its cells start with a digit, a sign or a decimal
// point and are no date) is right-aligned, so that its decimal points line up, any other column
// left-aligned. Between two columns stay the blanks the rows had, at least two (at most four
// when a heading line was placed over the columns, as below).
//
// A heading line of two cells or more is placed over the columns:
//  - as many cells as columns: one over each, widening a column that its
//    heading is wider than;
//  - more cells than columns: the first over the first column, the last ones
//    over the last columns, and the ones between them ahead of the second
//    column, which moves right to make room;
//  - fewer cells: each cell keeps its place relative to the column nearest to
//    where it started.
// When the body does not fall into columns (two cells of one row in the same
// column), the lines come back as they are.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quorvel::ui {

// `lines` are UTF-8 text; positions count characters, not bytes. The first
// `headingCount` lines are headings.
std::vector<std::string> alignColumns(const std::vector<std::string>& lines,
                                      std::size_t headingCount);

// Dynamic properties by which a window marks a list for alignColumns when it is
// filled: on the list, the number of heading lines at its top (an int); on a
// label that heads the list from above it, the list's object name. Labels are
// taken first, in the order the window created them.
inline constexpr const char* kAlignedListProperty = "quorvelAlignedList";
inline constexpr const char* kListHeadingProperty = "quorvelHeadsList";

}  // namespace quorvel::ui
