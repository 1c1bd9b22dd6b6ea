#pragma once
// One equipment conversion row of the world-map dungeon window: the player's S item at +30 or more given up,
// with jewels, for one of the dungeon's own S items, once per conversion period of the dungeon.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"
#include "worldmapmodes/WorldMapDungeonItemConvertInfo.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets
class ItemInfo;
class WorldMapDungeon;
class WorldMapUnit;

class WorldMapItemConvertItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "WorldMapItemConvertItem";

    engine::Ref<engine::GameObject> selectItem;
    engine::Ref<widgets::Sprite> sourceItemIcon, resultItemIcon;
    engine::Ref<widgets::Label> reinforce, assetAmount, buttonLabel;
    engine::Ref<widgets::Button> buttonConvert;
    engine::Ref<WorldMapDungeon> parent;
    engine::Ref<WorldMapUnit> dungeon;
    WorldMapDungeonItemConvertInfo item;
    std::shared_ptr<ItemInfo> sourceItem, resultItem;

    static void RegisterTemplate();  // "Prefabs/UI/WorldMapItemConvertItem"

    void Init(WorldMapDungeon* parent, WorldMapUnit* dungeon, const WorldMapDungeonItemConvertInfo& item);
    int64_t GetNeedAssetAmount() const;  // 10000 jewels for a weapon, else 5000
    void UpdateEnableButton();
    void SetEmpty();
    void SetSourceItem(std::shared_ptr<ItemInfo> item);
    void OnClick_Select();
    void OnClick_ItemInfo();
    void OnClick_Button();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
};
