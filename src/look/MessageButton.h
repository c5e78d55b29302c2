#pragma once

#include "look/Named.h"

namespace mirutana::look {

// A message box's button: its caption and the letter that presses it
// (none: 0), shown after the caption as "はい(Y)".
#define MIRUTANA_LOOK_MESSAGE_BUTTON(X)                                                                                \
    X(const char *, text)                                                                                              \
    X(char, key)
MIRUTANA_LOOK_STRUCT(MessageButton, MIRUTANA_LOOK_MESSAGE_BUTTON)

// The buttons a message box may show.
#define MIRUTANA_LOOK_MESSAGE_BUTTONS(X)                                                                               \
    X(MessageButton, ok)                                                                                               \
    X(MessageButton, yes)                                                                                              \
    X(MessageButton, no)
MIRUTANA_LOOK_STRUCT(MessageButtons, MIRUTANA_LOOK_MESSAGE_BUTTONS)

} // namespace mirutana::look
