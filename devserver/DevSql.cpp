#include "DevSql.h"

#include <sqlite3.h>

namespace devserver {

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

std::optional<std::vector<SqlRow>> DevSql::Query(const char* sql, std::initializer_list<SqlValue> params) {
    sqlite3_stmt* stmt = nullptr;
    if (!db_ || sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) return std::nullopt;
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
                    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                    row.values.emplace_back(std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(stmt, c))));
                }
            }
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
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
