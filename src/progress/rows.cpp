#include "progress/rows.h"

namespace tavi {
namespace {

/// The number 1 or a text that reads as it, but not a text that merely starts with it.
bool equalsOne(const Statement& statement, int column) {
    const std::unique_ptr<sqlite3_value, decltype(&sqlite3_value_free)> value(
        sqlite3_value_dup(sqlite3_column_value(statement.get(), column)), sqlite3_value_free);
    const int type = value ? sqlite3_value_numeric_type(value.get()) : SQLITE_NULL;
    return (type == SQLITE_INTEGER || type == SQLITE_FLOAT) &&
           sqlite3_value_double(value.get()) == 1;
}

} // namespace

std::vector<ProgressRow> readRows(const Connection& connection, const std::string& query) {
    const Statement statement = prepare(connection, query);
    std::vector<ProgressRow> rows;
    while (step(statement))
        rows.push_back(
            {.tile = sqlite3_column_int(statement.get(), 0), .access = equalsOne(statement, 2)});
    return rows;
}

} // namespace tavi
