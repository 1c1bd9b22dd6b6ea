/*
 * Fills the selected hero's skill bar with pooled objects and keeps it current. SetHero starts
 * both lists: the owned skills through a coroutine that waits for frames, the ready queue
 * directly. BattleUpdate then redraws the cool-downs, and UpdateReadySkillList rebuilds the queue
 * from the unit's readySkillList. The pool handles are kept in the two pooling lists, through
 * which the objects go back on a rebuild or in ResetUI.
 */
#include "heroes/HeroSkillUI.h"

#include "battle/UnitManager.h"
#include "combat/SkillData.h"
#include "combat/Unit.h"
#include "core/PoolingManager.h"
#include "core/UtilPanel.h"
#include "core/WindowManager.h"
#include "engine/Layers.h"
#include "heroes/HeroSkillItem.h"
#include "heroes/HeroSkillReadyItem.h"
#include "heroes/HeroUI.h"
#include "player/UserCharacterInfo.h"
#include "ui/UIManager.h"

namespace P = ItemWindowParts;

void HeroSkillUI::Awake() {
    live_ = this;
    MakeMissingParts();
}

void HeroSkillUI::MakeMissingParts() {
    HeroSkillItem::RegisterTemplate();
    HeroSkillReadyItem::RegisterTemplate();
    // A list that already exists is kept, so calling this again adds no second one.
    if (!panel[0].grid) panel[0] = P::MakeList(gameObject(), "ReadySkills", 0);
    if (!panel[1].grid) panel[1] = P::MakeList(gameObject(), "HaveSkills", 0);
    // The bar is the strip at the top of the content frame, above the hero list: the skill buttons from
    // the left, the queue of skills waiting to be cast at the right.
    gameObject()->transform().SetLocalPosition({0, 5, 0});
    for (const auto& list : panel) list.panel->baseClipRegion = {0, 0, 720, 80};
    panel[1].grid->cellWidth = 80;
    panel[1].GridObject()->transform().SetLocalPosition({-320, 0, 0});
    panel[0].GridObject()->transform().SetLocalPosition({120, 0, 0});
}

void HeroSkillUI::ApplyPanelSize() {
    widgets::Sprite* frame = UIManager::Instance()->commonContentFrame.get();
    for (const auto& list : panel)
        if (widgets::Panel* p = list.panel.get()) Util::SetPanelSize(p, frame);
}

void HeroSkillUI::SetHero(UserCharacterInfo* shown) {
    // Has to run before hero is overwritten, as the unit is looked up by the old hero. It also
    // empties the queue when the same hero is set again.
    if (hero)
        if (Unit* previous = UnitManager::Instance()->GetHero(hero)) previous->ClearReadySkill();
    hero = shown;
    if (!inited) {
        ApplyPanelSize();
        for (const auto& list : panel) list.Clear();
    }
    AddHaveSkillList();
    UpdateReadySkillList(hero ? UnitManager::Instance()->GetHero(hero) : nullptr);
    if (!inited) {
        engine::Ref<HeroSkillUI> self(this);
        // Added on the first call only, so later heroes do not pile up handlers. The event can
        // outlive the bar, hence the Ref.
        WindowManager::ScreenSizeChangeFirstEvent.push_back([self] {
            if (HeroSkillUI* bar = self.get()) bar->ApplyPanelSize();
        });
    }
    inited = true;
    ApplyPanelSize();
}

void HeroSkillUI::AddHaveSkillList() {
    if (!gameObject()->activeInHierarchy()) return;
    // Two heroes set in quick succession would otherwise leave two routines waiting, and each
    // would add its buttons to the same list.
    StopCoroutine(ieAddHaveSkillList);
    ieAddHaveSkillList = StartCoroutine(coAddHaveSkillList());
}

engine::Routine HeroSkillUI::coAddHaveSkillList() {
    engine::Ref<HeroSkillUI> self(this);
    HeroSkillItem::ReturnAll(haveSkillList, haveSkillPoolingList);
    co_await engine::NextFrame{};

    HeroSkillUI* bar = self.get();
    // The hero is read after the wait, not passed in; with none set the list stays empty.
    if (!bar || !bar->hero) co_return;
    engine::GameObject* parent = bar->panel[1].GridObject();
    for (const UserCharacterInfo::SkillPtr& skill : bar->hero->GetSkillList()) {
        std::shared_ptr<PoolingObjectInfo> poi;
        HeroSkillItem* item = HeroSkillItem::TakeFromPool(HeroSkillItem::TEMPLATE_NAME, parent, poi);
        if (!item) continue;
        item->Init(skill, bar->hero, true);
        // Handle and button are stored together, so ReturnAll can release the button from its
        // skill and then return its object.
        bar->haveSkillPoolingList.push_back(poi);
        bar->haveSkillList.emplace_back(item);
    }
    co_await engine::NextFrame{};
    bar = self.get();
    if (!bar) co_return;
    if (widgets::Grid* g = bar->panel[1].grid.get()) g->Reposition();
    bar->ApplyPanelSize();
}

// Draws just for a living unit whose hero is the one selected in HeroUI; calls for other units
// change nothing.
void HeroSkillUI::UpdateReadySkillList(Unit* unit) {
    if (!gameObject()->activeInHierarchy() || !unit || unit->IsDead()) return;
    if (!unit->characterInfo || unit->characterInfo != HeroUI::GetSelectedHero()) return;
    PoolingManager* pool = PoolingManager::Instance();
    for (const auto& poi : readySkillPoolingList) pool->ReturnInPooling(poi);
    readySkillPoolingList.clear();
    engine::GameObject* parent = panel[0].GridObject();
    for (size_t i = 0; i < unit->readySkillList.size(); ++i) {
        const auto& skill = unit->readySkillList[i];
        std::shared_ptr<PoolingObjectInfo> poi =
            pool->GetPoolingObject(eGamePrefabType::UI, HeroSkillReadyItem::TEMPLATE_NAME);
        engine::GameObject* go = poi ? poi->go.get() : nullptr;
        auto* icon = go ? go->GetComponent<HeroSkillReadyItem>() : nullptr;
        if (!icon || !skill) continue;
        if (parent) {
            go->SetParent(parent, false);
            engine::SetLayerInChildren(go, parent->layer());  // its list's layer
        }
        go->transform().SetLocalScale({1, 1, 1});
        // Placed by queue index without a grid: the first icon at 0, the third at twice
        // READY_ICON_SPACING.
        go->transform().SetLocalPosition({static_cast<float>(i) * READY_ICON_SPACING, 0, 0});
        icon->Init(*skill);
        readySkillPoolingList.push_back(poi);
    }
    // A skill that joins or leaves the queue changes its button's cover, so the buttons are
    // redrawn here without waiting for BattleUpdate.
    for (const auto& ref : haveSkillList)
        if (HeroSkillItem* item = ref.get()) item->UpdateProgress();
}

void HeroSkillUI::BattleUpdate() {
    for (const auto& ref : haveSkillList)
        if (HeroSkillItem* item = ref.get(); item && item->isHaveSkill) item->UpdateProgress();
}

// Leaves hero and inited as they are, so a later SetHero fills the lists again without adding a
// second size handler.
void HeroSkillUI::ResetUI() {
    HeroSkillItem::ReturnAll(haveSkillList, haveSkillPoolingList);
    PoolingManager* pool = PoolingManager::Instance();
    for (const auto& poi : readySkillPoolingList) pool->ReturnInPooling(poi);
    readySkillPoolingList.clear();
}
