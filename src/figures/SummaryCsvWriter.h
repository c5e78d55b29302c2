#pragma once

#include "figures/Summary.h"

#include <string>

namespace mirutana::figures {

// The figures of every pupil as CSV, as a spreadsheet opens it with its
// Japanese text intact: UTF-8 with a byte-order mark, CR LF, every field in
// quotes. A row per pupil and level worked, then a row of the pupil's
// all-levels totals whose figures stand in columns of their own (headed
// 全レベル), so that a column's sum never counts a problem twice. A text
// that a spreadsheet would take for a formula (=, +, -, @ first) is written
// with an apostrophe in front, so that it stays text. A class or pupil name
// that a spreadsheet would take for a number, a date or a truth value
// ("0012", "1e5", "6/15", "TRUE") is written as ="0012", which Excel and
// LibreOffice (its usual text import evaluates such a formula) show as that
// very text; a quoted "0012" alone becomes the number 12 in both.
//
// The last two columns say what the figures cover, on every row, so that a
// reader who takes the columns by place still finds the others where they
// were: 期間 (the period) and 注意, which says on every row of a summary
// that lacks unread files or folders that it is only part of the folder.
class SummaryCsvWriter {
public:
    static std::string write(const Summary &summary);
    // A field as a cell that stays text, quoted.
    static std::string cell(const std::string &text);
    // A name: as cell(), and kept text where a spreadsheet would read a number.
    static std::string nameCell(const std::string &text);
    // Whether a spreadsheet's usual import would turn the text into a
    // number, a date, a time or a truth value.
    static bool looksLikeValue(const std::string &text);
    // The note of a summary that lacks what could not be read; "" when whole.
    static std::string partNote(const Summary &summary);
};

} // namespace mirutana::figures
