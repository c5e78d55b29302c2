// How fast the teacher's summary reads a school's year: a folder of 10,000
// record files (six classes of thirty pupils, each file a sign-in with two to
// four sets) and a copy file per pupil, read and summed up from scratch, and
// read again after one file changed, as when following the folder in a
// lesson. The goal is under 2 seconds from scratch. Then one record file of
// 100 MB (a damaged or endlessly appended file): read line by line, its peak
// memory is reported (peak_rss_mb, above what the process held before); the
// goal is far below the file's size.
#include "rules/Windows31J.h"
#include "summary/RecordFolderScanner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace mirutana::figures {
namespace {

// The year's shape: 6 classes of 30 pupils, so 180 pupils share the 10,000 record files.
constexpr int kClasses = 6;
constexpr int kPupilsPerClass = 30;
constexpr int kRecordFiles = 10000;

// Zero-pads to at least two digits: 7 gives "07".
std::string twoDigits(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// Seconds since midnight as "HH:MM:SS", wrapping at 24 hours: 32495 gives 09:01:35.
std::string timeText(int seconds) {
    return twoDigits(seconds / 3600 % 24) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

// A problem of the level in the drill's form, "0.4 X 3 = ", and its answer.
std::pair<std::string, std::string> problem(int level, std::mt19937 &random) {
    // Draws a whole number from low to high, both ends included.
    auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // a holds the first factor's digits with `decimals` of them after the point, and b is always
    // whole. Levels 1, 3 and 4, and any unlisted level, fall to the default: 0.1 to 0.9 times 2 to
    // 9.
    int a = 0, b = 0, decimals = 1;
    switch (level) {
    case 2:
        a = draw(11, 99), b = draw(2, 9);
        break;
    case 5:
        a = draw(100, 998), b = draw(2, 9);
        break;
    case 6:
        a = draw(11, 99), b = draw(11, 98);
        break;
    case 7:
        a = draw(101, 999), b = draw(11, 98);
        break;
    case 8:
        a = draw(101, 999), b = draw(101, 999);
        break;
    case 9:
        a = draw(1, 999), b = draw(2, 9), decimals = 2;
        break;
    case 10:
        a = draw(1, 9999), b = draw(2, 9), decimals = 3;
        break;
    default:
        a = draw(1, 9), b = draw(2, 9);
        break;
    }
    // Puts the point `decimals` digits from the right, padding short numbers with leading zeros,
    // then drops trailing zeros and a bare point. With one decimal, 4 gives "04" and then "0.4",
    // and 30 gives "3.0" and then "3". With three decimals, 5 gives "0.005".
    auto decimal = [&](long long digits) {
        std::string s = std::to_string(digits);
        if (static_cast<int>(s.size()) <= decimals) s.insert(0, static_cast<std::size_t>(decimals + 1) - s.size(), '0');
        s.insert(s.size() - static_cast<std::size_t>(decimals), ".");
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
        return s;
    };
    // Since b is whole, the product a × b has the same number of decimals as a: for a = 4 and b =
    // 3, 12 becomes "1.2", giving "0.4 X 3 = " and "1.2".
    return {decimal(a) + " X " + std::to_string(b) + " = ", decimal(static_cast<long long>(a) * b)};
}

// One sign-in's lines: the name line, then two to four sets. Each set is a start line, the attempt
// lines for every problem, and a return-to-menu line, with times counted on from `start` in
// seconds.
std::vector<std::string> signIn(const std::string &name, int start, std::mt19937 &random) {
    std::vector<std::string> lines{"ミルタナ '" + name + "'"};
    int clock = start;
    const int sets = std::uniform_int_distribution<int>(2, 4)(random);
    for (int s = 0; s < sets; ++s) {
        const int level = std::uniform_int_distribution<int>(1, 10)(random);
        // The set size is 5, 8 or 10.
        const int count = std::array{5, 8, 10}[static_cast<std::size_t>(random() % 3)];
        // Each set starts 20 seconds after the previous point in the clock.
        clock += 20;
        lines.push_back("レベル" + twoDigits(level) + ",'スタート','" + timeText(clock) + "'");
        int total = 0;
        for (int q = 0; q < count; ++q) {
            const auto [text, answer] = problem(level, random);
            int taken = 0;
            // At most three attempts per problem, each wrong with a chance of one in four. A wrong
            // answer has "1" appended so that it never equals the right one. After a third wrong
            // attempt, the set moves on to the next problem.
            for (int attempt = 1; attempt <= 3; ++attempt) {
                const int seconds = std::uniform_int_distribution<int>(3, 25)(random);
                taken += seconds;
                total += seconds;
                const bool right = random() % 4 != 0;
                // Each attempt line carries the set's running total of seconds and the seconds
                // spent on this problem so far.
                lines.push_back("'" + text + "','" + (right ? answer : answer + "1") + "'," + (right ? "○" : "×") +
                                "," + std::to_string(total) + "," + std::to_string(taken) + "'");
                if (right) break;
            }
        }
        // The set ends after its answering time plus 2 seconds.
        clock += total + 2;
        lines.push_back("レベル01,'メニューへもどる','" + timeText(clock) + "'");
    }
    return lines;
}

// Encodes every line to Windows-31J with CRLF endings. The whole process aborts if the file cannot
// be opened.
void writeFile(const QString &path, const std::vector<std::string> &lines) {
    std::string bytes;
    for (const auto &line : lines) bytes += *rules::Windows31J::encode(line) + "\r\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) std::abort();
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// The year's folder, made once for all the benchmarks.
struct YearFolder {
    // Removed together with its contents when the YearFolder is destroyed.
    QTemporaryDir dir;
    // It ends up as the last record file written in the whole folder.
    QString changing; // a file that the rescan benchmark touches

    YearFolder() {
        // A fixed seed, so every run writes the same folder.
        std::mt19937 random(20240401);
        // 10000 / 180 + 1 = 56 files per pupil, which would make 10,080 in all. The `written`
        // checks stop the loops at exactly 10,000: 178 pupils get 56 files each, the 179th gets
        // 32, and the 180th is never visited and gets no files at all.
        const int perPupil = kRecordFiles / (kClasses * kPupilsPerClass) + 1;
        int written = 0;
        for (int c = 1; c <= kClasses && written < kRecordFiles; ++c) {
            const QString classFolder = dir.filePath(QStringLiteral("5年%1組").arg(c));
            // Each class keeps its copy files in a kiroku subfolder.
            QDir().mkpath(classFolder + QStringLiteral("/kiroku"));
            for (int p = 1; p <= kPupilsPerClass && written < kRecordFiles; ++p) {
                const std::string name = "児童" + std::to_string(c) + "-" + std::to_string(p);
                std::vector<std::string> last;
                for (int f = 0; f < perPupil && written < kRecordFiles; ++f, ++written) {
                    // The file's date and time come from its index f. For f = 10: month 4 + 1 = 5,
                    // day 1 + 2 × 3 = 7, and minute 540, which gives "_0507_0900". Months run from
                    // April over nine months, and times from 9:00 to 12:20.
                    const int month = 4 + f / 8 % 9, day = 1 + f % 8 * 3, minute = 9 * 60 + f % 5 * 50;
                    last = signIn(name, minute * 60, random);
                    const QString fileName =
                        QString::fromStdString(name + "_" + twoDigits(month) + twoDigits(day) + "_" +
                                               twoDigits(minute / 60) + twoDigits(minute % 60) + ".REC");
                    writeFile(classFolder + QLatin1Char('/') + fileName, last);
                    changing = classFolder + QLatin1Char('/') + fileName;
                }
                // The copy file holds the pupil's last sign-in. It is written once per visited
                // pupil, each of whom has at least one record file.
                writeFile(classFolder + QStringLiteral("/kiroku/") + QString::fromStdString(name) +
                              QStringLiteral(".dat"),
                          last);
            }
        }
    }
};

// A function-local static: built by whichever benchmark calls it first, before that benchmark's
// timed loop, and shared after that.
YearFolder &yearFolder() {
    static YearFolder folder;
    return folder;
}

// A new scanner each iteration, so nothing read by an earlier scan is reused.
void ScanYearFromScratch(benchmark::State &state) {
    const QString path = yearFolder().dir.path();
    Summary summary;
    for (auto _ : state) {
        summary::RecordFolderScanner scanner;
        summary = scanner.scan(path);
        benchmark::DoNotOptimize(summary.sets);
    }
    // The counters report what the last scan found.
    state.counters["record_files"] = summary.recordFiles;
    state.counters["copy_files"] = summary.copyFiles;
    state.counters["pupils"] = static_cast<double>(summary.pupils.size());
    state.counters["sets"] = summary.sets;
}
BENCHMARK(ScanYearFromScratch)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first, untimed scan fills the scanner. Each iteration then appends one start line to the
// same file outside the timing and times only the rescan. The counter n % 10 gives the hours 10 to
// 19, so successive lines differ.
void RescanAfterOneFileChanged(benchmark::State &state) {
    const QString path = yearFolder().dir.path();
    summary::RecordFolderScanner scanner;
    scanner.scan(path);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile file(yearFolder().changing);
        file.open(QIODevice::Append);
        const std::string line =
            *rules::Windows31J::encode("レベル01,'スタート','1" + std::to_string(n++ % 10) + ":00:00'") + "\r\n";
        file.write(line.data(), static_cast<qint64>(line.size()));
        file.close();
        state.ResumeTiming();
        benchmark::DoNotOptimize(scanner.scan(path).sets);
    }
}
BENCHMARK(RescanAfterOneFileChanged)->Unit(benchmark::kMillisecond)->Iterations(5);

// The parts of a look at an unchanged folder: listing it (each file's size
// and time) and summing up the files already read.
void LookAtUnchangedFolder(benchmark::State &state) {
    // No file changes between scans, so only the listing and the summing-up are timed.
    const QString path = yearFolder().dir.path();
    summary::RecordFolderScanner scanner;
    scanner.scan(path);
    for (auto _ : state) benchmark::DoNotOptimize(scanner.scan(path).sets);
}
BENCHMARK(LookAtUnchangedFolder)->Unit(benchmark::kMillisecond)->Iterations(5);

void SumUpFilesRead(benchmark::State &state) {
    const QString path = yearFolder().dir.path();
    summary::RecordFolderScanner scanner;
    scanner.scan(path);
    // Times summarise alone, with an empty argument, over what the priming scan read; no listing
    // is taken.
    for (auto _ : state) benchmark::DoNotOptimize(scanner.summarise({}).sets);
}
BENCHMARK(SumUpFilesRead)->Unit(benchmark::kMillisecond)->Iterations(5);

// The process's resident memory in kB: "VmRSS" now or "VmHWM" at its peak.
long memoryKb(const char *field) {
    // Reads Linux's /proc/self/status. It returns -1 when the file cannot be opened or the field
    // is not found.
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    long kb = -1;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') kb = std::atol(line + length + 1);
    std::fclose(status);
    return kb;
}

// Forgets the peak so far, so that the next one is that of what follows.
void resetPeak() {
    // On Linux, writing "5" to clear_refs resets VmHWM to the current resident size. If the file
    // cannot be opened, the earlier peak stays in the figure.
    if (std::FILE *refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

// 100 × 1024 × 1024 = 104,857,600 bytes.
constexpr qint64 kHugeFileBytes = 100LL * 1024 * 1024;

struct HugeFile {
    QTemporaryDir dir;
    qint64 bytes = 0;

    // One sign-in at a time is encoded and written as a block until the byte count reaches the
    // target, so the file ends a little over 100 MB and only one block is held in memory.
    HugeFile() {
        QDir().mkpath(dir.filePath(QStringLiteral("5年1組")));
        QFile file(dir.filePath(QStringLiteral("5年1組/児童_0615_0905.REC")));
        if (!file.open(QIODevice::WriteOnly)) std::abort();
        std::mt19937 random(7);
        std::string block;
        for (int s = 0; bytes < kHugeFileBytes; ++s) {
            block.clear();
            // All sign-ins share one name, and their start times step through s % 50000 seconds
            // after 9:00.
            for (const auto &line : signIn("児童", 9 * 3600 + s % 50000, random))
                block += *rules::Windows31J::encode(line) + "\r\n";
            file.write(block.data(), static_cast<qint64>(block.size()));
            bytes += static_cast<qint64>(block.size());
        }
    }
};

void ReadAHundredMegabyteFile(benchmark::State &state) {
    // Static, so the file is written once, before the first timed loop, and kept until the program
    // ends.
    static HugeFile huge;
    Summary summary;
    long peakKb = 0;
    for (auto _ : state) {
        // Measured just before the scan, so the peak above it leaves out what the process already
        // held.
        const long before = memoryKb("VmRSS");
        resetPeak();
        {
            // The scanner lives in its own block, so it is destroyed within the iteration.
            summary::RecordFolderScanner scanner;
            summary = scanner.scan(huge.dir.path());
            benchmark::DoNotOptimize(summary.sets);
        }
        // The largest rise seen over the two iterations is kept.
        peakKb = std::max(peakKb, memoryKb("VmHWM") - before);
    }
    state.counters["file_mb"] = static_cast<double>(huge.bytes) / (1024 * 1024);
    state.counters["peak_rss_mb"] = static_cast<double>(peakKb) / 1024;
    // Adds duplicateSets so that every set read is counted, however the scanner classed it.
    state.counters["sets"] = summary.sets + summary.duplicateSets;
    state.counters["unreadable_lines"] = summary.unreadableLines;
}
BENCHMARK(ReadAHundredMegabyteFile)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
} // namespace mirutana::figures
