/*
 * Checks that RecordFileList::from keeps only names ending in .rec, in any letter case, and
 * returns them in byte order. A trailing blank, text after the suffix or a bare rec are all
 * refused.
 */
#include "drill/RecordFileList.h"

#include <gtest/gtest.h>

namespace mirutana::drill {
namespace {

TEST(RecordFileList, ListsRecordFilesInAnyCaseAndNothingElse) {
    const std::vector<std::string> names = {
        "さくら_0615_0905.REC", "さくら.dat", "b.rec", "A.Rec",  "xrec", "x.record", "x.rec.bak",
        "RECDRV.DAT",           "rec",        "a.rEC", "c.REC ",
    };
    EXPECT_EQ(RecordFileList::from(names),
              (std::vector<std::string>{"A.Rec", "a.rEC", "b.rec", "さくら_0615_0905.REC"}));
}

TEST(RecordFileList, AnEmptyFolderListsNothing) { EXPECT_TRUE(RecordFileList::from({}).empty()); }

} // namespace
} // namespace mirutana::drill
