#pragma once

namespace mirutana::rules {

enum class MistakeKind : unsigned char {
    Other,
    // The digits of the right answer with the point elsewhere: 12 or 0.12 for 1.2.
    DecimalPoint,
    // The right value written in a form the drill does not take: 1.20, .5.
    Form,
};

} // namespace mirutana::rules
