/*
 * Merges several handed-in zips into one virtual folder of record and copy files. add() classifies
 * each zip's layout from its record paths, and plan() maps every record entry to a path in the
 * batch folder, setting aside those that are too large. checks() names the versions that share a
 * path so the caller can hash them, check() stores those digests, and standing() keeps one version
 * per path, renaming differing ones under their zip's stem. plan() is cached through planned_,
 * which add() and refuse() reset, so digests must be stored after the last zip is added.
 */
#include "figures/HandInBatch.h"

#include "figures/RecordFolderCache.h"

#include <algorithm>
#include <map>
#include <set>

namespace mirutana::figures {
namespace {

// The layout of a device's own export, with no class folder above it.
bool startsWithRecordFolder(std::string_view path) {
    return path.starts_with("records/") || path.starts_with("copies/");
}

// Gives "" for a path at the top level, which makes the common folder in add() empty.
std::string firstFolder(const std::string &path) {
    const std::size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Changes ASCII letters only, which is enough to match ".ZIP" and ".Zip".
std::string lower(std::string text) {
    for (char &c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A name's end that tells copies of one download apart: " (2)", "(2)", "-2".
std::string withoutCopyNumber(std::string name) {
    // Needs at least one digit between the parentheses (open + 2 < end), so "5年1組 (2)" becomes
    // "5年1組" while "名前()" stays as it is. Blanks before the "(" are dropped too.
    std::size_t end = name.size();
    if (end > 0 && name[end - 1] == ')') {
        std::size_t open = name.rfind('(');
        if (open != std::string::npos && open + 2 < end &&
            std::all_of(name.begin() + static_cast<std::ptrdiff_t>(open) + 1, name.end() - 1,
                        [](char c) { return c >= '0' && c <= '9'; })) {
            while (open > 0 && name[open - 1] == ' ') --open;
            return name.substr(0, open);
        }
    }
    return name;
}

// The full-width marks are several bytes long, so the check is made on the ending text rather than
// on the last byte.
bool isTrailingPunctuation(std::string_view tail) {
    for (const std::string_view mark : {" ", "_", "-", ".", "(", "（", "・", "　"})
        if (tail.ends_with(mark)) return true;
    return false;
}

} // namespace

// Resets every field, including the zips, digests and counters, so nothing carries over from the
// last batch.
void HandInBatch::begin(std::string className) {
    *this = HandInBatch{};
    className_ = std::move(className);
}

std::string HandInBatch::stem(const std::string &zipName) {
    const std::size_t slash = zipName.rfind('/');
    std::string name = slash == std::string::npos ? zipName : zipName.substr(slash + 1);
    // Drops any folder part and a ".zip" in any case: "in/5年1組.ZIP" becomes "5年1組".
    if (name.size() >= 4 && lower(name.substr(name.size() - 4)) == ".zip") name.resize(name.size() - 4);
    return name;
}

// Stems "5年1組_A" and "5年1組_B (2)" lose the copy number, share the prefix "5年1組_", and lose the
// trailing "_", giving "5年1組". An empty list, or names with no shared start, give "zip".
std::string HandInBatch::commonName(const std::vector<std::string> &zipNames) {
    std::string common;
    bool first = true;
    for (const std::string &zipName : zipNames) {
        const std::string name = withoutCopyNumber(stem(zipName));
        if (first) {
            common = name;
            first = false;
            continue;
        }
        std::size_t n = 0;
        while (n < common.size() && n < name.size() && common[n] == name[n]) ++n;
        // Not in the middle of a character.
        while (n > 0 && n < common.size() && (static_cast<unsigned char>(common[n]) & 0xC0) == 0x80) --n;
        // common only shrinks, so after the loop it is the longest byte prefix that all the names
        // share.
        common.resize(n);
    }
    // Strips marks one at a time until none is left, so "5年1組 - " ends as "5年1組".
    while (!common.empty() && isTrailingPunctuation(common)) {
        for (const std::string_view mark : {" ", "_", "-", ".", "(", "（", "・", "　"})
            if (std::string_view(common).ends_with(mark)) {
                common.resize(common.size() - mark.size());
                break;
            }
    }
    return common.empty() ? std::string("zip") : common;
}

// A name given to begin() wins. Otherwise the name is worked out again on each call from every zip
// in zips_, including refused ones that could not be opened.
std::string HandInBatch::className() const {
    if (!className_.empty()) return className_;
    std::vector<std::string> names;
    for (const Zip &zip : zips_) names.push_back(zip.name);
    return commonName(names);
}

// A lone Device zip falls through to className(), which for one zip is its stem without the copy
// number.
std::string HandInBatch::name() const {
    if (zips_.size() == 1 && className_.empty()) {
        const Zip &zip = zips_.front();
        if (zip.layout == Layout::ClassFolder || zip.layout == Layout::Folder) return zip.folder;
        if (zip.layout == Layout::Loose) return stem(zip.name);
    }
    return className();
}

// Returns the zip's index, which failed() and Version::zip refer to.
std::size_t HandInBatch::add(const std::string &zipName, const std::vector<Entry> &entries) {
    Zip zip{zipName, Layout::Loose, {}, entries, true};
    // The layout is that of the record and copy files: other files (a
    // note, a system's own) do not make a folder no class folder.
    std::vector<const std::string *> records;
    for (const Entry &entry : entries)
        if (RecordFolderCache::kindOf(entry.path) != RecordFolderCache::FileKind::Other) records.push_back(&entry.path);
    // The common folder is the first record's top folder. It is cleared if any record's top folder
    // differs, and it is empty if a record lies at the top level.
    std::string common = records.empty() ? std::string() : firstFolder(*records.front());
    for (const std::string *path : records)
        if (firstFolder(*path) != common) common.clear();
    // Gives false when there are no records, so a zip without records stays Loose with an empty
    // folder.
    const auto all = [&](auto test) { return !records.empty() && std::all_of(records.begin(), records.end(), test); };
    // Device is tested first: a zip holding only records/… has "records" as its common folder and
    // would otherwise be taken for a Folder. "5年1組/records/a" gives ClassFolder with folder
    // "5年1組"; "x/a" gives Folder.
    if (all([](const std::string *p) { return startsWithRecordFolder(*p); }))
        zip.layout = Layout::Device;
    else if (!common.empty() &&
             all([&](const std::string *p) { return startsWithRecordFolder(p->substr(common.size() + 1)); }))
        zip.layout = Layout::ClassFolder;
    else if (!common.empty())
        zip.layout = Layout::Folder;
    zip.folder = common;
    zips_.push_back(std::move(zip));
    // A new zip changes the versions, so the next checks() or standing() plans again.
    planned_ = false;
    return zips_.size() - 1;
}

// With cut, no Zip is added here. Otherwise an empty Zip with opened false is added: it counts
// toward className()'s common name but not toward handIns().zips.
void HandInBatch::refuse(const std::string &zipName, const std::string &reason, bool cut) {
    unread_.push_back({zipName, reason});
    ++refused_;
    if (!cut) {
        zips_.push_back(Zip{zipName, Layout::Loose, {}, {}, false});
        planned_ = false;
    }
}

// Lowers the count that standing() set, so it applies to entries taken from that result.
void HandInBatch::failed(std::size_t zip, std::size_t entry, const std::string &reason) {
    unread_.push_back({zips_[zip].name + "/" + zips_[zip].entries[entry].path, reason});
    ++refused_;
    --files_;
}

// Device "records/a" becomes "<class>/records/a". For Folder "x", "x/a" stays "x/a" while
// "x/5年1組/records/a" becomes "5年1組/records/a". For Loose, a top-level "a" becomes "<stem>/a".
std::string HandInBatch::pathOf(const Zip &zip, const std::string &path) const {
    switch (zip.layout) {
    case Layout::Device:
        return className() + "/" + path;
    case Layout::ClassFolder:
        return path;
    case Layout::Folder: {
        // Every record path of a Folder zip begins with folder + "/", so the substr stays within
        // bounds.
        const std::string rest = path.substr(zip.folder.size() + 1);
        return rest.find('/') == std::string::npos ? zip.folder + "/" + rest : rest;
    }
    case Layout::Loose:
        return path.find('/') == std::string::npos ? stem(zip.name) + "/" + path : path;
    }
    return path;
}

// Rebuilding clears digests_ and checked_, so check() calls made before a later add() are lost.
void HandInBatch::plan() {
    if (planned_) return;
    planned_ = true;
    versions_.clear();
    tooLarge_.clear();
    for (std::size_t z = 0; z < zips_.size(); ++z) {
        const Zip &zip = zips_[z];
        for (std::size_t e = 0; e < zip.entries.size(); ++e) {
            const Entry &entry = zip.entries[e];
            if (RecordFolderCache::kindOf(entry.path) == RecordFolderCache::FileKind::Other) continue;
            // An unknown size (−1) passes and is read. The message states the limit in MB: 512.
            if (entry.size > kMaxEntryBytes) {
                tooLarge_.push_back({zip.name + "/" + entry.path, "大きすぎるので読みませんでした（記録ファイルは " +
                                                                      std::to_string(kMaxEntryBytes >> 20) +
                                                                      " MB まで）"});
                continue;
            }
            versions_.push_back({z, e, pathOf(zip, entry.path), entry.size, entry.changedAt, entry.modified});
        }
    }
    digests_.assign(versions_.size(), ContentDigest{});
    checked_.assign(versions_.size(), false);
}

// Paths held by a single version need no hash. Marks are the smaller known sizes among the same
// path's versions, so the caller can hash the start of a longer version at those lengths. With
// sizes 100 and 300, the 300 version gets the mark 100 and the 100 version gets none.
std::vector<HandInBatch::Check> HandInBatch::checks() {
    plan();
    std::map<std::string, std::vector<std::size_t>> byPath;
    for (std::size_t i = 0; i < versions_.size(); ++i) byPath[versions_[i].path].push_back(i);
    std::vector<Check> checks;
    for (const auto &[path, group] : byPath) {
        if (group.size() < 2) continue;
        for (const std::size_t v : group) {
            Check check{v, {}};
            for (const std::size_t w : group)
                if (w != v && versions_[w].size >= 0 && versions_[w].size < versions_[v].size)
                    check.marks.push_back(versions_[w].size);
            checks.push_back(std::move(check));
        }
    }
    return checks;
}

// version is an index into versions_, as given in Check::version.
void HandInBatch::check(std::size_t version, ContentDigest digest) {
    digests_[version] = std::move(digest);
    checked_[version] = true;
}

// A version is dropped only when another checked, unfailed version covers it. Suppose A holds 100
// bytes and B holds 300 whose first 100 hash the same as A: A goes. Of two equal versions, the
// later index goes. Unchecked versions and lone versions are always kept.
std::vector<HandInBatch::Version> HandInBatch::standing() {
    plan();
    std::map<std::string, std::vector<std::size_t>> byPath;
    for (std::size_t i = 0; i < versions_.size(); ++i) byPath[versions_[i].path].push_back(i);
    std::vector<Version> read;
    std::set<std::string> paths;
    differing_.clear();
    for (const auto &[path, group] : byPath) {
        std::vector<std::size_t> kept;
        for (const std::size_t v : group) {
            const ContentDigest &mine = digests_[v];
            const bool covered = group.size() > 1 && checked_[v] && !mine.failed() &&
                                 std::any_of(group.begin(), group.end(), [&](std::size_t w) {
                                     const ContentDigest &other = digests_[w];
                                     if (w == v || !checked_[w] || other.failed()) return false;
                                     // A longer one that begins with this one, or the same one handed in before.
                                     if (other.length() > mine.length())
                                         return other.hashOfFirst(mine.length()) == mine.hash();
                                     return other.length() == mine.length() && other.hash() == mine.hash() && w < v;
                                 });
            if (!covered) kept.push_back(v);
        }
        if (kept.size() > 1) differing_.push_back(path);
        for (const std::size_t v : kept) {
            Version version = versions_[v];
            // The digest's length is the number of bytes actually read, which replaces the size
            // listed in the zip.
            if (checked_[v]) version.size = digests_[v].length();
            if (kept.size() > 1) {
                // Each under its zip's name, in the class's folder.
                const std::size_t slash = path.find('/');
                const std::string zip = stem(zips_[version.zip].name);
                std::string named = path.substr(0, slash) + "/" + zip + "/" + path.substr(slash + 1);
                for (int n = 2; paths.count(named) > 0; ++n)
                    named =
                        path.substr(0, slash) + "/" + zip + "（" + std::to_string(n) + "）/" + path.substr(slash + 1);
                version.path = named;
            }
            paths.insert(version.path);
            read.push_back(std::move(version));
        }
    }
    // Puts the result back in each zip's listing order, by zip and then by entry.
    std::sort(read.begin(), read.end(),
              [](const Version &a, const Version &b) { return a.zip != b.zip ? a.zip < b.zip : a.entry < b.entry; });
    files_ = static_cast<int>(read.size());
    return read;
}

// Refusals and failed entries come first, then the entries that were too large.
std::vector<UnreadFile> HandInBatch::unread() const {
    std::vector<UnreadFile> all = unread_;
    all.insert(all.end(), tooLarge_.begin(), tooLarge_.end());
    return all;
}

// refused counts both refusals and entries that were too large. zips counts only the zips that
// were opened, which includes those cut short.
HandIns HandInBatch::handIns() const {
    HandIns counts;
    counts.zips = static_cast<int>(std::count_if(zips_.begin(), zips_.end(), [](const Zip &z) { return z.opened; }));
    counts.files = files_;
    counts.refused = refused_ + static_cast<int>(tooLarge_.size());
    counts.differing = differing_;
    counts.withoutClass = static_cast<int>(
        std::count_if(zips_.begin(), zips_.end(), [](const Zip &z) { return z.layout == Layout::Device; }));
    counts.className = className();
    return counts;
}

} // namespace mirutana::figures
