// Every line the drill writes reads back as what was done: the drill's own
// line writers and its file writer, then the reader the summary uses.
#include "drill/RecordFiles.h"
#include "rules/ProblemText.h"
#include "rules/RecordFileName.h"
#include "rules/RecordFileReader.h"
#include "rules/RecordLineReader.h"
#include "rules/RecordLines.h"
#include "rules/StringByteSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirutana::rules {
namespace {

// A WritableFile that appends each write to bytes_ and reports success for both write and close.
// This lets the test read back exactly the bytes writeLine produced.
class CapturedFile final : public drill::WritableFile {
public:
    bool write(std::string_view bytes) override {
        bytes_ += bytes;
        return true;
    }
    bool close() override { return true; }
    std::string bytes_;
};

// What was done, and the line the drill writes for it.
struct Step {
    // done is the record the reader must return; line is the text the drill's writer made for that
    // same event.
    RecordLine done;
    std::string line;
};

// These builders set only the fields of their kind. Every other field keeps the RecordLine
// default, and the test compares all fields, so the reader must leave unused fields at those same
// defaults.
RecordLine header(const std::string &name) {
    RecordLine l;
    l.kind = RecordLineKind::Header;
    l.name = name;
    return l;
}

RecordLine levelLine(RecordLineKind kind, int level, int seconds) {
    RecordLine l;
    l.kind = kind;
    l.level = level;
    l.seconds = seconds;
    return l;
}

// factor comes from ProblemText::firstFactor, the same call the written line's problem text uses,
// and multiplier is b in decimal. In the late case, answerLine(5, 1, 3) is paired with the text
// "0.5 X 3 = ", so the two must agree.
RecordLine answerLine(int a, int decimals, int b, const std::string &answer, bool right, long long total,
                      long long taken) {
    RecordLine l;
    l.kind = RecordLineKind::Answer;
    l.factor = ProblemText::firstFactor(a, decimals);
    l.multiplier = std::to_string(b);
    l.answer = answer;
    l.right = right;
    l.total = total;
    l.taken = taken;
    return l;
}

std::vector<Step> steps() {
    std::vector<Step> s;
    // These names include an apostrophe, an apostrophe-comma pair, blanks only, and half-width
    // kana: the characters that could clash with the line's own quoting and separators.
    for (const std::string name : {"さくら", "o'neil, j", "  ", "ﾀﾛｳ", "a','b"})
        s.push_back({header(name), RecordLines::HeaderLine(name)});
    // seconds is level*3600 + 61. For example, level 3 gives 10861, written "03:01:01"; level 10
    // needs no leading zero and gives "10:01:01".
    for (int level = 1; level <= 10; ++level)
        s.push_back({levelLine(RecordLineKind::LevelStart, level, level * 3600 + 61),
                     RecordLines::LevelStartLine(level, (level < 10 ? "0" : "") + std::to_string(level) + ":01:01")});
    // 86399 is 23:59:59, the last second of a day, and 0 is midnight; both edges of the clock must
    // read back.
    s.push_back({levelLine(RecordLineKind::MenuReturn, 1, 86399), RecordLines::MenuReturnLine("23:59:59")});
    s.push_back({levelLine(RecordLineKind::MenuReturn, 1, 0), RecordLines::MenuReturnLine("00:00:00")});
    // Problems of every level's form, answers typed any way a pupil can.
    struct A {
        int a, decimals, b;
        const char *answer;
        bool right;
        long long total, taken;
    };
    // The cases cover factors with 2 and 3 decimals, a three-digit multiplier, a trailing point
    // "3.", an empty answer, and an answer holding the line's own separators and a mark.
    for (const A &x :
         {A{4, 1, 3, "1.2", true, 8, 8}, A{9, 1, 6, "5.6", false, 33, 14}, A{36, 1, 7, "25.2", true, 12, 12},
          A{123, 1, 4, "49.2", true, 7, 7}, A{20, 1, 34, "68", true, 30, 30}, A{999, 1, 999, "99800.1", true, 120, 100},
          A{5, 2, 3, "0.15", true, 5, 5}, A{25, 3, 3, "0.075", true, 5, 5}, A{4, 1, 3, "3.", false, 0, 0},
          A{4, 1, 3, "1','2',○,1,1", false, 9, 9}, A{4, 1, 3, "", false, 86399, 86399}}) {
        RecordLine done = answerLine(x.a, x.decimals, x.b, x.answer, x.right, x.total, x.taken);
        s.push_back({done, RecordLines::AnswerLine(ProblemText::problem(x.a, x.decimals, x.b) + " ", x.answer, x.right,
                                                   static_cast<long>(x.total), static_cast<long>(x.taken))});
    }
    // Across midnight the drill writes the times without their sign.
    RecordLine late = answerLine(5, 1, 3, "1.5", true, 86390, 5);
    // The line is written with negated times, -86390 and -5, yet the expected record holds 86390
    // and 5. The reader must therefore drop the sign.
    s.push_back({late, RecordLines::AnswerLine("0.5 X 3 = ", "1.5", true, -86390, -5)});
    return s;
}

TEST(RecordRoundTrip, EveryLineTheDrillWritesReadsBackAsWhatWasDone) {
    const std::vector<Step> all = steps();
    CapturedFile file;
    // All lines go into one buffer first, so the reader meets them back to back as in a real file.
    for (const Step &step : all) ASSERT_TRUE(drill::RecordFiles::writeLine(file, step.line)) << step.line;

    StringByteSource source(file.bytes_);
    RecordFileReader reader(source);
    RecordFileReader::Line read;
    for (const Step &step : all) {
        ASSERT_TRUE(reader.next(read)) << step.line;
        // The raw text must match the written line byte for byte before it is parsed.
        EXPECT_EQ(read.text, step.line);
        const RecordLine got = RecordLineReader::read(read.text);
        const RecordLine &want = step.done;
        ASSERT_EQ(got.kind, want.kind) << step.line;
        EXPECT_EQ(got.name, want.name) << step.line;
        EXPECT_EQ(got.level, want.level) << step.line;
        // Answer lines carry no clock time, so the reader must give -1 for their seconds.
        EXPECT_EQ(got.seconds, want.kind == RecordLineKind::Answer ? -1 : want.seconds) << step.line;
        EXPECT_EQ(got.factor, want.factor) << step.line;
        EXPECT_EQ(got.multiplier, want.multiplier) << step.line;
        EXPECT_EQ(got.answer, want.answer) << step.line;
        EXPECT_EQ(got.right, want.right) << step.line;
        EXPECT_EQ(got.total, want.total) << step.line;
        EXPECT_EQ(got.taken, want.taken) << step.line;
    }
    // After the last line, next returns false while failed stays false: running out of data is a
    // clean end, not a read failure.
    EXPECT_FALSE(reader.next(read));
    EXPECT_FALSE(reader.failed());
}

TEST(RecordRoundTrip, FileNamesReadBackAsTheSignIn) {
    // "o_neil_0615_0905" holds underscores and digits shaped like the date fields, so parse must
    // take the date from the end of the name.
    for (const std::string name : {"さくら", "o_neil_0615_0905", "5年1組 たろう"}) {
        RecordFileName signIn{name, 6, 15, 9, 5};
        const std::string file = signIn.compose();
        const auto back = RecordFileName::parse(file);
        ASSERT_TRUE(back) << file;
        EXPECT_EQ(back->name, name);
        EXPECT_EQ(std::tie(back->month, back->day, back->hour, back->minute),
                  std::tie(signIn.month, signIn.day, signIn.hour, signIn.minute));
        // A copy's file name, stripped back by stem, must give the bare name again.
        EXPECT_EQ(RecordFileName::stem(RecordFileName::copyFileName(name)), name);
    }
    // The fixed form is the name, then _MMDD_HHMM with zero padding, then .REC.
    EXPECT_EQ((RecordFileName{"さくら", 6, 15, 9, 5}.compose()), "さくら_0615_0905.REC");
}

} // namespace
} // namespace mirutana::rules
