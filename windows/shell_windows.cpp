#include "windows/shell_windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "windows/widgets.h"

namespace quorvel::ui {

namespace {

// The shell's captions stand centred.
QLabel* centredLabel(QWidget* parent, const char* name, bool wrap = true) {
  QLabel* l = label(parent, name, wrap);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

}  // namespace

void buildWindow(QtForm& form, std::type_identity<StartScreen>) {
  namespace c = start_controls;
  auto* layout = new QVBoxLayout(&form);
  QFont big = form.font();
  big.setPointSize(big.pointSize() + 8);
  big.setBold(true);
  QLabel* program = centredLabel(&form, c::kProgram);
  program->setFont(big);
  layout->addWidget(program);
  layout->addWidget(centredLabel(&form, c::kModel));
  layout->addWidget(centredLabel(&form, c::kVersion));
  layout->addWidget(centredLabel(&form, c::kSpacer));
  for (const char* caption : c::kCaptions) layout->addWidget(centredLabel(&form, caption));
  layout->addStretch();
  layout->addWidget(centredLabel(&form, c::kTryDemo));
  auto* buttons = new QGridLayout();
  buttons->addWidget(named<QPushButton>(&form, c::kStartDemo), 0, 0);
  buttons->addWidget(named<QPushButton>(&form, c::kStartProgram), 0, 1);
  buttons->addWidget(named<QPushButton>(&form, c::kHowToUse), 1, 0);
  buttons->addWidget(named<QPushButton>(&form, c::kWhatItIs), 1, 1);
  layout->addLayout(buttons);
}

void buildWindow(QtForm& form, std::type_identity<SelectionScreen>) {
  namespace c = selection_controls;
  auto* layout = new QHBoxLayout(&form);
  auto* left = new QVBoxLayout();
  left->addWidget(centredLabel(&form, c::kSelectUser, false));
  left->addWidget(fixedFontList(&form, c::kNames));
  layout->addLayout(left, 1);
  auto* right = new QVBoxLayout();
  right->addWidget(centredLabel(&form, c::kSelectOption));
  right->addWidget(named<QRadioButton>(&form, c::kEnterEdit));
  right->addWidget(named<QRadioButton>(&form, c::kComputeResults));
  right->addWidget(centredLabel(&form, c::kOr, false));
  right->addWidget(named<QRadioButton>(&form, c::kNewUser));
  right->addStretch();
  for (const char* button :
       {c::kDeleteUser, c::kShowHelp, c::kDemoProgram, c::kResetRisks, c::kRestartEntries}) {
    right->addWidget(named<QPushButton>(&form, button));
  }
  right->addWidget(centredLabel(&form, c::kMode));
  layout->addLayout(right, 1);
}

void buildWindow(QtForm& form, std::type_identity<TourScreen>) {
  namespace c = tour_controls;
  auto* layout = new QVBoxLayout(&form);
  layout->addWidget(bold(centredLabel(&form, c::kHeading)));
  for (const char* area : c::kAreas) {
    auto* text = named<QPlainTextEdit>(&form, area);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(text, 1);
  }
  auto* age = new QHBoxLayout();
  age->addWidget(centredLabel(&form, c::kAgeLabel, false));
  age->addWidget(entryBox(&form, c::kAgeBox, 3));
  layout->addLayout(age);
  auto* buttons = new QHBoxLayout();
  for (const char* button : {c::kContinue, c::kPageButton, c::kExitHelp}) {
    buttons->addWidget(named<QPushButton>(&form, button));
  }
  layout->addLayout(buttons);
}

// The help text fills the window; the three buttons run along its foot.
void buildWindow(QtForm& form, std::type_identity<HelpViewerScreen>) {
  namespace c = help_controls;
  auto* layout = new QVBoxLayout(&form);
  auto* text = named<QTextBrowser>(&form, c::kText);
  text->setReadOnly(true);
  text->setOpenLinks(false);  // the help texts are read, never followed anywhere
  layout->addWidget(text, 1);
  auto* buttons = new QHBoxLayout();
  for (const char* button : {c::kPrint, c::kExitAll, c::kExitThis}) {
    buttons->addWidget(named<QPushButton>(&form, button));
  }
  layout->addLayout(buttons);
}

void connectWindow(QtForm& form, HelpViewerScreen& help) {
  namespace c = help_controls;
  onClick(form, c::kPrint, [&help] { help.printClicked(); });
  onClick(form, c::kExitAll, [&help] { help.exitAllClicked(); });
  onClick(form, c::kExitThis, [&help] { help.exitThisClicked(); });
}

void connectWindow(QtForm& form, StartScreen& start) {
  namespace c = start_controls;
  onClick(form, c::kStartProgram, [&start] { start.startProgram(); });
  onClick(form, c::kStartDemo, [&start] { start.startDemoProgram(); });
  onClick(form, c::kHowToUse, [&start] { start.howToUse(); });
  onClick(form, c::kWhatItIs, [&start] { start.whatItIs(); });
}

void connectWindow(QtForm& form, SelectionScreen& sel) {
  namespace s = selection_controls;
  auto* list = qobject_cast<QListWidget*>(form.control(s::kNames));
  // A person is chosen by selecting a name (click, arrow keys, Enter). The
  // list making its first row current when it takes the focus chooses nobody.
  QObject::connect(list, &QListWidget::itemSelectionChanged, &form, [&sel, list] {
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    if (!chosen.isEmpty()) sel.chooseRow(list->row(chosen.front()));
  });
  onClick(form, s::kEnterEdit, [&sel] { sel.enterOrEdit(); });
  onClick(form, s::kComputeResults, [&sel] { sel.computeResults(); });
  onClick(form, s::kNewUser, [&sel] { sel.newUser(); });
  onClick(form, s::kDeleteUser, [&sel] { sel.deleteUser(); });
  onClick(form, s::kShowHelp, [&sel] { sel.showHelp(); });
  onClick(form, s::kDemoProgram, [&sel] { sel.demoProgram(); });
  onClick(form, s::kResetRisks, [&sel] { sel.resetRisks(); });
  onClick(form, s::kRestartEntries, [&sel] { sel.restartEntries(); });
}

void connectWindow(QtForm& form, TourScreen& tour) {
  namespace t = tour_controls;
  onNumberEdited(form, t::kAgeBox, tour, &TourScreen::demoAgeChanged, TourScreen::kDemoAgeError);
  onClick(form, t::kContinue, [&tour] { tour.continueClicked(); });
  onClick(form, t::kExitHelp, [&tour] { tour.exitHelpClicked(); });
  onClick(form, t::kPageButton, [&tour] { tour.pageButtonClicked(); });
}

}  // namespace quorvel::ui
