// The worked example as the installed drill draws it in the window test
// under Wine (tests/windows/installed_drill.py): the same lesson, at the
// same times, but with the program's own random source, seeded by the
// start-up at the time the test starts the program (09:00:00, so seed 0),
// every problem answered right but the third, which is answered wrong once
// first. The problems differ from the worked example's, which no seed of
// the start-up draws. Writes the record file this leaves to the path given;
// the window test replays it through the real window and expects the same
// bytes on A: and the share.
//
//   worked_example_plan OUTPUT
#include "drill/Drill.h"
#include "drill/SeededRandom.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeTimers.h"
#include "fakes/FakeView.h"
#include "fakes/TempFolder.h"
#include "platform/QtFileSystem.h"

#include <cstdio>
#include <string>

namespace {

using namespace mirutana;
using namespace mirutana::testing;

// "0.4 X 3 = " → "1.2": the product written as a pupil writes it, without
// trailing zeros.
std::string rightAnswer(const std::string &problem) {
    const std::size_t times = problem.find(" X ");
    const std::string factor = problem.substr(0, times);
    const long multiplier = std::stol(problem.substr(times + 3));
    const std::size_t point = factor.find('.');
    const std::size_t decimals = point == std::string::npos ? 0 : factor.size() - point - 1;
    std::string digits = std::to_string(
        std::stol(point == std::string::npos ? factor : factor.substr(0, point) + factor.substr(point + 1)) *
        multiplier);
    if (decimals == 0) return digits;
    while (digits.size() <= decimals) digits.insert(0, "0");
    std::string text = digits.substr(0, digits.size() - decimals) + "." + digits.substr(digits.size() - decimals);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// A wrong answer of the same shape: the last digit two more.
std::string wrongAnswer(const std::string &right) {
    std::string text = right;
    text.back() = static_cast<char>('0' + (text.back() - '0' + 2) % 10);
    return text;
}

class Lesson {
public:
    explicit Lesson(platform::QtFileSystem &files) : drill(view, clock, random, files, timers) {}

    void type(const std::string &text) {
        drill.clearAnswer(one);
        for (const char c : text) c == '.' ? drill.pressPoint(one) : drill.pressDigit(one, c - '0');
    }
    void check(int hour, int minute, int second, bool wrongFirst = false) {
        clock.set(hour, minute, second);
        const std::string right = rightAnswer(view.at(1).cards.back().problem);
        type(wrongFirst ? wrongAnswer(right) : right);
        drill.check(one);
    }

    FakeClock clock{{2026, 6, 15, 9, 0, 0, 0}};
    FakeView view;
    FakeTimers timers{clock};
    drill::SeededRandom random;
    drill::Drill drill;
    const drill::BandNumber one{1};
};

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: worked_example_plan OUTPUT\n");
        return 2;
    }
    TempFolder tmp;
    platform::QtFileSystem files(tmp.prefix() + "data/", tmp.prefix() + "exe/");
    tmp.makeFolder("records");
    Lesson lesson(files);
    lesson.drill.startUp();
    lesson.drill.configuration().recordDrive = tmp.prefix() + "records/";

    lesson.clock.set(9, 5, 27);
    lesson.view.at(1).name = "さくら";
    lesson.view.at(1).setSize = 5;
    lesson.drill.signIn(lesson.one);
    lesson.clock.set(9, 5, 40);
    lesson.drill.startLevel(lesson.one, 1);
    lesson.check(9, 5, 48);
    lesson.check(9, 5, 59);
    lesson.check(9, 6, 13, true);
    lesson.check(9, 6, 20);
    lesson.check(9, 6, 27);
    lesson.check(9, 6, 33);
    lesson.drill.closeEndBanner(lesson.one);
    lesson.clock.set(9, 6, 41);
    lesson.drill.startLevel(lesson.one, 2);
    lesson.check(9, 6, 53);
    lesson.clock.set(9, 6, 58);
    lesson.drill.backToMenu(lesson.one);

    const std::string record = lesson.drill.band(lesson.one).recordPaths().record;
    TempFolder::writeBytes(TempFolder::fromUtf8(argv[1]), TempFolder::readBytes(TempFolder::fromUtf8(record)));
    return lesson.view.messages.empty() ? 0 : 1;
}
