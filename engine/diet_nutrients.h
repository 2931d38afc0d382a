// Diet nutrient multipliers: the day's nutrient totals of the diet and the
// supplements, each limited to a range and put through a curve that makes the
// average person's multiplier about 1.
#pragma once

#include "engine/engine.h"

namespace quorvel {

void omega3Step(const StepContext& ctx);           // Omega3HeartMult
void magnesiumStep(const StepContext& ctx);        // MagnesiumHeartMult
void glycemicLoadStep(const StepContext& ctx);     // GlycemicHeartMult, GlycemicGenitalMult
void calciumStep(const StepContext& ctx);          // calcium for stroke, colon, prostate
void b6FolateStep(const StepContext& ctx);         // B6FolateMult, FolateColonMult
void lycopeneStep(const StepContext& ctx);         // LycopeneMult
void lycopenePhaseInStep(const StepContext& ctx);  // a changed lycopene intake over 15 years
void fiberSatFatStep(const StepContext& ctx);      // fiber and saturated fat for the cancers
void antioxidantStep(const StepContext& ctx);      // AntioxHeartMult, AntioxCancerMult
void zincStep(const StepContext& ctx);             // ZincProstateMult (men)
void respiratoryStep(const StepContext& ctx);      // fitness, omega-3 and vitamin C for the lungs

}  // namespace quorvel
