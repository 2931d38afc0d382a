#include "engine/well_days.h"

#include <algorithm>

namespace quorvel {

namespace {

struct Illness {
  double years;   // years ill per case
  double weight;  // share of each day of illness that is lost
};

// Causes 1..19; cause 7 is prostate cancer here, genital cancer below.
constexpr PerCause<Illness> kIllness = {{
    {0, 0},     {20, 0.1},  // heart disease
    {7, 0.3},               // stroke
    {0.6, 0.3},             // lung cancer
    {2, 0.2},               // digestive cancer
    {20, 0.2},              // breast cancer
    {10, 0.2},              // colorectal cancer
    {8, 0.15},              // prostate cancer
    {6, 0.2},               // other cancers
    {6, 0.3},               // respiratory disease
    {10, 0.2},              // diabetes
    {0, 0.05},              // flu and pneumonia
    {4, 0.05},              // kidney disease
    {5, 0.35},              // dementia
    {15, 0.05},             // osteoporosis
    {10, 0.1},              // all other disease
    {0, 1},                 // motor vehicle
    {0, 1},                 // other accidents
    {10, 0.15},             // arthritis
    {5, 0.2},               // macular degeneration
}};

constexpr Illness kGenitalCancer = {12, 0.5};

}  // namespace

void setIllnessTable(Engine& engine, bool female) {
  for (int c = 1; c <= kLastCause; ++c) {
    const Illness& illness =
        female && c == cause::kProstateOrGenitalCancer ? kGenitalCancer : kIllness[c];
    engine.IllnessYears[c] = illness.years;
    engine.IllnessWeight[c] = illness.weight;
  }
}

double computeWellDays(Engine& engine, double medianAge, int ageNow) {
  const double daysLeft = kDaysPerYear * (medianAge - ageNow);
  double sick = 0;
  for (int c = 1; c <= kLastCause; ++c) {
    const double days = std::min(kDaysPerYear * engine.IllnessYears[c], daysLeft);
    const double deathRisk = c <= kLastDeathCause ? engine.LifetimeDeathRisk[c] : 0;
    // Those who get the disease and live on with it to the median age.
    const double illRisk = engine.LifetimeIncidenceRisk[c] - deathRisk;
    engine.SickDays[c] = engine.IllnessWeight[c] * days * illRisk;
    sick += engine.SickDays[c];
  }
  return daysLeft - sick;
}

}  // namespace quorvel
