#pragma once
// Parameterised statements on the local game server's store, for the request families' own tables.
// Values are bound to ?1, ?2 ... in order; no text is ever spliced into a statement.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

using SqlValue = std::variant<std::nullptr_t, int64_t, std::string>;

struct SqlRow {
    std::vector<SqlValue> values;
    int64_t Int(size_t i) const;
    std::string Text(size_t i) const;
};

// Statements prepared once per text and kept for the connection's life, so that a request does not
// parse its SQL again. Used under the store's lock only; a statement taken is reset when given back.
class StatementCache {
public:
    StatementCache() = default;
    ~StatementCache() { Clear(); }
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // The prepared statement of this text (nullptr when it does not prepare); `cached` false when the
    // cache is full and the caller must finalise it itself.
    sqlite3_stmt* Take(sqlite3* db, const char* sql, bool& cached);
    static void GiveBack(sqlite3_stmt* stmt, bool cached);
    void Clear();

private:
    static constexpr size_t kMaxStatements = 256;  // the families' texts are constants; this only bounds it
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

class DevSql {
public:
    DevSql(sqlite3* db, StatementCache& cache) : db_(db), cache_(cache) {}
    // The rows the statement returned, or nullopt when it failed.
    std::optional<std::vector<SqlRow>> Query(const char* sql, std::initializer_list<SqlValue> params = {});
    // The first row, if any (nullopt also on a failure).
    std::optional<SqlRow> One(const char* sql, std::initializer_list<SqlValue> params = {});
    bool Run(const char* sql, std::initializer_list<SqlValue> params = {});
    int64_t LastId() const;
    int Changes() const;
    // Runs body() as one transaction: every write of it lands, or none does (body false, or the
    // commit failed).
    template <class F>
    bool InTransaction(F&& body) {
        if (!Run("BEGIN IMMEDIATE")) return false;
        if (body() && Run("COMMIT")) return true;
        Run("ROLLBACK");
        return false;
    }

private:
    sqlite3* db_;
    StatementCache& cache_;
};

}  // namespace devserver
