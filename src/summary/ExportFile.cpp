#include "summary/ExportFile.h"

#include "figures/ErrorReason.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace mirutana::summary {
namespace {

// The reason of the last failed call, in Japanese; Qt's error texts are
// the system's English ones.
QString failure() {
    const int error = errno;
    return error == 0 ? QStringLiteral("書き出せませんでした")
                      : QString::fromStdString(figures::ErrorReason::of(error));
}

QString writeStraight(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    errno = 0;
    // Unbuffered: a device that refuses the bytes says so at the write.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failure();
    qint64 done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) return failure();
        done += n;
    }
    errno = 0;
    file.close();
    if (file.error() != QFileDevice::NoError) return failure();
    return {};
}

QString writeBesideAndRename(const QString &path, const QByteArray &bytes) {
    QSaveFile file(path);
    errno = 0;
    // Unbuffered: a buffered write fails only at the flush in commit(),
    // and commit() renames the cut-off file in all the same.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failure();
    if (file.write(bytes) != bytes.size()) {
        const QString error = failure();
        file.cancelWriting();
        return error;
    }
    errno = 0;
    if (!file.commit()) return failure();
    return {};
}

} // namespace

QString ExportFile::save(const QString &path, const QByteArray &bytes) {
    const QFileInfo info(path);
    if (info.isDir()) return QStringLiteral("フォルダです");
    // A link to a file: the file it leads to is replaced, the link stays.
    if (info.isFile()) return writeBesideAndRename(info.isSymLink() ? info.canonicalFilePath() : path, bytes);
    if (info.exists()) return writeStraight(path, bytes);
    return writeBesideAndRename(path, bytes);
}

} // namespace mirutana::summary
