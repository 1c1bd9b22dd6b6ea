// The island formation window and the defence log, opened through the window stack against the local game
// server: the slots by island place, the participation request and its refusal, and the log's rows.
#include "core/GameOption.h"
#include "heroes/HeroTeamFixture.h"
#include "player/StorageManager.h"
#include "core/Locale.h"
#include "server/ServerFixture.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "worldmapmodes/IslandBattleFormation.h"
#include "worldmapmodes/IslandBattleHeroPositionItem.h"
#include "worldmapmodes/IslandBattleLog.h"
#include "worldmapmodes/IslandBattleLogItem.h"
#include "worldmapmodes/WorldMapDungeonScene.h"

namespace {

using K = eMessageBoxType;
using U = eUnitPosition;

class IslandBattleWindowsTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        GameOption::Init();
        GameOption::SetOptionValue(eOptionType::GameLanguage, 1);  // Korean: the texts are their own keys
        Locale::Init();
        MakePlayer(LoadAccount());
        GameManager::inited = true;  // toasts show once the game has started
        WorldMapDungeonScene::RegisterTemplates();
        stack = MessageBoxManager::Instance();
        for (UserCharacterInfo* h : user()->userCharacterData.GetCharacterList()) h->islandPosition = U::None;
    }
    static UserData* user() { return DataManager::Instance()->userData.get(); }
    template <class W>
    W* Open(eMessageBoxType kind) {
        stack->CloseAll();
        stack->Show(nullptr, kind);
        engine::GameObject* top = stack->GetCurrentMessageBoxObject();
        return top ? top->GetComponent<W>() : nullptr;
    }
    std::string WorldToast() {
        widgets::Label* l = Toast::Instance()->worldLabel.get();
        return l ? l->text() : "";
    }
    // The first two heroes of the roster, set on the island at these places.
    std::pair<UserCharacterInfo*, UserCharacterInfo*> PlaceTwo(U first, U second) {
        const auto roster = user()->userCharacterData.GetCharacterList();
        roster[0]->islandPosition = first;
        roster[1]->islandPosition = second;
        return {roster[0], roster[1]};
    }

    MessageBoxManager* stack = nullptr;
};

TEST_F(IslandBattleWindowsTest, WithoutIslandHeroesOnlyTheNoticeShows) {
    auto* w = Open<IslandBattleFormation>(K::IslandBattleFormation);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->title->text(), "참가 영웅 결정");
    EXPECT_EQ(w->info->text().rfind("자원섬 정렴전에 참여할 영웅입니다.\n영웅 편성은", 0), 0u);  // the table's line break
    EXPECT_EQ(w->gotoFormationMenuButtonLabel->text(), "영웅 편성 메뉴 바로가기");
    EXPECT_TRUE(w->info2->gameObject()->activeSelf());
    EXPECT_EQ(w->info2->text(), "자원섬 정렴전에 배치된 영웅이 없습니다.");
    EXPECT_FALSE(w->positionContainer->activeSelf());
    EXPECT_FALSE(w->applyButton->isEnabled());
    EXPECT_EQ(w->applyButtonLabel->text(), "이번 시즌 참가 영웅 결정");
}

TEST_F(IslandBattleWindowsTest, HeroesFillTheSlotsOfTheirIslandPlaces) {
    auto [first, second] = PlaceTwo(U::A, U::D);
    first->reinforceLevel = 7;
    second->reinforceLevel = 0;
    auto* w = Open<IslandBattleFormation>(K::IslandBattleFormation);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->info2->gameObject()->activeSelf());
    EXPECT_TRUE(w->positionContainer->activeSelf());
    EXPECT_TRUE(w->applyButton->isEnabled());
    for (int slot = 0; slot < 9; ++slot) {
        SCOPED_TRACE(slot);
        UserCharacterInfo* expected = slot == 0 ? first : slot == 3 ? second : nullptr;
        IslandBattleHeroPositionItem* item = w->heroPositions[slot].get();
        EXPECT_EQ(item->GetHero(), expected);
        EXPECT_EQ(item->jobContainer->activeSelf(), expected != nullptr);
        if (!expected) {
            EXPECT_EQ(item->icon->spriteName(), "");
        }
    }
    IslandBattleHeroPositionItem* a = w->heroPositions[0].get();
    EXPECT_EQ(a->reinforce->text(), "+7");
    EXPECT_EQ(a->heroName->text(), first->GetHeroName());
    EXPECT_EQ(a->icon->spriteName(), first->GetPortrait());
    EXPECT_EQ(w->heroPositions[3]->reinforce->text(), "");

    // Reopened after the team changed: the old slot empties.
    first->islandPosition = U::None;
    w = Open<IslandBattleFormation>(K::IslandBattleFormation);
    EXPECT_TRUE(w->heroPositions[0]->IsEmpty());
    EXPECT_EQ(w->heroPositions[0]->reinforce->text(), "");
}

// The apply joins the season on the server; a refusal toasts, leaves the participation and the window.
TEST_F(IslandBattleWindowsTest, ApplyJoinsTheSeasonThroughTheServer) {
    PlaceTwo(U::B, U::C);
    auto* w = Open<IslandBattleFormation>(K::IslandBattleFormation);
    ASSERT_TRUE(w);
    w->OnResult(eServerAPIType::DoIslandParticipant, eServerResult::ERROR, std::string("error"));
    EXPECT_EQ(WorldToast(), Toast::GetMessage(eToastMessage::OccurError));
    EXPECT_FALSE(user()->userSaveData.participateIsland);
    EXPECT_TRUE(stack->IsShowMessageBox(K::IslandBattleFormation));
    EXPECT_TRUE(w->applyButton->isEnabled());

    w->applyButton->OnClick();
    EXPECT_FALSE(w->applyButton->isEnabled());
    ASSERT_TRUE(RunUntil([] { return user()->userSaveData.participateIsland; }));
    EXPECT_EQ(WorldToast(), "자원섬 점령전에 참가되었습니다.");
    EXPECT_FALSE(stack->IsActiveMessageBox());
    EXPECT_TRUE(w->applyButton->isEnabled());
}

// A late answer closes only the window that asked: a storage expansion question opened over the formation
// window while the request was out is neither confirmed (a free row) nor closed by it.
TEST_F(IslandBattleWindowsTest, ALateParticipationAnswerLeavesTheWindowOpenedOverIt) {
    PlaceTwo(U::B, U::C);
    auto* w = Open<IslandBattleFormation>(K::IslandBattleFormation);
    ASSERT_TRUE(w);
    const int rows = user()->userSaveData.expandedStorageRow;
    w->applyButton->OnClick();
    StorageManager::Instance()->DoExpand();
    ASSERT_TRUE(stack->IsShowMessageBox(K::NeedAssetQuestion));
    ASSERT_TRUE(RunUntil([] { return user()->userSaveData.participateIsland; }));
    EXPECT_TRUE(stack->IsShowMessageBox(K::NeedAssetQuestion)) << "the question stays open";
    EXPECT_EQ(user()->userSaveData.expandedStorageRow, rows) << "no row for nothing";
    stack->CloseMessageBox(eMessageBoxResult::Cancel);
    EXPECT_TRUE(stack->IsShowMessageBox(K::IslandBattleFormation)) << "under it, the window that asked";
}

TEST_F(IslandBattleWindowsTest, TheDefenceLogListsTheServersFightsAndOpensTheOtherPlayer) {
    auto* w = Open<IslandBattleLog>(K::IslandBattleLog);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->title->text(), "방어 로그");
    EXPECT_EQ(w->info->text(), "전투 로그가 없습니다.");
    // The local server answers a new account's request with no fight; the answer lays the list out.
    ASSERT_TRUE(RunUntil([&] { return w->scroll.panel->transform().localPosition().y == -303.1f; }));
    EXPECT_TRUE(w->list.empty());
    EXPECT_TRUE(w->info->gameObject()->activeSelf());

    // A reply of the server's form: newest first, a loss and a win.
    IslandBattleLogDataClass reply;
    IslandBattleLogInfoClass lost;
    lost.islandLevel = 1;
    lost.userNo = 42;
    lost.nickname = "[ff[-]0000]B[b]e[/b]a[-]";  // taking out [-] puts a colour code together
    lost.portraitIndex = 3;
    lost.result = eBattleResult::Lose;
    lost.date = "2026-12-27 10:00:00";
    IslandBattleLogInfoClass won = lost;
    won.islandLevel = 4;
    won.result = eBattleResult::Win;
    reply.battleLogList = {lost, won};
    w->OnResult(eServerAPIType::IslandBattleLogList, eServerResult::OK, reply);
    EXPECT_FALSE(w->info->gameObject()->activeSelf());
    std::vector<IslandBattleLogItem*> rows;
    for (const auto& child : w->scroll.GridObject()->children())
        if (auto* row = child->GetComponent<IslandBattleLogItem>()) rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->result->text(), "패배");
    EXPECT_EQ(rows[0]->description->text(), "자원섬 레벨: 1(2026-12-27 10:00:00)");
    EXPECT_EQ(rows[0]->nickname->text(), "Bea");  // the codes taken out, as on the occupant rows
    EXPECT_EQ(rows[1]->result->text(), "승리");

    rows[0]->OnClick_Item();
    EXPECT_TRUE(stack->IsShowMessageBox(K::ShowUserInfo));

    // Opened again, a failed answer leaves the window saying there is no log.
    w = Open<IslandBattleLog>(K::IslandBattleLog);
    w->OnResult(eServerAPIType::IslandBattleLogList, eServerResult::ERROR, std::string("error"));
    EXPECT_TRUE(w->info->gameObject()->activeSelf());
    EXPECT_EQ(w->info->text(), "전투 로그가 없습니다.");
}

}  // namespace

// ---- the island team placed through the team panel

namespace {

class IslandFormationFromPanelTest : public HeroTeamTest {};

TEST_F(IslandFormationFromPanelTest, TheWindowShowsThePanelsIslandTeamAndLeadsBackToIt) {
    UserCharacterInfo* necro = Hero(eUnitID::Necromancer);
    OpenPanel(eTeamType::Island);
    necro->allPosition = U::None;  // free of the formation in use, so the island list offers it
    panel->heroList->UpdateInfo();
    Row(necro)->OnClick_Item();
    Slot(U::E)->OnClick_Item();
    panel->OnClick_Apply();
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
    ASSERT_EQ(necro->islandPosition, U::E);

    OpenPanel(eTeamType::Normal);
    stack->Show(nullptr, K::IslandBattleFormation);
    auto* w = Window<IslandBattleFormation>(K::IslandBattleFormation);
    ASSERT_TRUE(w);
    for (int slot = 0; slot < 9; ++slot) EXPECT_EQ(w->heroPositions[slot]->GetHero(), slot == 4 ? necro : nullptr) << slot;
    EXPECT_TRUE(w->applyButton->isEnabled());

    // No server here: the request fails at once, the window stays with its button.
    w->applyButton->OnClick();
    EXPECT_TRUE(stack->IsShowMessageBox(K::IslandBattleFormation));
    EXPECT_TRUE(w->applyButton->isEnabled());
    EXPECT_FALSE(user->userSaveData.participateIsland);

    w->OnClick_GoToFormationMenu();
    EXPECT_FALSE(stack->IsActiveMessageBox());
    EXPECT_TRUE(TeamManagementUI::IsShow());
    EXPECT_EQ(panel->GetCurrentTeamType(), eTeamType::Island);
}

}  // namespace
