#include "progress/first_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace tavi {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const fs::path& file) {
    throw std::system_error(errno, std::generic_category(), file.string());
}

void flushToDisk(const fs::path& file) {
    const auto close = [](std::FILE* open) { std::fclose(open); };
    const std::unique_ptr<std::FILE, decltype(close)> stream(std::fopen(file.c_str(), "rb"));
    if (!stream || fsync(fileno(stream.get())) != 0)
        fail(file);
}

/// The copy under another name, removed on the way out. One left by a kill does no harm.
struct Draft {
    fs::path file;

    ~Draft() {
        std::error_code ignored;
        fs::remove(file, ignored);
    }
};

} // namespace

bool makeFirstCopy(const fs::path& from, const fs::path& to) {
    // Named after the process, so that two first starts at once cannot mix their drafts.
    const Draft draft{to.string() + ".new" + std::to_string(getpid())};
    fs::remove(draft.file);
    fs::copy_file(from, draft.file);
    // An installed seed may be read-only, and a copy inherits that.
    fs::permissions(draft.file, fs::perms::owner_read | fs::perms::owner_write);
    flushToDisk(draft.file);
    if (renameat2(AT_FDCWD, draft.file.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // Some file systems cannot rename that way, but a link never replaces a file either.
    if (errno != EEXIST && link(draft.file.c_str(), to.c_str()) == 0)
        return true;
    if (errno != EEXIST)
        fail(to);
    return false;
}

} // namespace tavi
