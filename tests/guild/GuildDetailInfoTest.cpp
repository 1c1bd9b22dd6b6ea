// The guild detail window: the own guild without a request, another guild from its reply, the level rows
// reached by the shown guild's level, the members on the guild area's figures (only on the spots there are,
// rings for the elite squad but never the master) and a header that never keeps the last guild's name.
#include "core/Format.h"
#include "guild/GuildDetailInfo.h"
#include "guild/GuildLevelInfoItem.h"
#include "guild/GuildWindows.h"
#include "quests/ProgressWindowsFixture.h"
#include "social/chat/ChatManager.h"

namespace {

using K = eMessageBoxType;

// The guild area's second figure set, as a list of what each spot shows.
struct Spots : iGuildHeroSpots {
    struct Spot {
        bool shown = false;
        int userNo = 0;
        bool ring = false;
    };
    // The size is set once from the constructor and never grows, so it stands for the fixed number
    // of places the guild area has.
    std::vector<Spot> spots;
    explicit Spots(int n) : spots(static_cast<size_t>(n)) {}
    int GetSpotCount() const override { return static_cast<int>(spots.size()); }
    // The bounds-checked at() throws on an index outside the spots, so a window that tried to
    // place a fourth member on three spots would fail the test instead of writing past the vector.
    void SetShow(int i, bool show) override { spots.at(static_cast<size_t>(i)).shown = show; }
    void SetUserInfo(int i, const GuildUserInfo& member, bool showRing) override {
        // Placing a member also marks the spot as shown, so no separate SetShow call is needed for
        // it to count in Shown().
        spots.at(static_cast<size_t>(i)) = {true, member.userNo, showRing};
    }
    // A hidden spot is reported as 0 in its own position, so gaps stay visible. A spot that was
    // filled and later hidden still holds its old userNo, but comes out as 0 here.
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (const Spot& s : spots) out.push_back(s.shown ? s.userNo : 0);
        return out;
    }
};

GuildUserInfo Member(int userNo) {
    GuildUserInfo m;
    m.userNo = userNo;
    m.userNickName = Format::Str("P{0}", userNo);
    return m;
}

class GuildDetailInfoTest : public ProgressWindowsTest {
protected:
    // The templates are registered before the base set-up runs. The spot provider is a static hook
    // shared by the tests, and it is set last to hand out this fixture's own spots.
    void SetUp() override {
        GuildWindows::RegisterTemplates();
        ProgressWindowsTest::SetUp();
        GuildDetailInfo::heroSpots = [this] { return &spots; };
    }
    void TearDown() override {
        // The hook captured this fixture, so it has to be cleared before the fixture is destroyed
        // or it would point at dead spots.
        GuildDetailInfo::heroSpots = nullptr;
        ProgressWindowsTest::TearDown();
    }
    // Gives null both when no popup exists and when it exists but is inactive, so a test's
    // ASSERT_TRUE covers both cases.
    GuildDetailInfo* OpenDetail(int guildNo) {
        stack->Show(nullptr, K::GuildDetailInfo, guildNo);
        engine::GameObject* go = stack->GetPopupObject(K::GuildDetailInfo);
        return go && go->activeSelf() ? go->GetComponent<GuildDetailInfo>() : nullptr;
    }
    // Collects one flag per level row in grid order, true where the row's apply mark is active.
    // Grid children that are not level rows are skipped, and an empty result means that no rows
    // were built.
    static std::vector<bool> Reached(GuildDetailInfo* w) {
        std::vector<bool> out;
        engine::GameObject* grid = w->list[0].GridObject();
        for (engine::GameObject* child : grid->children())
            if (auto* row = child->GetComponent<GuildLevelInfoItem>()) out.push_back(row->apply->activeSelf());
        return out;
    }
    Spots spots{3};
};

TEST_F(GuildDetailInfoTest, TheOwnGuildIsShownFromThePlayersDataOnlyOnTheSpotsThereAre) {
    // This is a reference to the live player data, and it is filled before the window opens
    // because the window reads it on opening.
    UserGuildInfo& own = user->userGuildData.guildInfo;
    own.guildNo = 7;
    own.guildName = "[ff0000]Knights[-]";
    own.guildMark = 3;
    own.guildExperience = 300;  // level 2 from 210; 90 of 707 into it
    own.guildMasterNo = 11;
    // The squad holds the master (11) and an ordinary member (13), while 12 is left out, so the
    // three filled spots cover each case of the ring rule.
    own.eliteSquad = {11, 13};
    own.guildMemerList = {Member(11), Member(12), Member(13), Member(14), Member(15)};

    // The number equals the player's own guildNo, and no reply is fed in this test, so what the
    // header shows can come only from the player's data.
    GuildDetailInfo* w = OpenDetail(7);
    ASSERT_TRUE(w);
    EXPECT_EQ(Text(w->guildName), "Knights") << "a guild name shows no markup it carries";
    EXPECT_EQ(Text(w->guildLevel), "Lv 2");
    // 90 / 707 is about 0.1273.
    EXPECT_NEAR(w->guildExpProgress->fillAmount(), 0.1273f, 0.0001f);
    EXPECT_EQ(w->guildIcon->spriteName(), "Kh_guildCastle_Icon_03");
    // The level rows are not there at once after opening, so the test lets some time pass before
    // it reads them.
    Seconds(0.2);
    const std::vector<bool> reached = Reached(w);
    ASSERT_EQ(reached.size(), 15u);
    EXPECT_TRUE(reached[0] && reached[1]);
    EXPECT_FALSE(reached[2]);
    // Five members, three spots: the first three stand, the others are left out.
    EXPECT_EQ(spots.Shown(), (std::vector<int>{11, 12, 13}));
    EXPECT_FALSE(spots.spots[0].ring) << "the master never has a ring";
    EXPECT_FALSE(spots.spots[1].ring);
    EXPECT_TRUE(spots.spots[2].ring);
}

TEST_F(GuildDetailInfoTest, AnotherGuildShowsItsOwnLevelAndAFailedRequestLeavesNoOldHeader) {
    // This test gives the player no guild number, so 40 is treated as another guild and its header
    // has to wait for a reply.
    GuildDetailInfo* w = OpenDetail(40);
    ASSERT_TRUE(w);
    EXPECT_EQ(Text(w->title), "길드 정보");
    GuildDetailInfoClass reply;
    reply.guildName = "Wolves";
    reply.guildMark = 12;
    reply.guildExp = 4808;  // level 5 exactly
    reply.guildMasterNo = 21;
    reply.memberList = {Member(21), Member(22)};
    reply.eliteSquad = {21, 22};
    // The reply is handed straight to the window's result handler, which takes the place of a
    // server answer.
    w->OnResult(eServerAPIType::RequestGuildDetailInfo, eServerResult::OK, reply);
    EXPECT_EQ(Text(w->guildName), "Wolves");
    EXPECT_EQ(Text(w->guildLevel), "Lv 5");
    EXPECT_EQ(w->guildExpProgress->fillAmount(), 0.0f);
    Seconds(0.2);
    EXPECT_EQ(Reached(w), (std::vector<bool>{true, true, true, true, true, false, false, false, false, false, false,
                                             false, false, false, false}))
        << "the shown guild's level, not the player's";
    // With two members for three spots, the last spot is hidden and reads 0.
    EXPECT_EQ(spots.Shown(), (std::vector<int>{21, 22, 0}));
    // 21 is in the elite squad as well as being the master, and the master rule wins. 22 is in the
    // squad only and gets the ring.
    EXPECT_FALSE(spots.spots[0].ring);
    EXPECT_TRUE(spots.spots[1].ring);

    // Another guild whose request fails (no connection): nothing of Wolves is left in the header.
    stack->CloseAll();
    w = OpenDetail(41);
    ASSERT_TRUE(w);
    // The failed request is given two frames to come back before the header is read.
    Frames(2);
    EXPECT_EQ(Text(w->guildName), "");
    EXPECT_EQ(Text(w->guildLevel), "");
    EXPECT_EQ(w->guildIcon->spriteName(), "");
    // Members 21 and 22 stood on these spots a moment ago, so the window has to clear the figures
    // as well as the texts.
    EXPECT_EQ(spots.Shown(), (std::vector<int>{0, 0, 0}));
    Seconds(0.2);
    EXPECT_TRUE(Reached(w).empty()) << "no rows without a reply";
}

TEST_F(GuildDetailInfoTest, TheChatWindowsGuildButtonOpensThePlayersGuild) {
    ChatManager* chat = ChatManager::Instance();
    // The player's guildNo has not been set yet, so the button must open nothing. The second
    // press, after number 7 is set, takes the successful path.
    chat->OnClick_GuildInfo();
    EXPECT_FALSE(stack->IsActiveMessageBox()) << "in no guild";
    user->userGuildData.guildInfo.guildNo = 7;
    user->userGuildData.guildInfo.guildName = "Knights";
    chat->OnClick_GuildInfo();
    ASSERT_TRUE(stack->IsShowMessageBox(K::GuildDetailInfo));
    auto* w = stack->GetCurrentMessageBoxObject()->GetComponent<GuildDetailInfo>();
    EXPECT_EQ(Text(w->guildName), "Knights");
}

TEST_F(GuildDetailInfoTest, WithoutTheGuildAreasFiguresTheWindowClosesWithTheErrorToast) {
    // The hook itself is set but yields null, which is the case of a guild area without figures.
    // TearDown clears this replacement like the usual hook.
    GuildDetailInfo::heroSpots = [] { return static_cast<iGuildHeroSpots*>(nullptr); };
    OpenDetail(40);
    EXPECT_EQ(CenterToastText(), "에러가 발생했습니다.");
    // The toast is there at once, but the window is given half a second to close before the stack
    // is checked.
    Seconds(0.5);
    EXPECT_FALSE(stack->IsActiveMessageBox());
}

}  // namespace
