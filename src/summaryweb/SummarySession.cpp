/*
 * Keeps the state of one summary source for the page and turns the page's calls into work on a
 * RecordFolderCache, a HandInBatch and a pupil reading. open resets all of it. Each look runs
 * beginLook, then found for every listed file, which queues the files to read in pending_, then
 * read or unread, then endLook, which summarises and decides whether anything is new. Handed-in
 * zips run their batch steps inside a look and feed their standing versions through found and read
 * as if they were files. A pupil's details are read in bunches of kSetsAtOnce sets, kept on a copy
 * of the pupil.
 */
#include "summaryweb/SummarySession.h"

#include "figures/RecordFileParser.h"
#include "figures/SetDetailReader.h"
#include "figures/SummaryCaptions.h"
#include "figures/SummaryCsvWriter.h"
#include "figures/SummaryTexts.h"
#include "figures/ZipEntryName.h"
#include "rules/JsonWriter.h"
#include "rules/Utf8.h"
#include "rules/Windows31J.h"
#include "summaryweb/ViewJson.h"

#include <algorithm>

namespace mirutana::summaryweb {
namespace {

using std::chrono::sys_days;

// Compares the last four characters without regard to ASCII case, so "Class.ZIP" counts; names
// shorter than four characters never do.
bool endsWithZip(const std::string &name) {
    if (name.size() < 4) return false;
    std::string end = name.substr(name.size() - 4);
    for (char &c : end)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return end == ".zip";
}

} // namespace

// Any unknown kind, "files" included, falls back to Files; "private" is the page's word for the
// device's storage.
SummarySession::SourceKind SummarySession::sourceKind(const std::string &kind) {
    if (kind == "directory") return SourceKind::Directory;
    if (kind == "private") return SourceKind::Device;
    if (kind == "zip") return SourceKind::Zip;
    if (kind == "deviceZip") return SourceKind::DeviceZip;
    if (kind == "zips") return SourceKind::Zips;
    return SourceKind::Files;
}

// Any unknown period, "all" included, falls back to All.
SummarySession::PeriodKind SummarySession::periodKind(const std::string &kind) {
    if (kind == "today") return PeriodKind::Today;
    if (kind == "week") return PeriodKind::Week;
    if (kind == "range") return PeriodKind::Range;
    return PeriodKind::All;
}

// The three Zip names reuse the batch's own texts; any other unknown name gets the general
// could-not-read text.
std::string SummarySession::reasonOf(const std::string &errorName) {
    if (errorName == "NotFoundError") return "読んでいる間になくなりました";
    if (errorName == "NotAllowedError" || errorName == "SecurityError") return "読む権限がありません";
    if (errorName == "NotReadableError")
        return "読めませんでした（ほかで書きかえられたか、記録のある場所に届きません）";
    if (errorName == "TypeMismatchError") return "ふつうのファイルではありません";
    if (errorName == "ZipEntryError") return figures::HandInBatch::kDamagedEntry;
    if (errorName == "ZipError") return figures::HandInBatch::kNotAZip;
    if (errorName == "ZipCut") return figures::HandInBatch::kCut;
    return "読めませんでした";
}

// Reverses the reader's one-byte-per-character form: code points U+0082 U+00A0 become the bytes
// 0x82 0xA0, which ZipEntryName then decodes as unmarked. A name that is not valid UTF-8, or that
// holds a character above U+00FF, is returned as given.
std::string SummarySession::zipName(const std::string &name) {
    const auto characters = rules::Utf8::decode(name);
    if (!characters) return name;
    std::string bytes;
    for (const char32_t c : *characters) {
        if (c > 0xFF) return name;
        bytes += static_cast<char>(static_cast<unsigned char>(c));
    }
    return figures::ZipEntryName::decode(bytes, false);
}

void SummarySession::open(SourceKind kind, const std::string &name, PeriodKind period, std::optional<sys_days> from,
                          std::optional<sys_days> to, bool chooseToday, figures::LocalMoment now) {
    now_ = now;
    switch (kind) {
    case SourceKind::Zip:
    case SourceKind::DeviceZip:
        // Unpacked, a zip is a folder of its name without ".zip".
        name_ = endsWithZip(name) ? name.substr(0, name.size() - 4) : name;
        break;
    case SourceKind::Device:
        name_ = figures::SummaryCaptions::deviceRecords;
        break;
    default:
        name_ = name.empty() ? "えらんだファイル" : name;
    }
    // The device's own storage keeps its record and copy files in folders
    // of their own, which are no classes.
    classesBySubfolder_ = kind != SourceKind::Device && kind != SourceKind::DeviceZip;
    // Only Directory and Device sources are followed, and status shows the time of the last look
    // only for those.
    following_ = kind == SourceKind::Directory || kind == SourceKind::Device;
    pending_.clear();
    summary_ = figures::Summary{};
    missing_ = false;
    firstLook_ = true;
    // −1 keeps both times out of the status line until a look sets them.
    readAt_ = lookedAt_ = -1;
    // With chooseToday, the source opens on all days with the period not yet chosen, so endLook
    // may narrow it to today.
    period_ = chooseToday ? figures::SummaryPeriod::all() : periodOf(period, from, to);
    periodChosen_ = !chooseToday;
    pupil_.reset();
    handIns_.reset();
    // A source opened anew is read anew: a zip or a drop of the same name may hold other files.
    cache_ = figures::RecordFolderCache{};
}

// Each path needs a non-empty first segment followed by '/'. For example, "A/x" and "A/y" give
// "A", while "A/x" and "B/y", or a bare "x", give "". An empty list also gives "".
std::string SummarySession::commonFolder(const std::vector<std::string> &paths) {
    std::string common;
    for (const std::string &path : paths) {
        const std::size_t slash = path.find('/');
        if (slash == std::string::npos || slash == 0) return {};
        const std::string first = path.substr(0, slash);
        if (common.empty())
            common = first;
        else if (first != common)
            return {};
    }
    return common;
}

// An empty list is not an export; otherwise every path must begin with "records/" or "copies/",
// case as written.
bool SummarySession::isDeviceExport(const std::vector<std::string> &paths) {
    if (paths.empty()) return false;
    for (const std::string &path : paths)
        if (!path.starts_with("records/") && !path.starts_with("copies/")) return false;
    return true;
}

// Today and Week count from now_.day, so callers set now_ first. A range with both ends uses
// between; with one end or none it stays open on the missing side.
figures::SummaryPeriod SummarySession::periodOf(PeriodKind kind, std::optional<sys_days> from,
                                                std::optional<sys_days> to) const {
    switch (kind) {
    case PeriodKind::Today:
        return figures::SummaryPeriod::day(now_.day);
    case PeriodKind::Week:
        return figures::SummaryPeriod::week(now_.day);
    case PeriodKind::All:
        return figures::SummaryPeriod::all();
    case PeriodKind::Range:
        if (from && to) return figures::SummaryPeriod::between(*from, *to);
        return figures::SummaryPeriod{from, to};
    }
    return figures::SummaryPeriod::all();
}

figures::SummaryOptions SummarySession::options() const { return {period_, now_}; }

// Files queued by an earlier look are dropped, and the cache begins a look under name_ for both of
// its names.
void SummarySession::beginLook(figures::LocalMoment now) {
    // "Today" and "this week" chosen before midnight stay those days, as the desktop's.
    now_ = now;
    pending_.clear();
    cache_.begin(name_, name_, classesBySubfolder_);
}

// Returns −1 for a name that is no record or copy file and 0 when the cache needs nothing;
// otherwise it queues the file, replacing any earlier entry for the same path.
int SummarySession::found(const std::string &path, long long size, long long changedAt, figures::LocalMoment modified) {
    if (figures::RecordFolderCache::kindOf(path) == figures::RecordFolderCache::FileKind::Other) return -1;
    figures::RecordFolderCache::Found file{path, size, changedAt, modified};
    if (!cache_.found(file)) return 0;
    pending_.insert_or_assign(path, std::move(file));
    return 1;
}

// A path not queued in this look is ignored. Erasing it afterwards keeps endLook from naming it as
// unread.
void SummarySession::read(const std::string &path, rules::ByteSource &bytes) {
    const auto file = pending_.find(path);
    if (file == pending_.end()) return;
    cache_.read(file->second, std::make_shared<const figures::ParsedRecordFile>(
                                  figures::RecordFileParser::parse(cache_.sourceOf(file->second), bytes)));
    pending_.erase(file);
}

void SummarySession::unread(const std::string &path, const std::string &reason) {
    pending_.erase(path);
    cache_.unread({path, reason});
}

// Every queued path left at the end is handed to the cache as unread with the general reason.
bool SummarySession::endLook(bool folderMissing) {
    // Files listed but neither read nor named: named, never passed over.
    for (const auto &[path, file] : pending_) cache_.unread({path, "読めませんでした"});
    pending_.clear();
    if (folderMissing)
        cache_.endMissing();
    else
        cache_.end();
    figures::Summary read = summarise();
    // A lesson under way: the view opens on today's sets.
    if (!periodChosen_ && read.newestDay == now_.day && !read.folderMissing) {
        period_ = figures::SummaryPeriod::day(now_.day);
        read = summarise();
    }
    lastWasLook_ = true;
    lookedAt_ = now_.seconds;
    // Nothing new still moves lookedAt_, so statusView can show when the source was last looked
    // at.
    if (!changedSince(read)) return false;
    missing_ = read.folderMissing;
    // A folder gone: the figures read before stay, marked as such.
    if (!missing_) {
        // The first look that finds the folder fixes the period, so later looks never narrow it to
        // today again.
        periodChosen_ = true;
        summary_ = std::move(read);
        readAt_ = lookedAt_;
    }
    firstLook_ = false;
    return true;
}

// True on the first look, when the cache saw a change, when the folder went missing or came back,
// or when the figures show another moment.
bool SummarySession::changedSince(const figures::Summary &read) const {
    return firstLook_ || !lastWasLook_ || cache_.lastLookChanged() || read.folderMissing != missing_ ||
           !summary_.showsTheSameMomentAs(read);
}

// While the folder is missing, the new period is only stored; the figures shown stay until a look
// finds the folder.
void SummarySession::setPeriod(PeriodKind period, std::optional<sys_days> from, std::optional<sys_days> to,
                               figures::LocalMoment now) {
    now_ = now;
    period_ = periodOf(period, from, to);
    periodChosen_ = true;
    if (missing_) return;
    summary_ = summarise();
}

// Every summary carries the hand-in results, which stay empty until zipsEnd has run.
figures::Summary SummarySession::summarise() {
    figures::Summary summary = cache_.summarise(options());
    summary.handIns = handIns_;
    return summary;
}

// Clearing checks_ keeps zipCheck from using numbers of an earlier batch.
void SummarySession::zipsBegin(const std::string &className) {
    batch_.begin(className);
    checks_.clear();
}

std::size_t SummarySession::zipAdd(const std::string &zipName,
                                   const std::vector<figures::HandInBatch::Entry> &entries) {
    const std::size_t zip = batch_.add(zipName, entries);
    // The batch's name is known as its zips come: the page's title and the CSV's name.
    name_ = batch_.name();
    return zip;
}

void SummarySession::zipRefuse(const std::string &zipName, const std::string &reason, bool cut) {
    batch_.refuse(zipName, reasonOf(reason), cut);
    name_ = batch_.name();
}

// Kept so that zipCheck indexes the same list the page numbered; call this before any zipCheck.
const std::vector<figures::HandInBatch::Check> &SummarySession::zipChecks() {
    checks_ = batch_.checks();
    return checks_;
}

// Reads 1 << 14 = 16384 bytes at a time until read returns 0. A negative result marks the digest
// failed, and a check number outside checks_ throws from at().
void SummarySession::zipCheck(std::size_t check, rules::ByteSource &bytes) {
    figures::ContentDigest digest(checks_.at(check).marks);
    char buffer[1 << 14];
    std::ptrdiff_t n = 0;
    while ((n = bytes.read(buffer, sizeof buffer)) > 0)
        digest.add(std::string_view(buffer, static_cast<std::size_t>(n)));
    if (n < 0) digest.fail();
    batch_.check(checks_[check].version, std::move(digest));
}

// Each standing version goes through found, so only new or changed entries are queued and
// returned, into pending_ like files.
std::vector<SummarySession::ZipRead> SummarySession::zipsToRead() {
    std::vector<ZipRead> toRead;
    for (const figures::HandInBatch::Version &v : batch_.standing())
        if (found(v.path, v.size, v.changedAt, v.modified) == 1) toRead.push_back({v.zip, v.entry, v.path});
    return toRead;
}

void SummarySession::zipRead(const ZipRead &entry, rules::ByteSource &bytes) {
    const auto file = pending_.find(entry.path);
    if (file == pending_.end()) return;
    auto parsed = std::make_shared<const figures::ParsedRecordFile>(
        figures::RecordFileParser::parse(cache_.sourceOf(file->second), bytes));
    // An entry that could not be read is charged to its zip in the batch, not to the cache.
    if (parsed->readFailed)
        batch_.failed(entry.zip, entry.entry, reasonOf("ZipEntryError"));
    else
        cache_.read(file->second, std::move(parsed));
    pending_.erase(file);
}

// Files the batch could not read become the cache's unread files, and the hand-in results are
// copied for summarise.
void SummarySession::zipsEnd() {
    for (figures::UnreadFile &file : batch_.unread()) cache_.unread(std::move(file));
    handIns_ = batch_.handIns();
}

std::string SummarySession::status(bool &warn) const {
    figures::SummaryTexts::Look look;
    look.folder = name_;
    look.readAt = readAt_ < 0 ? std::string() : figures::SummaryTexts::timeOfDay(readAt_);
    look.lookedAt = !following_ || lookedAt_ < 0 ? std::string() : figures::SummaryTexts::timeOfDay(lookedAt_);
    look.missing = missing_;
    return figures::SummaryTexts::folderStatus(summary_, look, warn);
}

std::string SummarySession::statusView() const {
    bool warn = false;
    rules::JsonWriter json;
    json.beginObject().field("status", status(warn)).field("warn", warn).endObject();
    return json.take();
}

std::string SummarySession::summaryView() const {
    ViewJson::Frame frame;
    frame.sourceName = name_;
    frame.status = status(frame.warn);
    frame.following = following_;
    frame.missing = missing_;
    frame.today = now_.day;
    return ViewJson::summary(summary_, frame);
}

std::string SummarySession::csv() const { return figures::SummaryCsvWriter::write(summary_); }

// For example, a name_ of "3A" gives "3A_まとめ.csv".
std::string SummarySession::csvFileName() const { return name_ + "_まとめ.csv"; }

// Offset and count are clamped to the sets. With 10 sets, offset 8 and count 5, the result is
// offset 8 and count 2. For an unknown pupil it returns false and leaves no reading, so pupilView
// gives "null".
bool SummarySession::pupilStart(const std::string &className, const std::string &name, std::size_t offset,
                                std::size_t count) {
    pupil_.reset();
    const figures::PupilSummary *pupil = summary_.findPupil(className, name);
    if (!pupil) return false;
    pupil_.emplace();
    pupil_->pupil = *pupil;
    pupil_->offset = std::min(offset, pupil->sets().size());
    pupil_->count = std::min(count, pupil->sets().size() - pupil_->offset);
    pupil_->page.resize(pupil_->count);
    pupil_->first = 0;
    pupilBunch();
    return true;
}

// Maps each file of the bunch to the line numbers of its sets, and clears what the previous bunch
// read.
void SummarySession::pupilBunch() {
    PupilReading &r = *pupil_;
    r.starts.clear();
    r.read.clear();
    const std::vector<figures::SetOverview> &sets = r.pupil.sets();
    const std::size_t last = std::min(sets.size(), r.first + kSetsAtOnce);
    // Each file once, for all the bunch's sets in it.
    for (std::size_t i = r.first; i < last; ++i) r.starts[sets[i].sourcePath()].insert(sets[i].lineNumber);
}

std::vector<std::string> SummarySession::pupilFiles() const {
    std::vector<std::string> files;
    if (pupil_)
        for (const auto &[path, lines] : pupil_->starts) files.push_back(path);
    return files;
}

// Ignored with no pupil or for a path outside this bunch; a second read of the same path replaces
// the first.
void SummarySession::pupilRead(const std::string &path, rules::ByteSource &bytes) {
    if (!pupil_) return;
    const auto lines = pupil_->starts.find(path);
    if (lines == pupil_->starts.end()) return;
    pupil_->read[path] = figures::SetDetailReader::read(bytes, lines->second);
}

// Each path is listed once, however often it fails.
void SummarySession::pupilUnread(const std::string &path) {
    if (pupil_ && std::find(pupil_->unread.begin(), pupil_->unread.end(), path) == pupil_->unread.end())
        pupil_->unread.push_back(path);
}

bool SummarySession::pupilNext() {
    if (!pupil_) return false;
    PupilReading &r = *pupil_;
    const std::vector<figures::SetOverview> &sets = r.pupil.sets();
    const std::size_t last = std::min(sets.size(), r.first + kSetsAtOnce);
    // Newest first, as the digest keeps its newest examples.
    for (std::size_t i = r.first; i < last; ++i) {
        // A set whose file or line was not read is skipped, so its place on the page stays an
        // empty detail.
        const auto file = r.read.find(sets[i].sourcePath());
        if (file == r.read.end()) continue;
        const auto detail = file->second.find(sets[i].lineNumber);
        if (detail == file->second.end()) continue;
        r.digest.add(sets[i].date, detail->second);
        if (i >= r.offset && i < r.offset + r.count) r.page[i - r.offset] = detail->second;
    }
    r.first = last;
    // After the last bunch the file maps are emptied; page, digest and unread remain for
    // pupilView.
    if (r.first >= sets.size()) {
        r.starts.clear();
        r.read.clear();
        return false;
    }
    pupilBunch();
    return true;
}

std::string SummarySession::pupilView() const {
    if (!pupil_) return "null";
    return ViewJson::pupil(
        {pupil_->pupil, summary_.period, pupil_->offset, pupil_->page, pupil_->digest, pupil_->unread});
}

} // namespace mirutana::summaryweb
