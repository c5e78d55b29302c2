#pragma once

#include "figures/Summary.h"

#include <string>

namespace mirutana::summary {

// The figures of every pupil as CSV, as a spreadsheet opens it with its
// Japanese text intact: UTF-8 with a byte-order mark, CR LF, every field in
// quotes. A row per pupil and level worked, then a row of the pupil's
// all-levels totals whose figures stand in columns of their own (headed
// 全レベル), so that a column's sum never counts a problem twice. A text
// that a spreadsheet would take for a formula (=, +, -, @ first) is written
// with an apostrophe in front, so that it stays text.
class SummaryCsvWriter {
public:
    static std::string write(const Summary &summary);
    // A field as a cell that stays text, quoted.
    static std::string cell(const std::string &text);
};

} // namespace mirutana::summary
