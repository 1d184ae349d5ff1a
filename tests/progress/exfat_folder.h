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
        if (stopped_)
            answer();
        std::system(("umount " + mount_.string() + "; losetup --detach " + loop_).c_str());
    }

    const std::filesystem::path& path() const { return mount_; }

    /// Stops the drive's own daemon, as a hung drive stands still: every call on the mount then
    /// waits in the kernel, until `answer`. Only that daemon, found by its device.
    void stopAnswering() {
        run("kill -STOP " + daemon());
        stopped_ = true;
    }
    void answer() {
        run("kill -CONT " + daemon());
        stopped_ = false;
    }

private:
    /// The process whose first argument is the loop device.
    std::string daemon() const {
        return output("for each in /proc/[0-9]*; do tr '\\0' ' ' <$each/cmdline 2>/dev/null | "
                      "grep -q '^[^ ]* " +
                      loop_ + " ' && basename $each; done");
    }

    TemporaryFolder work_;
    std::string image_ = (work_.path() / "image").string();
    std::string loop_;
    std::filesystem::path mount_;
    bool stopped_ = false;
};

} // namespace tavi
