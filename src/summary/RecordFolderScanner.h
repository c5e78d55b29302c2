#pragma once

#include "figures/RecordFolderCache.h"
#include "figures/Summary.h"
#include "figures/SummaryOptions.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace mirutana::summary {

// Reads a folder and all its subfolders for record files (.REC) and copy
// files (.dat), in any case, and sums them up. The files are read on all
// cores, each line by line; a file unchanged since the last scan is not read
// again (RecordFolderCache decides), so following a folder during a lesson
// costs little. What cannot be read (no rights, not a regular file, removed
// meanwhile, a failing medium) is named in the summary's unread files; a
// folder that is gone is marked.
class RecordFolderScanner {
public:
    // Zips in the folder are read too, as handed-in records (HandInReader).
    figures::Summary scan(const QString &folder, const figures::SummaryOptions &options = {});
    // Handed-in zip files alone, as one folder.
    figures::Summary scanZips(const QStringList &zips, const figures::SummaryOptions &options = {});
    // The class of handed-in zips without a class folder; "" their common name.
    void setClassName(const QString &name) { className_ = name.toStdString(); }
    // The files of the last scan summed up again for other options (another
    // period, a later moment), without looking at the folder.
    figures::Summary summarise(const figures::SummaryOptions &options);

    // Called between listing the folder and reading its files, for the tests
    // of a folder that goes in the middle of a scan.
    void setBetweenListingAndReading(std::function<void()> call) { betweenListingAndReading_ = std::move(call); }

    // Whether the last scan found anything new, changed, removed or not
    // readable since the one before.
    bool lastScanChanged() const { return cache_.lastLookChanged(); }
    // The subfolders (and the folder) seen in the last scan.
    const QStringList &folders() const { return folders_; }
    // The record and copy files of the last scan (the folder's own: no zip's
    // entries), the most recently changed first.
    const QStringList &filesByChange() const { return filesByChange_; }

    // The class of a file: its first subfolder below the folder, or the
    // folder's own name for the files directly in it.
    static QString classOf(const QString &folder, const QString &filePath);

private:
    QString folder_;
    std::string className_;
    std::optional<figures::HandIns> handIns_;
    std::function<void()> betweenListingAndReading_;
    figures::RecordFolderCache cache_;
    QStringList folders_;
    QStringList filesByChange_;
};

} // namespace mirutana::summary
