/*
 * Shows the material offers of one quality at a time. Show picks the tab and hands over to
 * ShowTab, which empties the list and schedules AddItem; that builds a row for each entry of
 * GetItemList and resets the scroll position. The tab number doubles as the quality value, so
 * tabs, labels and eItemQuality must keep the same order. currentTabIndex and selectedItem carry
 * the choice across the delay between the tap and the fill.
 */
#include "itemui/ItemShop.h"

#include <algorithm>

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "itemui/ItemShopItem.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace P = ItemWindowParts;
using I = eItemID;

// The server group matters only on tab 2, which grows from 13 to 16 offers for group 1, and
// newContentOpen only on tab 3, which grows from 17 to 21. An index outside 0 to 3 gives an empty
// list.
std::vector<eItemID> ItemShop::GetItemList(int tabIndex, int serverGroup, bool newContentOpen) {
    switch (tabIndex) {
        case 0: return {I::Essence, I::Metal, I::Fabric, I::Panel, I::Powder, I::SynthesisMaterial, I::PromotionStone};
        case 1:
            return {I::Essence,        I::Metal,      I::Fabric,     I::Panel,      I::Powder,
                    I::SynthesisMaterial, I::PromotionStone, I::StrangeEgg, I::DragonTeeth, I::EvilEssence};
        case 2: {
            std::vector<eItemID> a = {I::Essence,     I::Metal,        I::Fabric,     I::Panel,      I::Powder,
                                      I::JewelPiece,  I::SynthesisMaterial, I::PromotionStone, I::MagicFlower,
                                      I::DragonWing,  I::BlackBlood,   I::BlessingJewel, I::OblivionBead};
            if (serverGroup == 1) a.insert(a.end(), {I::MagicPowder, I::SmudgedCrystal, I::IceCrystal});
            return a;
        }
        case 3: {
            std::vector<eItemID> s = {I::Essence,         I::Metal,           I::Fabric,          I::Panel,
                                      I::Powder,          I::JewelPiece,      I::ReinforcedMetal, I::ReinforcedFabric,
                                      I::ReinforcedPanel, I::ReinforcedPowder, I::ReinforcedJewelPiece, I::DragonHeart,
                                      I::AncientStone,    I::SpritDead,       I::MagicFish,       I::DragonsEye,
                                      I::GhostBead};
            if (newContentOpen)
                s.insert(s.end(), {I::DemonCrystal, I::AncientParchment, I::PurifiedCrystal, I::BrilliantIceCrystal});
            return s;
        }
        default: return {};
    }
}

void ItemShop::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "ItemShop", [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "ItemShop");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<ItemShop>();
        engine::Ref<ItemShop> self(w);
        w->title = P::Label(body, "Title");
        w->list = P::MakeList(body, "ScrollView", 1);
        for (int i = 0; i < 4; ++i) {
            widgets::Button* tab = P::Button(body, "Tab" + std::to_string(i), [self, i] {
                SoundManager::PlayButtonClick();
                if (ItemShop* s = self.get()) s->ShowTab(i);
            });
            // Appended in tab order, so tabLabel[i] and tabBorder[i] belong to tab i, as Show and
            // ColorTabs expect.
            w->tabLabel.emplace_back(P::Label(tab->gameObject(), "Label"));
            w->tabBorder.emplace_back(tab->gameObject()->GetComponent<widgets::Sprite>());
            P::PlaceTab(tab->gameObject(), i, 480);
        }
        // The four quality tabs under the title and the offers under them.
        widgets::Layout::Place(w->title->gameObject(), {0, 560}, {400, 60});
        P::PlaceList(w->list, {0, -71.2f}, {0, -299.29f}, 430, -480, {680, 130});
        return go;
    });
}

// Without an item the shop opens on the C tab, and a material passed in earlier stays selected.
void ItemShop::Show(std::shared_ptr<ItemInfo> item) {
    int tab = 0;
    if (item) {
        selectedItem = std::move(item);
        // A quality beyond S opens the last tab. No row is framed then, because AddItem compares
        // the unclamped quality.
        tab = std::clamp(static_cast<int>(selectedItem->itemQuality), 0, 3);
    }
    ShowTab(tab);
    list.SetDepthAbove(gameObject());
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("재료 상점"));
    const std::string names[4] = {Locale::Text("C 등급"), Locale::Text("B 등급"), Locale::Text("A 등급"), Locale::Text("S 등급")};
    for (size_t i = 0; i < tabLabel.size() && i < 4; ++i) P::SetText(tabLabel[i], names[i]);
}

// Switches tabs at once but fills the list a moment later.
void ItemShop::ShowTab(int tabIndex) {
    currentTabIndex = tabIndex;
    P::ColorTabs(tabLabel, tabBorder, tabIndex);
    list.Clear();
    // Drops a fill still waiting from an earlier tap. Tapping tab 1 and then tab 2 within 0.1
    // seconds thus runs AddItem once, for tab 2, instead of adding the rows twice.
    CancelInvoke();
    engine::Ref<ItemShop> self(this);
    Invoke("AddItem", 0.1f, [self] {
        if (ItemShop* s = self.get()) s->AddItem();
    });
}

void ItemShop::AddItem() {
    ItemShopItem::RegisterTemplate();
    const auto quality = static_cast<eItemQuality>(currentTabIndex);
    for (eItemID id : GetItemList(currentTabIndex, DataManager::GetServerGroup(), DataManager::CanOpenNewContent())) {
        ItemInfo::Ptr offer = ItemData::Instance()->GetItem(id);
        // An id that ItemData doesn't know is skipped, and the rest of the tab still shows.
        if (!offer) continue;
        // The tab sets the quality of its offers: tab 2 turns each of them into an A material.
        offer->itemQuality = quality;
        engine::GameObject* go = P::MakeRow(list, ItemShopItem::TEMPLATE_NAME);
        auto* row = go ? go->GetComponent<ItemShopItem>() : nullptr;
        if (!row) continue;
        // Both id and quality must match, since materials such as Essence are offered on every
        // tab.
        const bool selected = selectedItem && selectedItem->itemID == id && selectedItem->itemQuality == quality;
        row->Init(offer, selected);
    }
    ResetView();
}

// Uses the same offsets as PlaceList in RegisterTemplate; change both together.
void ItemShop::ResetView() { list.ResetView({0, -71.2f, 0}, {0, -299.29f}); }
