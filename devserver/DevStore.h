#pragma once
// The local game server's storage: accounts (one per main server, server, slot and device identifier),
// their save records and the mails waiting for the heartbeat. SQLite with parameterised statements only;
// one connection behind a lock, since the HTTP server answers on several threads, with its statements
// prepared once.
#include <cstdint>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <unordered_map>
#include <string>
#include <vector>

#include "DevSql.h"

struct sqlite3;

namespace devserver {

struct Account {
    int64_t userNo = 0;
    int mainServer = 0;
    int server = 0;
    int slot = 0;
    std::string userID;
    std::string nickname;
    std::string createTime;
};

// What others see of a player, taken from its save: its portrait and stages.
struct SaveProfile {
    int portrait = 0;
    int realMaxStage = 0;
    int currentStage = 0;
};

class DevStore {
public:
    DevStore() = default;
    ~DevStore();
    DevStore(const DevStore&) = delete;
    DevStore& operator=(const DevStore&) = delete;

    // "<folder>/devserver.db", or an in-memory store when folder is empty. False with a reason on failure.
    bool Open(const std::string& folder, std::string* error);
    void Close();

    // The account of that key, created (with a new user number) when missing.
    std::optional<Account> FindOrCreateAccount(int mainServer, int server, int slot, const std::string& userID,
                                               const std::string& now);
    std::optional<Account> FindAccount(int mainServer, int server, int slot, const std::string& userID);
    std::optional<Account> FindAccountByUserNo(int64_t userNo);
    std::vector<Account> AccountsOf(int mainServer, const std::string& userID);
    int CountAccounts(int mainServer, const std::string& userID);
    // Moves an account, its save with it, to another main server; it keeps its slot unless the owner has
    // that slot there already, then it takes the next free one.
    bool MoveAccount(int64_t userNo, int toMainServer);

    // The stored save record (JSON text) of an account, if any.
    std::optional<std::string> LoadSave(int64_t userNo);
    bool StoreSave(int64_t userNo, const std::string& saveJson, const std::string& nickname, const std::string& now,
                   const SaveProfile& profile = {});

    // Mails: queued by tests, handed out by the heartbeat, dropped by DeleteMail once handed out.
    void AddMail(int64_t userNo, const std::string& mailJson);
    std::vector<std::string> TakeMails(int64_t userNo);  // marks them handed out
    int DeleteHandedOutMails(int64_t userNo);
    int CountMails(int64_t userNo);

    // Runs f(DevSql&) under the store's lock, so that a family's reads and writes happen as one step.
    template <class F>
    auto Locked(F&& f) {
        std::lock_guard guard(lock_);
        DevSql sql(db_, statements_);
        return f(sql);
    }

private:
    bool Exec(const char* sql, std::string* error);
    static void OnRowChanged(void* self, int op, const char* db, const char* table, long long rowid);
    std::mutex lock_;
    sqlite3* db_ = nullptr;
    StatementCache statements_;  // of db_, under lock_
    // Accounts by user number, read without the store's lock (every request's account check asks);
    // filled under lock_, and a row's change drops it (an update hook on db_).
    static constexpr size_t kMaxCachedAccounts = 100000;
    std::shared_mutex cacheLock_;
    std::unordered_map<int64_t, Account> accountCache_;
};

}  // namespace devserver
