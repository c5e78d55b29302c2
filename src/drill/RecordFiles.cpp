#include "drill/RecordFiles.h"

#include "rules/FileNameRules.h"
#include "rules/RecordFileName.h"
#include "rules/RecordLines.h"
#include "rules/Windows31J.h"

#include <algorithm>

namespace mirutana::drill {
namespace {

// A prefix read from bytes that were no Windows-31J holds U+FFFD, and one
// read from a binary file control characters (NUL among them, which would
// cut the path short); it names no folder the teacher meant, so it is
// treated like a missing medium rather than scattering files where the path
// happens to lead.
bool isUsablePath(const std::string &path) {
    const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
    return !path.empty() && path.find("\xEF\xBF\xBD") == std::string::npos &&
           std::none_of(path.begin(), path.end(), control);
}

// Opens, writes one line and closes; false at the first failure, with the
// file closed and what was written left in place.
bool writeWholeLine(FileSystem &files, const std::string &path, FileSystem::OpenMode mode, const std::string &line) {
    if (!isUsablePath(path)) return false;
    auto file = files.open(path, mode);
    if (!file) return false;
    if (!RecordFiles::writeLine(*file, line)) {
        file->close();
        return false;
    }
    return file->close();
}

} // namespace

bool RecordFiles::create(RecordPaths &paths, const std::string &name, const std::string &recordDrive,
                         const std::string &copyFolder) {
    const ClockReading now = clock_.now();
    const std::string recordName = rules::RecordFileName{name, now.month, now.day, now.hour, now.minute}.compose();
    paths.record = recordDrive + recordName;
    paths.copy.clear();
    if (!rules::FileNameRules::acceptsName(name) || !rules::FileNameRules::fitsLength(recordName)) return false;

    const std::string header = rules::RecordLines::HeaderLine(name);
    // Appending: a second sign-in under the same name in the same minute
    // must not empty the first one's records.
    if (!writeWholeLine(files_, paths.record, FileSystem::OpenMode::Append, header)) return false;
    if (copyFolder.empty()) return true;

    // The copy file always holds the latest sign-in under the name.
    const std::string copyName = rules::RecordFileName::copyFileName(name);
    paths.copy = copyFolder + copyName;
    if (!rules::FileNameRules::fitsLength(copyName)) return false;
    return writeWholeLine(files_, paths.copy, FileSystem::OpenMode::Replace, header);
}

bool RecordFiles::append(const RecordPaths &paths, const std::string &line) {
    auto file = openRecordFile(paths);
    if (!file) return false;
    if (!writeLine(*file, line)) {
        file->close();
        return false;
    }
    if (!file->close()) return false;
    return appendToCopy(paths, line);
}

std::unique_ptr<WritableFile> RecordFiles::openRecordFile(const RecordPaths &paths) {
    if (!isUsablePath(paths.record)) return nullptr;
    return files_.open(paths.record, FileSystem::OpenMode::Append);
}

bool RecordFiles::writeLine(WritableFile &file, const std::string &line) {
    // A line break inside would make two lines of one.
    if (line.find_first_of("\r\n") != std::string::npos) return false;
    const auto encoded = rules::Windows31J::encode(line);
    if (!encoded) return false;
    return file.write(*encoded + "\r\n");
}

bool RecordFiles::appendToCopy(const RecordPaths &paths, const std::string &line) {
    if (paths.copy.empty()) return true;
    return writeWholeLine(files_, paths.copy, FileSystem::OpenMode::Append, line);
}

} // namespace mirutana::drill
