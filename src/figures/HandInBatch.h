#pragma once

#include "figures/ContentDigest.h"
#include "figures/HandIns.h"
#include "figures/SummaryOptions.h"
#include "figures/UnreadFile.h"

#include <cstddef>
#include <string>
#include <vector>

namespace mirutana::figures {

// A class's zips handed in at once, as one folder of records. A zip's class
// is its class folder (5年1組/records/…, 5年1組/copies/…); zips without one
// (a device's export: records/…, copies/… alone) are of the class the
// teacher names for the batch, by default the zips' common name. A zip of
// any other folder is that folder unpacked: one common folder stands for
// itself, its subfolders are classes.
//
// The same file handed in several times counts once: where one version
// begins with another (records only grow), the longest stands; versions
// that differ otherwise are all read, each under its zip's name, and named.
//
// Use: begin(), add() each zip as listed, then hash the versions of
// checks() (check()), then read what standing() gives.
class HandInBatch {
public:
    // The largest entry read: no record file comes near it (a pupil's file
    // of a year is a few megabytes; the desktop reads 330 MB ones in
    // bounded memory). Past it an entry is refused without being unpacked,
    // so a zip bomb costs nothing.
    static constexpr long long kMaxEntryBytes = 512LL << 20;

    // Why a zip or an entry was not read, as both programs name it.
    static constexpr const char *kNotAZip = "zip として読めませんでした（こわれているか、zip ではありません）";
    static constexpr const char *kCut = "zip が途中で切れています（そこまでのファイルは読みました）";
    static constexpr const char *kDamagedEntry = "zip の中のこのファイルは、こわれているか、開けない形です";

    struct Entry {
        std::string path;    // decoded (ZipEntryName), '/' between parts
        long long size = -1; // unpacked; −1 unknown
        long long changedAt = 0;
        LocalMoment modified;
    };
    struct Version {
        std::size_t zip = 0;
        std::size_t entry = 0; // its index among the entries the zip was added with
        std::string path;      // in the batch's folder
        long long size = 0;
        long long changedAt = 0;
        LocalMoment modified;
    };
    struct Check {
        std::size_t version = 0;
        std::vector<long long> marks; // the lengths whose beginnings tell versions apart
    };

    // A new batch; `className` names the zips without a class folder ("": the zips' common name).
    void begin(std::string className = {});
    // A zip listed, with every file it holds (folders left out); its number.
    std::size_t add(const std::string &zipName, const std::vector<Entry> &entries);
    // A zip that could not be opened, or cut short (`cut`: it is counted as read up to there).
    void refuse(const std::string &zipName, const std::string &reason, bool cut = false);
    // An entry that could not be read.
    void failed(std::size_t zip, std::size_t entry, const std::string &reason);

    // The versions to hash first: those of paths several entries hold.
    std::vector<Check> checks();
    const Version &version(std::size_t index) const { return versions_[index]; }
    void check(std::size_t version, ContentDigest digest);
    // The entries to read, each path once but where versions differ.
    std::vector<Version> standing();

    // What could not be read, to name in the summary's unread files.
    std::vector<UnreadFile> unread() const;
    HandIns handIns() const;
    // The name the batch is shown by: a lone zip's folder or name, else the class named for the batch.
    std::string name() const;
    // The zips' common name: what their names without ".zip" begin with alike.
    static std::string commonName(const std::vector<std::string> &zipNames);
    static std::string stem(const std::string &zipName);

private:
    enum class Layout { Device, ClassFolder, Folder, Loose };
    struct Zip {
        std::string name;
        Layout layout = Layout::Loose;
        std::string folder; // the common folder of ClassFolder and Folder
        std::vector<Entry> entries;
        bool opened = true;
    };
    std::string pathOf(const Zip &zip, const std::string &path) const;
    std::string className() const;
    void plan();

    std::string className_;
    std::vector<Zip> zips_;
    std::vector<Version> versions_;
    std::vector<ContentDigest> digests_;
    std::vector<bool> checked_;
    std::vector<UnreadFile> unread_;
    std::vector<UnreadFile> tooLarge_;
    std::vector<std::string> differing_;
    int refused_ = 0;
    int files_ = 0;
    bool planned_ = false;
};

} // namespace mirutana::figures
