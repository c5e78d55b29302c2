#pragma once

#include "rules/Windows31J.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace mirutana::testing {

// A record file as the teacher gets it: its lines, and whether each one is
// whole, that is, ended by CR LF and one of the four kinds of record line.
struct RecordShape {
    std::vector<std::string> lines;  // decoded, without CR LF
    std::vector<std::string> broken; // what is not a whole line, with its place

    static RecordShape of(const std::filesystem::path &file) {
        std::ifstream in(file, std::ios::binary);
        return ofBytes(std::string(std::istreambuf_iterator<char>(in), {}));
    }

    static RecordShape ofBytes(const std::string &bytes) {
        RecordShape shape;
        std::size_t start = 0;
        while (start < bytes.size()) {
            const std::size_t end = bytes.find("\r\n", start);
            const std::string raw = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
            const std::string line = rules::Windows31J::decode(raw);
            const std::string place = "line " + std::to_string(shape.lines.size() + 1) + ": ";
            if (end == std::string::npos)
                shape.broken.push_back(place + "no CR LF after \"" + line + "\"");
            else if (!isRecordLine(line) || raw.find_first_of("\r\n") != std::string::npos)
                shape.broken.push_back(place + "\"" + line + "\"");
            shape.lines.push_back(line);
            if (end == std::string::npos) break;
            start = end + 2;
        }
        return shape;
    }

    // By hand rather than with std::regex, which recurses once per
    // character and would not survive an answer of ten thousand.
    static bool isRecordLine(const std::string &line) {
        return isHeader(line) || isLevelStart(line) || isMenuReturn(line) || isAnswer(line);
    }
    static bool isHeader(const std::string &line) {
        const std::string start = "ミルタナ '";
        return line.size() > start.size() && line.rfind(start, 0) == 0 && line.back() == '\'';
    }
    static bool isTime(const std::string &t) {
        return t.size() == 8 && t[2] == ':' && t[5] == ':' &&
               std::all_of(t.begin(), t.end(), [](char c) { return c == ':' || (c >= '0' && c <= '9'); });
    }
    static bool isLevelStart(const std::string &line) {
        const std::string start = "レベル", middle = ",'スタート','";
        if (line.rfind(start, 0) != 0 || line.size() != start.size() + 2 + middle.size() + 8 + 1) return false;
        const std::string level = line.substr(start.size(), 2);
        const bool known = level == "10" || (level[0] == '0' && level[1] >= '1' && level[1] <= '9');
        return known && line.compare(start.size() + 2, middle.size(), middle) == 0 &&
               isTime(line.substr(start.size() + 2 + middle.size(), 8)) && line.back() == '\'';
    }
    static bool isMenuReturn(const std::string &line) {
        const std::string start = "レベル01,'メニューへもどる','";
        return line.size() == start.size() + 9 && line.rfind(start, 0) == 0 && isTime(line.substr(start.size(), 8)) &&
               line.back() == '\'';
    }
    // "'" problem " = ','" answer "',M,total,taken'"
    static bool isAnswer(const std::string &line) {
        if (line.size() < 2 || line.front() != '\'' || line.back() != '\'') return false;
        std::size_t end = line.size() - 1;
        for (int field = 0; field < 2; ++field) {
            const std::size_t comma = line.rfind(',', end - 1);
            if (comma == std::string::npos || comma + 1 == end) return false;
            if (!std::all_of(line.begin() + static_cast<long>(comma) + 1, line.begin() + static_cast<long>(end),
                             [](char c) { return c >= '0' && c <= '9'; }))
                return false;
            end = comma;
        }
        // The marks differ in length (○ takes three bytes, × two).
        std::size_t markAt = std::string::npos;
        for (const std::string mark : {"',○", "',×"})
            if (end >= mark.size() && line.compare(end - mark.size(), mark.size(), mark) == 0)
                markAt = end - mark.size();
        if (markAt == std::string::npos) return false;
        return line.find(" = ','") != std::string::npos && line.find(" = ','") < markAt;
    }

    std::size_t count(const std::string &start) const {
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string &l) { return l.rfind(start, 0) == 0; }));
    }
    std::size_t answers() const { return count("'"); }

    // True when the lines of `part` come in this file in the same order
    // (others may lie between them): a copy file against its record file.
    bool holdsInOrder(const std::vector<std::string> &part) const {
        auto at = lines.begin();
        for (const std::string &line : part) {
            at = std::find(at, lines.end(), line);
            if (at == lines.end()) return false;
            ++at;
        }
        return true;
    }
    bool startsWith(const std::vector<std::string> &before) const {
        return before.size() <= lines.size() && std::equal(before.begin(), before.end(), lines.begin());
    }
};

} // namespace mirutana::testing
