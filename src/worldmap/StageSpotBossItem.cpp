/*
 * Sets up the marker for one stage and answers its touch: Init looks up the stage's boss, picks
 * the sprite and wires the button, and the handler shows a toast with the stage number.
 */
#include "worldmap/StageSpotBossItem.h"

#include "battle/GameManager.h"
#include "battle/UnitManager.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Button.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"

void StageSpotBossItem::Init(int bossStage) {
    stage = bossStage;
    unitID = UnitManager::Instance()->GetStageBoss(stage);
    if (!icon) icon = gameObject()->AddComponent<widgets::Sprite>();
    icon->SetSpriteName(unitID == eUnitID::Ancientdragon ? "boss1" : "boss2");
    // A touch on the marker names its stage.
    if (!gameObject()->GetComponent<widgets::Button>()) {
        // Reached only while the object has no Button, so a repeated Init adds no second handler.
        // The handler reads stage at touch time and names the latest one.
        icon->SetDimensions(80, 80);
        gameObject()->AddComponent<widgets::TouchBox>();
        engine::Ref<StageSpotBossItem> me(this);
        gameObject()->AddComponent<widgets::Button>()->onClick.push_back([me] {
            if (StageSpotBossItem* spot = me.get()) spot->OnClick_ToolTip();
        });
    }
}

void StageSpotBossItem::OnClick_ToolTip() {
    // The touch is dropped, without a sound, until the game manager is inited and while a message
    // box is open.
    if (!GameManager::IsInited() || MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    Toast::Show(eToastType::WorldMapMessage,
                Format::Str(Locale::Text("{0} 스테이지 드래곤 보스"), ExtensionMethods::ToNumberFormat(stage)), 0, 2.3f);
}
