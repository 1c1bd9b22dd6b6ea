// The player's guild data against the local game server: its request gets its own reply, and a player in
// no guild learns when it last left, which starts the wait before the next join.
#include "server/GuildRequests.h"
#include "server/ServerFixture.h"

namespace {

using T = eServerAPIType;

class GuildServerTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        MakePlayer(0);
        user()->userSaveData.no = LoadAccount();
    }
    static UserData* user() { return DataManager::Instance()->userData.get(); }
    UserGuildData& guild() { return user()->userGuildData; }
    // Asks as the game does and plays until the reply is in.
    void Refresh() {
        const int64_t asked = server.Count(static_cast<int>(T::RequestGuildInfo));
        guild().sumTime = 60;
        guild().RequestGuildInfo(true);
        ASSERT_TRUE(RunUntil([&] { return server.Count(static_cast<int>(T::RequestGuildInfo)) > asked && guild().sumTime == 0; }));
    }
};

TEST_F(GuildServerTest, TheRecordArrivesAndALeaveStartsTheRejoinWait) {
    Refresh();
    EXPECT_FALSE(guild().IsJoinedGuild());
    EXPECT_EQ(guild().guildInfo.joinOrCreateTime, "") << "never in a guild";
    EXPECT_TRUE(guild().CanJoinOrCreate());

    Recorder created;
    RequestCreateGuildClass create;
    create.userID = DataManager::GetUserID();
    create.guildName = "Wolves";
    create.guildMark = 4;
    www()->CallServerAPI(&created, T::CreateGuild, create.ToJson());
    ASSERT_TRUE(Wait(created));
    ASSERT_EQ(created.calls[0].result, eServerResult::OK);
    Refresh();
    ASSERT_TRUE(guild().IsJoinedGuild());
    EXPECT_EQ(user()->userSaveData.guildName, "Wolves");
    EXPECT_EQ(user()->userSaveData.guildMark, 4);
    ASSERT_TRUE(RunUntil([&] { return server.Count(static_cast<int>(T::RequestGuildResearchInfo)) == 1; }))
        << "a record with a guild asks for its research";

    Recorder left;
    RequestLeaveGuild leave;
    leave.guildNo = guild().guildInfo.guildNo;
    leave.leaveGuildType = eLeaveGuildType::Self;
    leave.userID = DataManager::GetUserID();
    www()->CallServerAPI(&left, T::RequestLeaveGuild, leave.ToJson());
    ASSERT_TRUE(Wait(left));
    ASSERT_EQ(left.calls[0].result, eServerResult::OK);
    Refresh();
    EXPECT_FALSE(guild().IsJoinedGuild());
    EXPECT_EQ(guild().guildInfo.joinOrCreateTime.size(), 19u);
    EXPECT_FALSE(guild().CanJoinOrCreate()) << "just left";
    EXPECT_EQ(guild().GetRemainHour(), 10);
    EXPECT_EQ(user()->userSaveData.guildName, "Wolves") << "the profile keeps its last guild";
}

}  // namespace
