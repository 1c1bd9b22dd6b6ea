/*
 * Decides which combat numbers appear and keeps the live ones in a list ordered from oldest to
 * newest, from which both the stack height and the drawing depth of normal numbers are counted.
 * Show filters a request, takes an object from the pool, lists it and starts it; BattleUpdate then
 * positions every number once per step. A number leaves through its own DoDestroy, which calls
 * back Remove(CombatText*). The group removals work by calling DoDestroy on the matches, so the
 * list changes under them.
 */
#include "combat/CombatTextManager.h"

#include "combat/CombatText.h"
#include "combat/Unit.h"
#include "core/GameOption.h"
#include "core/PoolingManager.h"
#include "engine/GameObject.h"
#include "engine/ScratchList.h"
#include "engine/Transform.h"
#include "ui/HudScene.h"
#include "ui/SystemUtil.h"

CombatTextManager::CombatTextManager()
    : normalCurve({{0, 0.4f, 0, 0}, {0.5f, 1.25f, 0, 0}, {1, 1, 0, 0}}),
      criticalCurve({{0, 0.3f, 0, 0}, {0.4f, 1.3f, 0, 0}, {1, 1, 0, 0}}),
      positionCurve(engine::AnimationCurve::Linear(0, 1, 1, 2)),
      disappearCurve(engine::AnimationCurve::Linear(0, 1, 1, 0)) {}

bool CombatTextManager::PassesShowRules(eDamageType damageType, const Unit& target, int64_t amount) {
    // Applies to evades as well: the caller must pass a positive amount even though an evade does
    // not print it.
    if (amount <= 0) return false;
    if (GameOption::GetOptionValue(eOptionType::ShowCombatText) == 0) return false;
    if (SystemUtil::IsPowerSavingMode()) return false;
    const bool heal = damageType == eDamageType::Heal;  // evades count as damage
    // Damage is judged by who receives it and heals the other way round: with 1, damage on an
    // enemy and a heal on an ally show. The tests are negated, so a unit that is neither ally nor
    // enemy passes in both modes.
    switch (GameOption::GetOptionValue(eOptionType::CombatShowText)) {
        case 1: return heal ? !target.IsEnemy() : !target.IsAlly();  // my attacks only
        case 2: return heal ? !target.IsAlly() : !target.IsEnemy();  // enemy attacks only
        default: return true;
    }
}

void CombatTextManager::Show(eCombatTextType combatTextType, eDamageType damageType, Unit* target, int64_t amount) {
    if (!target || !PassesShowRules(damageType, *target, amount)) return;
    // Advances for each request that passes the rules, not just for criticals: 998, 999, then 0
    // again.
    currentDepth = currentDepth >= MAX_DEPTH ? 0 : currentDepth + 1;
    // A target carries one critical number at a time; the old one ends before the new one is
    // fetched.
    if (combatTextType == eCombatTextType::CriticalDamage) Remove(target, eCombatTextType::CriticalDamage);
    std::shared_ptr<PoolingObjectInfo> poi = PoolingManager::Instance()->GetPoolingObject(eGamePrefabType::UI, CombatText::TEMPLATE_NAME);
    engine::GameObject* go = poi ? poi->go.get() : nullptr;
    CombatText* number = go ? go->GetComponent<CombatText>() : nullptr;
    if (!number) return;
    go->SetParent(HudScene::UIEffectContainer(), false);
    go->transform().SetLocalPosition({0, 0, 0});
    go->transform().SetLocalScale({1, 1, 1});
    go->SetActive(false);
    // Listed before Show, because Show asks for the number's offset and its effect for the count,
    // and both expect to find it in the list.
    list.emplace_back(number);
    number->poi = std::move(poi);
    number->Show(combatTextType, damageType, target, amount);
}

void CombatTextManager::BattleUpdate() {
    if (list.empty()) return;
    // Stepping a number moves no camera and changes no screen: the pass reads them once for all numbers.
    const ExtensionMethods::UIPosScene scene = ExtensionMethods::ReadUIPosScene();
    // The walk goes over a copy: a number may end others while it runs.
    engine::ScratchList<engine::Ref<CombatText>> alive;
    alive->assign(list.begin(), list.end());
    for (const engine::Ref<CombatText>& ref : *alive)
        if (CombatText* t = ref.get()) t->BattleUpdate(GetOffset(t), scene);
}

template <typename Pred>
void CombatTextManager::DestroyNewestFirst(Pred pred) {
    // Walks a copy, since DoDestroy erases from the list and would invalidate iterators into it.
    const std::vector<engine::Ref<CombatText>> alive = list;
    for (auto it = alive.rbegin(); it != alive.rend(); ++it)
        if (CombatText* t = it->get(); t && pred(*t)) t->DoDestroy();
    std::erase_if(list, [](const engine::Ref<CombatText>& ref) { return !ref; });
}

void CombatTextManager::Remove(Unit* unit, eCombatTextType combatTextType) {
    DestroyNewestFirst([unit, combatTextType](const CombatText& t) {
        return t.GetTarget() == unit && t.GetCombatTextType() == combatTextType;
    });
}

void CombatTextManager::Remove(Unit* unit) {
    // Compares the target itself, not the hash code, so numbers whose target is already gone do
    // not match an existing unit and run out by themselves.
    DestroyNewestFirst([unit](const CombatText& t) { return t.GetTarget() == unit; });
}

// Only forgets the number; ending it and returning its object is the work of
// CombatText::DoDestroy, which calls this.
void CombatTextManager::Remove(CombatText* text) {
    std::erase_if(list, [text](const engine::Ref<CombatText>& ref) { return ref.get() == text; });
}

void CombatTextManager::DestroyAll() {
    DestroyNewestFirst([](const CombatText&) { return true; });
    list.clear();
}

// Counts the same target's numbers from the newest back to this one, itself included. In the order
// A1, B1, A2 the result is 1 for A2, 1 for B1 and 2 for A1. Capped at 10, so the oldest numbers of
// a long stack share one height.
int CombatTextManager::GetOffset(const CombatText* combatText) const {
    int n = 0;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const CombatText* t = it->get();
        if (!t) continue;
        if (t->GetTargetHashCode() == combatText->GetTargetHashCode()) ++n;
        if (t == combatText) break;
    }
    return std::min(n, MAX_STACK);
}

int CombatTextManager::GetCount(const CombatText* combatText) const {
    int n = 0;
    for (const engine::Ref<CombatText>& ref : list)
        if (const CombatText* t = ref.get(); t && t->GetTargetHashCode() == combatText->GetTargetHashCode()) ++n;
    return n;
}
