#pragma once

#include "harness/temporary_folder.h"
#include "progress/commands.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>

namespace tavi {

/// A real file system of one mebibyte, which a test can fill to the brim and empty again. Needs
/// root, like mounting anything.
class SmallDrive {
public:
    SmallDrive() {
        std::filesystem::create_directory(mount_);
        run("mount -t tmpfs -o size=1m tmpfs " + mount_.string());
    }
    SmallDrive(const SmallDrive&) = delete;
    SmallDrive& operator=(const SmallDrive&) = delete;
    ~SmallDrive() { std::system(("umount " + mount_.string()).c_str()); }

    const std::filesystem::path& path() const { return mount_; }

    /// Until not one more byte fits.
    void fill() const {
        const int file = open(filler().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        const std::array<char, 4096> block{};
        for (std::size_t size = block.size(); size > 0; size /= 2)
            while (write(file, block.data(), size) == static_cast<ssize_t>(size)) {
            }
        close(file);
    }
    void empty() const { std::filesystem::remove(filler()); }
    /// As a drive that a player's file manager or a fault turns read-only, which no rights of
    /// root's own can write past.
    void writable(bool yes) const {
        run("mount -o remount," + std::string(yes ? "rw " : "ro ") + mount_.string());
    }

private:
    std::filesystem::path filler() const { return mount_ / "filler"; }

    TemporaryFolder work_;
    std::filesystem::path mount_ = work_.path() / "mounted";
};

} // namespace tavi
