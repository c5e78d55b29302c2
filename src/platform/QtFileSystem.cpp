/*
 * Gives the drill its file access through Qt, each path first passing through DrivePath; an empty
 * mapping is refused. open writes only into folders that already exist and hands the QFile to
 * QtWritableFile, readFile reads plain files up to a cap, and listFiles returns sorted file names.
 * Both constructors give their folders a final slash and create drive A.
 */
#include "platform/QtFileSystem.h"

#include "platform/QtWritableFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace mirutana::platform {
namespace {

std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    return folder;
}

QString qPath(const std::string &path) { return QString::fromStdString(path); }

// Falls back to the current folder when Qt names no writable place.
std::string defaultDataFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty()) folder = QDir::currentPath();
    return withSlash(folder.toStdString());
}

} // namespace

// An empty executable folder means it is asked of Qt each time it is needed.
QtFileSystem::QtFileSystem() : QtFileSystem(defaultDataFolder(), std::string()) {}

QtFileSystem::QtFileSystem(std::string dataFolder, std::string executableFolder)
    : dataFolder_(withSlash(std::move(dataFolder))), executableFolder_(withSlash(std::move(executableFolder))),
      drives_(dataFolder_) {
    ensureDefaultDrive();
}

bool QtFileSystem::ensureDefaultDrive() { return QDir().mkpath(qPath(drives_.driveFolder('A'))); }

std::string QtFileSystem::nativePath(const std::string &path) const { return drives_.toNative(path).value_or(""); }

std::unique_ptr<drill::WritableFile> QtFileSystem::open(const std::string &path, OpenMode mode) {
    const QString native = qPath(nativePath(path));
    if (native.isEmpty()) return nullptr;
    const QFileInfo info(native);
    if (info.isDir()) return nullptr;
    // Taken before opening, because opening creates the file; it tells QtWritableFile to sync the
    // folder on close.
    const bool created = !info.exists();
    auto file = std::make_unique<QFile>(native);
    // Unbuffered sends each write straight to the system; Append keeps the old contents, Truncate
    // empties them.
    QIODevice::OpenMode flags = QIODevice::WriteOnly | QIODevice::Unbuffered;
    flags |= mode == OpenMode::Append ? QIODevice::Append : QIODevice::Truncate;
    // QFile never makes a missing folder, which is what a missing medium
    // must stay.
    if (!file->open(flags)) return nullptr;
    // absolutePath is the folder that holds the file, the one to sync for a new entry.
    return std::make_unique<QtWritableFile>(std::move(file), created, info.absolutePath());
}

std::optional<std::string> QtFileSystem::readFile(const std::string &path, std::size_t maxBytes) {
    const QString native = qPath(nativePath(path));
    if (native.isEmpty()) return std::nullopt;
    // Plain files only (also behind a link): opening a named pipe waits for
    // a writer that never comes, and a device may never end.
    if (!QFileInfo(native).isFile()) return std::nullopt;
    QFile file(native);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // At most 1 << 30 bytes (1 GiB) are read whatever the limit: a limit of 4 GiB still reads 1
    // GiB, and a shorter file gives fewer bytes.
    const QByteArray bytes = file.read(static_cast<qint64>(std::min<std::size_t>(maxBytes, 1u << 30)));
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes.toStdString();
}

std::optional<std::vector<std::string>> QtFileSystem::listFiles(const std::string &folder) {
    const auto mapped = drives_.toNative(folder);
    if (!mapped) return std::nullopt;
    const QString native = qPath(*mapped);
    // An empty mapped path, as for the folder "", lists the current folder.
    const QFileInfo info(native.isEmpty() ? QStringLiteral(".") : native);
    if (!info.isDir() || !info.isReadable()) return std::nullopt;
    const QDir dir(info.filePath());
    std::vector<std::string> names;
    // Plain files only, hidden ones included and folders left out; std::sort then orders the UTF-8
    // names byte by byte.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::NoSort))
        names.push_back(name.toStdString());
    std::sort(names.begin(), names.end());
    return names;
}

std::string QtFileSystem::executableFolder() const {
    if (!executableFolder_.empty()) return executableFolder_;
    // Qt's folder has no final separator, so one is added to match the stored form.
    return withSlash(QCoreApplication::applicationDirPath().toStdString());
}

} // namespace mirutana::platform
