/*
 * Tracks the speech balloons on screen through balloonList. Show gives a unit's existing balloon
 * the new text, or takes a pooled object, attaches it to the HUD and records the pair. The unit
 * overload of DoDestroy and Clear ask balloons to hide, while the balloon overload only drops list
 * entries.
 */
#include "combat/BalloonManager.h"

#include <algorithm>

#include "combat/Balloon.h"
#include "combat/Unit.h"
#include "core/PoolingManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/HudScene.h"

void BalloonManager::Show(const std::string& text, Unit* unit, int /*emoticonType*/, float duration) {
    if (!unit) return;
    for (BalloonInfo& info : balloonList) {
        if (info.unit.get() != unit) continue;
        if (Balloon* b = info.balloon.get()) {
            b->Show(text, duration);
            return;
        }
    }
    // Each step of the lookup may yield null. The balloon is checked before anything is moved or
    // recorded, so a failed lookup leaves balloonList as it was.
    std::shared_ptr<PoolingObjectInfo> poi = PoolingManager::Instance()->GetPoolingObject(eGamePrefabType::UI, Balloon::TEMPLATE_NAME);
    engine::GameObject* go = poi ? poi->go.get() : nullptr;
    Balloon* balloon = go ? go->GetComponent<Balloon>() : nullptr;
    if (!balloon) return;
    go->SetParent(HudScene::UIEffectContainer(), false);
    go->transform().SetLocalPosition({0, 0, 0});
    go->transform().SetLocalScale({1, 1, 1});
    balloon->Init(std::move(poi), text, unit, duration);
    balloonList.push_back({balloon, unit});
}

void BalloonManager::DoDestroy(Balloon* balloon) {
    std::erase_if(balloonList, [balloon](const BalloonInfo& info) { return info.balloon.get() == balloon || !info.balloon; });
}

void BalloonManager::DoDestroy(Unit* unit) {
    // Walks a copy, so the loop stays valid if DoHide leads to entries being erased from
    // balloonList.
    for (const BalloonInfo& info : std::vector<BalloonInfo>(balloonList))
        if (info.unit.get() == unit)
            if (Balloon* b = info.balloon.get()) b->DoHide();
}

void BalloonManager::Clear() {
    const std::vector<BalloonInfo> shown = balloonList;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (Balloon* b = it->balloon.get()) b->DoHide();
    balloonList.clear();
}
