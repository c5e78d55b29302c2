// The reliability tests: widgets on Qt's offscreen platform, and mounts
// (read-only folders, small media) in a mount namespace of their own where
// the system allows one, so that none of them outlives the tests.
#include "fakes/OffscreenPlatform.h"

#include <QApplication>
#include <QString>

#include <gtest/gtest.h>

#ifdef __linux__
#include <sched.h>
#include <sys/mount.h>
#endif

namespace {

void privateMounts() {
#ifdef __linux__
    // Before any thread exists: a process with threads cannot leave its
    // mount namespace. Without the right to, mounts stay global and each
    // test takes its own away.
    if (::unshare(CLONE_NEWNS) == 0) ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
#endif
}

} // namespace

int main(int argc, char **argv) {
    privateMounts();
    mirutana::testing::useOffscreenPlatform();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
