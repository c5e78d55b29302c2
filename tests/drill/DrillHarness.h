#pragma once

#include "drill/Drill.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeTimers.h"
#include "fakes/FakeView.h"
#include "fakes/ScriptedRandom.h"
#include "fakes/TempFolder.h"
#include "platform/QtFileSystem.h"
#include "rules/Windows31J.h"

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirutana::testing {

// A folder below the temporary one in the drill's form, with its final
// separator (it need not exist).
inline std::string folderIn(const TempFolder &tmp, const std::string &name) { return tmp.prefix() + name + "/"; }

// Whether a file of the drill's UTF-8 path is there (Windows would read a
// narrow path in its code page).
inline bool fileExists(const std::string &path) { return std::filesystem::exists(TempFolder::fromUtf8(path)); }

inline std::optional<std::string> fileBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The lines of a record file, decoded, without their CR LF.
inline std::vector<std::string> recordLines(const std::string &path) {
    std::vector<std::string> lines;
    const auto bytes = fileBytes(path);
    if (!bytes) return lines;
    const std::string text = rules::Windows31J::decode(*bytes);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start) + "<no CR LF>");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The real file system, counting what the drill opens, and able to make
// the next openings throw or the next closings of a file report failure
// (after the bytes went out).
class CountingFileSystem final : public drill::FileSystem {
public:
    explicit CountingFileSystem(drill::FileSystem &inner) : inner_(inner) {}

    std::unique_ptr<drill::WritableFile> open(const std::string &path, OpenMode mode) override {
        ++opens[path];
        if (throwingOpens > 0) {
            --throwingOpens;
            throw std::out_of_range("test failure");
        }
        auto file = inner_.open(path, mode);
        if (!file) return nullptr;
        return std::make_unique<File>(std::move(file), failingCloses[path]);
    }
    std::optional<std::string> readFile(const std::string &path, std::size_t maxBytes) override {
        return inner_.readFile(path, maxBytes);
    }
    std::optional<std::vector<std::string>> listFiles(const std::string &folder) override {
        return inner_.listFiles(folder);
    }
    std::string executableFolder() const override { return inner_.executableFolder(); }

    std::map<std::string, int> opens;
    int throwingOpens = 0;
    std::map<std::string, int> failingCloses; // by path

private:
    class File final : public drill::WritableFile {
    public:
        File(std::unique_ptr<drill::WritableFile> inner, int &failingCloses)
            : inner_(std::move(inner)), failingCloses_(failingCloses) {}
        bool write(std::string_view bytes) override { return inner_->write(bytes); }
        bool close() override {
            const bool closed = inner_->close();
            if (failingCloses_ > 0) {
                --failingCloses_;
                return false;
            }
            return closed;
        }

    private:
        std::unique_ptr<drill::WritableFile> inner_;
        int &failingCloses_;
    };

    drill::FileSystem &inner_;
};

// The whole drill on fake view, clock, timers and random source, writing
// real files: records under <tmp>/rec/, copies under <tmp>/copy/ (both
// made). A mark's wait takes no time unless a test asks for timers of its own.
class DrillHarness : public ::testing::Test {
protected:
    explicit DrillHarness(bool timersAtOnce = true)
        : files(folderIn(tmp, "data"), folderIn(tmp, "exe")), timers(clock, timersAtOnce),
          drill(view, clock, random, counted, timers) {
        std::filesystem::create_directories(tmp.path() / "rec");
        std::filesystem::create_directories(tmp.path() / "copy");
        std::filesystem::create_directories(tmp.path() / "exe");
        drill.startUp();
        drill.configuration().recordDrive = folderIn(tmp, "rec");
        drill.configuration().copyFolder = folderIn(tmp, "copy");
    }

    static drill::BandNumber n(int b) { return drill::BandNumber(b); }
    const drill::Band &state(int b) { return drill.band(n(b)); }
    FakeView::Band &band(int b) { return view.at(b); }
    bool shown(int b, drill::DrillView::Panel panel) { return view.panelShown(n(b), panel); }

    // Signs band b in under the name with the set size; true when the
    // sign-in panel went away.
    bool signIn(int b, const std::string &name, int setSize = 8) {
        band(b).name = name;
        band(b).setSize = setSize;
        drill.signIn(n(b));
        return !shown(b, drill::DrillView::Panel::SignIn);
    }

    void startLevel(int b, int level) { drill.startLevel(n(b), level); }

    // Types the text with the band's keys (digits and points only).
    void type(int b, const std::string &text) {
        for (const char c : text) {
            if (c == '.') {
                drill.pressPoint(n(b));
            } else {
                ASSERT_TRUE(c >= '0' && c <= '9') << "no key for " << c;
                drill.pressDigit(n(b), c - '0');
            }
        }
    }

    void answer(int b, const std::string &text) {
        drill.clearAnswer(n(b));
        type(b, text);
        drill.check(n(b));
    }

    int question(int b) { return state(b).problemNumber(); }
    const drill::Problem &problem(int b, int q) { return state(b).problems().at(static_cast<std::size_t>(q - 1)); }
    int attempts(int b, int q) { return static_cast<int>(problem(b, q).attempts().size()); }
    rules::ProblemResult result(int b, int q) { return problem(b, q).result(); }
    drill::Verdict verdict(int b, int q, int t) {
        return problem(b, q).attempts().at(static_cast<std::size_t>(t)).verdict;
    }
    float storedAnswer(int b) { return state(b).currentProblem().answer(); }

    // The shortest decimal text that reads back as the stored answer.
    std::string rightText(int b) {
        char text[64];
        const auto result = std::to_chars(text, text + sizeof text, storedAnswer(b), std::chars_format::fixed);
        return std::string(text, result.ptr);
    }
    // A right value but a wrong text is not needed: anything else is wrong.
    std::string wrongText(int b) { return rightText(b) + "1"; }

    std::string recordPath(int b) { return files.nativePath(state(b).recordPaths().record); }
    std::string copyPath(int b) { return files.nativePath(state(b).recordPaths().copy); }

    TempFolder tmp;
    FakeClock clock;
    FakeView view;
    ScriptedRandom random;
    platform::QtFileSystem files;
    CountingFileSystem counted{files};
    FakeTimers timers;
    drill::Drill drill;
};

} // namespace mirutana::testing
