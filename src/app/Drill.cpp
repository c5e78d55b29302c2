/*
 * Wires the drill's parts together over one shared BandState and passes each band control's click
 * on to the part that handles it. The constructor hands each part the parts it calls, so it relies
 * on the order in which the members are declared.
 */
#include "app/Drill.h"

#include "app/StartUp.h"

namespace mirutana {

// Members are built in declaration order, which this list follows: state_, timer_, display_ and
// records_ exist before the parts that take them, and check_ comes last because it uses flash_ and
// setResult_.
Drill::Drill(MainScreen &screen, const Clock &clock, RandomSource &random, FileSystem &files)
    : screen_(screen), clock_(clock), random_(random), files_(files), timer_(state_, clock_),
      generator_(state_, random_), display_(state_, timer_, generator_, screen_), records_(state_, files_, clock_),
      signIn_(state_, screen_, records_), levelStart_(state_, screen_, clock_, timer_, display_, records_),
      menuReturn_(state_, screen_, clock_, records_), keypad_(screen_), previousAnswer_(state_, screen_),
      flash_(screen_, clock_), setResult_(state_, screen_, menuReturn_),
      check_(state_, screen_, timer_, display_, records_, flash_, setResult_) {}

// A StartUp is built over the shared state for this one run, then dropped.
void Drill::StartUp() { mirutana::StartUp(state_, clock_, random_, files_).run(); }

void Drill::Command19_Click(int index) { signIn_.run(index); }

void Drill::LevelButton_Click(int level, int index) { levelStart_.StartLevel(index, level); }

// The three menu-return handlers pass index + 1 to MenuReturn; every other handler passes its
// index unchanged.
void Drill::Command18_Click(int index) { menuReturn_.ReturnToMenu(index + 1); }

void Drill::Command2_Click(int index) { menuReturn_.LeaveEndBanner(index + 1); }

void Drill::Command10_Click(int index) { menuReturn_.LeavePerfectBanner(index + 1); }

void Drill::Command6_Click(int member) { keypad_.digit(member); }

void Drill::Command11_Click(int index) { keypad_.point(index); }

void Drill::Command7_Click(int index) { keypad_.clear(index); }

void Drill::Text1_Click(int index) { keypad_.answerBoxClicked(index); }

void Drill::Picture8_Click(int index) { keypad_.signInPanelClicked(index); }

void Drill::Command5_Click(int index) { check_.check(index); }

void Drill::Command21_Click(int index) { previousAnswer_.restore(index); }

} // namespace mirutana
