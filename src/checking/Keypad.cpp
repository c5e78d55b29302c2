/*
 * Turns keypad presses into edits of a band's answer box, with indices 0..2 standing for bands
 * 1..3.
 */
#include "checking/Keypad.h"

namespace mirutana {

void Keypad::digit(int member) {
    if (member < 0 || member > 29) return;
    const int index = member / 10;
    // Bands 2 and 3 count down: member 17 has index 1 and gives 19 - 17 = 2.
    const int digit = index == 0 ? member : (10 * index + 9) - member;
    // One ASCII digit plus terminator, appended as text.
    const char text[2] = {static_cast<char>('0' + digit), '\0'};
    append(index + 1, text);
}

// The key is captioned with a full-width point; it appends the ASCII one.
void Keypad::point(int index) { append(index + 1, "."); }

void Keypad::clear(int index) { screen_.setAnswerText(index + 1, ""); }

void Keypad::answerBoxClicked(int index) { screen_.setAnswerBackground(index + 1, colors::kAnswerPink); }

void Keypad::signInPanelClicked(int index) { screen_.focusNameBox(index + 1); }

// Reads the box, appends the text and writes the whole string back.
void Keypad::append(int band, const char *text) { screen_.setAnswerText(band, screen_.answerText(band) + text); }

} // namespace mirutana
