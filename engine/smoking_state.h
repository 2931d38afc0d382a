// What the smoking steps keep between the years and passes of a
// forecast, beyond the multipliers they set (multipliers.h).
#pragma once

#include <cstdint>

namespace quorvel {

struct SmokingState {
  // Inputs taken from the working record at the start of every first pass,
  // with the record's 0 ("not entered") replaced.
  int StartAge = 17;  // age smoking started; 0 counts as 17
  // Age smoking stopped; 0 counts as 120. The record's 120 (still smoking) and
  // 110 (goes on smoking) lie at or beyond the end of the life table, so the
  // smoker then never stops within it. The good-habits pass sets the present age.
  int StopAge = 120;
  int Inhale = 2;  // 1 slight, 2 average, 3 moderate, 4 deep; 0 counts as 2
  // Set by the good-habits pass when it stops a current smoker at the present
  // age; cleared when the inputs are taken.
  bool StoppedNow = false;

  uint8_t SmokingYears = 0;  // years smoked by the year in progress, 0..65
};

}  // namespace quorvel
