/*
 * Turns a figures::Summary, or one pupil's reread sets, into JSON text using rules::JsonWriter,
 * with one writer per call that is returned by take(). summary() writes the frame and hand-ins,
 * the period, file counts and column captions, then one class view for everyone and one per class,
 * then a row per pupil and the unread files and lines. pupil() writes one pupil's sets from an
 * offset, their mistake digest and the files not read again. The helpers in the unnamed namespace
 * write a key or an array element into whatever object or array the caller has open, and they
 * leave it balanced as they found it.
 */
#include "summaryweb/ViewJson.h"

#include "figures/FigureColumns.h"
#include "figures/FigureText.h"
#include "figures/ProgressBands.h"
#include "figures/SetTexts.h"
#include "figures/SummaryCalculator.h"
#include "figures/SummaryTexts.h"
#include "rules/JsonWriter.h"

#include <cstdio>

namespace mirutana::summaryweb {
namespace {

using std::chrono::sys_days;

// Formats a day as zero-padded year-month-day, so the day 15 June 2026 gives 2026-06-15. snprintf
// truncates rather than overflows, and any chrono year fits the 16 bytes with room to spare.
std::string isoDateOf(sys_days day) {
    const std::chrono::year_month_day ymd{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return text;
}

// The key is written in both cases, so a missing day shows up as an explicit null and the key is
// never absent.
void dateOrNull(rules::JsonWriter &json, std::string_view key, const std::optional<sys_days> &day) {
    json.key(key);
    if (day)
        json.value(isoDateOf(*day));
    else
        json.null();
}

// Writes one table row for a level. cells holds the display texts of the FigureColumns::all()
// columns, and values holds their raw numbers in the same order, so cells[i] and values[i] always
// describe the same column.
void levelRow(rules::JsonWriter &json, int level, const figures::LevelFigures &f) {
    json.beginObject().field("level", level).field("label", figures::FigureText::level(level));
    json.key("cells").beginArray();
    for (const figures::FigureColumn &column : figures::FigureColumns::all()) json.value(column.text(f));
    json.endArray().key("values").beginArray();
    for (const figures::FigureColumn &column : figures::FigureColumns::all()) json.value(column.value(f));
    json.endArray().field("struggling", figures::SummaryCalculator::struggles(f)).endObject();
}

// The levels worked, then all levels last, as a pupil's table shows them.
void levelRows(rules::JsonWriter &json,
               const std::array<figures::LevelFigures, figures::PupilSummary::kLevels + 1> &levels) {
    json.key("levels").beginArray();
    // Index 0 holds the figures of all levels together. Running one step past kLevels and mapping
    // that last step to 0 writes levels 1 to kLevels first and the total last; with kLevels of 3,
    // for instance, the order is 1, 2, 3, 0.
    for (int level = 1; level <= figures::PupilSummary::kLevels + 1; ++level) {
        const int shown = level > figures::PupilSummary::kLevels ? 0 : level;
        const figures::LevelFigures &f = levels[static_cast<std::size_t>(shown)];
        // Levels never practiced are left out. If nothing was practiced, the array is empty, total
        // row included.
        if (f.practiced()) levelRow(json, shown, f);
    }
    json.endArray();
}

// Writes one bar for each level from 1 to kLevels that has at least one problem. The total at
// index 0 never gets a bar, and the label is the bare number rather than FigureText's level label.
void levelBars(rules::JsonWriter &json,
               const std::array<figures::LevelFigures, figures::PupilSummary::kLevels + 1> &levels) {
    json.key("levelBars").beginArray();
    for (int level = 1; level <= figures::PupilSummary::kLevels; ++level) {
        const figures::LevelFigures &f = levels[static_cast<std::size_t>(level)];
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

// Writes one class view for the given class indices. Their pupils are gathered in class order, and
// their level figures are combined for the key figures, table rows, struggle lines, bars and
// progress bands.
void classView(rules::JsonWriter &json, const figures::Summary &summary, const std::string &name,
               const std::string &title, const std::vector<std::size_t> &classes) {
    std::vector<std::size_t> pupils;
    std::array<figures::LevelFigures, figures::PupilSummary::kLevels + 1> levels{};
    for (std::size_t c : classes) {
        const figures::ClassSummary &group = summary.classes[c];
        pupils.insert(pupils.end(), group.pupils.begin(), group.pupils.end());
        // With a single class, its figures are copied as they stand. With several, each class's
        // figures are added through addCounts into the value-initialized array, so the combined
        // view holds only what addCounts merges. An empty list leaves no pupils and default
        // figures.
        if (classes.size() == 1)
            for (std::size_t l = 0; l < levels.size(); ++l) levels[l] = group.levels[l].figures;
        else
            for (std::size_t l = 0; l < levels.size(); ++l) levels[l].addCounts(group.levels[l].figures);
    }
    int working = 0;
    // Counts the gathered pupils whose workingNow() is true; the count feeds both the number and
    // the text.
    for (std::size_t p : pupils) working += summary.pupils[p].workingNow() ? 1 : 0;
    json.beginObject().field("name", name).field("title", title);
    json.key("pupils").beginArray();
    // Pupils are written as indices into summary.pupils, which is the order of the top-level
    // pupils array that summary() writes.
    for (std::size_t p : pupils) json.value(p);
    json.endArray();
    // These key figures come from index 0, the all-levels total of the classes gathered above.
    json.field("firstTryShare", figures::SummaryTexts::share(levels[0].firstTry, levels[0].problems))
        .field("working", working)
        .field("workingText", figures::SummaryTexts::pupilsWorking(working))
        .field("keyFigures", figures::SummaryTexts::keyFigures(levels[0]));
    levelRows(json, levels);
    json.key("struggle").beginArray();
    // Writes one entry per struggle line that SummaryTexts picks for these classes, with each
    // line's class name and level alongside its figures.
    for (const figures::SummaryTexts::StruggleLine &line : figures::SummaryTexts::struggleLines(summary, classes)) {
        const figures::ClassLevel &l = line.figures();
        const figures::LevelFigures &f = l.figures;
        json.beginObject()
            .field("className", line.group->name)
            .field("level", line.level)
            .field("levelLabel", figures::FigureText::level(line.level))
            .field("pupils", l.pupils)
            .field("struggling", l.struggling)
            .field("strugglingShare", l.strugglingShare())
            .field("problems", f.problems)
            .field("firstTryShare", figures::SummaryTexts::share(f.firstTry, f.problems))
            .field("wrongThriceShare", figures::SummaryTexts::share(f.wrongThrice, f.problems))
            .field("medianSeconds", figures::FigureText::seconds(f.medianSeconds))
            .field("decimalPointErrors", f.decimalPointErrors)
            .field("pupilsText", figures::SummaryTexts::pupilCount(l.pupils))
            .field("strugglingText", figures::SummaryTexts::pupilCount(l.struggling))
            .field("namesText", figures::SummaryTexts::strugglingNames(l));
        json.key("names").beginArray();
        for (const std::string &n : l.strugglingPupils) json.value(n);
        json.endArray();
        // The figures again, for sorting: −1 where a share has no problems.
        const auto share = [&f](int n) { return f.problems == 0 ? -1.0 : f.share(n); };
        // The numbers follow the order of the fields above: level, pupils, struggling share,
        // problems, first-try share, wrong-thrice share, median seconds, decimal point errors.
        json.key("values").beginArray();
        json.value(line.level)
            .value(l.pupils)
            .value(l.strugglingShare())
            .value(f.problems)
            .value(share(f.firstTry))
            .value(share(f.wrongThrice))
            .value(f.medianSeconds)
            .value(f.decimalPointErrors);
        json.endArray().endObject();
    }
    json.endArray();
    levelBars(json, levels);
    json.key("bands").beginArray();
    // The bands are taken over exactly the pupils gathered for this view, so the everyone view
    // spans all classes.
    for (const figures::ProgressBands::Band &band : figures::ProgressBands::classBands(summary, pupils))
        json.beginObject()
            .field("date", isoDateOf(band.date))
            .field("label", figures::FigureText::shortDate(band.date))
            .field("low", band.low)
            .field("median", band.median)
            .field("high", band.high)
            .field("problems", band.problems)
            .endObject();
    json.endArray().endObject();
}

// Writes one pupil's summary row: the first-try share and struggling flag from the all-levels
// figures, the current set or null, the levels worked, the table rows, the set count, the bars and
// the daily line.
void pupilRow(rules::JsonWriter &json, const figures::PupilSummary &pupil) {
    const figures::LevelFigures &all = pupil.levels[0];
    json.beginObject()
        .field("className", pupil.className)
        .field("name", pupil.name)
        .field("firstTryShare", figures::SummaryTexts::share(all.firstTry, all.problems))
        .field("struggling", figures::SummaryCalculator::struggles(all));
    json.key("working");
    if (pupil.workingNow()) {
        // workingSet is used as an index into sets() only inside this branch, after workingNow()
        // has said the pupil is working.
        const figures::SetOverview &set = pupil.sets()[static_cast<std::size_t>(pupil.workingSet)];
        json.beginObject()
            .field("level", set.level)
            .field("text", figures::SetTexts::working(set))
            .field("since", figures::SetTexts::workingSince(set))
            .endObject();
    } else {
        json.null();
    }
    std::vector<int> worked;
    // Collects the practiced levels in rising order; levelRuns then writes them as a text of runs.
    for (int level = 1; level <= figures::PupilSummary::kLevels; ++level)
        if (pupil.levels[static_cast<std::size_t>(level)].practiced()) worked.push_back(level);
    json.field("levelRuns", figures::FigureText::levelRuns(worked))
        .field("keyFigures", figures::SummaryTexts::keyFigures(all));
    levelRows(json, pupil.levels);
    json.field("sets", pupil.sets().size())
        .field("setsCaption", figures::SummaryTexts::setsCaption(pupil.sets().size()));
    levelBars(json, pupil.levels);
    json.key("line").beginArray();
    for (const figures::ProgressBands::Point &point : figures::ProgressBands::pupilLine(pupil.days))
        json.beginObject()
            .field("date", isoDateOf(point.date))
            .field("label", figures::FigureText::shortDate(point.date))
            .field("share", point.share)
            .field("problems", point.problems)
            .endObject();
    json.endArray().endObject();
}

} // namespace

// The public name for the same formatting that the helpers use.
std::string ViewJson::isoDate(sys_days day) { return isoDateOf(day); }

// Writes the whole summary view as one object. The frame fields come first, followed by hand-ins,
// period, counts, columns, the everyone view, the class views, the pupils and the unread lists.
std::string ViewJson::summary(const figures::Summary &s, const Frame &frame) {
    rules::JsonWriter json;
    json.beginObject().field("sourceName", frame.sourceName);
    json.field("status", frame.status).field("warn", frame.warn);
    json.field("following", frame.following);
    // Handed-in zips: what they brought, and the class given to those without a class folder.
    json.key("handIns");
    // The hand-ins key is written either way; it is null when the summary has no hand-in record.
    if (s.handIns) {
        json.beginObject()
            .field("zips", s.handIns->zips)
            .field("files", s.handIns->files)
            .field("refused", s.handIns->refused)
            .field("withoutClass", s.handIns->withoutClass)
            .field("className", s.handIns->className);
        json.key("differing").beginArray();
        for (const std::string &path : s.handIns->differing) json.value(path);
        json.endArray().endObject();
    } else {
        json.null();
    }
    json.key("period").beginObject().field("label", figures::FigureText::period(s.period));
    dateOrNull(json, "from", s.period.from);
    dateOrNull(json, "to", s.period.to);
    // The checks run in order, so a period covering everything is reported as all even if it also
    // equals a day or week. A period equal to the day or the week built from frame.today is
    // reported as today or week, and anything else as range.
    const char *choice = s.period.isAll()                                        ? "all"
                         : s.period == figures::SummaryPeriod::day(frame.today)  ? "today"
                         : s.period == figures::SummaryPeriod::week(frame.today) ? "week"
                                                                                 : "range";
    json.field("choice", choice).endObject();
    json.field("today", isoDate(frame.today));
    dateOrNull(json, "newestDay", s.newestDay);
    // The summary counts as complete only when the figures say so and frame.missing is false.
    // Otherwise partNote carries the fixed note; it is an empty string when complete.
    const bool complete = s.complete() && !frame.missing;
    json.field("complete", complete)
        .field("partNote", complete ? std::string() : std::string("読めなかったものを除いた、一部のまとめです"))
        .field("recordFiles", s.recordFiles)
        .field("copyFiles", s.copyFiles)
        .field("sets", s.sets)
        .field("duplicateSets", s.duplicateSets)
        .field("linesOutsideSets", s.linesOutsideSets)
        .field("unreadableLines", s.unreadableLines)
        .field("unreadCaption", figures::SummaryTexts::unreadCaption(s.unreadFiles.size(), s.unreadableLines))
        .field("struggleNote", figures::SummaryTexts::struggleNote())
        .field("formNote", figures::SummaryTexts::formNote());
    // The column captions are written once here. Every levels row's cells and values follow the
    // same order.
    json.key("columns").beginArray();
    for (const figures::FigureColumn &column : figures::FigureColumns::all())
        json.beginObject()
            .field("caption", column.caption)
            .field("tip", column.tip)
            .field("firstTryShare", column.firstTryShare)
            .field("width", column.width)
            .endObject();
    json.endArray();
    // Holds every class index from 0 to n−1, so the everyone view combines all classes; with no
    // classes it is empty.
    std::vector<std::size_t> every(s.classes.size());
    for (std::size_t c = 0; c < every.size(); ++c) every[c] = c;
    json.key("everyone");
    // The everyone view has an empty name.
    classView(json, s, "", figures::SummaryTexts::everyoneTitle(s.pupils.size()), every);
    json.key("classes").beginArray();
    // Each class gets a one-element index list, which takes the copy path in classView instead of
    // addCounts.
    for (std::size_t c = 0; c < s.classes.size(); ++c)
        classView(json, s, s.classes[c].name,
                  figures::SummaryTexts::classTitle(s.classes[c].name, s.classes[c].pupils.size()), {c});
    json.endArray();
    json.key("pupils").beginArray();
    for (const figures::PupilSummary &pupil : s.pupils) pupilRow(json, pupil);
    json.endArray();
    json.key("unreadFiles").beginArray();
    for (const figures::UnreadFile &file : s.unreadFiles)
        json.beginObject().field("path", file.path).field("reason", file.reason).endObject();
    json.endArray();
    json.key("unreadable").beginArray();
    for (const figures::UnreadableLine &line : s.unreadable)
        json.beginObject().field("path", line.path).field("line", line.lineNumber).field("text", line.text).endObject();
    json.endArray();
    json.endObject();
    return json.take();
}

// Writes the pupil page: a header with the total set count and offset, the reread sets with their
// problems and attempts, and a mistakes object.
std::string ViewJson::pupil(const PupilPage &r) {
    rules::JsonWriter json;
    const figures::PupilSummary &pupil = r.pupil;
    json.beginObject()
        .field("className", pupil.className)
        .field("name", pupil.name)
        .field("total", pupil.sets().size())
        .field("offset", r.offset);
    json.key("sets").beginArray();
    for (std::size_t i = 0; i < r.sets.size(); ++i) {
        // r.sets[i] stands for set offset + i; an offset of 20 with three details, for example,
        // gives sets 20, 21 and 22. offset + r.sets.size() must not exceed sets().size(), because
        // the index is used unchecked.
        const std::size_t index = r.offset + i;
        const figures::SetOverview &set = pupil.sets()[index];
        // workingSet is compared as an int. A workingSet that matches none of the shown indices
        // marks no set as working.
        const bool working = static_cast<int>(index) == pupil.workingSet;
        json.beginObject()
            .field("date", isoDate(set.date))
            .field("dateText", figures::FigureText::shortDate(set.date))
            .field("start", figures::SetTexts::clock(set.startSeconds))
            .field("level", set.level)
            .field("levelLabel", figures::FigureText::level(set.level))
            .field("result", figures::SetTexts::result(working, set.finished))
            .field("marks", figures::SetTexts::marks(set))
            .field("working", working)
            .field("finished", set.finished)
            .field("source", set.sourcePath())
            .field("fromCopy", set.fromCopy);
        json.key("problems").beginArray();
        const figures::SetDetail &detail = r.sets[i];
        for (const figures::ProblemDetail &problem : detail.problems) {
            json.beginObject()
                .field("problem", problem.problem)
                .field("rightAnswer", problem.rightAnswer)
                .field("outcome", figures::SetTexts::outcome(problem.outcome))
                .field("seconds", problem.seconds);
            json.key("attempts").beginArray();
            // Each attempt carries a mistake caption only when it was wrong; right attempts get an
            // empty string.
            for (const figures::AttemptDetail &attempt : problem.attempts)
                json.beginObject()
                    .field("typed", attempt.typed)
                    .field("right", attempt.right)
                    .field("seconds", attempt.seconds)
                    .field("mistake", attempt.right ? "" : figures::MistakeDigest::caption(attempt.mistake))
                    .endObject();
            json.endArray().endObject();
        }
        json.endArray().endObject();
    }
    json.endArray();
    // The mistakes object stays open to the end, so groups, unread and unreadNote are all written
    // inside it.
    json.key("mistakes").beginObject();
    json.field("title", figures::SummaryTexts::mistakesTitle(pupil.name, r.period))
        .field("total", r.digest.total())
        .field("caption", figures::SummaryTexts::mistakesCaption(r.digest.total()))
        .field("note", r.digest.total() == 0 ? figures::SummaryTexts::noMistakes() : std::string())
        .field("counted", figures::SummaryTexts::mistakesCounted(pupil.sets().size(), pupil.unlistedSets));
    json.key("groups").beginArray();
    for (const figures::MistakeDigest::Group &group : r.digest.groups()) {
        json.beginObject()
            .field("caption", figures::MistakeDigest::caption(group.kind))
            .field("count", group.count)
            .field("countText", figures::SummaryTexts::times(group.count));
        json.key("examples").beginArray();
        for (const figures::MistakeDigest::Example &e : group.examples)
            json.beginObject()
                .field("date", isoDate(e.date))
                .field("dateText", figures::FigureText::shortDate(e.date))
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
    // unreadNote is empty when every file was read again.
    json.field("unreadNote", r.unread.empty() ? std::string() : figures::SummaryTexts::filesNotReadAgain(r.unread));
    // Closes the mistakes object first, then the page object.
    json.endObject().endObject();
    return json.take();
}

} // namespace mirutana::summaryweb
