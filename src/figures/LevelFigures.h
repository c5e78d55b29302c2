#pragma once

#include <chrono>
#include <optional>

namespace mirutana::figures {

// The figures of a pupil (or a class) at one level, or at all levels.
struct LevelFigures {
    int setsFinished = 0; // ended by the return to the menu
    int setsCutShort = 0; // without their return to the menu
    int problems = 0;     // settled: ○, △ or ×
    int firstTry = 0;     // ○
    int later = 0;        // △
    int wrongThrice = 0;  // ×
    int unsettled = 0;    // left open when a set ended
    int decimalPointErrors = 0;
    int formErrors = 0;
    int digitErrors = 0;       // wrong answers of neither kind: digits wrong
    double medianSeconds = -1; // per settled problem; −1 without problems
    std::optional<std::chrono::sys_days> lastDate;

    int sets() const { return setsFinished + setsCutShort; }
    bool practiced() const { return sets() > 0; }
    // Adds the counts of other figures and keeps the later last date; the
    // median does not add up and is left alone.
    void addCounts(const LevelFigures &other) {
        setsFinished += other.setsFinished;
        setsCutShort += other.setsCutShort;
        problems += other.problems;
        firstTry += other.firstTry;
        later += other.later;
        wrongThrice += other.wrongThrice;
        unsettled += other.unsettled;
        decimalPointErrors += other.decimalPointErrors;
        formErrors += other.formErrors;
        digitErrors += other.digitErrors;
        if (other.lastDate && (!lastDate || *lastDate < *other.lastDate)) lastDate = other.lastDate;
    }
    // Share of the settled problems, 0..1.
    double share(int count) const { return problems == 0 ? 0.0 : static_cast<double>(count) / problems; }
};

} // namespace mirutana::figures
