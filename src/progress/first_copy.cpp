#include "progress/first_copy.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string_view>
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

/// SQLite opens no file whose full name leaves no room for its journal's, and a copy that can never
/// be opened would only stand in the way of one that could.
void refuseWhatCannotBeOpened(const fs::path& file) {
    const std::string name = fs::weakly_canonical(file).string();
    const auto longest = static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname) -
                         std::string_view("-journal").size();
    if (name.size() > longest)
        throw std::runtime_error("the storage path is longer than the " + std::to_string(longest) +
                                 " characters that SQLite can open: " + name);
}

/// Takes the name with an empty file, which a rename may then replace. A kill in between leaves
/// that empty file, which holds no progress and so is replaced at the next start.
bool claim(const fs::path& file) {
    const int open = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (open < 0 && errno != EEXIST)
        fail(file);
    return open >= 0 && close(open) == 0;
}

/// What a draft's name adds to the copy's.
constexpr std::string_view draftMark = ".new";

/// Named after the process, so that two first starts at once cannot mix their drafts.
fs::path draftOf(const fs::path& to, pid_t process) {
    return to.string().append(draftMark) + std::to_string(process);
}

/// The process whose draft of `to` this is, or 0 when it is none: only the very name that a draft
/// is given counts, with no sign, no leading zero and nothing after.
pid_t owner(const fs::path& file, const fs::path& to) {
    const std::string name = file.filename().string();
    const std::string prefix = to.filename().string().append(draftMark);
    pid_t process = 0;
    if (name.starts_with(prefix))
        std::from_chars(name.data() + prefix.size(), name.data() + name.size(), process);
    return process > 0 && name == prefix + std::to_string(process) ? process : 0;
}

bool runs(pid_t process) {
    return kill(process, 0) == 0 || errno == EPERM;
}

/// The copy under another name, removed on the way out.
struct Draft {
    fs::path file;

    ~Draft() {
        std::error_code ignored;
        fs::remove(file, ignored);
    }
};

} // namespace

bool makeFirstCopy(const fs::path& from, const fs::path& to) {
    refuseWhatCannotBeOpened(to);
    const Draft draft{draftOf(to, getpid())};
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
    // Others, such as exFAT, can do neither. There a plain rename, all or nothing where the file
    // system makes it so, replaces nothing but a claim on the name.
    const bool claimed = errno != EEXIST && claim(to);
    if (!claimed && !fs::is_empty(to))
        return false;
    if (std::rename(draft.file.c_str(), to.c_str()) != 0)
        fail(to);
    return true;
}

void removeAbandonedDrafts(const fs::path& to) {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(to.parent_path(), ignored)) {
        const pid_t process = owner(entry.path(), to);
        if (process != 0 && entry.symlink_status(ignored).type() == fs::file_type::regular &&
            !runs(process))
            fs::remove(entry.path(), ignored);
    }
}

} // namespace tavi
