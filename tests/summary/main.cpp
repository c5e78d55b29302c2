// The summary's tests: the window under Qt's offscreen platform (set by the
// test's environment), and small media mounted in a mount namespace of the
// tests' own, so that none outlives them. A user other than root gets a user
// namespace too, in which the same mounts are allowed.
#include <QApplication>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#ifdef __linux__
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace {

#ifdef __linux__
bool writeFile(const char *path, const std::string &text) {
    std::ofstream out(path);
    return static_cast<bool>(out << text << std::flush);
}

bool becomeNamespaceRoot() {
    const auto uid = ::geteuid();
    const auto gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    return writeFile("/proc/self/setgroups", "deny") &&
           writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
           writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}
#endif

void privateMounts() {
#ifdef __linux__
    // Before any thread exists: a process with threads cannot leave its
    // mount namespace.
    const bool own = ::geteuid() == 0 ? ::unshare(CLONE_NEWNS) == 0 : becomeNamespaceRoot();
    if (own) ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
#endif
}

} // namespace

int main(int argc, char **argv) {
    privateMounts();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
