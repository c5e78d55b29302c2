/*
 * Maps the drill's paths to this computer's paths: unchanged on Windows, and elsewhere a leading
 * drive letter is swapped for that letter's folder under the data folder, while backslash paths
 * without a letter are refused. mapDriveLetter builds a temporary DrivePath to reuse driveFolder,
 * so the static mapping and toNative always agree.
 */
#include "platform/DrivePath.h"

#include <algorithm>
#include <utility>

namespace mirutana::platform {
namespace {

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// Only ASCII lower case changes, so "d:" and "D:" share the folder D.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string withSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    return folder;
}

} // namespace

DrivePath::DrivePath(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

bool DrivePath::startsWithDriveLetter(const std::string &path) {
    return path.size() >= 2 && isAsciiLetter(path[0]) && path[1] == ':';
}

std::string DrivePath::driveFolder(char letter) const {
    return withSeparator(dataFolder_) + "drives/" + std::string(1, upper(letter)) + "/";
}

std::string DrivePath::mapDriveLetter(const std::string &path, const std::string &dataFolder) {
    if (!startsWithDriveLetter(path)) return path;
    // With data "/home/u/data", "d:\kiroku\x.REC" leaves "\kiroku\x.REC", then "/kiroku/x.REC",
    // then "kiroku/x.REC", giving "/home/u/data/drives/D/kiroku/x.REC".
    std::string rest = path.substr(2);
    std::replace(rest.begin(), rest.end(), '\\', '/');
    // "A:\x" and "A:x" both mean x on drive A (the drive's folder is its
    // root here, there is no current folder per drive).
    rest.erase(0, rest.find_first_not_of('/') == std::string::npos ? rest.size() : rest.find_first_not_of('/'));
    return DrivePath(dataFolder).driveFolder(path[0]) + rest;
}

bool DrivePath::isWindowsOnly(const std::string &path) {
    // A drive path is ruled out first, so "A:\x" is mapped, not refused.
    return !startsWithDriveLetter(path) && path.find('\\') != std::string::npos;
}

std::optional<std::string> DrivePath::toNative(const std::string &path) const {
#ifdef _WIN32
    return path;
#else
    // Checked before mapping: mapDriveLetter returns a letterless path unchanged, backslashes and
    // all.
    if (isWindowsOnly(path)) return std::nullopt;
    return mapDriveLetter(path, dataFolder_);
#endif
}

} // namespace mirutana::platform
