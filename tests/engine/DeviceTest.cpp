#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/SystemInfo.h"

using namespace engine;

namespace {
class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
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

TEST_F(DeviceTest, SafeAreaFollowsTheScreenUntilSet) {
    Screen::SetResolution(1080, 2340);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 2340}));
    Screen::SetSafeArea({0, 60, 1080, 2200});
    Screen::SetResolution(1080, 2400);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 60, 1080, 2200}));
    Screen::ClearSafeArea();
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 2400}));
}
