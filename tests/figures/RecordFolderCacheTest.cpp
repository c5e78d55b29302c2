/*
 * Tests RecordFolderCache, which names a path's kind and class, and follows a folder across
 * repeated looks. Each look calls begin, then found for every entry, and read with the parsed file
 * when found returns true. It closes with end, or endMissing when the folder is gone, before
 * summarise. The FolderLooks fixture plays the folder as a map of paths to lines and change times.
 * It records which paths the cache asked to read, and lastLookChanged tells whether the look
 * altered the figures.
 */
#include "figures/RecordFolderCache.h"
#include "figures/RecordFileParser.h"
#include "figures/RecordFixture.h"

#include "rules/StringByteSource.h"

#include <gtest/gtest.h>

#include <map>

namespace mirutana::figures {
namespace {

using FileKind = RecordFolderCache::FileKind;

// Only the last path part's extension counts, in any case: .rec is a record file and .dat a copy.
// The class is the first folder in the path, or the folder's own name for files lying directly in
// it.
TEST(RecordFolderCache, TellsRecordAndCopyFilesAndTheirClassByName) {
    const struct {
        const char *path;
        FileKind kind;
        const char *className;
    } cases[] = {
        {"さくら_0615_0905.REC", FileKind::Record, "2024年度"},
        {"5年1組/o'neil_0616_1000.rec", FileKind::Record, "5年1組"},
        {"5年1組/kiroku/さくら.dat", FileKind::Copy, "5年1組"},
        {"5年2組/ゆい.DAT", FileKind::Copy, "5年2組"},
        {"5年2組/たろう_0617_1010.Rec", FileKind::Record, "5年2組"},
        {".rec", FileKind::Record, "2024年度"},
        {"notes.txt", FileKind::Other, "2024年度"},
        {"5年1組.rec/notes", FileKind::Other, "5年1組.rec"},
        {"record", FileKind::Other, "2024年度"},
        {"5年1組/さくら.rec.bak", FileKind::Other, "5年1組"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(RecordFolderCache::kindOf(c.path), c.kind) << c.path;
        EXPECT_EQ(RecordFolderCache::classOf("2024年度", c.path), c.className) << c.path;
    }
}

// A folder looked at again and again: what the cache asks to read, what the
// summary holds, and whether the look changed anything.
class FolderLooks : public ::testing::Test {
protected:
    // changedAt is the file's change time as the cache sees it; failsMidway makes a look read only
    // half its bytes and mark the read as failed.
    struct File {
        std::vector<std::string> lines;
        long long changedAt;
        bool failsMidway = false;
    };
    // A std::map, so each look visits the paths in sorted order.
    std::map<std::string, File> folder;
    RecordFolderCache cache;
    std::vector<std::string> readLast;

    // The entry carries the encoded byte size and changedAt, so appending lines or rewriting the
    // file is what a look can notice.
    RecordFolderCache::Found found(const std::string &path, const File &file) const {
        return {path, static_cast<long long>(fixture::recordBytes(file.lines).size()), file.changedAt,
                LocalMoment{fixture::day(2024, 6, 15), 18 * 3600}};
    }

    // With gone set, the look ends with endMissing and lists no entries, as when the folder itself
    // has vanished.
    Summary look(bool gone = false) {
        readLast.clear();
        cache.begin("/school/2024年度", "2024年度");
        if (gone) {
            cache.endMissing();
            return cache.summarise({});
        }
        for (const auto &[path, file] : folder) {
            const RecordFolderCache::Found entry = found(path, file);
            // False means the cache already holds this file as it is now, so it is neither read
            // nor parsed.
            if (!cache.found(entry)) continue;
            readLast.push_back(path);
            std::string bytes = fixture::recordBytes(file.lines);
            // Halving the bytes cuts the file mid-line; readFailed tells the cache the parse is
            // partial, and the next look asks for it again.
            if (file.failsMidway) bytes.resize(bytes.size() / 2);
            rules::StringByteSource source(bytes);
            ParsedRecordFile parsed = RecordFileParser::parse(cache.sourceOf(entry), source);
            parsed.readFailed = file.failsMidway;
            cache.read(entry, std::make_shared<const ParsedRecordFile>(std::move(parsed)));
        }
        // Files not found during this look leave the figures, as the removal below shows.
        cache.end();
        return cache.summarise({});
    }
};

TEST_F(FolderLooks, ReadsOnlyWhatChangedAndTellsWhetherAnythingDid) {
    folder["5年1組/さくら_0615_0905.REC"] = {fixture::sakuraLines(), 1000};
    folder["5年1組/kiroku/さくら.dat"] = {fixture::sakuraLines(), 1000};
    folder["たろう_0615_1010.REC"] = {
        {"ミルタナ 'たろう'", "レベル01,'スタート','10:11:00'", "'0.6 X 7 = ','4.2',○,5,5'"}, 2000};

    Summary summary = look();
    EXPECT_EQ(readLast.size(), 3u);
    EXPECT_TRUE(cache.lastLookChanged());
    ASSERT_EQ(summary.classes.size(), 2u);
    // The folder's own name is the class of たろう's file, which lies directly in it.
    EXPECT_EQ(summary.classes[0].name, "2024年度"); // the files directly in the folder
    EXPECT_EQ(summary.recordFiles, 2);
    EXPECT_EQ(summary.copyFiles, 1);
    // たろう's change time 2000 is later than さくら's 1000.
    EXPECT_EQ(cache.filesByChange().front(), "たろう_0615_1010.REC"); // the newest first

    look();
    EXPECT_TRUE(readLast.empty());
    EXPECT_FALSE(cache.lastLookChanged());

    // A line appended: that file alone is read again.
    folder["たろう_0615_1010.REC"].lines.push_back("'0.8 X 3 = ','2.4',○,9,4'");
    // The size and the time both change here.
    folder["たろう_0615_1010.REC"].changedAt = 3000;
    summary = look();
    EXPECT_EQ(readLast, std::vector<std::string>{"たろう_0615_1010.REC"});
    EXPECT_TRUE(cache.lastLookChanged());
    EXPECT_EQ(summary.findPupil("2024年度", "たろう")->levels[0].problems, 2);

    // Only the time changed (a file written again with the same bytes): read again.
    folder["5年1組/kiroku/さくら.dat"].changedAt = 4000;
    look();
    EXPECT_EQ(readLast, std::vector<std::string>{"5年1組/kiroku/さくら.dat"});

    // A file removed: nothing is read, but the look changed the figures.
    folder.erase("たろう_0615_1010.REC");
    summary = look();
    EXPECT_TRUE(readLast.empty());
    EXPECT_TRUE(cache.lastLookChanged());
    EXPECT_EQ(summary.findPupil("2024年度", "たろう"), nullptr);
}

TEST_F(FolderLooks, AFileReadInPartIsReadAgainAndAFolderThatGoesIsToldOnce) {
    folder["5年1組/さくら_0615_0905.REC"] = {fixture::sakuraLines(), 1000, true};
    Summary summary = look();
    // The partial read leaves the summary incomplete.
    EXPECT_FALSE(summary.complete());
    look();
    // Its size and time are unchanged, yet the failed read makes the cache ask for it again.
    EXPECT_EQ(readLast.size(), 1u) << "a file read only in part is read again";
    folder["5年1組/さくら_0615_0905.REC"].failsMidway = false;
    summary = look();
    EXPECT_TRUE(summary.complete());
    const int sets = summary.sets;
    ASSERT_GT(sets, 0);

    summary = look(true);
    EXPECT_TRUE(summary.folderMissing);
    EXPECT_TRUE(cache.lastLookChanged());
    look(true);
    // Gone twice in a row is no change.
    EXPECT_FALSE(cache.lastLookChanged()) << "still gone is nothing new";
    summary = look();
    EXPECT_TRUE(cache.lastLookChanged()) << "back again";
    // The parsed files are kept through the looks where the folder was missing, so the sets come
    // back unchanged.
    EXPECT_TRUE(readLast.empty()) << "its unchanged files are not read again";
    EXPECT_EQ(summary.sets, sets);

    // What could not be read is named first, and a new one is a change.
    cache.begin("/school/2024年度", "2024年度");
    // A folder that could not be listed is handed in before the found calls; the found results are
    // ignored, since nothing changed.
    cache.unread({"5年2組", "フォルダの中を見る権限がありません"});
    for (const auto &[path, file] : folder) cache.found(found(path, file));
    cache.end();
    EXPECT_TRUE(cache.lastLookChanged());
    summary = cache.summarise({});
    ASSERT_EQ(summary.unreadFiles.size(), 1u);
    EXPECT_EQ(summary.unreadFiles[0].path, "5年2組");
}

TEST_F(FolderLooks, APathListedTwiceIsReadOnceAndNamed) {
    folder["5年1組/さくら_0615_0905.REC"] = {fixture::sakuraLines(), 1000};
    cache.begin("/drop", "drop");
    const RecordFolderCache::Found entry = found("5年1組/さくら_0615_0905.REC", folder["5年1組/さくら_0615_0905.REC"]);
    EXPECT_TRUE(cache.found(entry));
    // The same entry found a second time in one look is not asked for again.
    EXPECT_FALSE(cache.found(entry));
    const std::string recorded = fixture::recordBytes(fixture::sakuraLines());
    rules::StringByteSource bytes(recorded);
    cache.read(entry, std::make_shared<const ParsedRecordFile>(RecordFileParser::parse(cache.sourceOf(entry), bytes)));
    cache.end();
    const Summary summary = cache.summarise({});
    EXPECT_EQ(summary.recordFiles, 1);
    // The path is counted once as a record file, and also named under unreadFiles.
    ASSERT_EQ(summary.unreadFiles.size(), 1u);
    EXPECT_EQ(summary.unreadFiles[0].path, "5年1組/さくら_0615_0905.REC");
}

TEST_F(FolderLooks, AnotherFolderIsReadAfresh) {
    folder["さくら_0615_0905.REC"] = {fixture::sakuraLines(), 1000};
    look();
    cache.begin("/school/2025年度", "2025年度");
    // Beginning a look at another folder forgets what was held: a file with the same path, size
    // and time must be read.
    EXPECT_TRUE(cache.found(found("さくら_0615_0905.REC", folder["さくら_0615_0905.REC"])));
}

} // namespace
} // namespace mirutana::figures
