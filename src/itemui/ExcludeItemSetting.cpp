/*
 * Keeps the data manager's exclusion list in step with two lists on screen. A tab tap sets the
 * filter through SetItem, which empties the lists and schedules AddItem; that makes a row for each
 * matching item in both lists and shows one of the pair. Moving an item edits the exclusion list,
 * and UpdateItemList then switches the visibility of the rows without rebuilding them. Edits stay
 * in memory; writing them to the settings is the separate step SaveExcludeItemList.
 */
#include "itemui/ExcludeItemSetting.h"

#include <algorithm>

#include "codec/Json.h"
#include "core/Locale.h"
#include "core/Format.h"
#include "core/UtilFont.h"
#include "core/UtilKeys.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "itemui/ExcludeItemSettingItem.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/UITemplate.h"
#include "ui/WindowAssets.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace P = ItemWindowParts;

namespace {

// The order must match the tab indices: SetItem casts 0 to 2 to the equipment category and takes 3
// as material. The names are looked up in Locale on each call.
std::array<std::string, 4> Tab1Names() { return {Locale::Text("무기"), Locale::Text("방어구"), Locale::Text("장신구"), Locale::Text("재료")}; }
std::array<std::string, 4> QualityNames() { return {Locale::Text("C 등급"), Locale::Text("B 등급"), Locale::Text("A 등급"), Locale::Text("S 등급")}; }

// Both fields must agree, so excluding an item at one quality leaves the same id at another
// quality on offer.
bool Matches(const ExcludeItemInfo& e, const ItemInfo& item) {
    return e.itemID == item.itemID && e.itemQuality == item.itemQuality;
}

}  // namespace

std::vector<ExcludeItemInfo>& ExcludeItemSetting::List() const { return DataManager::Instance()->excludeItemList; }

bool ExcludeItemSetting::IsExcluded(const ItemInfo& item) {
    const auto& list = DataManager::Instance()->excludeItemList;
    return std::any_of(list.begin(), list.end(), [&](const ExcludeItemInfo& e) { return Matches(e, item); });
}

void ExcludeItemSetting::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "ExcludeItemSetting", [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "ExcludeItemSetting");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<ExcludeItemSetting>();
        // The tab handlers capture this Ref and test it at each tap, so a tap does nothing once
        // get() gives null.
        engine::Ref<ExcludeItemSetting> self(w);
        w->title = P::Label(body, "Title");
        for (int i = 0; i < 2; ++i) {
            w->lists[i] = P::MakeList(body, "ScrollView" + std::to_string(i), 1);
            w->tabTitle.emplace_back(P::Label(body, "TabTitle" + std::to_string(i)));
        }
        for (int i = 0; i < 4; ++i) {
            widgets::Button* t1 = P::Button(body, "Tab1_" + std::to_string(i), [self, i] {
                if (ExcludeItemSetting* s = self.get()) s->SetTab1(i, false);
            });
            w->tab1Label.emplace_back(P::Label(t1->gameObject(), "Label"));
            w->tab1Border.emplace_back(t1->gameObject()->GetComponent<widgets::Sprite>());
            widgets::Button* t2 = P::Button(body, "Tab2_" + std::to_string(i), [self, i] {
                if (ExcludeItemSetting* s = self.get()) s->SetTab2(i, false);
            });
            w->tab2Label.emplace_back(P::Label(t2->gameObject(), "Label"));
            w->tab2Border.emplace_back(t2->gameObject()->GetComponent<widgets::Sprite>());
            P::PlaceTab(t1->gameObject(), i, 480);
            P::PlaceTab(t2->gameObject(), i, 400);
        }
        // The kind and quality tabs under the title; the sellable items over the excluded ones, each list
        // under its heading.
        P::PlaceAll(body, {{"Title", {0, 560}, {400, 60}},
                           {"TabTitle0", {0, 330}, {400, 40}},
                           {"TabTitle1", {0, -150}, {400, 40}}});
        P::PlaceList(w->lists[0], {0, -91.4f}, {0, -299.29f}, 300, -120, {680, 100});
        P::PlaceList(w->lists[1], {0, -91.4f}, {0, -299.29f}, -180, -600, {680, 100});
        return go;
    });
}

void ExcludeItemSetting::Show() {
    for (const auto& list : lists) list.SetDepthAbove(gameObject());
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("판매 제외 아이템 설정"));
    if (tabTitle.size() == 2) {
        P::SetText(tabTitle[0], Locale::Text("판매 아이템"));
        P::SetText(tabTitle[1], Locale::Text("제외 아이템"));
    }
    // With inited true the tabs are only recoloured. The one SetItem call below then counts,
    // clears and schedules once instead of three times.
    SetTab1(0, true);
    SetTab2(0, true);
    SetItem(0, 0);
}

void ExcludeItemSetting::SetTab1(int tabIndex, bool inited) {
    currentTab1Index = tabIndex;
    P::ColorTabs(tab1Label, tab1Border, tabIndex);
    // The -1 leaves the chosen quality as it was.
    if (!inited) SetItem(tabIndex, -1);
}

void ExcludeItemSetting::SetTab2(int tabIndex, bool inited) {
    currentTab2Index = tabIndex;
    P::ColorTabs(tab2Label, tab2Border, tabIndex);
    if (!inited) SetItem(-1, tabIndex);
}

// An index outside its range leaves that half of the filter alone. SetItem(3, -1) switches to
// material and keeps the quality; the equipment category also keeps its last value.
void ExcludeItemSetting::SetItem(int tab1Index, int tab2Index) {
    if (tab1Index >= 0 && tab1Index <= 2) {
        selectedItemType = eItemType::Equipment;
        selectedEquipmentCategoryType = static_cast<eEquipmentCategoryType>(tab1Index);
    } else if (tab1Index == 3) {
        selectedItemType = eItemType::Material;
    }
    if (tab2Index >= 0 && tab2Index <= 3) selectedItemQuality = static_cast<eItemQuality>(tab2Index);
    UpdateLabel();
    // The row refs are dropped together with the rows, so an UpdateItemList before the refill
    // finds nothing to switch.
    includeItemList.clear();
    subItemList.clear();
    for (const auto& list : lists) list.Clear();
    engine::Ref<ExcludeItemSetting> self(this);
    // A quick second tap restarts the 0.1 s wait, and the rows are built for the last filter
    // chosen. AddItem empties the ref vectors but not the widget lists, so two pending fills would
    // add the rows twice.
    CancelInvoke("AddItem");
    Invoke("AddItem", 0.1f, [self] {
        if (ExcludeItemSetting* s = self.get()) s->AddItem();
    });
}

void ExcludeItemSetting::AddItem() {
    includeItemList.clear();
    subItemList.clear();
    ExcludeItemSettingItem::RegisterTemplate();
    const auto items =
        ItemData::Instance()->GetSellExcludeAllItem(selectedItemType, selectedEquipmentCategoryType, selectedItemQuality);
    for (int listIndex = 0; listIndex < 2; ++listIndex) {
        const bool isSub = listIndex == 1;
        for (const auto& item : items) {
            if (!item) continue;
            engine::GameObject* go = P::MakeRow(lists[listIndex], ExcludeItemSettingItem::TEMPLATE_NAME);
            auto* row = go ? go->GetComponent<ExcludeItemSettingItem>() : nullptr;
            if (!row) continue;
            row->Init(this, item, lists[listIndex].scrollView.get(), isSub);
            // Each item has a row in both lists and exactly one is active: for an excluded item
            // the list 0 row is off and the list 1 row is on. A later move only has to switch the
            // pair.
            go->SetActive(IsExcluded(*item) == isSub);
            (isSub ? subItemList : includeItemList).emplace_back(row);
        }
    }
    ResetView();
}

void ExcludeItemSetting::ResetView() {
    for (const auto& list : lists) list.ResetView({0, -91.4f, 0}, {0, -299.29f});
}

// Counts the excluded items, not the offered ones, and applies no quality filter.
int ExcludeItemSetting::GetItemCount(eItemType itemType, eEquipmentCategoryType category) const {
    int n = 0;
    for (const auto& item : ItemData::Instance()->GetSellExcludeAllItem(itemType, category))
        if (item && IsExcluded(*item)) ++n;
    return n;
}

// The quality comes second here but last in GetSellExcludeAllItem, so the two arguments change
// places on the way.
int ExcludeItemSetting::GetItemCount(eItemType itemType, eItemQuality quality, eEquipmentCategoryType category) const {
    int n = 0;
    for (const auto& item : ItemData::Instance()->GetSellExcludeAllItem(itemType, category, quality))
        if (item && IsExcluded(*item)) ++n;
    return n;
}

void ExcludeItemSetting::UpdateLabel() {
    // The number is the count of excluded items: 3 adds "(3)" to the name, and 0 leaves the bare
    // name.
    auto withCount = [](const std::string& name, int n) {
        return n == 0 ? name : name + Format::Str("({0})", n);
    };
    for (int i = 0; i < 4 && i < static_cast<int>(tab1Label.size()); ++i) {
        const eItemType type = i == 3 ? eItemType::Material : eItemType::Equipment;
        // The material tab has no equipment category of its own, so index 3 passes category 0
        // rather than a cast of 3.
        const auto category = static_cast<eEquipmentCategoryType>(i == 3 ? 0 : i);
        P::SetText(tab1Label[i], withCount(Tab1Names()[i], GetItemCount(type, category)));
    }
    for (int q = 0; q < 4 && q < static_cast<int>(tab2Label.size()); ++q)
        P::SetText(tab2Label[q], withCount(QualityNames()[q],
                                           GetItemCount(selectedItemType, static_cast<eItemQuality>(q),
                                                        selectedEquipmentCategoryType)));
}

void ExcludeItemSetting::AddExcludeItem(ExcludeItemSettingItem* row) {
    // The conditional yields a shared_ptr of its own, and the const reference extends its life, so
    // the record stays held until the method returns.
    const auto& item = row ? row->GetItem() : nullptr;
    if (!item) return;
    // No search for an existing entry is made. What keeps a visible row from adding its item twice
    // is that a list 0 row is hidden as soon as its item is excluded.
    List().push_back(ExcludeItemInfo{item->itemID, item->itemQuality});
    UpdateItemList();
}

void ExcludeItemSetting::SubExcludeItem(ExcludeItemSettingItem* row) {
    const auto& item = row ? row->GetItem() : nullptr;
    if (!item) return;
    auto& list = List();
    auto it = std::find_if(list.begin(), list.end(), [&](const ExcludeItemInfo& e) { return Matches(e, *item); });
    // An item that is not on the list leaves it unchanged; the rows and labels are refreshed
    // either way.
    if (it != list.end()) list.erase(it);
    UpdateItemList();
}

// Visibility is worked out again for all rows from the exclusion list, not just for the row that
// moved. The grids are laid out last, after the switches, and the scroll position is not reset as
// it is in ResetView.
void ExcludeItemSetting::UpdateItemList() {
    for (int listIndex = 0; listIndex < 2; ++listIndex) {
        const auto& rows = listIndex == 0 ? includeItemList : subItemList;
        for (const auto& ref : rows)
            if (ExcludeItemSettingItem* row = ref.get(); row && row->GetItem())
                row->gameObject()->SetActive(IsExcluded(*row->GetItem()) == (listIndex == 1));
    }
    UpdateLabel();
    for (const auto& list : lists)
        if (widgets::Grid* g = list.grid.get()) g->Reposition();
}

// Writes a JSON array under a key that starts with the server key, so lists saved under different
// server keys stay apart. An empty list is written too, as [], and replaces the former one.
void ExcludeItemSetting::SaveExcludeItemList() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ExcludeItemInfo& info : List()) list.push_back(codec::ToJson(info));
    engine::Settings::SetString(Util::GetServerKey() + "ExcludeItemList", list.dump());
}
