/*
 * Parses one decoded record line into a RecordLine according to how it begins: the header prefix,
 * the level prefix, or an apostrophe; anything else stays Unreadable. Each kind is matched by
 * peeling fixed pieces off a string_view from both ends, with takePrefix, takeSuffix and the
 * digit-run helpers; whatever is left in the middle is the name or the answer. Fields are written
 * into the line only after the whole line has matched, so a line that fails partway comes back as
 * Unreadable with default fields.
 */
#include "rules/RecordLineReader.h"

#include "rules/LevelRules.h"

namespace mirutana::rules {
namespace {

constexpr std::string_view kHeaderPrefix = "ミルタナ '";
constexpr std::string_view kLevelPrefix = "レベル";
constexpr std::string_view kStartMiddle = ",'スタート','";
constexpr std::string_view kMenuMiddle = ",'メニューへもどる','";
constexpr std::string_view kRightMark = "',○,";
constexpr std::string_view kWrongMark = "',×,";
constexpr std::string_view kProblemOperator = " X ";
constexpr std::string_view kProblemEnd = " = ','";
// Longer runs of digits are no times the drill can write.
constexpr std::size_t kMaxSecondsDigits = 12;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// On a mismatch, s is left untouched.
bool takePrefix(std::string_view &s, std::string_view prefix) {
    if (!s.starts_with(prefix)) return false;
    s.remove_prefix(prefix.size());
    return true;
}

bool takeSuffix(std::string_view &s, std::string_view suffix) {
    if (!s.ends_with(suffix)) return false;
    s.remove_suffix(suffix.size());
    return true;
}

// Takes the run of digits at the left end of s.
std::string_view takeDigitsLeft(std::string_view &s) {
    // Gives an empty view when s does not start with a digit.
    std::size_t n = 0;
    while (n < s.size() && isDigit(s[n])) ++n;
    const auto digits = s.substr(0, n);
    s.remove_prefix(n);
    return digits;
}

// Takes the run of digits at the right end of s.
std::string_view takeDigitsRight(std::string_view &s) {
    // "15,4" gives "4" and leaves "15,".
    std::size_t n = 0;
    while (n < s.size() && isDigit(s[s.size() - 1 - n])) ++n;
    const auto digits = s.substr(s.size() - n);
    s.remove_suffix(n);
    return digits;
}

// The caller passes only digits.
long long toNumber(std::string_view digits) {
    long long value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

// "hh:mm:ss" to seconds since midnight; -1 when it is no time of day.
int readTime(std::string_view s) {
    // "09:05:30" gives 9 × 3600 + 5 × 60 + 30 = 32730; "24:00:00" gives -1.
    if (s.size() != 8 || s[2] != ':' || s[5] != ':') return -1;
    for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u})
        if (!isDigit(s[i])) return -1;
    const int h = (s[0] - '0') * 10 + (s[1] - '0');
    const int m = (s[3] - '0') * 10 + (s[4] - '0');
    const int sec = (s[6] - '0') * 10 + (s[7] - '0');
    if (h > 23 || m > 59 || sec > 59) return -1;
    return h * 3600 + m * 60 + sec;
}

bool readLevelLine(std::string_view s, RecordLine &line) {
    // The level is exactly two digits right after the prefix, "レベル03" being 3, and must lie in 1
    // to LevelRules::kLevels.
    if (!takePrefix(s, kLevelPrefix) || s.size() < 2 || !isDigit(s[0]) || !isDigit(s[1])) return false;
    const int level = (s[0] - '0') * 10 + (s[1] - '0');
    if (level < 1 || level > LevelRules::kLevels) return false;
    s.remove_prefix(2);
    RecordLineKind kind;
    if (takePrefix(s, kStartMiddle)) {
        kind = RecordLineKind::LevelStart;
    } else if (takePrefix(s, kMenuMiddle)) {
        kind = RecordLineKind::MenuReturn;
    } else {
        return false;
    }
    // What is left must be the time followed by the closing apostrophe:
    // "レベル01,'メニューへもどる','10:00:00'" gives MenuReturn, level 1, 36000.
    if (!takeSuffix(s, "'")) return false;
    const int seconds = readTime(s);
    if (seconds < 0) return false;
    line.kind = kind;
    line.level = level;
    line.seconds = seconds;
    return true;
}

// "'" + problem + "','" + answer + "',○," + total + "," + taken + "'": the
// marks and times are fixed at the right, the problem at the left, and the
// answer is whatever stays between them.
bool readAnswerLine(std::string_view s, RecordLine &line) {
    // Traced for "'0.4 X 3 = ','1.2',○,15,4'": the outer apostrophes go first, then taken "4", the
    // comma, total "15" and the mark "',○,". Reading from the left then takes "0", ".4", " X ",
    // "3" and " = ','", and "1.2" is left as the answer.
    if (!takePrefix(s, "'") || !takeSuffix(s, "'")) return false;
    const auto taken = takeDigitsRight(s);
    if (taken.empty() || taken.size() > kMaxSecondsDigits || !takeSuffix(s, ",")) return false;
    const auto total = takeDigitsRight(s);
    if (total.empty() || total.size() > kMaxSecondsDigits) return false;
    bool right;
    // The mark is searched for only after both times are gone, so an answer holding "',○," cannot
    // be mistaken for the mark.
    if (takeSuffix(s, kRightMark)) {
        right = true;
    } else if (takeSuffix(s, kWrongMark)) {
        right = false;
    } else {
        return false;
    }
    // The problem: <factor> X <whole number> = and one blank.
    const auto whole = takeDigitsLeft(s);
    if (whole.empty()) return false;
    std::string factor(whole);
    // A factor is whole digits with an optional point followed by at least one digit; "3." is
    // refused.
    if (takePrefix(s, ".")) {
        const auto decimals = takeDigitsLeft(s);
        if (decimals.empty()) return false;
        factor += '.';
        factor += decimals;
    }
    if (!takePrefix(s, kProblemOperator)) return false;
    const auto multiplier = takeDigitsLeft(s);
    if (multiplier.empty() || !takePrefix(s, kProblemEnd)) return false;
    line.kind = RecordLineKind::Answer;
    line.factor = std::move(factor);
    line.multiplier = std::string(multiplier);
    // The answer is whatever stays between the two ends, and it may be empty.
    line.answer = std::string(s);
    line.right = right;
    line.total = toNumber(total);
    line.taken = toNumber(taken);
    return true;
}

} // namespace

RecordLine RecordLineReader::read(std::string_view s) {
    RecordLine line;
    // A line with the header prefix but no closing apostrophe stays Unreadable and is not tried as
    // any other kind.
    if (s.starts_with(kHeaderPrefix)) {
        auto rest = s.substr(kHeaderPrefix.size());
        if (takeSuffix(rest, "'")) {
            line.kind = RecordLineKind::Header;
            line.name = std::string(rest);
        }
        return line;
    }
    if (s.starts_with(kLevelPrefix)) {
        // The result can be ignored: on failure the line is left as default, that is, Unreadable.
        readLevelLine(s, line);
        return line;
    }
    if (s.starts_with("'")) readAnswerLine(s, line);
    return line;
}

} // namespace mirutana::rules
