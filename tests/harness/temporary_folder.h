/*
 * Makes a new folder in the system's temporary directory and removes it with its contents at the
 * end of its life.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace tavi {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "tavizupo-XXXXXX";
        // mkdtemp writes the real name over the X's in place.
        if (!mkdtemp(name.data()))
            throw std::runtime_error("cannot make " + name);
        path_ = name;
    }
    // A copy would remove the folder while the other still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace tavi
