/*
 * Checks that IncrementalSummaryBuilder, given shared parsed files, gives the same summary a
 * teacher sees as SummaryBuilder::build over every file. It also checks, through rebuiltLast, how
 * many pupils each build counted again. The files vector is edited between builds: one file
 * replaced, the clock moved on, a copy erased and the period changed. After each edit both
 * builders are compared through the seen() text.
 */
#include "figures/IncrementalSummaryBuilder.h"
#include "figures/RecordFileParser.h"
#include "figures/RecordFixture.h"
#include "figures/SummaryCsvWriter.h"

#include <gtest/gtest.h>

namespace mirutana::figures {
namespace {

using fixture::day;
using fixture::source;

std::shared_ptr<const ParsedRecordFile> parse(const RecordFileSource &s) {
    return std::make_shared<const ParsedRecordFile>(RecordFileParser::parse(s));
}

// Everything the teacher sees of a summary, to compare two.
std::string seen(const Summary &summary) {
    // The CSV alone is not the whole comparison: set counts, the working set, each day's
    // problems/first tries, class medians and struggle counts are appended so a difference in any
    // of them makes the strings differ.
    std::string text = SummaryCsvWriter::write(summary);
    for (const auto &pupil : summary.pupils) {
        text += pupil.name + ":" + std::to_string(pupil.sets().size()) + ":" + std::to_string(pupil.workingSet) + ":";
        for (const auto &day : pupil.days)
            text += std::to_string(day.problems) + "/" + std::to_string(day.firstTry) + " ";
    }
    // Level 0 holds all levels together (さくら's level 0 has 6 problems, her levels 1 and 2 have 5
    // and 1).
    for (const auto &group : summary.classes)
        text += group.name + ":" + std::to_string(group.levels[0].figures.medianSeconds) + ":" +
                std::to_string(group.struggleLevels.size());
    return text + std::to_string(summary.sets) + "/" + std::to_string(summary.duplicateSets) + "/" +
           std::to_string(summary.recordFiles) + "/" + std::to_string(summary.copyFiles);
}

// SummaryBuilder::build takes raw pointers; the shared pointers in files keep the parsed files
// alive for the call.
Summary whole(const std::vector<std::shared_ptr<const ParsedRecordFile>> &files, const SummaryOptions &options) {
    std::vector<const ParsedRecordFile *> pointers;
    for (const auto &file : files) pointers.push_back(file.get());
    return SummaryBuilder::build(pointers, options);
}

// Counting again only the pupils whose files changed gives what counting
// everything gives, through changes, removals and a new period.
TEST(IncrementalSummaryBuilder, CountsAgainOnlyThePupilsWhoseFilesChanged) {
    std::vector<std::shared_ptr<const ParsedRecordFile>> files{
        parse(source("5年1組/さくら_0615_0905.REC", "5年1組", fixture::sakuraLines(), day(2024, 6, 15))),
        parse(source("5年1組/copy/さくら.dat", "5年1組", fixture::sakuraLines(), day(2024, 6, 15))),
        parse(source("5年1組/たろう_0616_1000.REC", "5年1組",
                     {"ミルタナ 'たろう'", "レベル01,'スタート','10:00:10'", "'0.4 X 3 = ','12',×,5,5'",
                      "'0.4 X 3 = ','1.2',○,9,9'"},
                     day(2024, 6, 16))),
        parse(source("5年2組/けん_0617_0930.REC", "5年2組",
                     {"ミルタナ 'けん'", "レベル02,'スタート','09:30:10'", "'3.6 X 7 = ','25.2',○,12,12'",
                      "レベル01,'メニューへもどる','09:30:30'"},
                     day(2024, 6, 17))),
    };
    IncrementalSummaryBuilder builder;
    // The clock is 16 June 10:01 (10 * 3600 + 60 seconds), about a minute after たろう's answers, so
    // he counts as working now.
    SummaryOptions options{SummaryPeriod::all(), LocalMoment{day(2024, 6, 16), 10 * 3600 + 60}};
    EXPECT_EQ(seen(builder.build(files, options)), seen(whole(files, options)));
    // Three pupils: さくら (her record file and her copy), たろう and けん.
    EXPECT_EQ(builder.rebuiltLast(), 3);

    // たろう goes on: his file is read anew.
    files[2] = parse(source("5年1組/たろう_0616_1000.REC", "5年1組",
                            {"ミルタナ 'たろう'", "レベル01,'スタート','10:00:10'", "'0.4 X 3 = ','12',×,5,5'",
                             "'0.4 X 3 = ','1.2',○,9,9'", "'0.7 X 4 = ','2.8',○,15,6'"},
                            day(2024, 6, 16)));
    EXPECT_EQ(seen(builder.build(files, options)), seen(whole(files, options)));
    // Only たろう's file was replaced, so only he is counted again.
    EXPECT_EQ(builder.rebuiltLast(), 1);
    // His new answer is close to the clock, so a working set is named.
    EXPECT_NE(builder.build(files, options).findPupil("5年1組", "たろう")->workingSet, -1);

    // Nothing changed, a minute later: no one is counted again, and the
    // pupil working now is told anew.
    options.now->seconds += 20 * 60;
    EXPECT_EQ(seen(builder.build(files, options)), seen(whole(files, options)));
    EXPECT_EQ(builder.rebuiltLast(), 0);
    // Twenty minutes on, the working set is worked out anew without counting anyone again, and now
    // is -1.
    EXPECT_EQ(builder.build(files, options).findPupil("5年1組", "たろう")->workingSet, -1);

    // さくら's copy is removed: her sets stay, counted once.
    files.erase(files.begin() + 1);
    EXPECT_EQ(seen(builder.build(files, options)), seen(whole(files, options)));
    // Erasing the copy counts only さくら again; her record file still holds the same two sets.
    EXPECT_EQ(builder.rebuiltLast(), 1);

    // Another period: all counted again.
    options.period = SummaryPeriod::day(day(2024, 6, 17));
    const Summary one = builder.build(files, options);
    EXPECT_EQ(seen(one), seen(whole(files, options)));
    // A new period makes every pupil count again, and of all the sets only けん's falls on 17 June.
    EXPECT_EQ(builder.rebuiltLast(), 3);
    EXPECT_EQ(one.sets, 1);
}

} // namespace
} // namespace mirutana::figures
