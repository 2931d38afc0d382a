// Drawing a chart of the screens' logic (ui::Chart) with Qt Charts: in a
// window's chart view, and on a page of the PDF report.
#pragma once

#include <QChartView>

#include "ui/chart.h"

namespace quorvel::ui {

// A chart view with that object name, antialiased, drawing nothing yet.
QChartView* chartView(QWidget* parent, const char* name);

// Draws `chart` into an empty QChart: its series and axes, or its title and
// note alone when it has no series. `onPaper`: laid out for print, where
// the names of bars are slanted rather than cut short.
void fillChart(QChart& qchart, const Chart& chart, bool onPaper);

// Replaces what `view` draws by `chart`: its series and axes, or its note alone
// when it has no series.
void drawChart(QChartView& view, const Chart& chart);

}  // namespace quorvel::ui
