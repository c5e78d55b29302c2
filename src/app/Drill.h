#pragma once

#include "bands/BandState.h"
#include "bands/BandTimer.h"
#include "bands/LevelStart.h"
#include "bands/MenuReturn.h"
#include "bands/SignIn.h"
#include "checking/AnswerCheck.h"
#include "checking/FlashMark.h"
#include "checking/Keypad.h"
#include "checking/PreviousAnswer.h"
#include "checking/SetResult.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/MainScreen.h"
#include "platform/RandomSource.h"
#include "problems/BandDisplay.h"
#include "problems/ProblemGenerator.h"
#include "records/RecordFiles.h"

namespace mirutana {

// The drill behind the main window: the band state and every handler of a
// band control. The window forwards each click here with the member index
// of the control that was clicked; the drill works the controls back
// through MainScreen. It knows nothing of the toolkit.
class Drill {
public:
    Drill(MainScreen &screen, const Clock &clock, RandomSource &random, FileSystem &files);

    // Seeds the random source and reads RECDRV.DAT; run once while the main
    // window loads.
    void StartUp();

    // "スタート" of the sign-in panel.
    void Command19_Click(int index);
    // Level buttons: Command1, 3, 4, 9, 12, 13, 14, 15, 16, 17 for levels 1 to 10.
    void LevelButton_Click(int level, int index);
    // "メニュー" of the band, of the "おわり" banner and of the "全問正解" banner.
    void Command18_Click(int index);
    void Command2_Click(int index);
    void Command10_Click(int index);
    // Keypad (digit members 0..29), point, clear, answer box and sign-in panel.
    void Command6_Click(int member);
    void Command11_Click(int index);
    void Command7_Click(int index);
    void Text1_Click(int index);
    void Picture8_Click(int index);
    // "ﾁｪｯｸ" and "前解答".
    void Command5_Click(int index);
    void Command21_Click(int index);

    const BandState &state() const { return state_; }
    BandState &state() { return state_; }

private:
    MainScreen &screen_;
    const Clock &clock_;
    RandomSource &random_;
    FileSystem &files_;
    BandState state_;
    BandTimer timer_;
    ProblemGenerator generator_;
    BandDisplay display_;
    RecordFiles records_;
    SignIn signIn_;
    LevelStart levelStart_;
    MenuReturn menuReturn_;
    Keypad keypad_;
    PreviousAnswer previousAnswer_;
    FlashMark flash_;
    SetResult setResult_;
    AnswerCheck check_;
};

} // namespace mirutana
