#pragma once

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#ifdef __linux__
#include <unistd.h>
#endif

namespace mirutana::summary::fixture {

// A folder seen through a FUSE mount, as a school's file server is: files
// written on the server side show under the mount without any change
// notice. Unmounted when it goes, whatever the test did.
class BindfsMount {
public:
    BindfsMount() {
        server_ = dir_.filePath(QStringLiteral("server"));
        mount_ = dir_.filePath(QStringLiteral("mount"));
        QDir().mkpath(server_);
        QDir().mkpath(mount_);
#ifdef __linux__
        if (!QFileInfo::exists(QStringLiteral("/dev/fuse"))) {
            why_ = QStringLiteral("FUSE is unavailable: no /dev/fuse on this machine");
            return;
        }
        if (::access("/dev/fuse", R_OK | W_OK) != 0) {
            why_ = QStringLiteral("FUSE is unavailable: no permission to use /dev/fuse");
            return;
        }
#else
        why_ = QStringLiteral("FUSE is unavailable on this system");
        return;
#endif
        const QString bindfs = QStandardPaths::findExecutable(QStringLiteral("bindfs"));
        if (bindfs.isEmpty()) {
            why_ = QStringLiteral("bindfs is not installed (scripts/install-deps.sh installs it)");
            return;
        }
        QProcess process;
        process.start(bindfs, {server_, mount_});
        if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            const QString error = QString::fromLocal8Bit(process.readAllStandardError());
            why_ = QStringLiteral("bindfs could not mount: ") + error;
            unmount(); // in case it mounted after all
            return;
        }
        mounted_ = true;
    }
    ~BindfsMount() {
        if (mounted_) unmount();
    }
    BindfsMount(const BindfsMount &) = delete;
    BindfsMount &operator=(const BindfsMount &) = delete;

    bool mounted() const { return mounted_; }
    // Why there is no mount.
    QString why() const { return why_; }
    QString server() const { return server_; }
    QString mount() const { return mount_; }

private:
    void unmount() {
        if (QProcess::execute(QStringLiteral("fusermount"), {QStringLiteral("-u"), mount_}) != 0)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), mount_});
    }

    QTemporaryDir dir_;
    QString server_;
    QString mount_;
    QString why_;
    bool mounted_ = false;
};

} // namespace mirutana::summary::fixture
