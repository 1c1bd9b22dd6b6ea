#include "combat/BuffManager.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"

#include "player/DataManager.h"
#include "player/UserData.h"

void BuffManager::AddBuff(eBuffMenuType buff, int durationSec, bool is3xSpeed) {
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    UserSaveData& save = user->userSaveData;
    switch (buff) {
        case eBuffMenuType::Speed:
            if (is3xSpeed) save.Add3xSpeedTime(durationSec);
            else save.AddSpeedTime(durationSec);
            break;
        case eBuffMenuType::AutoLevelUp: save.AddAutoLevelUpTime(durationSec); break;
        case eBuffMenuType::AutoExtract: save.AddAutoExtractTime(durationSec); break;
        case eBuffMenuType::StageGold2x: save.AddGoldBuffTime(durationSec); break;
        default: return;
    }
    if (BuffItem* icon = GetBuffItem(buff)) icon->enable = true;
}

void BuffManager::Init() {
    if (buffItemList.empty()) {
        for (eBuffMenuType kind : {eBuffMenuType::Speed, eBuffMenuType::AutoLevelUp, eBuffMenuType::AutoExtract,
                                   eBuffMenuType::StageGold2x}) {
            auto* icon = engine::GameObject::Create(std::string(codec::EnumName(kind)), gameObject())->AddComponent<BuffItem>();
            icon->buffMenuType = kind;
            buffItemList.emplace_back(icon);
        }
    }
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    UserSaveData& save = user->userSaveData;
    const std::pair<eBuffMenuType, bool> running[] = {
        {eBuffMenuType::Speed, save.IsRemain3xSpeedTime() || save.IsRemainSpeedTime()},
        {eBuffMenuType::AutoLevelUp, save.IsRemainAutoLevelUpTime()},
        {eBuffMenuType::AutoExtract, save.IsRemainAutoExtractTime()},
        {eBuffMenuType::StageGold2x, save.IsRemainGoldBuffTime()}};
    for (const auto& [kind, on] : running)
        if (BuffItem* icon = GetBuffItem(kind)) icon->enable = on;
}

BuffItem* BuffManager::GetBuffItem(eBuffMenuType buff) const {
    for (const auto& ref : buffItemList)
        if (BuffItem* icon = ref.get(); icon && icon->buffMenuType == buff) return icon;
    return nullptr;
}
