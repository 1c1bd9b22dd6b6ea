#pragma once
// The promotion progress window (window ItemPromotionProgress): a one-second bar, then the item becomes its
// next item in place (promotion and synthesis both end here). It has no cancel, and the back key does not
// close it while the bar fills: what was paid is already taken and the change comes at the end.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "ui/iWindowShow.h"

class Item;
class ItemInfo;

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class ItemPromotionProgress : public engine::Behaviour, public iWindowShow<std::shared_ptr<ItemInfo>> {
public:
    static constexpr float ANI_TIME = 1.0f;

    std::shared_ptr<ItemInfo> item;
    engine::Ref<widgets::Sprite> progress;
    engine::Ref<engine::GameObject> result, button;
    engine::Ref<widgets::Label> buttonLabel;
    engine::Ref<Item> currentItem, nextItem;
    bool filling = false;  // the bar runs and the item is not changed yet

    void Show(std::shared_ptr<ItemInfo> item) override;

    // What a promotion or a synthesis makes of the item: a rune's next rune, else a copy at +0 one quality up.
    static std::shared_ptr<ItemInfo> GetNextItem(const ItemInfo& item);
    // True while a bar fills; the window stack's back-key close leaves the window open then.
    static bool IsFilling();
    static void RegisterTemplate();  // "Prefabs/MessageBox/ItemPromotionProgress"

private:
    static inline engine::Ref<ItemPromotionProgress> live_;
    engine::Routine coUpdateProgress();
};
