#pragma once

// Mounts that a test program makes (read-only folders, small media, a
// FUSE share) stay in a mount namespace of its own, so that none of them
// outlives the tests. A user other than root gets a user namespace too, in
// which the same mounts are allowed. Call it first in main(), before any
// thread exists: a process with threads cannot leave its mount namespace.
// Without the right to, mounts stay global and each test takes its own away.

#include <fstream>
#include <string>

#ifdef __linux__
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace mirutana::testing {

#ifdef __linux__
namespace detail {

inline bool writeFile(const char *path, const std::string &text) {
    std::ofstream out(path);
    return static_cast<bool>(out << text << std::flush);
}

// Root in a user namespace of its own, mapped to the real user.
inline bool becomeNamespaceRoot() {
    const auto uid = ::geteuid();
    const auto gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    return writeFile("/proc/self/setgroups", "deny") &&
           writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
           writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

} // namespace detail
#endif

inline void usePrivateMounts() {
#ifdef __linux__
    const bool own = ::geteuid() == 0 ? ::unshare(CLONE_NEWNS) == 0 : detail::becomeNamespaceRoot();
    if (own) ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
#endif
}

} // namespace mirutana::testing
