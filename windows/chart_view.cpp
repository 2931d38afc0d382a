#include "windows/chart_view.h"

#include <algorithm>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QValueAxis>

#include "windows/qt_form.h"

namespace quorvel::ui {

namespace {

// Small type: the charts share the window with the results' lines and buttons.
QFont smallFont(int points, bool bold = false) {
  QFont font;
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

void compact(QAbstractAxis& axis) {
  axis.setLabelsFont(smallFont(8));
  axis.setTitleFont(smallFont(8, true));
}

QValueAxis* valueAxis(const std::string& title, double min, double max) {
  auto* axis = new QValueAxis();
  compact(*axis);
  axis->setTitleText(toQt(title));
  if (max > min) axis->setRange(min, max);
  axis->setLabelFormat("%.0f");
  return axis;
}

void drawLines(QChart& qchart, const Chart& chart) {
  auto* x = valueAxis(chart.xTitle, chart.xMin, chart.xMax);
  auto* y = valueAxis(chart.yTitle, chart.yMin, chart.yMax);
  x->setTickType(QValueAxis::TicksDynamic);  // a tick every 10 years of age, from 0
  x->setTickAnchor(0);
  x->setTickInterval(10);
  y->setTickCount(6);
  qchart.addAxis(x, Qt::AlignBottom);
  qchart.addAxis(y, Qt::AlignLeft);
  for (const ChartSeries& series : chart.series) {
    auto* line = new QLineSeries();
    line->setName(toQt(series.name));
    for (const ChartPoint& p : series.points) line->append(p.x, p.y);
    qchart.addSeries(line);
    line->attachAxis(x);
    line->attachAxis(y);
  }
}

// In a window, bars stand up over their categories, largest first from the
// left: the windows are wide and short. On paper they run across, largest
// first at the top, so that long names are read whole.
void drawBars(QChart& qchart, const Chart& chart, bool onPaper) {
  QAbstractBarSeries* bars = onPaper ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries())
                                     : static_cast<QAbstractBarSeries*>(new QBarSeries());
  // Horizontal bars draw their first category at the bottom.
  const auto inOrder = [onPaper](auto& items) {
    if (onPaper) std::reverse(items.begin(), items.end());
    return items;
  };
  for (const ChartSeries& series : chart.series) {
    auto* set = new QBarSet(toQt(series.name));
    set->setLabelColor(Qt::black);  // the values stand beside the bars, on the white plot
    set->setLabelFont(smallFont(7));
    std::vector<ChartPoint> points = series.points;
    for (const ChartPoint& point : inOrder(points)) set->append(point.y);
    bars->append(set);
  }
  bars->setLabelsVisible(true);
  bars->setLabelsFormat("@value");
  bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
  bars->setLabelsPrecision(6);  // whole Well-Days up to 999,999, never in exponent form
  bars->setBarWidth(0.8);
  qchart.addSeries(bars);
  auto* names = new QBarCategoryAxis();
  compact(*names);
  std::vector<std::string> categories = chart.categories;
  for (const std::string& category : inOrder(categories)) names->append(toQt(category));
  auto* values = valueAxis(chart.yTitle, chart.yMin, chart.yMax);
  values->applyNiceNumbers();
  qchart.addAxis(names, onPaper ? Qt::AlignLeft : Qt::AlignBottom);
  qchart.addAxis(values, onPaper ? Qt::AlignBottom : Qt::AlignLeft);
  bars->attachAxis(names);
  bars->attachAxis(values);
}

}  // namespace

QChartView* chartView(QWidget* parent, const char* name) {
  auto* view = new QChartView(parent);
  view->setObjectName(name);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumHeight(200);
  return view;
}

void fillChart(QChart& qchart, const Chart& chart, bool onPaper) {
  qchart.setTitle(toQt(chart.series.empty() && !chart.note.empty() ? chart.title + "\n" + chart.note
                                                                   : chart.title));
  qchart.setTitleFont(smallFont(9, true));
  qchart.setMargins(QMargins(4, 2, 4, 2));
  qchart.legend()->setFont(smallFont(8));
  qchart.legend()->setVisible(chart.series.size() > 1);
  qchart.legend()->setAlignment(Qt::AlignBottom);
  if (chart.series.empty()) return;
  if (chart.kind == ChartKind::Lines) {
    drawLines(qchart, chart);
  } else {
    drawBars(qchart, chart, onPaper);
  }
}

void drawChart(QChartView& view, const Chart& chart) {
  auto* qchart = new QChart();
  fillChart(*qchart, chart, false);
  QChart* old = view.chart();
  view.setChart(qchart);  // the view owns the new chart
  delete old;
}

}  // namespace quorvel::ui
