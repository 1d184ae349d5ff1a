#pragma once

#include "harness/temporary_folder.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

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
    static void run(const std::string& command) {
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("failed: " + command);
    }

    static std::string output(const std::string& command) {
        const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
        std::string line(256, '\0');
        if (!pipe || !std::fgets(line.data(), static_cast<int>(line.size()), pipe.get()))
            throw std::runtime_error("failed: " + command);
        return line.substr(0, line.find('\n'));
    }

    TemporaryFolder work_;
    std::string image_ = (work_.path() / "image").string();
    std::string loop_;
    std::filesystem::path mount_;
};

} // namespace tavi
