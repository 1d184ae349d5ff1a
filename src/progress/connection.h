#pragma once

// One open progress file and its statements, for the few calls that make up a read or a write.

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tavi {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

using Log = std::function<void(const std::string& line)>;

/// Null, and logged, when the file cannot be opened, or could be read but not written. A statement
/// that finds the file held by another process fails at once, unless it is given a busy handler.
Connection openToWrite(const std::filesystem::path& file, const Log& log);

/// Throws std::runtime_error, with SQLite's message, when the statement is wrong.
Statement prepare(const Connection& connection, const std::string& sql);

/// Says whether there is a row to read. Throws std::runtime_error when the step fails.
bool step(const Statement& statement);

} // namespace tavi
