#include "windows/quorvel_app.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QStandardPaths>
#include <optional>

#include "shell/data_folder.h"
#include "shell/folder_start.h"

namespace quorvel::ui {

namespace {

QString reportFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::HomeLocation) : folder;
}

std::optional<std::string> dataDirOption(const QApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Quorvel: a personal health and Well-Days forecast.");
  parser.addHelpOption();
  const QCommandLineOption dataDir("data-dir", "The folder of your Quorvel data.", "folder");
  parser.addOption(dataDir);
  parser.process(app);
  if (!parser.isSet(dataDir)) return std::nullopt;
  return fromQt(parser.value(dataDir));
}

}  // namespace

QuorvelApp::QuorvelApp(const std::filesystem::path& dataFolder, Ui* ui)
    : qtUi_(reportFolder()), ui_(ui ? *ui : qtUi_), screens_(session_, ui_, windows_) {
  session_.DataFolder = dataFolder;
  session_.ShippedFolder = findShippedDataFolder(fromQt(QApplication::applicationFilePath()));
  windows_.connect(screens_);
}

void QuorvelApp::start() {
  screens_.open(ScreenId::Start);
}

int runQuorvel(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quorvel");
  QApplication::setApplicationVersion("3.20");
  const std::filesystem::path folder = chooseDataFolder(dataDirOption(app));
  const std::filesystem::path shipped =
      findShippedDataFolder(fromQt(QApplication::applicationFilePath()));
  FolderStart opened;  // holds the folder's lock until the program ends
  const Status status = openDataFolder(folder, shipped, opened);
  if (!status.ok()) {
    QMessageBox::critical(nullptr, "Quorvel", toQt(status.message()));
    return 1;
  }
  for (const std::string& warning : opened.warnings) {
    QMessageBox::warning(nullptr, "Quorvel", toQt(warning));
  }
  for (const std::string& notice : opened.notices) {
    QMessageBox::information(nullptr, "Quorvel", toQt(notice));
  }
  QuorvelApp quorvel(folder);
  quorvel.start();
  return app.exec();
}

}  // namespace quorvel::ui
