/*
 * Runs SQL text with bound values on an SQLite connection and returns the rows as plain values.
 * Query borrows a prepared statement from the cache, binds, steps it to the end and gives it back;
 * One and Run are thin layers over it. The connection and the cache are shared rather than owned,
 * so the last insert id and the change count have to be read before another statement runs on that
 * connection.
 */
#include "DevSql.h"

#include <sqlite3.h>

namespace devserver {

// A column past the end, a null and a text all read as 0; the text "7" is not converted.
int64_t SqlRow::Int(size_t i) const {
    if (i < values.size())
        if (auto* v = std::get_if<int64_t>(&values[i])) return *v;
    return 0;
}

std::string SqlRow::Text(size_t i) const {
    if (i < values.size())
        if (auto* v = std::get_if<std::string>(&values[i])) return *v;
    return {};
}

sqlite3_stmt* StatementCache::Take(sqlite3* db, const char* sql, bool& cached) {
    cached = false;
    if (!db) return nullptr;
    auto it = statements_.find(sql);
    if (it != statements_.end()) {
        cached = true;
        // A text must not be taken again while its statement is still out: both holders would step
        // and bind the same one.
        return it->second;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    if (statements_.size() < kMaxStatements) {
        statements_.emplace(sql, stmt);
        cached = true;
    }
    return stmt;
}

void StatementCache::GiveBack(sqlite3_stmt* stmt, bool cached) {
    if (!stmt) return;
    if (!cached) {
        sqlite3_finalize(stmt);
        return;
    }
    // Reset ends a half-read statement, which could otherwise keep its read transaction open.
    // Clearing stops a parameter left unbound next time from inheriting this caller's value.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
}

void StatementCache::Clear() {
    for (auto& [text, stmt] : statements_) sqlite3_finalize(stmt);
    statements_.clear();
}

std::optional<std::vector<SqlRow>> DevSql::Query(const char* sql, std::initializer_list<SqlValue> params) {
    bool cached = false;
    sqlite3_stmt* stmt = cache_.Take(db_, sql, cached);
    if (!stmt) return std::nullopt;
    int index = 1;
    for (const SqlValue& p : params) {
        if (auto* n = std::get_if<int64_t>(&p))
            sqlite3_bind_int64(stmt, index, *n);
        else if (auto* t = std::get_if<std::string>(&p))
            sqlite3_bind_text(stmt, index, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(stmt, index);
        ++index;
    }
    std::vector<SqlRow> rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        SqlRow row;
        int columns = sqlite3_column_count(stmt);
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_INTEGER: row.values.emplace_back(static_cast<int64_t>(sqlite3_column_int64(stmt, c))); break;
                case SQLITE_NULL: row.values.emplace_back(nullptr); break;
                default: {
                    // Floats and blobs also land here, 1.5 as "1.5". The text is fetched before
                    // its byte count, since fetching may convert the value and change its length.
                    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                    row.values.emplace_back(std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(stmt, c))));
                }
            }
        }
        rows.push_back(std::move(row));
    }
    StatementCache::GiveBack(stmt, cached);
    // A failure midway drops the rows already read, so that a partial result is not taken for a
    // whole one.
    if (rc != SQLITE_DONE) return std::nullopt;
    return rows;
}

std::optional<SqlRow> DevSql::One(const char* sql, std::initializer_list<SqlValue> params) {
    auto rows = Query(sql, params);
    if (!rows || rows->empty()) return std::nullopt;
    return std::move(rows->front());
}

bool DevSql::Run(const char* sql, std::initializer_list<SqlValue> params) { return Query(sql, params).has_value(); }
int64_t DevSql::LastId() const { return sqlite3_last_insert_rowid(db_); }
int DevSql::Changes() const { return sqlite3_changes(db_); }

}  // namespace devserver
