#include "platform/QtWritableFile.h"

#include <QFile>

#include <cerrno>
#include <utility>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace mirutana::platform {
namespace {

// Puts the file's bytes on the device. A file system that cannot sync at
// all (some network shares) is taken as done.
bool syncToDevice(int handle) {
    if (handle < 0) return false;
#ifdef _WIN32
    return _commit(handle) == 0;
#else
    if (::fsync(handle) == 0) return true;
    return errno == EINVAL || errno == ENOTSUP;
#endif
}

// Puts a new folder entry on the device. Windows has no such call and
// needs none; elsewhere only an input/output error counts as a failure,
// since several file systems refuse to sync a folder at all.
bool syncFolder(const QString &folder) {
#ifdef _WIN32
    (void)folder;
    return true;
#else
    const QByteArray name = QFile::encodeName(folder);
    const int handle = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return true;
    const bool failed = ::fsync(handle) != 0 && errno == EIO;
    ::close(handle);
    return !failed;
#endif
}

} // namespace

QtWritableFile::QtWritableFile(std::unique_ptr<QFile> file, bool created, QString folder)
    : file_(std::move(file)), created_(created), folder_(std::move(folder)) {}

QtWritableFile::~QtWritableFile() {
    if (!closed_) file_->close();
}

bool QtWritableFile::write(std::string_view bytes) {
    if (closed_ || failed_) return false;
    // A medium that fills up takes the first part of a line and refuses the
    // rest; that part is taken back, so the file never ends in half a line
    // that a later line would be glued to.
    const qint64 start = file_->isSequential() ? -1 : file_->size();
    const auto size = static_cast<qint64>(bytes.size());
    qint64 done = 0;
    while (done < size) {
        const qint64 written = file_->write(bytes.data() + done, size - done);
        if (written <= 0) {
            failed_ = true;
            if (done > 0 && start >= 0) file_->resize(start);
            return false;
        }
        done += written;
    }
    return true;
}

bool QtWritableFile::close() {
    if (closed_) return !failed_;
    closed_ = true;
    bool ok = !failed_ && file_->flush() && syncToDevice(file_->handle());
    file_->close();
    ok = ok && file_->error() == QFileDevice::NoError;
    if (ok && created_) ok = syncFolder(folder_);
    failed_ = !ok;
    return ok;
}

} // namespace mirutana::platform
