#include "windows/report_pdf.h"

#include <algorithm>
#include <span>

#include <QBuffer>
#include <QChart>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "records/record_file.h"
#include "windows/chart_view.h"
#include "windows/qt_form.h"

namespace quorvel::ui {

namespace {

constexpr int kDotsPerInch = 300;
// A chart is drawn on a canvas of this size in points, then scaled to the page width.
constexpr double kChartWidth = 560;
constexpr double kChartHeight = 330;

// Lays blocks out down the page, starting a new page when the next one does not fit.
class PageWriter {
 public:
  PageWriter(QPdfWriter& writer, QPainter& painter)
      : writer_(writer),
        painter_(painter),
        page_(writer.pageLayout().paintRectPixels(writer.resolution())) {}

  void heading(const std::string& text, double points) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(points);
    font.setBold(true);
    space(points * 0.6);
    // A heading never ends a page: it stays with the start of what it heads.
    ensureRoom(pointsToDots(kChartHeight * 0.5));
    wrapped(font, text);
  }

  void paragraph(const std::string& text) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(10);
    wrapped(font, text);
    space(4);
  }

  // Fixed-pitch lines at the largest size up to 9 points that fits the longest
  // on the page's width (never below 5 points).
  void fixedLines(const std::vector<std::string>& lines) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    std::size_t longest = 1;
    for (const std::string& line : lines)
      longest = std::max(longest, static_cast<std::size_t>(toQt(line).size()));
    font.setPointSizeF(9);
    const double charWidth = QFontMetricsF(font, &writer_).horizontalAdvance('M');
    const double fit = 9 * page_.width() / (charWidth * static_cast<double>(longest));
    font.setPointSizeF(std::clamp(fit, 5.0, 9.0));
    painter_.setFont(font);
    const double lineHeight = QFontMetricsF(font, &writer_).lineSpacing();
    for (const std::string& line : lines) {
      ensureRoom(lineHeight);
      painter_.drawText(QPointF(page_.left(), y_ + QFontMetricsF(font, &writer_).ascent()),
                        toQt(line));
      y_ += lineHeight;
    }
    space(6);
  }

  void picture(const Chart& chart) {
    const double scale = page_.width() / kChartWidth;
    const double height = kChartHeight * scale;
    ensureRoom(height);
    QGraphicsScene scene;
    auto* qchart = new QChart();
    fillChart(*qchart, chart, true);
    qchart->resize(kChartWidth, kChartHeight);
    scene.addItem(qchart);  // the scene owns the chart
    scene.setSceneRect(0, 0, kChartWidth, kChartHeight);
    scene.render(&painter_, QRectF(page_.left(), y_, page_.width(), height),
                 QRectF(0, 0, kChartWidth, kChartHeight));
    y_ += height;
    space(8);
  }

 private:
  double pointsToDots(double points) const { return points * kDotsPerInch / 72.0; }

  void space(double points) { y_ += pointsToDots(points); }

  void ensureRoom(double height) {
    if (y_ + height <= page_.height() || y_ == 0) return;
    writer_.newPage();
    y_ = 0;
  }

  void wrapped(const QFont& font, const std::string& text) {
    painter_.setFont(font);
    const QRectF room(page_.left(), 0, page_.width(), 1e6);
    const QRectF needed = painter_.boundingRect(room, Qt::TextWordWrap, toQt(text));
    ensureRoom(needed.height());
    painter_.drawText(QRectF(page_.left(), y_, page_.width(), needed.height()), Qt::TextWordWrap,
                      toQt(text));
    y_ += needed.height();
  }

  QPdfWriter& writer_;
  QPainter& painter_;
  QRect page_;
  double y_ = 0;
};

}  // namespace

QByteArray reportPdf(const Report& report) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(kDotsPerInch);
  writer.setPageSize(QPageSize(QPageSize::Letter));
  writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
  writer.setTitle(toQt(report.title));
  writer.setCreator("Quorvel");
  QPainter painter(&writer);
  PageWriter page(writer, painter);
  page.heading(report.title, 16);
  for (const ReportBlock& block : report.blocks) {
    switch (block.kind) {
      case ReportBlock::Kind::Heading:
        page.heading(block.text, 12);
        break;
      case ReportBlock::Kind::Paragraph:
        page.paragraph(block.text);
        break;
      case ReportBlock::Kind::FixedLines:
        page.fixedLines(block.lines);
        break;
      case ReportBlock::Kind::Picture:
        page.picture(block.chart);
        break;
    }
  }
  painter.end();
  buffer.close();
  return bytes;
}

Status writeReportPdf(const Report& report, const std::filesystem::path& path) {
  const QByteArray pdf = reportPdf(report);
  if (pdf.isEmpty()) return Status::Error("the report could not be laid out as a PDF");
  const auto* data = reinterpret_cast<const uint8_t*>(pdf.constData());
  return replaceFileContents(path,
                             std::span<const uint8_t>(data, static_cast<std::size_t>(pdf.size())));
}

}  // namespace quorvel::ui
