/*
 * Reads folders by their raw name bytes through POSIX calls, so that names which are not UTF-8 are
 * still seen. On Windows, list finds nothing, listingError reports success, a lookup asks
 * QFileInfo, and opening always fails with ENOENT. Elsewhere, list sorts each entry with lstat and
 * then with stat on the link's target, so a link is reported by what it points to.
 */
#include "platform/NativeFolder.h"

#include <cerrno>

#ifdef _WIN32
#include <QFileInfo>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace mirutana::platform {

#ifdef _WIN32

// An empty list rather than nothing, so the folder counts as readable and simply adds no names.
std::optional<std::vector<NativeFolder::Entry>> NativeFolder::list(const QByteArray &) { return std::vector<Entry>{}; }

int NativeFolder::listingError(const QByteArray &) { return 0; }

int NativeFolder::lookUpError(const QByteArray &path) {
    return QFileInfo::exists(QString::fromUtf8(path)) ? 0 : ENOENT;
}

// errno is set so that a caller reading it after -1 finds a definite cause.
int NativeFolder::openForReading(const QByteArray &) {
    errno = ENOENT;
    return -1;
}

#else

std::optional<std::vector<NativeFolder::Entry>> NativeFolder::list(const QByteArray &folder) {
    DIR *dir = ::opendir(folder.constData());
    if (!dir) return std::nullopt;
    std::vector<Entry> entries;
    // readdir gives no particular order; the entries keep the order it returns them in.
    while (const dirent *found = ::readdir(dir)) {
        Entry entry;
        entry.name = QByteArray(found->d_name);
        if (entry.name == "." || entry.name == "..") continue;
        const QByteArray path = folder + '/' + entry.name;
        struct stat info {};
        // An entry that vanished between readdir and lstat is skipped, not reported.
        if (::lstat(path.constData(), &info) != 0) continue;
        const bool link = S_ISLNK(info.st_mode);
        // stat follows the link and overwrites info, so a link to a plain file becomes File with
        // its target's size and time; a failing stat means the target is gone.
        if (link && ::stat(path.constData(), &info) != 0) {
            entry.kind = Entry::Kind::BrokenLink;
        } else if (S_ISDIR(info.st_mode)) {
            entry.kind = link ? Entry::Kind::LinkToFolder : Entry::Kind::Folder;
        } else if (S_ISREG(info.st_mode)) {
            entry.kind = Entry::Kind::File;
            entry.size = static_cast<qint64>(info.st_size);
            // Only the whole seconds of the POSIX timespec are kept.
            entry.modifiedSecsSinceEpoch = static_cast<qint64>(info.st_mtim.tv_sec);
        }
        entries.push_back(std::move(entry));
    }
    ::closedir(dir);
    return entries;
}

int NativeFolder::listingError(const QByteArray &folder) {
    // Both rights are needed: R_OK to read the names, X_OK to look up the entries inside.
    return ::access(folder.constData(), R_OK | X_OK) == 0 ? 0 : errno;
}

int NativeFolder::lookUpError(const QByteArray &path) {
    struct stat info {};
    return ::stat(path.constData(), &info) == 0 ? 0 : errno;
}

// O_CLOEXEC keeps the handle out of child processes.
int NativeFolder::openForReading(const QByteArray &path) { return ::open(path.constData(), O_RDONLY | O_CLOEXEC); }

#endif

} // namespace mirutana::platform
