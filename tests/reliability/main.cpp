// The reliability tests: widgets on Qt's offscreen platform, and mounts
// (read-only folders, small media) in a mount namespace of their own where
// the system allows one, so that none of them outlives the tests.
#include <QApplication>
#include <QString>

#include <gtest/gtest.h>

#ifdef __linux__
#include <sched.h>
#include <sys/mount.h>
#endif

namespace {

QtMessageHandler qtDefault = nullptr;

// The offscreen platform warns about size hints, and QFile about the
// seek on /dev/full; neither says anything about the program.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (message.contains("propagateSizeHints") || message.contains("sequential device")) return;
    qtDefault(type, context, message);
}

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
    qtDefault = qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
