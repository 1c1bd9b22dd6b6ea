/*
 * Runs one boost icon from two separate pieces of state: the remaining time, which is read from
 * UserSaveData, and the enableBuff switch kept in the icon. SetEnable applies the effect of a
 * switch, such as the pause or the game speed, and SetActive passes through it too.
 * UpdateTimeInfo, reached from FixedUpdate and UpdateInfo, redraws the time or ends the icon once
 * the timer has run out. The pause icon has no timer and is left out of that path.
 */
#include "combat/BuffItem.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "combat/BuffManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Time.h"
#include "heroes/CharacterInventoryUI.h"
#include "items/InventoryManager.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/UIManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

void Notice(const std::string& text) { Toast::Show(eToastType::NormalMessage, text, 0, 2.3f); }

// Null when no user data is loaded, which the callers check. The pointer leads into the UserData
// object, so fetch it anew for each use instead of storing it.
UserSaveData* Save() {
    UserData* user = DataManager::Instance()->userData.get();
    return user ? &user->userSaveData : nullptr;
}

}  // namespace

// The artifact value is a fraction, clamped to 0 through 0.3. At 0.2 the double boost gives 2.5 *
// 1.2 = 3.0; at 0.5 the clamp holds it to 0.3 and the triple boost gives 4.0 * 1.3 = 5.2.
float BuffItem::GetBoostedSpeed(bool triple) {
    float bonus = 0;
    if (UserData* user = DataManager::Instance()->userData.get())
        bonus = std::clamp(user->userArtifactData.GetAbilityValue(eArtifactAbilityType::GameSpeedUpDurationIncrease), 0.0f,
                           MAX_SPEED_BONUS);
    return (triple ? SPEED_3X : SPEED_2X) * (1 + bonus);
}

// Taps are ignored while CharacterInventoryUI::show is set. The pause icon switches at once,
// whereas a timed icon opens the control popup, which calls SetEnable on the player's choice.
void BuffItem::OnClick_Item() {
    if (CharacterInventoryUI::show) return;
    SoundManager::PlayButtonClick();
    if (buffMenuType == eBuffMenuType::Pause) {
        SetEnable(!enableBuff, true);
        UpdateInfo();
        return;
    }
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::BuffItemControl, this);
}

void BuffItem::SetEnable(bool on, bool showMessage) {
    enableBuff = on;
    if (engine::GameObject* e = effect.get()) e->SetActive(on);
    switch (buffMenuType) {
        case eBuffMenuType::Pause:
            if (on) {
                // The flag and the effect object are already set at this point, so a quiet
                // switch-on marks the icon without pausing the game.
                if (!showMessage) return;  // only the icon changes
                UIManager::Instance()->SetPause(true);
                Notice(Locale::Text("게임이 일시 정지 되었습니다."));
            } else {
                UIManager::Instance()->SetPause(false);
                Notice(Locale::Text("게임 일시 정지가 해제 되었습니다."));
            }
            break;
        case eBuffMenuType::Speed:
            // The speed is chosen by is3xSpeed at this moment, so a caller that wants the other
            // speed must call Set3XSpeed first. Switching off goes back to the default game speed.
            GameManager::Instance()->SetGameSpeed(on ? GetBoostedSpeed(is3xSpeed) : GameManager::DEFAULT_GAME_SPEED);
            if (showMessage) {
                if (on)
                    Notice(is3xSpeed ? Locale::Text("게임 속도 3배속이 활성화 되었습니다.")
                                     : Locale::Text("게임 속도 2배속이 활성화 되었습니다."));
                else
                    Notice(is3xSpeed ? Locale::Text("게임 속도 3배속이 비활성화 되었습니다.")
                                     : Locale::Text("게임 속도 2배속이 비활성화 되었습니다."));
            }
            Set3XSpeed(is3xSpeed);
            break;
        case eBuffMenuType::AutoLevelUp:
            if (showMessage)
                Notice(on ? Locale::Text("자동 레벨업이 활성화 되었습니다.") : Locale::Text("자동 레벨업이 일시정지 되었습니다."));
            break;
        case eBuffMenuType::AutoExtract:
            if (showMessage)
                Notice(on ? Locale::Text("자동 아이템 분해가 활성화 되었습니다.")
                          : Locale::Text("자동 아이템 분해가 일시정지 되었습니다."));
            // Sells at once on each switch-on, including the quiet one made through SetActive.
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

// Hiding also switches off: a speed icon hidden this way puts the game back to its default speed.
void BuffItem::SetActive(bool active) {
    gameObject()->SetActive(active);
    SetEnable(active, false);
}

void BuffItem::Set3XSpeed(bool triple) {
    is3xSpeed = triple;
    const std::string name = triple ? "icon_x3" : "icon_x2";
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(name);
    if (widgets::Button* b = button.get()) b->normalSprite = name;
}

void BuffItem::UpdateInfo() {
    if (engine::GameObject* o = remainTimeObject.get()) o->SetActive(buffMenuType != eBuffMenuType::Pause);
    UpdateTimeInfo();
}

void BuffItem::ShowRemainTime() {
    if (engine::GameObject* o = remainTimeObject.get()) o->SetActive(true);
    if (widgets::Label* l = remainTime.get()) l->SetText(RemainText(true));
}

// Ending goes through SetActive, so the effect of the boost is undone along with hiding the icon.
// The layout is redone afterwards to close the gap in the bar.
void BuffItem::EndBuff() {
    enableBuff = false;
    SetActive(false);
    BuffManager::Instance()->Reposition();
}

void BuffItem::UpdateTimeInfo() {
    UserSaveData* save = Save();
    if (!save || buffMenuType == eBuffMenuType::Pause) return;
    // The triple timer is looked at first, on its own. When it has run out, the icon ends only if
    // no double time is left either.
    if (buffMenuType == eBuffMenuType::Speed && is3xSpeed) {
        if (save->IsRemain3xSpeedTime()) {
            ShowRemainTime();
            return;
        }
        // The triple time is over: the icon falls back to the double speed, whose speed is set when
        // the boost is next switched.
        if (!save->IsRemainSpeedTime()) EndBuff();
        // Clearing the mark makes the next refresh follow the double timer through the ordinary
        // path below.
        Set3XSpeed(false);
        return;
    }
    if (IsRemainTime()) ShowRemainTime();
    else EndBuff();
}

std::string BuffItem::GetBuffName() const {
    switch (buffMenuType) {
        case eBuffMenuType::Speed: return is3xSpeed ? Locale::Text("게임속도 3배속") : Locale::Text("게임속도 2배속");
        case eBuffMenuType::AutoLevelUp: return Locale::Text("자동 레벨업");
        case eBuffMenuType::AutoExtract: return Locale::Text("자동 아이템 판매");
        case eBuffMenuType::StageGold2x: return Locale::Text("스테이지 골드 획득 2배 버프");
        default: return {};
    }
}

std::string BuffItem::GetRemainTime() const { return RemainText(false); }

// Gives an empty text without user data and for kinds that have no timer. A speed icon reads the
// timer that matches its current mark.
std::string BuffItem::RemainText(bool shortInfo) const {
    UserSaveData* save = Save();
    if (!save) return {};
    switch (buffMenuType) {
        case eBuffMenuType::Speed:
            return is3xSpeed ? save->GetRemainTimeFor3xSpeed(shortInfo) : save->GetRemainTimeForSpeed(shortInfo);
        case eBuffMenuType::AutoLevelUp: return save->GetRemainTimeForAutoLevelUp(shortInfo);
        case eBuffMenuType::AutoExtract: return save->GetRemainTimeForAutoExtract(shortInfo);
        case eBuffMenuType::StageGold2x: return save->GetRemainTimeForGoldBuff(shortInfo);
        default: return {};
    }
}

// False for the pause icon as well, which is why UpdateTimeInfo returns before asking; otherwise
// the pause icon would be ended like an expired boost.
bool BuffItem::IsRemainTime() const {
    UserSaveData* save = Save();
    if (!save) return false;
    switch (buffMenuType) {
        case eBuffMenuType::Speed: return is3xSpeed ? save->IsRemain3xSpeedTime() : save->IsRemainSpeedTime();
        case eBuffMenuType::AutoLevelUp: return save->IsRemainAutoLevelUpTime();
        case eBuffMenuType::AutoExtract: return save->IsRemainAutoExtractTime();
        case eBuffMenuType::StageGold2x: return save->IsRemainGoldBuffTime();
        default: return false;
    }
}

void BuffItem::FixedUpdate() {
    // The refresh waits for GameManager because ending a speed boost sets the game speed through
    // it. An expired boost can stay on the bar until the next frame whose number is a multiple of
    // 120.
    if (GameManager::IsInited() && engine::Time::frameCount() % TICK_FRAMES == 0) UpdateTimeInfo();
}
