#pragma once

#include "harness/temporary_folder.h"
#include "progress/commands.h"

namespace tavi {

/// A fresh exFAT file system, mounted through FUSE as removable drives are: it can neither rename
/// without replacing nor make hard links. Needs root, like mounting anything.
class ExfatFolder {
public:
    ExfatFolder() {
        run("truncate -s 8M " + image_ + " && mkfs.exfat " + image_ + " >/dev/null");
        // As root, the driver takes only a block device.
        loop_ = output("losetup --find --show " + image_);
        mount_ = work_.path() / "mounted";
        std::filesystem::create_directory(mount_);
        run("mount.exfat-fuse " + loop_ + " " + mount_.string() + " 2>/dev/null");
    }
    ExfatFolder(const ExfatFolder&) = delete;
    ExfatFolder& operator=(const ExfatFolder&) = delete;
    ~ExfatFolder() {
        std::system(("umount " + mount_.string() + "; losetup --detach " + loop_).c_str());
    }

    const std::filesystem::path& path() const { return mount_; }

private:
    TemporaryFolder work_;
    std::string image_ = (work_.path() / "image").string();
    std::string loop_;
    std::filesystem::path mount_;
};

} // namespace tavi
