/*
 * Checks the device identifier kept in the data folder and the screen's size, size version and
 * safe area. The engine classes behind them hold static state, so the fixture resets them before
 * and after each test and gives the files a temporary folder of their own. A reset of SystemInfo
 * in the middle of a test plays the part of a restart, after which the identifier has to come from
 * the folder again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/SystemInfo.h"

using namespace engine;

namespace {
class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files.
        base_ = std::filesystem::temp_directory_path() / ("device-" + std::to_string(::getpid()));
        std::filesystem::remove_all(base_);
        Application::Reset();
        SystemInfo::Reset();
        Screen::Reset();
    }
    void TearDown() override {
        std::filesystem::remove_all(base_);
        Application::Reset();
        SystemInfo::Reset();
        Screen::Reset();
    }
    std::string IdIn(const std::string& folder) {
        // The path is set before the identifier is read, since the identifier belongs to the
        // folder. On the first call the folder does not exist yet.
        Application::SetPersistentDataPath((base_ / folder).string());
        return SystemInfo::deviceUniqueIdentifier();
    }
    std::filesystem::path base_;
};
}  // namespace

TEST_F(DeviceTest, DeviceIdentifierIsStablePerDataFolderAcrossRestarts) {
    std::string a = IdIn("a");
    std::string b = IdIn("b");
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);
    SystemInfo::Reset();  // a new run
    EXPECT_EQ(IdIn("a"), a);
    EXPECT_EQ(IdIn("b"), b);

    // a damaged file gets a fresh identifier, which then stays
    std::ofstream(base_ / "a" / "device_id") << "not an id";
    SystemInfo::Reset();
    std::string fresh = IdIn("a");
    EXPECT_NE(fresh, a);
    EXPECT_EQ(fresh.size(), 32u);
    SystemInfo::Reset();
    EXPECT_EQ(IdIn("a"), fresh);
}

// A reader holding the size's version may skip reading the size while it stands: every change of the size
// moves it, a setting to the same size does not, and a reset never brings back one given before.
TEST_F(DeviceTest, TheSizesVersionMovesWithEachChangeOfTheSizeAndOnlyThen) {
    struct Case {
        const char* change;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*apply)();
        bool moves;
    };
    // The order matters: each case starts from the size the one before it left, beginning at the
    // 720 x 1280 of the fixture's reset.
    const Case cases[] = {
        {"another size", [] { Screen::SetResolution(1080, 2340); }, true},
        {"the same size again", [] { Screen::SetResolution(1080, 2340); }, false},
        {"the height only", [] { Screen::SetResolution(1080, 2400); }, true},
        {"no size at all, taken as one pixel", [] { Screen::SetResolution(0, -5); }, true},
        {"one pixel, as it stands", [] { Screen::SetResolution(1, 1); }, false},
        {"the safe area, which is no size", [] { Screen::SetSafeArea({0, 60, 1, 1}); }, false},
        {"a reset to 720 x 1280", [] { Screen::Reset(); }, true},
        {"a reset at 720 x 1280", [] { Screen::Reset(); }, false},
    };
    std::vector<uint64_t> given;
    for (const Case& c : cases) {
        const uint64_t before = Screen::sizeVersion();
        c.apply();
        EXPECT_EQ(Screen::sizeVersion() != before, c.moves) << c.change;
        // Keeps the version that held before each real change; the last check compares them with
        // the final one, so a version that counts back or restarts at a reset is caught.
        if (c.moves) given.push_back(before);
    }
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
    for (uint64_t old : given) EXPECT_NE(Screen::sizeVersion(), old);
}

TEST_F(DeviceTest, SafeAreaFollowsTheScreenUntilSet) {
    Screen::SetResolution(1080, 2340);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 2340}));
    Screen::SetSafeArea({0, 60, 1080, 2200});
    Screen::SetResolution(1080, 2400);
    // An area once set is kept as it is, even though the height went from 2340 to 2400; only
    // clearing it makes it follow the screen again.
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 60, 1080, 2200}));
    Screen::ClearSafeArea();
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 2400}));
}
