#include "engine/Settings.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Debug.h"

namespace engine {
namespace {

// How a value is kept in the `kind` column. A float is kept as its 32-bit pattern so that every value,
// NaN payloads and -0 included, reads back bit for bit (SQLite would turn a NaN REAL into NULL).
enum class Kind : int { Int = 1, Float = 2, String = 3 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value)";

// A key's row as last read or written: reads of a key already seen do not go to the file again (a launch
// reads the same few hundred keys over and over; each read of the file is a transaction with its locks).
struct Row {
    bool present = false;
    Kind kind = Kind::Int;
    int64_t number = 0;  // Int and Float rows: the value column as a 64-bit integer
    std::string text;    // String rows: the value column as text
};

// Same value and type: writing it again would leave the file as it is.
bool SameValue(const Row& a, const Row& b) {
    return a.present && b.present && a.kind == b.kind &&
           (a.kind == Kind::String ? a.text == b.text : a.number == b.number);
}

// Looks keys up by view, so that a read of a key already seen makes no string.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// One open database with its prepared statements and the rows seen through it. Only touched under g_mutex.
struct Store {
    std::unordered_map<std::string, Row, KeyHash, std::equal_to<>> rows;
    // Every row of the file is in `rows` (read in one pass at open), so a key not there is absent: a
    // launch asks for some 400 keys the file has never held. Dropped when a failed write leaves the file
    // and `rows` apart.
    bool complete = false;
    sqlite3* db = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    sqlite3_stmt* delAll = nullptr;
    // A batch's transaction: its statements, prepared at the first batch, and the writes made in it, in
    // order, to be made again one by one should it not commit.
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    bool inBatch = false;
    std::vector<std::pair<std::string, Row>> journal;

    Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store() {
        sqlite3_finalize(get);
        sqlite3_finalize(put);
        sqlite3_finalize(del);
        sqlite3_finalize(delAll);
        sqlite3_finalize(begin);
        sqlite3_finalize(commit);
        sqlite3_finalize(rollback);
        if (db) sqlite3_close_v2(db);
    }
};

std::mutex g_mutex;
std::unique_ptr<Store> g_store;
thread_local int t_batchDepth = 0;  // Settings::Batch scopes alive on this thread

void LogSqlError(sqlite3* db, std::string_view what) {
    std::string text = "Settings: ";
    text += what;
    text += ": ";
    text += db ? sqlite3_errmsg(db) : "out of memory";
    Debug::LogError(text);
}

bool Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        Debug::LogError(std::string("Settings: ") + sql + ": " + (message ? message : sqlite3_errstr(rc)));
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool Prepare(sqlite3* db, const char* sql, sqlite3_stmt** out) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) != SQLITE_OK) {
        LogSqlError(db, sql);
        return false;
    }
    return true;
}

// The row the statement stands on, its kind in column `at` and its value in the next.
Row ReadRow(sqlite3_stmt* stmt, int at) {
    Row row;
    row.present = true;
    row.kind = static_cast<Kind>(sqlite3_column_int(stmt, at));
    if (row.kind == Kind::String) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, at + 1));
        row.text.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, at + 1)));
    } else {
        row.number = sqlite3_column_int64(stmt, at + 1);
    }
    return row;
}

// The whole table into the rows seen. Should the file not read to its end, nothing is kept and each key
// is asked of the file as it comes (with that read's own error).
void ReadAllRows(Store& store) {
    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(store.db, "SELECT key, kind, value FROM settings", -1, &all, nullptr) != SQLITE_OK) {
        sqlite3_finalize(all);
        return;
    }
    int rc;
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
        std::string name(key ? key : "", static_cast<size_t>(sqlite3_column_bytes(all, 0)));
        store.rows.insert_or_assign(std::move(name), ReadRow(all, 1));
    }
    sqlite3_finalize(all);
    store.complete = rc == SQLITE_DONE;
    if (!store.complete) store.rows.clear();
}

// Opens `path` (":memory:" for a private in-memory database) with the table and statements ready.
std::unique_ptr<Store> OpenStore(const std::string& path, bool file) {
    auto store = std::make_unique<Store>();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &store->db, flags, nullptr) != SQLITE_OK) {
        LogSqlError(store->db, "open " + path);
        return nullptr;
    }
    sqlite3_extended_result_codes(store->db, 1);
    sqlite3_busy_timeout(store->db, 2000);
    // WAL with FULL sync: each committed write is on disk before the call returns.
    if (file && (!Exec(store->db, "PRAGMA journal_mode=WAL") || !Exec(store->db, "PRAGMA synchronous=FULL")))
        return nullptr;
    if (!Exec(store->db, kSchema)) return nullptr;
    if (!Prepare(store->db, "SELECT kind, value FROM settings WHERE key = ?1", &store->get) ||
        !Prepare(store->db,
                 "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
                 "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                 &store->put) ||
        !Prepare(store->db, "DELETE FROM settings WHERE key = ?1", &store->del) ||
        !Prepare(store->db, "DELETE FROM settings", &store->delAll))
        return nullptr;
    ReadAllRows(*store);
    return store;
}

Store& Current() {
    if (!g_store) g_store = OpenStore(":memory:", false);
    if (!g_store) std::abort();  // an in-memory database only fails to open when memory is gone
    return *g_store;
}

// An empty view may have no data pointer, which SQLite would bind as NULL rather than "".
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    sqlite3_bind_text(stmt, index, text.data() ? text.data() : "", static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void BindKey(sqlite3_stmt* stmt, std::string_view key) { BindText(stmt, 1, key); }

// Keys can carry account identifiers (the device id is part of some), so errors name only the key's size.
std::string KeyForLog(std::string_view key) { return "a key of " + std::to_string(key.size()) + " bytes"; }

// Runs a write statement to its end; in autocommit mode that is its own committed transaction.
bool RunWrite(Store& store, sqlite3_stmt* stmt, std::string_view what, std::string_view key) {
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) LogSqlError(store.db, key.empty() ? std::string(what) : std::string(what) + " " + KeyForLog(key));
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
}

// The key's row, from the rows seen or else from the file; none when the file could not be read.
const Row* Fetch(Store& store, std::string_view key) {
    if (auto it = store.rows.find(key); it != store.rows.end()) return &it->second;
    std::string name(key);
    if (store.complete) return &store.rows.emplace(std::move(name), Row{}).first->second;
    sqlite3_stmt* stmt = store.get;
    BindKey(stmt, key);
    Row row;
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        row = ReadRow(stmt, 0);
    } else if (rc != SQLITE_DONE) {
        LogSqlError(store.db, "read " + KeyForLog(key));
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return nullptr;  // asked of the file again next time
    return &store.rows.insert_or_assign(std::move(name), std::move(row)).first->second;
}

// Looks the key up and, when it holds a value of `kind`, hands the row to `read`. False otherwise.
template <typename Read>
bool Lookup(std::string_view key, Kind kind, Read read) {
    std::lock_guard lock(g_mutex);
    const Row* row = Fetch(Current(), key);
    if (!row || !row->present || row->kind != kind) return false;
    read(*row);
    return true;
}

// Remembers the row once the file holds it; after a failed write the key is asked of the file again.
void Settle(Store& store, std::string name, Row row, bool written) {
    if (written) {
        store.rows.insert_or_assign(std::move(name), std::move(row));
    } else {
        store.rows.erase(name);
        store.complete = false;
    }
}

// Steps the row's write: its value, or its delete when it is absent.
bool WriteRow(Store& store, std::string_view key, const Row& row) {
    if (!row.present) {
        BindKey(store.del, key);
        return RunWrite(store, store.del, "delete", key);
    }
    sqlite3_stmt* stmt = store.put;
    BindKey(stmt, key);
    sqlite3_bind_int(stmt, 2, static_cast<int>(row.kind));
    if (row.kind == Kind::String) {
        BindText(stmt, 3, row.text);
    } else {
        sqlite3_bind_int64(stmt, 3, row.number);  // an Int row holds an int, a Float row its 32 bits
    }
    return RunWrite(store, stmt, "write", key);
}

// Runs BEGIN, COMMIT or ROLLBACK, prepared at first use.
bool RunControl(Store& store, sqlite3_stmt*& stmt, const char* sql, bool log) {
    if (!stmt && sqlite3_prepare_v3(store.db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
        if (log) LogSqlError(store.db, sql);
        sqlite3_finalize(stmt);
        stmt = nullptr;
        return false;
    }
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE && log) LogSqlError(store.db, sql);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
}

// The batch's transaction is gone unsaved: its writes are made again each on its own, as without a batch.
void Redo(Store& store) {
    store.inBatch = false;
    auto journal = std::move(store.journal);
    store.journal.clear();
    for (auto& [name, row] : journal) {
        const bool written = WriteRow(store, name, row);
        Settle(store, std::move(name), std::move(row), written);
    }
}

// Commits the batch's transaction; should that fail, its writes are made again one by one.
void EndBatch(Store& store) {
    store.inBatch = false;
    if (RunControl(store, store.commit, "COMMIT", true)) {
        store.journal.clear();
        return;
    }
    if (!sqlite3_get_autocommit(store.db)) RunControl(store, store.rollback, "ROLLBACK", true);
    Redo(store);
}

// Writes the row (absent: deletes it). Alone it is its own committed transaction; in a batch it joins the
// batch's, begun here. A write made outside a batch while another thread's is open commits that one first,
// so that it is durable when the call returns.
void Write(Store& store, std::string_view key, Row row) {
    if (t_batchDepth > 0) {
        // IMMEDIATE takes the write lock now (with the busy wait) rather than on a later read's snapshot.
        // Should it fail the write goes alone, reporting its own failure.
        if (!store.inBatch) store.inBatch = RunControl(store, store.begin, "BEGIN IMMEDIATE", false);
    } else if (store.inBatch) {
        EndBatch(store);
    }
    std::string name(key);
    const bool written = WriteRow(store, key, row);
    if (store.inBatch) {
        if (written) {
            store.journal.emplace_back(name, row);
        } else if (sqlite3_get_autocommit(store.db)) {
            Redo(store);  // the failure rolled the whole transaction back
        }
    }
    Settle(store, std::move(name), std::move(row), written);
}

// Writes the row unless the file is known to hold it already (a write outside a batch is a committed
// transaction with its sync).
void Put(std::string_view key, Row row) {
    std::lock_guard lock(g_mutex);
    Store& store = Current();
    row.present = true;
    if (auto it = store.rows.find(key); it != store.rows.end() && SameValue(it->second, row)) return;
    Write(store, key, std::move(row));
}

// Puts the store in use, committing the batch of the one it replaces. Under g_mutex.
void Replace(std::unique_ptr<Store> store) {
    if (g_store && g_store->inBatch) EndBatch(*g_store);
    g_store = std::move(store);
}

}  // namespace

bool Settings::OpenFile(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Debug::LogError("Settings: cannot create folder " + folder + ": " + ec.message());
        return false;
    }
    auto store = OpenStore((std::filesystem::path(folder) / "settings.db").string(), true);
    if (!store) return false;  // the old store stays in use
    std::lock_guard lock(g_mutex);
    Replace(std::move(store));
    return true;
}

void Settings::OpenInMemory() {
    auto store = OpenStore(":memory:", false);
    std::lock_guard lock(g_mutex);
    if (store) Replace(std::move(store));
}

void Settings::Close() { OpenInMemory(); }

int Settings::GetInt(std::string_view key, int defaultValue) {
    int value = defaultValue;
    Lookup(key, Kind::Int, [&](const Row& row) { value = static_cast<int>(row.number); });  // as sqlite3_column_int
    return value;
}

float Settings::GetFloat(std::string_view key, float defaultValue) {
    float value = defaultValue;
    Lookup(key, Kind::Float, [&](const Row& row) { value = std::bit_cast<float>(static_cast<uint32_t>(row.number)); });
    return value;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
    std::string value(defaultValue);
    Lookup(key, Kind::String, [&](const Row& row) { value = row.text; });
    return value;
}

void Settings::SetInt(std::string_view key, int value) {
    Put(key, Row{true, Kind::Int, value, {}});
}

void Settings::SetFloat(std::string_view key, float value) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    Put(key, Row{true, Kind::Float, bits, {}});
}

void Settings::SetString(std::string_view key, std::string_view value) {
    Put(key, Row{true, Kind::String, 0, std::string(value)});
}

bool Settings::HasKey(std::string_view key) {
    std::lock_guard lock(g_mutex);
    const Row* row = Fetch(Current(), key);
    return row && row->present;
}

void Settings::DeleteKey(std::string_view key) {
    std::lock_guard lock(g_mutex);
    Store& store = Current();
    // A key the file is known not to hold has nothing to delete.
    const auto it = store.rows.find(key);
    if (it != store.rows.end() ? !it->second.present : store.complete) return;
    Write(store, key, Row{});
}

void Settings::DeleteAll() {
    std::lock_guard lock(g_mutex);
    Store& store = Current();
    if (store.inBatch) EndBatch(store);  // the wipe stays its own transaction, with nothing to make again
    store.rows.clear();
    store.complete = RunWrite(store, store.delAll, "delete all", {});
}

void Settings::Save() {}

Settings::Batch::Batch() { ++t_batchDepth; }

Settings::Batch::~Batch() {
    if (--t_batchDepth > 0) return;
    std::lock_guard lock(g_mutex);
    if (g_store && g_store->inBatch) EndBatch(*g_store);
}

}  // namespace engine
