// Pieces of text the diet-analysis screens share: the valued food, Well-Days
// as years, the supplements and prorating notes.
#pragma once

#include <string>

#include "shell/session.h"

namespace quorvel {

// The food being valued, trimmed and in capitals, when the diet holds exactly
// one line more than it was loaded with; else "Foods Changed".
std::string valuedFoodName(const Session& session);

// Well-Days as years (days / 365): "0.0" below 10 years when `shortBelowTen`,
// else "#0.0".
std::string yearsText(double wellDays, bool shortBelowTen);

// "Calories are Prorated" or "Calories not Prorated".
std::string proratedText(const Session& session);

// The comparison the analysis screens show: the mode the session asks for,
// none while no first diet has been forecast.
DietCompare shownComparison(const Session& session);

}  // namespace quorvel
