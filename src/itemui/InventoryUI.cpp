/*
 * Runs the bag tab: it makes the parts its object lacks, frames the inventory manager's grid in
 * its own panel, mirrors the rune slots and opens the windows behind the buttons. Awake sets the
 * live instance and makes the parts; DoInit then prepares both inventory managers and fills the
 * tab. Static calls such as UpdateRuneSlots reach the tab through live_ and skip it when there is
 * none. The bag and rune contents belong to the managers, and this class shows them or asks for
 * changes.
 */
#include "itemui/InventoryUI.h"

#include <vector>

#include "battle/GameManager.h"
#include "combat/BuffItem.h"
#include "combat/BuffManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Layers.h"
#include "heroes/CharacterInventoryUI.h"
#include "itemui/DetailItemInfo.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "itemui/RuneSlot.h"
#include "items/InventoryManager.h"
#include "player/DataManager.h"
#include "player/RuneInventoryManager.h"
#include "player/UserCharacterData.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/AssetUI.h"
#include "ui/MainScreenLayout.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"
#include "widgets/Sprite.h"

namespace P = ItemWindowParts;
using K = eMessageBoxType;

// ---- building

void InventoryUI::Awake() {
    live_ = this;
    MakeMissingParts();
}

// A part whose field is already set is kept. The buttons from MagicCube to HelpRune have no field
// and are requested unconditionally; LayOut finds them by name, which is why it runs last.
void InventoryUI::MakeMissingParts() {
    engine::GameObject* self = gameObject();
    if (!main) main = P::Object(self, "Main");
    engine::GameObject* panel = main.get();
    engine::Ref<InventoryUI> me(this);
    // Turns a member function into a click handler that looks the tab up through the Ref at each
    // tap and does nothing once get() gives null.
    auto tap = [me](void (InventoryUI::*handler)()) {
        return [me, handler] {
            if (InventoryUI* ui = me.get()) (ui->*handler)();
        };
    };
    if (!detailItemInfo) {
        engine::GameObject* go = P::Object(self, "DetailItemInfo");
        detailItemInfo = go->AddComponent<DetailItemInfo>();
    }
    if (!expandInventoryButton) {
        widgets::Button* b = P::Button(panel, "ExpandInventoryButton", tap(&InventoryUI::OnClick_InventoryRowExpand));
        expandInventoryButton = b->gameObject();
        titleForAddInventorySlot = P::Label(b->gameObject(), "Title");
        amountForAddInventorySlot = P::Label(b->gameObject(), "Amount");
    }
    if (!expandRuneButton) {
        widgets::Button* b = P::Button(panel, "ExpandRuneButton", tap(&InventoryUI::OnClick_RuneInventoryColExpand));
        expandRuneButton = b->gameObject();
        amountForAddRuneSlot = P::Label(b->gameObject(), "Amount");
    }
    if (!characterInventoryMenu) {
        widgets::Button* b = P::Button(panel, "CharacterInventoryMenu", tap(&InventoryUI::OnClick_OpenCharacterInventory));
        characterInventoryMenu = b->gameObject();
        newIcon = P::Object(b->gameObject(), "New");
    }
    if (!itemExtractMenu) itemExtractMenu = P::Button(panel, "ItemExtractMenu", tap(&InventoryUI::OnClick_Sell))->gameObject();
    // The first frame stands for both: when it is set, the second is taken as set too.
    if (!runeSlotFrame[0]) {
        runeSlotFrame[0] = P::Button(panel, "RuneSlot1", tap(&InventoryUI::OnClick_RuneSlot1))->gameObject()->GetComponent<widgets::Sprite>();
        runeSlotFrame[1] = P::Button(panel, "RuneSlot2", tap(&InventoryUI::OnClick_RuneSlot2))->gameObject()->GetComponent<widgets::Sprite>();
    }
    if (!runeGrid) {
        auto* g = P::Object(panel, "RuneGrid")->AddComponent<widgets::Grid>();
        g->maxPerLine = RuneInventoryManager::MAX_COL_COUNT;
        runeGrid = g;
    }
    P::Button(panel, "MagicCube", tap(&InventoryUI::OnClick_MagicCube));
    P::Button(panel, "ItemConvert", tap(&InventoryUI::OnClick_ItemConvert));
    P::Button(panel, "MaterialStore", tap(&InventoryUI::OnClick_MaterialStore));
    P::Button(panel, "Sort", tap(&InventoryUI::OnClick_Sort));
    P::Button(panel, "AllEquipment", tap(&InventoryUI::OnClick_AllEquipment));
    P::Button(panel, "AutoSell", tap(&InventoryUI::OnClick_AutoSell));
    P::Button(panel, "HelpRune", tap(&InventoryUI::OnClick_HelpRune));
    LayOut();
}

// The bag panel: the windows' buttons in the tab's band, a strip of the rune page and help buttons at the top
// of the content frame, the rune slots under it and the bag grid in the rest, down to the band.
void InventoryUI::LayOut() {
    namespace L = widgets::Layout;
    engine::GameObject* panel = main.get();
    // The names must match those given in MakeMissingParts, so a button renamed there has to be
    // renamed here as well.
    std::vector<engine::GameObject*> band;
    for (const char* name : {"CharacterInventoryMenu", "ItemExtractMenu", "MagicCube", "ItemConvert", "MaterialStore",
                             "AllEquipment", "AutoSell"})
        band.push_back(panel->FindChild(name));
    MainScreenLayout::TabButtonRow(band);
    L::Place(panel->FindChild("RuneSlot1"), {-300, 15}, {100, 50});
    L::Place(panel->FindChild("RuneSlot2"), {-190, 15}, {100, 50});
    L::Place(panel->FindChild("ExpandRuneButton"), {-50, 15}, {150, 50});
    L::Place(panel->FindChild("HelpRune"), {100, 15}, {100, 50});
    L::Place(panel->FindChild("Sort"), {280, 15}, {120, 50});
    if (widgets::Grid* g = runeGrid.get()) {
        g->cellWidth = 100;
        g->cellHeight = 100;
        g->gameObject()->transform().SetLocalPosition({-250, -65, 0});
    }
    // FrameBagGrid later puts this button into the bag grid; 88 leaves 4 units free on each side
    // of a 96-unit cell.
    L::Size(expandInventoryButton.get(), {88, 88});
}

// The bag view's own part of the panel, from under the rune slots down to the tab's band, scrolled back to its
// top: the manager's sizing follows the content frame, which here also holds the rune strip.
void InventoryUI::FitBagView() {
    InventoryManager* bag = InventoryManager::Instance();
    bag->gameObject()->transform().SetLocalPosition({0, 0, 0});
    if (widgets::Panel* view = bag->panel.get()) {
        view->clipping = widgets::Panel::Clipping::SoftClip;
        // Read as centre and size, the region reaches from -290 + 170 = -120 at the top down to
        // -460. A change here has to be matched by the grid position in FrameBagGrid.
        view->baseClipRegion = {0, -290, 720, 340};
        view->clipOffset = {0, 0};
    }
}

// The inventory manager's bag grid is framed in the bag panel below the rune slots, seven cells of 96 a line,
// with the row purchase button as its last cell.
void InventoryUI::FrameBagGrid() {
    InventoryManager* bag = InventoryManager::Instance();
    engine::GameObject* panel = main.get();
    engine::GameObject* holder = bag->gameObject();
    // A holder already under the panel means the framing has been done, so a repeated DoInit skips
    // it.
    if (!panel || holder->parent() == panel) return;
    holder->SetParent(panel, false);
    // The whole subtree is put on the panel's layer, not just the holder, so the bag's cells share
    // the layer of the rest of the tab.
    engine::SetLayerInChildren(holder, panel->layer());
    FitBagView();
    if (widgets::Grid* g = bag->grid.get()) {
        // Seven columns of 96 centred on x 0 run from -288 to 288. With 96-unit cells centred on
        // their positions, the first row's top edge is -168 + 48 = -120, the top of the clip
        // region in FitBagView.
        g->gameObject()->transform().SetLocalPosition({-288, -168, 0});
        if (engine::GameObject* button = expandInventoryButton.get()) {
            // The button has to join the grid before Reposition, so that it is laid out as one of
            // the cells.
            button->SetParent(g->gameObject(), false);
            button->transform().SetLocalScale({1, 1, 1});
        }
        g->Reposition();
    }
}

void InventoryUI::Init() { Instance()->DoInit(); }

void InventoryUI::DoInit() {
    // Both managers come first: FrameBagGrid moves the bag manager's grid, and DoUpdateRuneSlots
    // reads the rune manager's slot list.
    InventoryManager::Instance()->Init();
    RuneInventoryManager::Instance()->Init();
    FrameBagGrid();
    CharacterInventoryUI::Init();  // the hero equipment window's swipes
    // From here on the static CheckExistNewEquip reaches the tab. Calls made earlier only raised
    // its counter, and the direct check at the end of this method makes up for them.
    inited_ = true;
    P::SetText(titleForAddInventorySlot, Locale::Text("인벤토리 확장:"));
    CheckExpandButton();
    UpdateExpandSlotPrice();
    UpdateSlotButton();
    DoUpdateRuneSlots();
    DoCheckExistNewEquip();
}

// ---- statics

void InventoryUI::BattleUpdate() {
    if (GameManager::inited) CharacterInventoryUI::BattleUpdate();
}

// The hero equipment window is hidden even when there is no live tab. Of the tab itself only the
// detail panel is hidden; the bag panel stays as it is.
void InventoryUI::HideAll() {
    CharacterInventoryUI::Hide();
    if (InventoryUI* ui = live_.get())
        if (DetailItemInfo* d = ui->detailItemInfo.get()) d->Hide();
}

// The counter rises on each call, including those that find no initialised tab to update.
void InventoryUI::CheckExistNewEquip() {
    ++newEquipChecks;
    if (InventoryUI* ui = live_.get(); ui && ui->inited_) ui->DoCheckExistNewEquip();
}

// Works on a live tab even before DoInit has finished, unlike CheckExistNewEquip, which waits for
// inited_.
void InventoryUI::CheckExpandButton() {
    ++expandButtonChecks;
    if (InventoryUI* ui = live_.get()) {
        ui->CheckRuneExpandButton();
        ui->CheckInventoryExpandButton();
        ui->UpdateExpandSlotPrice();
    }
}

void InventoryUI::UpdateRuneSlots() {
    if (InventoryUI* ui = live_.get()) ui->DoUpdateRuneSlots();
}

bool InventoryUI::IsShowDetailItemInfo() {
    InventoryUI* ui = live_.get();
    DetailItemInfo* d = ui ? ui->detailItemInfo.get() : nullptr;
    return d && d->IsShow();
}

void InventoryUI::CloseDetailItemInfo() {
    if (InventoryUI* ui = live_.get())
        if (DetailItemInfo* d = ui->detailItemInfo.get()) d->Close();
}

// ---- expansion

void InventoryUI::CheckRuneExpandButton() {
    // At the limit or above it the button is hidden; below it nothing happens, so a hidden button
    // is not brought back here.
    if (RuneInventoryManager::Instance()->GetTotalColCount() >= MAX_TOTAL_RUNE_SLOT_COUNT)
        P::SetActive(expandRuneButton, false);
}

void InventoryUI::CheckInventoryExpandButton() {
    if (InventoryManager::Instance()->GetTotalRowCount() >= MAX_TOTAL_ROW_COUNT)
        P::SetActive(expandInventoryButton, false);
}

void InventoryUI::UpdateExpandSlotPrice() {
    UserData* user = DataManager::Instance()->userData.get();
    // Without user data the price labels keep their text.
    if (!user) return;
    P::SetText(amountForAddRuneSlot, std::to_string(user->GetAmountForExpandRuneSlot()));
    P::SetText(amountForAddInventorySlot, std::to_string(user->GetAmountForExpandInventorySlot()));
}

void InventoryUI::OnClick_InventoryRowExpand() {
    SoundManager::PlayButtonClick();
    InventoryManager::Instance()->DoExpand();
}

void InventoryUI::OnClick_RuneInventoryColExpand() {
    SoundManager::PlayButtonClick();
    RuneInventoryManager::Instance()->DoExpand();
}

// ---- rune pages and slots

void InventoryUI::UpdateSlotButton() {
    UserData* user = DataManager::Instance()->userData.get();
    // A missing user counts as page 0 being active. Frame 0 then gets "icon_off" and frame 1
    // "icon_on"; with page 1 active the two are swapped.
    const bool secondActive = user && user->GetActiveRuneSlot() != 0;
    for (int i = 0; i < 2; ++i) {
        widgets::Sprite* s = runeSlotFrame[i].get();
        if (!s) continue;
        const bool on = (i == 0) == secondActive;  // the page that is not active shows "icon_on"
        s->SetSpriteName(on ? "icon_on" : "icon_off");
        // The button holds a sprite name of its own for its normal state. It is set to match, or a
        // change of state could bring the former icon back.
        if (auto* b = s->gameObject()->GetComponent<widgets::Button>()) b->normalSprite = s->spriteName();
    }
}

void InventoryUI::OnClick_RuneSlot(int page) {
    SoundManager::PlayButtonClick();
    // The new page is stored before SwapRune runs, so the swap already finds it active.
    if (UserData* user = DataManager::Instance()->userData.get()) user->SetActiveRuneSlot(page);
    UpdateSlotButton();
    RuneInventoryManager::Instance()->SwapRune();
}

void InventoryUI::OnClick_RuneSlot1() { OnClick_RuneSlot(0); }
void InventoryUI::OnClick_RuneSlot2() { OnClick_RuneSlot(1); }

void InventoryUI::DoUpdateRuneSlots() {
    RuneInventoryManager* runes = RuneInventoryManager::Instance();
    widgets::Grid* g = runeGrid.get();
    if (!g) return;
    // Widgets are added but not removed. If there are 5 widgets and the manager has 3 slots, those
    // at index 3 and 4 are handed a null rune in the loop below.
    while (runeSlotList.size() < runes->slotList.size()) {
        engine::GameObject* go = P::Object(g->gameObject(), RuneSlot::TEMPLATE_NAME);
        auto* slot = go->AddComponent<RuneSlot>();
        slot->Init();
        runeSlotList.emplace_back(slot);
    }
    widgets::ScrollView* scroll = InventoryManager::Instance()->scrollView.get();
    for (size_t i = 0; i < runeSlotList.size(); ++i) {
        RuneSlot* slot = runeSlotList[i].get();
        if (!slot) continue;
        ItemInfo::Ptr rune = i < runes->slotList.size() ? runes->slotList[i] : nullptr;
        // Records are compared by pointer, so a slot is set again only when it should show another
        // record. A change inside the same record does not redraw the slot here.
        if (Item* w = slot->GetItem(); w && w->itemInfo != rune) slot->SetItem(rune, scroll);
    }
    g->Reposition();
}

// ---- the tab

void InventoryUI::Show(bool) {
    // The panel must be active before ShowQuestArrow, which returns at once while IsShow is false.
    P::SetActive(main, true);
    if (DetailItemInfo* d = detailItemInfo.get()) d->Hide();
    ShowQuestArrow();
    AssetUI* bar = AssetUI::Instance();
    // The assets added earlier are cleared first, so the bar does not pile up entries from one
    // showing to the next.
    bar->ClearAddedAsset();
    bar->AddAsset({eAssetType::DungeonTicket, eAssetType::PvPTicket, eAssetType::Silver, eAssetType::HonorPoint});
    InventoryManager::Instance()->Show();
    // Has to follow the manager's Show, whose own sizing would otherwise leave the bag view
    // reaching over the rune strip.
    FitBagView();
    DoUpdateRuneSlots();
    DoCheckExistNewEquip();
}

void InventoryUI::Hide() { P::SetActive(main, false); }

bool InventoryUI::IsShow() const { return P::IsActive(main); }

bool InventoryUI::IsEnableAutoExtract() const {
    const BuffItem* icon = BuffManager::Instance()->GetBuffItem(eBuffMenuType::AutoExtract);
    // A buff without an icon reads as switched off.
    return icon && icon->enableBuff;
}

// Brings the panel back without the rest of Show: the detail panel, guide arrows, asset bar and
// new-equipment mark are left as they are. With resetView false the bag manager's Show is skipped
// too.
void InventoryUI::JustShow(bool resetView) {
    P::SetActive(main, true);
    if (resetView) InventoryManager::Instance()->Show();
    DoUpdateRuneSlots();
}

void InventoryUI::ShowItemInfo(std::shared_ptr<ItemInfo> item) {
    // The detail panel made by MakeMissingParts hangs on the tab's object and not on main, so
    // hiding main does not hide it.
    P::SetActive(main, false);
    if (DetailItemInfo* d = detailItemInfo.get()) d->Show(std::move(item));
}

void InventoryUI::UpdateItemInfo() {
    if (DetailItemInfo* d = detailItemInfo.get()) d->UpdateInfo();
}

void InventoryUI::DoCheckExistNewEquip() {
    // The mark is left alone while the hero equipment window is open;
    // OnClick_OpenCharacterInventory cleared it on opening.
    if (CharacterInventoryUI::show) return;
    // The mark starts off and is turned on by the first purchased hero with something to equip,
    // which also ends the search. Without user data it stays off.
    P::SetActive(newIcon, false);
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    for (UserCharacterInfo* hero : user->userCharacterData.GetPurchasedCharacterList(true, -1)) {
        if (hero && CharacterInventoryUI::IsExistAutoEquipItem(*hero)) {
            P::SetActive(newIcon, true);
            return;
        }
    }
}

void InventoryUI::OnClick_OpenCharacterInventory() {
    SoundManager::PlayButtonClick();
    CharacterInventoryUI::ShowOrHide();
    // The flag is read after the toggle, so the mark is cleared when the window opens and not when
    // it closes.
    if (CharacterInventoryUI::show) P::SetActive(newIcon, false);
}

// ---- windows

void InventoryUI::Open(eMessageBoxType type, bool ignoredWhileHeroEquipment) {
    // This check comes before the click sound, so an ignored tap is silent as well.
    if (ignoredWhileHeroEquipment && CharacterInventoryUI::show) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager* stack = MessageBoxManager::Instance();
    // These two windows are shown with an item argument. It is an empty pointer here, as the tab
    // opens them without a chosen item.
    if (type == K::ItemConvert || type == K::ItemShop)
        stack->Show(this, type, ItemInfo::Ptr{});
    else
        stack->Show(this, type);
}

// Buttons that pass true are ignored while the hero equipment window is open; sorting, selling and
// the rune help pass false and open regardless.
void InventoryUI::OnClick_MagicCube() { Open(K::MagicCube, true); }
void InventoryUI::OnClick_ItemConvert() { Open(K::ItemConvert, true); }
void InventoryUI::OnClick_MaterialStore() { Open(K::ItemShop, true); }
void InventoryUI::OnClick_AllEquipment() { Open(K::AllEquipment, true); }
void InventoryUI::OnClick_AutoSell() { Open(K::AutoExtract, true); }
void InventoryUI::OnClick_Sort() { Open(K::ItemSortOption, false); }
void InventoryUI::OnClick_Sell() { Open(K::ItemSell, false); }
void InventoryUI::OnClick_HelpRune() { Open(K::RuneStatInfo, false); }

void InventoryUI::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult, engine::GameObject*) {
    // The arrows are refreshed whatever the result was. After ItemSell the extraction arrow is
    // asked for directly as well, which skips the IsShow test in ShowQuestArrow.
    ShowQuestArrow();
    if (messageBoxType == K::ItemSell) ShowItemExtractQuestArrow();
}

// ---- guide arrows

void InventoryUI::ShowQuestArrow() {
    if (!IsShow()) return;
    // Each helper tests for its own mission id, so one pass shows an arrow for the current mission
    // at most.
    ShowAutoEquipQuestArrow();
    ShowRuneEquipQuestArrow();
    ShowItemExtractQuestArrow();
    ShowItemReinforceQuestArrow();
}

void InventoryUI::ShowAutoEquipQuestArrow() {
    if (MissionManager::GetCurrentMissionID() == eMissionID::AutoEquipItem && characterInventoryMenu)
        SelectArrow::DoShow(characterInventoryMenu.get(), GUIDE_ARROW_DEPTH);
}

void InventoryUI::ShowRuneEquipQuestArrow() {
    if (MissionManager::GetCurrentMissionID() != eMissionID::RuneEquip) return;
    // The arrow needs a rune in the bag to point at; without one, or without its icon, nothing is
    // shown.
    if (Item* rune = InventoryManager::Instance()->GetRune(); rune && rune->icon)
        SelectArrow::DoShow(rune->icon->gameObject(), GUIDE_ARROW_DEPTH);
}

void InventoryUI::ShowItemExtractQuestArrow() {
    if (MissionManager::GetCurrentMissionID() == eMissionID::ItemExtract && itemExtractMenu)
        SelectArrow::DoShow(itemExtractMenu.get(), GUIDE_ARROW_DEPTH);
}

void InventoryUI::ShowItemReinforceQuestArrow() {
    if (MissionManager::GetCurrentMissionID() != eMissionID::ItemReinforce) return;
    // Only a C-quality weapon is asked for, so when the bag gives none the mission has no arrow.
    Item* weapon = InventoryManager::Instance()->GetEquipmentItem(eItemQuality::C, eEquipmentType::Weapon, 0);
    if (weapon && weapon->icon) SelectArrow::DoShow(weapon->icon->gameObject(), GUIDE_ARROW_DEPTH);
}
