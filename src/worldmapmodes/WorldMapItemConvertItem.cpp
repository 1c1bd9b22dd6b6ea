/*
 * Lets the player trade a chosen item and jewels for the item the row offers. Init fills the row
 * from its record; a touch on the source opens the selection window, which hands its choice back
 * through SetSourceItem; the convert button takes the jewels and opens the progress window, whose
 * result arrives in OnResult and empties the slot. The row turns on sourceItem: the methods that
 * change it also call UpdateEnableButton, so the convert button follows it.
 */
#include "worldmapmodes/WorldMapItemConvertItem.h"

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "player/DataManager.h"
#include "ui/HudScene.h"
#include "ui/MessageBoxManager.h"
#include "ui/ToolTip.h"
#include "worldmapmodes/WorldMapDungeon.h"
#include "worldmapmodes/WorldMapItemConvertProgress.h"
#include "worldmapmodes/WorldMapUnit.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

namespace {

constexpr int64_t WEAPON_PRICE = 10000;
constexpr int64_t OTHER_PRICE = 5000;

void SetIcon(widgets::Sprite* s, const ItemInfo& item) {
    if (!s) return;
    s->atlas = HudScene::GetAtlas(item.GetAtlas());
    s->SetSpriteName(item.GetSprite());
}

// A catalogue copy of the row's item in its quality, filled.
ItemInfo::Ptr CatalogueCopy(const AssetInfoClass& asset) {
    ItemInfo::Ptr item = ItemData::Instance()->GetItem(asset.itemID, asset.itemQuility);
    if (item) item->SetData();
    return item;
}

}  // namespace

void WorldMapItemConvertItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // Later calls stop here, so the factory is registered once however many windows ask for it.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<WorldMapItemConvertItem>();
        engine::Ref<WorldMapItemConvertItem> self(row);
        // Wraps a method of the row as a button handler. The handler holds a weak handle, so a
        // touch that comes after the row was destroyed finds it empty and does nothing.
        auto tap = [self](void (WorldMapItemConvertItem::*fn)()) {
            return [self, fn] {
                if (WorldMapItemConvertItem* r = self.get()) (r->*fn)();
            };
        };
        widgets::Button* source = P::Button(go, "Source", tap(&WorldMapItemConvertItem::OnClick_Select));
        row->selectItem = P::Object(source->gameObject(), "SelectItem");
        row->sourceItemIcon = P::Sprite(source->gameObject(), "Icon");
        row->reinforce = P::Label(source->gameObject(), "Reinforce");
        widgets::Button* result = P::Button(go, "Result", tap(&WorldMapItemConvertItem::OnClick_ItemInfo));
        row->resultItemIcon = P::Sprite(result->gameObject(), "Icon");
        row->assetAmount = P::Label(go, "AssetAmount");
        widgets::Button* convert = P::Button(go, "Convert", tap(&WorldMapItemConvertItem::OnClick_Button));
        row->buttonConvert = convert;
        row->buttonLabel = P::Label(convert->gameObject(), "Label");
        // The item given and the item made from the left, the price, the convert button at the right end.
        widgets::Layout::Place(source->gameObject(), {-250, 0}, {90, 90});
        widgets::Layout::Place(result->gameObject(), {-130, 0}, {90, 90});
        widgets::Layout::Place(row->assetAmount->gameObject(), {30, 0});
        widgets::Layout::Place(convert->gameObject(), {220, 0}, {160, 64});
        return go;
    });
}

void WorldMapItemConvertItem::Init(WorldMapDungeon* window, WorldMapUnit* unit, const WorldMapDungeonItemConvertInfo& row) {
    parent = window;
    dungeon = unit;
    item = row;
    sourceItem.reset();
    P::SetText(buttonLabel, Locale::Text("장비 아이템 변환"));
    // Has to come before the price is written, since GetNeedAssetAmount looks at the kind of
    // resultItem.
    resultItem = CatalogueCopy(row.resultItem);
    if (resultItem) SetIcon(resultItemIcon.get(), *resultItem);
    P::SetText(assetAmount, ExtensionMethods::ToNumberFormat(GetNeedAssetAmount()));
    UpdateEnableButton();
    SetEmpty();
}

// Without a result item this falls to the lower price, but that price is not charged:
// OnClick_Button returns early when resultItem is null.
int64_t WorldMapItemConvertItem::GetNeedAssetAmount() const {
    return resultItem && resultItem->IsWeapon() ? WEAPON_PRICE : OTHER_PRICE;
}

// Needs all of a dungeon record, a chosen item and a record that allows a conversion now. The
// answer is worked out at the call and not watched, so it has to be asked for again whenever one
// of the three changes.
void WorldMapItemConvertItem::UpdateEnableButton() {
    const WorldMapUnit* unit = dungeon.get();
    const WorldMapDungeonInfo* record = unit ? unit->GetDungeonInfo() : nullptr;
    P::SetEnabled(buttonConvert, record && sourceItem && record->CanConvert());
}

void WorldMapItemConvertItem::SetEmpty() {
    sourceItem.reset();
    P::SetActive(selectItem, true);
    if (widgets::Sprite* s = sourceItemIcon.get()) s->gameObject()->SetActive(false);
    P::SetText(reinforce, "");
    UpdateEnableButton();
}

// Receives the choice made in the selection window. A null leaves the icon and the prompt as they
// are and turns the button off; SetEmpty is the way to clear the slot.
void WorldMapItemConvertItem::SetSourceItem(std::shared_ptr<ItemInfo> chosen) {
    sourceItem = std::move(chosen);
    if (sourceItem) {
        SetIcon(sourceItemIcon.get(), *sourceItem);
        P::SetActive(selectItem, false);
        if (widgets::Sprite* s = sourceItemIcon.get()) s->gameObject()->SetActive(true);
        // Level 30 reads "+30"; level 0 leaves the label blank.
        P::SetText(reinforce, sourceItem->reinforceLevel > 0 ? Format::Str("+{0}", sourceItem->reinforceLevel) : "");
    }
    UpdateEnableButton();
}

// The row passes itself twice, first as the listener for the window's result and then as the row
// that takes the choice. The present sourceItem goes along as the item to exclude.
void WorldMapItemConvertItem::OnClick_Select() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::ItemList kinds;
    // The record names one kind or two. A kind for which the catalogue returns nothing is left
    // out, so the window can be handed an empty list.
    if (ItemInfo::Ptr first = CatalogueCopy(item.needItem)) kinds.push_back(first);
    if (item.needItem2)
        if (ItemInfo::Ptr second = CatalogueCopy(*item.needItem2)) kinds.push_back(second);
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::WorldMapItemSelect, this, kinds, sourceItem);
}

void WorldMapItemConvertItem::OnClick_ItemInfo() {
    SoundManager::PlayButtonClick();
    widgets::Sprite* s = resultItemIcon.get();
    if (resultItem) ToolTip::Show(resultItem, s ? s->gameObject() : nullptr, ePosDirection::Auto);
}

void WorldMapItemConvertItem::OnClick_Button() {
    SoundManager::PlayButtonClick();
    WorldMapUnit* unit = dungeon.get();
    const WorldMapDungeonInfo* record = unit ? unit->GetDungeonInfo() : nullptr;
    // The button is disabled outside a conversion period; a stale touch pays nothing.
    if (!record || !sourceItem || !resultItem || !record->CanConvert()) return;
    const int64_t price = GetNeedAssetAmount();
    DataManager* data = DataManager::Instance();
    MessageBoxManager* stack = MessageBoxManager::Instance();
    // With 9000 jewels a weapon row opens the shortage window and takes nothing; with 12000 it
    // takes 10000 and goes on. The return keeps the charge and the progress window from following
    // a shortage.
    if (!data->IsEnoughAsset(eAssetType::Jewel, price)) {
        stack->Show(this, eMessageBoxType::NotEnoughAssetConfirm, eAssetType::Jewel, price, true);
        return;
    }
    data->UpdateAsset(eAssetType::Jewel, -price);
    stack->Show(this, eMessageBoxType::WorldMapItemConvertProgress, sourceItem, resultItem);
    // The window's Show clears its dungeonInfo, so the record can be handed over only after the
    // window has opened. It must arrive before the bar is full, because OnFilled books the
    // conversion through it.
    if (engine::GameObject* top = stack->GetCurrentMessageBoxObject())
        if (auto* progress = top->GetComponent<WorldMapItemConvertProgress>()) progress->dungeonInfo = unit->dungeonInfo;
}

// The selection and shortage windows are opened with this row as listener too, but need nothing
// here: a choice comes in through SetSourceItem.
void WorldMapItemConvertItem::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult, engine::GameObject*) {
    if (messageBoxType != eMessageBoxType::WorldMapItemConvertProgress) return;
    // The exchange has booked the next conversion already.
    SetEmpty();
    // The dungeon window is held weakly and may be gone by now; if it is there, it is refreshed
    // after the slot was emptied.
    if (WorldMapDungeon* window = parent.get()) {
        window->UpdateInfo();
        window->UpdateConvertEnableButton();
    }
}
