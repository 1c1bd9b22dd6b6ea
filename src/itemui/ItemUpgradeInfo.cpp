/*
 * Shows one item at each reinforce level, a grade per tab. Show stores the item, works out the
 * rune of each grade and opens the tab of the item's own quality. ShowTab recolours the tabs, sets
 * the row height, empties the list and schedules AddItem, which builds a row from a separate copy
 * of the item for each level. currentTabIndex links the two halves: it selects the record in
 * GetItem and becomes the quality of the copies.
 */
#include "itemui/ItemUpgradeInfo.h"

#include <algorithm>

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "itemui/ItemUpgradeInfoItem.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

namespace {
constexpr engine::Color kTabOn{240 / 255.0f, 175 / 255.0f, 60 / 255.0f, 1};
constexpr engine::Color kTabOff{255 / 255.0f, 235 / 255.0f, 171 / 255.0f, 1};
}  // namespace

void ItemUpgradeInfo::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "ItemUpgradeInfo",
                                [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "ItemUpgradeInfo");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<ItemUpgradeInfo>();
        engine::Ref<ItemUpgradeInfo> self(w);
        w->title = P::Label(body, "Title");
        w->list = P::MakeList(body, "ScrollView", 1);
        for (int i = 0; i < 4; ++i) {
            widgets::Button* tab = P::Button(body, "Tab" + std::to_string(i), [self, i] {
                SoundManager::PlayButtonClick();
                if (ItemUpgradeInfo* s = self.get()) s->ShowTab(i);
            });
            // Buttons, labels and borders are appended together, so one index addresses the same
            // tab in all three lists.
            w->tabButton.emplace_back(tab);
            w->tabLabel.emplace_back(P::Label(tab->gameObject(), "Label"));
            w->tabBorder.emplace_back(tab->gameObject()->GetComponent<widgets::Sprite>());
        }
        // The title over the four grade tabs in a line, the list of upgrades under them.
        P::PlaceAll(body, {{"Title", {0, 520}, {400, 60}},
                           {"Tab0", {-255, 430}, {160, 60}},
                           {"Tab1", {-85, 430}, {160, 60}},
                           {"Tab2", {85, 430}, {160, 60}},
                           {"Tab3", {255, 430}, {160, 60}}});
        return go;
    });
}

// A rune changes into another record from grade to grade, so the tab picks it from runeItems.
// Other items keep one record, and AddItem changes just the quality of its copies.
std::shared_ptr<ItemInfo> ItemUpgradeInfo::GetItem() const {
    if (item && item->IsRune()) return currentTabIndex >= 0 && currentTabIndex < 4 ? runeItems[currentTabIndex] : nullptr;
    return item;
}

void ItemUpgradeInfo::FillRuneItems() {
    // From the rune's own quality up, each grade holds the rune the one below it promotes into; grades
    // below it and grades no rune reaches stay empty.
    runeItems = {};
    if (!item || !item->IsRune()) return;
    // The clamp keeps the first index inside the array. A rune of quality 1 that promotes twice
    // fills places 1, 2 and 3 and leaves 0 empty; if its first promotion leads nowhere, only place
    // 1 is filled.
    int q = std::clamp(static_cast<int>(item->itemQuality), 0, 3);
    ItemInfo::Ptr rune = item;
    while (rune && q < 4) {
        runeItems[q] = rune;
        if (rune->upperItemID == eItemID::None || q == 3) break;
        rune = ItemData::Instance()->GetItem(rune->upperItemID);
        ++q;
    }
}

// A jewel has just the tab of its own quality, and a rune the grades filled by FillRuneItems.
// Other items start at the upgradeRange of their catalogue entry: a value of 2 enables tabs 2 and
// 3. Without an entry the start is 0 and all four are enabled.
bool ItemUpgradeInfo::IsTabEnabled(int tabIndex) const {
    if (!item || tabIndex < 0 || tabIndex > 3) return false;
    if (item->IsJewel()) return tabIndex == static_cast<int>(item->itemQuality);
    if (item->IsRune()) return runeItems[tabIndex] != nullptr;
    ItemInfo::Ptr entry = ItemData::Instance()->GetItem(item->itemID);
    const int from = entry ? static_cast<int>(entry->upgradeRange) : 0;
    return tabIndex >= from;
}

void ItemUpgradeInfo::Show(std::shared_ptr<ItemInfo> record) {
    item = std::move(record);
    // Resetting the index makes ShowTab draw again even when the new item opens on the tab shown
    // last.
    currentTabIndex = -1;
    // This must come before ShowTab, because IsTabEnabled reads runeItems for a rune.
    FillRuneItems();
    if (item) ShowTab(std::clamp(static_cast<int>(item->itemQuality), 0, 3));
    list.SetDepthAbove(gameObject());
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("아이템 업그레이드 정보"));
    constexpr std::string_view names[4] = {Locale::Key("C 등급"), Locale::Key("B 등급"), Locale::Key("A 등급"),
                                           Locale::Key("S 등급")};
    for (size_t i = 0; i < 4 && i < tabLabel.size(); ++i) P::SetText(tabLabel[i], Locale::Text(names[i]));
}

void ItemUpgradeInfo::ShowTab(int tabIndex) {
    if (tabIndex == currentTabIndex || !item || !IsTabEnabled(tabIndex)) return;
    currentTabIndex = tabIndex;
    for (size_t i = 0; i < tabButton.size(); ++i) {
        const bool enabled = IsTabEnabled(static_cast<int>(i));
        const engine::Color colour =
            static_cast<int>(i) == tabIndex ? kTabOn : enabled ? kTabOff : DISABLED_TAB;
        P::SetEnabled(tabButton[i], enabled);
        if (i < tabLabel.size() && tabLabel[i]) tabLabel[i]->SetColor(colour);
        if (i < tabBorder.size() && tabBorder[i]) tabBorder[i]->SetColor(colour);
    }
    // The cell height has to agree with ItemUpgradeInfoItem::RowHeight, or rows would overlap or
    // leave gaps. On tab 3 a rune gets 133 + 25 = 158, a raid item 208 and other items 133 + 50 =
    // 183.
    if (widgets::Grid* g = list.grid.get()) {
        if (item->IsRune())
            g->cellHeight = 133.0f + 25.0f * std::clamp(tabIndex - 2, 0, 2);
        else
            g->cellHeight = item->IsRaidItem() ? 208.0f : 133.0f + 25.0f * std::clamp(tabIndex - 1, 0, 2);
    }
    list.Clear();
    rows.clear();
    // Cancels a fill still waiting from the previous tab, so quick taps within 0.1 seconds end in
    // a single AddItem, which reads the latest tab index.
    CancelInvoke();
    engine::Ref<ItemUpgradeInfo> self(this);
    Invoke("AddItem", 0.1f, [self] {
        if (ItemUpgradeInfo* s = self.get()) s->AddItem();
    });
}

void ItemUpgradeInfo::AddItem() {
    ItemUpgradeInfoItem::RegisterTemplate();
    rows.clear();
    ItemInfo::Ptr shown = GetItem();
    if (!shown) return;
    const int last = shown->GetReinforceMaxLevelForUpgradeForItemBook();
    // The last level is included, so a maximum of 20 gives 21 rows, from +0 to +20.
    for (int level = 0; level <= last; ++level) {
        engine::GameObject* go = P::MakeRow(list, ItemUpgradeInfoItem::TEMPLATE_NAME);
        auto* row = go ? go->GetComponent<ItemUpgradeInfoItem>() : nullptr;
        if (!row) continue;
        ItemInfo::Ptr copy = shown->ShallowCopy(true);  // its own stat list: the rows never touch the item
        copy->itemSlot.reset();
        copy->SetReinforceLevel(level);
        copy->SetItemCount(1);
        // For a rune the tab index equals the place its record was stored at; for other equipment
        // this is what makes the table show the chosen grade. SetData follows once level, count
        // and quality are in place.
        copy->itemQuality = static_cast<eItemQuality>(currentTabIndex);
        copy->SetData();
        row->Init(copy);
        rows.emplace_back(row);
    }
    ResetView();
}

void ItemUpgradeInfo::ResetView() { list.ResetView({0, -58.5f, 0}, {0, 70.2f}); }
