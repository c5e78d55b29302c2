#pragma once

#include "summary/core/Summary.h"

#include <string>

namespace mirutana::summary {

// The figures of every pupil as CSV, as a spreadsheet opens it with its
// Japanese text intact: UTF-8 with a byte-order mark, CR LF, every field in
// quotes. A row per pupil and level worked, then one for all levels.
class SummaryCsvWriter {
public:
    static std::string write(const Summary &summary);
};

} // namespace mirutana::summary
