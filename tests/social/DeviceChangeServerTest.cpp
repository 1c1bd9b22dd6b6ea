// The local game server's device change: the accounts listed are the caller's own games-service player's
// on other devices, and only such an account moves, into the caller's slot, the caller's own account
// shifting to the next slot with its save. A player id counts only with the games service's token of it.
#include <filesystem>
#include <optional>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/Application.h"
#include "phone/GamesService.h"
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

    static std::string TokenOf(const std::string& gid) {
        return gid.empty() ? std::string() : phone::GamesService::TokenFor(kGamesServiceKey, gid);
    }

    // Switches to the device of that folder and loads its account at `slot` as games-service player
    // `gid` ("" signed out), with the service's token of it or the one given; the account's number, which
    // the next requests carry.
    int Load(const std::string& device, const std::string& gid, int slot = 0,
             std::optional<std::string> token = std::nullopt) {
        const std::string folder = (root / device).string();
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder);
        DataManager::slot = slot;
        MakePlayer(0);
        Recorder r;
        RequestUserDataClass request;
        request.userID = DataManager::GetUserID();
        request.userGID = gid;
        request.userGIDToken = token.value_or(TokenOf(gid));
        www()->CallServerAPI(&r, T::LoadUserData, request.ToJson());
        EXPECT_TRUE(Wait(r));
        const auto* record = r.calls.empty() ? nullptr : WWWRecord<SaveDataClass>(r.calls[0].data);
        auto profile = nlohmann::json::parse(record ? record->_userSaveData.value_or("") : "", nullptr, false);
        const int no = profile.is_object() && profile.contains("no") ? profile["no"].get<int>() : 0;
        MakePlayer(no);
        return no;
    }

    // The accounts listed for `gid` (with the service's token of it, or the one given); none when refused.
    std::optional<std::vector<int>> List(const std::string& gid, std::optional<std::string> token = std::nullopt) {
        Recorder r;
        RequestAccountListClass request;
        request.userID = DataManager::GetUserID();
        request.userGID = gid;
        request.userGIDToken = token.value_or(TokenOf(gid));
        www()->CallServerAPI(&r, T::GetAccountList, request.ToJson());
        EXPECT_TRUE(Wait(r));
        const auto* reply = r.calls.empty() ? nullptr : WWWRecord<AccountListClass>(r.calls[0].data);
        if (!reply) return std::nullopt;
        std::vector<int> numbers;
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
    EXPECT_EQ(List("gid-bea"), std::vector<int>{}) << "another player than the one this account was loaded with";
    EXPECT_EQ(List(""), std::vector<int>{});

    // A phone whose account was loaded signed out has no player to list for.
    Load("phone-d", "");
    EXPECT_EQ(List("gid-ann"), std::vector<int>{});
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

// A phone that names another player's id without the games service's token of it (none, a made-up one, the
// token of another id) takes nothing: the id is not kept for its account, so the list is refused and the
// victim's account stays on the victim's phone.
TEST_F(DeviceChangeServerTest, AClaimedPlayerIdWithoutTheServicesTokenTakesNoAccount) {
    const int ann = Load("phone-a", "gid-ann");
    ASSERT_GT(ann, 0);
    const std::string forged[] = {"", "0000", TokenOf("gid-eve"), TokenOf("gid-ann").substr(1) + "0"};
    for (const std::string& token : forged) {
        SCOPED_TRACE(token);
        Load("phone-e", "gid-ann", 0, token);
        EXPECT_EQ(List("gid-ann", token), std::nullopt) << "refused";
        EXPECT_EQ(List("gid-ann"), std::vector<int>{}) << "the account was never proved to be Ann's";
        EXPECT_EQ(Change(ann), eServerResult::ERROR);
    }
    EXPECT_EQ(Load("phone-a", "gid-ann"), ann) << "Ann's account is where it was";

    // An id longer than any the services give is refused with the load, and no account is made for it.
    const int before = Load("phone-f", "");
    EXPECT_EQ(Load("phone-g", std::string(65, 'g')), 0);
    EXPECT_GT(before, 0);
}

TEST_F(DeviceChangeServerTest, ASignedOutCallerMovesNothing) {
    const int ann = Load("phone-a", "gid-ann");
    Load("phone-c", "");
    EXPECT_EQ(Change(ann), eServerResult::ERROR);
    EXPECT_EQ(Load("phone-a", "gid-ann"), ann);
}

}  // namespace
