#pragma once

// What the tests that set up file systems ask of the machine's own programs.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace tavi {

inline void run(const std::string& command) {
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

/// The first line that `command` writes.
inline std::string output(const std::string& command) {
    const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
    std::string line(256, '\0');
    if (!pipe || !std::fgets(line.data(), static_cast<int>(line.size()), pipe.get()))
        throw std::runtime_error("failed: " + command);
    return line.substr(0, line.find('\n'));
}

} // namespace tavi
