#include "combat/BuffItem.h"

#include "core/Locale.h"
#include "ui/Toast.h"
#include "ui/UIManager.h"

void BuffItem::SetEnable(bool on, bool showMessage) {
    enable = on;
    if (engine::GameObject* effect = effectObject.get()) effect->SetActive(on);
    if (on) {
        if (!showMessage) return;  // only the icon changes
        UIManager::Instance()->SetPause(true);
        Toast::Show(eToastType::NormalMessage, Locale::Text("게임이 일시 정지 되었습니다."), 0, 2.3f);
    } else {
        UIManager::Instance()->SetPause(false);
        Toast::Show(eToastType::NormalMessage, Locale::Text("게임 일시 정지가 해제 되었습니다."), 0, 2.3f);
    }
}
