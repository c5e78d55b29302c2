#pragma once

#include <string>

namespace mirutana::summaryweb {

// The captions the summary page shares with the desktop's window
// (figures::SummaryCaptions, the struggle table's and the sets' columns) as
// JSON, in the shape of SummaryCaptions in SummaryExports.d.ts.
class CaptionsJson {
public:
    static std::string all();
};

} // namespace mirutana::summaryweb
