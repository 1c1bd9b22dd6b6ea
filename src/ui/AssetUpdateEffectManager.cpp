/*
 * Decides whether a change effect may play, takes one from the pool, places it in the scene and
 * tracks it while it runs. Both Show overloads test the settings first, then use Take and start
 * the effect, which joins effectList. An effect that finishes removes itself through DoDestroy and
 * returns its own pool entry; Clear does both for those still running, including any still waiting
 * out their delay.
 */
#include "ui/AssetUpdateEffectManager.h"

#include "items/ItemInfo.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "core/GameOption.h"
#include "core/PoolingManager.h"
#include "core/UtilScene.h"
#include "core/eLayerType.h"
#include "ui/AssetUpdateEffect.h"
#include "ui/HudScene.h"
#include "ui/SystemUtil.h"
#include "ui/TopAssetUI.h"

namespace {

// Every floating effect needs the game started, no raid, no power saving and the highest frame rate.
bool EffectsAllowed() {
    // inited is tested first, so the game manager's instance is not asked for before the game has
    // started.
    if (!GameManager::inited || GameManager::Instance()->currentGameType == eGameType::Raid) return false;
    if (SystemUtil::IsPowerSavingMode()) return false;
    return GameOption::GetOptionValue(eOptionType::GameFPS) >= 2;
}

}  // namespace

// The template is registered before the pool is asked for it by name. Returns null when the pool
// gives no object or the object lacks the component.
AssetUpdateEffect* AssetUpdateEffectManager::Take(engine::GameObject* container) {
    AssetUpdateEffect::RegisterTemplate();
    std::shared_ptr<PoolingObjectInfo> poi =
        PoolingManager::Instance()->GetPoolingObject(eGamePrefabType::UI, AssetUpdateEffect::TEMPLATE_NAME);
    engine::GameObject* go = poi ? poi->go.get() : nullptr;
    AssetUpdateEffect* effect = go ? go->GetComponent<AssetUpdateEffect>() : nullptr;
    if (!effect) return nullptr;
    if (container) {
        go->SetParent(container, false);
        Util::SetLayer(&go->transform(), eLayerType::WorldMapUI, false);
    } else {
        go->SetParent(HudScene::UIEffectContainer(), false);
    }
    // A reused object still has the position its last drift ended at.
    go->transform().SetLocalPosition({0, 0, 0});
    go->transform().SetLocalScale({1, 1, 1});
    effect->poi = poi;
    return effect;
}

void AssetUpdateEffectManager::Show(engine::Vector3 pivotPos, eAssetType assetType, int64_t amount, float delayToShow,
                                    engine::GameObject* container) {
    if (!EffectsAllowed() || GameOption::GetOptionValue(eOptionType::GameGraphics) == 0) return;
    AssetUpdateEffectManager* self = Instance();
    AssetUpdateEffect* effect = self->Take(container);
    if (!effect) return;
    const eLayerType layer = TopAssetUI::IsShow() ? eLayerType::MessageBox : eLayerType::UI;
    Util::SetLayer(&self->gameObject()->transform(), layer, false);
    // Inside a container the effect keeps the world map layer that Take gave it.
    if (!container) Util::SetLayer(&effect->gameObject()->transform(), layer, false);
    effect->Show(effect->poi, pivotPos, assetType, amount, delayToShow);
    // The routine waits at least one frame before it calls DoDestroy, so the entry is in the list
    // by then.
    self->effectList.emplace_back(effect);
}

void AssetUpdateEffectManager::Show(engine::Vector3 pivotPos, const ItemInfo& item, int64_t amount, float delayToShow,
                                    engine::GameObject* container) {
    if (!EffectsAllowed() || GameOption::GetOptionValue(eOptionType::GameGraphics) == 1) return;
    AssetUpdateEffectManager* self = Instance();
    AssetUpdateEffect* effect = self->Take(container);
    if (!effect) return;
    // The effect gets an item object of its own, since the routine may read it after the caller's
    // reference has ended.
    effect->Show(effect->poi, pivotPos, item.ShallowCopy(false), amount, delayToShow);
    self->effectList.emplace_back(effect);
}

void AssetUpdateEffectManager::DoDestroy(AssetUpdateEffect* effect) {
    auto it = std::find_if(effectList.begin(), effectList.end(), [effect](const auto& ref) { return ref.get() == effect; });
    if (it != effectList.end()) effectList.erase(it);
}

// Each routine is stopped before its entry is returned, so it cannot go on to return the entry a
// second time. Refs whose effect no longer exists are skipped.
void AssetUpdateEffectManager::Clear() {
    std::vector<engine::Ref<AssetUpdateEffect>> running;
    running.swap(effectList);
    for (const auto& ref : running) {
        AssetUpdateEffect* effect = ref.get();
        if (!effect) continue;
        effect->DoStop();
        std::shared_ptr<PoolingObjectInfo> poi = std::move(effect->poi);
        effect->gameObject()->SetActive(false);
        if (poi) PoolingManager::Instance()->ReturnInPooling(poi);
    }
}
