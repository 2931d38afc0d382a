#include "ui/qt/shell_windows.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quorvel::ui {

namespace {

template <typename Widget>
Widget* named(QWidget* parent, const char* objectName) {
  auto* widget = new Widget(parent);
  widget->setObjectName(objectName);
  return widget;
}

QLabel* label(QWidget* parent, const char* objectName, bool wrap = true) {
  auto* l = named<QLabel>(parent, objectName);
  l->setWordWrap(wrap);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

}  // namespace

void buildStartWindow(QtForm& form) {
  namespace c = start_controls;
  auto* layout = new QVBoxLayout(&form);
  QFont big = form.font();
  big.setPointSize(big.pointSize() + 8);
  big.setBold(true);
  QLabel* program = label(&form, c::kProgram);
  program->setFont(big);
  layout->addWidget(program);
  layout->addWidget(label(&form, c::kModel));
  layout->addWidget(label(&form, c::kVersion));
  layout->addWidget(label(&form, c::kSpacer));
  for (const char* caption : c::kCaptions) layout->addWidget(label(&form, caption));
  layout->addStretch();
  layout->addWidget(label(&form, c::kTryDemo));
  auto* buttons = new QGridLayout();
  buttons->addWidget(named<QPushButton>(&form, c::kStartDemo), 0, 0);
  buttons->addWidget(named<QPushButton>(&form, c::kStartProgram), 0, 1);
  buttons->addWidget(named<QPushButton>(&form, c::kHowToUse), 1, 0);
  buttons->addWidget(named<QPushButton>(&form, c::kWhatItIs), 1, 1);
  layout->addLayout(buttons);
}

void buildSelectionWindow(QtForm& form) {
  namespace c = selection_controls;
  auto* layout = new QHBoxLayout(&form);
  auto* left = new QVBoxLayout();
  left->addWidget(label(&form, c::kSelectUser, false));
  auto* list = named<QListWidget>(&form, c::kNames);
  list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  left->addWidget(list);
  layout->addLayout(left, 1);
  auto* right = new QVBoxLayout();
  right->addWidget(label(&form, c::kSelectOption));
  right->addWidget(named<QRadioButton>(&form, c::kEnterEdit));
  right->addWidget(named<QRadioButton>(&form, c::kComputeResults));
  right->addWidget(label(&form, c::kOr, false));
  right->addWidget(named<QRadioButton>(&form, c::kNewUser));
  right->addStretch();
  for (const char* button :
       {c::kDeleteUser, c::kShowHelp, c::kDemoProgram, c::kResetRisks, c::kRestartEntries}) {
    right->addWidget(named<QPushButton>(&form, button));
  }
  right->addWidget(label(&form, c::kMode));
  layout->addLayout(right, 1);
}

void buildTourWindow(QtForm& form) {
  namespace c = tour_controls;
  auto* layout = new QVBoxLayout(&form);
  QLabel* heading = label(&form, c::kHeading);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  layout->addWidget(heading);
  for (const char* area : c::kAreas) {
    auto* text = named<QPlainTextEdit>(&form, area);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(text, 1);
  }
  auto* age = new QHBoxLayout();
  age->addWidget(label(&form, c::kAgeLabel, false));
  auto* box = named<QLineEdit>(&form, c::kAgeBox);
  box->setMaxLength(3);
  age->addWidget(box);
  layout->addLayout(age);
  auto* buttons = new QHBoxLayout();
  for (const char* button : {c::kContinue, c::kPageButton, c::kExitHelp}) {
    buttons->addWidget(named<QPushButton>(&form, button));
  }
  layout->addLayout(buttons);
}

void connectStartWindow(QtForm& form, StartScreen& start) {
  namespace c = start_controls;
  onClick(form, c::kStartProgram, [&start] { start.startProgram(); });
  onClick(form, c::kStartDemo, [&start] { start.startDemoProgram(); });
  onClick(form, c::kHowToUse, [&start] { start.howToUse(); });
  onClick(form, c::kWhatItIs, [&start] { start.whatItIs(); });
}

void connectSelectionWindow(QtForm& form, SelectionScreen& sel) {
  namespace s = selection_controls;
  auto* list = qobject_cast<QListWidget*>(form.control(s::kNames));
  QObject::connect(list, &QListWidget::currentRowChanged, &form,
                   [&sel](int row) { sel.chooseRow(row); });
  onClick(form, s::kEnterEdit, [&sel] { sel.enterOrEdit(); });
  onClick(form, s::kComputeResults, [&sel] { sel.computeResults(); });
  onClick(form, s::kNewUser, [&sel] { sel.newUser(); });
  onClick(form, s::kDeleteUser, [&sel] { sel.deleteUser(); });
  onClick(form, s::kShowHelp, [&sel] { sel.showHelp(); });
  onClick(form, s::kDemoProgram, [&sel] { sel.demoProgram(); });
  onClick(form, s::kResetRisks, [&sel] { sel.resetRisks(); });
  onClick(form, s::kRestartEntries, [&sel] { sel.restartEntries(); });
}

void connectTourWindow(QtForm& form, TourScreen& tour) {
  namespace t = tour_controls;
  auto* age = qobject_cast<QLineEdit*>(form.control(t::kAgeBox));
  QObject::connect(age, &QLineEdit::textEdited, &form,
                   [&tour](const QString& text) { tour.demoAgeChanged(fromQt(text)); });
  onClick(form, t::kContinue, [&tour] { tour.continueClicked(); });
  onClick(form, t::kExitHelp, [&tour] { tour.exitHelpClicked(); });
  onClick(form, t::kPageButton, [&tour] { tour.pageButtonClicked(); });
}

}  // namespace quorvel::ui
