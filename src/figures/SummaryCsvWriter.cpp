#include "figures/SummaryCsvWriter.h"

#include "figures/FigureColumns.h"
#include "figures/FigureText.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace mirutana::figures {
namespace {

constexpr std::string_view kFormulaStarts = "=+-@\t\r";

// The first two fields are names (class and pupil) on pupils' rows.
void appendRow(std::string &out, const std::vector<std::string> &fields, bool names) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        out += names && i < 2 ? SummaryCsvWriter::nameCell(fields[i]) : SummaryCsvWriter::cell(fields[i]);
    }
    out += "\r\n";
}

} // namespace

std::string SummaryCsvWriter::cell(const std::string &text) {
    std::string out = "\"";
    if (!text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos) out += '\'';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

bool SummaryCsvWriter::looksLikeValue(const std::string &text) {
    std::string upper;
    for (char c : text)
        if (c != ' ') upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "TRUE" || upper == "FALSE") return true;
    // Digits with what numbers, dates and times are written with, full-width
    // digits (which a Japanese spreadsheet reads as numbers) among them.
    bool digit = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isdigit(c)) {
            digit = true;
        } else if (text.compare(i, 2, "\xEF\xBC") == 0 && i + 2 < text.size() &&
                   static_cast<unsigned char>(text[i + 2]) >= 0x90 && static_cast<unsigned char>(text[i + 2]) <= 0x99) {
            digit = true; // ０..９
            i += 2;
        } else if (std::string_view(".,+-eE/:% $()").find(static_cast<char>(c)) == std::string_view::npos) {
            return false;
        }
    }
    return digit;
}

std::string SummaryCsvWriter::nameCell(const std::string &text) {
    // A formula's start keeps its apostrophe, as every other text's does.
    if (text.empty() || kFormulaStarts.find(text.front()) != std::string_view::npos || !looksLikeValue(text))
        return cell(text);
    // ="…" is a formula whose value is the text: quotes doubled once for the
    // formula's string and once more for the CSV field.
    std::string out = "\"=\"\"";
    for (char c : text) {
        if (c == '"')
            out += "\"\"\"\"";
        else
            out += c;
    }
    out += "\"\"\"";
    return out;
}

std::string SummaryCsvWriter::partNote(const Summary &summary) {
    if (summary.complete()) return {};
    return "一部のまとめ: 読めなかったファイル・フォルダが " + std::to_string(summary.unreadFiles.size()) +
           " あり、その記録は入っていません";
}

std::string SummaryCsvWriter::write(const Summary &summary) {
    const auto &columns = FigureColumns::all();
    std::string out = "\xEF\xBB\xBF";
    std::vector<std::string> header{"クラス", "名前", "レベル"};
    for (const auto &column : columns) header.push_back(column.flatCaption());
    for (const auto &column : columns) header.push_back("全レベル " + column.flatCaption());
    header.push_back("期間");
    header.push_back("注意");
    appendRow(out, header, false);
    const std::string period = FigureText::period(summary.period);
    const std::string note = partNote(summary);
    int rows = 0;

    for (const PupilSummary &pupil : summary.pupils) {
        for (int level = 1; level <= PupilSummary::kLevels + 1; ++level) {
            // All levels together come last, in the columns of their own.
            const bool total = level > PupilSummary::kLevels;
            const LevelFigures &f = pupil.levels[total ? 0 : static_cast<std::size_t>(level)];
            if (!f.practiced()) continue;
            std::vector<std::string> row{pupil.className, pupil.name, total ? "全レベル" : std::to_string(level)};
            for (const auto &column : columns) row.push_back(total ? std::string() : column.text(f));
            for (const auto &column : columns) row.push_back(total ? column.text(f) : std::string());
            row.push_back(period);
            row.push_back(note);
            appendRow(out, row, true);
            ++rows;
        }
    }
    // Nothing read at all: the note still stands in its column.
    if (rows == 0 && !note.empty()) {
        std::vector<std::string> row(header.size() - 2);
        row.push_back(period);
        row.push_back(note);
        appendRow(out, row, true);
    }
    return out;
}

} // namespace mirutana::figures
