// QtUi: the toolkit adapter over Qt Widgets and PrintSupport.
#pragma once

#include <QString>
#include <QWidget>

#include "ui/ui.h"

namespace quorvel::ui {

class QtUi : public Ui {
 public:
  // `pdfFolder`: where a print job is saved as PDF when no printer is installed.
  explicit QtUi(QString pdfFolder) : pdfFolder_(std::move(pdfFolder)) {}

  void message(std::string_view text, std::string_view title) override;
  bool askYesNo(std::string_view text, std::string_view title, Preset preset) override;
  std::optional<int> askPrintCopies() override;
  bool print(const PrintJob& job) override;
  std::optional<std::string> askSavePdf(std::string_view title,
                                        std::string_view suggested) override;
  bool saveReport(const Report& report, const std::string& path) override;
  Size screenSize() const override;
  double pixelsPerPoint() const override;

 private:
  QWidget* activeWindow() const;

  QString pdfFolder_;
};

}  // namespace quorvel::ui
