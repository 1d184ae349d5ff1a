#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tavi {

/// Takes what the process writes to standard error, whichever library writes it, into a file for
/// as long as it lives.
class StandardError {
public:
    explicit StandardError(std::filesystem::path file)
        : file_(std::move(file)), kept_(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        const int taking = open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(taking, STDERR_FILENO);
        close(taking);
    }
    StandardError(const StandardError&) = delete;
    StandardError& operator=(const StandardError&) = delete;
    ~StandardError() {
        std::fflush(stderr);
        dup2(kept_, STDERR_FILENO);
        close(kept_);
    }

    std::vector<std::string> lines() const {
        std::fflush(stderr);
        std::vector<std::string> lines;
        std::ifstream in(file_);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

private:
    std::filesystem::path file_;
    int kept_;
};

} // namespace tavi
