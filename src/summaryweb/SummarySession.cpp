#include "summaryweb/SummarySession.h"

#include "figures/FigureColumns.h"
#include "figures/FigureText.h"
#include "figures/ProgressBands.h"
#include "figures/RecordFileParser.h"
#include "figures/SetDetailReader.h"
#include "figures/SetTexts.h"
#include "figures/SummaryCalculator.h"
#include "figures/SummaryCsvWriter.h"
#include "figures/SummaryTexts.h"
#include "rules/Utf8.h"
#include "rules/Windows31J.h"
#include "summaryweb/JsonWriter.h"

#include <algorithm>
#include <cstdio>

namespace mirutana::summary {
namespace {

using std::chrono::sys_days;

std::string isoDate(sys_days day) {
    const std::chrono::year_month_day ymd{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return text;
}

void dateOrNull(JsonWriter &json, std::string_view key, const std::optional<sys_days> &day) {
    json.key(key);
    if (day)
        json.value(isoDate(*day));
    else
        json.null();
}

void levelRow(JsonWriter &json, int level, const LevelFigures &f) {
    json.beginObject().field("level", level).field("label", FigureText::level(level));
    json.key("cells").beginArray();
    for (const FigureColumn &column : FigureColumns::all()) json.value(column.text(f));
    json.endArray().key("values").beginArray();
    for (const FigureColumn &column : FigureColumns::all()) json.value(column.value(f));
    json.endArray().field("struggling", SummaryCalculator::struggles(f)).endObject();
}

// The levels worked, then all levels last, as a pupil's table shows them.
void levelRows(JsonWriter &json, const std::array<LevelFigures, PupilSummary::kLevels + 1> &levels) {
    json.key("levels").beginArray();
    for (int level = 1; level <= PupilSummary::kLevels + 1; ++level) {
        const int shown = level > PupilSummary::kLevels ? 0 : level;
        const LevelFigures &f = levels[static_cast<std::size_t>(shown)];
        if (f.practiced()) levelRow(json, shown, f);
    }
    json.endArray();
}

void levelBars(JsonWriter &json, const std::array<LevelFigures, PupilSummary::kLevels + 1> &levels) {
    json.key("levelBars").beginArray();
    for (int level = 1; level <= PupilSummary::kLevels; ++level) {
        const LevelFigures &f = levels[static_cast<std::size_t>(level)];
        if (f.problems == 0) continue;
        json.beginObject()
            .field("level", level)
            .field("label", std::to_string(level))
            .field("problems", f.problems)
            .field("firstTry", f.firstTry)
            .field("later", f.later)
            .field("wrongThrice", f.wrongThrice)
            .endObject();
    }
    json.endArray();
}

void classView(JsonWriter &json, const Summary &summary, const std::string &name, const std::string &title,
               const std::vector<std::size_t> &classes) {
    std::vector<std::size_t> pupils;
    std::array<LevelFigures, PupilSummary::kLevels + 1> levels{};
    for (std::size_t c : classes) {
        const ClassSummary &group = summary.classes[c];
        pupils.insert(pupils.end(), group.pupils.begin(), group.pupils.end());
        if (classes.size() == 1)
            for (std::size_t l = 0; l < levels.size(); ++l) levels[l] = group.levels[l].figures;
        else
            for (std::size_t l = 0; l < levels.size(); ++l) levels[l].addCounts(group.levels[l].figures);
    }
    int working = 0;
    for (std::size_t p : pupils) working += summary.pupils[p].workingNow() ? 1 : 0;
    json.beginObject().field("name", name).field("title", title);
    json.key("pupils").beginArray();
    for (std::size_t p : pupils) json.value(p);
    json.endArray();
    json.field("firstTryShare", SummaryTexts::share(levels[0].firstTry, levels[0].problems))
        .field("working", working)
        .field("workingText", SummaryTexts::pupilsWorking(working))
        .field("keyFigures", SummaryTexts::keyFigures(levels[0]));
    levelRows(json, levels);
    json.key("struggle").beginArray();
    for (const SummaryTexts::StruggleLine &line : SummaryTexts::struggleLines(summary, classes)) {
        const ClassLevel &l = line.figures();
        const LevelFigures &f = l.figures;
        json.beginObject()
            .field("className", line.group->name)
            .field("level", line.level)
            .field("levelLabel", FigureText::level(line.level))
            .field("pupils", l.pupils)
            .field("struggling", l.struggling)
            .field("strugglingShare", l.strugglingShare())
            .field("problems", f.problems)
            .field("firstTryShare", SummaryTexts::share(f.firstTry, f.problems))
            .field("wrongThriceShare", SummaryTexts::share(f.wrongThrice, f.problems))
            .field("medianSeconds", FigureText::seconds(f.medianSeconds))
            .field("decimalPointErrors", f.decimalPointErrors)
            .field("pupilsText", SummaryTexts::pupilCount(l.pupils))
            .field("strugglingText", SummaryTexts::pupilCount(l.struggling))
            .field("namesText", SummaryTexts::strugglingNames(l));
        json.key("names").beginArray();
        for (const std::string &n : l.strugglingPupils) json.value(n);
        json.endArray().endObject();
    }
    json.endArray();
    levelBars(json, levels);
    json.key("bands").beginArray();
    for (const ProgressBands::Band &band : ProgressBands::classBands(summary, pupils))
        json.beginObject()
            .field("date", isoDate(band.date))
            .field("label", FigureText::shortDate(band.date))
            .field("low", band.low)
            .field("median", band.median)
            .field("high", band.high)
            .field("problems", band.problems)
            .endObject();
    json.endArray().endObject();
}

void pupilRow(JsonWriter &json, const PupilSummary &pupil) {
    const LevelFigures &all = pupil.levels[0];
    json.beginObject()
        .field("className", pupil.className)
        .field("name", pupil.name)
        .field("firstTryShare", SummaryTexts::share(all.firstTry, all.problems))
        .field("struggling", SummaryCalculator::struggles(all));
    json.key("working");
    if (pupil.workingNow()) {
        const SetOverview &set = pupil.sets()[static_cast<std::size_t>(pupil.workingSet)];
        json.beginObject()
            .field("level", set.level)
            .field("text", SetTexts::working(set))
            .field("since", SetTexts::workingSince(set))
            .endObject();
    } else {
        json.null();
    }
    std::vector<int> worked;
    for (int level = 1; level <= PupilSummary::kLevels; ++level)
        if (pupil.levels[static_cast<std::size_t>(level)].practiced()) worked.push_back(level);
    json.field("levelRuns", FigureText::levelRuns(worked)).field("keyFigures", SummaryTexts::keyFigures(all));
    levelRows(json, pupil.levels);
    json.field("sets", pupil.sets().size());
    levelBars(json, pupil.levels);
    json.key("line").beginArray();
    for (const ProgressBands::Point &point : ProgressBands::pupilLine(pupil.days))
        json.beginObject()
            .field("date", isoDate(point.date))
            .field("label", FigureText::shortDate(point.date))
            .field("share", point.share)
            .field("problems", point.problems)
            .endObject();
    json.endArray().endObject();
}

bool endsWithZip(const std::string &name) {
    if (name.size() < 4) return false;
    std::string end = name.substr(name.size() - 4);
    for (char &c : end)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return end == ".zip";
}

} // namespace

SummarySession::SourceKind SummarySession::sourceKind(const std::string &kind) {
    if (kind == "directory") return SourceKind::Directory;
    if (kind == "private") return SourceKind::Device;
    if (kind == "zip") return SourceKind::Zip;
    if (kind == "deviceZip") return SourceKind::DeviceZip;
    return SourceKind::Files;
}

SummarySession::PeriodKind SummarySession::periodKind(const std::string &kind) {
    if (kind == "today") return PeriodKind::Today;
    if (kind == "week") return PeriodKind::Week;
    if (kind == "range") return PeriodKind::Range;
    return PeriodKind::All;
}

std::string SummarySession::reasonOf(const std::string &errorName) {
    if (errorName == "NotFoundError") return "読んでいる間になくなりました";
    if (errorName == "NotAllowedError" || errorName == "SecurityError") return "読む権限がありません";
    if (errorName == "NotReadableError")
        return "読めませんでした（ほかで書きかえられたか、記録のある場所に届きません）";
    if (errorName == "TypeMismatchError") return "ふつうのファイルではありません";
    if (errorName == "ZipEntryError") return "zip の中のこのファイルは、こわれているか、開けない形です";
    if (errorName == "ZipError") return "zip として読めませんでした（こわれているか、zip ではありません）";
    return "読めませんでした";
}

std::string SummarySession::zipName(const std::string &name) {
    const auto characters = Utf8::decode(name);
    if (!characters) return name;
    std::string bytes;
    for (const char32_t c : *characters) {
        if (c > 0xFF) return name;
        bytes += static_cast<char>(static_cast<unsigned char>(c));
    }
    if (Utf8::decode(bytes)) return bytes;
    return Windows31J::decode(bytes);
}

void SummarySession::open(SourceKind kind, const std::string &name, PeriodKind period, std::optional<sys_days> from,
                          std::optional<sys_days> to, bool chooseToday, LocalMoment now) {
    now_ = now;
    switch (kind) {
    case SourceKind::Zip:
    case SourceKind::DeviceZip:
        // Unpacked, a zip is a folder of its name without ".zip".
        name_ = endsWithZip(name) ? name.substr(0, name.size() - 4) : name;
        break;
    case SourceKind::Device:
        name_ = "この端末の記録";
        break;
    default:
        name_ = name.empty() ? "えらんだファイル" : name;
    }
    // The device's own storage keeps its record and copy files in folders
    // of their own, which are no classes.
    classesBySubfolder_ = kind != SourceKind::Device && kind != SourceKind::DeviceZip;
    following_ = kind == SourceKind::Directory || kind == SourceKind::Device;
    pending_.clear();
    summary_ = Summary{};
    missing_ = false;
    firstLook_ = true;
    readAt_ = lookedAt_ = -1;
    period_ = chooseToday ? SummaryPeriod::all() : periodOf(period, from, to);
    periodChosen_ = !chooseToday;
    pupil_.reset();
    // A source opened anew is read anew: a zip or a drop of the same name may hold other files.
    cache_ = RecordFolderCache{};
}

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

bool SummarySession::isDeviceExport(const std::vector<std::string> &paths) {
    if (paths.empty()) return false;
    for (const std::string &path : paths)
        if (!path.starts_with("records/") && !path.starts_with("copies/")) return false;
    return true;
}

SummaryPeriod SummarySession::periodOf(PeriodKind kind, std::optional<sys_days> from,
                                       std::optional<sys_days> to) const {
    switch (kind) {
    case PeriodKind::Today:
        return SummaryPeriod::day(now_.day);
    case PeriodKind::Week:
        return SummaryPeriod::week(now_.day);
    case PeriodKind::All:
        return SummaryPeriod::all();
    case PeriodKind::Range:
        if (from && to) return SummaryPeriod::between(*from, *to);
        return SummaryPeriod{from, to};
    }
    return SummaryPeriod::all();
}

SummaryOptions SummarySession::options() const { return {period_, now_}; }

void SummarySession::beginLook(LocalMoment now) {
    // "Today" and "this week" chosen before midnight stay those days, as the desktop's.
    now_ = now;
    pending_.clear();
    cache_.begin(name_, name_, classesBySubfolder_);
}

int SummarySession::found(const std::string &path, long long size, long long changedAt, LocalMoment modified) {
    if (RecordFolderCache::kindOf(path) == RecordFolderCache::FileKind::Other) return -1;
    RecordFolderCache::Found file{path, size, changedAt, modified};
    if (!cache_.found(file)) return 0;
    pending_.insert_or_assign(path, std::move(file));
    return 1;
}

void SummarySession::read(const std::string &path, ByteSource &bytes) {
    const auto file = pending_.find(path);
    if (file == pending_.end()) return;
    cache_.read(file->second, std::make_shared<const ParsedRecordFile>(
                                  RecordFileParser::parse(cache_.sourceOf(file->second), bytes)));
    pending_.erase(file);
}

void SummarySession::unread(const std::string &path, const std::string &reason) {
    pending_.erase(path);
    cache_.unread({path, reason});
}

bool SummarySession::endLook(bool folderMissing) {
    // Files listed but neither read nor named: named, never passed over.
    for (const auto &[path, file] : pending_) cache_.unread({path, "読めませんでした"});
    pending_.clear();
    if (folderMissing)
        cache_.endMissing();
    else
        cache_.end();
    Summary read = cache_.summarise(options());
    // A lesson under way: the view opens on today's sets.
    if (!periodChosen_ && read.newestDay == now_.day && !read.folderMissing) {
        period_ = SummaryPeriod::day(now_.day);
        read = cache_.summarise(options());
    }
    lastWasLook_ = true;
    lookedAt_ = now_.seconds;
    if (!changedSince(read)) return false;
    missing_ = read.folderMissing;
    // A folder gone: the figures read before stay, marked as such.
    if (!missing_) {
        periodChosen_ = true;
        summary_ = std::move(read);
        readAt_ = lookedAt_;
    }
    firstLook_ = false;
    return true;
}

bool SummarySession::changedSince(const Summary &read) const {
    if (firstLook_ || !lastWasLook_ || cache_.lastLookChanged() || read.folderMissing != missing_ ||
        !(read.period == summary_.period))
        return true;
    // Time passing changes who is working now.
    if (read.pupils.size() != summary_.pupils.size()) return true;
    for (std::size_t i = 0; i < read.pupils.size(); ++i)
        if (read.pupils[i].workingSet != summary_.pupils[i].workingSet) return true;
    return false;
}

void SummarySession::setPeriod(PeriodKind period, std::optional<sys_days> from, std::optional<sys_days> to,
                               LocalMoment now) {
    now_ = now;
    period_ = periodOf(period, from, to);
    periodChosen_ = true;
    if (missing_) return;
    summary_ = cache_.summarise(options());
}

std::string SummarySession::status(bool &warn) const {
    SummaryTexts::Look look;
    look.folder = name_;
    look.readAt = readAt_ < 0 ? std::string() : SummaryTexts::timeOfDay(readAt_);
    look.lookedAt = !following_ || lookedAt_ < 0 ? std::string() : SummaryTexts::timeOfDay(lookedAt_);
    look.missing = missing_;
    return SummaryTexts::folderStatus(summary_, look, warn);
}

std::string SummarySession::statusView() const {
    bool warn = false;
    JsonWriter json;
    json.beginObject().field("status", status(warn)).field("warn", warn).endObject();
    return json.take();
}

std::string SummarySession::summaryView() const {
    const Summary &s = summary_;
    JsonWriter json;
    json.beginObject().field("sourceName", name_);
    bool warn = false;
    json.field("status", status(warn)).field("warn", warn);
    json.field("following", following_);
    json.key("period").beginObject().field("label", FigureText::period(s.period));
    dateOrNull(json, "from", s.period.from);
    dateOrNull(json, "to", s.period.to);
    const char *choice = s.period.isAll()                            ? "all"
                         : s.period == SummaryPeriod::day(now_.day)  ? "today"
                         : s.period == SummaryPeriod::week(now_.day) ? "week"
                                                                     : "range";
    json.field("choice", choice).endObject();
    json.field("today", isoDate(now_.day));
    dateOrNull(json, "newestDay", s.newestDay);
    const bool complete = s.complete() && !missing_;
    json.field("complete", complete)
        .field("partNote", complete ? std::string() : std::string("読めなかったものを除いた、一部のまとめです"))
        .field("recordFiles", s.recordFiles)
        .field("copyFiles", s.copyFiles)
        .field("sets", s.sets)
        .field("duplicateSets", s.duplicateSets)
        .field("linesOutsideSets", s.linesOutsideSets)
        .field("unreadableLines", s.unreadableLines)
        .field("struggleNote", SummaryTexts::struggleNote())
        .field("formNote", SummaryTexts::formNote());
    json.key("columns").beginArray();
    for (const FigureColumn &column : FigureColumns::all())
        json.beginObject()
            .field("caption", column.caption)
            .field("tip", column.tip)
            .field("firstTryShare", column.firstTryShare)
            .field("width", column.width)
            .endObject();
    json.endArray();
    std::vector<std::size_t> every(s.classes.size());
    for (std::size_t c = 0; c < every.size(); ++c) every[c] = c;
    json.key("everyone");
    classView(json, s, "", SummaryTexts::everyoneTitle(s.pupils.size()), every);
    json.key("classes").beginArray();
    for (std::size_t c = 0; c < s.classes.size(); ++c)
        classView(json, s, s.classes[c].name, SummaryTexts::classTitle(s.classes[c].name, s.classes[c].pupils.size()),
                  {c});
    json.endArray();
    json.key("pupils").beginArray();
    for (const PupilSummary &pupil : s.pupils) pupilRow(json, pupil);
    json.endArray();
    json.key("unreadFiles").beginArray();
    for (const UnreadFile &file : s.unreadFiles)
        json.beginObject().field("path", file.path).field("reason", file.reason).endObject();
    json.endArray();
    json.key("unreadable").beginArray();
    for (const UnreadableLine &line : s.unreadable)
        json.beginObject().field("path", line.path).field("line", line.lineNumber).field("text", line.text).endObject();
    json.endArray();
    json.endObject();
    return json.take();
}

std::string SummarySession::csv() const { return SummaryCsvWriter::write(summary_); }

std::string SummarySession::csvFileName() const { return name_ + "_まとめ.csv"; }

bool SummarySession::pupilStart(const std::string &className, const std::string &name, std::size_t offset,
                                std::size_t count) {
    pupil_.reset();
    const PupilSummary *pupil = summary_.findPupil(className, name);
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

void SummarySession::pupilBunch() {
    PupilReading &r = *pupil_;
    r.starts.clear();
    r.read.clear();
    const std::vector<SetOverview> &sets = r.pupil.sets();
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

void SummarySession::pupilRead(const std::string &path, ByteSource &bytes) {
    if (!pupil_) return;
    const auto lines = pupil_->starts.find(path);
    if (lines == pupil_->starts.end()) return;
    pupil_->read[path] = SetDetailReader::read(bytes, lines->second);
}

void SummarySession::pupilUnread(const std::string &path) {
    if (pupil_ && std::find(pupil_->unread.begin(), pupil_->unread.end(), path) == pupil_->unread.end())
        pupil_->unread.push_back(path);
}

bool SummarySession::pupilNext() {
    if (!pupil_) return false;
    PupilReading &r = *pupil_;
    const std::vector<SetOverview> &sets = r.pupil.sets();
    const std::size_t last = std::min(sets.size(), r.first + kSetsAtOnce);
    // Newest first, as the digest keeps its newest examples.
    for (std::size_t i = r.first; i < last; ++i) {
        const auto file = r.read.find(sets[i].sourcePath());
        if (file == r.read.end()) continue;
        const auto detail = file->second.find(sets[i].lineNumber);
        if (detail == file->second.end()) continue;
        r.digest.add(sets[i].date, detail->second);
        if (i >= r.offset && i < r.offset + r.count) r.page[i - r.offset] = detail->second;
    }
    r.first = last;
    if (r.first >= sets.size()) {
        r.starts.clear();
        r.read.clear();
        return false;
    }
    pupilBunch();
    return true;
}

std::string SummarySession::pupilView() const {
    JsonWriter json;
    if (!pupil_) return "null";
    const PupilReading &r = *pupil_;
    const PupilSummary &pupil = r.pupil;
    json.beginObject()
        .field("className", pupil.className)
        .field("name", pupil.name)
        .field("total", pupil.sets().size())
        .field("offset", r.offset);
    json.key("sets").beginArray();
    for (std::size_t i = 0; i < r.count; ++i) {
        const std::size_t index = r.offset + i;
        const SetOverview &set = pupil.sets()[index];
        const bool working = static_cast<int>(index) == pupil.workingSet;
        json.beginObject()
            .field("date", isoDate(set.date))
            .field("dateText", FigureText::shortDate(set.date))
            .field("start", SetTexts::clock(set.startSeconds))
            .field("level", set.level)
            .field("levelLabel", FigureText::level(set.level))
            .field("result", SetTexts::result(working, set.finished))
            .field("marks", SetTexts::marks(set))
            .field("working", working)
            .field("finished", set.finished)
            .field("source", set.sourcePath())
            .field("fromCopy", set.fromCopy);
        json.key("problems").beginArray();
        const SetDetail &detail = r.page[i];
        for (const ProblemDetail &problem : detail.problems) {
            json.beginObject()
                .field("problem", problem.problem)
                .field("rightAnswer", problem.rightAnswer)
                .field("outcome", SetTexts::outcome(problem.outcome))
                .field("seconds", problem.seconds);
            json.key("attempts").beginArray();
            for (const AttemptDetail &attempt : problem.attempts)
                json.beginObject()
                    .field("typed", attempt.typed)
                    .field("right", attempt.right)
                    .field("seconds", attempt.seconds)
                    .field("mistake", attempt.right ? "" : MistakeDigest::caption(attempt.mistake))
                    .endObject();
            json.endArray().endObject();
        }
        json.endArray().endObject();
    }
    json.endArray();
    json.key("mistakes").beginObject();
    json.field("title", SummaryTexts::mistakesTitle(pupil.name, summary_.period))
        .field("total", r.digest.total())
        .field("note", r.digest.total() == 0 ? SummaryTexts::noMistakes() : std::string());
    json.key("groups").beginArray();
    for (const MistakeDigest::Group &group : r.digest.groups()) {
        json.beginObject()
            .field("caption", MistakeDigest::caption(group.kind))
            .field("count", group.count)
            .field("countText", SummaryTexts::times(group.count));
        json.key("examples").beginArray();
        for (const MistakeDigest::Example &e : group.examples)
            json.beginObject()
                .field("date", isoDate(e.date))
                .field("dateText", FigureText::shortDate(e.date))
                .field("problem", e.problem)
                .field("rightAnswer", e.rightAnswer)
                .field("typed", e.typed)
                .endObject();
        json.endArray().endObject();
    }
    json.endArray();
    json.key("unread").beginArray();
    for (const std::string &file : r.unread) json.value(file);
    json.endArray();
    json.field("unreadNote", r.unread.empty() ? std::string() : SummaryTexts::filesNotReadAgain(r.unread));
    json.endObject().endObject();
    return json.take();
}

} // namespace mirutana::summary
