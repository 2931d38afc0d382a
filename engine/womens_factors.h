// Women's factors multipliers: reproductive history, menopause, birth-control
// pills, female hormones, mammograms and internal examinations, for breast,
// genital and colorectal cancer, heart disease and stroke. Women only.
#pragma once

#include "engine/engine.h"

namespace quorvel {

void reproductiveFactorsStep(const StepContext& ctx);  // ReproductiveMult (age 1)
void menopauseBaseStep(const StepContext& ctx);        // MenopauseBase (age 1)
void pillStep(const StepContext& ctx);                 // the pill multipliers (age 1)
void menopauseStep(const StepContext& ctx);            // the year of menopause
void mammogramStep(const StepContext& ctx);            // MammogramMult
void internalExamStep(const StepContext& ctx);         // InternalExamMult
void pillRiskFactorsStep(const StepContext& ctx);      // PillRiskFactors at 40
void hormonesStep(const StepContext& ctx);             // the hormone multipliers

}  // namespace quorvel
