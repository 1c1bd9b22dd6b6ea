#include "combat/BuffItem.h"

#include "battle/GameManager.h"
#include "core/Locale.h"
#include "engine/Time.h"
#include "items/InventoryManager.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/Toast.h"
#include "ui/UIManager.h"

namespace {

void Notice(const std::string& text) { Toast::Show(eToastType::NormalMessage, text, 0, 2.3f); }

}  // namespace

void BuffItem::SetEnable(bool on, bool showMessage) {
    enableBuff = on;
    if (engine::GameObject* effect = effectObject.get()) effect->SetActive(on);
    switch (buffMenuType) {
        case eBuffMenuType::Pause:
            if (on) {
                if (!showMessage) return;  // only the icon changes
                UIManager::Instance()->SetPause(true);
                Notice(Locale::Text("게임이 일시 정지 되었습니다."));
            } else {
                UIManager::Instance()->SetPause(false);
                Notice(Locale::Text("게임 일시 정지가 해제 되었습니다."));
            }
            break;
        case eBuffMenuType::AutoLevelUp:
            if (showMessage)
                Notice(on ? Locale::Text("자동 레벨업이 활성화 되었습니다.") : Locale::Text("자동 레벨업이 일시정지 되었습니다."));
            break;
        case eBuffMenuType::AutoExtract:
            if (showMessage)
                Notice(on ? Locale::Text("자동 아이템 분해가 활성화 되었습니다.")
                          : Locale::Text("자동 아이템 분해가 일시정지 되었습니다."));
            if (on) InventoryManager::Instance()->AutoSell();
            break;
        case eBuffMenuType::StageGold2x:
            if (showMessage)
                Notice(on ? Locale::Text("스테이지 클리어 골드 획득 2배 버프가 활성화 되었습니다.")
                          : Locale::Text("스테이지 클리어 골드 획득 2배 버프가 일시정지 되었습니다."));
            break;
        default: break;
    }
}

void BuffItem::SetActive(bool active) {
    gameObject()->SetActive(active);
    SetEnable(active, false);
}

bool BuffItem::IsRemainTime() const {
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return false;
    UserSaveData& save = user->userSaveData;
    switch (buffMenuType) {
        case eBuffMenuType::AutoLevelUp: return save.IsRemainAutoLevelUpTime();
        case eBuffMenuType::AutoExtract: return save.IsRemainAutoExtractTime();
        case eBuffMenuType::StageGold2x: return save.IsRemainGoldBuffTime();
        default: return false;
    }
}

void BuffItem::UpdateTimeInfo() {
    if (buffMenuType == eBuffMenuType::Pause || buffMenuType == eBuffMenuType::Speed) return;
    if (IsRemainTime()) return;
    enableBuff = false;
    SetActive(false);
}

void BuffItem::FixedUpdate() {
    if (GameManager::IsInited() && engine::Time::frameCount() % 120 == 0) UpdateTimeInfo();
}
