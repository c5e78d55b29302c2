/*
 * Runs band 1 into one of 24 folder faults (record or copy folder; removed, read-only or full; at
 * sign-in, level start, a check or the menu return) and checks what the pupil sees, that no
 * written line is lost, and that the same press works once the folder is back. SetUp brings the
 * band to the step; the test records both files, breaks the folder, presses, checks the failed
 * press, mends the folder and presses again. breakFolder and mendFolder must come in pairs:
 * `readOnly` and the "pulled" and "aside" paths carry the fault from one to the other.
 * `beepsBefore` is set by the test before the first press and read by expectFailedPress.
 */
#include "Media.h"
#include "RecordShape.h"
#include "drill/DrillHarness.h"
#include "drill/FloppyMessage.h"

#include <gtest/gtest.h>

namespace mirutana::testing {
namespace {

namespace fs = std::filesystem;

enum class Place { RecordFolder, CopyFolder };
enum class Fault { Removed, ReadOnly, Full };
enum class Step { SignIn, LevelStart, Check, MenuReturn };

struct FaultCase {
    Place place;
    Fault fault;
    Step step;
};

// Indexes each name array with the enum's value, so each array must keep its enum's order; for
// example {CopyFolder, Full, Check} gives "CopyFullInTheMiddleOfASet".
std::string caseName(const ::testing::TestParamInfo<FaultCase> &info) {
    static const char *places[] = {"Record", "Copy"};
    static const char *faults[] = {"Removed", "ReadOnly", "Full"};
    static const char *steps[] = {"BeforeSignIn", "BeforeLevelStart", "InTheMiddleOfASet", "BeforeMenuReturn"};
    const FaultCase &c = info.param;
    return std::string(places[static_cast<int>(c.place)]) + faults[static_cast<int>(c.fault)] +
           steps[static_cast<int>(c.step)];
}

// Band 1 is brought to the step, its record folder or copy folder fails,
// the pupil presses the button, the folder comes back and the pupil
// presses again.
class MediumFault : public DrillHarness, public ::testing::WithParamInterface<FaultCase> {
protected:
    static constexpr const char *kName = "さくら";

    // Stops as early as the step allows: for SignIn nothing is done, for LevelStart the band is
    // only signed in, and for Check and MenuReturn level 2 is started at question 1 with an answer
    // typed in, the right one for Check and a wrong one for MenuReturn.
    void SetUp() override {
        const Step step = GetParam().step;
        if (step == Step::SignIn) return;
        ASSERT_TRUE(signIn(1, kName, 5));
        if (step == Step::LevelStart) return;
        startLevel(1, 2);
        ASSERT_EQ(question(1), 1);
        clock.advance(7);
        answer(1, step == Step::Check ? rightText(1) : wrongText(1));
    }

    fs::path folder() const { return tmp.path() / (GetParam().place == Place::RecordFolder ? "rec" : "copy"); }
    // The file of the failing folder; before the sign-in, the name it will get.
    fs::path fileInFolder() const {
        // These names must match recordFile() and copyFile(), so that the Full fault links the
        // very file the drill writes.
        return folder() / (GetParam().place == Place::RecordFolder ? std::string(kName) + "_0615_0905.REC"
                                                                   : std::string(kName) + ".dat");
    }
    fs::path recordFile() const { return tmp.path() / "rec" / (std::string(kName) + "_0615_0905.REC"); }
    fs::path copyFile() const { return tmp.path() / "copy" / (std::string(kName) + ".dat"); }

    // Returns false when the system cannot make this fault.
    bool breakFolder() {
        switch (GetParam().fault) {
        case Fault::Removed:
            // Renaming takes the whole folder away, as a pulled stick does; mendFolder renames it
            // back.
            fs::rename(folder(), tmp.path() / "pulled");
            return true;
        case Fault::ReadOnly:
            readOnly = std::make_unique<ReadOnlyFolder>(folder());
            // False when neither a read-only bind mount nor removing the write permissions was
            // possible, which the test turns into a failed assertion.
            return readOnly->active();
        case Fault::Full:
            // An existing file is moved aside first so that its lines survive; before the sign-in
            // there is none, and the link alone stands where the file will be created. Writes
            // through a link to /dev/full fail with ENOSPC.
            if (fs::exists(fileInFolder())) fs::rename(fileInFolder(), tmp.path() / "aside");
            fs::create_symlink("/dev/full", fileInFolder());
            return true;
        }
        return false;
    }
    void mendFolder() {
        switch (GetParam().fault) {
        case Fault::Removed:
            fs::rename(tmp.path() / "pulled", folder());
            break;
        case Fault::ReadOnly:
            readOnly.reset();
            break;
        case Fault::Full:
            // The link is removed before the file is moved back, since the rename would otherwise
            // land on the link's path.
            fs::remove(fileInFolder());
            if (fs::exists(tmp.path() / "aside")) fs::rename(tmp.path() / "aside", fileInFolder());
            break;
        }
    }

    // The same action serves for the press that meets the fault and for the one that follows.
    void press() {
        switch (GetParam().step) {
        case Step::SignIn:
            signIn(1, kName, 5);
            break;
        case Step::LevelStart:
            startLevel(1, 2);
            break;
        case Step::Check:
            answer(1, rightText(1));
            break;
        case Step::MenuReturn:
            drill.backToMenu(n(1));
            break;
        }
    }

    // What the pupil sees of the press that met the fault, and whether it
    // took effect.
    void expectFailedPress(int questionBefore) {
        const Step step = GetParam().step;
        // Only the sign-in and level-start handlers show the floppy message; the check and the
        // menu return show nothing.
        if (step == Step::SignIn || step == Step::LevelStart) {
            EXPECT_EQ(view.messages, std::vector<std::string>{drill::FloppyMessage::kText});
        } else {
            EXPECT_TRUE(view.messages.empty()) << "this handler fails silently";
        }
        EXPECT_TRUE(shown(1, drill::DrillView::Panel::SignIn) == (step == Step::SignIn));
        EXPECT_EQ(shown(1, drill::DrillView::Panel::LevelMenu), step == Step::SignIn || step == Step::LevelStart);
        EXPECT_EQ(question(1), questionBefore);
        if (step == Step::Check) {
            EXPECT_EQ(view.beeps, beepsBefore) << "no mark was flashed";
        }
    }
    void expectWorkingPress(int questionBefore) {
        const Step step = GetParam().step;
        EXPECT_FALSE(shown(1, drill::DrillView::Panel::SignIn));
        EXPECT_EQ(shown(1, drill::DrillView::Panel::LevelMenu), step != Step::LevelStart && step != Step::Check);
        EXPECT_EQ(question(1), step == Step::LevelStart ? 1
                               : step == Step::Check    ? questionBefore + 1
                                                        : questionBefore);
        EXPECT_EQ(view.messages.size(), step == Step::SignIn || step == Step::LevelStart ? 1u : 0u);
    }

    std::unique_ptr<ReadOnlyFolder> readOnly;
    int beepsBefore = 0;
};

TEST_P(MediumFault, GivesItsHandlersBehaviourLosesNothingAndWorksAgainOnceTheFolderIsBack) {
    const RecordShape recordBefore = RecordShape::of(recordFile());
    const RecordShape copyBefore = RecordShape::of(copyFile());
    const int questionBefore = question(1);
    // Taken before the fault, so that a mark flashed by the failing check would show as an extra
    // beep.
    beepsBefore = view.beeps;

    ASSERT_TRUE(breakFolder()) << "the folder could not be made read-only";
    press();
    expectFailedPress(questionBefore);
    mendFolder();

    // Nothing written before the fault is lost. A failing record folder
    // took no line; a failing copy folder took none while the record file
    // got the press's line.
    const RecordShape recordAfterFault = RecordShape::of(recordFile());
    const RecordShape copyAfterFault = RecordShape::of(copyFile());
    EXPECT_EQ(copyAfterFault.lines, copyBefore.lines);
    // A failing copy folder still lets the record file take the press's one line, so only the
    // record file grows.
    if (GetParam().place == Place::RecordFolder) {
        EXPECT_EQ(recordAfterFault.lines, recordBefore.lines);
    } else {
        EXPECT_TRUE(recordAfterFault.startsWith(recordBefore.lines));
        EXPECT_EQ(recordAfterFault.lines.size(), recordBefore.lines.size() + 1);
    }

    press();
    expectWorkingPress(questionBefore);
    if (GetParam().step != Step::SignIn) drill.backToMenu(n(1)); // the pupil leaves the set

    const RecordShape record = RecordShape::of(recordFile());
    const RecordShape copy = RecordShape::of(copyFile());
    EXPECT_TRUE(record.broken.empty()) << ::testing::PrintToString(record.broken);
    EXPECT_TRUE(copy.broken.empty()) << ::testing::PrintToString(copy.broken);
    EXPECT_TRUE(record.startsWith(recordAfterFault.lines));
    // The sign-in starts the copy file anew; later presses add to it.
    if (GetParam().step != Step::SignIn) {
        EXPECT_TRUE(copy.startsWith(copyBefore.lines));
    }
    EXPECT_TRUE(record.holdsInOrder(copy.lines)) << "the copy holds a line its record file lacks";
    EXPECT_GE(copy.lines.size(), 1u);
    // A check adds one answer; with a failing copy folder the failed press's answer already
    // reached the record file, so from an empty record a record-folder check expects 1 and a
    // copy-folder check 2.
    EXPECT_EQ(record.answers(),
              recordBefore.answers() + (GetParam().step == Step::Check ? 1u : 0u) +
                  (GetParam().step == Step::Check && GetParam().place == Place::CopyFolder ? 1u : 0u));
    EXPECT_EQ(copy.answers(), copyBefore.answers() + (GetParam().step == Step::Check ? 1u : 0u));
    // Neither file may still be the /dev/full link once mendFolder has run.
    EXPECT_EQ(fs::is_symlink(recordFile()) || fs::is_symlink(copyFile()), false);
}

std::vector<FaultCase> allCases() {
    std::vector<FaultCase> cases;
    // 2 places × 3 faults × 4 steps gives 24 cases.
    for (Place place : {Place::RecordFolder, Place::CopyFolder})
        for (Fault fault : {Fault::Removed, Fault::ReadOnly, Fault::Full})
            for (Step step : {Step::SignIn, Step::LevelStart, Step::Check, Step::MenuReturn})
                cases.push_back({place, fault, step});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Faults, MediumFault, ::testing::ValuesIn(allCases()), caseName);

} // namespace
} // namespace mirutana::testing
