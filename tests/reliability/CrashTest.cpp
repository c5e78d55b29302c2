#include "RecordShape.h"
#include "fakes/TempFolder.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <map>
#include <sstream>

extern char **environ;

namespace mirutana::testing {
namespace {

namespace fs = std::filesystem;

// The drill in a process of its own, reporting its work line by line.
class Worker {
public:
    explicit Worker(const fs::path &folder) {
        int out[2], in[2];
        if (::pipe(out) != 0 || ::pipe(in) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        const std::string program = MIRUTANA_DRILL_WORKER, where = folder.string();
        char *argv[] = {const_cast<char *>(program.c_str()), const_cast<char *>(where.c_str()), nullptr};
        const int spawned = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        ::close(in[0]);
        input_ = in[1];
        if (spawned != 0) throw std::runtime_error("the worker did not start");
        output_ = ::fdopen(out[0], "r");
        // Unbuffered, so that a line the worker wrote is never waiting in
        // this side's buffer while poll() looks at the pipe.
        std::setvbuf(output_, nullptr, _IONBF, 0);
    }
    ~Worker() {
        kill();
        if (output_) std::fclose(output_);
        if (input_ >= 0) ::close(input_);
    }

    // Lets the check it announced go ahead.
    void go() {
        const char byte = 'g';
        if (::write(input_, &byte, 1) != 1) throw std::runtime_error("the worker does not listen");
    }

    // The next line of its report; empty when it ended or said nothing for
    // a minute (a hang).
    std::string nextLine() {
        pollfd ready{::fileno(output_), POLLIN, 0};
        if (::poll(&ready, 1, 60000) <= 0) return {};
        std::array<char, 4096> line{};
        if (!std::fgets(line.data(), static_cast<int>(line.size()), output_)) return {};
        std::string text(line.data());
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }

    // SIGKILL: no handler, no flush, no closing of anything.
    int kill() {
        if (pid_ <= 0) return status_;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status_, 0);
        pid_ = -1;
        return status_;
    }

private:
    pid_t pid_ = -1;
    int status_ = 0;
    std::FILE *output_ = nullptr;
    int input_ = -1;
};

struct BandReport {
    fs::path record, copy;
    std::vector<std::string> answers; // "mark answer" of every reported check
};

// The answer and mark of an answer line: "'problem','answer',M,total,taken'".
std::string markAndAnswer(const std::string &line) {
    const std::size_t start = line.find(" = ','") + 6;
    const std::size_t markAt = line.rfind("',", line.rfind(',', line.rfind(',') - 1) - 1);
    const std::string answer = line.substr(start, markAt - start);
    const std::string mark = line.substr(markAt + 2, line.rfind(',', line.rfind(',') - 1) - markAt - 2);
    return mark + " " + answer;
}

// Killed after a different number of reported checks each round, the
// drill leaves every judged answer of every band in its record file and its
// copy file: whole lines, in the order of the checks. The check under way
// at the kill may have reached the record file and not yet the copy.
TEST(Crash, KilledInTheMiddleOfASetLeavesEveryJudgedAnswerInBothFiles) {
    for (const int reported : {1, 4, 7, 12, 20, 31, 45, 60, 83, 100, 130, 160}) {
        SCOPED_TRACE("killed after " + std::to_string(reported) + " checks");
        TempFolder tmp;
        std::map<int, BandReport> bands;
        {
            Worker worker(tmp.path());
            int checks = 0;
            while (checks < reported) {
                const std::string line = worker.nextLine();
                ASSERT_FALSE(line.empty()) << "the worker ended or hung";
                std::istringstream in(line);
                std::string kind;
                int band = 0;
                in >> kind >> band;
                if (kind == "files") {
                    std::string record, copy;
                    in >> record >> copy;
                    bands[band].record = record;
                    bands[band].copy = copy;
                } else if (kind == "checking") {
                    worker.go();
                } else if (kind == "checked") {
                    std::string mark, answer;
                    in >> mark >> answer;
                    bands[band].answers.push_back(mark + " " + answer);
                    ++checks;
                }
            }
            // The kill comes as the next check begins, so that it often
            // meets a check at work.
            for (std::string line = worker.nextLine(); line.rfind("checking", 0) != 0; line = worker.nextLine())
                ASSERT_FALSE(line.empty()) << "the worker ended or hung";
            worker.go();
            const int status = worker.kill();
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the worker was not at work";
        }

        ASSERT_EQ(bands.size(), 3u);
        for (auto &[band, report] : bands) {
            SCOPED_TRACE("band " + std::to_string(band));
            const RecordShape record = RecordShape::of(report.record);
            const RecordShape copy = RecordShape::of(report.copy);
            EXPECT_TRUE(record.broken.empty()) << ::testing::PrintToString(record.broken);
            EXPECT_TRUE(copy.broken.empty()) << ::testing::PrintToString(copy.broken);
            EXPECT_TRUE(record.holdsInOrder(copy.lines)) << "the copy holds a line its record file lacks";
            EXPECT_LE(record.lines.size(), copy.lines.size() + 1);

            for (const RecordShape *file : {&record, &copy}) {
                std::vector<std::string> written;
                for (const std::string &line : file->lines)
                    if (RecordShape::isAnswer(line)) written.push_back(markAndAnswer(line));
                ASSERT_GE(written.size(), report.answers.size());
                EXPECT_LE(written.size(), report.answers.size() + 1);
                EXPECT_TRUE(std::equal(report.answers.begin(), report.answers.end(), written.begin()))
                    << "the judged answers are not all there in their order";
            }
        }
    }
}

} // namespace
} // namespace mirutana::testing
