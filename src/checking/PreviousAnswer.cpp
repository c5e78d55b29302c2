/*
 * Copies the band's stored previous answer into its answer box, replacing whatever was typed.
 */
#include "checking/PreviousAnswer.h"

namespace mirutana {

void PreviousAnswer::restore(int index) {
    const int band = index + 1;
    screen_.setAnswerText(band, state_.BandPrevAnswer.at(band));
}

} // namespace mirutana
