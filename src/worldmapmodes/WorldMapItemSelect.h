#pragma once
// The picker of a conversion row (window WorldMapItemSelect): the bag's S items at +30 or more, without a
// socket jewel, of the kinds the row accepts and not of the id already chosen.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class Item;
class ItemInfo;
class WorldMapItemConvertItem;

class WorldMapItemSelect
    : public engine::Behaviour,
      public iMessageBox,
      public iWindowShow<WorldMapItemConvertItem*, const std::vector<std::shared_ptr<ItemInfo>>&, std::shared_ptr<ItemInfo>> {
public:
    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title, info, selectItemInfo;
    std::vector<std::shared_ptr<ItemInfo>> items;  // the accepted kinds
    engine::Ref<WorldMapItemConvertItem> parent;
    std::shared_ptr<ItemInfo> excludeItem;

    static void RegisterTemplate();  // "Prefabs/MessageBox/WorldMapItemSelect" and its row

    void Show(WorldMapItemConvertItem* parent, const std::vector<std::shared_ptr<ItemInfo>>& items,
              std::shared_ptr<ItemInfo> excludeItem) override;
    void AddItem();
    void ResetView();
    void SetSelect(Item* selectedItem);
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
};
