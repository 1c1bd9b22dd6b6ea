#pragma once
// One normal achievement in the achievement window: its icon, title, progress and reward, and the button
// that claims once ("받기") or everything claimable at once ("모두 받기").
#include <cstdint>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "items/eItemID.h"
#include "items/eItemQuality.h"
#include "player/eAssetType.h"
#include "server/AssetInfoClass.h"

class ArchivementInfo;
class ItemInfo;

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

class ArchivementItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "ArchivementItem";

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> title, count;
    engine::Ref<widgets::Sprite> progress;
    engine::Ref<widgets::Sprite> rewardIcon;
    engine::Ref<widgets::Label> rewardLabel, buttonLabel;
    engine::Ref<widgets::Button> buttonGet;
    ArchivementInfo* archivement = nullptr;  // an entry of the player's achievements
    AssetInfoClass asset;                    // the reward, for the tooltip
    std::shared_ptr<ItemInfo> rewardItem;    // the catalogue item of an item reward

    void Init(ArchivementInfo* archivement);
    void UpdateInfo();
    void OnClick_GetReward();
    void OnClick_RewardInfo();

    // ---- what the ladder rows share
    // The catalogue item at that quality holding `count`; null when the catalogue has none.
    static std::shared_ptr<ItemInfo> MakeRewardItem(eItemID id, eItemQuality quality, int64_t count);
    // An item claim with a full bag shows the full-inventory toast and is refused.
    static bool RefusedForFullInventory(eAssetType reward);
    // Grants `amount` of the reward (the item's units for an item) with the reward toast.
    static void Grant(eAssetType reward, const std::shared_ptr<ItemInfo>& item, int64_t amount);
    static void ShowIcon(widgets::Sprite* sprite, eAssetType reward, const ItemInfo* item);

    static void RegisterTemplate();
};
