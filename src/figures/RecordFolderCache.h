#pragma once

#include "figures/IncrementalSummaryBuilder.h"
#include "figures/ParsedRecordFile.h"
#include "figures/RecordFileSource.h"
#include "figures/Summary.h"
#include "figures/SummaryOptions.h"
#include "figures/UnreadFile.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace mirutana::figures {

// What the looks at a record folder found, whoever lists it (the desktop's
// folders, a browser's folder, a zip): which files are record files (.REC)
// and copy files (.dat), in any case; the class of each; which files are
// new or changed since the last look (size or time) and are read again;
// what could not be read; and the figures of the files read, summed up
// again for another period or moment without reading anything.
//
// A look: begin(), then found() for each file listed (true: read it, then
// read() or notRead()), unread() for what could not be listed, end().
class RecordFolderCache {
public:
    enum class FileKind { Other, Record, Copy };
    // By the name's ending, in any case: .REC or .dat.
    static FileKind kindOf(std::string_view name);
    // A file's class: its first subfolder below the folder, or the folder's
    // own name for the files directly in it. `relativePath` has '/' between parts.
    static std::string classOf(std::string_view folderName, std::string_view relativePath);

    struct Found {
        std::string path; // relative to the folder, '/' between parts, UTF-8
        long long size = 0;
        long long changedAt = 0; // the last change in milliseconds, which tells a change and the newest files
        LocalMoment modified;    // the same as a local day and time of day
    };

    // Starts a look at the folder; `folderName` is its own name. Another
    // folder than the last one forgets what was read. With `classesBySubfolder`
    // off, all files are of the folder's class (a device's own storage,
    // whose subfolders are no classes).
    void begin(const std::string &folderId, const std::string &folderName, bool classesBySubfolder = true);
    // A record or copy file listed; true when it is new or changed and is to
    // be read (then read() or unread() with its path). A path listed again
    // in the same look (two dropped folders of one name) is read once and
    // named in the unread files.
    bool found(const Found &file);
    // How the file is to be parsed: its path, class, kind and dates.
    RecordFileSource sourceOf(const Found &file) const;
    // A file read; a file read only in part is read again at the next look.
    void read(const Found &file, std::shared_ptr<const ParsedRecordFile> parsed);
    // A file listed that could not be read, or a folder or file that could
    // not be listed: named in the summary's unread files.
    void unread(UnreadFile file);
    // Ends the look: the files listed, the newest first.
    void end();
    // The folder itself is not there: the look ends with it missing.
    void endMissing();
    // The folder went during the look: what was read is no whole folder.
    void markGone() { missing_ = true; }

    // The files of the last look summed up for the options.
    Summary summarise(const SummaryOptions &options);
    // Whether the last look found anything new, changed, removed or not
    // readable since the one before.
    bool lastLookChanged() const { return changed_; }
    bool missing() const { return missing_; }
    // The record and copy files of the last look, the most recently changed first.
    const std::vector<std::string> &filesByChange() const { return filesByChange_; }
    // Files to be read in the look under way, for progress.
    int toRead() const { return toRead_; }

private:
    struct Cached {
        long long size = 0;
        long long changedAt = 0;
        std::shared_ptr<const ParsedRecordFile> parsed;
    };
    struct Listed {
        std::string path;
        long long changedAt = 0;
    };

    std::string folderId_;
    std::string folderName_;
    bool classesBySubfolder_ = true;
    std::unordered_map<std::string, Cached> cache_;
    std::unordered_map<std::string, Cached> kept_; // the look under way
    std::vector<Listed> listed_;
    std::unordered_set<std::string> listedPaths_;
    std::vector<std::string> filesByChange_;
    std::vector<std::shared_ptr<const ParsedRecordFile>> files_;
    std::vector<UnreadFile> unread_;
    std::vector<UnreadFile> unreadNow_;
    std::size_t filesBefore_ = 0;
    std::size_t unreadBefore_ = 0;
    bool missingBefore_ = false;
    bool missing_ = false;
    bool changed_ = true;
    int toRead_ = 0;
    IncrementalSummaryBuilder builder_;
};

} // namespace mirutana::figures
