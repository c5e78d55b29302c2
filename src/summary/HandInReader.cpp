/*
 * Reads handed-in zips in passes over a HandInBatch: listAll() lists every zip into the batch,
 * checkVersions() digests the entries the batch wants compared, and only after both does
 * batch.standing() give the versions that stand. read() parses the standing entries the cache
 * reports new or changed and hands the batch's unread files to the cache; nameOf() stops after
 * listing, and readEntry() scans a folder to read one path again. The checking and reading passes
 * group entries by zip, so each zip is opened once per pass.
 */
#include "summary/HandInReader.h"

#include "figures/RecordFileParser.h"
#include "figures/ZipEntryName.h"
#include "summary/ZipArchiveReader.h"

#include <QDir>
#include <QDirIterator>

#include <array>
#include <map>

namespace mirutana::summary {
namespace {

// The local date and the whole seconds since midnight; the integer division drops the
// milliseconds.
figures::LocalMoment localMoment(const QDateTime &at) {
    const QDate date = at.date();
    return {
        std::chrono::sys_days{std::chrono::year{date.year()} / std::chrono::month{static_cast<unsigned>(date.month())} /
                              std::chrono::day{static_cast<unsigned>(date.day())}},
        at.time().msecsSinceStartOfDay() / 1000};
}

// Lists every zip into the batch; the zips listed, by their number in it.
std::map<std::size_t, std::size_t> listAll(const std::vector<HandInReader::Zip> &zips, figures::HandInBatch &batch) {
    // A zip that fails to open gets no batch number, so batch numbers and indexes in `zips` can
    // differ.
    std::map<std::size_t, std::size_t> numbers; // batch's zip → index in `zips`
    for (std::size_t i = 0; i < zips.size(); ++i) {
        const auto listing = ZipArchiveReader::list(zips[i].file, figures::HandInBatch::kMaxEntryBytes);
        if (!listing.opened) {
            batch.refuse(zips[i].name, figures::HandInBatch::kNotAZip);
            continue;
        }
        std::vector<figures::HandInBatch::Entry> entries;
        for (const auto &entry : listing.entries)
            entries.push_back({figures::ZipEntryName::decode(entry.rawName, entry.markedUtf8), entry.size,
                               entry.modified.toMSecsSinceEpoch(), localMoment(entry.modified)});
        numbers[batch.add(zips[i].name, entries)] = i;
        // A cut listing keeps the entries it got and is refused with kCut as well.
        if (listing.cut) batch.refuse(zips[i].name, figures::HandInBatch::kCut, true);
    }
    return numbers;
}

// Versions of a file handed in more than once, told apart by their bytes.
void checkVersions(const std::vector<HandInReader::Zip> &zips, const std::map<std::size_t, std::size_t> &numbers,
                   figures::HandInBatch &batch) {
    // Checks regrouped by zip and entry, so each zip is read once for all of its checks.
    std::map<std::size_t, std::map<std::size_t, figures::HandInBatch::Check>> checks; // zip → entry → check
    for (const auto &check : batch.checks()) {
        const auto &v = batch.version(check.version);
        checks[v.zip][v.entry] = check;
    }
    for (const auto &zipChecks : checks) {
        // Named, not bound: clang 14 does not let a lambda capture a structured binding.
        const std::size_t zip = zipChecks.first;
        const auto &wanted = zipChecks.second;
        ZipArchiveReader::read(
            zips[numbers.at(zip)].file, figures::HandInBatch::kMaxEntryBytes,
            [&](std::size_t entry) { return wanted.count(entry) > 0; },
            [&](std::size_t entry, rules::ByteSource &bytes) {
                const auto &check = wanted.at(entry);
                figures::ContentDigest digest(check.marks);
                // Read in 64 KiB chunks, so an entry is digested without holding it whole.
                std::array<char, 1 << 16> buffer{};
                std::ptrdiff_t n = 0;
                while ((n = bytes.read(buffer.data(), buffer.size())) > 0)
                    digest.add(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
                // A negative read marks the digest failed; it is still passed to the batch.
                if (n < 0) digest.fail();
                batch.check(check.version, std::move(digest));
            });
    }
}

} // namespace

std::string HandInReader::nameOf(const std::vector<Zip> &zips, const std::string &className) {
    // Listed only, neither checked nor read, so the name costs no entry bytes.
    figures::HandInBatch batch;
    batch.begin(className);
    listAll(zips, batch);
    return batch.name();
}

bool HandInReader::readEntry(const QString &folder, const std::string &path,
                             const std::function<void(rules::ByteSource &)> &read) {
    std::vector<Zip> zips;
    // Both cases of the extension, in subfolders too; each zip is named by its path relative to
    // `folder`.
    QDirIterator it(folder, {QStringLiteral("*.zip"), QStringLiteral("*.ZIP")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString zip = it.next();
        zips.push_back({zip, QDir(folder).relativeFilePath(zip).toStdString()});
    }
    if (zips.empty()) return false;
    figures::HandInBatch batch;
    batch.begin();
    const auto numbers = listAll(zips, batch);
    // Checked before standing(), which needs the compared versions to tell which copy stands.
    checkVersions(zips, numbers, batch);
    // Only the first standing version with the path is read; done is true only when the reader
    // reached that entry.
    for (const auto &v : batch.standing()) {
        if (v.path != path) continue;
        bool done = false;
        ZipArchiveReader::read(
            zips[numbers.at(v.zip)].file, figures::HandInBatch::kMaxEntryBytes,
            [&](std::size_t entry) { return entry == v.entry; },
            [&](std::size_t, rules::ByteSource &bytes) {
                read(bytes);
                done = true;
            });
        return done;
    }
    return false;
}

figures::HandIns HandInReader::read(const std::vector<Zip> &zips, const std::string &className,
                                    figures::RecordFolderCache &cache) {
    figures::HandInBatch batch;
    batch.begin(className);
    const auto numbers = listAll(zips, batch);

    checkVersions(zips, numbers, batch);

    // What stands, read where it is new or changed.
    std::map<std::size_t, std::map<std::size_t, figures::RecordFolderCache::Found>> toRead;
    for (const auto &v : batch.standing()) {
        figures::RecordFolderCache::Found found{v.path, v.size, v.changedAt, v.modified};
        if (cache.found(found)) toRead[v.zip][v.entry] = found;
    }
    for (const auto &zipFound : toRead) {
        const std::size_t zip = zipFound.first;
        const auto &wanted = zipFound.second;
        ZipArchiveReader::read(
            zips[numbers.at(zip)].file, figures::HandInBatch::kMaxEntryBytes,
            [&](std::size_t entry) { return wanted.count(entry) > 0; },
            [&](std::size_t entry, rules::ByteSource &bytes) {
                const auto &found = wanted.at(entry);
                // Parsed under the source name the cache gives the file, and shared so the cache
                // can keep it.
                auto parsed = std::make_shared<const figures::ParsedRecordFile>(
                    figures::RecordFileParser::parse(cache.sourceOf(found), bytes));
                // A failed parse is marked against its zip and entry in the batch, and the cache
                // is given nothing for it.
                if (parsed->readFailed)
                    batch.failed(zip, entry, figures::HandInBatch::kDamagedEntry);
                else
                    cache.read(found, std::move(parsed));
            });
    }
    // Done after every read, so entries marked failed above are already in the batch.
    for (figures::UnreadFile &file : batch.unread()) cache.unread(std::move(file));
    return batch.handIns();
}

} // namespace mirutana::summary
