// Names of the 19 causes and the 3 cause groups, as shown by every result view.
#pragma once

#include "shell/session.h"

namespace quorvel {

// Fills DiseaseNames (1..19) and DiseaseGroupNames (1..3), 20 characters each;
// cause 7 is "Prostate Cancer" for men and "Genital Cancer" for women.
void setDiseaseNames(Session& session, bool female);

}  // namespace quorvel
