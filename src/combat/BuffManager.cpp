#include "combat/BuffManager.h"

#include "combat/BuffItem.h"
#include "engine/GameObject.h"
#include "player/DataManager.h"
#include "player/UserData.h"

namespace {

constexpr eBuffMenuType kTimedIcons[] = {eBuffMenuType::AutoLevelUp, eBuffMenuType::AutoExtract,
                                         eBuffMenuType::StageGold2x};

}  // namespace

// The scene places the icons; a bar made without them makes its timed icons, hidden until time runs.
void BuffManager::Awake() {
    if (!buffItem.empty()) return;
    for (eBuffMenuType type : kTimedIcons) {
        engine::GameObject* go = engine::GameObject::Create(std::string(codec::EnumName(type)), gameObject());
        BuffItem* icon = go->AddComponent<BuffItem>();
        icon->buffMenuType = type;
        go->SetActive(false);
        buffItem.emplace_back(icon);
    }
}

void BuffManager::Init() {
    for (eBuffMenuType type : kTimedIcons)
        if (BuffItem* icon = GetBuffItem(type)) icon->SetActive(icon->IsRemainTime());
}

BuffItem* BuffManager::GetBuffItem(eBuffMenuType buff) const {
    for (const auto& ref : buffItem)
        if (BuffItem* icon = ref.get(); icon && icon->buffMenuType == buff) return icon;
    return nullptr;
}

void BuffManager::AddBuff(eBuffMenuType buff, int durationSec, bool is3xSpeed) {
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    UserSaveData& save = user->userSaveData;
    switch (buff) {
        case eBuffMenuType::Speed:
            if (is3xSpeed) save.Add3xSpeedTime(durationSec);
            else save.AddSpeedTime(durationSec);
            return;
        case eBuffMenuType::AutoLevelUp: save.AddAutoLevelUpTime(durationSec); break;
        case eBuffMenuType::AutoExtract: save.AddAutoExtractTime(durationSec); break;
        case eBuffMenuType::StageGold2x: save.AddGoldBuffTime(durationSec); break;
        default: return;
    }
    if (BuffItem* icon = GetBuffItem(buff)) {
        icon->SetActive(true);
        icon->SetEnable(true, false);
    }
}
