#pragma once
// Parameterised statements on the local game server's store, for the request families' own tables.
// Values are bound to ?1, ?2 ... in order; no text is ever spliced into a statement.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace devserver {

using SqlValue = std::variant<std::nullptr_t, int64_t, std::string>;

struct SqlRow {
    std::vector<SqlValue> values;
    int64_t Int(size_t i) const;
    std::string Text(size_t i) const;
};

class DevSql {
public:
    explicit DevSql(sqlite3* db) : db_(db) {}
    // The rows the statement returned, or nullopt when it failed.
    std::optional<std::vector<SqlRow>> Query(const char* sql, std::initializer_list<SqlValue> params = {});
    // The first row, if any (nullopt also on a failure).
    std::optional<SqlRow> One(const char* sql, std::initializer_list<SqlValue> params = {});
    bool Run(const char* sql, std::initializer_list<SqlValue> params = {});
    int64_t LastId() const;
    int Changes() const;

private:
    sqlite3* db_;
};

}  // namespace devserver
