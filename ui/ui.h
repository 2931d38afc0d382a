// The toolkit adapter every screen's logic talks to: message boxes, Yes/No
// questions, the print dialog and printing, the screen's size and a rich-text
// view. The Qt implementation lives in windows/; tests use ScriptedUi.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/report.h"

namespace quorvel::ui {

enum class WindowState : unsigned char { Normal = 0, Minimized = 1, Maximized = 2 };

struct Size {
  int width = 0;
  int height = 0;
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

// One print job: plain text lines at a fixed font size.
struct PrintJob {
  std::string title;
  std::vector<std::string> lines;
  int fontPoints = 10;
  int copies = 1;
  // A size of its own for line i (entry i above 0); lines beyond it, or at 0,
  // take fontPoints.
  std::vector<int> linePoints = {};
};

// The answer a Yes/No question takes when the person just presses Enter: Yes
// for a question that goes on with what the person is doing, No for one that
// deletes or overwrites something.
enum class Preset : unsigned char { Yes, No };

class Ui {
 public:
  virtual ~Ui() = default;

  // A message box with an OK button.
  virtual void message(std::string_view text, std::string_view title) = 0;
  // A Yes/No question; true for Yes.
  virtual bool askYesNo(std::string_view text, std::string_view title, Preset preset) = 0;
  // The print dialog: the number of copies, or nothing when cancelled.
  virtual std::optional<int> askPrintCopies() = 0;
  // Prints the job as one document of job.copies copies (a PDF file when no
  // printer is installed). Returns false and tells the person when it could not print.
  virtual bool print(const PrintJob& job) = 0;
  // The save dialog for a PDF file: the path chosen (UTF-8), or nothing when
  // cancelled. `suggested` is the file name it offers.
  virtual std::optional<std::string> askSavePdf(std::string_view title,
                                                std::string_view suggested) = 0;
  // Writes the report as a PDF file at `path`, replacing it whole (never a
  // half-written file). Returns false and tells the person when it could not.
  virtual bool saveReport(const Report& report, const std::string& path) = 0;
  // The size of the screen the windows are placed on, in pixels.
  virtual Size screenSize() const = 0;
  // Pixels per point (1/72 inch) on that screen.
  virtual double pixelsPerPoint() const = 0;
};

}  // namespace quorvel::ui
