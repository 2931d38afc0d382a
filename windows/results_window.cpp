#include "windows/results_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/column_align.h"
#include "windows/chart_view.h"
#include "windows/widgets.h"

namespace quorvel::ui {

namespace {

namespace c = results_controls;

// A row of push buttons with the given object names, spread over the width.
QHBoxLayout* buttons(QWidget* parent, std::initializer_list<const char*> names) {
  auto* row = new QHBoxLayout();
  for (const char* name : names) row->addWidget(named<QPushButton>(parent, name));
  return row;
}

// The heading over the change buttons reads as a label but can be clicked.
QPushButton* clickableLabel(QWidget* parent, const char* name) {
  auto* button = named<QPushButton>(parent, name);
  button->setFlat(true);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

// The list first, as the screen has always shown it; the charts of the same
// forecast on the tabs beside it.
QTabWidget* resultTabs(QWidget* parent) {
  namespace charts = results_charts;
  auto* tabs = named<QTabWidget>(parent, charts::kTabs);
  QListWidget* list = fixedFontList(tabs, c::kList);
  // The all-causes view has blank cells: on screen its columns are re-padded
  // under its three heading lines (print and quorvel-cli keep the lines as built).
  list->setProperty(kAlignedListProperty, 3);
  tabs->addTab(list, QObject::tr("&List"));
  tabs->addTab(chartView(tabs, charts::kSurvival), QObject::tr("&Survival"));
  tabs->addTab(chartView(tabs, charts::kRisks), QObject::tr("&Disease Risks"));
  tabs->addTab(chartView(tabs, charts::kChanges), QObject::tr("&Habit Changes"));
  return tabs;
}

QHBoxLayout* ageAheadRow(QWidget* parent) {
  auto* row = new QHBoxLayout();
  row->addWidget(label(parent, c::kAgeAheadLabel, false));
  row->addWidget(narrowBox(parent, c::kAgeAhead, 3, 60));
  row->addWidget(named<QPushButton>(parent, c::kChangeAges));
  row->addStretch();
  return row;
}

}  // namespace

void buildWindow(QtForm& form, std::type_identity<ResultsScreen>) {
  auto* layout = new QVBoxLayout(&form);
  layout->addWidget(bold(label(&form, c::kTitleLine)));
  layout->addWidget(resultTabs(&form), 1);
  layout->addWidget(label(&form, c::kWellDaysNow));
  layout->addWidget(label(&form, c::kWellDaysGood));
  layout->addLayout(ageAheadRow(&form));
  layout->addWidget(clickableLabel(&form, c::kExploreHabits));
  layout->addLayout(buttons(&form, {c::kWeightSmoking, c::kExercise, c::kFemaleFactors,
                                    c::kOtherFactors, c::kMoreWellDays}));
  layout->addLayout(buttons(&form, {c::kAnotherDiet, c::kVsOtherDiet, c::kValueFood,
                                    c::kValueSupplements, c::kDietAnalysis}));
  auto* diseases = new QGridLayout();
  int column = 0;
  for (const char* name : {c::kHeartDiseases, c::kDiabetes, c::kBreastCancer, c::kColonCancer,
                           c::kProstateCancer, c::kLungCancer, c::kDementia, c::kMacular}) {
    diseases->addWidget(named<QPushButton>(&form, name), column / 4, column % 4);
    ++column;
  }
  layout->addLayout(diseases);
  layout->addLayout(
      buttonRow(&form, {c::kListAll, c::kHelpInfo, c::kMoreHelp}, {c::kSaveReport, c::kReturn}));
}

void connectWindow(QtForm& form, ResultsScreen& screen) {
  onNumberEdited(form, c::kAgeAhead, screen, &ResultsScreen::ageAheadChanged,
                 "ERROR:  Please enter the age ahead as a whole number of years, up to 110.");
  addHint(form, c::kAgeAhead, rangeHint(1, 110));
  helpKeys(form, c::kChangeAges);
  onClick(form, c::kListAll, [&screen] { screen.listAllClicked(); });
  onClick(form, c::kReturn, [&screen] { screen.returnClicked(); });
  onClick(form, c::kChangeAges, [&screen] { screen.changeAgesClicked(); });
  onClick(form, c::kWeightSmoking, [&screen] { screen.weightSmokingClicked(); });
  onClick(form, c::kExercise, [&screen] { screen.exerciseClicked(); });
  onClick(form, c::kFemaleFactors, [&screen] { screen.femaleFactorsClicked(); });
  onClick(form, c::kExploreHabits, [&screen] { screen.exploreHabitsClicked(); });
  onClick(form, c::kOtherFactors, [&screen] { screen.otherFactorsClicked(); });
  onClick(form, c::kHelpInfo, [&screen] { screen.helpInfoClicked(); });
  onClick(form, c::kMoreHelp, [&screen] { screen.moreHelpClicked(); });
  onClick(form, c::kAnotherDiet, [&screen] { screen.anotherDietClicked(); });
  onClick(form, c::kVsOtherDiet, [&screen] { screen.vsOtherDietClicked(); });
  onClick(form, c::kValueFood, [&screen] { screen.valueFoodClicked(); });
  onClick(form, c::kValueSupplements, [&screen] { screen.valueSupplementsClicked(); });
  onClick(form, c::kDietAnalysis, [&screen] { screen.dietAnalysisClicked(); });
  onClick(form, c::kSaveReport, [&screen] { screen.saveReportClicked(); });
  onClick(form, c::kHeartDiseases, [&screen] { screen.heartDiseasesClicked(); });
  onClick(form, c::kLungCancer, [&screen] { screen.lungCancerClicked(); });
  onClick(form, c::kBreastCancer, [&screen] { screen.breastCancerClicked(); });
  onClick(form, c::kColonCancer, [&screen] { screen.colonCancerClicked(); });
  onClick(form, c::kProstateCancer, [&screen] { screen.genitalCancerClicked(); });
  onClick(form, c::kDiabetes, [&screen] { screen.diabetesClicked(); });
  onClick(form, c::kDementia, [&screen] { screen.dementiaClicked(); });
  onClick(form, c::kMacular, [&screen] { screen.macularClicked(); });
  onClick(form, c::kMoreWellDays, [&screen] { screen.moreWellDaysClicked(); });
}

}  // namespace quorvel::ui
