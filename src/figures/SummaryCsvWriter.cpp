#include "figures/SummaryCsvWriter.h"

#include "figures/FigureColumns.h"

#include <vector>

namespace mirutana::summary {
namespace {

constexpr std::string_view kFormulaStarts = "=+-@\t\r";

void appendRow(std::string &out, const std::vector<std::string> &fields) {
    bool first = true;
    for (const std::string &field : fields) {
        if (!first) out += ',';
        first = false;
        out += SummaryCsvWriter::cell(field);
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

std::string SummaryCsvWriter::write(const Summary &summary) {
    const auto &columns = FigureColumns::all();
    std::string out = "\xEF\xBB\xBF";
    std::vector<std::string> header{"クラス", "名前", "レベル"};
    for (const auto &column : columns) header.push_back(column.flatCaption());
    for (const auto &column : columns) header.push_back("全レベル " + column.flatCaption());
    appendRow(out, header);

    for (const PupilSummary &pupil : summary.pupils) {
        for (int level = 1; level <= PupilSummary::kLevels + 1; ++level) {
            // All levels together come last, in the columns of their own.
            const bool total = level > PupilSummary::kLevels;
            const LevelFigures &f = pupil.levels[total ? 0 : static_cast<std::size_t>(level)];
            if (!f.practiced()) continue;
            std::vector<std::string> row{pupil.className, pupil.name, total ? "全レベル" : std::to_string(level)};
            for (const auto &column : columns) row.push_back(total ? std::string() : column.text(f));
            for (const auto &column : columns) row.push_back(total ? column.text(f) : std::string());
            appendRow(out, row);
        }
    }
    return out;
}

} // namespace mirutana::summary
