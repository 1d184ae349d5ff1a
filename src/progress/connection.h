#pragma once

// One open progress file and its statements, for the few calls that make up a read or a write.

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tavi {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

using Log = std::function<void(const std::string& line)>;

/// Null, and logged, when the file cannot be opened, or could be read but not written. A statement
/// waits up to `patience` for another process that holds the file.
Connection openToWrite(const std::filesystem::path& file, const Log& log,
                       std::chrono::milliseconds patience);

/// Throws std::runtime_error, with SQLite's message, when the statement is wrong.
Statement prepare(const Connection& connection, const std::string& sql);

/// Says whether there is a row to read. Throws std::runtime_error when the step fails.
bool step(const Statement& statement);

} // namespace tavi
