/*
 * Keeps accounts, their latest saves, player profiles and mails in one SQLite database, in a file
 * or in memory. Public calls run their SQL under the store's lock, through prepared statements
 * that are borrowed and given back by scope. Lookups by user number try an in-memory account cache
 * first; it has its own lock, and SQLite's update hook removes an entry when its row changes.
 * Where both locks are held, the store's lock is taken first. Open has to succeed before the rest
 * is of use: without a database no statement prepares, and lookups find nothing.
 */
#include "DevStore.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>

#include "DevFamily.h"

namespace devserver {

namespace {

// One prepared statement, finalised on scope exit.
class Statement {
public:
    Statement(StatementCache& cache, sqlite3* db, const char* sql) : stmt_(cache.Take(db, sql, cached_)) {}
    ~Statement() { StatementCache::GiveBack(stmt_, cached_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    Statement& Bind(int i, int64_t v) {
        if (stmt_) sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    Statement& Bind(int i, const std::string& v) {
        // SQLite copies the text here, so the bound string may be gone by the time the statement
        // runs.
        if (stmt_) sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    bool Step() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
    // Takes a single step, enough for a write without RETURNING. A statement that did not prepare
    // fails here, which is why Bind can skip it silently and callers need not check ok() first.
    bool Run() {
        if (!stmt_) return false;
        int rc = sqlite3_step(stmt_);
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
    }
    // Columns can be read only after Step returned true, and before the next Step.
    int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }
    std::string Text(int col) const {
        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
        return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, col))) : std::string();
    }

private:
    // Must stay declared before stmt_. Members are initialised in this order, so cached_ becomes
    // false first and Take then sets it; the other way round the false would overwrite Take's
    // answer, and the destructor would finalise a statement the cache still holds.
    bool cached_ = false;
    sqlite3_stmt* stmt_ = nullptr;
};

// ReadAccount reads these by position, 0 to 6, so a change of order or a new column has to be made
// in both places.
constexpr const char* kAccountColumns = "userNo, mainServer, server, slot, userID, nickname, createTime";

Account ReadAccount(const Statement& s) {
    Account a;
    a.userNo = s.Int(0);
    a.mainServer = static_cast<int>(s.Int(1));
    a.server = static_cast<int>(s.Int(2));
    a.slot = static_cast<int>(s.Int(3));
    a.userID = s.Text(4);
    a.nickname = s.Text(5);
    a.createTime = s.Text(6);
    return a;
}

}  // namespace

DevStore::~DevStore() { Close(); }

// Runs every statement in the text in turn and stops at the first failure. What ran before it
// stays done, unless a transaction is open and gets rolled back.
bool DevStore::Exec(const char* sql, std::string* error) {
    char* msg = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
        if (error) *error = msg ? msg : "sqlite error";
        sqlite3_free(msg);
        return false;
    }
    return true;
}

bool DevStore::Open(const std::string& folder, std::string* error) {
    std::lock_guard guard(lock_);
    // Prepared statements belong to the old connection, and sqlite3_close refuses to close while
    // any of them is unfinalised.
    statements_.Clear();
    if (db_) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
    if (!folder.empty()) {  // a new data folder is made, as the client's is
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            if (error) *error = "cannot make the data folder " + folder + ": " + ec.message();
            return false;
        }
    }
    std::string path = folder.empty() ? ":memory:" : folder + "/devserver.db";
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle. It carries the error message, so it is read
        // first and closed after.
        if (error) *error = db_ ? sqlite3_errmsg(db_) : "cannot open " + path;
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    // A statement that meets another connection's lock retries for up to 2 seconds before it
    // fails.
    sqlite3_busy_timeout(db_, 2000);
    {
        // User numbers of the database open before may belong to other accounts in this one.
        std::unique_lock write(cacheLock_);
        accountCache_.clear();
    }
    // Every change of an account row, by whichever statement, drops it from the account cache.
    sqlite3_update_hook(db_, &DevStore::OnRowChanged, this);
    // Runs on every Open, so each part has to leave existing data alone. The sequence row comes
    // after the accounts table because SQLite makes sqlite_sequence with the first AUTOINCREMENT
    // table. With 1000 stored, the first account gets number 1001; on a later Open the row exists
    // and numbering goes on from where it was.
    const char* schema =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"  // an acknowledged save survives a power loss, not just a killed process
        "CREATE TABLE IF NOT EXISTS accounts ("
        "  userNo INTEGER PRIMARY KEY AUTOINCREMENT,"
        "  mainServer INTEGER NOT NULL, server INTEGER NOT NULL, slot INTEGER NOT NULL,"
        "  userID TEXT NOT NULL, nickname TEXT NOT NULL DEFAULT '', createTime TEXT NOT NULL,"
        "  UNIQUE(mainServer, server, slot, userID));"
        "CREATE TABLE IF NOT EXISTS saves ("
        "  userNo INTEGER PRIMARY KEY REFERENCES accounts(userNo), data TEXT NOT NULL, savedTime TEXT NOT NULL);"
        // What others see of a player, taken from its latest save (and its stage reports).
        "CREATE TABLE IF NOT EXISTS profiles ("
        "  userNo INTEGER PRIMARY KEY, portrait INTEGER NOT NULL DEFAULT 0, realMaxStage INTEGER NOT NULL DEFAULT 0,"
        "  currentStage INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS mails ("
        "  id INTEGER PRIMARY KEY AUTOINCREMENT, userNo INTEGER NOT NULL, mail TEXT NOT NULL,"
        "  handedOut INTEGER NOT NULL DEFAULT 0);"
        // User numbers start above zero so that 0 keeps meaning "no account yet" on the phone.
        "INSERT OR IGNORE INTO sqlite_sequence(name, seq) SELECT 'accounts', 1000 "
        "  WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'accounts');";
    // The family tables are made after the store's own. If either set fails, the connection is
    // closed again, so a half-made schema is not served.
    if (!Exec(schema, error) || !Exec(FamilySchema().c_str(), error)) {
        statements_.Clear();
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    return true;
}

void DevStore::Close() {
    std::lock_guard guard(lock_);
    {
        std::unique_lock write(cacheLock_);
        accountCache_.clear();
    }
    // Finalised before the close, for the same reason as in Open.
    statements_.Clear();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

std::optional<Account> DevStore::FindAccount(int mainServer, int server, int slot, const std::string& userID) {
    std::lock_guard guard(lock_);
    Statement s(statements_, db_, (std::string("SELECT ") + kAccountColumns +
                                       " FROM accounts WHERE mainServer = ?1 AND server = ?2 AND slot = ?3 AND userID = ?4")
                                          .c_str());
    s.Bind(1, mainServer).Bind(2, server).Bind(3, slot).Bind(4, userID);
    if (!s.Step()) return std::nullopt;
    return ReadAccount(s);
}

std::optional<Account> DevStore::FindOrCreateAccount(int mainServer, int server, int slot, const std::string& userID,
                                                     const std::string& now) {
    {
        std::lock_guard guard(lock_);
        // A second call with the same four keys hits the UNIQUE rule and is ignored, so the first
        // createTime and the user number stay. That counts as success, and the row is then read
        // back whether it is new or old.
        Statement s(statements_, db_,
                    "INSERT OR IGNORE INTO accounts (mainServer, server, slot, userID, createTime) "
                    "VALUES (?1, ?2, ?3, ?4, ?5)");
        s.Bind(1, mainServer).Bind(2, server).Bind(3, slot).Bind(4, userID).Bind(5, now);
        if (!s.Run()) return std::nullopt;
    }
    // The inner scope has released the lock and the statement by now; FindAccount takes the lock
    // itself.
    return FindAccount(mainServer, server, slot, userID);
}

std::optional<Account> DevStore::FindAccountByUserNo(int64_t userNo) {
    {
        // This lock is dropped before the store's lock is taken. Holding it while waiting could
        // deadlock with a writer, which holds the store's lock when the update hook asks for this
        // one.
        std::shared_lock read(cacheLock_);
        if (auto it = accountCache_.find(userNo); it != accountCache_.end()) return it->second;
    }
    std::lock_guard guard(lock_);
    Statement s(statements_, db_, (std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE userNo = ?1").c_str());
    s.Bind(1, userNo);
    if (!s.Step()) return std::nullopt;
    Account account = ReadAccount(s);
    // Entered under the store's lock, so that no change of the row can come between the read and this.
    std::unique_lock write(cacheLock_);
    // A full cache is emptied whole rather than entry by entry; the accounts still in use come
    // back with their next lookup.
    if (accountCache_.size() >= kMaxCachedAccounts) accountCache_.clear();
    // If two threads missed the same number, the second finds the entry present and emplace leaves
    // it as it is.
    accountCache_.emplace(userNo, account);
    return account;
}

// SQLite calls this from inside sqlite3_step, for inserts, updates and deletes alike. It must not
// use the connection, and a thread that changes accounts must not already hold the cache lock.
void DevStore::OnRowChanged(void* self, int, const char*, const char* table, sqlite3_int64 rowid) {
    if (std::strcmp(table, "accounts") != 0) return;
    auto* store = static_cast<DevStore*>(self);
    std::unique_lock write(store->cacheLock_);
    store->accountCache_.erase(rowid);  // the account's user number is its row id
}

std::vector<Account> DevStore::AccountsOf(int mainServer, const std::string& userID) {
    std::lock_guard guard(lock_);
    Statement s(statements_, db_, (std::string("SELECT ") + kAccountColumns +
                                       " FROM accounts WHERE mainServer = ?1 AND userID = ?2 ORDER BY server, slot")
                                          .c_str());
    s.Bind(1, mainServer).Bind(2, userID);
    std::vector<Account> out;
    while (s.Step()) out.push_back(ReadAccount(s));
    return out;
}

int DevStore::CountAccounts(int mainServer, const std::string& userID) {
    std::lock_guard guard(lock_);
    Statement s(statements_, db_, "SELECT COUNT(*) FROM accounts WHERE mainServer = ?1 AND userID = ?2");
    s.Bind(1, mainServer).Bind(2, userID);
    // COUNT returns a row even when nothing matches, so the fallback 0 stands for a failed
    // statement.
    return s.Step() ? static_cast<int>(s.Int(0)) : 0;
}

bool DevStore::MoveAccount(int64_t userNo, int toMainServer) {
    std::lock_guard guard(lock_);
    // The slot is kept unless the same userID already has it on that server of the target. Then it
    // becomes one past the highest there: moving slot 0 to a target holding slots 0 and 2 gives
    // slot 3, while a target holding only slot 1 leaves it at 0. Without this the UNIQUE rule
    // would reject the move.
    Statement s(statements_, db_,
                "UPDATE accounts SET mainServer = ?2, slot = CASE WHEN EXISTS ("
                "    SELECT 1 FROM accounts o WHERE o.mainServer = ?2 AND o.server = accounts.server"
                "    AND o.slot = accounts.slot AND o.userID = accounts.userID)"
                "  THEN (SELECT MAX(o.slot) + 1 FROM accounts o WHERE o.mainServer = ?2"
                "    AND o.server = accounts.server AND o.userID = accounts.userID)"
                "  ELSE slot END "
                "WHERE userNo = ?1");
    s.Bind(1, userNo).Bind(2, toMainServer);
    // True means the statement ran, even if no account has this number.
    return s.Run();
}

std::optional<std::string> DevStore::LoadSave(int64_t userNo) {
    std::lock_guard guard(lock_);
    Statement s(statements_, db_, "SELECT data FROM saves WHERE userNo = ?1");
    s.Bind(1, userNo);
    // No save and a failed read look the same to the caller.
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

bool DevStore::StoreSave(int64_t userNo, const std::string& saveJson, const std::string& nickname,
                         const std::string& now, const SaveProfile& profile) {
    std::lock_guard guard(lock_);
    // One transaction: the record, the nickname and the profile land together, with one sync to disk.
    if (!Exec("BEGIN IMMEDIATE", nullptr)) return false;
    Statement s(statements_, db_,
                "INSERT INTO saves (userNo, data, savedTime) VALUES (?1, ?2, ?3) "
                "ON CONFLICT(userNo) DO UPDATE SET data = excluded.data, savedTime = excluded.savedTime");
    s.Bind(1, userNo).Bind(2, saveJson).Bind(3, now);
    // This update fires the hook, so the cached account with the old nickname goes. The store's
    // lock is held until the transaction ends, so no lookup can cache the row before its outcome
    // is settled.
    Statement n(statements_, db_, "UPDATE accounts SET nickname = ?1 WHERE userNo = ?2");
    n.Bind(1, nickname).Bind(2, userNo);
    Statement p(statements_, db_,
                "INSERT INTO profiles (userNo, portrait, realMaxStage, currentStage) VALUES (?1, ?2, ?3, ?4) "
                "ON CONFLICT(userNo) DO UPDATE SET portrait = excluded.portrait, realMaxStage = excluded.realMaxStage,"
                "  currentStage = excluded.currentStage");
    p.Bind(1, userNo).Bind(2, profile.portrait).Bind(3, profile.realMaxStage).Bind(4, profile.currentStage);
    // The first failure skips the rest, and a failed COMMIT also ends in the rollback, so the
    // previous save stays whole.
    if (s.Run() && n.Run() && p.Run() && Exec("COMMIT", nullptr)) return true;
    Exec("ROLLBACK", nullptr);
    return false;
}

void DevStore::AddMail(int64_t userNo, const std::string& mailJson) {
    std::lock_guard guard(lock_);
    Statement s(statements_, db_, "INSERT INTO mails (userNo, mail) VALUES (?1, ?2)");
    s.Bind(1, userNo).Bind(2, mailJson);
    s.Run();
}

std::vector<std::string> DevStore::TakeMails(int64_t userNo) {
    // One lock covers both the read and the marking. A mail added between them would be marked as
    // handed out without being in the result, and then deleted unseen.
    std::lock_guard guard(lock_);
    std::vector<std::string> out;
    {
        Statement s(statements_, db_, "SELECT mail FROM mails WHERE userNo = ?1 ORDER BY id");
        s.Bind(1, userNo);
        while (s.Step()) out.push_back(s.Text(0));
    }
    // Marked, not deleted: until DeleteHandedOutMails runs, another call returns the same mails
    // again, so a lost reply loses nothing. If mails 1 and 2 are taken and 3 arrives, the delete
    // removes two and leaves 3.
    Statement u(statements_, db_, "UPDATE mails SET handedOut = 1 WHERE userNo = ?1");
    u.Bind(1, userNo);
    u.Run();
    return out;
}

int DevStore::DeleteHandedOutMails(int64_t userNo) {
    std::lock_guard guard(lock_);
    Statement s(statements_, db_, "DELETE FROM mails WHERE userNo = ?1 AND handedOut = 1");
    s.Bind(1, userNo);
    // After a failure sqlite3_changes would still give the count of an earlier statement, hence
    // the plain 0.
    if (!s.Run()) return 0;
    return sqlite3_changes(db_);
}

int DevStore::CountMails(int64_t userNo) {
    std::lock_guard guard(lock_);
    // Mails handed out but not yet deleted are counted too.
    Statement s(statements_, db_, "SELECT COUNT(*) FROM mails WHERE userNo = ?1");
    s.Bind(1, userNo);
    return s.Step() ? static_cast<int>(s.Int(0)) : 0;
}

}  // namespace devserver
