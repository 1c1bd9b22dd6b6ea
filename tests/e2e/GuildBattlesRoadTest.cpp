// Guild against guild on one local game server (main server 99), through the game's own buttons by touch: Knights
// (PlayerA and four members) and Wolves (its master PlayerB and four members), the members stored accounts
// that joined through the server's requests. PlayerB saves a default defence of five; PlayerA sets the
// attack formation on the guild area's battle tab and searches: a ticket is spent, the head-hero battle is
// fought against Wolves' defence and won, and PlayerA is back on the tab. The logs and the ranking show the
// win; a search from the battle menu's guild war tab returns there; PlayerA's gift of "보석 1" gives one
// other member and PlayerA 550 jewels each.
#include <algorithm>
#include <map>

#include "DevSql.h"
#include "battlemenu/PvPInfoUI.h"
#include "battlemenu/PvPUI.h"
#include "core/MainMenu.h"
#include "e2e/GuildRoadFixture.h"
#include "guild/GuildGift.h"
#include "guild/GuildGiftItem.h"
#include "guild/GuildGiftMemberListItem.h"
#include "guild/GuildMenuBattle.h"
#include "guild/GuildMenuInfo.h"
#include "guild/UserGuildInfo.h"
#include "guild/WorldMapGuild.h"
#include "guild/battle/GuildBattleFormation.h"
#include "guild/battle/GuildBattleHeroItem.h"
#include "guild/battle/GuildBattleItem.h"
#include "guild/battle/GuildBattleLog.h"
#include "guild/battle/GuildBattleLogItem.h"
#include "guild/battle/GuildBattleMenu.h"
#include "guild/battle/GuildBattleSearch.h"
#include "guild/battle/GuildRanking.h"
#include "guild/battle/GuildRankingItem.h"
#include "server/GuildRequests.h"
#include "server/WWWManager.h"
#include "store/purchase/PurchaseConfirm.h"
#include "ui/SelectUI.h"
#include "widgets/Button.h"

namespace {

using K = eMessageBoxType;

class GuildBattlesRoad : public GuildRoadFixture {
protected:
    int Found(const std::string& name) {
        RequestCreateGuildClass create;
        create.userID = DataManager::GetUserID();
        create.guildName = name;
        create.guildWelcome = name + " of the north";
        create.guildMark = 2;
        EXPECT_EQ(Call(eServerAPIType::CreateGuild, create.ToJson()).result, eServerResult::OK);
        RefreshGuild();
        return user()->userGuildData.guildInfo.guildNo;
    }
    // A stored member: its account made and saved by its own device, then joined through the server.
    int Member(const std::string& device, int guildNo) {
        LaunchAs(device, "Member" + device);
        RequestGuildJoinClass join;
        join.userID = DataManager::GetUserID();
        join.guildNo = guildNo;
        Reply joined = Call(eServerAPIType::RequestGuildJoin, join.ToJson());
        const auto* result = WWWRecord<RequestGuildJoinResultClass>(joined.data);
        EXPECT_TRUE(result && result->result == eRequestGuildJoinResult::SuccessJoinImmediately) << device;
        return user()->GetUserNo();
    }
    // A launch whose guild area's battle tab has opened (the army has come).
    void LaunchToBattleTab(const std::string& who, const std::string& nickname) {
        LaunchAs(who, nickname);
        ASSERT_NO_FATAL_FAILURE(RefreshGuild());
        ASSERT_NO_FATAL_FAILURE(OpenGuildBattleTab());
    }
    static GuildMenuBattle* Hub() { return GuildMenuBattle::Instance(); }
    void Tap(engine::GameObject* root, const char* name) { Touch(root ? root->FindChild(name) : nullptr, name); }
    static engine::GameObject* Part(const GuildBattleFormationEditor* w, const char* name) {
        return w->mainPanel->FindChild(name);
    }
    // The head-hero row's search, its attack formation placed automatically and confirmed, until the battle
    // is fought.
    void SearchAndFight(GuildBattleItem* row) {
        Touch(row->searchButton);
        auto* attack = Shown<GuildBattleSearch>(K::GuildBattleSearch);
        ASSERT_TRUE(attack);
        ASSERT_TRUE(PlayUntil([&] { return attack->heroList.size() == 5; }, 10, 0.1));
        Touch(Part(attack, "ButtonAuto"), "auto");
        EXPECT_EQ(attack->GetSetPositionCount(), 5);
        Touch(attack->buttons[0].get(), "search");
        ASSERT_TRUE(PlayUntil([] { return Fighting(eGameType::GuildHeadHeroBattle); }, 15, 0.1)) << log;
    }
    void WinAndLeave() {
        WeakenTheEnemies();
        ASSERT_TRUE(PlayUntil([] { return game()->finishedBattle; }, 30, 0.1));
        EXPECT_EQ(game()->battleResult, eBattleResult::Win);
        ASSERT_TRUE(PlayUntil([] { return PvPInfoUI::showResult; }, 10, 0.1));
        ASSERT_TRUE(run->Play(1)) << run->failure();  // the win report
        Touch(ResultsConfirm(), "the result's confirm");
        ASSERT_TRUE(PlayUntil([] { return game()->currentGameType == eGameType::Stage && !game()->pause; }, 10, 0.1));
    }
    static int MailedJewels(const std::string& title) {
        int total = 0;
        for (const MailInfo& m : user()->mailData.mailList)
            if (m.title == title)
                for (const AssetInfoClass& a : m.assetList) total += a.assetType == eAssetType::Jewel ? a.amount : 0;
        return total;
    }
    std::string Rating(const std::string& guildName, GuildRanking* ranking) {
        for (engine::GameObject* go : ranking->panel.GridObject()->children())
            if (const auto* r = go->GetComponent<GuildRankingItem>(); r && !go->IsBeingDestroyed() && r->guildName->text() == guildName)
                return r->rating->text();
        return "";
    }
};

TEST_F(GuildBattlesRoad, KnightsBeatWolvesDefenceAndShareAGift) {
    wallLimitSeconds = 240;
    // ---- Wolves: PlayerB and four stored members; Knights: PlayerA and four
    LaunchAs("b", "PlayerB");
    ASSERT_EQ(DataManager::settedMainServer, 99);
    const int wolves = Found("Wolves");
    ASSERT_GT(wolves, 0);
    for (const char* who : {"w1", "w2", "w3", "w4"}) Member(who, wolves);
    LaunchAs("a", "PlayerA");
    const int knights = Found("Knights");
    ASSERT_GT(knights, 0);
    std::map<int, std::string> knightsDevice;
    for (const char* who : {"k1", "k2", "k3", "k4"}) knightsDevice[Member(who, knights)] = who;
    ASSERT_FALSE(HasFailure());

    // ---- PlayerB's default defence of five, from the battle tab's formation button
    ASSERT_NO_FATAL_FAILURE(LaunchToBattleTab("b", "PlayerB"));
    Tap(Hub()->gameObject(), "BattleFormation");
    auto* defence = Shown<GuildBattleFormation>(K::GuildBattleFormation);
    ASSERT_TRUE(defence);
    ASSERT_TRUE(PlayUntil([&] { return defence->heroList.size() == 5; }, 10, 0.1));
    Touch(Part(defence, "ButtonAuto"), "auto");
    const std::vector<int> wolvesDefence = defence->GetFormation();
    Touch(defence->button);
    ASSERT_TRUE(PlayUntil([] { return !MessageBoxManager::Instance()->IsActiveMessageBox(); }, 10, 0.1));
    ASSERT_TRUE(run->Play(1)) << run->failure();  // the save's reply
    EXPECT_EQ(std::count_if(wolvesDefence.begin(), wolvesDefence.end(), [](int n) { return n != 0; }), 5);

    // ---- PlayerA: the attack formation and the search from the guild area's battle tab
    ASSERT_NO_FATAL_FAILURE(LaunchToBattleTab("a", "PlayerA"));
    EXPECT_EQ(user()->userGuildData.guildInfo.battleTicketCount, 5);
    ASSERT_NO_FATAL_FAILURE(SearchAndFight(Hub()->battleItem[0].get()));
    const SearchGuildBattleResultClass* match = Hub()->GetBattleData(eGuildBattleType::RepresentativeHero);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->guildName, "Wolves");
    EXPECT_EQ(match->opponentPosition.positionList, wolvesDefence);
    std::vector<int> enemies;
    for (const UserData* u : Hub()->GetEnemyList(eGuildBattleType::RepresentativeHero))
        enemies.push_back(u ? u->GetUserNo() : 0);
    EXPECT_EQ(enemies, wolvesDefence) << "fought by Wolves' defence, slot by slot";
    EXPECT_EQ(roster()->enemyList.size(), 5u);
    EXPECT_EQ(user()->userGuildData.guildInfo.battleTicketCount, 4);
    ASSERT_NO_FATAL_FAILURE(WinAndLeave());
    ASSERT_TRUE(PlayUntil([] { return WorldMapGuild::IsShow() && WorldMapGuild::CurrentTab() == 3; }, 5, 0.1))
        << "back on the guild area's battle tab";
    ASSERT_TRUE(run->Play(1)) << run->failure();
    EXPECT_EQ(Hub()->ticketCount->text(), "4/5");

    // ---- the attack log and the ranking
    Tap(Hub()->gameObject(), "BattleLog");
    auto* battleLog = Shown<GuildBattleLog>(K::GuildBattleLog);
    ASSERT_TRUE(battleLog);
    ASSERT_TRUE(PlayUntil([&] { return battleLog->list.size() == 1; }, 10, 0.1));
    EXPECT_EQ(battleLog->tabLabel[0]->text(), "공격 로그(공격 성공률: 100%)");
    Touch(battleLog->gameObject()->Find("Body/ButtonClose"), "the log's close button");
    ASSERT_TRUE(PlayUntil([] { return !MessageBoxManager::Instance()->IsActiveMessageBox(); }, 5, 0.1));
    Tap(Hub()->gameObject(), "Ranking");
    auto* ranking = Shown<GuildRanking>(K::GuildRanking);
    ASSERT_TRUE(ranking);
    ASSERT_TRUE(PlayUntil([&] { return !ranking->requested; }, 10, 0.1));  // the stored kind's page first
    Touch(ranking->gameObject()->Find("Body/TopMenu/SelectBattleType"), "the kind list's button");
    ASSERT_TRUE(ranking->selectType && ranking->selectType->list.size() == 4u);
    Touch(ranking->selectType->list[1]->gameObject()->FindChild("Frame"), "the head-hero kind");
    ASSERT_TRUE(PlayUntil([&] { return !ranking->requested && Rating("Wolves", ranking) != ""; }, 10, 0.1));
    EXPECT_EQ(ranking->pvpTypeLabel->text(), "대표 영웅전");
    EXPECT_EQ(Rating("Knights", ranking), "1,020");
    EXPECT_EQ(Rating("Wolves", ranking), "980");
    MessageBoxManager::Instance()->CloseAll();

    // ---- a search from the battle menu's guild war tab returns there
    Touch(MainMenu::Instance()->menuButton[static_cast<int>(eMainManu::PvP)]->gameObject(), "the battle menu");
    PvPUI* menu = PvPUI::Current();
    ASSERT_TRUE(menu);
    Touch(menu->tabButton[3]->gameObject(), "the guild war tab");
    EXPECT_EQ(Hub()->GetWhereFromBattleData(), eWhereFromBattleData::PvPMenu);
    GuildBattleMenu* tab = menu->guildBattle.get();
    ASSERT_NO_FATAL_FAILURE(SearchAndFight(tab->battleItem[0].get()));
    ASSERT_NO_FATAL_FAILURE(WinAndLeave());
    ASSERT_TRUE(PlayUntil([&] { return MainMenu::Instance()->GetCurrentMenu() == eMainManu::PvP && menu->currentTabIndex == 3; }, 5, 0.1));
    EXPECT_FALSE(WorldMapGuild::IsShow());
    EXPECT_EQ(tab->ticketCount->text(), "3/5");

    // ---- PlayerA's gift of "보석 1" for one other member, from the info tab
    TapWorldMapGuildButton();
    Touch(WorldMapGuild::Live()->tabButton[1]->gameObject(), "the info tab");
    Tap(WorldMapGuild::Live()->guildMenuInfo->gameObject(), "Gift");
    auto* gift = Shown<GuildGift>(K::GuildGift);
    ASSERT_TRUE(gift);
    ASSERT_TRUE(PlayUntil([&] { return gift->giftList.size() == 4; }, 2));
    EXPECT_EQ(gift->giftList[0]->title->text(), "보석 1");
    Touch(gift->giftList[0]->gameObject()->FindChild("Button"), "the gift's button");
    ASSERT_TRUE(PlayUntil([&] { return gift->memberList.size() == 5; }, 2));
    for (size_t i = 1; i < gift->memberList.size(); ++i)
        if (gift->memberList[i]->IsSelected()) Touch(gift->memberList[i]->toggleButton);
    GuildGiftMemberListItem* other = gift->memberList[1].get();
    Touch(other->toggleButton);
    EXPECT_TRUE(other->IsSelected());
    const int otherNo = other->GetUserNo();
    EXPECT_EQ(gift->memberList[0]->GetAmount(), 550);
    EXPECT_EQ(other->GetAmount(), 550);
    Touch(gift->gameObject()->Find("Body/Content1/ButtonBilling"), "the buy button");
    auto* confirm = Shown<PurchaseConfirm>(K::PurchaseConfirm);
    ASSERT_TRUE(confirm);
    Touch(confirm->button[0]);
    ASSERT_TRUE(PlayUntil([] { return MailedJewels("선물(PlayerA)") == 550; }, 15)) << log;
    ASSERT_TRUE(PlayUntil([] { return !MessageBoxManager::Instance()->IsActiveMessageBox(); }, 10));
    SaveAndWait();

    // ---- Wolves' defence log holds the lost defence; the member's share comes by the heartbeat
    ASSERT_NO_FATAL_FAILURE(LaunchToBattleTab("b", "PlayerB"));
    Tap(Hub()->gameObject(), "BattleLog");
    battleLog = Shown<GuildBattleLog>(K::GuildBattleLog);
    ASSERT_TRUE(battleLog);
    Touch(battleLog->tabLabel[1]->gameObject()->parent(), "the defence tab");
    ASSERT_TRUE(PlayUntil([&] { return battleLog->list.size() == 2; }, 10, 0.1));
    std::vector<std::string> ratings;
    for (engine::GameObject* go : battleLog->panel.GridObject()->children())
        if (const auto* r = go->GetComponent<GuildBattleLogItem>(); r && !go->IsBeingDestroyed()) ratings.push_back(r->rating->text());
    EXPECT_EQ(ratings, (std::vector<std::string>{"0", "0"}));

    ASSERT_EQ(knightsDevice.count(otherNo), 1u);
    LaunchAs(knightsDevice[otherNo], "Member" + knightsDevice[otherNo]);
    ASSERT_TRUE(PlayUntil([] { return MailedJewels("PlayerA") == 550; }, 60)) << "the gift by the heartbeat";
}

}  // namespace
