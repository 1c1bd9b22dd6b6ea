// The guild battle hub: the sides of a battle (the attack formation by slot, the head-hero enemies by the
// five-match rule, the elite sides of the last search), the army reply, the rows of the view the player
// came from, and the daily ticket view.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "battlemenu/PvPUI.h"
#include "guild/GuildMemberItem.h"
#include "guild/GuildMenuBattle.h"
#include "guild/battle/GuildBattleItem.h"
#include "guild/battle/GuildBattleMenu.h"
#include "guild/battle/GuildBattleTicket.h"
#include "server/TimeManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "guild/GuildWindowsFixture.h"

namespace {

// Builds a save record as JSON text holding just no and nickName. The nickname goes in without
// escaping, so it must contain no quote or backslash.
SaveDataClass Save(int userNo, const std::string& nickname) {
    SaveDataClass record;
    record._userSaveData = "{\"no\":" + std::to_string(userNo) + ",\"nickName\":\"" + nickname + "\"}";
    return record;
}

// Only the user number is set, because the line-up checks compare opponents by number alone.
std::shared_ptr<UserData> Opponent(int userNo) {
    auto user = std::make_shared<UserData>();
    user->userSaveData.no = userNo;
    return user;
}

// Turns a line-up into numbers so that order and gaps can be compared in one step. A null entry
// becomes 0: users 205, null, 201 give {205, 0, 201}.
std::vector<int> Numbers(const std::vector<UserData*>& users) {
    std::vector<int> numbers;
    for (const UserData* u : users) numbers.push_back(u ? u->userSaveData.no : 0);
    return numbers;
}

class GuildMenuBattleTest : public GuildWindowsTest {
protected:
    void SetUp() override {
        GuildWindowsTest::SetUp();
        hub = GuildMenuBattle::Instance();
        // The hub is taken from Instance() rather than made here, so any army or search left by an
        // earlier case is dropped before the new one starts.
        hub->Clear();
    }
    // Opponents 201 to 205 in reply order, and the search's defence, in row 0 of the current view.
    void Searched(std::vector<int> defence) {
        GuildBattleItem* row = hub->GetBattleItem(0);
        // The table test calls this once per case on the same row. Without the clear, the second
        // case would already find ten opponents.
        row->opponentList.clear();
        for (int userNo = 201; userNo <= 205; ++userNo) row->opponentList.push_back(Opponent(userNo));
        SearchGuildBattleResultClass result;
        // The search result carries the defence as bare user numbers. The users behind those
        // numbers come from the row's opponentList, so both have to be filled for the five-match
        // rule to have something to match.
        result.opponentPosition.positionList = std::move(defence);
        row->battleData = result;
    }
    std::vector<int> Enemies(eGuildBattleType type) const { return Numbers(hub->GetEnemyList(type)); }

    GuildMenuBattle* hub = nullptr;
};

// With fewer than five matches the defence is ignored and the opponents stand in reply order. From
// five on, the enemy list takes the defence's length and order, and a number that belongs to no
// opponent leaves an empty slot.
TEST_F(GuildMenuBattleTest, HeadHeroEnemiesStandByTheDefenceOnlyWhenFiveOfItsSlotsMatch) {
    const std::vector<int> replyOrder = {201, 202, 203, 204, 205};
    struct Case {
        const char* name;
        std::vector<int> defence;
        std::vector<int> enemies;  // 0: an empty slot
    };
    // The third case has five filled slots but 999 is nobody, so four match and the order stays
    // 201 to 205. In the last case 205, 201, 202, 203 and 204 match, so seven entries come back,
    // with 0 where the defence had 0 or 999.
    const Case cases[] = {
        {"no defence", {}, replyOrder},
        {"four matches", {204, 203, 202, 201}, replyOrder},
        {"five slots, one of no opponent", {205, 204, 203, 202, 999}, replyOrder},
        {"five matches among gaps", {205, 0, 201, 999, 202, 203, 204}, {205, 0, 201, 0, 202, 203, 204}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Searched(c.defence);
        EXPECT_EQ(Enemies(eGuildBattleType::RepresentativeHero), c.enemies);
    }
    // Searched() filled row 0, which answers for the head-hero battle. A type without a search
    // gives an empty list and null data, so callers must check the pointer before they read it.
    EXPECT_TRUE(hub->GetEnemyList(eGuildBattleType::GuildExperience).empty());
    EXPECT_EQ(hub->GetBattleData(eGuildBattleType::GuildExperience), nullptr);
    EXPECT_NE(hub->GetBattleData(eGuildBattleType::RepresentativeHero), nullptr);
}

// The reply carries save records for 78 and 79 but none for the player, whose number 77 still
// stands in the formation. The hub has to join both sources to fill the slots.
TEST_F(GuildMenuBattleTest, TheArmyReplyGivesTheHeadHeroAlliesBySlotAndTheFormationCandidates) {
    GuildArmyInfoClass army;
    army.ally = {Save(78, "Second"), Save(79, "Third")};
    std::vector<int> slots(20, 0);
    slots[2] = 79, slots[5] = 77, slots[19] = 78;
    army.position.positionList = slots;
    army.guildDefaultDefencePosition.positionList = {78, 77};
    hub->OnResult(eServerAPIType::RequestGuildArmy, eServerResult::OK, std::any(army));
    EXPECT_TRUE(hub->HasAllyData());
    EXPECT_TRUE(WorldMapGuild::Live()->tabButton[3]->isEnabled()) << "the guild war tab opens";

    // The ally list keeps one entry per slot and is not packed: index i is slot i of the reply.
    // That is why 79 stays at 2, 77 at 5 and 78 at 19.
    std::vector<int> expected(20, 0);
    expected[2] = 79, expected[5] = 77, expected[19] = 78;
    const std::vector<UserData*> allies = hub->GetAllyList(eGuildBattleType::RepresentativeHero);
    EXPECT_EQ(Numbers(allies), expected) << "20 entries, 17 of them empty";
    EXPECT_EQ(allies[5], user) << "the player's own live state";
    // The default defence is kept apart from the attack formation and comes back in the order it
    // was sent.
    EXPECT_EQ(hub->GetDefaultDefencePosition(), (std::vector<int>{78, 77}));

    // The name is set before the candidates are read, since the reply holds no record for 77.
    user->userSaveData.nickName = "Me";
    std::vector<std::pair<int, std::string>> candidates;
    for (const GuildBattleHeroInfo& h : hub->GetAllyHeroList()) candidates.emplace_back(h.userNo, h.nickname);
    // The player comes first, then the allies in reply order. The slots would have given 79, 77,
    // 78 instead, so the formation has no say in this order.
    EXPECT_EQ(candidates, (std::vector<std::pair<int, std::string>>{{77, "Me"}, {78, "Second"}, {79, "Third"}}));
    EXPECT_TRUE(hub->GetAllyList(eGuildBattleType::Normal).empty());

    // A failed reply keeps the army and says so.
    hub->OnResult(eServerAPIType::RequestGuildArmy, eServerResult::ERROR, std::any(std::string()));
    EXPECT_EQ(CenterToastText(), "에러가 발생했습니다.");
    // Two, although three members stand in the formation: the list holds the users made from the
    // reply's records, and the player is not among them.
    EXPECT_EQ(hub->allyUserList.size(), 2u);
}

// Leaving a guild, by the own leave or as the guild's refresh tells, drops that guild's army and searches.
TEST_F(GuildMenuBattleTest, TheOldGuildsArmyGoesWhenThePlayerIsNoLongerInIt) {
    // One army serves both cases, as std::any(army) copies it into each reply.
    GuildArmyInfoClass army;
    army.ally = {Save(78, "Second"), Save(79, "Third")};
    army.position.positionList = {79, 77};
    struct Case {
        const char* how;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"the guild refresh finds no guild", [&] {
             // A default-made record stands for having no guild; the loop expects guild number 0
             // after it.
             UserGuildInfo none;
             user->userGuildData.OnResult(eServerAPIType::RequestGuildInfo, eServerResult::OK, std::any(none));
         }},
        {"the own leave", [&] {
             // Member 0 is the player himself. The row gets the leave reply directly, without a
             // request, so the clearing is tested as the work of its OnResult().
             GuildMemberItem* mine = engine::GameObject::Create("Row", root)->AddComponent<GuildMemberItem>();
             mine->Init(nullptr, guild().guildMemerList[0], true);
             mine->OnResult(eServerAPIType::RequestLeaveGuild, eServerResult::OK, std::any(std::string()));
         }},
    };
    for (const Case& c : cases) {
        // The first case ends without a guild, so the guild, its members and the army are put back
        // before each leave. The HasAllyData() assertion matters: without an army in place, the
        // checks after the leave would pass with nothing cleared.
        guild().guildNo = 3;
        guild().guildMemerList = {Member(77, "Me"), Member(78, "Second"), Member(79, "Third")};
        hub->OnResult(eServerAPIType::RequestGuildArmy, eServerResult::OK, std::any(army));
        ASSERT_TRUE(hub->HasAllyData()) << c.how;
        c.leave();
        EXPECT_EQ(guild().guildNo, 0) << c.how;
        EXPECT_FALSE(hub->HasAllyData()) << c.how;
        EXPECT_TRUE(hub->allyUserList.empty()) << c.how;
        EXPECT_TRUE(hub->GetAllyPosition().empty()) << c.how;
    }
}

// Showing the tab puts its rows back at their start.
TEST_F(GuildMenuBattleTest, ShowingTheTabScrollsItsRowsToTheirStart) {
    auto* scroll = hub->panel->gameObject()->GetComponent<widgets::ScrollView>();
    ASSERT_TRUE(scroll);
    hub->Show();
    // The start is read after a first Show() instead of being taken as zero. The assertion after
    // the move proves the rows really shifted by 300, otherwise the last check would hold even if
    // Show() did nothing.
    const float start = hub->panel->gameObject()->transform().localPosition().y;
    scroll->MoveRelative({0, 300, 0});
    ASSERT_FLOAT_EQ(hub->panel->gameObject()->transform().localPosition().y, start + 300);
    hub->Show();
    EXPECT_FLOAT_EQ(hub->panel->gameObject()->transform().localPosition().y, start);
}

// The guild area and the battle menu each have their own rows, and the hub works on those of the
// view shown last. The test keeps a pointer to row 0 of both and checks which one an operation
// reaches.
TEST_F(GuildMenuBattleTest, RowOperationsReachTheRowsOfTheViewThePlayerCameFrom) {
    PvPUI* menu = PvPUI::Create(root);
    menu->Init();
    GuildBattleMenu* tab = menu->guildBattle.get();
    ASSERT_TRUE(tab);
    GuildBattleItem* areaRow = hub->battleItem[0].get();
    GuildBattleItem* menuRow = tab->battleItem[0].get();

    menu->ShowTab(3);
    EXPECT_EQ(hub->GetWhereFromBattleData(), eWhereFromBattleData::PvPMenu);
    EXPECT_EQ(hub->GetBattleItem(0), menuRow);
    hub->SetEnable(false);
    EXPECT_FALSE(menuRow->searchButton->isEnabled());
    EXPECT_TRUE(areaRow->searchButton->isEnabled()) << "the guild area's rows stay as they were";

    SearchGuildBattleResultClass elite;
    elite.pvpNo = 9;
    elite.ally = {Save(78, "Second")};
    elite.opponent = {Save(301, "Rival")};
    // For the elite battle both sides come from the records in the stored result. Neither the army
    // reply nor the row's opponentList is filled here.
    hub->SetBattleData(eGuildBattleType::Elite, elite);
    EXPECT_EQ(Numbers(hub->GetAllyList(eGuildBattleType::Elite)), (std::vector<int>{78}));
    EXPECT_EQ(Numbers(hub->GetEnemyList(eGuildBattleType::Elite)), (std::vector<int>{301}));
    EXPECT_EQ(hub->GetBattleData(eGuildBattleType::Elite)->pvpNo, 9);

    WorldMapGuild::Show(3);  // the guild area's tab takes the rows back
    // The names mislead: this value means the guild area, while the tab of class GuildBattleMenu
    // sits in the battle menu and reports PvPMenu.
    EXPECT_EQ(hub->GetWhereFromBattleData(), eWhereFromBattleData::GuildBattleMenu);
    EXPECT_EQ(hub->GetBattleItem(0), areaRow);
    EXPECT_EQ(hub->GetBattleData(eGuildBattleType::Elite), nullptr) << "that search belongs to the battle menu";
}

TEST_F(GuildMenuBattleTest, TheDailyTicketViewShowsTheLargestUnitAndResetsOncePerRun) {
    const struct {
        long long seconds;
        const char* text;
    } remains[] = {{3 * 3600 + 20 * 60, "3h"}, {20 * 60 + 5, "20m"}, {59, "59s"}, {0, "0s"}};
    // The text keeps the largest unit that is not zero and cuts the rest: 12000 s is 3 h 20 min
    // and shows "3h", 1205 s shows "20m". Zero still gives "0s".
    for (const auto& r : remains) EXPECT_EQ(GuildBattleTicket::RemainText(r.seconds), r.text) << r.seconds;

    guild().battleTicketCount = 4;
    EXPECT_EQ(GuildBattleTicket::CountText(), "4/5");
    hub->Init();  // today: 2024-03-10 00:00:00, the clock at 12:00
    hub->UpdateTicketInfo();
    // At noon 12 of 24 hours are left, which gives both the text and the half-filled bar.
    EXPECT_EQ(hub->assetRemain->text(), "12h");
    EXPECT_FLOAT_EQ(hub->assetProgress->fillAmount(), 0.5f);
    EXPECT_EQ(guild().battleTicketCount, 4) << "the same day";

    // Thirty seconds into the new day 86370 s are left, or 23 h 59 min 30 s, so the text is cut to
    // "23h".
    TimeManager::SetServerTime("2024-03-11 00:00:30");
    hub->UpdateTicketInfo();
    EXPECT_EQ(guild().battleTicketCount, 5) << "the day changed";
    EXPECT_EQ(hub->assetRemain->text(), "23h");
    // Lowered by hand so that another refill would show. The next midnight leaves it at 2.
    guild().battleTicketCount = 2;
    TimeManager::SetServerTime("2024-03-12 00:00:30");
    hub->UpdateTicketInfo();
    EXPECT_EQ(guild().battleTicketCount, 2) << "a second midnight in the same run";
}

}  // namespace
