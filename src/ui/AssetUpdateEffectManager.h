#pragma once
// Pops the floating change effects: at an asset bar cell for currencies and bag items, or at a spot of the
// world map inside a container of its own. The effects are pooled; they are skipped before the game has
// started, in the raid, in power saving, below the highest frame-rate setting, and at the low (currency
// form) or middle (item form) graphics setting.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "player/eAssetType.h"

class ItemInfo;

class AssetUpdateEffect;

class AssetUpdateEffectManager : public SingletonMono_Destroyable<AssetUpdateEffectManager> {
public:
    std::vector<engine::Ref<AssetUpdateEffect>> effectList;  // the running effects

    // Callers reach the one manager through these.
    static void Show(engine::Vector3 pivotPos, eAssetType assetType, int64_t amount, float delayToShow,
                     engine::GameObject* container);
    static void Show(engine::Vector3 pivotPos, const ItemInfo& item, int64_t amount, float delayToShow,
                     engine::GameObject* container);
    void DoDestroy(AssetUpdateEffect* effect);
    // Ends every running effect at once and hands it back to the pool.
    void Clear();

private:
    AssetUpdateEffect* Take(engine::GameObject* container);
};
