/*
 * Shows or hides a dungeon's countdown marker from the player's state. A table gives each dungeon
 * its opening stage and the UserData methods to ask, so the same code serves all three.
 * FixedUpdate first lets the player state check its reset and then calls UpdateInfo, which picks
 * visibility and text.
 */
#include "worldmapmodes/DungeonRemainProgressItem.h"

#include <string>

#include "battle/GameManager.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "widgets/Label.h"
#include "worldmap/WorldMap.h"

namespace {

// Per dungeon: the best forest stage that opens it, and the player state's answers for it.
struct DailyDungeon {
    int openStage;
    bool (UserData::*canEnter)() const;
    std::string (UserData::*shortRemain)() const;
    void (UserData::*checkReset)();
};
// The row number is the integer value of eWorldMapDungeonType, so the rows have to stay in that
// order.
const DailyDungeon kDungeons[] = {
    {500, &UserData::CanEnterInfinityDungeon, &UserData::GetShortRemainTimeForResetInfinityDungeon,
     &UserData::CheckResetInfinityDungeon},
    {3000, &UserData::CanEnterMaterialDungeon, &UserData::GetShortRemainTimeForResetMaterialDungeon,
     &UserData::CheckResetMaterialDungeon},
    {3000, &UserData::CanEnterBasementDungeon, &UserData::GetShortRemainTimeForResetBasementDungeon,
     &UserData::CheckResetBasementDungeon},
};

const DailyDungeon& DungeonOf(eWorldMapDungeonType type) {
    const int i = static_cast<int>(type);
    // A value outside 0 to 2, such as -1 or 3, falls back to the first row.
    return kDungeons[i >= 0 && i < 3 ? i : 0];
}

}  // namespace

DungeonRemainProgressItem* DungeonRemainProgressItem::Create(engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("DungeonRemainProgressItem", parent);
    auto* item = go->AddComponent<DungeonRemainProgressItem>();
    engine::GameObject* content = engine::GameObject::Create("Content", go);
    item->content = content;
    item->remainTime = engine::GameObject::Create("RemainTime", content)->AddComponent<widgets::Label>();
    return item;
}

void DungeonRemainProgressItem::Init() {
    transform().SetLocalPosition({41, 1480.78f, 0});
    UpdateInfo();
}

void DungeonRemainProgressItem::UpdateInfo() {
    UserData* user = DataManager::Instance()->userData.get();
    engine::GameObject* shown = content.get();
    if (!user || !shown) return;
    const DailyDungeon& d = DungeonOf(worldMapDungeonType);
    // With an opening stage of 3000, a best stage of 2999 hides the marker whatever the entry
    // state; from 3000 on, the entry test below decides.
    if (user->GetClearedRealMaxStageLevel(eStageMode::Forest) < d.openStage) {
        shown->SetActive(false);
        return;
    }
    // The marker is up only while entry is refused, so the remaining time is fetched in that case
    // alone.
    const bool spent = !(user->*d.canEnter)();
    shown->SetActive(spent);
    if (spent)
        if (widgets::Label* label = remainTime.get()) label->SetText((user->*d.shortRemain)());
}

void DungeonRemainProgressItem::FixedUpdate() {
    if (engine::Time::frameCount() % 60 != 0 || !GameManager::IsInited() || !WorldMap::IsShow()) return;
    // Runs before UpdateInfo so that a reset due now already counts when the marker is refreshed
    // in this same pass.
    if (UserData* user = DataManager::Instance()->userData.get()) (user->*DungeonOf(worldMapDungeonType).checkReset)();
    UpdateInfo();
}
