#include "summary/ExportFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace mirutana::summary {
namespace {

QString writeStraight(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    // Unbuffered: a device that refuses the bytes says so at the write.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) return file.errorString();
        done += n;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) return file.errorString();
    return {};
}

QString writeBesideAndRename(const QString &path, const QByteArray &bytes) {
    QSaveFile file(path);
    // Unbuffered: a buffered write fails only at the flush in commit(),
    // and commit() renames the cut-off file in all the same.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) return file.errorString();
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
