// What the screen tests share: the program started on a fresh data folder,
// its windows and controls found by object name, buttons clicked as a person
// would, the adapter with its boxes answered here, and quorvel-cli run as a
// separate program over the same folder.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "records/file_names.h"
#include "records/record_file.h"
#include "records/user_record.h"
#include "shell/data_folder.h"
#include "windows/qt_ui.h"
#include "windows/quorvel_app.h"

namespace quorvel::gui_test {

using ui::QuorvelApp;

// The Qt adapter with its boxes answered here: messages and questions are
// recorded, every question gets the same answer, the print dialog asks for one
// copy, and print jobs become PDF files in `pdfFolder`.
class QuietUi : public ui::QtUi {
 public:
  enum Answer : bool { No = false, Yes = true };

  explicit QuietUi(QString pdfFolder, Answer answer = No)
      : QtUi(std::move(pdfFolder)), answer_(answer) {}

  void message(std::string_view text, std::string_view) override {
    messages << QString::fromStdString(std::string(text));
  }
  bool askYesNo(std::string_view text, std::string_view, ui::Preset) override {
    questions << QString::fromStdString(std::string(text));
    return answer_;
  }
  std::optional<int> askPrintCopies() override { return 1; }
  // The save dialog answers with `savePath` (cancelled when unset).
  std::optional<std::string> askSavePdf(std::string_view, std::string_view) override {
    return savePath;
  }

  QStringList messages;
  std::optional<std::string> savePath;
  QStringList questions;

 private:
  Answer answer_;
};

// Who is in the user file when the program starts.
enum class Users {
  None,
  // Ann Lee, 45, with activity entered, so "Compute Results from Data Entered "
  // is open for her.
  OnePerson,
};

inline void writeOnePerson(const std::filesystem::path& folder) {
  UserRecord user;
  user.slotInUse = 1;
  user.firstName.assign("Ann");
  user.lastName.assign("Lee");
  user.sexCode.assign("F");
  user.ageNow = 45;
  user.heightIn = 65;
  user.weightLb = 140;
  user.occupationalCalories = 400;
  const UserRecordBytes bytes = encodeUserRecord(user);
  const RecordFile file(folder / std::string(kLifeUserFile), bytes.size());
  if (!file.rewrite({RecordBytes(bytes.begin(), bytes.end())}).ok()) qFatal("user file");
}

// The program on the start screen, over `folder` prepared from the shipped
// data. `ui` answers its boxes; without one the real Qt boxes and printer are
// used. A folder that cannot be prepared ends the test program.
inline std::unique_ptr<QuorvelApp> startApp(const QString& folder, ui::Ui* ui = nullptr,
                                            Users users = Users::None) {
  const std::filesystem::path path = folder.toStdString();
  const auto status = prepareDataFolder(path, QUORVEL_TEST_SHARE_DIR);
  if (!status.ok()) qFatal("%s", status.message().c_str());
  if (users == Users::OnePerson) writeOnePerson(path);
  auto app = std::make_unique<QuorvelApp>(path, ui);
  app->start();
  return app;
}

// The top-level window with this object name, or null.
inline QWidget* window(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == name) return w;
  }
  return nullptr;
}

// The control `name` on window `windowName`, or null.
template <typename T>
T* widget(const QString& windowName, const char* name) {
  QWidget* w = window(windowName);
  return w == nullptr ? nullptr : w->findChild<T*>(name);
}

// Where a click lands. An option button takes a click on its circle or caption
// only, which need not lie in the middle of a stretched button; other buttons
// are always pressed in the middle.
enum class Aim {
  Middle,
  OptionByClick,   // an option button through its own click()
  OptionOnCircle,  // an option button pressed on its circle
};

inline void press(QAbstractButton* button, Aim aim) {
  auto* option = qobject_cast<QRadioButton*>(button);
  if (option != nullptr && aim == Aim::OptionByClick) {
    option->click();
  } else if (option != nullptr && aim == Aim::OptionOnCircle) {
    QStyleOptionButton style;
    style.initFrom(option);
    const QRect circle =
        option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, circle.center());
  } else {
    QTest::mouseClick(button, Qt::LeftButton);
  }
}

// Clicks a button that must be on screen and enabled.
inline void click(const QString& windowName, const char* buttonName, Aim aim = Aim::Middle) {
  auto* button = widget<QAbstractButton>(windowName, buttonName);
  QVERIFY2(button != nullptr, buttonName);
  QVERIFY2(button->isVisible() && button->isEnabled(), buttonName);
  press(button, aim);
}

// Clicks a button that must be on screen; whether it is enabled is not checked.
inline void clickVisible(const QString& windowName, const char* buttonName) {
  auto* button = widget<QAbstractButton>(windowName, buttonName);
  QVERIFY2(button != nullptr, buttonName);
  QVERIFY2(button->isVisible(), buttonName);
  press(button, Aim::Middle);
}

// From the start screen: the demo, the average man, "Compute Results from
// Data Entered ", the typical US diet as entered, computed unprorated: the
// results screen.
inline void demoManResultsWithTheTypicalDiet() {
  clickVisible("Formquorvel3start", "cmdStartDemo");
  clickVisible("formDemoEntry", "cmdContinue");
  widget<QListWidget>("Form8NameFind3", "listNames")->setCurrentRow(0);
  clickVisible("Form8NameFind3", "optComputeResults");
  clickVisible("FormLifeDiet1", "optTypical");
  clickVisible("FormLifeDiet2", "cmdEntriesDone");
  clickVisible("FormLifeDiet3", "cmdCompute");
}

// With QUORVEL_SCREENSHOTS set to a folder, the window is saved there as it
// looks (for reviewing a layout on a real display).
// `suffix` tells apart pictures of the same window.
inline void keepPicture(const QString& windowName, const QString& suffix = {}) {
  const QString folder = qEnvironmentVariable("QUORVEL_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QApplication::processEvents();
  window(windowName)->grab().save(QDir(folder).filePath(windowName + suffix + ".png"));
}

// The rows of a list, top to bottom; none when there is no such list.
inline QStringList items(const QString& windowName, const char* listName) {
  QStringList rows;
  if (auto* list = widget<QListWidget>(windowName, listName)) {
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  }
  return rows;
}

struct CliRun {
  int exitCode = -1;  // -1 also when it did not start or did not end normally
  QByteArray out;
  QByteArray err;
};

// quorvel-cli with `args` over the data folder `dataFolder`, to its end.
inline CliRun runCli(QStringList args, const QString& dataFolder) {
  args << "--data-dir" << dataFolder;
  QProcess cli;
  cli.start(QUORVEL_CLI_PATH, args);
  CliRun run;
  if (!cli.waitForFinished(-1)) return run;
  run.exitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
  run.out = cli.readAllStandardOutput();
  run.err = cli.readAllStandardError();
  return run;
}

}  // namespace quorvel::gui_test
