// The research tab against the local game server: the master's level-up and its refusals, a member
// research started, a second one refused on the phone, the run aborted, and the rows locked while a
// request is out.
#include "core/GameOption.h"
#include "core/Locale.h"
#include "engine/Settings.h"
#include "guild/GuildMenuResearch.h"
#include "guild/GuildResearchMasterItem.h"
#include "guild/GuildResearchUserItem.h"
#include "guild/GuildScene.h"
#include "guild/UserGuildData.h"
#include "server/GuildRequests.h"
#include "server/ServerFixture.h"
#include "ui/GameUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace {

using T = eServerAPIType;

// The research tab is built at the scene root, outside the UI root's camera, so these cases try its rules
// through its rows' handlers; the guild sweep reaches each of its buttons by touch.
class GuildResearchTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        GameOption::Init();
        GameOption::SetOptionValue(eOptionType::GameLanguage, 1);
        Locale::Init();
        GameUI::RegisterTemplates();
        GuildScene::RegisterTemplates();
        GameUI::Build();
        MakePlayer(0);
        user()->userSaveData.no = LoadAccount();
        Recorder created;
        RequestCreateGuildClass create;
        create.userID = DataManager::GetUserID();
        create.guildName = "Knights";
        create.guildMark = 1;
        www()->CallServerAPI(&created, T::CreateGuild, create.ToJson());
        ASSERT_TRUE(Wait(created));
        guild().RequestGuildInfo(true);
        ASSERT_TRUE(RunUntil([&] { return guild().IsJoinedGuild(); }));
        tab = engine::GameObject::Create("GuildMenuResearch")->AddComponent<GuildMenuResearch>();
        GameManager::inited = true;  // the toasts show once the game runs
    }
    static UserData* user() { return DataManager::Instance()->userData.get(); }
    static UserGuildData& guild() { return user()->userGuildData; }
    int64_t Sent(T type) const { return server.Count(static_cast<int>(type)); }
    static std::string Text(const engine::Ref<widgets::Label>& l) { return l ? l->text() : ""; }
    static std::string WorldToast() { return Text(Toast::Instance()->worldLabel); }
    void SetPoints(int points) {
        server.store().Locked([&](devserver::DevSql& sql) {
            return sql.Run("UPDATE guilds SET point = ?1", {static_cast<int64_t>(points)});
        });
        guild().SetGuildPoint(points);
    }
    void ShowTab(int tabIndex) {
        tab->ShowTab(tabIndex);
        engine::Engine::RunSeconds(0.2);
    }

    GuildMenuResearch* tab = nullptr;
};

TEST_F(GuildResearchTest, TheMastersLevelUpPaysFromTheGuildPointsOrIsRefused) {
    tab->Show();
    engine::Engine::RunSeconds(0.2);
    ASSERT_EQ(tab->currentTabIndex, 0) << "the master lands on the master tab";
    EXPECT_EQ(engine::Settings::GetInt("1GuildMenuResearchTab", -1), 0);
    ASSERT_EQ(tab->masterList.size(), 9u);
    GuildResearchMasterItem* first = tab->masterList[0].get();
    const int price = guild().masterResearchList[0].GetAmountForLevelUp();
    ASSERT_GT(price, 0);
    EXPECT_EQ(Text(first->level), "Lv. 1");
    EXPECT_EQ(Text(first->buttonLabel), "오픈");
    EXPECT_TRUE(first->button->isEnabled());
    EXPECT_FALSE(tab->masterList[1]->button->isEnabled()) << "behind its prerequisite";

    SetPoints(price - 1);
    first->OnClick_LevelUp();
    EXPECT_EQ(WorldToast(), "필요한 재화가 부족합니다.");
    EXPECT_EQ(Sent(T::RequestGuildResearchLevelUp), 0) << "refused on the phone";

    SetPoints(price + 5);
    first->OnClick_LevelUp();
    EXPECT_FALSE(first->button->isEnabled()) << "locked while the request is out";
    ASSERT_TRUE(RunUntil([&] { return first->button->isEnabled(); }));
    EXPECT_EQ(guild().masterResearchList[0].GetLevel(), 1);
    EXPECT_EQ(guild().guildInfo.guildPoint, 5) << "the server's remainder";
    EXPECT_EQ(Text(first->level), "Lv. 1");
    EXPECT_EQ(Text(first->buttonLabel), "레벨업");
    EXPECT_EQ(Text(tab->guildPoint), "5");

    // The server refuses what the phone thought it could pay, and corrects the points.
    server.store().Locked([&](devserver::DevSql& sql) { return sql.Run("UPDATE guilds SET point = 3", {}); });
    guild().SetGuildPoint(1000000);
    Toast::Instance()->worldLabel->SetText("");
    first->OnClick_LevelUp();
    ASSERT_TRUE(RunUntil([&] { return first->button->isEnabled(); }));
    EXPECT_EQ(guild().masterResearchList[0].GetLevel(), 1);
    EXPECT_EQ(guild().guildInfo.guildPoint, 3);
    EXPECT_EQ(Text(tab->guildPoint), "3");
    EXPECT_EQ(WorldToast(), "필요한 재화가 부족합니다.");
}

// The guild's research list is asked for on every guild refresh (each 120 s of play, which a slow reply
// lets pass): a list handed over while a level-up is out may have been read before or after the server
// stored it. Neither moves that line; the level-up's answer raises it by exactly one.
TEST_F(GuildResearchTest, AResearchListArrivingDuringALevelUpNeitherDoublesNorUndoesIt) {
    tab->Show();
    engine::Engine::RunSeconds(0.2);
    GuildResearchMasterItem* first = tab->masterList[0].get();
    SetPoints(guild().masterResearchList[0].GetAmountForLevelUp() + 5);
    first->OnClick_LevelUp();
    auto listAt = [](int level) {
        UserGuildResearchInfoClass list;
        list.masterResearchList.push_back({});
        list.masterResearchList[0].index = 0;
        list.masterResearchList[0].level = level;
        return std::any(list);
    };
    guild().OnResult(T::RequestGuildResearchInfo, eServerResult::OK, listAt(1));  // read after the level-up
    EXPECT_EQ(guild().masterResearchList[0].GetLevel(), 0);
    guild().OnResult(T::RequestGuildResearchInfo, eServerResult::OK, listAt(0));  // read before it
    ASSERT_TRUE(RunUntil([&] { return first->button->isEnabled(); }));
    EXPECT_EQ(guild().masterResearchList[0].GetLevel(), 1);
    EXPECT_EQ(Text(first->level), "Lv. 1");
    EXPECT_EQ(Sent(T::RequestGuildResearchLevelUp), 1);

    // With nothing out, the server's list stands again.
    guild().OnResult(T::RequestGuildResearchInfo, eServerResult::OK, listAt(3));
    EXPECT_EQ(guild().masterResearchList[0].GetLevel(), 3);
}

TEST_F(GuildResearchTest, AMemberResearchStartsOnceAndAborts) {
    engine::Settings::SetInt("1GuildMenuResearchTab", 1);
    tab->Show();
    engine::Engine::RunSeconds(0.2);
    ASSERT_EQ(tab->currentTabIndex, 1);
    ASSERT_EQ(tab->userList.size(), 8u);
    GuildResearchUserItem* first = tab->userList[0].get();
    GuildResearchUserItem* second = tab->userList[1].get();
    EXPECT_EQ(Text(first->buttonLabel), "연구 시작");
    EXPECT_EQ(Text(second->buttonLabel), "연구 대기") << "behind its prerequisite";
    EXPECT_FALSE(second->button->isEnabled());

    first->OnClick_Research();
    EXPECT_FALSE(first->button->isEnabled());
    ASSERT_TRUE(RunUntil([&] { return first->button->isEnabled() && Sent(T::RequestGuildResearchLevelUp) == 1; }))
        << Sent(T::JustCheckConnect) << " " << Sent(T::RequestGuildResearchLevelUp);
    EXPECT_EQ(Sent(T::JustCheckConnect), 1) << "the connection is checked first";
    const UserGuildUserResearchInfo& line = guild().userResearchList[0];
    ASSERT_TRUE(line.IsResearchingNow());
    EXPECT_FALSE(line.startResearchTime.empty());
    EXPECT_EQ(first->researchingCount->text(), "1");
    EXPECT_EQ(Text(first->buttonLabel), "연구 중단");

    // A second run is refused on the phone.
    guild().userResearchList[1].exp = 0;
    guild().userResearchList[0].exp = 100000;  // the next line opens
    tab->userList[2]->UpdateLevel();
    GuildResearchUserItem* other = nullptr;
    for (const auto& ref : tab->userList)
        if (ref.get() != first && ref->research->CanResearch()) other = ref.get();
    ASSERT_TRUE(other);
    other->OnClick_Research();
    EXPECT_EQ(WorldToast(), "이미 연구 중입니다.\n연구를 완료하거나 연구 중단 후 다시 시도해주세요.");
    EXPECT_EQ(Sent(T::JustCheckConnect), 1);

    // The running one's button asks to abort; a confirmation sends it.
    first->OnClick_Research();
    MessageBoxManager* stack = MessageBoxManager::Instance();
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::SimpleConfirm));
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
    ASSERT_TRUE(RunUntil([&] { return Sent(T::RequestGuildResearchAbort) == 1 && first->button->isEnabled(); }));
    EXPECT_FALSE(line.IsResearchingNow());
    EXPECT_EQ(line.startResearchTime, "");
    EXPECT_EQ(Text(first->buttonLabel), "연구 시작");
    const auto running = server.store().Locked([&](devserver::DevSql& sql) {
        return sql.One("SELECT COUNT(*) FROM guild_research_runs", {});
    });
    ASSERT_TRUE(running);
    EXPECT_EQ(running->Int(0), 0);

    // An abort the server refuses says so and keeps nothing changed.
    first->OnResult(T::RequestGuildResearchAbort, eServerResult::ERROR, std::any(std::string()));
    EXPECT_EQ(WorldToast(), "에러가 발생했습니다.");
}

}  // namespace
