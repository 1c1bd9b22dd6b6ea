// The battle-menu dungeon and the infinity dungeon on their real road against the local game server, by touch: a
// dungeon battle is entered, fought headless and won (the boss's rewards come by mail, the level rises),
// its result closes by itself and the game is back on the ladder; an infinity run climbs two floors, is
// given up on the third and pays the two floors' gold by mail. The saved record holds the mails, the
// raised level and the day's infinity entry.
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

#include "battlemenu/DungeonInfoUI.h"
#include "battlemenu/SelectDungeonLevel.h"
#include "codec/Json.h"
#include "combat/Unit.h"
#include "core/Locale.h"
#include "core/MainMenu.h"
#include "e2e/LaunchFixture.h"
#include "server/SaveDataClass.h"
#include "social/MailData.h"
#include "widgets/Finger.h"
#include "widgets/Label.h"
#include "worldmap/WorldMap.h"
#include "worldmapmodes/WorldMapInfinityDungeon.h"

namespace {

using widgets::eTouchOutcome;
using widgets::Finger;

class DungeonModesRoad : public LaunchFixture {
protected:
    // A touch on the control once it takes one (a window's touch layer follows a frame after it opens).
    bool Touch(engine::GameObject* control) {
        if (!control || !PlayUntil([control] { return Finger::Check(control) == eTouchOutcome::Reached; }, 5, 0.05))
            return false;
        return Finger::Tap(control) == eTouchOutcome::Reached;
    }
    bool Touch(const char* path) { return Touch(Finger::Find(path)); }
    bool TouchMenu(eMainManu tab) { return Touch(MainMenu::Instance()->menuButton[static_cast<int>(tab)]->gameObject()); }

    void SaveAndWait() {
        data()->ForceSaveData(true, false, true);
        ASSERT_TRUE(PlayUntil([&] { return user()->IsFinishedSave(); }, 20));
    }
    std::optional<std::string> StoredPart(int userNo, std::optional<std::string> SaveDataClass::*part) {
        const auto stored = server.store().LoadSave(userNo);
        if (!stored) return std::nullopt;
        SaveDataClass record;
        if (!codec::FromJsonText(*stored, record)) return std::nullopt;
        return record.*part;
    }
};

TEST_F(DungeonModesRoad, ADungeonAndAnInfinityRunEachReturnToTheLadder) {
    wallLimitSeconds = 120;
    LaunchToGame();
    const int userNo = user()->GetUserNo();
    ASSERT_TRUE(run->Play(5)) << run->failure();
    const std::string title = Locale::Text("던전 클리어 보상");
    const size_t mailsBefore = user()->mailData.mailList.size();

    // The swamp dungeon at its highest open level.
    std::shared_ptr<DungeonInfo> swamp = user()->dungeonData.GetDungeon(eDungeonType::Swamp);
    ASSERT_TRUE(swamp);
    ASSERT_EQ(swamp->maxClearLevel, 1);
    data()->UpdateAsset(eAssetType::DungeonTicket, 1);  // the level's entry ticket
    ASSERT_TRUE(TouchMenu(eMainManu::PvP));
    ASSERT_TRUE(Touch("UI Root/PvPUI/Main/Top/Tab1"));
    ASSERT_TRUE(Touch("UI Root/PvPUI/Main/DungeonMenu/Panel/Grid/DungeonItem/Enter"));
    ASSERT_TRUE(run->Play(0.3)) << run->failure();  // the level rows come a moment later
    engine::GameObject* enter = nullptr;
    for (engine::GameObject* go : Finger::Reachable())
        if (auto* row = go->parent() ? go->parent()->GetComponent<SelectDungeonLevelItem>() : nullptr;
            row && row->level == 1 && go->name() == "Enter")
            enter = go;
    ASSERT_TRUE(Touch(enter)) << "level 1's enter button";
    ASSERT_TRUE(PlayUntil([&] { return Fighting(eGameType::Dungeon); }, 10)) << log;
    ASSERT_EQ(roster()->enemyList.size(), 1u);
    EXPECT_EQ(roster()->enemyList[0]->unitID, eUnitID::SeaserpentBoss);
    WeakenTheEnemies();
    ASSERT_TRUE(PlayUntil([&] { return DungeonInfoUI::IsShow(); }, 60)) << log;
    EXPECT_EQ(DungeonInfoUI::Instance()->battleResult, eBattleResult::Win);
    EXPECT_EQ(swamp->maxClearLevel, 2);
    const size_t dungeonMails = user()->mailData.mailList.size() - mailsBefore;
    ASSERT_GE(dungeonMails, 1u);
    EXPECT_EQ(user()->mailData.mailList.back().title, title);
    EXPECT_EQ(user()->mailData.mailList[mailsBefore].assetList.at(0).itemID, eItemID::StrangeEgg);
    ASSERT_TRUE(BackOnTheLadder()) << log;  // the result closes by itself
    EXPECT_FALSE(DungeonInfoUI::IsShow());

    // The infinity dungeon: two floors won, the third given up.
    ASSERT_TRUE(user()->CanEnterInfinityDungeon());
    user()->SetClearedRealMaxStageLevel(eStageMode::Forest, 500);  // the infinity gate opens from stage 500 on
    ASSERT_TRUE(TouchMenu(eMainManu::WorldMap));
    ASSERT_TRUE(Touch(WorldMap::Instance()->mapObjects[0]->FindChild("InfinityDungeon")));
    ASSERT_TRUE(MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::WorldMapInfinityDungeon));
    auto* gate = MessageBoxManager::Instance()->GetCurrentMessageBoxObject()->GetComponent<WorldMapInfinityDungeon>();
    ASSERT_TRUE(Touch(gate->startButton->gameObject()));
    for (int floor = 1; floor <= 2; ++floor) {
        ASSERT_TRUE(PlayUntil([&] { return Fighting(eGameType::InfinityDungeon); }, 15)) << floor << log;
        EXPECT_EQ(game()->currentInfinityStage, floor);
        // Kept so for the whole floor, for every unit the floor places.
        ASSERT_TRUE(PlayUntil(
            [&] {
                WeakenTheEnemies();
                return game()->currentInfinityStage == floor + 1;
            },
            60))
            << floor << log;
    }
    ASSERT_TRUE(PlayUntil([&] { return Fighting(eGameType::InfinityDungeon); }, 15)) << log;
    EXPECT_TRUE(PlayUntil([&] { return game()->infinityDungeonRewardAmount->text() == "113,000"; }, 5))
        << game()->infinityDungeonRewardAmount->text();
    // The damage meter's close, and the question's OK: the run is given up.
    engine::GameObject* close = nullptr;
    for (engine::GameObject* go : Finger::Reachable())
        if (go->name() == "Close" && Finger::PathOf(go).find("/DPSUI/") != std::string::npos) close = go;
    ASSERT_TRUE(Touch(close)) << "the damage meter's close";
    ASSERT_TRUE(Touch("UI Root/MessageBoxManager/SimpleConfirm/Body/ButtonOK"));
    ASSERT_TRUE(DungeonInfoUI::IsShow());
    ASSERT_EQ(DungeonInfoUI::Instance()->rewardCells.size(), 1u);
    EXPECT_EQ(DungeonInfoUI::Instance()->rewardCells[0].amount, 113000);
    EXPECT_FALSE(user()->CanEnterInfinityDungeon());
    ASSERT_TRUE(BackOnTheLadder()) << log;
    EXPECT_FALSE(game()->infinityDungeonReward->activeSelf());

    // The saved record: the dungeon's mails and the gold mail, the raised level and the day's entry.
    SaveAndWait();
    const auto mailText = StoredPart(userNo, &SaveDataClass::_mailData);
    ASSERT_TRUE(mailText);
    MailData stored;
    ASSERT_TRUE(stored.SetData(*mailText));
    size_t rewardMails = 0;
    bool gold = false;
    for (const MailInfo& m : stored.mailList) {
        if (m.title != title) continue;
        ++rewardMails;
        gold |= m.assetList.size() == 1 && m.assetList[0].assetType == eAssetType::Gold && m.assetList[0].amount == 113000;
    }
    EXPECT_EQ(rewardMails, dungeonMails + 1);
    EXPECT_TRUE(gold);
    const auto dungeons = StoredPart(userNo, &SaveDataClass::_dungeonData);
    ASSERT_TRUE(dungeons);
    EXPECT_EQ(nlohmann::json::parse(*dungeons).at(0).value("maxClearLevel", 0), 2);
    const auto saved = StoredPart(userNo, &SaveDataClass::_userSaveData);
    ASSERT_TRUE(saved);
    EXPECT_FALSE(nlohmann::json::parse(*saved).value("dailyInfinityDungeonDate", std::string()).empty());
}

}  // namespace
