#pragma once
// Durable key-value settings store: one SQLite file in the player's data folder (WAL, every write its own
// transaction, so a write survives a crash), or an in-memory store for tests. A Batch groups the writes of
// one short run into a single transaction.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    // Opens (creating when missing) "<folder>/settings.db". Returns false and keeps the old store on failure.
    static bool OpenFile(const std::string& folder);
    static void OpenInMemory();  // a fresh empty store
    static void Close();         // back to a fresh in-memory store

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();  // writes are already durable; kept for callers that ask for it

    // While one is alive on a thread, that thread's writes share one transaction, committed when the
    // outermost ends (an exception leaving it included): they read back at once and are durable once it
    // is gone, as if each had been made alone. Should the transaction fail, each write is made again on
    // its own, so that only a write that fails by itself is lost.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
};

}  // namespace engine
