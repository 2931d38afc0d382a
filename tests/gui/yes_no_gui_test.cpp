// The program's Yes/No boxes, offscreen, with the real message box: Enter
// takes the preset answer, Yes for a question that goes on with the work, No
// for one that deletes or overwrites.
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "windows/qt_ui.h"

class YesNoGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void enterTakesThePresetAnswer() {
    QTemporaryDir dir;
    quorvel::ui::QtUi ui(dir.filePath("pdf"));
    for (const auto preset : {quorvel::ui::Preset::Yes, quorvel::ui::Preset::No}) {
      QString shown;
      // Once the box is up: read it, then press Enter as a person would.
      QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        shown = box->text();
        QTest::keyClick(box, Qt::Key_Return);
      });
      const bool answer = ui.askYesNo("Go on?", "Quorvel", preset);
      QCOMPARE(shown, QString("Go on?"));
      QCOMPARE(answer, preset == quorvel::ui::Preset::Yes);
    }
  }
};

QTEST_MAIN(YesNoGuiTest)
#include "yes_no_gui_test.moc"
