#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace mirutana {

// Everything the drill remembers about the three bands while it runs.
// Tables are indexed by band number 1..3 (entry 0 is unused); every access
// goes through at(), so an index out of range throws std::out_of_range and
// the handler that met it deals with it like any other failure.
struct BandState {
    static constexpr int kTableSize = 4;    // band numbers 0..3
    static constexpr int kMarksSize = 1001; // BandMarks entries 0..1000
    static constexpr int kMaxProblem = 99;  // last problem whose record fits
    static constexpr int kClearedEntries = 200;

    // Entries of problem q's record in BandMarks: 10q + offset.
    enum MarkEntry : int {
        Answer = 1,
        FirstFactor = 2,
        SecondFactor = 3,
        Unused4 = 4,
        ResultCode = 6,
        FirstAttempt = 7, // attempts 1..3 at 7, 8, 9
        AttemptCount = 10,
    };
    static constexpr int kProblemCounterEntry = 1;

    // Result codes and attempt outcomes.
    static constexpr float kOpen = 0;
    static constexpr float kRightFirst = 1;  // ○
    static constexpr float kRightLater = 2;  // △
    static constexpr float kWrongThrice = 3; // ×
    static constexpr float kAttemptRight = 1;
    static constexpr float kAttemptWrong = 3;

    using Marks = std::array<float, kMarksSize>;

    std::int16_t CurrentBand = 0;
    std::string RecordDrive = "A:\\";
    std::string CopyFolder;
    std::string ProblemPrompt;

    std::array<std::int16_t, kTableSize> BandLevel{};
    std::array<std::int16_t, kTableSize> BandQuestionCount{};
    std::array<std::int16_t, kTableSize> BandWrongCount{};
    std::array<std::int16_t, kTableSize> BandWrongCounted{};
    std::array<Marks, kTableSize> BandMarks{};
    std::array<std::string, kTableSize> BandProblemText;
    std::array<std::string, kTableSize> BandPrevAnswer;
    std::array<std::string, kTableSize> BandRecordPath;
    std::array<std::string, kTableSize> BandCopyPath;
    std::array<std::int32_t, kTableSize> BandStartTime{};
    std::array<std::int32_t, kTableSize> BandElapsed{};
    std::array<std::int32_t, kTableSize> BandLastCheckTime{};

    float &mark(int band, int entry) { return BandMarks.at(band).at(entry); }
    float mark(int band, int entry) const { return BandMarks.at(band).at(entry); }

    // Entry offset of problem q: 10q + offset.
    float &problemEntry(int band, int q, int offset) { return mark(band, 10 * q + offset); }
    float problemEntry(int band, int q, int offset) const { return mark(band, 10 * q + offset); }

    // ProblemCounter, entry 1: the number of the current problem.
    int problemCounter(int band) const { return static_cast<int>(mark(band, kProblemCounterEntry)); }
    void setProblemCounter(int band, int q) { mark(band, kProblemCounterEntry) = static_cast<float>(q); }

    // The band's vertical offset on the canvas.
    static int bandOffset(int band) { return 220 * (band - 1); }
};

} // namespace mirutana
