#pragma once

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace tavi {

/// Another program with a transaction open on a progress file, SQLite's own shell, until it is let
/// go of: one that reads, as a player might leave it, or one in the midst of a write, as a second
/// copy of the game committing on a slow card or a backup would be.
class HoldingProgram {
public:
    enum class Hold {
        toRead,  ///< Keeps out every write.
        toWrite, ///< Keeps out every read as well.
    };

    explicit HoldingProgram(const std::filesystem::path& file, Hold hold = Hold::toRead) {
        int input[2] = {};
        if (pipe2(input, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        const std::string name = file.string();
        // Only what is safe between a fork and an exec: the game may have threads running.
        child_ = fork();
        if (child_ == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
            execlp("sqlite3", "sqlite3", name.c_str(), nullptr);
            _exit(127);
        }
        close(input[0]);
        input_ = input[1];
        std::signal(SIGPIPE, SIG_IGN);
        // It waits for a test's own look at the file to end, instead of failing.
        say(".timeout 5000\n");
        say(hold == Hold::toRead ? "BEGIN; SELECT count(*) FROM level;\n" : "BEGIN EXCLUSIVE;\n");
        waitUntilHeld(file);
    }
    HoldingProgram(const HoldingProgram&) = delete;
    HoldingProgram& operator=(const HoldingProgram&) = delete;
    ~HoldingProgram() { letGo(); }

    /// Ends the transaction, and the program with it.
    void letGo() {
        if (input_ < 0)
            return;
        close(input_);
        input_ = -1;
        waitpid(child_, nullptr, 0);
    }

private:
    void say(std::string_view text) const {
        if (write(input_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            throw std::runtime_error("sqlite3 does not listen");
    }

    /// Until no write could take the file: a sleep could end before the program got so far.
    static void waitUntilHeld(const std::filesystem::path& file) {
        for (int tries = 0; tries < 1000; ++tries) {
            sqlite3* probe = nullptr;
            sqlite3_open_v2(file.c_str(), &probe, SQLITE_OPEN_READWRITE, nullptr);
            const bool held =
                sqlite3_exec(probe, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_BUSY;
            sqlite3_close(probe);
            if (held)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        throw std::runtime_error("sqlite3 never held " + file.string());
    }

    pid_t child_ = -1;
    int input_ = -1;
};

} // namespace tavi
