#pragma once

#include "drill/Drill.h"
#include "web/WebClock.h"
#include "web/WebFileSystem.h"
#include "web/WebRandom.h"
#include "web/WebTimerFactory.h"
#include "web/WebView.h"

#include <optional>
#include <string>
#include <vector>

namespace mirutana::web {

// The drill on the page: the platform objects of the browser and the drill
// that uses them, made once when the page has loaded the WebAssembly.
class WebProgram {
public:
    // The record viewer's fixed folder, as on the desktop.
    static constexpr const char *kViewerFolder = "a:\\";

    // With the teacher's choice of a copy folder.
    explicit WebProgram(bool copies);

    drill::Drill &drill() { return drill_; }
    WebTimerFactory &timers() { return timers_; }

    // The record files the viewer lists; nothing when the folder cannot be read.
    std::optional<std::vector<std::string>> viewerNames();
    // One file as the viewer shows it.
    std::string viewerText(const std::string &name);

private:
    WebClock clock_;
    WebRandom random_;
    WebFileSystem files_;
    WebTimerFactory timers_;
    WebView view_;
    drill::Drill drill_;
};

} // namespace mirutana::web
