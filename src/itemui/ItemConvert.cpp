/*
 * Fills a three-tab list with the materials that can be converted from the quality of the chosen
 * tab. Show picks the first tab from the record, ShowTab empties the list and asks for the rows a
 * moment later, and AddItem builds them and scrolls to the marked one. The tab index doubles as
 * the quality of the rows, so the order of the tabs and the values of eItemQuality must stay in
 * step.
 */
#include "itemui/ItemConvert.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "itemui/ConvertItem.h"
#include "items/ItemData.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;
using I = eItemID;

// Tab 2 has five rows, without synthesis materials and promotion stones; any other index gives all
// seven.
std::vector<eItemID> ItemConvert::GetItemList(int tabIndex) {
    if (tabIndex == 2) return {I::Essence, I::Metal, I::Fabric, I::Panel, I::Powder};
    return {I::Essence, I::Metal, I::Fabric, I::Panel, I::Powder, I::SynthesisMaterial, I::PromotionStone};
}

void ItemConvert::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "ItemConvert",
                                [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "ItemConvert");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<ItemConvert>();
        engine::Ref<ItemConvert> self(w);
        w->title = P::Label(body, "Title");
        w->list = P::MakeList(body, "ScrollView", 1);
        for (int i = 0; i < 3; ++i) {
            widgets::Button* tab = P::Button(body, "Tab" + std::to_string(i), [self, i] {
                SoundManager::PlayButtonClick();
                if (ItemConvert* s = self.get()) s->ShowTab(i);
            });
            // Labels and borders are added in tab order, because Show and ColorTabs address them
            // by tab index.
            w->tabLabel.emplace_back(P::Label(tab->gameObject(), "Label"));
            w->tabBorder.emplace_back(tab->gameObject()->GetComponent<widgets::Sprite>());
            // The centres lie at -220, 0 and 220. With a width of 200 the first tab ends at -120
            // and the second begins at -100, a gap of 20.
            widgets::Layout::Place(tab->gameObject(), {-220.0f + 220.0f * static_cast<float>(i), 480}, {200, 64});
        }
        // The title over the three tabs, the rows under them: all seven in view at the list's top.
        widgets::Layout::Place(w->title->gameObject(), {0, 560}, {400, 60});
        // ResetView uses the same -71.2 and -299.29 for the top of the list, so both places have
        // to change together.
        P::PlaceList(w->list, {0, -71.2f}, {0, -299.29f}, 420, -600, {680, 140});
        return go;
    });
}

void ItemConvert::Show(std::shared_ptr<ItemInfo> record) {
    GameManager::Instance()->pause = true;
    list.SetDepthAbove(gameObject());
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("아이템 변환"));
    // Each head names the quality given and takes the quality gained from this array: tab 0 reads
    // "C  ▶ " followed by the text for "B 등급".
    constexpr std::string_view grades[3] = {Locale::Key("B 등급"), Locale::Key("A 등급"), Locale::Key("S 등급")};
    const char* heads[3] = {"C  ▶ {0}", "B  ▶ {0}", "A  ▶ {0}"};
    for (size_t i = 0; i < 3 && i < tabLabel.size(); ++i) P::SetText(tabLabel[i], Format::Str(heads[i], Locale::Text(grades[i])));
    item = std::move(record);
    // A quality value above 2 opens the last tab, where no row is marked because the qualities
    // differ. Without a record the first tab opens.
    ShowTab(item ? std::clamp(static_cast<int>(item->itemQuality), 0, 2) : 0);
}

void ItemConvert::ShowTab(int tabIndex) {
    currentTabIndex = tabIndex;
    P::ColorTabs(tabLabel, tabBorder, tabIndex);
    list.Clear();
    // Drops an AddItem still waiting from an earlier tab. Two tab taps within 0.1 s would
    // otherwise run it twice, both times for the newer tab, and list its rows double.
    CancelInvoke();
    engine::Ref<ItemConvert> self(this);
    Invoke("AddItem", 0.1f, [self] {
        if (ItemConvert* s = self.get()) s->AddItem();
    });
}

void ItemConvert::AddItem() {
    ConvertItem::RegisterTemplate();
    convertItemList.clear();
    const auto quality = static_cast<eItemQuality>(currentTabIndex);
    int focus = -1;
    for (eItemID id : GetItemList(currentTabIndex)) {
        ItemInfo::Ptr material = ItemData::Instance()->GetItem(id);
        if (!material) continue;
        material->itemQuality = quality;
        engine::GameObject* go = P::MakeRow(list, ConvertItem::TEMPLATE_NAME);
        auto* row = go ? go->GetComponent<ConvertItem>() : nullptr;
        if (!row) continue;
        const bool selected = item && item->itemID == id && item->itemQuality == quality;
        // The size before the row is added is the row's own index. Materials that were skipped are
        // not counted, so the index fits the rows really shown.
        if (selected) focus = static_cast<int>(convertItemList.size());
        row->Init(material, list.scrollView.get(), this, selected);
        convertItemList.emplace_back(row);
    }
    ResetView(focus);
}

// Scrolls down by one cell height per row and stops at the list's end. With cells of 140, row 4
// gives 560 - 71.2 = 488.8 and -859.29; row 5 would give 628.8 and -999.29 and is held at 533 and
// -903. Without a grid the cell height is 0 and the list stays at its top.
void ItemConvert::ResetView(int focusIndex) {
    if (focusIndex < 0) {
        list.ResetView({0, -71.2f, 0}, {0, -299.29f});
        return;
    }
    const float cell = list.grid ? list.grid->cellHeight : 0;
    const float f = static_cast<float>(focusIndex);
    list.ResetView({0, std::clamp(cell * f - 71.2f, -9999.0f, 533.0f), 0}, {0, std::clamp(-299.29f - cell * f, -903.0f, 0.0f)});
}

// Between a tab change and AddItem the references still name the rows of the previous tab, so each
// one is tested before use.
void ItemConvert::UpdateCount() {
    for (const auto& ref : convertItemList)
        if (ConvertItem* row = ref.get()) row->UpdateCount();
}
