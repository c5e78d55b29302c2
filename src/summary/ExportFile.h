#pragma once

#include <QByteArray>
#include <QString>

namespace mirutana::summary {

// Saves an export where the teacher asked for it, checking every write. A
// regular file (or a new one) is written beside its place and renamed over
// it only when complete, so a full or pulled medium leaves an older file
// intact and never a cut-off one. A path that exists and is no regular file
// (a device such as /dev/stdout, a pipe) is written straight into and never
// replaced; a folder is refused.
class ExportFile {
public:
    // Empty when saved; otherwise what went wrong, for the teacher.
    static QString save(const QString &path, const QByteArray &bytes);
};

} // namespace mirutana::summary
