/*
 * Draws an item record or a currency into one square widget and decides what a tap on it does.
 * SetItem stores the record and the drawing flags and leaves the picture to UpdateInfo, which can
 * be called again whenever the record has changed. SetEmpty takes the same path with no record and
 * then tells the subscribers. The parts are held as references and tested at each use, so a widget
 * with parts missing still works with the rest. Taps arrive through the buttons made in the
 * template and depend on assetType, the record, the two mode flags and the windows open at that
 * moment.
 */
#include "itemui/Item.h"

#include <algorithm>

#include "core/AssetVocabulary.h"
#include "core/DragScrollView.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UnitVocabulary.h"
#include "engine/Templates.h"
#include "itemui/CubeItemSelect.h"
#include "itemui/InventoryUI.h"
#include "itemui/SocketItemSelect.h"
#include "itemui/StorageUI.h"
#include "itemui/SynthesisItemSelect.h"
#include "items/ItemInfo.h"
#include "ui/HudScene.h"
#include "ui/MessageBoxManager.h"
#include "ui/ToolTip.h"
#include "ui/UITemplate.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"
#include "worldmap/WorldMap.h"
#include "worldmapmodes/SelectPotionUI.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& ref, bool active) {
    if (engine::GameObject* go = ref.get()) go->SetActive(active);
}

// Switches the whole object that carries the widget, children included, not just the component.
// For a Ref to a GameObject both overloads fit and the plain function above wins, since C++
// prefers a non-template on an equal match.
template <class W>
void SetActive(const engine::Ref<W>& ref, bool active) {
    if (W* w = ref.get()) w->gameObject()->SetActive(active);
}

void SetText(const engine::Ref<widgets::Label>& ref, const std::string& text) {
    if (widgets::Label* l = ref.get()) l->SetText(text);
}


widgets::Sprite* MakeSprite(engine::GameObject* parent, const char* name) {
    return engine::GameObject::Create(name, parent)->AddComponent<widgets::Sprite>();
}

}  // namespace

// ---- template

void Item::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // Create calls this for each widget, so a template that is already registered must end the
    // work here.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(TEMPLATE_NAME, parent);
        go->AddComponent<widgets::TouchBox>();
        auto* w = go->AddComponent<Item>();
        // The button handlers hold this reference instead of the raw pointer and test it on each
        // tap, so a tap that comes after the widget is gone does nothing.
        engine::Ref<Item> self(w);
        go->AddComponent<widgets::Button>()->onClick.push_back([self] {
            if (Item* i = self.get()) i->OnClick_Item();
        });
        w->dragScrollView = go->AddComponent<DragScrollView>();
        w->slotFrame1 = engine::GameObject::Create("SlotFrame1", go);
        w->slotFrame2 = engine::GameObject::Create("SlotFrame2", go);
        engine::GameObject* slot = engine::GameObject::Create("Slot", go);
        w->slot = slot;
        w->quality = MakeSprite(slot, "Quality");
        w->icon = MakeSprite(slot, "Icon");
        w->lockItem = MakeSprite(slot, "Lock");
        w->reinforce = WindowAssets::MakeLabel(slot, "Reinforce");
        engine::GameObject* countBox = engine::GameObject::Create("CountContainer", slot);
        w->countContainer = countBox;
        w->count = WindowAssets::MakeLabel(countBox, "Count");
        engine::GameObject* socket = engine::GameObject::Create("SocketContainer", slot);
        w->socketContainer = socket;
        engine::GameObject* jewel = engine::GameObject::Create("SocketItemContainer", socket);
        w->socketItemContainer = jewel;
        w->socketIcon = MakeSprite(jewel, "SocketIcon");
        w->socketReinforce = WindowAssets::MakeLabel(jewel, "SocketReinforce");
        w->removeIcon = WindowAssets::MakeButton(go, "RemoveIcon", [self] {
                            if (Item* i = self.get()) i->OnClick_Empty();
                        })->gameObject();
        widgets::Button* selectButton = WindowAssets::MakeButton(go, "SelectContainer", [self] {
            if (Item* i = self.get()) i->OnClick_Select();
        });
        w->selectContainer = selectButton->gameObject();
        w->select = WindowAssets::MakeLabel(selectButton->gameObject(), "Select");
        // An 88 x 88 square: the remove mark in its top-right corner and the picker's choose button along its
        // bottom, both clear of its middle.
        namespace L = widgets::Layout;
        go->GetComponent<widgets::TouchBox>()->size = {88, 88, 0};
        // The faces are found by the object names given above, so renaming a part there means
        // renaming it here too.
        for (const char* face : {"Quality", "Icon", "Lock"}) L::Size(slot->FindChild(face), {80, 80});
        // Counted from the middle, the square reaches 44 each way. The mark covers 30 - 14 = 16 to
        // 30 + 14 = 44 on both axes, flush with the corner; the choose button covers -42 to -18 in
        // height.
        L::Place(w->removeIcon.get(), {30, 30}, {28, 28});
        L::Place(selectButton->gameObject(), {0, -30}, {80, 24});
        return go;
    });
}

// Null means that the template gave no object. An object without an Item gets a bare one, whose
// parts are all missing and therefore skipped when drawing.
Item* Item::Create(engine::GameObject* parent) {
    RegisterTemplate();
    engine::GameObject* go = UITemplate::Instantiate(TEMPLATE_NAME, parent);
    if (!go) return nullptr;
    Item* w = go->GetComponent<Item>();
    return w ? w : go->AddComponent<Item>();
}

// ---- drawing

void Item::ShowFrame(bool first) {
    SetActive(slotFrame1, false);
    SetActive(slotFrame2, false);
    SetActive(first ? slotFrame1 : slotFrame2, true);
}

// Shows the record, or an empty square for null. It does not touch assetType, setOnClickSelect or
// the icon's tint, so a reused widget keeps those from its earlier use.
void Item::SetItem(std::shared_ptr<ItemInfo> record, bool detailInfo, bool showItemLock, bool originalSlotFrame,
                   bool showRemoveIcon, bool qualityFrame) {
    itemInfo = std::move(record);
    showQualityFrame = qualityFrame;
    if (itemInfo) itemInfo->SetBasicInfo();
    // The choose button follows the potion picker as it is now. Opening or closing the picker
    // later does not change it until the next SetItem.
    if (SelectPotionUI::IsShow()) {
        SetText(select, Locale::Text("선택"));
        SetActive(selectContainer, true);
    } else {
        SetActive(selectContainer, false);
    }
    SetActive(removeIcon, showRemoveIcon);
    showOriginalSlotFrame = originalSlotFrame;
    ShowFrame(originalSlotFrame);
    if (!itemInfo) {
        // Only the slot's content is hidden; the frame stays visible. The detail flag keeps its
        // old value here, but a tap does not get as far as reading it without a record.
        SetActive(slot, false);
        return;
    }
    itemInfo->SetData();
    SetActive(countContainer, !itemInfo->IsEquipmentItem());
    SetActive(slot, true);
    SetActive(lockItem, showItemLock);
    showDetailInfo = detailInfo;
    UpdateInfo();
}

// Without a record this returns at once and leaves the parts as they were; hiding them is the work
// of SetItem.
void Item::UpdateInfo() {
    ItemInfo* record = itemInfo.get();
    if (!record) return;
    const bool hasSocket = record->HasSocket();
    // The jewel is asked for only when there is a socket, so the jewel's sprite and level are read
    // only when both exist.
    const bool hasJewel = hasSocket && record->HasSocketItem();
    SetActive(socketContainer, hasSocket);
    SetActive(socketItemContainer, hasJewel);
    if (hasJewel) {
        if (widgets::Sprite* s = socketIcon.get()) s->SetSpriteName(record->GetSocketItemSprite());
        SetText(socketReinforce, LevelText(record->GetSocketItemReinforceLevel()));
    }
    if (widgets::Sprite* s = icon.get()) {
        s->atlas = HudScene::GetAtlas(record->GetAtlas());
        s->SetSpriteName(record->GetSprite());
    }
    SetActive(lockItem, record->itemLock);
    if (widgets::Sprite* s = lockItem.get()) s->SetSpriteName(record->itemLock ? "icon_rock_on2" : "icon_rock_off2");
    SetText(reinforce, LevelText(record->reinforceLevel));
    // With the quality frame switched off the sprite is not hidden: it shows the frame of quality
    // C, whatever the record's quality is.
    if (widgets::Sprite* s = quality.get())
        s->SetSpriteName(Util::GetItemQualityFrame(showQualityFrame ? record->itemQuality : eItemQuality::C));
    SetActive(countContainer, !record->IsEquipmentItem());
    if (record->canStack) SetText(count, std::to_string(record->count));
}

// Turns the widget into a currency display, and from then on a tap gives the currency's tooltip.
// To show records in it again, assetType has to be put back to Item, because SetItem does not do
// so.
void Item::SetAsset(eAssetType asset) {
    assetType = asset;
    SetActive(reinforce, false);
    SetActive(countContainer, false);
    if (widgets::Sprite* s = icon.get()) {
        s->atlas = HudScene::GetAtlas(Util::GetAssetAtlas(asset));
        s->SetSpriteName(Util::GetAssetSprite(asset));
    }
}

// SetItem is given true for the frame and stores it, so the wanted frame and its flag must be set
// after that call. The handlers run last and find the widget already empty with its final frame.
void Item::SetEmpty(bool originalSlotFrame) {
    SetItem(nullptr, false, false, true, false, false);
    ShowFrame(originalSlotFrame);
    showOriginalSlotFrame = originalSlotFrame;
    // A copy: a handler may unsubscribe itself.
    const auto handlers = itemUpdateEvent;
    // Changes to the subscriptions made by a handler count from the next round: if the first
    // handler unsubscribes a second owner, that owner's handler is still called this time.
    for (const auto& [owner, handler] : handlers)
        if (handler) handler(this);
}

// Kept apart from SetItem so that a window can show a record without taking it over from its bag
// widget. A record points at one widget, and the last call wins.
void Item::SetItemSlot() {
    if (itemInfo) itemInfo->itemSlot = this;
}

void Item::SetDragScrollView(widgets::ScrollView* scrollView) {
    if (DragScrollView* d = dragScrollView.get()) d->scrollView = scrollView;
}

// Writes the label only; the record's count stays as it is. The next UpdateInfo of a stackable
// record puts the record's own count back, so call this after SetItem.
void Item::SetItemCount(int value) { SetText(count, std::to_string(value)); }

// Lasts until the next SetItem or UpdateInfo, which show the box again for a record that is not
// equipment.
void Item::HideCountFrame() { SetActive(countContainer, false); }

void Item::SetEnable(bool enable) {
    if (widgets::Sprite* s = icon.get())
        s->SetColor(enable ? engine::Color::white() : Util::ToColor(75, 75, 75));
}

// ---- taps

void Item::OnClick_Item() {
    // Currencies come first because they carry no record and would otherwise end at the test for
    // an empty widget.
    if (assetType != eAssetType::Item) {
        if (widgets::Sprite* s = icon.get())
            ToolTip::Show(s->gameObject(), Util::GetAssetString(assetType), ePosDirection::Auto, false);
        return;
    }
    if (!itemInfo) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager* stack = MessageBoxManager::Instance();
    // While one of these three pickers is open, a widget in select mode matches neither branch
    // below, the second of which demands that select mode is off, and so ends at the tooltip.
    const bool pickerOpen = SelectPotionUI::IsShow() || SocketItemSelect::IsShow() || CubeItemSelect::IsShow();
    if (setOnClickSelect && !pickerOpen) {
        // The equipment overview uses select mode to open the upgrade information. Elsewhere the
        // widget goes to the synthesis picker, and without a current one the tap has no effect.
        if (stack->IsShowMessageBox(eMessageBoxType::AllEquipment))
            stack->Show(this, eMessageBoxType::ItemUpgradeInfo, itemInfo);
        else
            if (SynthesisItemSelect* picker = SynthesisItemSelect::Current()) picker->SetSelect(this);
        return;
    }
    if (!setOnClickSelect && showDetailInfo) {
        // The storage shows the details while the world map is open, the bag otherwise. When a
        // window stands in the way the tap ends here without a tooltip.
        if (WorldMap::IsShow()) {
            if (!stack->IsActiveMessageBox()) StorageUI::Instance()->ShowItemInfo(itemInfo);
        } else if (!stack->IsShowMessageBox(eMessageBoxType::SocketItemSelect) &&
                   !stack->IsShowMessageBox(eMessageBoxType::CubeItemSelect)) {
            InventoryUI::Instance()->ShowItemInfo(itemInfo);
        }
        return;
    }
    ToolTip::Show(itemInfo, icon ? icon->gameObject() : gameObject(), ePosDirection::Auto);
}

// The test for a record keeps a tap on an empty widget from notifying the subscribers again, since
// SetEmpty itself calls them every time.
void Item::OnClick_Empty() {
    if (!itemInfo) return;
    SoundManager::PlayButtonClick();
    SetEmpty(showOriginalSlotFrame);
}

void Item::OnClick_Select() {
    SoundManager::PlayButtonClick();
    // Asked again on the tap, because the button's visibility dates from the last SetItem and the
    // picker may have closed since.
    if (SelectPotionUI::IsShow()) SelectPotionUI::SetSelect(this);
}

// ---- update event

void Item::Subscribe(const void* owner, ItemUpdateEventHandler handler) {
    // Removing the old entry first keeps one handler per owner. It also moves an owner that
    // subscribes again to the end of the calling order.
    Unsubscribe(owner);
    itemUpdateEvent.emplace_back(owner, std::move(handler));
}

// The owner is only compared by address. An owner that its handler refers to must unsubscribe
// before it goes away; one without a subscription changes nothing.
void Item::Unsubscribe(const void* owner) {
    std::erase_if(itemUpdateEvent, [owner](const auto& e) { return e.first == owner; });
}

std::string Item::LevelText(int level) { return level == 0 ? std::string() : Format::Str("+{0}", level); }
