/*
 * Tests HandInBatch and ZipEntryName, driving the batch as a zip reader would. The tests call
 * begin, then add or refuse once per zip, then answer each content check the batch asks for, and
 * only then read standing, unread and handIns. readBatch plays the reader's part by digesting the
 * bytes of each version it is asked about, and ZipEntryName turns a raw entry name into the path
 * the batch works with.
 */
#include "figures/HandInBatch.h"
#include "figures/ZipEntryName.h"

#include <gtest/gtest.h>

#include <map>

namespace mirutana::figures {
namespace {

using Entry = HandInBatch::Entry;

// Only the path and size vary in these tests, and the other two fields stay zero and empty.
Entry entry(const std::string &path, long long size = 10) { return {path, size, 0, {}}; }

// The paths a batch reads, each with the bytes its version holds.
std::map<std::string, std::string> readBatch(HandInBatch &batch, const std::vector<std::vector<std::string>> &bytes) {
    // Each check names a version, whose zip and entry indexes pick its bytes, together with the
    // marks its digest needs. Every check is answered before standing() is read, because the
    // "differing" case depends on the digests.
    for (const auto &check : batch.checks()) {
        const auto &v = batch.version(check.version);
        ContentDigest digest(check.marks);
        digest.add(bytes[v.zip][v.entry]);
        batch.check(check.version, std::move(digest));
    }
    std::map<std::string, std::string> read;
    // The result maps each standing path to the bytes it holds, so one comparison checks both
    // which versions stand and what they contain.
    for (const auto &v : batch.standing()) read[v.path] = bytes[v.zip][v.entry];
    return read;
}

TEST(HandInBatch, TakesEachZipsClassFromItsClassFolderOrFromTheBatch) {
    const struct {
        const char *zip;
        std::vector<std::string> paths;
        std::vector<std::string> read; // in the batch's folder
    } cases[] = {
        // a device's hand-in: its class folder
        {"5年1組_さくら_20260615.zip",
         {"5年1組/records/さくら_0615_0905.REC", "5年1組/copies/さくら.dat"},
         {"5年1組/copies/さくら.dat", "5年1組/records/さくら_0615_0905.REC"}},
        // today's export: the batch's class
        {"mirutana-20260615.zip", {"records/けん_0615_0905.REC", "memo.txt"}, {"4年2組/records/けん_0615_0905.REC"}},
        // a folder of classes zipped: the folder unpacked
        {"2026年度.zip",
         {"2026年度/5年2組/ゆい_0615_0905.REC", "2026年度/top_0615_0905.REC"},
         {"2026年度/top_0615_0905.REC", "5年2組/ゆい_0615_0905.REC"}},
        // loose files: the zip's own name
        {"6年1組.zip",
         {"たろう_0615_0905.REC", "6年3組/じろう.dat"},
         {"6年1組/たろう_0615_0905.REC", "6年3組/じろう.dat"}},
    };
    // begin receives a class name here, and the export zip's bare records folder falls under that
    // class, while its memo.txt is not read at all.
    for (const auto &c : cases) {
        HandInBatch batch;
        batch.begin("4年2組");
        std::vector<Entry> entries;
        for (const auto &p : c.paths) entries.push_back(entry(p));
        batch.add(c.zip, entries);
        std::vector<std::string> read;
        for (const auto &v : batch.standing()) read.push_back(v.path);
        // The results are sorted because the expected paths are listed in sorted order, not in the
        // order they were added.
        std::sort(read.begin(), read.end());
        EXPECT_EQ(read, c.read) << c.zip;
    }
}

TEST(HandInBatch, AFileHandedInAgainCountsOnceTheLongestStandsAndDifferingVersionsAreAllRead) {
    const std::string path = "5年1組/records/さくら_0615_0905.REC";
    const struct {
        const char *name;
        std::vector<std::string> versions; // the same path in zips a.zip, b.zip, …
        std::map<std::string, std::string> read;
        std::size_t differing;
    } cases[] = {
        {"the same twice", {"A\r\nB\r\n", "A\r\nB\r\n"}, {{path, "A\r\nB\r\n"}}, 0},
        {"grown since", {"A\r\n", "A\r\nB\r\nC\r\n", "A\r\nB\r\n"}, {{path, "A\r\nB\r\nC\r\n"}}, 0},
        {"differing",
         {"A\r\nB\r\n", "A\r\nX\r\n", "A\r\n"},
         {{"5年1組/a/records/さくら_0615_0905.REC", "A\r\nB\r\n"},
          {"5年1組/b/records/さくら_0615_0905.REC", "A\r\nX\r\n"}},
         1},
        {"an empty one", {"", "A\r\n"}, {{path, "A\r\n"}}, 0},
    };
    // In "grown since" the sizes are 3, 9 and 6 bytes, and the 9-byte version stands because the
    // other two are its prefixes. In "differing", A\r\nB\r\n and A\r\nX\r\n both stand under their
    // zip's name below the class folder, which counts as one differing file.
    for (const auto &c : cases) {
        HandInBatch batch;
        batch.begin();
        std::vector<std::vector<std::string>> bytes;
        for (std::size_t i = 0; i < c.versions.size(); ++i) {
            // The zips are named a.zip, b.zip and so on in order, each holding the one path with
            // its version's length as the size.
            batch.add(std::string(1, static_cast<char>('a' + i)) + ".zip",
                      {entry(path, static_cast<long long>(c.versions[i].size()))});
            bytes.push_back({c.versions[i]});
        }
        EXPECT_EQ(readBatch(batch, bytes), c.read) << c.name;
        EXPECT_EQ(batch.handIns().differing.size(), c.differing) << c.name;
        EXPECT_EQ(batch.handIns().files, static_cast<int>(c.read.size())) << c.name;
    }
}

// An entry one byte over kMaxEntryBytes is refused and one exactly at the limit is read. Only
// bomb.zip counts as a zip read, while refused counts the two whole zips plus the entry, and the
// entry is listed third in unread as the zip name and entry path joined by a slash.
TEST(HandInBatch, RefusesAnEntryPastTheLargestRecordFileAndReadsTheRest) {
    HandInBatch batch;
    batch.begin();
    batch.add("bomb.zip", {entry("5年1組/records/a_0615_0905.REC", HandInBatch::kMaxEntryBytes + 1),
                           entry("5年1組/records/b_0615_0905.REC", HandInBatch::kMaxEntryBytes)});
    batch.refuse("cut.zip", "途中で切れています", true);
    batch.refuse("broken.zip", "zip として読めませんでした");
    const auto read = batch.standing();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].path, "5年1組/records/b_0615_0905.REC");
    const auto unread = batch.unread();
    ASSERT_EQ(unread.size(), 3u);
    EXPECT_EQ(unread[2].path, "bomb.zip/5年1組/records/a_0615_0905.REC");
    const HandIns counts = batch.handIns();
    EXPECT_EQ(counts.zips, 1);
    EXPECT_EQ(counts.refused, 3);
}

// Per the cases, any-case .zip endings and numbered copy suffixes, with or without a space, are
// ignored. A part after an underscore falls away, the shared start of differing names remains, a
// folder before the name is ignored, and zip is the result when nothing is shared.
TEST(HandInBatch, NamesABatchByWhatItsZipsAreNamedAlike) {
    const struct {
        std::vector<std::string> names;
        const char *common;
    } cases[] = {
        {{"mirutana-20260615.zip", "mirutana-20260615 (1).zip", "mirutana-20260615(2).ZIP"}, "mirutana-20260615"},
        {{"5年1組_さくら.zip", "5年1組_けん.zip"}, "5年1組"},
        {{"5年1組.zip", "5年2組.zip"}, "5年"},
        {{"a.zip", "b.zip"}, "zip"},
        {{"kiroku/5年1組.zip"}, "5年1組"},
    };
    for (const auto &c : cases) EXPECT_EQ(HandInBatch::commonName(c.names), c.common);
}

TEST(ZipEntryName, ReadsEachPartAsUtf8WhereItIsOrIsMarkedElseAsWindows31J) {
    const std::string sakuraSjis = "\x82\xb3\x82\xad\x82\xe7";
    // Each part keeps its UTF-8 if it already is UTF-8, and an unmarked part that is not is read
    // as Windows-31J. A bad byte in a marked name is replaced, not dropped. Dot parts and empty
    // parts disappear, and a backslash that is the second byte of a double-byte character does not
    // split the path.
    const struct {
        std::string raw;
        bool marked;
        const char *path;
    } cases[] = {
        {"5年1組/records/" + sakuraSjis + "_0615_0905.REC", false, "5年1組/records/さくら_0615_0905.REC"},
        {sakuraSjis + ".dat", false, "さくら.dat"},
        {"5年1組/ゆい.dat", true, "5年1組/ゆい.dat"},
        {"5年1組/\xff.dat", true, "5年1組/\xef\xbf\xbd.dat"},
        {"./a//b.REC", false, "a/b.REC"},
        {"\x83\x5c/x.REC", false, "ソ/x.REC"}, // a second byte that is a backslash
    };
    for (const auto &c : cases) EXPECT_EQ(ZipEntryName::decode(c.raw, c.marked), c.path) << c.path;
}

} // namespace
} // namespace mirutana::figures
