// The calls the page makes into the drill. Each one runs a whole event of
// the drill; the page makes the next only when the one before has ended
// (it may suspend: a message on screen, a file being written).
#include "drill/KanaEditing.h"
#include "drill/TypedKey.h"
#include "web/LayoutTable.h"
#include "web/WebProgram.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

namespace {

std::unique_ptr<mirutana::WebProgram> program;

// What a band's control does, by the number the page sends.
enum class Press {
    SignIn,
    SignInPanel,
    Level,
    Digit,
    Point,
    Clear,
    AnswerBox,
    Check,
    PreviousAnswer,
    Menu,
    EndBannerMenu,
    PerfectBannerMenu,
};

char *copied(const std::string &text) {
    auto *p = static_cast<char *>(std::malloc(text.size() + 1));
    std::memcpy(p, text.c_str(), text.size() + 1);
    return p;
}

void press(mirutana::Drill &drill, mirutana::BandNumber band, Press what, int argument) {
    switch (what) {
    case Press::SignIn:
        return drill.signIn(band);
    case Press::SignInPanel:
        return drill.clickSignInPanel(band);
    case Press::Level:
        if (argument >= 1 && argument <= 10) drill.startLevel(band, argument);
        return;
    case Press::Digit:
        return drill.pressDigit(band, argument);
    case Press::Point:
        return drill.pressPoint(band);
    case Press::Clear:
        return drill.clearAnswer(band);
    case Press::AnswerBox:
        return drill.clickAnswerBox(band);
    case Press::Check:
        return drill.check(band);
    case Press::PreviousAnswer:
        return drill.recallPreviousAnswer(band);
    case Press::Menu:
        return drill.backToMenu(band);
    case Press::EndBannerMenu:
        return drill.closeEndBanner(band);
    case Press::PerfectBannerMenu:
        return drill.closePerfectBanner(band);
    }
}

} // namespace

extern "C" {

// The window's places, colours and captions, as JSON for the page.
EMSCRIPTEN_KEEPALIVE const char *drill_layout() {
    static const std::string json = mirutana::LayoutTable::json();
    return json.c_str();
}

// The name after a press of the hiragana table's key with this caption. The
// page frees it.
EMSCRIPTEN_KEEPALIVE char *drill_kanaPress(const char *name, const char *key) {
    return copied(mirutana::KanaEditing::press(name, key));
}

// The window has loaded: the drill reads its settings, with copies or not.
EMSCRIPTEN_KEEPALIVE void drill_start(int copies) {
    program = std::make_unique<mirutana::WebProgram>(copies != 0);
    program->drill().startUp();
}

EMSCRIPTEN_KEEPALIVE void drill_press(int band, int what, int argument) {
    if (!program || band < 1 || band > mirutana::BandNumber::kCount || what < 0 ||
        what > static_cast<int>(Press::PerfectBannerMenu))
        return;
    try {
        press(program->drill(), mirutana::BandNumber(band), static_cast<Press>(what), argument);
    } catch (const std::exception &) {
        // The drill traps its own failures; nothing reaches the page.
    }
}

// A key typed into a band's answer box: kind 0 types the text (UTF-8; a
// character, or a pasted or composed text), 1 is a backspace, 2 any other
// key that edits the box (delete, cut, undo); text is ignored but for 0.
// The page lets its box edit nothing itself: the drill types the key at the
// end of the box's text through page_setAnswerText, now or, while the
// band's mark shows, once it has gone; where the band shows no problem of
// a running set, the key is lost. Returns 0 typed now, 1 held, 2 refused.
EMSCRIPTEN_KEEPALIVE int drill_typeKey(int band, int kind, const char *text) {
    if (!program || band < 1 || band > mirutana::BandNumber::kCount || kind < 0 || kind > 2 || text == nullptr)
        return static_cast<int>(mirutana::Typing::Refused);
    const auto k = static_cast<mirutana::TypedKey::Kind>(kind);
    mirutana::TypedKey key{k, k == mirutana::TypedKey::Kind::Text ? text : ""};
    try {
        return static_cast<int>(
            program->drill().typeKey(mirutana::BandNumber(band), key, mirutana::KeyEditing::ByDrill));
    } catch (const std::exception &) {
        return static_cast<int>(mirutana::Typing::Refused);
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
