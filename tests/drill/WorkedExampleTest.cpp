/*
 * Plays the worked example's lesson through the real Qt file system inside a temporary folder. It
 * then checks that the record file and its copy both match kWorkedExampleFile byte for byte. It
 * also checks the level-1 end banner caption, the beep count, and that no message was shown.
 */
#include "fakes/WorkedExample.h"
#include "DrillHarness.h"
#include "WorkedExampleLesson.h"

namespace mirutana::testing {
namespace {

TEST(WorkedExample, RecordAndCopyFileByteForByte) {
    TempFolder tmp;
    std::filesystem::create_directories(tmp.path() / "rec");
    std::filesystem::create_directories(tmp.path() / "kiroku");
    platform::QtFileSystem files(folderIn(tmp, "data"), folderIn(tmp, "exe"));
    WorkedExampleLesson lesson(files);
    lesson.startUp();
    // Set after startUp, so these paths replace whatever it loaded from the empty exe folder. Both
    // folders were created above, so sign-in finds its media present.
    lesson.drill.configuration().recordDrive = folderIn(tmp, "rec");
    lesson.drill.configuration().copyFolder = folderIn(tmp, "kiroku");
    lesson.play();

    EXPECT_TRUE(lesson.endBannerShown);
    EXPECT_EQ(lesson.endBannerCaption, "出題数(5) ○○○○×");
    EXPECT_EQ(workedExampleBytes(), kWorkedExampleFile);
    EXPECT_EQ(lesson.drill.band(lesson.one).recordPaths().record, folderIn(tmp, "rec") + kWorkedExampleRecordName);
    EXPECT_EQ(fileBytes(folderIn(tmp, "rec") + kWorkedExampleRecordName), kWorkedExampleFile);
    EXPECT_EQ(fileBytes(folderIn(tmp, "kiroku") + kWorkedExampleCopyName), kWorkedExampleFile);
    EXPECT_EQ(lesson.view.beeps, 7);
    EXPECT_TRUE(lesson.view.messages.empty());
}

} // namespace
} // namespace mirutana::testing
