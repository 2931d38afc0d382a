// The report as a PDF file: headings, paragraphs, fixed-pitch lines and charts
// laid out on US Letter pages with Qt's PDF writer.
#pragma once

#include <QByteArray>
#include <filesystem>

#include "records/status.h"
#include "ui/report.h"

namespace quorvel::ui {

// The PDF document of the report.
QByteArray reportPdf(const Report& report);

// Writes the report's PDF to `path`, replacing it whole (a temporary file
// beside it, flushed and renamed over it).
Status writeReportPdf(const Report& report, const std::filesystem::path& path);

}  // namespace quorvel::ui
