// Every registered screen's real window, offscreen: each has its window, and
// each visible, enabled button is clicked once from a freshly opened screen.
// No click may ask for a screen outside the registry, leave a window without a
// registered name on screen, or open a dialog that does not go through the
// adapter (which the scripted adapter answers).
#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "gui_test_support.h"
#include "ui/scripted_ui.h"

using quorvel::ui::ScriptedUi;
using namespace quorvel::gui_test;

class ButtonWalkGuiTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ScriptedUi> ui_;
  std::unique_ptr<QuorvelApp> app_;
  QStringList strayDialogs_;

  QSet<QString> registeredNames() const {
    QSet<QString> names;
    for (const auto& entry : app_->screens().registered()) {
      names.insert(QString::fromStdString(entry.objectName));
    }
    return names;
  }

  // Starts afresh with the demo man loaded, as "Enter or Edit" leaves him.
  void startWithTheDemoMan() {
    dir_ = std::make_unique<QTemporaryDir>();
    app_.reset();
    ui_ = std::make_unique<ScriptedUi>();
    app_ = startApp(dir_->path(), ui_.get());
    QTest::mouseClick(widget<QPushButton>("Formquorvel3start", "cmdStartDemo"), Qt::LeftButton);
    QTest::mouseClick(widget<QPushButton>("formDemoEntry", "cmdContinue"), Qt::LeftButton);
    auto* list = widget<QListWidget>("Form8NameFind3", "listNames");
    QVERIFY(list != nullptr && list->count() > 0);
    list->setCurrentRow(0);
    widget<QRadioButton>("Form8NameFind3", "optEnterEdit")->click();
    QVERIFY(window("Life3Entry1")->isVisible());
  }

  void hideAll() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  }

  QStringList visibleButtons(const QString& windowName) {
    QStringList names;
    for (auto* button : window(windowName)->findChildren<QPushButton*>()) {
      if (button->isVisible() && button->isEnabled()) names << button->objectName();
    }
    return names;
  }

 private slots:
  void initTestCase() {
    // A dialog opened past the adapter would wait for a person: close it and say so.
    auto* watchdog = new QTimer(this);
    connect(watchdog, &QTimer::timeout, this, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        strayDialogs_ << modal->objectName() + " " + modal->windowTitle();
        modal->close();
      }
    });
    watchdog->start(200);
  }

  void everyScreenHasAWindowWithItsName() {
    startWithTheDemoMan();
    for (const auto& entry : app_->screens().registered()) {
      QWidget* w = window(QString::fromStdString(entry.objectName));
      QVERIFY2(w != nullptr, entry.objectName.c_str());
      QVERIFY2(&app_->windows().window(entry.id) == w, entry.objectName.c_str());
    }
    QCOMPARE(registeredNames().size(), int(app_->screens().registered().size()));
  }

  void everyVisibleButtonLeadsToARegisteredScreen() {
    startWithTheDemoMan();
    const auto screens = app_->screens().registered();
    const QSet<QString> names = registeredNames();
    int clicked = 0;
    for (const auto& entry : screens) {
      const QString windowName = QString::fromStdString(entry.objectName);
      hideAll();
      app_->screens().open(entry.id);
      const QStringList buttons = visibleButtons(windowName);
      for (const QString& button : buttons) {
        // Each click starts from the screen as it opens, with the demo man loaded.
        startWithTheDemoMan();
        hideAll();
        app_->screens().open(entry.id);
        auto* target = window(windowName)->findChild<QPushButton*>(button);
        if (target == nullptr || !target->isVisible() || !target->isEnabled()) continue;
        QTest::mouseClick(target, Qt::LeftButton);
        QCoreApplication::processEvents();
        ++clicked;
        const QString where = windowName + "." + button;
        QVERIFY2(app_->screens().unregisteredRequests() == 0, qPrintable(where));
        QVERIFY2(strayDialogs_.isEmpty(), qPrintable(where + ": " + strayDialogs_.join(", ")));
        for (QWidget* w : QApplication::topLevelWidgets()) {
          if (w->isVisible() && w->isWindow() && !w->objectName().isEmpty()) {
            QVERIFY2(names.contains(w->objectName()),
                     qPrintable(where + " showed " + w->objectName()));
          }
        }
      }
    }
    QVERIFY(clicked > 50);
  }

  void cleanupTestCase() {
    app_.reset();
    ui_.reset();
  }
};

QTEST_MAIN(ButtonWalkGuiTest)
#include "button_walk_gui_test.moc"
