/*
 * Builds the raid's small icons and passes their taps on. A hero icon and a control mode button
 * send the tap to the Raid controller instead of changing their own marks, so that the choice
 * among several icons is made in one place. Selecting a hero icon also names its unit as raid
 * leader in UnitManager. A drop icon works alone: it opens a tooltip and lets a drag on it scroll
 * the list around it.
 */
#include "battlemenu/RaidItems.h"

#include "battle/UnitManager.h"
#include "battlemenu/Raid.h"
#include "combat/Unit.h"
#include "core/DragScrollView.h"
#include "core/SoundManager.h"
#include "items/ItemInfo.h"
#include "itemui/CraftParts.h"
#include "player/UserCharacterInfo.h"
#include "ui/ToolTip.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

// ---- a hero icon

void RaidUnitItem::Awake() {
    engine::GameObject* self = gameObject();
    engine::Ref<RaidUnitItem> me(this);
    widgets::Button* button = WindowAssets::MakeButton(self, "Portrait", [me] {
        if (RaidUnitItem* item = me.get()) item->OnClick_Selected();
    });
    portrait = button->gameObject()->GetComponent<widgets::Sprite>();
    if (!portrait) portrait = button->gameObject()->AddComponent<widgets::Sprite>();
    // IsSelected and IsDead read whether these two objects are active, so both start hidden.
    selected = engine::GameObject::Create("Selected", self);
    dead = engine::GameObject::Create("Dead", self);
    selected->SetActive(false);
    dead->SetActive(false);
}

void RaidUnitItem::Init(Unit* heroUnit) {
    unit = heroUnit;
    if (heroUnit && heroUnit->characterInfo)
        if (widgets::Sprite* p = portrait.get()) p->SetSpriteName(heroUnit->characterInfo->GetPortrait());
    SetSelect(false);
}

// Deselecting just hides the mark; the leader stays the same until another icon is selected.
void RaidUnitItem::SetSelect(bool select) {
    if (engine::GameObject* s = selected.get()) s->SetActive(select);
    if (select)
        if (Unit* u = unit.get()) UnitManager::Instance()->SetRaidLeader(u);
}

void RaidUnitItem::SetDead() {
    if (engine::GameObject* d = dead.get()) d->SetActive(true);
}

void RaidUnitItem::OnClick_Selected() {
    Unit* u = unit.get();
    // Asks the unit itself, not the icon's dead mark, so a dead hero cannot be made leader by a
    // tap even if the mark is not shown yet.
    if (!u || u->IsDead()) return;
    SoundManager::PlayButtonClick();
    Raid::Instance()->SetSelectHero(this);
}

// ---- a control mode button

void RaidControlItem::Awake() {
    // An effect that is already set is kept, with its visibility untouched.
    if (!effect) {
        effect = engine::GameObject::Create("Effect", gameObject());
        effect->SetActive(false);
    }
    engine::Ref<RaidControlItem> me(this);
    WindowAssets::MakeButton(gameObject(), "Button", [me] {
        if (RaidControlItem* item = me.get()) item->OnClick_Select();
    });
}

void RaidControlItem::OnClick_Select() {
    SoundManager::PlayButtonClick();
    Raid::Instance()->SetRaidControl(this);
}

// ---- a drop icon

void RaidDropItem::Awake() { MakeParts(); }

// Called from both Awake and Init, whichever comes first; a set icon shows that the parts exist.
void RaidDropItem::MakeParts() {
    if (icon) return;
    engine::Ref<RaidDropItem> me(this);
    widgets::Button* button = WindowAssets::MakeButton(gameObject(), "Icon", [me] {
        if (RaidDropItem* item = me.get()) item->OnClick();
    });
    icon = button->gameObject()->GetComponent<widgets::Sprite>();
    if (!icon) icon = button->gameObject()->AddComponent<widgets::Sprite>();
    widgets::Layout::Place(button->gameObject(), {0, 0}, {56, 56});  // in its strip's 64-wide cells
}

void RaidDropItem::Init(std::shared_ptr<ItemInfo> dropItem, widgets::ScrollView* parentScrollView) {
    MakeParts();  // a row under a hidden list has not woken yet
    item = std::move(dropItem);
    if (item) CraftParts::SetItemIcon(icon, *item);
    if (widgets::Sprite* s = icon.get()) {
        // The drag part is reused, so a second Init only points it at the new list.
        auto* drag = s->gameObject()->GetComponent<DragScrollView>();
        if (!drag) drag = s->gameObject()->AddComponent<DragScrollView>();
        drag->scrollView = parentScrollView;
    }
}

void RaidDropItem::OnClick() {
    SoundManager::PlayButtonClick();
    // Without an item the tap plays its sound and opens nothing.
    if (item && icon) ToolTip::Show(item, icon->gameObject(), ePosDirection::Auto);
}

Unit* RaidUnitItem::GetUnit() const { return unit.get(); }
