// Habits and other risk multipliers: alcohol, aspirin, flu and pneumonia
// vaccination, C-reactive protein, driving, sleep, stress, periodontal
// disease, men's baldness and regular medical examinations.
#pragma once

#include "engine/engine.h"

namespace quorvel {

void alcoholStep(const StepContext& ctx);        // the five alcohol multipliers
void aspirinCancerStep(const StepContext& ctx);  // AspirinCancerMult
void aspirinHeartStep(const StepContext& ctx);   // AspirinHeartMult
void fluStep(const StepContext& ctx);            // FluMult
void crpStep(const StepContext& ctx);            // CrpMult
void drivingStep(const StepContext& ctx);        // DrivingMult
void sleepStep(const StepContext& ctx);          // SleepHeartMult, SleepStrokeMult
void stressStep(const StepContext& ctx);         // StressMult
void periodontalStep(const StepContext& ctx);    // PeriodontalMult
void baldnessStep(const StepContext& ctx);       // BaldnessMult (men)
void examStep(const StepContext& ctx);           // ExamMult

}  // namespace quorvel
