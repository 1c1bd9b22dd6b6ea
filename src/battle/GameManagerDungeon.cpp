// The game driver's battle-menu dungeon and raid on the mode framework: entry, start and finish routines,
// the finishes and the clear rewards. A dungeon clear pays
// the B material always and the others by their draws, by one or two mails; a raid clear pays jewels, the
// raid material and perhaps a piece of raid equipment, by one mail.
#include <utility>

#include "battle/DungeonRewards.h"
#include "battle/GameManager.h"
#include "battle/UnitManager.h"
#include "battlemenu/DungeonInfo.h"
#include "battlemenu/DungeonInfoUI.h"
#include "battlemenu/Raid.h"
#include "battlemenu/PvPInfoUI.h"
#include "combat/BuffManager.h"
#include "core/Locale.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/TipMassageManager.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"

namespace {

UserData* User() { return DataManager::Instance()->userData.get(); }

constexpr float RAID_CAMERA_SIZE = 13.28f;
// Both go back to the battle menu: the dungeon to its dungeon tab, the raid (its field emptied) to the raid tab.
constexpr GameManager::ReturnRow kReturnToDungeonTab{false, false, eMainManu::PvP, 0};
constexpr GameManager::ReturnRow kReturnToRaidTab{true, false, eMainManu::PvP, 2};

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

// ---- the dungeon battle

void GameManager::StartDungeon() {
    UIManager::Instance()->ShowTopRightMenu(false);
    EnterMode(eGameType::Dungeon);  // the dungeon and its level were stored by SetDungeonLevel
    FadeOutToMode();
}

engine::Routine GameManager::coStartDungeon() {
    const eDungeonType type = dungeon ? dungeon->dungeonType : eDungeonType::PersonalRaid;
    switch (type) {
        case eDungeonType::Hell: SetModeScene("dungeonbg3", eBGTheme::RockArea, "DUNGEON"); break;
        case eDungeonType::DragonLair: SetModeScene("dungeonbg2", eBGTheme::RockArea, "DUNGEON"); break;
        case eDungeonType::Swamp: SetModeScene("dungeonbg1", eBGTheme::Swamp, "DUNGEON"); break;
        default:  // the raid's record keeps the picture and its theme
            if (engine::GameObject* strip = bg.get()) strip->transform().SetLocalPosition(orgBGPos);
            if (widgets::Label* top = stage.get()) top->SetText("DUNGEON");
            break;
    }
    ShowModeDamageMeter(eGameType::Dungeon, 2);
    co_await engine::NextFrame{};

    UnitManager* roster = UnitManager::Instance();
    roster->CreateHero(eUnitTeam::Ally);
    roster->CreateBoss();
    FadeInMode();
    sumtimeForBattle = 0;
    co_await engine::NextFrame{};

    pause = false;
    co_await engine::NextFrame{};
}

engine::Routine GameManager::coFinishDungeon() {
    ReturnToLadder(kReturnToDungeonTab);
    co_await engine::NextFrame{};
}

void GameManager::FinishDungeon(eBattleResult result) {
    battleResult = result;
    EndBattleClearingField();
    if (result == eBattleResult::Win)
        SetClearDungeon(false);
    else
        DungeonInfoUI::Instance()->Show(eBattleResult::Lose, {}, false);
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
    DungeonInfoUI::Instance()->Show(eBattleResult::Win, rewardItemlist, justShow);
}

// ---- the raid battle

void GameManager::StartRaid() {
    BuffManager::Instance()->SetShow(false);  // no boosts during the raid
    UIManager::Instance()->ShowTopRightMenu(false);
    EnterMode(eGameType::Raid);
    FadeOutToMode();
    sumtimeForBattle = 0;
}

engine::Routine GameManager::coStartRaid() {
    TipMassageManager::Instance()->SetShow(false);
    SetModeScene("", eBGTheme::None, "");
    for (const auto& camera : mainCamera)
        if (engine::Camera* c = camera.get()) c->SetOrthographicSize(RAID_CAMERA_SIZE);
    UnitManager* roster = UnitManager::Instance();
    roster->CreateRaidHero();
    roster->CreateUnit(eUnitTeam::Enemy, false);
    roster->MakeRaidPositionList();  // all 28 places again for the battle
    FadeInMode();
    sumtimeForBattle = 0;
    ShowBattleInfoPanel({});
    pause = false;
    co_await engine::NextFrame{};
    Raid::Instance()->ReadyToBattle();
}

engine::Routine GameManager::coFinishRaid() {
    pause = true;
    stopBattle = false;
    Raid::Instance()->DoFinishRaid();
    TipMassageManager::Instance()->SetShow(true);
    ReturnToLadder(kReturnToRaidTab);
    // The bar comes back as at launch: showing every icon would switch on boosts whose time has run out.
    BuffManager::Instance()->Init();
    PvPInfoUI::Hide();
    co_await engine::NextFrame{};
}

void GameManager::FinishRaid(eBattleResult result) {
    HoldBattle(result);
    if (result == eBattleResult::Win)
        SetClearRaid(false);
    else
        DungeonInfoUI::Instance()->Show(eBattleResult::Lose, {}, false);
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
    DungeonInfoUI::Instance()->Show(eBattleResult::Win, rewards, justShow);
}
