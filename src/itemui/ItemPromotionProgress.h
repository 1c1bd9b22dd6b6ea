#pragma once
// The promotion progress window (window ItemPromotionProgress): a one-second bar, then the item becomes its
// next item in place (promotion and synthesis both end here). It has no cancel, and the back key does not
// close it while the bar fills: what was paid is already taken and the change comes at the end.
#include <memory>

#include "engine/GameObject.h"
#include "itemui/PromotionProgress.h"
#include "ui/iWindowShow.h"

class Item;
class ItemInfo;

class ItemPromotionProgress : public PromotionProgress, public iWindowShow<std::shared_ptr<ItemInfo>> {
public:
    static constexpr float ANI_TIME = 1.0f;

    ItemPromotionProgress() : PromotionProgress(ANI_TIME) {}

    std::shared_ptr<ItemInfo> item;
    engine::Ref<Item> currentItem, nextItem;

    void Show(std::shared_ptr<ItemInfo> item) override;

    // What a promotion or a synthesis makes of the item: a rune's next rune, else a copy at +0 one quality up.
    static std::shared_ptr<ItemInfo> GetNextItem(const ItemInfo& item);
    static void RegisterTemplate();  // "Prefabs/MessageBox/ItemPromotionProgress"

protected:
    void OnFilled() override;  // the item becomes its next item and the game saves
};
