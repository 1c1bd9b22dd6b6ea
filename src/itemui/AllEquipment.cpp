/*
 * Shows the catalogue's equipment in one scrolling list, filtered by a kind tab and a quality tab.
 * The first Show sets the captions and the starting tabs, then schedules AddItem, which builds one
 * row per item. After that, tab taps and later openings go through ShowItem, which only switches
 * existing rows on or off. The inited flag separates the two phases.
 */
#include "itemui/AllEquipment.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "itemui/AllEquipmentItem.h"
#include "items/ItemData.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace P = ItemWindowParts;

void AllEquipment::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "AllEquipment", [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "AllEquipment");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<AllEquipment>();
        // The tab callbacks hold this reference and look the window up at tap time, doing nothing
        // when it yields null.
        engine::Ref<AllEquipment> self(w);
        w->title = P::Label(body, "Title");
        w->list = P::MakeList(body, "ScrollView", 1);
        // The index i is both the place in the label and border lists and the value handed to
        // SetTab1 or SetTab2, so the creation order must match the captions in Show and the tests
        // in ShowItem.
        for (int i = 0; i < 4; ++i) {
            widgets::Button* t1 = P::Button(body, "Tab1_" + std::to_string(i), [self, i] {
                SoundManager::PlayButtonClick();
                if (AllEquipment* s = self.get()) s->SetTab1(i);
            });
            w->tab1Label.emplace_back(P::Label(t1->gameObject(), "Label"));
            w->tab1Border.emplace_back(t1->gameObject()->GetComponent<widgets::Sprite>());
            widgets::Button* t2 = P::Button(body, "Tab2_" + std::to_string(i), [self, i] {
                SoundManager::PlayButtonClick();
                if (AllEquipment* s = self.get()) s->SetTab2(i);
            });
            w->tab2Label.emplace_back(P::Label(t2->gameObject(), "Label"));
            w->tab2Border.emplace_back(t2->gameObject()->GetComponent<widgets::Sprite>());
            P::PlaceTab(t1->gameObject(), i, 480);
            P::PlaceTab(t2->gameObject(), i, 400);
        }
        // The kind tabs and the quality tabs in two lines under the title, the book's rows under them.
        widgets::Layout::Place(w->title->gameObject(), {0, 560}, {400, 60});
        // The two offsets are repeated in ResetView; change them together, or the list will jump
        // when its view is reset.
        P::PlaceList(w->list, {0, -71.2f}, {0, -299.29f}, 350, -600, {680, 110});
        return go;
    });
}

void AllEquipment::Show() {
    list.SetDepthAbove(gameObject());
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("장비 아이템 도감"));
    if (inited) {
        ShowItem();
        return;
    }
    list.Clear();
    const std::string kinds[4] = {Locale::Text("전체"), Locale::Text("무기"), Locale::Text("방어구"), Locale::Text("장신구")};
    const std::string qualities[4] = {Locale::Text("C 등급"), Locale::Text("B 등급"), Locale::Text("A 등급"), Locale::Text("S 등급")};
    for (size_t i = 0; i < 4 && i < tab1Label.size(); ++i) P::SetText(tab1Label[i], kinds[i]);
    for (size_t i = 0; i < 4 && i < tab2Label.size(); ++i) P::SetText(tab2Label[i], qualities[i]);
    // Both tabs are set while inited is still false, so these calls only store the index and
    // colour the tabs. With the flag set earlier, each would run ShowItem over a list that has no
    // rows yet.
    SetTab1(0);
    SetTab2(0);
    inited = true;
    engine::Ref<AllEquipment> self(this);
    Invoke("AddItem", 0.1f, [self] {
        if (AllEquipment* s = self.get()) s->AddItem();
    });
}

void AllEquipment::SetTab1(int tabIndex) {
    currentTab1Index = tabIndex;
    P::ColorTabs(tab1Label, tab1Border, tabIndex);
    if (inited) ShowItem();
}

void AllEquipment::SetTab2(int tabIndex) {
    currentTab2Index = tabIndex;
    P::ColorTabs(tab2Label, tab2Border, tabIndex);
    if (inited) ShowItem();
}

// The row template has to be registered before MakeRow asks for it by name. Rows are created in
// quality order, C to S, and a row that cannot be made is skipped.
void AllEquipment::AddItem() {
    AllEquipmentItem::RegisterTemplate();
    itemList.clear();
    for (int q = 0; q < 4; ++q) {
        for (const auto& item : ItemData::Instance()->GetEquipmentItem(static_cast<eItemQuality>(q))) {
            engine::GameObject* go = P::MakeRow(list, AllEquipmentItem::TEMPLATE_NAME);
            auto* row = go ? go->GetComponent<AllEquipmentItem>() : nullptr;
            if (!row) continue;
            row->Init(item, list.scrollView.get());
            itemList.emplace_back(row);
            // Matches the starting tabs, all kinds and quality C: rows of the other three
            // qualities begin hidden.
            if (q > 0) go->SetActive(false);
        }
    }
    ResetView();
}

// A row must pass both tabs. Kind 0 skips the kind tests, but quality has no such choice: kind 2
// with quality 3 leaves only S armour. Rows without an item are hidden, and the view is reset
// afterwards because the set of visible rows has changed.
void AllEquipment::ShowItem() {
    const auto quality = static_cast<eItemQuality>(currentTab2Index);
    for (const auto& ref : itemList) {
        AllEquipmentItem* row = ref.get();
        if (!row) continue;
        const auto item = row->GetItem();
        bool shown = static_cast<bool>(item);
        if (shown && currentTab1Index == 1) shown = item->equipmentType == eEquipmentType::Weapon;
        if (shown && currentTab1Index == 2) shown = item->IsArmor();
        if (shown && currentTab1Index == 3) shown = item->IsAccessory();
        if (shown) shown = item->itemQuality == quality;
        row->gameObject()->SetActive(shown);
    }
    ResetView();
}

void AllEquipment::ResetView() { list.ResetView({0, -71.2f, 0}, {0, -299.29f}); }
