/*
 * Exercises the process-wide Settings store through its static calls: typed reads and writes,
 * persistence in a folder's settings.db, batching, and what happens when an open or a write fails.
 * The fixture gives each test a fresh in-memory store and an empty temporary folder; a test that
 * needs a file opens that folder itself. Closing and reopening makes the values come from the
 * file, while two helpers reach the same file over separate SQLite connections, one to run SQL on
 * it and one to list the keys already committed. Since the store is shared static state, teardown
 * closes it before the folder is removed.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/Debug.h"
#include "engine/Settings.h"

using engine::Settings;
namespace fs = std::filesystem;

namespace {

// Runs SQL on the folder's settings file through a connection of its own; empty on success.
std::string RunOnFile(const std::string& folder, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string error;
    // A failed open normally still yields a handle, which is what makes the error text readable
    // here and why the close below runs on both paths.
    if (sqlite3_open((fs::path(folder) / "settings.db").string().c_str(), &db) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
    } else {
        char* message = nullptr;
        // SQLite may fail without setting a message; the "?" keeps the result non-empty, so
        // callers comparing with "" still see the failure.
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) error = message ? message : "?";
        // The message is allocated by sqlite3_exec and owned by the caller; freeing null does
        // nothing.
        sqlite3_free(message);
    }
    sqlite3_close(db);
    return error;
}

// The keys another connection sees committed in the folder's file, in key order, joined by commas.
std::string CommittedKeys(const std::string& folder) {
    sqlite3* db = nullptr;
    std::string keys;
    // Opening read-only means a missing file is not created by the check: it reports "cannot open"
    // instead of looking like an empty store.
    if (sqlite3_open_v2((fs::path(folder) / "settings.db").string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT key FROM settings ORDER BY key", -1, &stmt, nullptr);
        // If the prepare fails, for example because there is no settings table, stmt stays null,
        // the loop is skipped and the result is empty.
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            if (!keys.empty()) keys += ',';
            // The text belongs to the statement and lasts only until the next step, so it is
            // copied at once.
            keys += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        sqlite3_finalize(stmt);
    } else {
        keys = "cannot open";
    }
    sqlite3_close(db);
    return keys;
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs this writable string; the real folder
        // name is in it only after the call.
        std::string pattern = (fs::temp_directory_path() / "settings-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        Settings::OpenInMemory();
    }
    void TearDown() override {
        // Closed first, so the store no longer has the file open when its folder goes.
        Settings::Close();
        // With an error code remove_all reports failure without throwing, so a cleanup problem
        // does not fail the test.
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    std::string folder_;
};

TEST_F(SettingsTest, ValuesDefaultsAndTypeMismatch) {
    EXPECT_EQ(Settings::GetInt("missing", 7), 7);
    EXPECT_EQ(Settings::GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(Settings::GetString("missing", "none"), "none");

    Settings::SetInt("MainServer", 99);
    Settings::SetFloat("Volume", 0.75f);
    Settings::SetString("Nickname", "용사");
    Settings::SetString("Empty", "");
    EXPECT_EQ(Settings::GetInt("MainServer"), 99);
    EXPECT_EQ(Settings::GetFloat("Volume"), 0.75f);
    EXPECT_EQ(Settings::GetString("Nickname"), "용사");
    // A stored empty string is a value, distinct from a missing key, so the default "x" is not
    // used.
    EXPECT_EQ(Settings::GetString("Empty", "x"), "");
    EXPECT_TRUE(Settings::HasKey("Empty"));

    // A key read as another type than it holds gives the caller's default.
    Settings::SetString("Text12", "12");
    // No conversion takes place: the text "12" does not read as the number 12.
    EXPECT_EQ(Settings::GetInt("Text12", -1), -1);
    EXPECT_EQ(Settings::GetFloat("MainServer", 1.5f), 1.5f);
    EXPECT_EQ(Settings::GetString("MainServer", "d"), "d");
    EXPECT_EQ(Settings::GetInt("Volume", 3), 3);

    // Writing another type replaces the value and its type.
    Settings::SetString("MainServer", "x");
    // The default 0 comes back rather than the earlier 99, so nothing of the old integer is left
    // behind the text.
    EXPECT_EQ(Settings::GetInt("MainServer", 0), 0);
    EXPECT_EQ(Settings::GetString("MainServer"), "x");
}

TEST_F(SettingsTest, KeysAndTextsAreDataNotSql) {
    // Pasted into a quoted SQL literal, this would end the literal and run the DROP; it has to
    // come back unchanged as both key and value.
    const std::string odd = "k'; DROP TABLE settings; --";
    // The explicit length keeps the bytes after the NUL; built from the bare literal the string
    // would be just "a".
    const std::string withNul("a\0b", 3);
    Settings::SetString(odd, odd);
    Settings::SetString(withNul, withNul);
    Settings::SetInt("", 5);
    EXPECT_EQ(Settings::GetString(odd), odd);
    EXPECT_EQ(Settings::GetString(withNul), withNul);
    // Fails if the key were cut at its NUL on the way in, since it would then be stored as "a".
    EXPECT_FALSE(Settings::HasKey("a"));
    EXPECT_EQ(Settings::GetInt(""), 5);
}

TEST_F(SettingsTest, HasDeleteAndDeleteAll) {
    Settings::SetInt("a", 1);
    Settings::SetInt("b", 2);
    EXPECT_TRUE(Settings::HasKey("a"));
    Settings::DeleteKey("a");
    // Deleting a key that was never set must do nothing and leave the others alone.
    Settings::DeleteKey("never-set");
    EXPECT_FALSE(Settings::HasKey("a"));
    EXPECT_EQ(Settings::GetInt("a", -1), -1);
    EXPECT_EQ(Settings::GetInt("b"), 2);
    Settings::DeleteAll();
    EXPECT_FALSE(Settings::HasKey("b"));
    Settings::SetInt("b", 3);  // still usable after a wipe
    EXPECT_EQ(Settings::GetInt("b"), 3);
}

TEST_F(SettingsTest, FloatsRoundTripBitExactThroughTheFile) {
    // Values that a trip through decimal text or a careless conversion could change: a signed
    // zero, the smallest denormal, both kinds of extreme, a NaN payload. 16777217 is 2^24 + 1,
    // which a float cannot hold, so the literal itself is already rounded to 16777216.
    const std::vector<float> values = {
        0.1f, -0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
        -std::numeric_limits<float>::infinity(), std::bit_cast<float>(0x7fc01234u) /* NaN with payload */,
        16777217.0f, 1.0f / 3.0f};
    ASSERT_TRUE(Settings::OpenFile(folder_));
    for (size_t i = 0; i < values.size(); ++i) Settings::SetFloat(fmt::format("f{}", i), values[i]);
    Settings::Close();
    ASSERT_TRUE(Settings::OpenFile(folder_));
    // Compared as bits because NaN never equals itself and -0.0f equals 0.0f, so a float
    // comparison would fail on the first and miss a lost sign on the second. The default 9.0f is
    // not in the list, so a missing key shows up as well.
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(Settings::GetFloat(fmt::format("f{}", i), 9.0f)),
                  std::bit_cast<uint32_t>(values[i]))
            << "value " << i;
}

TEST_F(SettingsTest, FileStoreSurvivesCloseAndReopenAndInMemoryDoesNot) {
    ASSERT_TRUE(Settings::OpenFile(folder_ + "/nested/data"));  // missing folders are created
    Settings::SetInt("Slot", 2);
    Settings::SetString("EMail", "a@b.c");
    Settings::SetInt("Gone", 1);
    Settings::DeleteKey("Gone");
    Settings::Close();
    EXPECT_FALSE(Settings::HasKey("Slot"));  // back to a fresh in-memory store

    ASSERT_TRUE(Settings::OpenFile(folder_ + "/nested/data"));
    EXPECT_EQ(Settings::GetInt("Slot"), 2);
    EXPECT_EQ(Settings::GetString("EMail"), "a@b.c");
    EXPECT_FALSE(Settings::HasKey("Gone"));
    // The wipe has to reach the file too, which the next reopen checks.
    Settings::DeleteAll();
    Settings::Close();
    ASSERT_TRUE(Settings::OpenFile(folder_ + "/nested/data"));
    EXPECT_FALSE(Settings::HasKey("Slot"));

    Settings::OpenInMemory();
    Settings::SetInt("Slot", 5);
    // Asking for an in-memory store while one is already open starts an empty one; the 5 is gone.
    Settings::OpenInMemory();
    EXPECT_FALSE(Settings::HasKey("Slot"));
}

// The file's rows are read at open in one pass; whatever the file held then, and only that, reads back.
TEST_F(SettingsTest, ReopenedFileReadsEveryRowItHoldsAndNoOther) {
    // Both have a NUL inside, so the lengths are given; a reader that stops at the NUL would see
    // the key "k" and the text "v".
    const std::string nulKey("k\0ey", 4), nulText("v\0al", 4);
    ASSERT_TRUE(Settings::OpenFile(folder_));
    Settings::SetInt(nulKey, 11);
    Settings::SetString("Text", nulText);
    Settings::SetFloat("Float", -0.0f);
    Settings::SetInt("Dropped", 3);
    Settings::Close();

    ASSERT_TRUE(Settings::OpenFile(folder_));
    EXPECT_EQ(Settings::GetInt(nulKey, -1), 11);
    EXPECT_EQ(Settings::GetInt(std::string("k"), -1), -1) << "a key is its whole bytes";
    EXPECT_EQ(Settings::GetString("Text"), nulText);
    // 0x80000000 is the sign bit alone, that is -0.0f; plain equality would accept +0.0f.
    EXPECT_EQ(std::bit_cast<uint32_t>(Settings::GetFloat("Float", 1.0f)), 0x80000000u);
    EXPECT_EQ(Settings::GetInt("Text", 4), 4) << "a text row read as a number is the default";
    EXPECT_FALSE(Settings::HasKey("Never"));
    Settings::DeleteKey("Dropped");
    Settings::SetInt("Added", 8);
    Settings::Close();

    ASSERT_TRUE(Settings::OpenFile(folder_));
    EXPECT_FALSE(Settings::HasKey("Dropped"));
    EXPECT_EQ(Settings::GetInt("Added"), 8);
    Settings::DeleteAll();
    Settings::Close();
    ASSERT_TRUE(Settings::OpenFile(folder_));
    EXPECT_FALSE(Settings::HasKey("Added"));
    EXPECT_FALSE(Settings::HasKey(nulKey));
}

// A write of what the file already holds is left out; every other write, a change of type with the same
// bits included, still reaches the file.
TEST_F(SettingsTest, RepeatedWritesLeaveTheFileInStepWithEveryChange) {
    ASSERT_TRUE(Settings::OpenFile(folder_));
    Settings::SetInt("wiped", 6);
    Settings::DeleteAll();
    // The wipe must also clear the record of what the file holds. If 6 still counted as held, this
    // write would be skipped and the reopened file would give -1.
    Settings::SetInt("wiped", 6);
    Settings::SetInt("n", 1);
    Settings::SetInt("n", 1);
    Settings::SetInt("n", 2);
    // 0x3F800000 is the bit pattern of 1.0f, so a check for unchanged values that compared bits
    // without the type would drop the float write that follows.
    Settings::SetInt("bits", 0x3F800000);
    Settings::SetFloat("bits", 1.0f);  // the same 32 bits as a float
    Settings::SetString("t", "a");
    Settings::SetString("t", "a");
    Settings::SetString("t", "b");
    Settings::SetString("zero", "");
    // An empty text and the number 0 must not count as the same value; after the reopen the key
    // reads as the integer 0.
    Settings::SetInt("zero", 0);
    Settings::SetInt("gone", 5);
    Settings::DeleteKey("gone");
    Settings::SetInt("back", 5);
    Settings::DeleteKey("back");
    // As with the wipe, a delete has to forget the held value, or writing the same 5 again would
    // be left out.
    Settings::SetInt("back", 5);
    Settings::DeleteKey("never");
    Settings::DeleteKey("never");
    Settings::Close();

    ASSERT_TRUE(Settings::OpenFile(folder_));
    EXPECT_EQ(Settings::GetInt("wiped", -1), 6);
    EXPECT_EQ(Settings::GetInt("n", -1), 2);
    EXPECT_EQ(Settings::GetFloat("bits", 9.0f), 1.0f);
    EXPECT_EQ(Settings::GetInt("bits", -1), -1);
    EXPECT_EQ(Settings::GetString("t"), "b");
    EXPECT_EQ(Settings::GetInt("zero", -1), 0);
    EXPECT_EQ(Settings::GetString("zero", "d"), "d");
    EXPECT_FALSE(Settings::HasKey("gone"));
    EXPECT_EQ(Settings::GetInt("back", -1), 5);
    EXPECT_FALSE(Settings::HasKey("never"));

    // The rows read at open count as held: the same value stays, a new one and a delete still go out.
    Settings::SetInt("n", 2);
    Settings::SetString("t", "b");
    Settings::SetInt("wiped", 7);
    Settings::DeleteKey("back");
    Settings::DeleteKey("never");
    Settings::Close();
    ASSERT_TRUE(Settings::OpenFile(folder_));
    EXPECT_EQ(Settings::GetInt("n", -1), 2);
    EXPECT_EQ(Settings::GetString("t"), "b");
    EXPECT_EQ(Settings::GetInt("wiped", -1), 7);
    EXPECT_FALSE(Settings::HasKey("back"));
}

TEST_F(SettingsTest, FailedOpenKeepsTheOldStoreAndTheFile) {
    Settings::SetInt("kept", 1);
    // A folder path that is a regular file cannot hold the database.
    const std::string notAFolder = folder_ + "/file";
    // The temporary stream is closed at the end of this statement, so the file exists with its
    // content before the open is tried.
    std::ofstream(notAFolder) << "x";
    EXPECT_FALSE(Settings::OpenFile(notAFolder));
    EXPECT_EQ(Settings::GetInt("kept"), 1);

    // A damaged database file is refused and left as it was.
    const std::string broken = folder_ + "/broken";
    fs::create_directories(broken);
    // 4096 bytes with no SQLite header. SQLite itself tends to notice this only on first reading
    // the file, so the refusal depends on OpenFile doing more than getting a handle.
    const std::string garbage(4096, 'Z');
    std::ofstream(broken + "/settings.db", std::ios::binary) << garbage;
    EXPECT_FALSE(Settings::OpenFile(broken));
    EXPECT_EQ(Settings::GetInt("kept"), 1);
    std::ifstream in(broken + "/settings.db", std::ios::binary);
    std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(after, garbage);
}

// The child writes, reports over a pipe and is killed without closing the store; the parent then
// opens the same file. This holds only if each write is committed by the time its call returns.
TEST_F(SettingsTest, WriteSurvivesAKilledProcess) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        // _exit leaves without unwinding or exit handlers, so a failing child does not go on to
        // run the fixture's teardown and delete the parent's folder.
        if (!Settings::OpenFile(folder_)) _exit(1);
        Settings::SetInt("Written", 42);
        Settings::SetString("Text", "끝");
        char done = 1;
        // Sent after both writes have returned, so the parent cannot kill the child too early.
        if (write(ready[1], &done, 1) != 1) _exit(1);
        for (;;) pause();  // killed here, before any clean shutdown
    }
    // With the parent's copy of the write end closed, a child that exits early makes the read
    // return 0 and the test fail, instead of blocking forever.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    // SIGKILL cannot be caught, so no destructor or Close runs in the child.
    kill(child, SIGKILL);
    int status = 0;
    // Waiting also ensures that the child, and any file lock it held, is gone before the parent
    // opens the database.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    ASSERT_TRUE(Settings::OpenFile(folder_));
    EXPECT_EQ(Settings::GetInt("Written"), 42);
    EXPECT_EQ(Settings::GetString("Text"), "끝");
}

TEST_F(SettingsTest, ConcurrentWritersLoseNothing) {
    ASSERT_TRUE(Settings::OpenFile(folder_));
    constexpr int kThreads = 4, kKeys = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kKeys; ++i) {
                std::string key = fmt::format("t{}_{}", t, i);
                Settings::SetInt(key, i);
                EXPECT_EQ(Settings::GetInt(key, -1), i);
            }
        });
    for (auto& th : threads) th.join();
    // Read again after the joins, to catch a write that was right at first but was then lost to
    // another thread's work.
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kKeys; ++i)
            EXPECT_EQ(Settings::GetInt(fmt::format("t{}_{}", t, i), -1), i);
}

// A batch's writes read back at once, reach the file only when the outermost batch ends, and survive a
// reopen; an inner batch's end commits nothing.
TEST_F(SettingsTest, BatchCommitsAtTheOutermostEnd) {
    ASSERT_TRUE(Settings::OpenFile(folder_));
    Settings::SetInt("old", 1);
    Settings::SetInt("kept", 2);
    {
        Settings::Batch batch;
        Settings::SetInt("a", 5);
        Settings::SetString("b", "x");
        Settings::SetInt("a", 6);
        Settings::DeleteKey("old");
        Settings::SetInt("kept", 2);  // unchanged
        {
            Settings::Batch inner;
            Settings::SetFloat("c", 0.5f);
        }
        EXPECT_EQ(Settings::GetInt("a"), 6);
        EXPECT_EQ(Settings::GetString("b"), "x");
        EXPECT_EQ(Settings::GetFloat("c"), 0.5f);
        EXPECT_FALSE(Settings::HasKey("old"));
        // Seen from outside, nothing has changed yet: "old" is still there despite the delete, and
        // "c" is absent although the inner batch has ended.
        EXPECT_EQ(CommittedKeys(folder_), "kept,old");
    }
    EXPECT_EQ(CommittedKeys(folder_), "a,b,c,kept");
    EXPECT_EQ(Settings::GetInt("a"), 6);
    Settings::SetInt("d", 7);  // no batch: committed at once again
    EXPECT_EQ(CommittedKeys(folder_), "a,b,c,d,kept");

    Settings::Close();
    ASSERT_TRUE(Settings::OpenFile(folder_));
    EXPECT_EQ(Settings::GetInt("a"), 6);
    EXPECT_EQ(Settings::GetString("b"), "x");
    EXPECT_EQ(Settings::GetFloat("c"), 0.5f);
    EXPECT_EQ(Settings::GetInt("kept"), 2);
    EXPECT_FALSE(Settings::HasKey("old"));
}

// Whatever ends the batch, what was written in it is committed; a wipe or a change of store inside one
// commits what came before it, and writes after a wipe are batched again.
TEST_F(SettingsTest, BatchCommitsHoweverItEnds) {
    ASSERT_TRUE(Settings::OpenFile(folder_));
    // Called with true, it leaves between the two writes, so the batch is ended by its destructor
    // on the return path.
    auto earlyReturn = [](bool leave) {
        Settings::Batch batch;
        Settings::SetInt("r", 1);
        if (leave) return;
        Settings::SetInt("never", 1);
    };
    earlyReturn(true);
    EXPECT_EQ(CommittedKeys(folder_), "r");
    // Here stack unwinding ends the batch, and "t" must still be committed rather than rolled
    // back.
    EXPECT_THROW(
        {
            Settings::Batch batch;
            Settings::SetInt("t", 2);
            throw std::runtime_error("left");
        },
        std::runtime_error);
    EXPECT_EQ(CommittedKeys(folder_), "r,t");

    {
        Settings::Batch batch;
        Settings::SetInt("w", 3);
        Settings::DeleteAll();
        // The wipe does not wait for the batch to end: the file is already empty, with both "r"
        // and "t" from before and the pending "w" gone.
        EXPECT_EQ(CommittedKeys(folder_), "");
        Settings::SetInt("x", 4);
        // "x" is held back again, so the wipe did not end the batching for the rest of the scope.
        EXPECT_EQ(CommittedKeys(folder_), "");
    }
    EXPECT_EQ(CommittedKeys(folder_), "x");

    {
        Settings::Batch batch;
        Settings::SetInt("y", 5);
        Settings::OpenInMemory();
        // Leaving the file store commits the pending "y" to it, although the batch object is still
        // alive.
        EXPECT_EQ(CommittedKeys(folder_), "x,y");
        Settings::SetInt("z", 6);  // into the new store, still batched
        EXPECT_EQ(Settings::GetInt("z"), 6);
    }
    EXPECT_EQ(Settings::GetInt("z"), 6);
    ASSERT_TRUE(Settings::OpenFile(folder_));
    EXPECT_EQ(Settings::GetInt("y"), 5);
    EXPECT_FALSE(Settings::HasKey("z"));
}

// Writes the file refuses, one by itself ("refused") and one that takes the whole transaction with it
// ("undoes"): with or without a batch, only those are lost, each is logged once, and the rest is stored.
TEST_F(SettingsTest, FailedWritesInABatchLoseOnlyThemselves) {
    ASSERT_TRUE(Settings::OpenFile(folder_));
    // Opened and closed once so that the settings table exists; the triggers below cannot be
    // created without it.
    Settings::Close();
    // RAISE(ABORT) undoes just the failing statement. RAISE(ROLLBACK) ends the whole transaction,
    // so in a batch it also throws away the earlier writes that had succeeded, and the store has
    // to bring those back.
    ASSERT_EQ(RunOnFile(folder_,
                        "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'refused'"
                        " BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                        "CREATE TRIGGER undo BEFORE INSERT ON settings WHEN NEW.key = 'undoes'"
                        " BEGIN SELECT RAISE(ROLLBACK, 'undone'); END;"),
              "");
    for (bool batched : {false, true}) {
        SCOPED_TRACE(batched ? "batched" : "alone");
        // Seeded over another connection while the store has no file open, so the store meets
        // "gone" as a row read at open and the delete below has something to remove.
        ASSERT_EQ(RunOnFile(folder_, "DELETE FROM settings; INSERT INTO settings VALUES('gone', 1, 9)"), "");
        ASSERT_TRUE(Settings::OpenFile(folder_));
        // Cleared for each pass, so the counts below cover this pass alone.
        engine::Debug::Clear();
        {
            // The pointer makes the batch optional while keeping its end at this block's closing
            // brace in both passes.
            std::unique_ptr<Settings::Batch> batch;
            if (batched) batch = std::make_unique<Settings::Batch>();
            Settings::SetInt("a", 1);
            Settings::SetInt("b", 1);
            Settings::SetInt("b", 2);
            Settings::SetInt("refused", 3);
            Settings::DeleteKey("gone");
            // In the batched pass this rolls back "a", "b" and the delete of "gone", all made
            // before it; the committed keys checked after the block show whether they were
            // restored.
            Settings::SetInt("undoes", 4);
            Settings::SetString("c", "after");
            // Repeats a value written before the rollback. It must end up in the file, whether or
            // not the store treats this write as unchanged.
            Settings::SetInt("b", 2);
            EXPECT_EQ(Settings::GetInt("a"), 1);
            EXPECT_EQ(Settings::GetInt("b"), 2);
            EXPECT_FALSE(Settings::HasKey("refused"));
            EXPECT_FALSE(Settings::HasKey("undoes"));
            EXPECT_FALSE(Settings::HasKey("gone"));
        }
        EXPECT_EQ(engine::Debug::CountContaining("Settings: write", engine::LogLevel::Error), 2);
        // The same count as for the narrower text: the two refused writes are the only errors, so
        // recovering from the rollback logs none of its own.
        EXPECT_EQ(engine::Debug::CountContaining("Settings:", engine::LogLevel::Error), 2);
        EXPECT_EQ(CommittedKeys(folder_), "a,b,c");
        Settings::Close();
        ASSERT_TRUE(Settings::OpenFile(folder_));
        EXPECT_EQ(Settings::GetInt("a"), 1);
        EXPECT_EQ(Settings::GetInt("b"), 2);
        EXPECT_EQ(Settings::GetString("c"), "after");
        EXPECT_FALSE(Settings::HasKey("refused"));
        // Closed before the next pass, which changes the file over its own connection.
        Settings::Close();
    }
    // Drops the errors provoked here on purpose, so they do not show up in a later test's counts.
    engine::Debug::Clear();
}

}  // namespace
