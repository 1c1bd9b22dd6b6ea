// The battle menu's side roads against the local game server, each control touched as a finger would: the
// training button opens the training window, where a typed level and the chosen places start a training
// battle against dummies on those places; the ranking button shows
// the stage-clear ranking with the player's own row first; the rival's row opens the rival's fetched
// profile, whose practice match costs 1 jewel (own best forest stage below 100) and starts; the dungeon
// tab's plus buys the missing dungeon tickets through the price question.
#include <functional>
#include <set>

#include "battlemenu/PvPUI.h"
#include "battlemenu/Ranking.h"
#include "battlemenu/RankingItem.h"
#include "battlemenu/ShowUserInfo.h"
#include "core/MainMenu.h"
#include "e2e/LaunchFixture.h"
#include "engine/Keyboard.h"
#include "heroes/Training.h"
#include "ui/MessageBoxManager.h"
#include "ui/NeedAssetQuestion.h"
#include "widgets/Label.h"

namespace {

class BattleMenuSideRoad : public LaunchFixture {
protected:
    void SaveAndWait() {
        data()->ForceSaveData(true, false, true);
        ASSERT_TRUE(PlayUntil([&] { return user()->IsFinishedSave(); }, 20));
    }
    template <class W>
    static W* Shown(eMessageBoxType kind) {
        engine::GameObject* go = MessageBoxManager::Instance()->GetPopupObject(kind);
        return go && go->activeSelf() ? go->GetComponent<W>() : nullptr;
    }
    static std::vector<RankingItem*> Rows(const Ranking* w) {
        std::vector<RankingItem*> rows;
        for (engine::GameObject* c : w->list.GridObject()->children())
            if (auto* r = c->GetComponent<RankingItem>()) rows.push_back(r);
        return rows;
    }
    PvPUI* OpenMenu() {
        TouchMainMenu(eMainManu::PvP);
        PvPUI* menu = PvPUI::Current();
        return menu && menu->main->activeSelf() ? menu : nullptr;
    }
};

TEST_F(BattleMenuSideRoad, TrainingRankingAndARivalsPracticeMatch) {
    wallLimitSeconds = 120;
    device = "rival";
    LaunchToGame();
    user()->userSaveData.nickName = "Rival";
    SaveAndWait();
    const int rivalNo = user()->GetUserNo();

    device = "client";
    LaunchToGame();
    const int userNo = user()->GetUserNo();
    ASSERT_NE(userNo, rivalNo);
    user()->userSaveData.settingNickname = true;  // the account carries a nickname
    SaveAndWait();  // the server knows the player's best stage
    ASSERT_LT(user()->GetClearedRealMaxStageLevel(eStageMode::Forest), 100);

    // ---- training: the menu's button, the window's start, a training battle
    PvPUI* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    TouchExpectingIt(Control("UI Root/PvPUI/Main/Top/Training"));
    PlayUntil([] { return false; }, 0.3, 0.05);
    Training* training = Shown<Training>(eMessageBoxType::Training);
    ASSERT_NE(training, nullptr) << "the training button opens the training window";
    // The level typed into its field, place E given up for A and I, each by touch.
    TouchExpectingIt(Control("UI Root/MessageBoxManager/Training/Body/StageLevel"));
    ASSERT_TRUE(engine::Keyboard::visible()) << "the level field opens the keyboard";
    while (!engine::Keyboard::text().empty()) engine::Keyboard::Backspace();
    engine::Keyboard::Type("7");
    engine::Keyboard::Submit();
    PlayUntil([] { return false; }, 0.1, 0.05);
    for (const char* place : {"E/Remove", "A/Add", "I/Add"})
        TouchExpectingIt(Control(std::string("UI Root/MessageBoxManager/Training/Body/Positions/") + place));
    TouchExpectingIt(training->startButton->gameObject());
    ASSERT_TRUE(PlayUntil([&] { return game()->currentGameType == eGameType::Training && !game()->stopBattle; }, 10)) << log;
    EXPECT_EQ(game()->trainingInfo.stageLevel, 7);
    std::set<eUnitPosition> dummies;
    for (const Unit* u : UnitManager::Instance()->enemyList) dummies.insert(u->unitPosition);
    EXPECT_EQ(dummies, (std::set<eUnitPosition>{eUnitPosition::A, eUnitPosition::I}));
    game()->GiveUpBattle();
    ASSERT_TRUE(PlayUntil([&] { return game()->currentGameType == eGameType::Stage && !game()->stopBattle; }, 10));

    // ---- the ranking: stage clear, the own row first
    menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    TouchExpectingIt(Control("UI Root/PvPUI/Main/Top/PvPRanking"));
    Ranking* ranking = Shown<Ranking>(eMessageBoxType::Ranking);
    ASSERT_NE(ranking, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return !ranking->requested && Rows(ranking).size() >= 2; }, 10)) << ranking->info->text();
    EXPECT_TRUE(ranking->IsStageRanking());
    const auto rows = Rows(ranking);
    EXPECT_TRUE(rows[0]->isMine);
    EXPECT_EQ(rows[0]->item.userNo, userNo);
    RankingItem* rivalRow = nullptr;
    for (RankingItem* r : rows)
        if (r->item.userNo == rivalNo) rivalRow = r;
    ASSERT_NE(rivalRow, nullptr);
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_NE(rows[i]->item.userNo, userNo) << "the own row once";

    // ---- the rival's profile, fetched, and its practice match
    TouchExpectingIt(rivalRow->gameObject()->FindChild("Frame"));
    ShowUserInfo* profile = Shown<ShowUserInfo>(eMessageBoxType::ShowUserInfo);
    if (!profile) profile = Shown<ShowUserInfo>(eMessageBoxType::ShowUserInfo2);
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return profile->GetShownUser() && !profile->userNickname->text().empty(); }, 10));
    EXPECT_EQ(profile->GetShownUser()->GetUserNo(), rivalNo);
    EXPECT_NE(profile->userNickname->text().find("Rival"), std::string::npos) << profile->userNickname->text();
    EXPECT_EQ(profile->testMatchNeedAmount->text(), "1");
    ASSERT_TRUE(profile->buttonTestMatch->isEnabled());
    data()->UpdateAsset(eAssetType::Jewel, 5);
    const int64_t jewels = data()->GetAssetAmount(eAssetType::Jewel);
    TouchExpectingIt(profile->buttonTestMatch->gameObject());
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Jewel), jewels - 1);
    EXPECT_FALSE(MessageBoxManager::Instance()->IsActiveMessageBox());
    ASSERT_TRUE(PlayUntil([&] { return game()->currentGameType == eGameType::TestMatch && !game()->stopBattle; }, 10)) << log;
    EXPECT_FALSE(UnitManager::Instance()->enemyList.empty());
    ASSERT_NE(data()->otherUserData, nullptr);
    EXPECT_EQ(data()->otherUserData->GetUserNo(), rivalNo) << "the match fights the rival";
}

TEST_F(BattleMenuSideRoad, TheDungeonTabsPlusBuysTheMissingTicketsByTouch) {
    LaunchToGame();
    const int64_t heldTickets = data()->GetAssetAmount(eAssetType::DungeonTicket);
    user()->userSaveData.maxDungeonTicketCount = 8;
    data()->UpdateAsset(eAssetType::DungeonTicket, 5 - heldTickets);
    data()->UpdateAsset(eAssetType::HonorPoint, 1000);
    data()->UpdateAsset(eAssetType::Jewel, 1000);
    const int64_t paid = data()->GetAssetAmount(eAssetType::HonorPoint) + data()->GetAssetAmount(eAssetType::Jewel);

    PvPUI* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    TouchExpectingIt(Control("UI Root/PvPUI/Main/Top/Tab1"));
    PlayUntil([] { return false; }, 0.3, 0.05);
    TouchExpectingIt(menu->dungeonTicketPlusContainer.get());
    PlayUntil([] { return false; }, 0.3, 0.05);
    NeedAssetQuestion* question = Shown<NeedAssetQuestion>(eMessageBoxType::NeedAssetQuestion);
    ASSERT_NE(question, nullptr) << "the plus asks the price";
    EXPECT_EQ(question->amount, 300);
    TouchExpectingIt(Control("UI Root/MessageBoxManager/NeedAssetQuestion/Body/ButtonOK"));
    PlayUntil([] { return false; }, 0.3, 0.05);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::DungeonTicket), 8);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::HonorPoint) + data()->GetAssetAmount(eAssetType::Jewel), paid - 300);
}

}  // namespace
