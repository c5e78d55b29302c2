#pragma once

#include <filesystem>
#include <string>

#ifdef __linux__
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace mirutana::testing {

// A folder made read-only in place, as a write-protected stick is. Root
// writes into folders whatever their permissions, so for root the folder is
// bind-mounted onto itself read-only; anyone else gets the permissions
// taken away. Undone when destroyed.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
#ifdef __linux__
        if (::geteuid() != 0) {
            std::filesystem::permissions(folder_,
                                         std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                             std::filesystem::perms::others_write,
                                         std::filesystem::perm_options::remove);
            how_ = How::Permissions;
            return;
        }
        const std::string at = folder_.string();
        if (::mount(at.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) != 0) return;
        if (::mount(nullptr, at.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            ::umount2(at.c_str(), MNT_DETACH);
            return;
        }
        how_ = How::Mount;
#endif
    }
    ~ReadOnlyFolder() { undo(); }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    // False when this system lets the folder be made read-only in neither way.
    bool active() const { return how_ != How::None; }

    void undo() {
#ifdef __linux__
        if (how_ == How::Mount) ::umount2(folder_.string().c_str(), MNT_DETACH);
        if (how_ == How::Permissions)
            std::filesystem::permissions(folder_, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add);
#endif
        how_ = How::None;
    }

private:
    enum class How { None, Mount, Permissions };
    std::filesystem::path folder_;
    How how_ = How::None;
};

// A small medium of its own (a tmpfs of the given size) mounted on an empty
// folder, which fills up like a stick. Needs the right to mount.
class SmallMedium {
public:
    SmallMedium(std::filesystem::path folder, std::size_t bytes) : folder_(std::move(folder)) {
#ifdef __linux__
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
        mounted_ =
            ::mount("mirutana-test", folder_.string().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
#else
        (void)bytes;
#endif
    }
    ~SmallMedium() {
#ifdef __linux__
        if (mounted_) ::umount2(folder_.string().c_str(), MNT_DETACH);
#endif
    }
    SmallMedium(const SmallMedium &) = delete;
    SmallMedium &operator=(const SmallMedium &) = delete;

    bool active() const { return mounted_; }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

} // namespace mirutana::testing
