#include "ui/column_align.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace quorvel::ui {

namespace {

// A cell: its text and its span [start, end) in characters on the line.
struct Cell {
  std::string text;
  std::size_t start = 0;
  std::size_t end = 0;
  std::size_t width() const { return end - start; }
};

// A column found from the body: its span over all rows as built, where it
// goes on screen, and how its cells sit in it.
struct Column {
  std::size_t start = 0;  // leftmost start of its cells as built
  std::size_t end = 0;    // rightmost end of its cells as built
  std::size_t width = 0;  // on screen
  std::size_t place = 0;  // first character on screen
  bool right = false;     // right-aligned
};

bool continuationByte(char c) {
  return (static_cast<uint8_t>(c) & 0xC0) == 0x80;
}

std::vector<Cell> cellsOf(const std::string& line) {
  std::vector<Cell> cells;
  std::size_t position = 0;  // in characters
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ') {
      ++i;
      ++position;
      continue;
    }
    Cell cell;
    cell.start = position;
    const std::size_t first = i;
    std::size_t last = i;  // one past the last non-blank byte
    while (i < line.size()) {
      if (line[i] == ' ') {
        if (i + 1 >= line.size() || line[i + 1] == ' ') break;  // two blanks end the cell
      } else {
        last = i + 1;
      }
      if (!continuationByte(line[i])) ++position;
      ++i;
    }
    cell.text = line.substr(first, last - first);
    cell.end = position;
    cells.push_back(std::move(cell));
  }
  return cells;
}

// A figure starts with a digit, a sign or a point; a date ("1/15/2020") or a
// time is text, so that it stays left-aligned under its heading.
bool looksLikeFigure(const std::string& text) {
  const char c = text.front();
  const bool start = (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
  return start && text.find_first_of("/:") == std::string::npos;
}

// Appends blanks up to character position `at`, then the cell's text.
void put(std::string& line, std::size_t& width, std::size_t at, const Cell& cell) {
  if (at > width) line.append(at - width, ' ');
  width = std::max(width, at) + cell.width();
  line += cell.text;
}

// The place of a cell over column `c`: its left edge, or its right edge for a
// right-aligned column.
std::size_t placeIn(const Column& c, std::size_t cellWidth) {
  return c.right ? c.place + c.width - std::min(c.width, cellWidth) : c.place;
}

}  // namespace

std::vector<std::string> alignColumns(const std::vector<std::string>& lines,
                                      std::size_t headingCount) {
  headingCount = std::min(headingCount, lines.size());
  std::vector<std::vector<Cell>> cells;
  cells.reserve(lines.size());
  for (const std::string& line : lines) cells.push_back(cellsOf(line));

  // Columns: the spans of the body's cells, merged where they overlap or come
  // within one character of each other (a one-figure cell pushed right by one
  // still belongs to its column); cells of one row are two blanks apart.
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  for (std::size_t row = headingCount; row < lines.size(); ++row) {
    if (cells[row].size() < 2) continue;
    for (const Cell& cell : cells[row]) spans.emplace_back(cell.start, cell.end);
  }
  if (spans.empty()) return lines;
  std::sort(spans.begin(), spans.end());
  std::vector<Column> columns;
  for (const auto& [start, end] : spans) {
    if (!columns.empty() && start <= columns.back().end + 1) {
      columns.back().end = std::max(columns.back().end, end);
    } else {
      columns.push_back(Column{start, end});
    }
  }
  const auto columnOf = [&columns](const Cell& cell) {
    std::size_t k = 0;
    while (k + 1 < columns.size() && columns[k + 1].start <= cell.start) ++k;
    return k;
  };

  // Each body row: the column of each cell; two in one column is no table.
  std::vector<std::vector<std::size_t>> bodyColumns(lines.size());
  std::vector<std::size_t> figures(columns.size(), 0);
  std::vector<std::size_t> counts(columns.size(), 0);
  // The blanks before column k on the rows that fill it and the one before it:
  // the fewest of them is the gap the rows were built with.
  std::vector<std::optional<std::size_t>> builtGaps(columns.size());
  for (std::size_t row = headingCount; row < lines.size(); ++row) {
    if (cells[row].size() < 2) continue;
    for (std::size_t i = 0; i < cells[row].size(); ++i) {
      const Cell& cell = cells[row][i];
      const std::size_t k = columnOf(cell);
      if (!bodyColumns[row].empty() && bodyColumns[row].back() >= k) return lines;
      if (!bodyColumns[row].empty() && bodyColumns[row].back() + 1 == k) {
        const std::size_t blanks = cell.start - cells[row][i - 1].end;
        builtGaps[k] = std::min(builtGaps[k].value_or(blanks), blanks);
      }
      bodyColumns[row].push_back(k);
      columns[k].width = std::max(columns[k].width, cell.width());
      ++counts[k];
      if (looksLikeFigure(cell.text)) ++figures[k];
    }
  }
  for (std::size_t k = 0; k < columns.size(); ++k) {
    columns[k].right = 2 * figures[k] >= counts[k];
  }

  // Headings of as many cells as columns, or more, widen the columns they stand
  // over; the cells a longer heading has between its first and its last ones
  // go ahead of the second column.
  const std::size_t n = columns.size();
  std::size_t leadIn = 0;
  bool headingsPlaced = false;
  for (std::size_t row = 0; row < headingCount; ++row) {
    const std::vector<Cell>& heading = cells[row];
    if (heading.size() < n || heading.size() < 2) continue;
    headingsPlaced = true;
    const std::size_t extra = heading.size() - n;
    columns[0].width = std::max(columns[0].width, heading[0].width());
    std::size_t lead = 0;
    for (std::size_t i = 1; i <= extra; ++i) lead += heading[i].width() + 2;
    leadIn = std::max(leadIn, lead);
    for (std::size_t k = 1; k < n; ++k) {
      columns[k].width = std::max(columns[k].width, heading[k + extra].width());
    }
  }

  // Places on screen: the first column where it was, each next one after the
  // one before and the blanks the rows had between them, at least two. Rows
  // spaced for headings set in another font have wide gaps: where the headings
  // were placed over the columns above, four blanks are enough.
  columns[0].place = columns[0].start;
  for (std::size_t k = 1; k < n; ++k) {
    const std::size_t built = builtGaps[k].value_or(
        columns[k].start > columns[k - 1].end ? columns[k].start - columns[k - 1].end : 0);
    const std::size_t gap =
        headingsPlaced ? std::clamp<std::size_t>(built, 2, 4) : std::max<std::size_t>(built, 2);
    columns[k].place = columns[k - 1].place + columns[k - 1].width + gap;
    if (k == 1) columns[k].place += leadIn;
  }

  std::vector<std::string> out = lines;
  for (std::size_t row = 0; row < lines.size(); ++row) {
    const std::vector<Cell>& line = cells[row];
    if (line.size() < 2) continue;
    std::string shown;
    std::size_t width = 0;
    if (row >= headingCount) {
      for (std::size_t i = 0; i < line.size(); ++i) {
        const Column& c = columns[bodyColumns[row][i]];
        put(shown, width, placeIn(c, line[i].width()), line[i]);
      }
    } else if (line.size() >= n) {
      const std::size_t extra = line.size() - n;
      put(shown, width, placeIn(columns[0], line[0].width()), line[0]);
      std::size_t at = columns[0].place + columns[0].width + 2;
      for (std::size_t i = 1; i <= extra; ++i) {
        put(shown, width, std::max(at, width + 2), line[i]);
        at = width + 2;
      }
      for (std::size_t k = 1; k < n; ++k) {
        put(shown, width, std::max(placeIn(columns[k], line[k + extra].width()), width + 2),
            line[k + extra]);
      }
    } else {
      // Fewer cells than columns: each moves as the column nearest to its start.
      for (const Cell& cell : line) {
        std::optional<std::size_t> nearest;
        std::size_t best = 0;
        for (std::size_t k = 0; k < n; ++k) {
          const Column& c = columns[k];
          const std::size_t distance = cell.start < c.start  ? c.start - cell.start
                                       : cell.start >= c.end ? cell.start - c.end + 1
                                                             : 0;
          if (!nearest || distance < best) {
            nearest = k;
            best = distance;
          }
        }
        const Column& c = columns[*nearest];
        // A right-aligned column moves with its right edge, any other with its left.
        const std::ptrdiff_t shift =
            c.right ? static_cast<std::ptrdiff_t>(c.place + c.width) -
                          static_cast<std::ptrdiff_t>(c.end)
                    : static_cast<std::ptrdiff_t>(c.place) - static_cast<std::ptrdiff_t>(c.start);
        const std::ptrdiff_t moved = static_cast<std::ptrdiff_t>(cell.start) + shift;
        const std::size_t at = std::max<std::ptrdiff_t>(moved, 0);
        put(shown, width, width == 0 ? at : std::max(at, width + 2), cell);
      }
    }
    out[row] = std::move(shown);
  }
  return out;
}

}  // namespace quorvel::ui
