/*
 * Keeps parsed files between scans of a followed folder, so that only new or changed files are
 * read again. A scan runs begin, then found for each listed file, reading through sourceOf and
 * read those it returns true for, or passing a failure to unread. It then runs end, or endMissing
 * when the folder is gone, and summarise builds from the files end collected. end replaces the
 * cache with what this scan found, so files no longer listed are dropped, and it sets whether
 * anything differs from the last scan.
 */
#include "figures/RecordFolderCache.h"

#include <algorithm>

namespace mirutana::figures {

RecordFolderCache::FileKind RecordFolderCache::kindOf(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    // A '/' after the last dot means the dot belongs to a folder name and the file has no suffix.
    if (dot == std::string_view::npos || name.find('/', dot) != std::string_view::npos) return FileKind::Other;
    std::string suffix(name.substr(dot + 1));
    for (char &c : suffix)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (suffix == "rec") return FileKind::Record;
    if (suffix == "dat") return FileKind::Copy;
    return FileKind::Other;
}

std::string RecordFolderCache::classOf(std::string_view folderName, std::string_view relativePath) {
    const std::size_t slash = relativePath.find('/');
    // A path with no '/', or one starting with '/', is taken as lying in the folder itself.
    if (slash != std::string_view::npos && slash > 0) return std::string(relativePath.substr(0, slash));
    return std::string(folderName);
}

void RecordFolderCache::begin(const std::string &folderId, const std::string &folderName, bool classesBySubfolder) {
    // Cached files hold class names made under the folder and rule they were read with, so a
    // change of either empties the cache.
    if (folderId != folderId_ || classesBySubfolder != classesBySubfolder_) {
        cache_.clear();
        folderId_ = folderId;
        classesBySubfolder_ = classesBySubfolder;
    }
    folderName_ = folderName;
    filesBefore_ = files_.size();
    unreadBefore_ = unread_.size();
    missingBefore_ = missing_;
    missing_ = false;
    kept_.clear();
    listed_.clear();
    listedPaths_.clear();
    unreadNow_.clear();
    toRead_ = 0;
}

bool RecordFolderCache::found(const Found &file) {
    if (!listedPaths_.insert(file.path).second) {
        unreadNow_.push_back({file.path, "同じ場所に同じ名前のファイルがもうひとつあります（ひとつだけ読みました）"});
        return false;
    }
    listed_.push_back({file.path, file.changedAt});
    const auto cached = cache_.find(file.path);
    // A file of the same size and change time as when it was read is taken as unchanged and is not
    // read.
    if (cached != cache_.end() && cached->second.size == file.size && cached->second.changedAt == file.changedAt) {
        kept_.insert_or_assign(file.path, cached->second);
        return false;
    }
    ++toRead_;
    return true;
}

RecordFileSource RecordFolderCache::sourceOf(const Found &file) const {
    RecordFileSource source;
    source.path = file.path;
    source.className = classesBySubfolder_ ? classOf(folderName_, file.path) : folderName_;
    source.isCopy = kindOf(file.path) == FileKind::Copy;
    source.modifiedDay = file.modified.day;
    source.modifiedSeconds = file.modified.seconds;
    return source;
}

void RecordFolderCache::read(const Found &file, std::shared_ptr<const ParsedRecordFile> parsed) {
    // A file read only in part is read again next time.
    const bool whole = !parsed->readFailed;
    kept_.insert_or_assign(file.path, Cached{whole ? file.size : -1, whole ? file.changedAt : 0, std::move(parsed)});
}

void RecordFolderCache::unread(UnreadFile file) { unreadNow_.push_back(std::move(file)); }

void RecordFolderCache::end() {
    // Newest change first; the stable sort keeps listing order among equal times.
    std::stable_sort(listed_.begin(), listed_.end(),
                     [](const Listed &a, const Listed &b) { return a.changedAt > b.changedAt; });
    // Only files found or read in this scan stay cached.
    cache_ = std::move(kept_);
    kept_.clear();
    files_.clear();
    filesByChange_.clear();
    files_.reserve(listed_.size());
    for (const Listed &file : listed_) {
        const auto cached = cache_.find(file.path);
        if (cached == cache_.end()) continue;
        filesByChange_.push_back(file.path);
        files_.push_back(cached->second.parsed);
    }
    listed_.clear();
    listedPaths_.clear();
    unread_ = std::move(unreadNow_);
    unreadNow_.clear();
    // The same files, none read again, the same ones unreadable: nothing new.
    changed_ = toRead_ > 0 || files_.size() != filesBefore_ || unread_.size() != unreadBefore_ || missingBefore_;
}

void RecordFolderCache::endMissing() {
    missing_ = true;
    kept_.clear();
    listed_.clear();
    unreadNow_.clear();
    files_.clear();
    filesByChange_.clear();
    unread_.clear();
    // The cache itself is kept, so a folder that comes back reuses its files, and end then reports
    // a change through missingBefore_.
    changed_ = !missingBefore_;
}

Summary RecordFolderCache::summarise(const SummaryOptions &options) {
    if (missing_) {
        Summary missing;
        missing.folderMissing = true;
        return missing;
    }
    Summary summary = builder_.build(files_, options);
    summary.unreadFiles.insert(summary.unreadFiles.begin(), unread_.begin(), unread_.end());
    return summary;
}

} // namespace mirutana::figures
