#include "windows/entry/female_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "windows/widgets.h"

namespace quorvel::ui {

namespace {

namespace c = female_controls;

// Ages and counts: a few digits each.
constexpr int kBoxLength = 5;
constexpr int kBoxWidth = 70;  // pixels

QLineEdit* box(QWidget* parent, const char* name) {
  return narrowBox(parent, name, kBoxLength, kBoxWidth);
}

// The typed entries, one caption and box per row, top to bottom.
QGridLayout* buildAgeBoxes(QtForm& form) {
  const char* const rows[][2] = {
      {c::kFirstPeriodLabel, c::kFirstPeriod},     {c::kChildrenLabel, c::kChildren},
      {c::kFirstChildLabel, c::kFirstChild},       {c::kBreastFedLabel, c::kBreastFed},
      {c::kPillStartLabel, c::kPillStart},         {c::kPillStopLabel, c::kPillStop},
      {c::kHormonesStartLabel, c::kHormonesStart}, {c::kHormonesStopLabel, c::kHormonesStop},
      {c::kMenopauseLabel, c::kMenopause}};
  auto* grid = new QGridLayout();
  int row = 0;
  for (const auto& [caption, edit] : rows) {
    grid->addWidget(label(&form, caption), row, 0);
    grid->addWidget(box(&form, edit), row, 1);
    ++row;
  }
  grid->setColumnStretch(0, 1);
  return grid;
}

// A frame with its caption and a row of option buttons; the frame's layout is
// returned through `layout` for any boxes that belong in it.
QGroupBox* choiceFrame(QtForm& form, const char* frameName, const char* captionName,
                       std::initializer_list<const char*> options, QGridLayout*& layout) {
  auto* frame = named<QGroupBox>(&form, frameName);
  layout = new QGridLayout(frame);
  layout->addWidget(label(frame, captionName), 0, 0, 1, 2);
  int column = 0;
  for (const char* option : options)
    layout->addWidget(named<QRadioButton>(frame, option), 1, column++);
  return frame;
}

QVBoxLayout* buildFrames(QtForm& form) {
  auto* frames = new QVBoxLayout();
  QGridLayout* layout = nullptr;
  frames->addWidget(choiceFrame(form, c::kHormoneTypeFrame, c::kHormoneTypeCaption,
                                {c::kEstrogen, c::kEstrogenProgestin}, layout));

  QGroupBox* internal = choiceFrame(form, c::kInternalFrame, c::kInternalCaption,
                                    {c::kInternalYes, c::kInternalNo}, layout);
  layout->addWidget(label(internal, c::kInternalYearsLabel), 2, 0);
  layout->addWidget(box(internal, c::kInternalYears), 2, 1);
  frames->addWidget(internal);

  QGroupBox* mammograms = choiceFrame(form, c::kMammogramFrame, c::kMammogramCaption,
                                      {c::kMammogramYes, c::kMammogramNo}, layout);
  layout->addWidget(label(mammograms, c::kMammogramStartLabel), 2, 0);
  layout->addWidget(box(mammograms, c::kMammogramStart), 2, 1);
  layout->addWidget(label(mammograms, c::kMammogramYearsLabel), 3, 0);
  layout->addWidget(box(mammograms, c::kMammogramYears), 3, 1);
  frames->addWidget(mammograms);

  frames->addWidget(choiceFrame(form, c::kHysterectomyFrame, c::kHysterectomyCaption,
                                {c::kHysterectomyYes, c::kHysterectomyNo}, layout));
  frames->addStretch();
  return frames;
}

}  // namespace

void buildWindow(QtForm& form, std::type_identity<FemaleScreen>) {
  auto* layout = new QVBoxLayout(&form);
  auto* top = new QHBoxLayout();
  top->addLayout(buildAgeBoxes(form), 3);
  top->addLayout(buildFrames(form), 2);
  layout->addLayout(top, 1);
  QLabel* note = label(&form, c::kNote);
  note->setAlignment(Qt::AlignCenter);
  layout->addWidget(note);
  layout->addLayout(buttonRow(&form, {}, {c::kReturnToStart, c::kContinue}));
}

void connectWindow(QtForm& form, FemaleScreen& screen) {
  using Changed = void (FemaleScreen::*)(std::string_view);
  const std::pair<const char*, Changed> boxes[] = {
      {c::kFirstPeriod, &FemaleScreen::firstPeriodChanged},
      {c::kChildren, &FemaleScreen::childrenChanged},
      {c::kFirstChild, &FemaleScreen::firstChildChanged},
      {c::kBreastFed, &FemaleScreen::breastFedChanged},
      {c::kPillStart, &FemaleScreen::pillStartChanged},
      {c::kPillStop, &FemaleScreen::pillStopChanged},
      {c::kHormonesStart, &FemaleScreen::hormonesStartChanged},
      {c::kHormonesStop, &FemaleScreen::hormonesStopChanged},
      {c::kInternalYears, &FemaleScreen::internalYearsChanged},
      {c::kMammogramYears, &FemaleScreen::mammogramYearsChanged},
      {c::kMammogramStart, &FemaleScreen::mammogramStartChanged},
      {c::kMenopause, &FemaleScreen::menopauseChanged}};
  for (const auto& [name, changed] : boxes) {
    onNumberEdited(form, name, screen, changed, FemaleScreen::kEntryError);
  }
  // "Continue" counts a first period from 10 to 18; the other boxes take ages in years.
  addHint(form, c::kFirstPeriod, rangeHint(10, 18, "years"));
  for (const char* age : {c::kFirstChild, c::kPillStart, c::kPillStop, c::kHormonesStart,
                          c::kHormonesStop, c::kMammogramStart, c::kMenopause}) {
    addHint(form, age, "age");
  }
  addHint(form, c::kBreastFed, "months");
  addHint(form, c::kInternalYears, "years");
  addHint(form, c::kMammogramYears, "years");
  using Clicked = void (FemaleScreen::*)();
  const std::pair<const char*, Clicked> buttons[] = {
      {c::kEstrogen, &FemaleScreen::estrogenClicked},
      {c::kEstrogenProgestin, &FemaleScreen::estrogenProgestinClicked},
      {c::kInternalYes, &FemaleScreen::internalYesClicked},
      {c::kInternalNo, &FemaleScreen::internalNoClicked},
      {c::kMammogramYes, &FemaleScreen::mammogramYesClicked},
      {c::kMammogramNo, &FemaleScreen::mammogramNoClicked},
      {c::kHysterectomyYes, &FemaleScreen::hysterectomyYesClicked},
      {c::kHysterectomyNo, &FemaleScreen::hysterectomyNoClicked},
      {c::kContinue, &FemaleScreen::continueClicked},
      {c::kReturnToStart, &FemaleScreen::returnToStartClicked}};
  for (const auto& [name, clicked] : buttons) {
    onClick(form, name, [&screen, clicked] { (screen.*clicked)(); });
  }
  helpKeys(form, c::kContinue);
}

}  // namespace quorvel::ui
