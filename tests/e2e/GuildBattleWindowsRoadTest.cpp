// The guild battle windows against one local game server, opened from the guild area's battle tab and driven
// by touch: Wolves' master PlayerB and four members who joined through the server's requests. PlayerB saves
// a default defence of five and an attack formation, names the elite squad (both searches find no guild to
// fight) and reads the logs; a member whose phone wrongly takes itself for the master is refused by the
// server and keeps the guild's defence.
#include <algorithm>

#include "DevSql.h"
#include "e2e/GuildRoadFixture.h"
#include "guild/battle/GuildBattleActivityLog.h"
#include "guild/battle/GuildBattleActivityLogItem.h"
#include "guild/GuildMenuBattle.h"
#include "guild/battle/GuildBattleFormation.h"
#include "guild/battle/GuildBattleLog.h"
#include "guild/battle/GuildBattleItem.h"
#include "guild/battle/GuildBattleSearch.h"
#include "guild/battle/SearchGuildBattleProgress.h"
#include "guild/WorldMapGuild.h"
#include "battle/GameManager.h"
#include "guild/battle/GuildEliteBattleSelectMember.h"
#include "guild/battle/GuildEliteBattleSelectMemberItem.h"
#include "guild/battle/GuildMemberBattleFormation.h"
#include "guild/battle/GuildBattleHeroItem.h"
#include "guild/battle/GuildBattleHeroPositionItem.h"
#include "guild/UserGuildInfo.h"
#include "server/GuildRequests.h"
#include "server/WWWManager.h"

namespace {

class GuildBattleWindowsRoad : public GuildRoadFixture {
protected:
    void Found(const std::string& name) {
        RequestCreateGuildClass create;
        create.userID = DataManager::GetUserID();
        create.guildName = name;
        create.guildWelcome = "Welcome to the guild";
        create.guildMark = 2;
        ASSERT_EQ(Call(eServerAPIType::CreateGuild, create.ToJson()).result, eServerResult::OK);
        RefreshGuild();
        ASSERT_GT(user()->userGuildData.guildInfo.guildNo, 0);
    }
    void Launch(const std::string& who, const std::string& nickname) { LaunchAs(who, nickname); }
    static GuildMenuBattle* Hub() { return GuildMenuBattle::Instance(); }
    // The window that the battle tab's button `name` opens, by touch.
    template <class W>
    W* FromBattleTab(const char* name, eMessageBoxType kind) {
        OpenGuildBattleTab();
        if (HasFatalFailure()) return nullptr;
        Touch(Hub()->gameObject()->FindChild(name), name);
        return Shown<W>(kind);
    }
    static engine::GameObject* Part(const GuildBattleFormationEditor* w, const char* name) {
        return w->mainPanel->FindChild(name);
    }
    // A search that found no guild to fight: the progress window's failure, closed by its OK button, and
    // the game running again with the row's search button back.
    void CloseTheFailedSearch(GuildBattleItem* row) {
        SearchGuildBattleProgress* progress = nullptr;
        ASSERT_TRUE(PlayUntil([&] {
            progress = Shown<SearchGuildBattleProgress>(eMessageBoxType::SearchGuildBattleProgress);
            return progress && progress->buttonContainer->activeSelf();
        }, 10, 0.1)) << "no failure shown";
        EXPECT_EQ(progress->complete->text(), "점수가 너무 높거나 낮아 상대 길드를 찾을 수 없습니다.");
        EXPECT_TRUE(GameManager::Instance()->pause);
        EXPECT_FALSE(row->searchButton->isEnabled());
        Touch(progress->buttonContainer->FindChild("ButtonOK"), "the progress window's OK");
        ASSERT_TRUE(PlayUntil([] { return !MessageBoxManager::Instance()->IsActiveMessageBox(); }, 5, 0.1));
        EXPECT_FALSE(GameManager::Instance()->pause);
        EXPECT_TRUE(row->searchButton->isEnabled());
    }
    // The editor's rows are in once the army has come and 0.1 s more have passed.
    bool Filled(const GuildBattleFormationEditor* w, size_t candidates) {
        return PlayUntil([&] { return w->heroList.size() == candidates; }, 10, 0.1);
    }
    std::string StoredPositions(int64_t guildNo, int64_t userNo) {
        auto row = server.store().Locked([&](devserver::DevSql& sql) {
            return sql.One("SELECT positions FROM guild_positions WHERE guildNo = ?1 AND userNo = ?2", {guildNo, userNo});
        });
        return row ? row->Text(0) : "";
    }
    static std::string List(const std::vector<int>& numbers) {
        std::string out = "[";
        for (size_t i = 0; i < numbers.size(); ++i) {
            if (i > 0) out += ',';
            out += std::to_string(numbers[i]);
        }
        out += ']';
        return out;
    }
    static std::string Json(std::vector<int> head) {
        head.resize(20, 0);
        std::string out = "{\"positionList\":";
        out += List(head);
        out += '}';
        return out;
    }
};

TEST_F(GuildBattleWindowsRoad, FormationsSquadAndLogsOfWolves) {
    wallLimitSeconds = 180;
    // ---- PlayerB founds Wolves (open joining); four members join through the server's requests. Knights
    // comes later, so that the searches here find no guild to fight.
    Launch("b", "PlayerB");
    const int bNo = user()->GetUserNo();
    ASSERT_NO_FATAL_FAILURE(Found("Wolves"));
    const int guildNo = user()->userGuildData.guildInfo.guildNo;
    std::vector<int> members;
    for (const char* who : {"c", "d", "e", "f"}) {
        std::string nickname = "Member";
        nickname += who;
        Launch(who, nickname);
        RequestGuildJoinClass join;
        join.userID = DataManager::GetUserID();
        join.guildNo = guildNo;
        Reply joined = Call(eServerAPIType::RequestGuildJoin, join.ToJson());
        const auto* result = WWWRecord<RequestGuildJoinResultClass>(joined.data);
        ASSERT_TRUE(result && result->result == eRequestGuildJoinResult::SuccessJoinImmediately) << who;
        members.push_back(user()->GetUserNo());
    }

    // ---- PlayerB: a default defence of four is refused on the phone, five are saved on the server
    Launch("b", "PlayerB");
    RefreshGuild();
    ASSERT_TRUE(user()->userGuildData.IsImMaster());
    auto* defence = FromBattleTab<GuildBattleFormation>("BattleFormation", eMessageBoxType::GuildBattleFormation);
    ASSERT_TRUE(defence);
    ASSERT_TRUE(Filled(defence, 5));
    EXPECT_EQ(defence->heroList[0]->GetHero().userNo, bNo);
    EXPECT_EQ(defence->GetFormation(), std::vector<int>(20, 0));
    Touch(Part(defence, "ButtonAuto"), "auto");
    EXPECT_EQ(defence->GetSetPositionCount(), 5);
    Touch(defence->positionList[0]->icon->gameObject(), "the first slot");  // emptied
    EXPECT_EQ(defence->GetSetPositionCount(), 4);
    Touch(defence->button);
    EXPECT_EQ(CenterToast(), "5명 이상을 배치해야합니다.");
    EXPECT_TRUE(StoredPositions(guildNo, 0).empty());
    Touch(Part(defence, "ButtonAuto"), "auto");
    const std::vector<int> saved = defence->GetFormation();
    Touch(defence->button);
    EXPECT_FALSE(MessageBoxManager::Instance()->IsShowInAllMessageBox(eMessageBoxType::GuildBattleFormation));
    ASSERT_TRUE(PlayUntil([&] { return !StoredPositions(guildNo, 0).empty(); }, 10, 0.1));
    std::vector<int> sortedSaved(saved.begin(), saved.begin() + 5), everyone = members;
    everyone.push_back(bNo);
    std::sort(sortedSaved.begin(), sortedSaved.end());
    std::sort(everyone.begin(), everyone.end());
    EXPECT_EQ(sortedSaved, everyone) << "the five members in the first five slots";
    ASSERT_TRUE(run->Play(0.5));
    EXPECT_EQ(Hub()->GetDefaultDefencePosition(), saved) << "accepted: kept";

    // ---- the attack formation from the head-hero row's search, saved before the search finds nobody;
    // then the member view shows it
    GuildBattleItem* headHeroes = Hub()->battleItem[0].get();
    Touch(headHeroes->searchButton);
    auto* attack = Shown<GuildBattleSearch>(eMessageBoxType::GuildBattleSearch);
    ASSERT_TRUE(attack);
    ASSERT_TRUE(Filled(attack, 5));
    Touch(Part(attack, "ButtonAuto"), "auto");
    Touch(attack->buttons[0].get(), "search");
    EXPECT_FALSE(MessageBoxManager::Instance()->IsShowInAllMessageBox(eMessageBoxType::GuildBattleSearch));
    ASSERT_TRUE(PlayUntil([&] { return !StoredPositions(guildNo, bNo).empty(); }, 10, 0.1));
    const std::vector<int> attackFormation = Hub()->GetAllyPosition();
    std::vector<int> head(attackFormation.begin(), attackFormation.begin() + 5);
    EXPECT_EQ(StoredPositions(guildNo, bNo), Json(head));
    ASSERT_NO_FATAL_FAILURE(CloseTheFailedSearch(headHeroes));
    EXPECT_EQ(user()->userGuildData.guildInfo.battleTicketCount, 5) << "no ticket spent on a failed search";

    auto* activity = FromBattleTab<GuildBattleActivityLog>("TicketLog", eMessageBoxType::GuildBattleActivityLog);
    ASSERT_TRUE(activity);
    ASSERT_TRUE(PlayUntil([&] { return activity->logData.has_value(); }, 10, 0.1));
    EXPECT_EQ(activity->logData->logList.size(), 5u);
    GuildBattleActivityLogItem* mine = nullptr;
    for (engine::GameObject* child : activity->panel.GridObject()->children())
        if (auto* row = child->GetComponent<GuildBattleActivityLogItem>(); row && row->log.userNo == bNo) mine = row;
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->info->text(), "길드 마스터");
    EXPECT_EQ(mine->ticket->text(), "0");
    Touch(mine->gameObject()->FindChild("ButtonFormation"), "the row's formation button");
    auto* view = Shown<GuildMemberBattleFormation>(eMessageBoxType::GuildMemberBattleFormation);
    ASSERT_TRUE(view);
    ASSERT_TRUE(PlayUntil([&] { return view->formationData.has_value(); }, 10, 0.1));
    std::vector<int> shown;
    for (const auto& slot : view->positionList) shown.push_back(slot->GetHero() ? slot->GetHero()->userNo : 0);
    EXPECT_EQ(shown, attackFormation);

    // ---- the elite squad from the elite row's search (no squad yet): two ticked are refused, three are
    // stored with the master first, and the search then finds no squad to fight
    OpenGuildBattleTab();
    GuildBattleItem* elite = Hub()->battleItem[1].get();
    Touch(elite->searchButton);
    auto* picker = Shown<GuildEliteBattleSelectMember>(eMessageBoxType::GuildEliteBattleSelectMember);
    ASSERT_TRUE(picker);
    ASSERT_TRUE(PlayUntil([&] { return picker->memberList.size() == 4; }, 2, 0.05));
    for (size_t i = 0; i < 2; ++i) Touch(picker->memberList[i]->toggle->gameObject(), "a tick box");
    Touch(picker->button);
    EXPECT_EQ(CenterToast(), "길드 정예전 멤버 3명을 선택해주세요.");
    EXPECT_TRUE(user()->userGuildData.guildInfo.eliteSquad.empty());
    Touch(picker->memberList[2]->toggle->gameObject(), "a tick box");
    Touch(picker->button);
    ASSERT_TRUE(PlayUntil([] { return !MessageBoxManager::Instance()->IsShowInAllMessageBox(eMessageBoxType::GuildEliteBattleSelectMember); }, 10, 0.1));
    const std::vector<int> squad = user()->userGuildData.guildInfo.eliteSquad;
    ASSERT_EQ(squad.size(), 4u);
    EXPECT_EQ(squad[0], bNo);
    auto storedSquad = server.store().Locked([&](devserver::DevSql& sql) {
        return sql.One("SELECT squad FROM guild_elite WHERE guildNo = ?1", {static_cast<int64_t>(guildNo)});
    });
    ASSERT_TRUE(storedSquad);
    EXPECT_EQ(storedSquad->Text(0), List(squad));
    ASSERT_NO_FATAL_FAILURE(CloseTheFailedSearch(elite));

    // ---- PlayerA founds Knights; PlayerB's battle log: two attacks on Knights won, as the server logged them
    Launch("a", "PlayerA");
    ASSERT_NO_FATAL_FAILURE(Found("Knights"));
    const int knights = user()->userGuildData.guildInfo.guildNo;
    server.store().Locked([&](devserver::DevSql& sql) {
        const int64_t enemy = knights;
        for (int i = 0; i < 2; ++i)
            sql.Run("INSERT INTO guild_battle_logs (attackerGuildNo, defenderGuildNo, battleType, attackerWon, attackerNo,"
                    " date) VALUES (?1, ?2, 1, 1, ?3, '2031-05-10 09:00:00')",
                    {static_cast<int64_t>(guildNo), enemy, static_cast<int64_t>(bNo)});
        return true;
    });
    Launch("b", "PlayerB");
    RefreshGuild();
    auto* log = FromBattleTab<GuildBattleLog>("BattleLog", eMessageBoxType::GuildBattleLog);
    ASSERT_TRUE(log);
    ASSERT_TRUE(PlayUntil([&] { return log->list.size() == 2; }, 10, 0.1));
    EXPECT_EQ(log->tabLabel[0]->text(), "공격 로그(공격 성공률: 100%)");
    EXPECT_EQ(log->list[0].guildName, "Knights");
    Touch(log->tabLabel[1]->gameObject()->parent(), "the defence tab");
    ASSERT_TRUE(PlayUntil([&] { return log->info->gameObject()->activeSelf(); }, 10, 0.1));
    EXPECT_EQ(log->tabLabel[1]->text(), "방어 로그");

    // ---- a member whose phone takes itself for the master: the server refuses, the guild's defence stays
    Launch("c", "Memberc");
    RefreshGuild();
    defence = FromBattleTab<GuildBattleFormation>("BattleFormation", eMessageBoxType::GuildBattleFormation);
    ASSERT_TRUE(defence);
    ASSERT_TRUE(Filled(defence, 5));
    EXPECT_EQ(defence->GetFormation(), saved) << "filled from the server's defence";
    const int first = saved[0];  // moved from the first slot to the sixth
    Touch(defence->positionList[0]->icon->gameObject(), "the first slot");
    for (const auto& row : defence->heroList)
        if (row->GetHero().userNo == first) Touch(row->icon->gameObject(), "the first slot's candidate");
    Touch(defence->positionList[5]->icon->gameObject(), "the sixth slot");
    EXPECT_EQ(defence->GetSetPositionCount(), 5);
    EXPECT_NE(defence->GetFormation(), saved);
    user()->userGuildData.guildInfo.guildMasterNo = user()->GetUserNo();  // after the guild area's own refresh
    Touch(defence->button);
    ASSERT_TRUE(PlayUntil([] { return CenterToast() == "에러가 발생했습니다."; }, 10, 0.05));
    EXPECT_EQ(Hub()->GetDefaultDefencePosition(), saved);
    EXPECT_EQ(StoredPositions(guildNo, 0), Json({saved.begin(), saved.begin() + 5}));
}

}  // namespace
