#include "windows/qt_ui.h"

#include <algorithm>

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScreen>

#include "windows/qt_form.h"
#include "windows/report_pdf.h"

namespace quorvel::ui {

namespace {

bool printerInstalled() {
  return !QPrinterInfo::availablePrinters().isEmpty();
}

// Lays the lines out top to bottom in a fixed-pitch font, a new page when one is full.
bool paintLines(QPrinter& printer, const PrintJob& job) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(job.fontPoints);
  painter.setFont(font);
  int lineHeight = painter.fontMetrics().lineSpacing();
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  int y = lineHeight;
  for (std::size_t i = 0; i < job.lines.size(); ++i) {
    // A line with a size of its own (job.linePoints) is set in that size.
    const int points =
        i < job.linePoints.size() && job.linePoints[i] > 0 ? job.linePoints[i] : job.fontPoints;
    if (points != font.pointSize()) {
      font.setPointSize(points);
      painter.setFont(font);
      y += painter.fontMetrics().lineSpacing() - lineHeight;
      lineHeight = painter.fontMetrics().lineSpacing();
    }
    if (y > page.height()) {
      printer.newPage();
      y = lineHeight;
    }
    painter.drawText(0, y, toQt(job.lines[i]));
    y += lineHeight;
  }
  return painter.end();
}

QString pdfFileName(const QString& folder, const std::string& title) {
  QString name = toQt(title).simplified();
  name.replace(QRegularExpression("[^A-Za-z0-9 _-]"), "");
  if (name.isEmpty()) name = "Quorvel report";
  const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd hhmmss");
  return QDir(folder).filePath(name + " " + stamp + ".pdf");
}

}  // namespace

QWidget* QtUi::activeWindow() const {
  return QApplication::activeWindow();
}

void QtUi::message(std::string_view text, std::string_view title) {
  QMessageBox::information(activeWindow(), toQt(title), toQt(text), QMessageBox::Ok);
}

bool QtUi::askYesNo(std::string_view text, std::string_view title, Preset preset) {
  return QMessageBox::question(
             activeWindow(), toQt(title), toQt(text), QMessageBox::Yes | QMessageBox::No,
             preset == Preset::Yes ? QMessageBox::Yes : QMessageBox::No) == QMessageBox::Yes;
}

std::optional<int> QtUi::askPrintCopies() {
  if (!printerInstalled()) return 1;  // saved as a PDF file instead
  QPrinter printer;
  QPrintDialog dialog(&printer, activeWindow());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return printer.copyCount();
}

bool QtUi::print(const PrintJob& job) {
  QPrinter printer;
  printer.setDocName(toQt(job.title));
  printer.setCopyCount(std::max(job.copies, 1));
  QString pdfPath;
  if (!printerInstalled()) {
    QDir().mkpath(pdfFolder_);
    pdfPath = pdfFileName(pdfFolder_, job.title);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
  }
  if (!paintLines(printer, job)) {
    message("The report could not be printed.", "Quorvel");
    return false;
  }
  if (!pdfPath.isEmpty()) {
    message("No printer is installed, so the report was saved as " + fromQt(pdfPath), "Quorvel");
  }
  return true;
}

std::optional<std::string> QtUi::askSavePdf(std::string_view title, std::string_view suggested) {
  const QString start = QDir(QDir::homePath()).filePath(toQt(suggested));
  const QString path = QFileDialog::getSaveFileName(activeWindow(), toQt(title), start,
                                                    QObject::tr("PDF files (*.pdf)"));
  if (path.isEmpty()) return std::nullopt;
  return fromQt(path.endsWith(".pdf", Qt::CaseInsensitive) ? path : path + ".pdf");
}

bool QtUi::saveReport(const Report& report, const std::string& path) {
  const Status status = writeReportPdf(report, std::filesystem::path(path));
  if (status.ok()) return true;
  message("The report could not be saved as " + path + ": " + status.message(), "Quorvel");
  return false;
}

Size QtUi::screenSize() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {1280, 800};
  const QRect r = screen->availableGeometry();
  return {r.width(), r.height()};
}

double QtUi::pixelsPerPoint() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->logicalDotsPerInch() / 72.0 : 96.0 / 72.0;
}

}  // namespace quorvel::ui
