/*
 * Builds the page's drill from the browser's clock, random numbers, files, timers and view, and
 * reads record files from the viewer's fixed folder.
 */
#include "web/WebProgram.h"

#include "drill/RecordFileList.h"
#include "drill/RecordText.h"

namespace mirutana::web {

// drill_ is declared last, so every object it takes by reference is already built, and timers_
// follows clock_.
WebProgram::WebProgram(bool copies) : timers_(clock_), drill_(view_, clock_, random_, files_, timers_) {
    files_.setCopies(copies);
}

std::optional<std::vector<std::string>> WebProgram::viewerNames() {
    auto names = files_.listFiles(kViewerFolder);
    if (!names) return std::nullopt;
    return drill::RecordFileList::from(std::move(*names));
}

std::string WebProgram::viewerText(const std::string &name) {
    return drill::RecordText::load(files_, std::string(kViewerFolder) + name);
}

} // namespace mirutana::web
