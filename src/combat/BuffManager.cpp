/*
 * Builds the boost bar and keeps its icons in step with the timers in the user's save data. Awake
 * supplies a grid and icons where none are set, Init shows the icons whose time is still running,
 * and AddBuff extends a timer and shows its icon. Showing or hiding goes through
 * BuffItem::SetActive, which switches the boost's effect as well. Each change of visible icons is
 * followed by Reposition, so the grid closes or opens gaps.
 */
#include "combat/BuffManager.h"

#include "combat/BuffItem.h"
#include "engine/GameObject.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/UIManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

// This is the order of the icons in the bar. Pause must stay first, since SetShow leaves out index
// 0.
constexpr eBuffMenuType kIcons[] = {eBuffMenuType::Pause, eBuffMenuType::Speed, eBuffMenuType::AutoLevelUp,
                                    eBuffMenuType::AutoExtract, eBuffMenuType::StageGold2x};

BuffItem* MakeIcon(engine::GameObject* parent, eBuffMenuType type) {
    engine::GameObject* go = engine::GameObject::Create(std::string(codec::EnumName(type)), parent);
    BuffItem* item = go->AddComponent<BuffItem>();
    engine::Ref<BuffItem> self(item);
    item->buffMenuType = type;
    widgets::Button* button = WindowAssets::MakeButton(go, "Button", [self] {
        if (BuffItem* i = self.get()) i->OnClick_Item();
    });
    item->button = button;
    // The icon is the button's own sprite, which is why BuffItem::Set3XSpeed changes the sprite
    // and the button's normal sprite together.
    item->icon = button->gameObject()->GetComponent<widgets::Sprite>();
    engine::GameObject* effect = engine::GameObject::Create("Effect", go);
    effect->SetActive(false);
    item->effect = effect;
    engine::GameObject* remain = engine::GameObject::Create("RemainTime", go);
    remain->SetActive(false);
    item->remainTimeObject = remain;
    item->remainTime = WindowAssets::MakeLabel(remain, "Label");
    if (type != eBuffMenuType::Pause) go->SetActive(false);  // shown while its time runs
    return item;
}

}  // namespace

BuffManager* BuffManager::Create(engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("BuffManager", parent);
    BuffManager* bar = go->AddComponent<BuffManager>();
    // The pause icon is found only if buffItem has been filled by now, which Awake does for a bar
    // made without icons.
    if (BuffItem* pause = bar->GetBuffItem(eBuffMenuType::Pause)) UIManager::Instance()->pauseIcon = pause;
    return bar;
}

// The scene places the icons; a bar made without them makes the five, the timed ones hidden.
void BuffManager::Awake() {
    if (!grid) {
        auto* g = engine::GameObject::Create("Grid", gameObject())->AddComponent<widgets::Grid>();
        g->cellWidth = 90;
        g->cellHeight = 90;
        grid = g;
    }
    // Icons that are already set are kept as they are; the default set is made only for an empty
    // list.
    if (!buffItem.empty()) return;
    for (eBuffMenuType type : kIcons) buffItem.emplace_back(MakeIcon(grid->gameObject(), type));
}

// Without user data the bar stays untouched. A boost with time left comes back switched on,
// because SetActive(true) also enables it; one without time is hidden and switched off.
void BuffManager::Init() {
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    UserSaveData& save = user->userSaveData;
    if (BuffItem* speed = GetBuffItem(eBuffMenuType::Speed)) {
        // Triple time takes precedence over double time. The mark is set before SetActive, because
        // SetActive sets the game speed from it.
        if (save.IsRemain3xSpeedTime()) {
            speed->Set3XSpeed(true);
            speed->SetActive(true);
        } else {
            speed->Set3XSpeed(false);
            speed->SetActive(save.IsRemainSpeedTime());
        }
    }
    for (eBuffMenuType type : {eBuffMenuType::AutoLevelUp, eBuffMenuType::AutoExtract, eBuffMenuType::StageGold2x})
        if (BuffItem* icon = GetBuffItem(type)) icon->SetActive(icon->IsRemainTime());
    Reposition();
}

// Skips entries whose icon is gone and returns null if none of the kind is left, so callers must
// check the result.
BuffItem* BuffManager::GetBuffItem(eBuffMenuType buff) const {
    for (const auto& ref : buffItem)
        if (BuffItem* icon = ref.get(); icon && icon->buffMenuType == buff) return icon;
    return nullptr;
}

void BuffManager::AddBuff(eBuffMenuType buff, int durationSec, bool is3xSpeed) {
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    UserSaveData& save = user->userSaveData;
    BuffItem* icon = GetBuffItem(buff);
    switch (buff) {
        case eBuffMenuType::Speed:
            // Shown first, so the game speed follows the icon's current mark; callers that want the new
            // mark's speed at once switch the icon on again afterwards.
            if (icon) {
                icon->SetActive(true);
                // Tested before the new time is added: a first triple purchase still finds no
                // triple time and so sets the mark. While triple time is running the mark stays,
                // so buying double time in between does not turn the icon back to x2.
                if (!save.IsRemain3xSpeedTime()) icon->Set3XSpeed(is3xSpeed);
            }
            if (is3xSpeed) save.Add3xSpeedTime(durationSec);
            else save.AddSpeedTime(durationSec);
            Reposition();
            return;
        case eBuffMenuType::AutoLevelUp: save.AddAutoLevelUpTime(durationSec); break;
        case eBuffMenuType::AutoExtract: save.AddAutoExtractTime(durationSec); break;
        case eBuffMenuType::StageGold2x: save.AddGoldBuffTime(durationSec); break;
        // Pause and unknown kinds have no timer to extend, so nothing is shown or laid out again.
        default: return;
    }
    // The time has been added even if the bar has no icon for the boost; only the display depends
    // on the icon.
    if (icon) {
        icon->SetActive(true);
        icon->SetEnable(true, false);
    }
    Reposition();
}

void BuffManager::SetShow(bool show) {
    // Starts at 1 to leave the pause icon alone. Since SetActive also switches, hiding the bar
    // turns the effects of these boosts off, while their timers are not touched.
    for (size_t i = 1; i < buffItem.size(); ++i)
        if (BuffItem* icon = buffItem[i].get()) icon->SetActive(show);
    Reposition();
}

void BuffManager::Reposition() {
    if (widgets::Grid* g = grid.get()) g->Reposition();
}
