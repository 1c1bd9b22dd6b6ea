// The local game server's device change: the accounts listed are the caller's own games-service player's
// on other devices, and only such an account moves, into the caller's slot, the caller's own account
// shifting to the next slot with its save.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/Application.h"
#include "server/AccountRecords.h"
#include "server/ServerFixture.h"

namespace {

using T = eServerAPIType;

class DeviceChangeServerTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        root = std::filesystem::path(testing::TempDir()) / ("device-change-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
    }
    void TearDown() override {
        engine::Application::SetPersistentDataPath("");
        std::filesystem::remove_all(root);
        ServerFixture::TearDown();
    }

    // Switches to the device of that folder and loads its account at `slot` as games-service player
    // `gid` ("" signed out); the account's number, which the next requests carry.
    int Load(const std::string& device, const std::string& gid, int slot = 0) {
        const std::string folder = (root / device).string();
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder);
        DataManager::slot = slot;
        MakePlayer(0);
        Recorder r;
        RequestUserDataClass request;
        request.userID = DataManager::GetUserID();
        request.userGID = gid;
        www()->CallServerAPI(&r, T::LoadUserData, request.ToJson());
        EXPECT_TRUE(Wait(r));
        const auto* record = r.calls.empty() ? nullptr : WWWRecord<SaveDataClass>(r.calls[0].data);
        auto profile = nlohmann::json::parse(record ? record->_userSaveData.value_or("") : "", nullptr, false);
        const int no = profile.is_object() && profile.contains("no") ? profile["no"].get<int>() : 0;
        MakePlayer(no);
        return no;
    }

    std::vector<int> List(const std::string& gid) {
        Recorder r;
        RequestAccountListClass request;
        request.userID = DataManager::GetUserID();
        request.userGID = gid;
        www()->CallServerAPI(&r, T::GetAccountList, request.ToJson());
        EXPECT_TRUE(Wait(r));
        std::vector<int> numbers;
        const auto* reply = r.calls.empty() ? nullptr : WWWRecord<AccountListClass>(r.calls[0].data);
        EXPECT_TRUE(reply) << (r.calls.empty() ? "no reply" : r.Text());
        if (reply)
            for (const AccountInfoClass& a : reply->accountList) numbers.push_back(a.userNo);
        return numbers;
    }

    eServerResult Change(int userNo) {
        Recorder r;
        RequestChangeDeviceClass request;
        request.changeUserNo = userNo;
        request.deviceModel = "Headless Phone";
        www()->CallServerAPI(&r, T::ChangeDevice, request.ToJson());
        EXPECT_TRUE(Wait(r));
        return r.calls.empty() ? eServerResult::NONE : r.calls[0].result;
    }

    std::filesystem::path root;
};

TEST_F(DeviceChangeServerTest, ListsThePlayersAccountsOnOtherDevicesOnly) {
    const int ann = Load("phone-a", "gid-ann");
    const int bea = Load("phone-b", "gid-bea");
    const int annSecond = Load("phone-a", "gid-ann", 1);
    const int annOnNewPhone = Load("phone-c", "gid-ann");
    ASSERT_GT(ann, 0);
    ASSERT_GT(bea, 0);

    EXPECT_EQ(List("gid-ann"), (std::vector<int>{ann, annSecond})) << "never this phone's own nor Bea's";
    EXPECT_TRUE(List("gid-bea").empty()) << "naming another player lists nothing";
    EXPECT_TRUE(List("").empty());

    // A phone whose account was loaded signed out has no player to list for.
    Load("phone-d", "");
    EXPECT_TRUE(List("gid-ann").empty());
    EXPECT_NE(annOnNewPhone, ann);
}

TEST_F(DeviceChangeServerTest, MovesOnlyThePlayersAccountIntoTheCallersSlot) {
    const int ann = Load("phone-a", "gid-ann");
    const int bea = Load("phone-b", "gid-bea");
    const int fresh = Load("phone-c", "gid-ann");

    EXPECT_EQ(Change(bea), eServerResult::ERROR) << "another player's account";
    EXPECT_EQ(Change(fresh), eServerResult::ERROR) << "already this phone's";
    EXPECT_EQ(Change(999999), eServerResult::ERROR);
    EXPECT_EQ(Load("phone-b", "gid-bea"), bea) << "Bea's account stayed where it was";

    Load("phone-c", "gid-ann");
    EXPECT_EQ(Change(ann), eServerResult::OK);
    EXPECT_EQ(Load("phone-c", "gid-ann"), ann) << "the moved account in the slot this phone plays";
    EXPECT_EQ(Load("phone-c", "gid-ann", 1), fresh) << "the phone's own account one slot on";
    const int newOnOldPhone = Load("phone-a", "gid-ann");
    EXPECT_NE(newOnOldPhone, ann) << "the old phone starts a new account";
    EXPECT_NE(newOnOldPhone, fresh);
}

TEST_F(DeviceChangeServerTest, ASignedOutCallerMovesNothing) {
    const int ann = Load("phone-a", "gid-ann");
    Load("phone-c", "");
    EXPECT_EQ(Change(ann), eServerResult::ERROR);
    EXPECT_EQ(Load("phone-a", "gid-ann"), ann);
}

}  // namespace
