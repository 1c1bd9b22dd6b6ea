#pragma once
// The exchange of a world-map dungeon's equipment conversion (window WorldMapItemConvertProgress): a
// two-second bar, then the chosen item leaves the bag, the dungeon's item arrives, the dungeon's next
// conversion is booked and the game saves, all at once, so no save holds one without the others. The
// jewels were paid when it opened; the back key does not close it while the bar runs.
#include <memory>

#include "itemui/PromotionProgress.h"
#include "ui/iWindowShow.h"

class Item;
class ItemInfo;
class WorldMapDungeonInfo;

class WorldMapItemConvertProgress : public PromotionProgress,
                                    public iWindowShow<std::shared_ptr<ItemInfo>, std::shared_ptr<ItemInfo>> {
public:
    static constexpr float ANI_TIME = 2.0f;

    WorldMapItemConvertProgress() : PromotionProgress(ANI_TIME) {}

    std::shared_ptr<ItemInfo> sourceItem, resultItem;
    std::shared_ptr<WorldMapDungeonInfo> dungeonInfo;  // the dungeon whose next conversion the exchange books
    engine::Ref<Item> currentItem, nextItem;

    void Show(std::shared_ptr<ItemInfo> sourceItem, std::shared_ptr<ItemInfo> resultItem) override;
    static void RegisterTemplate();  // "Prefabs/MessageBox/WorldMapItemConvertProgress"

protected:
    void OnFilled() override;
};
