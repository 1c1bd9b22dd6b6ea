#pragma once
// One material of a region mine's table in the mine window: its icon, coloured name and share; a tap shows
// its tooltip. The template is named "IceKindomMiningItem", so spelled.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/AssetInfoClass.h"
#include "worldmap/MiningItemInfo.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets
class ItemInfo;

class IceKindomMiningItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "IceKindomMiningItem";

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> title, probability;
    AssetInfoClass asset;
    std::shared_ptr<ItemInfo> item;

    static void RegisterTemplate();  // "Prefabs/UI/IceKindomMiningItem"
    void Init(const MiningItemInfo& itemInfo);
    void OnClick_Info();
};
