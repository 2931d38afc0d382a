// A chart as the screens' logic describes it, drawn by the toolkit: either
// lines through (x, y) points or bars over named categories. Texts are UTF-8.
// The logic fills it from a forecast; the Qt window draws it with Qt Charts,
// the report prints it, tests read it back without a display.
#pragma once

#include <string>
#include <vector>

namespace quorvel::ui {

struct ChartPoint {
  double x = 0;
  double y = 0;
  bool operator==(const ChartPoint&) const = default;
};

struct ChartSeries {
  std::string name;
  // Lines: the points in order of x. Bars: one value per category, in y.
  std::vector<ChartPoint> points;
  bool operator==(const ChartSeries&) const = default;
};

enum class ChartKind : unsigned char { Lines, Bars };

struct Chart {
  ChartKind kind = ChartKind::Lines;
  std::string title;
  std::string xTitle;
  std::string yTitle;
  // Bars: the category under each group of bars (series values in the same order).
  std::vector<std::string> categories;
  std::vector<ChartSeries> series;
  double xMin = 0;  // lines only
  double xMax = 0;
  double yMin = 0;
  double yMax = 0;
  // Shown instead of the chart when there is nothing to draw (empty when there is).
  std::string note;
  bool operator==(const Chart&) const = default;
};

}  // namespace quorvel::ui
