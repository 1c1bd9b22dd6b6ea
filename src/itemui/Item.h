#pragma once
// The item slot widget: the one square that shows an item record (or a currency) in the bag and storage
// grids, the rune slots, the item lists of the windows and the reward rows. It does not own its record;
// the record points back at the widget that shows it (ItemInfo::itemSlot), so that a record leaving the
// bag empties its widget. A tap does what the owner's mode says: the detail popup, the open picker, the
// upgrade information or a tooltip.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "player/eAssetType.h"
#include "ui/iMessageBox.h"

class DragScrollView;
class ItemInfo;

namespace widgets {
class Label;
class ScrollView;
class Sprite;
}  // namespace widgets

class Item;
using ItemUpdateEventHandler = std::function<void(Item*)>;

class Item : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "Item";  // "Prefabs/UI/Item"

    // ---- template parts (a missing part is skipped)
    engine::Ref<engine::GameObject> slot;  // icon and marks; hidden while empty
    engine::Ref<engine::GameObject> slotFrame1, slotFrame2;
    engine::Ref<widgets::Sprite> icon, lockItem, quality;
    engine::Ref<widgets::Label> reinforce;
    engine::Ref<engine::GameObject> countContainer;
    engine::Ref<widgets::Label> count;
    engine::Ref<DragScrollView> dragScrollView;
    engine::Ref<engine::GameObject> removeIcon;
    engine::Ref<engine::GameObject> selectContainer;
    engine::Ref<widgets::Label> select;
    engine::Ref<engine::GameObject> socketContainer, socketItemContainer;
    engine::Ref<widgets::Sprite> socketIcon;
    engine::Ref<widgets::Label> socketReinforce;

    // ---- state
    std::shared_ptr<ItemInfo> itemInfo;  // the record shown; none while empty
    bool showDetailInfo = false;         // a tap opens the detail popup
    bool showOriginalSlotFrame = false;  // slotFrame1 (true) or slotFrame2
    bool setOnClickSelect = false;       // a tap hands the widget to the open picker
    eAssetType assetType = eAssetType::Item;
    bool showQualityFrame = false;

    void SetItem(std::shared_ptr<ItemInfo> itemInfo, bool showDetailInfo, bool showItemLock, bool showOriginalSlotFrame,
                 bool showRemoveIcon, bool showQualityFrame);
    // Clears the widget, then tells the subscribers.
    void SetEmpty(bool originalSlotFrame);
    void UpdateInfo();  // redraws from the record
    void SetAsset(eAssetType assetType);
    void SetItemSlot();  // the record points back at this widget
    void SetDragScrollView(widgets::ScrollView* scrollView);
    void SetOnClickSelect(bool enable) { setOnClickSelect = enable; }
    void SetItemCount(int value);
    void HideCountFrame();
    void SetEnable(bool enable);  // the icon's tint only; taps still work
    bool IsEmpty() const { return !itemInfo; }
    bool IsSelected() const { return static_cast<bool>(itemInfo); }
    const std::shared_ptr<ItemInfo>& GetItem() const { return itemInfo; }

    void OnClick_Item();
    void OnClick_Empty();
    void OnClick_Select();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    // One subscription per owner; the same owner subscribing again replaces its handler.
    void Subscribe(const void* owner, ItemUpdateEventHandler handler);
    void Unsubscribe(const void* owner);
    size_t SubscriberCount() const { return itemUpdateEvent.size(); }

    // The template "Prefabs/UI/Item" with every part; registered once.
    static void RegisterTemplate();
    // A new widget from the template under `parent` (scale 1, position 0); null when it cannot be made.
    static Item* Create(engine::GameObject* parent);
    static std::string LevelText(int level);  // "+N" for a reinforce level above 0, "" for 0

private:
    std::vector<std::pair<const void*, ItemUpdateEventHandler>> itemUpdateEvent;
    void ShowFrame(bool first);
};
