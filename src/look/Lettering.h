#pragma once

#include "look/Face.h"
#include "look/Named.h"

namespace mirutana::look {

// A face at a size in points, bold or not.
#define MIRUTANA_LOOK_LETTERING(X)                                                                                     \
    X(Face, face)                                                                                                      \
    X(double, points)                                                                                                  \
    X(bool, bold)
MIRUTANA_LOOK_STRUCT(Lettering, MIRUTANA_LOOK_LETTERING)

// A control's caption and its lettering.
#define MIRUTANA_LOOK_CAPTION(X)                                                                                       \
    X(const char *, text)                                                                                              \
    X(Lettering, lettering)
MIRUTANA_LOOK_STRUCT(Caption, MIRUTANA_LOOK_CAPTION)

} // namespace mirutana::look
