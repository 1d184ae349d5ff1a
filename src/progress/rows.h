#pragma once

#include "progress/connection.h"
#include "progress/progress_row.h"

#include <vector>

namespace tavi {

/// The rows of a selection screen's query, whose first column is the tile and whose third says
/// whether it is open. Throws std::runtime_error, with SQLite's message, when the read fails.
std::vector<ProgressRow> readRows(const Connection& connection, const std::string& query);

} // namespace tavi
