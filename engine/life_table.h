// The forecast. It follows a population of people like the user from age 1
// to 110, one year at a time: each year the average person's chance of dying
// of and getting each cause, times the user's risk multipliers of that year,
// lowers survival by the deaths and adds up the cases. Every forecast runs
// twice, pass 1 with the habits as entered and pass 2 with good habits.
//
// A full forecast (WhatIfMode not 1) loads the rate tables and runs pass 1
// from age 1, keeping a snapshot at the present age. A recomputation
// (WhatIfMode 1, after a full forecast of the same person) keeps that past and
// runs both passes from the year after the present age with the changed
// entries and diet. At the end of pass 1 WhatIfMode becomes 1, so every later
// forecast of the same person is a recomputation until a new start clears it.
#pragma once

#include "engine/engine.h"
#include "records/status.h"
#include "records/user_record.h"
#include "ui/ui.h"

namespace quorvel {

inline constexpr const char* kAgeAheadMessage =
    "ERROR:  Age to Compute must be greater than present age";
inline constexpr const char* kOverflowMessage =
    "Program Overflow:  Probable entry error or entry of unrealistic conditions. Restart";

enum class ForecastEnd {
  Complete,  // both passes ran: show the results
  Overflow,  // survival broke down; the message was shown: show the results as they stand
  Refused,   // the age ahead is not above the present age; the message was shown
  Failed,    // could not start (height, weight, age or rate tables): see status
};

struct ForecastOutcome {
  ForecastEnd end = ForecastEnd::Complete;
  Status status;  // the reason when Failed, for the person using the program
  // True when there are results to show (complete, or as they stood at an overflow).
  bool hasResults() const { return end == ForecastEnd::Complete || end == ForecastEnd::Overflow; }
};

// Runs the forecast of session.CurrentUser with `diet` (the diet totals and
// counts of the diet in use; zeros without a diet). Messages that the person
// must answer go through `ui`; the caller shows the results. Height, weight
// and present age are checked before anything else; a forecast that fails or
// is refused changes no result.
ForecastOutcome calclife(Session& session, Engine& engine, const ForecastDiet& diet, ui::Ui& ui);

// The default age ahead for the record's present age and cancers already had,
// never above 110.
int defaultAgeAhead(const UserRecord& user);

// Female exactly when the sex code is "F"; anything else counts as male.
bool isFemaleRecord(const UserRecord& user);

}  // namespace quorvel
