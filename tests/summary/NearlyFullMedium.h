#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#ifdef __linux__
#include <sys/mount.h>
#endif

namespace mirutana::summary::fixture {

#ifdef __linux__
// A tmpfs of 4 MiB, as small as a nearly full stick once filled.
class NearlyFullMedium {
public:
    NearlyFullMedium() {
        mounted_ = ::mount("mirutana-test", dir_.path().toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           "size=4m,mode=0777") == 0;
    }
    ~NearlyFullMedium() {
        if (mounted_) ::umount2(dir_.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    bool active() const { return mounted_; }
    QString path(const QString &name) const { return dir_.filePath(name); }
    // Puts down last week's report, the file an export must keep when it
    // fails; returns its path.
    QString olderReport(const QString &name, const QByteArray &bytes) const {
        QFile older(path(name));
        if (!older.open(QIODevice::WriteOnly) || older.write(bytes) != bytes.size()) ADD_FAILURE() << "older report";
        return older.fileName();
    }
    // Fills the medium, then frees `room` bytes.
    void fill(qint64 room) const {
        QFile filler(path(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {}
        filler.close();
        ASSERT_TRUE(filler.resize(std::max<qint64>(0, filler.size() - room)));
    }
    QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

#endif

} // namespace mirutana::summary::fixture
