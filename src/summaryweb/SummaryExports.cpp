// The calls the summary's reading worker makes into the figures. Texts come
// back as UTF-8 in a buffer that lives until the next call that returns one.
// The worker's calls are typed by SummaryExports.d.ts beside this file: a
// call changed here is changed there (a test compares the two).
#include "rules/StringByteSource.h"
#include "summaryweb/CaptionsJson.h"
#include "summaryweb/PageByteSource.h"
#include "summaryweb/SummarySession.h"

#include <emscripten/emscripten.h>

#include "figures/ZipEntryName.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <sstream>
#include <string>

namespace {

using mirutana::figures::LocalMoment;
using mirutana::summaryweb::CaptionsJson;
using mirutana::summaryweb::SummarySession;

SummarySession session;
std::string result;

const char *answer(std::string text) {
    result = std::move(text);
    return result.c_str();
}

LocalMoment moment(int day, int seconds) { return {std::chrono::sys_days{std::chrono::days{day}}, seconds}; }

std::optional<std::chrono::sys_days> dayOf(const char *text) {
    int y = 0;
    unsigned m = 0, d = 0;
    if (!text || std::sscanf(text, "%d-%u-%u", &y, &m, &d) != 3) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
    if (!ymd.ok()) return std::nullopt;
    return std::chrono::sys_days{ymd};
}

std::vector<std::string> lines(const char *text) {
    std::vector<std::string> list;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) list.push_back(line);
    return list;
}

// A zip's listing as the page packs it: per entry the name's length (4
// bytes), its bytes, the UTF-8 mark (1 byte), the size and the time of its
// last change in milliseconds (8-byte doubles), and that time's local day
// and second (4-byte integers); all little-endian.
std::vector<mirutana::figures::HandInBatch::Entry> listing(const char *bytes, int size) {
    std::vector<mirutana::figures::HandInBatch::Entry> entries;
    const auto take = [&](auto &value, int &at) {
        if (at + static_cast<int>(sizeof value) > size) return false;
        std::memcpy(&value, bytes + at, sizeof value);
        at += static_cast<int>(sizeof value);
        return true;
    };
    for (int at = 0; at < size;) {
        std::uint32_t length = 0;
        if (!take(length, at) || at + static_cast<int>(length) > size) break;
        const std::string_view raw(bytes + at, length);
        at += static_cast<int>(length);
        std::uint8_t marked = 0;
        double entrySize = 0, changedAt = 0;
        std::int32_t day = 0, seconds = 0;
        if (!take(marked, at) || !take(entrySize, at) || !take(changedAt, at) || !take(day, at) || !take(seconds, at))
            break;
        entries.push_back({mirutana::figures::ZipEntryName::decode(raw, marked != 0), static_cast<long long>(entrySize),
                           static_cast<long long>(changedAt), moment(day, seconds)});
    }
    return entries;
}

std::vector<SummarySession::ZipRead> zipReads;

} // namespace

extern "C" {

// kind: directory, private, files, zip or deviceZip; period: today, week, all or range.
EMSCRIPTEN_KEEPALIVE void summary_open(const char *kind, const char *name, const char *period, const char *from,
                                       const char *to, int chooseToday, int day, int seconds) {
    session.open(SummarySession::sourceKind(kind), name, SummarySession::periodKind(period), dayOf(from), dayOf(to),
                 chooseToday != 0, moment(day, seconds));
}

// Whether a file is a record or copy file, by its name.
EMSCRIPTEN_KEEPALIVE int summary_isRecord(const char *path) {
    return mirutana::figures::RecordFolderCache::kindOf(path) != mirutana::figures::RecordFolderCache::FileKind::Other;
}

// Paths, one a line: their one common first folder, or "".
EMSCRIPTEN_KEEPALIVE const char *summary_commonFolder(const char *paths) {
    return answer(SummarySession::commonFolder(lines(paths)));
}

// A zip's paths, one a line: whether they are a device's export of its records.
EMSCRIPTEN_KEEPALIVE int summary_isDeviceExport(const char *paths) {
    return SummarySession::isDeviceExport(lines(paths)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void summary_beginLook(int day, int seconds) { session.beginLook(moment(day, seconds)); }

EMSCRIPTEN_KEEPALIVE int summary_found(const char *path, double size, double changedAt, int day, int seconds) {
    return session.found(path, static_cast<long long>(size), static_cast<long long>(changedAt), moment(day, seconds));
}

EMSCRIPTEN_KEEPALIVE void summary_read(const char *path) {
    try {
        mirutana::summaryweb::PageByteSource bytes;
        session.read(path, bytes);
    } catch (const std::exception &) {
        session.unread(path, "読めませんでした");
    }
}

// A file whose bytes the page has put in memory at `bytes`.
EMSCRIPTEN_KEEPALIVE void summary_readBytes(const char *path, const char *bytes, int size) {
    try {
        mirutana::rules::StringByteSource source(std::string_view(bytes, static_cast<std::size_t>(std::max(0, size))));
        session.read(path, source);
    } catch (const std::exception &) {
        session.unread(path, "読めませんでした");
    }
}

// A zip entry's name, its bytes read as the desktop reads a file's name.
EMSCRIPTEN_KEEPALIVE const char *summary_zipName(const char *name) { return answer(SummarySession::zipName(name)); }

// A file or folder that could not be read, by the browser's error name.
EMSCRIPTEN_KEEPALIVE void summary_unread(const char *path, const char *errorName) {
    session.unread(path, SummarySession::reasonOf(errorName));
}

EMSCRIPTEN_KEEPALIVE int summary_endLook(int folderMissing) { return session.endLook(folderMissing != 0) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE int summary_toRead() { return session.toRead(); }

EMSCRIPTEN_KEEPALIVE void summary_setPeriod(const char *period, const char *from, const char *to, int day,
                                            int seconds) {
    session.setPeriod(SummarySession::periodKind(period), dayOf(from), dayOf(to), moment(day, seconds));
}

EMSCRIPTEN_KEEPALIVE const char *summary_view() { return answer(session.summaryView()); }

EMSCRIPTEN_KEEPALIVE const char *summary_status() { return answer(session.statusView()); }

EMSCRIPTEN_KEEPALIVE const char *summary_csv() { return answer(session.csv()); }

EMSCRIPTEN_KEEPALIVE int summary_resultLength() { return static_cast<int>(result.size()); }

EMSCRIPTEN_KEEPALIVE const char *summary_csvFileName() { return answer(session.csvFileName()); }

// The captions the page shows as the desktop's window does; the site's build
// reads them once and writes them into the page's script.
EMSCRIPTEN_KEEPALIVE const char *summary_captions() { return answer(CaptionsJson::all()); }

EMSCRIPTEN_KEEPALIVE int summary_pupilStart(const char *className, const char *name, int offset, int count) {
    return session.pupilStart(className, name, static_cast<std::size_t>(std::max(0, offset)),
                              static_cast<std::size_t>(std::max(0, count)))
               ? 1
               : 0;
}

// The files of the bunch of sets read now, one a line.
EMSCRIPTEN_KEEPALIVE const char *summary_pupilFiles() {
    std::string lines;
    for (const std::string &path : session.pupilFiles()) lines += path + "\n";
    return answer(lines);
}

EMSCRIPTEN_KEEPALIVE void summary_pupilRead(const char *path) {
    try {
        mirutana::summaryweb::PageByteSource bytes;
        session.pupilRead(path, bytes);
    } catch (const std::exception &) {
        session.pupilUnread(path);
    }
}

EMSCRIPTEN_KEEPALIVE void summary_pupilReadBytes(const char *path, const char *bytes, int size) {
    try {
        mirutana::rules::StringByteSource source(std::string_view(bytes, static_cast<std::size_t>(std::max(0, size))));
        session.pupilRead(path, source);
    } catch (const std::exception &) {
        session.pupilUnread(path);
    }
}

EMSCRIPTEN_KEEPALIVE void summary_pupilUnread(const char *path) { session.pupilUnread(path); }

EMSCRIPTEN_KEEPALIVE int summary_pupilNext() { return session.pupilNext() ? 1 : 0; }

// Handed-in zips (source kind "zips"), in a look: the batch begun, each
// zip's listing added (its number) or the zip refused (ZipError, ZipCut).
EMSCRIPTEN_KEEPALIVE void summary_zipsBegin(const char *className) { session.zipsBegin(className); }

EMSCRIPTEN_KEEPALIVE int summary_zipAdd(const char *zipName, const char *bytes, int size) {
    return static_cast<int>(session.zipAdd(zipName, listing(bytes, size)));
}

EMSCRIPTEN_KEEPALIVE void summary_zipRefuse(const char *zipName, const char *errorName, int cut) {
    session.zipRefuse(zipName, errorName, cut != 0);
}

EMSCRIPTEN_KEEPALIVE double summary_maxEntryBytes() {
    return static_cast<double>(mirutana::figures::HandInBatch::kMaxEntryBytes);
}

// The versions to hash, one a line: "zip\tentry\tpath" (the line's number is the check's).
EMSCRIPTEN_KEEPALIVE const char *summary_zipChecks() {
    std::string lines;
    for (const auto &check : session.zipChecks()) {
        const auto &v = session.zipBatch().version(check.version);
        lines += std::to_string(v.zip) + "\t" + std::to_string(v.entry) + "\t" + v.path + "\n";
    }
    return answer(lines);
}

// A version's bytes, asked for a piece at a time (Module.readChunk).
EMSCRIPTEN_KEEPALIVE void summary_zipCheck(int check) {
    mirutana::summaryweb::PageByteSource bytes;
    session.zipCheck(static_cast<std::size_t>(check), bytes);
}

// The entries to read, one a line: "zip\tentry\tpath" (the line's number is the read's).
EMSCRIPTEN_KEEPALIVE const char *summary_zipsToRead() {
    zipReads = session.zipsToRead();
    std::string lines;
    for (const auto &read : zipReads)
        lines += std::to_string(read.zip) + "\t" + std::to_string(read.entry) + "\t" + read.path + "\n";
    return answer(lines);
}

EMSCRIPTEN_KEEPALIVE void summary_zipRead(int read) {
    mirutana::summaryweb::PageByteSource bytes;
    session.zipRead(zipReads.at(static_cast<std::size_t>(read)), bytes);
}

EMSCRIPTEN_KEEPALIVE void summary_zipsEnd() {
    session.zipsEnd();
    zipReads.clear();
}

EMSCRIPTEN_KEEPALIVE const char *summary_pupilView() { return answer(session.pupilView()); }

} // extern "C"
