// The drill at work for the test that kills it: the real window (offscreen)
// and the drill on real files in the given folder, with three pupils
// answering without end. It reports on its standard output, for each band
//     files <band> <record file> <copy file>
// and then for every answer "checking <band>" just before the check button
// is pressed, which it presses once the test says go (a byte on its
// standard input: so the drill is never further ahead than the test has
// read, however slowly the test reads on a busy machine), and
//     checked <band> <mark> <answer>
// once the check has returned, that is, once its lines are written and the
// files closed.
#include "WindowHarness.h"

#include "fakes/OffscreenPlatform.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

using mirutana::testing::WindowHarness;

int main(int argc, char **argv) {
    mirutana::testing::useOffscreenPlatform();
    if (argc < 2) {
        std::fprintf(stderr, "usage: drill_worker <folder> [checks]\n");
        return 2;
    }
    QApplication app(argc, argv);
    // A bound, in case nobody comes to end it.
    const long limit = argc > 2 ? std::atol(argv[2]) : 100000;

    WindowHarness w(argv[1]);
    w.clock.set(10, 0, 0);
    const char *names[] = {"いち", "に", "さん"};
    for (int band = 1; band <= 3; ++band) {
        w.signIn(band, names[band - 1], 5 + band % 2 * 3); // sets of 8, 5, 8
        std::printf("files %d %s %s\n", band, w.recordFile(band).c_str(), w.copyFile(band).c_str());
        w.startLevel(band, band * 3);
    }
    std::fflush(stdout);

    unsigned pattern = 12345;
    for (long check = 0; check < limit; ++check) {
        const int band = static_cast<int>(check % 3) + 1;
        const std::string b = std::to_string(band - 1);
        // A banner ends a set: back to the menu and on with the next level.
        if (w.shown("endBanner_" + b)) w.click("endBannerMenuButton_" + b);
        if (w.shown("perfectBanner_" + b)) w.click("perfectBannerMenuButton_" + b);
        if (w.shown("levelMenu_" + b)) w.startLevel(band, static_cast<int>(check / 3 % 10) + 1);

        pattern = pattern * 1103515245u + 12345u;
        const bool right = (pattern >> 16) % 4 != 0;
        const std::string text = right ? w.rightText(band) : w.wrongText(band);
        w.clock.advance(1 + (pattern >> 8) % 5);
        w.click(WindowHarness::member("clearKey", band - 1));
        w.type(band, text);
        std::printf("checking %d\n", band);
        std::fflush(stdout);
        if (std::getchar() == EOF) return 0;
        w.click(WindowHarness::member("checkButton", band - 1));
        std::printf("checked %d %s %s\n", band, right ? "○" : "×", text.c_str());
        std::fflush(stdout);
    }
    return 0;
}
