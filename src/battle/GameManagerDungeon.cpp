// The game driver's battle-menu dungeon and raid: their finishes and clear rewards. A dungeon clear pays
// the B material always and the others by their draws, by one or two mails; a raid clear pays jewels, the
// raid material and perhaps a piece of raid equipment, by one mail.
#include <utility>

#include "battle/DungeonRewards.h"
#include "battle/GameManager.h"
#include "battle/UnitManager.h"
#include "battlemenu/DungeonInfo.h"
#include "battlemenu/DungeonInfoUI.h"
#include "battlemenu/PvPMenu.h"
#include "battlemenu/Raid.h"
#include "combat/BulletManager.h"
#include "combat/CombatTextManager.h"
#include "core/Locale.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"

namespace {

UserData* User() { return DataManager::Instance()->userData.get(); }

void SendMails(const std::vector<AssetInfoClass>& rewards, const std::string& title) {
    UserData* user = User();
    if (!user) return;
    for (MailInfo& mail : DungeonRewards::Mails(rewards, title)) user->AddMail(std::move(mail), 7);
}

}  // namespace

void GameManager::SetDungeonLevel(std::shared_ptr<DungeonInfo> dungeonInfo, int level) {
    dungeon = std::move(dungeonInfo);
    dungeonLevel = level;
}

void GameManager::FinishDungeon(eBattleResult result) {
    PvPMenu::SetButtonEnable(true);
    battleResult = result;
    stopBattle = true;
    finishedBattle = true;
    UnitManager::Instance()->DestroyAll();
    BulletManager::Instance()->DestroyAll();
    CombatTextManager::Instance()->DestroyAll();
    if (result == eBattleResult::Win)
        SetClearDungeon(false);
    else
        DungeonInfoUI::Show(eBattleResult::Lose, {}, false);
}

void GameManager::SetClearDungeon(bool justShow) {
    DataManager::Instance()->IncreaseArchivementCount(eArchivementID::ClearDungeon, 1);
    rewardItemlist.clear();
    if (dungeon) {
        dungeon->IncreaseClearLevel(dungeonLevel, true);
        rewardItemlist = DungeonRewards::DungeonClear(*dungeon, dungeonLevel, DataManager::settedMainServer, DungeonRewards::EngineDraw);
    }
    SendMails(rewardItemlist, Locale::Text("던전 클리어 보상"));
    if (MissionManager::GetCurrentMissionID() == eMissionID::DungeonClear) {
        SelectArrow::DoHide();
        MissionManager::SetCompleteCurrentMission(true);
    }
    if (UserData* user = User()) user->dailyQuestData.IncreaseCount(eDailyQuestID::ClearDungeon, 1);
    DungeonInfoUI::Show(eBattleResult::Win, rewardItemlist, justShow);
}

void GameManager::FinishRaid(eBattleResult result) {
    stopBattle = true;
    finishedBattle = true;
    pause = true;
    battleResult = result;
    if (result == eBattleResult::Win)
        SetClearRaid(false);
    else
        DungeonInfoUI::Show(eBattleResult::Lose, {}, false);
}

void GameManager::SetClearRaid(bool justShow) {
    Raid* raid = Raid::Instance();
    raid->IncreaseClearLevel();
    std::vector<AssetInfoClass> rewards;
    if (raid->dungeon) rewards = DungeonRewards::RaidClear(*raid->dungeon, raid->level, DungeonRewards::EngineDraw);
    if (UserData* user = User(); user && !rewards.empty()) {
        MailInfo mail;
        mail.title = Locale::Text("레이드 보상");
        mail.assetList = rewards;
        user->AddMail(std::move(mail), 7);
    }
    DungeonInfoUI::Show(eBattleResult::Win, rewards, justShow);
}
