#include "windows/entry/cholesterol_window.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/column_align.h"
#include "windows/widgets.h"

namespace quorvel::ui {

namespace {

namespace c = cholesterol_controls;

// The entry boxes: a label beside each box, the date first.
QGridLayout* buildEntryBoxes(QtForm& form) {
  auto* grid = new QGridLayout();
  grid->addWidget(named<QLabel>(&form, c::kDateLabel), 0, 0);
  grid->addWidget(entryBox(&form, c::kDate, 12), 0, 1);
  grid->addWidget(named<QLabel>(&form, c::kDateFormat), 0, 2);
  const char* const rows[][2] = {{c::kTotalLabel, c::kTotal},
                                 {c::kLdlLabel, c::kLdl},
                                 {c::kHdlLabel, c::kHdl},
                                 {c::kTriglyceridesLabel, c::kTriglycerides}};
  int row = 1;
  for (const auto& [label, edit] : rows) {
    grid->addWidget(named<QLabel>(&form, label), row, 0);
    grid->addWidget(entryBox(&form, edit, 6), row, 1);
    ++row;
  }
  grid->addWidget(named<QPushButton>(&form, c::kEnter), row, 1);
  return grid;
}

QGroupBox* buildMedicationFrame(QtForm& form) {
  auto* frame = named<QGroupBox>(&form, c::kMedicationFrame);
  auto* layout = new QGridLayout(frame);
  layout->addWidget(named<QLabel>(frame, c::kMedicationCaption), 0, 0, 1, 2);
  layout->addWidget(named<QRadioButton>(frame, c::kMedicationYes), 1, 0);
  layout->addWidget(named<QRadioButton>(frame, c::kMedicationNo), 1, 1);
  layout->addWidget(named<QLabel>(frame, c::kUntreatedLabel), 2, 0);
  layout->addWidget(entryBox(frame, c::kUntreated, 6), 2, 1);
  layout->addWidget(named<QLabel>(frame, c::kMedicationAgeLabel), 3, 0);
  layout->addWidget(entryBox(frame, c::kMedicationAge, 3), 3, 1);
  return frame;
}

QVBoxLayout* buildList(QtForm& form) {
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  auto* layout = new QVBoxLayout();
  QListWidget* history = fixedFontList(&form, c::kHistory);
  history->setProperty(kAlignedListProperty, 0);  // the headings are the labels above
  // The headings start where the list's text starts, inside its frame.
  const int indent = history->frameWidth() +
                     history->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, history) +
                     1;
  for (const char* heading : {c::kListHeading, c::kListSubheading}) {
    auto* label = named<QLabel>(&form, heading);
    label->setFont(fixed);
    label->setIndent(indent);
    label->setProperty(kListHeadingProperty, c::kHistory);
    layout->addWidget(label);
  }
  layout->addWidget(history, 1);
  return layout;
}

}  // namespace

void buildWindow(QtForm& form, std::type_identity<CholesterolScreen>) {
  auto* layout = new QVBoxLayout(&form);
  QLabel* title = bold(named<QLabel>(&form, c::kTitle));
  title->setAlignment(Qt::AlignCenter);
  layout->addWidget(title);

  auto* top = new QHBoxLayout();
  top->addLayout(buildEntryBoxes(form), 1);
  auto* frames = new QVBoxLayout();
  frames->addWidget(optionFrame(&form, c::kModifyFrame, c::kModifyCaption,
                                {c::kCorrect, c::kDelete}, Qt::Vertical));
  frames->addWidget(buildMedicationFrame(form));
  frames->addStretch();
  top->addLayout(frames, 1);
  layout->addLayout(top);
  layout->addLayout(buildList(form), 1);

  layout->addLayout(buttonRow(&form, {}, {c::kGoToStart, c::kCalculateNow}));
}

void connectWindow(QtForm& form, CholesterolScreen& screen) {
  onClick(form, c::kEnter, [&screen] { screen.enterClicked(); });
  onClick(form, c::kCorrect, [&screen] { screen.correctListingClicked(); });
  onClick(form, c::kDelete, [&screen] { screen.deleteListingClicked(); });
  onClick(form, c::kMedicationYes, [&screen] { screen.medicationYesClicked(); });
  onClick(form, c::kMedicationNo, [&screen] { screen.medicationNoClicked(); });
  onClick(form, c::kGoToStart, [&screen] { screen.goToStartClicked(); });
  onClick(form, c::kCalculateNow, [&screen] { screen.calculateNowClicked(); });
  onNumberEdited(form, c::kUntreated, screen, &CholesterolScreen::untreatedChanged,
                 CholesterolScreen::kUntreatedError);
  onNumberEdited(form, c::kMedicationAge, screen, &CholesterolScreen::medicationAgeChanged,
                 CholesterolScreen::kMedicationAgeError);
  addHint(form, c::kUntreated, "mg/dl");
  addHint(form, c::kMedicationAge, "age");
  // Enter in a box of the test takes the test into the history.
  helpKeys(form, c::kEnter);
}

}  // namespace quorvel::ui
