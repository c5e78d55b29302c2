#pragma once

#include "figures/HandInBatch.h"
#include "figures/MistakeDigest.h"
#include "figures/RecordFolderCache.h"
#include "figures/SetDetail.h"
#include "figures/Summary.h"
#include "figures/SummaryOptions.h"
#include "rules/ByteSource.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace mirutana::summaryweb {

// The page's summary of one source of records (a folder, this device's
// storage, dropped files, a zip), as the desktop's window follows a folder:
// the looks at it, the period, the figures as JSON views, the CSV, and a
// pupil's sets read again with every answer as typed. The page lists and
// opens the files; every rule and figure is here.
class SummarySession {
public:
    enum class PeriodKind { Today, Week, All, Range };

    // Where the records come from.
    enum class SourceKind {
        Directory, // a folder chosen, followed
        Device,    // this device's own drill records ("records", "copies"), followed
        Files,     // files dropped or chosen, with their paths
        Zip,       // a zip of folders
        DeviceZip, // a zip of a device's own records, as the drill exports them
        Zips,      // handed-in zips, one or many, as one folder (HandInBatch)
    };
    // A new source. `name`: a folder's own name, a zip's file name, the
    // common folder of a drop (commonFolder). `chooseToday`: the period
    // opens on today when the records have sets of today, else on all days.
    void open(SourceKind kind, const std::string &name, PeriodKind period, std::optional<std::chrono::sys_days> from,
              std::optional<std::chrono::sys_days> to, bool chooseToday, figures::LocalMoment now);
    static SourceKind sourceKind(const std::string &kind);
    static PeriodKind periodKind(const std::string &kind);
    // Why a file could not be read, in the teacher's words, from the
    // browser's error name (NotFoundError, NotReadableError, …).
    static std::string reasonOf(const std::string &errorName);
    // A zip entry's name as the zip reader gives it without the zip's UTF-8
    // mark: each byte as one character (U+0000–U+00FF). Its bytes are read
    // as UTF-8 where they are that, else as Windows-31J (a zip made on a
    // Japanese Windows), as the desktop reads such names in a folder. A name
    // with a character beyond U+00FF was read as UTF-8 already.
    static std::string zipName(const std::string &name);
    // The folder that a drop of paths stands for: their one common first
    // folder, or "" when they do not share one (then the drop is the folder).
    static std::string commonFolder(const std::vector<std::string> &paths);
    // Whether a zip's paths are those of the drill's export of a device's
    // records: "records/…" and "copies/…" alone. Such a zip is one pupil's
    // or one device's records, of the class its name tells, not two classes.
    static bool isDeviceExport(const std::vector<std::string> &paths);

    // Handed-in zips (SourceKind::Zips): at each look, after beginLook,
    // zipsBegin, each zip listed (zipAdd) or refused; the versions of a file
    // handed in more than once hashed (zipChecks, zipCheck); then the
    // entries to read (zipsToRead, each zipRead or zipUnread), zipsEnd.
    void zipsBegin(const std::string &className);
    std::size_t zipAdd(const std::string &zipName, const std::vector<figures::HandInBatch::Entry> &entries);
    void zipRefuse(const std::string &zipName, const std::string &reason, bool cut);
    const std::vector<figures::HandInBatch::Check> &zipChecks();
    void zipCheck(std::size_t check, rules::ByteSource &bytes);
    struct ZipRead {
        std::size_t zip, entry;
        std::string path;
    };
    std::vector<ZipRead> zipsToRead();
    void zipRead(const ZipRead &entry, rules::ByteSource &bytes);
    void zipsEnd();
    const figures::HandInBatch &zipBatch() const { return batch_; }

    // A look: begin, each file listed (1: read it, 0: unchanged, −1: no
    // record file), read or unread, end.
    void beginLook(figures::LocalMoment now);
    int found(const std::string &path, long long size, long long changedAt, figures::LocalMoment modified);
    void read(const std::string &path, rules::ByteSource &bytes);
    void unread(const std::string &path, const std::string &reason);
    // Ends the look; true when the page has something new to show.
    bool endLook(bool folderMissing);
    int toRead() const { return cache_.toRead(); }

    // Another period, counted from `now`'s day.
    void setPeriod(PeriodKind period, std::optional<std::chrono::sys_days> from,
                   std::optional<std::chrono::sys_days> to, figures::LocalMoment now);

    std::string summaryView() const;
    // The status line alone, {"status", "warn"}, after a look that brought
    // nothing new: when the source was last looked at.
    std::string statusView() const;
    std::string csv() const;
    std::string csvFileName() const;

    // A pupil's sets offset … offset + count − 1 with every answer, and the
    // mistakes of all their sets: the files are asked for a bunch of sets at
    // a time (pupilFiles), each read (pupilRead) or not (pupilUnread), then
    // the next bunch (pupilNext) until none is left, then the view.
    bool pupilStart(const std::string &className, const std::string &name, std::size_t offset, std::size_t count);
    std::vector<std::string> pupilFiles() const;
    void pupilRead(const std::string &path, rules::ByteSource &bytes);
    void pupilUnread(const std::string &path);
    bool pupilNext(); // false when all are read
    std::string pupilView() const;

    // Sets held at once while a pupil's mistakes are counted.
    static constexpr std::size_t kSetsAtOnce = 20000;

private:
    figures::SummaryOptions options() const;
    figures::SummaryPeriod periodOf(PeriodKind kind, std::optional<std::chrono::sys_days> from,
                                    std::optional<std::chrono::sys_days> to) const;
    bool changedSince(const figures::Summary &read) const;
    std::string status(bool &warn) const;

    figures::RecordFolderCache cache_;
    figures::HandInBatch batch_;
    std::vector<figures::HandInBatch::Check> checks_;
    std::optional<figures::HandIns> handIns_;
    figures::Summary summarise();
    std::string name_; // the folder's own name
    bool classesBySubfolder_ = true;
    bool following_ = false;
    std::unordered_map<std::string, figures::RecordFolderCache::Found> pending_;
    figures::SummaryPeriod period_;
    bool periodChosen_ = true;
    figures::LocalMoment now_;
    figures::Summary summary_;
    bool missing_ = false;
    bool firstLook_ = true;
    bool lastWasLook_ = true;
    int readAt_ = -1;   // seconds of the day, −1 not yet
    int lookedAt_ = -1; // the same

    struct PupilReading {
        figures::PupilSummary pupil; // a copy: a look meanwhile replaces the summary
        std::size_t offset = 0, count = 0;
        std::size_t first = 0; // of the bunch read now
        std::map<std::string, std::set<int>> starts;
        std::map<std::string, std::map<int, figures::SetDetail>> read;
        std::vector<figures::SetDetail> page;
        figures::MistakeDigest digest;
        std::vector<std::string> unread;
    };
    std::optional<PupilReading> pupil_;
    void pupilBunch();
};

} // namespace mirutana::summaryweb
