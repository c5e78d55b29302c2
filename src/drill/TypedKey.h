#pragma once

#include <string>
#include <utility>

namespace mirutana::drill {

// A key typed on the keyboard into a band's answer box: the text it types
// (a character, or a pasted or composed text), a backspace, or another key
// that edits the box (delete, cut, undo, ...).
struct TypedKey {
    enum class Kind { Text, Backspace, OtherEdit };
    Kind kind = Kind::Text;
    std::string text; // UTF-8, for Kind::Text

    static TypedKey typing(std::string utf8) { return {Kind::Text, std::move(utf8)}; }
    static TypedKey backspace() { return {Kind::Backspace, {}}; }
    static TypedKey otherEdit() { return {Kind::OtherEdit, {}}; }
};

// What became of a typed key.
enum class Typing {
    Now,    // typed at once
    Held,   // the band's mark shows: the drill types it once the mark has gone
    Refused // the band shows no problem of a running set: the key is lost
};

// Who types a key the band may take at once: the box itself, at its caret
// (the desktop's box), or the drill, at the end of the box's text through
// DrillView, as it types a held key.
enum class KeyEditing { ByBox, ByDrill };

} // namespace mirutana::drill
