/*
 * Builds a row for one catalogue item and passes its button taps up to the window, which does the
 * actual move. The add and remove buttons share one place, and Init shows the one that fits the
 * row's list. The record is kept by the item widget alone; GetItem reads it back from there.
 */
#include "itemui/ExcludeItemSettingItem.h"

#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "itemui/ExcludeItemSetting.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "items/ItemInfo.h"
#include "ui/UITemplate.h"
#include "widgets/Button.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void ExcludeItemSettingItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // The window calls this before each fill, so repeat calls must do nothing.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<ExcludeItemSettingItem>();
        engine::Ref<ExcludeItemSettingItem> self(row);
        row->item = Item::Create(go);
        row->title = P::Label(go, "Title");
        row->sub = P::Button(go, "Sub", [self] {
                       if (ExcludeItemSettingItem* r = self.get()) r->OnClick_Sub();
                   })->gameObject();
        row->add = P::Button(go, "Add", [self] {
                       if (ExcludeItemSettingItem* r = self.get()) r->OnClick_Add();
                   })->gameObject();
        // The item at the left, its name, and the add or remove button (one shows) at the right.
        P::PlaceAll(go, {{"Title", {-20, 0}, {320, 40}}, {"Sub", {240, 0}, {160, 60}}, {"Add", {240, 0}, {160, 60}}});
        widgets::Layout::Place(row->item->gameObject(), {-270, 0});
        return go;
    });
}

void ExcludeItemSettingItem::Init(ExcludeItemSetting* owner, std::shared_ptr<ItemInfo> record,
                                  widgets::ScrollView* scrollView, bool isSub) {
    parent = owner;
    // The name has to be read first, because the record is moved into the widget below and this
    // pointer may be empty afterwards.
    if (record) P::SetText(title, record->GetItemNameBBCode(false));
    if (Item* w = item.get()) {
        w->SetItem(std::move(record), false, false, false, false, false);
        w->SetDragScrollView(scrollView);
    }
    P::SetActive(sub, isSub);
    P::SetActive(add, !isSub);
}

const std::shared_ptr<ItemInfo>& ExcludeItemSettingItem::GetItem() const {
    // The method returns a reference, so a row without a widget needs an empty pointer that
    // outlives the call.
    static const std::shared_ptr<ItemInfo> none;
    const Item* w = item.get();
    return w ? w->itemInfo : none;
}

void ExcludeItemSettingItem::OnClick_Add() {
    SoundManager::PlayButtonClick();
    if (parent) parent->AddExcludeItem(this);
}

void ExcludeItemSettingItem::OnClick_Sub() {
    SoundManager::PlayButtonClick();
    if (parent) parent->SubExcludeItem(this);
}
