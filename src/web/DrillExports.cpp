// The calls the page makes into the drill. Each one runs a whole event of
// the drill; the page makes the next only when the one before has ended
// (it may suspend: a message on screen, a file being written).
#include "drill/DrillView.h"
#include "drill/KanaEditing.h"
#include "drill/TypedKey.h"
#include "rules/LevelRules.h"
#include "rules/SetRules.h"
#include "web/LayoutTable.h"
#include "web/WebProgram.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

namespace {

std::unique_ptr<mirutana::web::WebProgram> program;

using mirutana::drill::BandNumber;
using mirutana::drill::Drill;

// A value of the drill's with the name the page knows it by.
template <typename Value> struct Named {
    const char *name;
    Value value;
};

// What a band's control does. The page sends a press by its place in this
// table, having learnt the places from drill_numbers by name.
using PressAction = void (*)(Drill &drill, BandNumber band, int argument);
constexpr std::array<Named<PressAction>, 12> kPresses{{
    {"SignIn", [](Drill &d, BandNumber b, int) { d.signIn(b); }},
    {"SignInPanel", [](Drill &d, BandNumber b, int) { d.clickSignInPanel(b); }},
    {"Level",
     [](Drill &d, BandNumber b, int level) {
         if (level >= 1 && level <= mirutana::rules::LevelRules::kLevels) d.startLevel(b, level);
     }},
    {"Digit", [](Drill &d, BandNumber b, int digit) { d.pressDigit(b, digit); }},
    {"Point", [](Drill &d, BandNumber b, int) { d.pressPoint(b); }},
    {"Clear", [](Drill &d, BandNumber b, int) { d.clearAnswer(b); }},
    {"AnswerBox", [](Drill &d, BandNumber b, int) { d.clickAnswerBox(b); }},
    {"Check", [](Drill &d, BandNumber b, int) { d.check(b); }},
    {"PreviousAnswer", [](Drill &d, BandNumber b, int) { d.recallPreviousAnswer(b); }},
    {"Menu", [](Drill &d, BandNumber b, int) { d.backToMenu(b); }},
    {"EndBannerMenu", [](Drill &d, BandNumber b, int) { d.closeEndBanner(b); }},
    {"PerfectBannerMenu", [](Drill &d, BandNumber b, int) { d.closePerfectBanner(b); }},
}};

// The kinds of a key typed into an answer box, by the place the page sends.
constexpr std::array<Named<mirutana::drill::TypedKey::Kind>, 3> kKeyKinds{{
    {"Text", mirutana::drill::TypedKey::Kind::Text},
    {"Backspace", mirutana::drill::TypedKey::Kind::Backspace},
    {"OtherEdit", mirutana::drill::TypedKey::Kind::OtherEdit},
}};

// The panels by the number the page is sent: WebView::showPanel sends
// DrillView::Panel's own, which this table's order must follow.
constexpr std::array<Named<mirutana::drill::DrillView::Panel>, 4> kPanels{{
    {"LevelMenu", mirutana::drill::DrillView::Panel::LevelMenu},
    {"SignIn", mirutana::drill::DrillView::Panel::SignIn},
    {"PerfectBanner", mirutana::drill::DrillView::Panel::PerfectBanner},
    {"EndBanner", mirutana::drill::DrillView::Panel::EndBanner},
}};
// Whether each entry's enum value is its place in the table.
template <typename Table> constexpr bool inEnumOrder(const Table &table) {
    for (std::size_t k = 0; k < table.size(); ++k)
        if (static_cast<std::size_t>(table.at(k).value) != k) return false;
    return true;
}
static_assert(inEnumOrder(kPanels), "kPanels follows DrillView::Panel");

// A message box's answers by the number the page replies with: WebView
// takes DrillView::Reply's own, which this table's order must follow.
constexpr std::array<Named<mirutana::drill::DrillView::Reply>, 3> kReplies{{
    {"Ok", mirutana::drill::DrillView::Reply::Ok},
    {"Yes", mirutana::drill::DrillView::Reply::Yes},
    {"No", mirutana::drill::DrillView::Reply::No},
}};
static_assert(inEnumOrder(kReplies), "kReplies follows DrillView::Reply");

char *copied(const std::string &text) {
    auto *p = static_cast<char *>(std::malloc(text.size() + 1));
    std::memcpy(p, text.c_str(), text.size() + 1);
    return p;
}

// A JSON array of the table's names (plain identifiers: nothing to escape).
template <typename Table> std::string names(const Table &table) {
    std::string json = "[";
    for (const auto &entry : table) json += std::string(json.size() > 1 ? "," : "") + '"' + entry.name + '"';
    return json + "]";
}

std::string numbersJson() {
    std::string sizes = "[";
    for (const int size : mirutana::rules::SetRules::kSizes)
        sizes += (sizes.size() > 1 ? "," : "") + std::to_string(size);
    return "{\"presses\":" + names(kPresses) + ",\"keyKinds\":" + names(kKeyKinds) + ",\"panels\":" + names(kPanels) +
           ",\"replies\":" + names(kReplies) + ",\"setSizes\":" + sizes +
           "],\"firstSetSize\":" + std::to_string(mirutana::rules::SetRules::kFirstOffered) + "}";
}

} // namespace

extern "C" {

// The window's places, colours and captions, as JSON for the page.
EMSCRIPTEN_KEEPALIVE const char *drill_layout() {
    static const std::string json = mirutana::web::LayoutTable::json();
    return json.c_str();
}

// The names and numbers the page's calls use, as JSON: the presses, the
// kinds of a typed key and the panels in the order of their numbers, the
// set sizes a pupil may choose and the one offered first.
EMSCRIPTEN_KEEPALIVE const char *drill_numbers() {
    static const std::string json = numbersJson();
    return json.c_str();
}

// The name after a press of the hiragana table's key with this caption. The
// page frees it.
EMSCRIPTEN_KEEPALIVE char *drill_kanaPress(const char *name, const char *key) {
    return copied(mirutana::drill::KanaEditing::press(name, key));
}

// The window has loaded: the drill reads its settings, with copies or not.
EMSCRIPTEN_KEEPALIVE void drill_start(int copies) {
    program = std::make_unique<mirutana::web::WebProgram>(copies != 0);
    program->drill().startUp();
}

// A band's control pressed: `what` is its place in drill_numbers' presses.
EMSCRIPTEN_KEEPALIVE void drill_press(int band, int what, int argument) {
    if (!program || band < 1 || band > BandNumber::kCount || what < 0 || what >= static_cast<int>(kPresses.size()))
        return;
    try {
        kPresses.at(static_cast<std::size_t>(what)).value(program->drill(), BandNumber(band), argument);
    } catch (const std::exception &) {
        // The drill traps its own failures; nothing reaches the page.
    }
}

// A key typed into a band's answer box, its kind by its place in
// drill_numbers' keyKinds: Text types the text (UTF-8; a character, or a
// pasted or composed text), Backspace, or OtherEdit, any other key that
// edits the box (delete, cut, undo); text is ignored but for Text.
// The page lets its box edit nothing itself: the drill types the key at the
// end of the box's text through page_setAnswerText, now or, while the
// band's mark shows, once it has gone; where the band shows no problem of
// a running set, the key is lost. Returns 0 typed now, 1 held, 2 refused.
EMSCRIPTEN_KEEPALIVE int drill_typeKey(int band, int kind, const char *text) {
    if (!program || band < 1 || band > BandNumber::kCount || kind < 0 || kind >= static_cast<int>(kKeyKinds.size()) ||
        text == nullptr)
        return static_cast<int>(mirutana::drill::Typing::Refused);
    const auto k = kKeyKinds.at(static_cast<std::size_t>(kind)).value;
    mirutana::drill::TypedKey key{k, k == mirutana::drill::TypedKey::Kind::Text ? text : ""};
    try {
        return static_cast<int>(program->drill().typeKey(BandNumber(band), key, mirutana::drill::KeyEditing::ByDrill));
    } catch (const std::exception &) {
        return static_cast<int>(mirutana::drill::Typing::Refused);
    }
}

EMSCRIPTEN_KEEPALIVE void drill_openRecordViewer() {
    if (program) program->drill().openRecordViewer();
}

EMSCRIPTEN_KEEPALIVE void drill_quit() {
    if (program) program->drill().quit();
}

EMSCRIPTEN_KEEPALIVE void drill_timerDue(int timer) {
    if (!program) return;
    try {
        program->timers().wake(timer);
    } catch (const std::exception &) {}
}

// The viewer's list, each name ended by "\n"; null when the folder cannot be
// read. The page frees it.
EMSCRIPTEN_KEEPALIVE char *drill_viewerNames() {
    if (!program) return nullptr;
    const auto names = program->viewerNames();
    if (!names) return nullptr;
    std::string joined;
    for (const auto &name : *names) joined += name + "\n";
    return copied(joined);
}

// One record file as the viewer shows it. The page frees it.
EMSCRIPTEN_KEEPALIVE char *drill_viewerText(const char *name) {
    if (!program) return copied("");
    return copied(program->viewerText(name));
}
}
