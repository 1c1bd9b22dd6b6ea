/*
 * Lets the player choose blessing jewels for one reinforce try, then applies the try or hands it
 * on. GetReinforceItem decides whether the opened item or its socket jewel is worked on, and the
 * window's methods read the record through it. Show resets the jewel count and redraws;
 * UpdateCount derives rates and button states from the bag, and must run after a change to jewels
 * or materials. The button states matter to the logic too: CanImmediatelyReinforcement and the
 * reinforce handlers read them. The static methods hold the material and outcome rules and need no
 * open window of this type.
 */
#include "itemui/ItemReinforce.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "heroes/CharacterInfoItem.h"
#include "heroes/CharacterInventoryUI.h"
#include "itemui/DetailItemInfo.h"
#include "itemui/InventoryUI.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;
using K = eMessageBoxType;

namespace {
// A slot that shows a record with the plain slot frame and nothing else.
void ShowPlain(const engine::Ref<Item>& slot, std::shared_ptr<ItemInfo> record) {
    if (Item* s = slot.get()) s->SetItem(std::move(record), false, false, true, false, false);
}
}  // namespace

// ---- shared rules

eReinforceMaterialType ItemReinforce::MaterialTypeOf(const ItemInfo& reinforced) {
    // Type2, with its third material, needs all three conditions. In server group 4, a record at
    // level 60 with a limit of 80 gives Type2, while level 59, or a limit other than 80, gives
    // Type1 and two materials.
    if (DataManager::GetServerGroup() <= 4 && reinforced.reinforceLevel >= 60 &&
        reinforced.GetReinforceMaxLevelForUpgrade(true) == 80)
        return eReinforceMaterialType::Type2;
    return eReinforceMaterialType::Type1;
}

std::shared_ptr<ItemInfo> ItemReinforce::MaterialOf(const ItemInfo& reinforced, int index) {
    ItemData* catalogue = ItemData::Instance();
    ItemInfo::Ptr record;
    switch (index) {
        case 0: record = catalogue->GetItem(eItemID::Essence); break;
        case 1: record = catalogue->GetItem(reinforced.GetMaterialForReinforce()); break;
        // This case returns at once, so the third material keeps its own quality; the first two
        // leave the switch and take the quality of the reinforced item.
        case 2: return catalogue->GetItem(reinforced.GetMaterialType2ForReinforce());  // as the catalogue gives it
        default: return nullptr;
    }
    if (record) record->itemQuality = reinforced.itemQuality;
    return record;
}

int ItemReinforce::NeedCountOf(const ItemInfo& reinforced, int index) {
    switch (index) {
        case 0: return reinforced.GetNeedEssenceCountForReinforce();
        case 1: return reinforced.GetNeedMaterialCountForReinforce();
        case 2: return reinforced.GetNeedMaterialType2CountForReinforce();
        default: return 0;
    }
}

bool ItemReinforce::IsEnoughMaterial(const ItemInfo& reinforced) {
    InventoryManager* bag = InventoryManager::Instance();
    for (int i = 0; i < MaterialCountOf(MaterialTypeOf(reinforced)); ++i) {
        ItemInfo::Ptr material = MaterialOf(reinforced, i);
        // A material with no record counts as missing. ConsumeMaterialOf skips such a material
        // instead, so this check has to come before the consumption.
        if (!material || bag->GetItemCount(*material) < NeedCountOf(reinforced, i)) return false;
    }
    return true;
}

void ItemReinforce::ConsumeMaterialOf(const ItemInfo& reinforced) {
    InventoryManager* bag = InventoryManager::Instance();
    const int materials = MaterialCountOf(MaterialTypeOf(reinforced));
    for (int i = 0; i < materials; ++i)
        if (ItemInfo::Ptr material = MaterialOf(reinforced, i)) bag->ConsumeItem(*material, NeedCountOf(reinforced, i));
}

void ItemReinforce::ApplyTry(ItemInfo& reinforced, bool success) {
    if (!success) {
        reinforced.IncreaseFailedCount();
        return;
    }
    // The level goes up by one and stops at the limit: with a limit of 80, 79 becomes 80 and 80
    // stays 80. SetData follows so that it works from the new level.
    reinforced.SetReinforceLevel(std::clamp(reinforced.reinforceLevel + 1, 0, reinforced.GetReinforceMaxLevelForUpgrade(true)));
    reinforced.SetData();
    reinforced.ResetFailedCount();
}

void ItemReinforce::CountReinforceArchivement(const ItemInfo& reinforced) {
    // The table is indexed by the numeric value of the quality, so its order must match
    // eItemQuality from 0 to 3. A quality outside that range is not counted.
    static constexpr eArchivementID kByQuality[] = {eArchivementID::ReinforceCQuality, eArchivementID::ReinforceBQuality,
                                                    eArchivementID::ReinforceAQuality, eArchivementID::ReinforceSQuality};
    const int q = static_cast<int>(reinforced.itemQuality);
    if (q >= 0 && q < 4) DataManager::Instance()->IncreaseArchivementCount(kByQuality[q], 1);
}

bool ItemReinforce::CloseOnFailedSave(engine::GameObject* window) {
    if (DataManager::Instance()->savedDataResult != eServerResult::ERROR) return false;
    Toast::Show(eToastType::CenterMessage, eToastMessage::OccurError, 2.3f);
    MessageBoxManager::Instance()->CloseWindow(window, eMessageBoxResult::Cancel);
    return true;
}

void ItemReinforce::RefreshAfterChange(const ItemInfo& item, bool heroPanel) {
    if (Item* slot = item.itemSlot.get()) slot->UpdateInfo();
    InventoryUI::Instance()->UpdateItemInfo();
    if (heroPanel) RefreshHeroPanel();
}

void ItemReinforce::RefreshHeroPanel() {
    if (CharacterInventoryUI::show && CharacterInventoryUI::GetSelectedHero())
        if (CharacterInfoItem* panel = CharacterInventoryUI::GetCharacterInfoItem()) panel->UpdateInfo();
}

// ---- the window

void ItemReinforce::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "ItemReinforce",
                                [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "ItemReinforce");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<ItemReinforce>();
        engine::Ref<ItemReinforce> self(w);
        // Builds a button callback from a member function. It holds a Ref rather than the bare
        // pointer, so a tap that arrives after the window is gone finds null and does nothing.
        auto tap = [self](void (ItemReinforce::*handler)()) {
            return [self, handler] {
                if (ItemReinforce* s = self.get()) (s->*handler)();
            };
        };
        w->title = P::Label(body, "Title");
        engine::GameObject* normal = w->MakeViewParts(body, tap(&ItemReinforce::OnClick_UpgradeLimitReinforceLevel));
        w->MakeMaterialParts(normal, tap(&ItemReinforce::OnClick_MaterialPlus1), tap(&ItemReinforce::OnClick_MaterialPlus2),
                             nullptr);
        w->jewel = Item::Create(P::Object(normal, "Jewel"));
        w->successAmount = P::Label(normal, "SuccessAmount");
        P::Button(normal, "PurchaseJewel", tap(&ItemReinforce::OnClick_PurchaseJewel));
        w->successRate = P::Label(normal, "SuccessRate");
        w->successRateMaxButton = P::Button(normal, "Max", tap(&ItemReinforce::OnClick_MaxSuccessRate));
        w->successRatePlusButton = P::Button(normal, "Plus", tap(&ItemReinforce::OnClick_PlusSuccessRate));
        w->successRateMinusButton = P::Button(normal, "Minus", tap(&ItemReinforce::OnClick_MinusSuccessRate));
        w->reinforceFrame = P::Object(normal, "ReinforceFrame");
        w->reinforceButton = P::Button(w->reinforceFrame.get(), "Reinforce", tap(&ItemReinforce::OnClick_Reinforce));
        w->okButtonLabel = P::Label(w->reinforceButton->gameObject(), "Label");
        w->continuityReinforceButton =
            P::Button(normal, "Continuity", tap(&ItemReinforce::OnClick_ContinuityReinforce));
        w->continuityLabel_ = P::Label(w->continuityReinforceButton->gameObject(), "Label");
        w->maxLabel_ = P::Label(w->successRateMaxButton->gameObject(), "Label");
        w->testLabel_ = P::Label(P::Button(normal, "Test", tap(&ItemReinforce::OnClick_ReinforceTest))->gameObject(), "Label");
        // Under the materials: the jewel with its shop button at the left, the success rate and its buttons at
        // the right, the reinforce buttons side by side and the trial button under them.
        namespace L = widgets::Layout;
        L::Place(w->title->gameObject(), {0, 560}, {400, 60});
        L::Place(normal->FindChild("Jewel"), {-200, 10});
        L::Place(w->successAmount->gameObject(), {-200, -50}, {160, 30});
        L::Place(normal->FindChild("PurchaseJewel"), {-200, -100}, {140, 50});
        L::Place(w->successRate->gameObject(), {110, 40}, {300, 36});
        L::Place(w->successRateMinusButton->gameObject(), {20, -30}, {60, 50});
        L::Place(w->successRatePlusButton->gameObject(), {110, -30}, {60, 50});
        L::Place(w->successRateMaxButton->gameObject(), {220, -30}, {100, 50});
        L::Place(w->reinforceButton->gameObject(), {-130, -250}, {220, 72});
        L::Place(w->continuityReinforceButton->gameObject(), {130, -250}, {220, 72});
        L::Place(normal->FindChild("Test"), {0, -350}, {200, 60});
        return go;
    });
}

std::shared_ptr<ItemInfo> ItemReinforce::GetReinforceItem() const {
    // Null comes back both when no item is open and when the socket is empty, so callers test the
    // result before use.
    if (!item) return nullptr;
    return reinforceSocket ? item->socketItem : item;
}

eReinforceMaterialType ItemReinforce::GetReinforceMaterialType() const {
    ItemInfo::Ptr reinforced = GetReinforceItem();
    return reinforced ? MaterialTypeOf(*reinforced) : eReinforceMaterialType::Type1;
}

int ItemReinforce::GetSuccessPercentage(bool withOutFailedPlus) const {
    ItemInfo::Ptr reinforced = GetReinforceItem();
    if (!reinforced) return 0;
    // Jewels add to the record's own rate and the sum is capped: 70 with 4 jewels gives 70 + 12 =
    // 82, and 95 with 2 jewels gives 101, held at 100. The flag is passed on to the record and
    // decides whether the bonus from failed tries is counted.
    return std::clamp(reinforced->GetSuccessPercentForReinforce(withOutFailedPlus) + JEWEL_PERCENT * jewelCount, 0, 100);
}

bool ItemReinforce::CanImmediatelyReinforcement() const {
    // The answer depends on the button's present state, so UpdateCount sets that button before it
    // asks here for the label.
    widgets::Button* b = reinforceButton.get();
    return b && b->isEnabled() && GetSuccessPercentage(false) == 100;
}

void ItemReinforce::Show(std::shared_ptr<ItemInfo> opened, bool socket, bool needToShowQuestArrow) {
    reinforceSocket = socket;
    // Show drops the chosen jewels, also when the window shows itself again after a try. A caller
    // that wants them back has to call SetMaxJewel afterwards.
    jewelCount = 0;
    GameManager::Instance()->pause = true;
    item = std::move(opened);
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("아이템 강화"));
    P::SetText(continuityLabel_, Locale::Text("연속 강화"));
    P::SetText(maxLabel_, Locale::Text("최대"));
    P::SetText(testLabel_, Locale::Text("현재 강화 확률 테스트"));
    SetLimitButtonText();
    P::SetText(okButtonLabel, Locale::Text("강화"));
    SetMaterialType();
    if (needToShowQuestArrow) {
        // The half-second call may outlive the window, hence the Ref check. The mission is tested
        // when the call fires, not when it is scheduled.
        engine::Ref<ItemReinforce> self(this);
        Invoke("ShowItemReinforceQuestArrow", 0.5f, [self] {
            if (ItemReinforce* s = self.get()) s->ShowItemReinforceQuestArrow();
        });
    }
}

void ItemReinforce::ShowItemReinforceQuestArrow() {
    if (MissionManager::GetCurrentMissionID() == eMissionID::ItemReinforce && reinforceFrame)
        SelectArrow::DoShow(reinforceFrame.get(), GUIDE_ARROW_DEPTH);
}

void ItemReinforce::SetMaterialType() {
    ItemInfo::Ptr reinforced = GetReinforceItem();
    if (!reinforced) return;
    // The slots must hold their records before UpdateCount writes counts to them. For an empty
    // socket the method has returned above and these parts keep what they showed.
    ShowMaterials(*reinforced);
    ShowItems(reinforced);
    ShowPlain(jewel, ItemData::Instance()->GetItem(reinforced->GetBlessingJewelItemID()));
    UpdateCount();
}

void ItemReinforce::UpdateCount() {
    ItemInfo::Ptr reinforced = GetReinforceItem();
    if (!reinforced) return;
    InventoryManager* bag = InventoryManager::Instance();
    // The result of the material update switches the button. This has to stay ahead of the label
    // and the continuous button below, which both read the button's state.
    P::SetEnabled(reinforceButton, UpdateMaterialCounts(*reinforced));
    const int jewelsOwned = bag->GetItemCount(reinforced->GetBlessingJewelItemID());
    if (Item* j = jewel.get()) j->SetItemCount(jewelsOwned);
    P::SetText(successAmount, Format::Str("x{0}", jewelCount));

    const std::string rateName = Locale::Text("강화 성공 확률");
    // The plain form serves records without failures or already at 100 without the bonus.
    // Otherwise the total is shown with the bonus beside it: a base of 40, a bonus of 5 and 2
    // jewels read 51% with +5%.
    if (reinforced->failedCount < 1 || GetSuccessPercentage(true) == 100)
        P::SetText(successRate, Format::Str("{0}: {1}%", rateName, GetSuccessPercentage(true)));
    else
        P::SetText(successRate, Format::Str("{0}: {1}% ([FFC200]+{2}%[-])", rateName, GetSuccessPercentage(false),
                                            reinforced->GetFailedPlusPercentForReinforce()));

    if (reinforced->GetSuccessPercentForReinforce(false) == 100 || jewelsOwned == 0) {
        P::SetEnabled(successRateMaxButton, false);
        P::SetEnabled(successRatePlusButton, false);
        P::SetEnabled(successRateMinusButton, false);
    } else {
        // With a rate of 94 and 5 jewels owned, the second jewel reaches 100: Max and Plus go off
        // while Minus stays on, so jewels can still be taken back.
        const bool more = GetSuccessPercentage(false) < 100 && jewelCount < jewelsOwned;
        P::SetEnabled(successRateMaxButton, more);
        P::SetEnabled(successRatePlusButton, more);
        P::SetEnabled(successRateMinusButton, jewelCount != 0);
    }
    P::SetText(okButtonLabel, CanImmediatelyReinforcement() ? Locale::Text("즉시 강화") : Locale::Text("강화"));
    P::SetEnabled(continuityReinforceButton, reinforceButton && reinforceButton->isEnabled());

    ShowContent(*reinforced);
}

void ItemReinforce::SetMaxJewel() {
    ItemInfo::Ptr reinforced = GetReinforceItem();
    if (!reinforced) return;
    const int owned = InventoryManager::Instance()->GetItemCount(reinforced->GetBlessingJewelItemID());
    // Adds jewels one at a time from the present count, so no more are used than needed: a rate of
    // 92 goes 95, 98, 100 and stops at three. The owned count ends the loop when 100 is out of
    // reach.
    while (jewelCount < owned && GetSuccessPercentage(false) < 100) {
        ++jewelCount;
        UpdateCount();
    }
}

void ItemReinforce::ConsumeMaterial() {
    ItemInfo::Ptr reinforced = GetReinforceItem();
    if (!reinforced) return;
    ConsumeMaterialOf(*reinforced);
    InventoryManager* bag = InventoryManager::Instance();
    const eItemID jewelID = reinforced->GetBlessingJewelItemID();
    // The chosen count is cut to what the bag holds now, and jewelCount keeps the cut value. With
    // 5 chosen and 3 left, 3 are taken.
    jewelCount = std::min(jewelCount, bag->GetItemCount(jewelID));
    if (jewelCount > 0) bag->ConsumeItem(jewelID, jewelCount);
}

// ---- buttons

void ItemReinforce::OnClick_MaterialPlus1() {
    SoundManager::PlayButtonClick();
    if (Item* slot = GetMaterialItem(0)) MessageBoxManager::Instance()->Show(this, K::ItemShop, slot->itemInfo);
}

void ItemReinforce::OnClick_MaterialPlus2() {
    SoundManager::PlayButtonClick();
    if (Item* slot = GetMaterialItem(1)) MessageBoxManager::Instance()->Show(this, K::ItemShop, slot->itemInfo);
}

void ItemReinforce::OnClick_PurchaseJewel() {
    SoundManager::PlayButtonClick();
    if (Item* slot = jewel.get()) MessageBoxManager::Instance()->Show(this, K::ItemShop, slot->itemInfo);
}

void ItemReinforce::OnClick_MaxSuccessRate() {
    SoundManager::PlayButtonClick();
    SetMaxJewel();
}

void ItemReinforce::OnClick_PlusSuccessRate() {
    SoundManager::PlayButtonClick();
    // The upper limit is kept by UpdateCount, which switches Plus off once the owned jewels are
    // used up or the rate is 100.
    ++jewelCount;
    UpdateCount();
}

void ItemReinforce::OnClick_MinusSuccessRate() {
    SoundManager::PlayButtonClick();
    jewelCount = std::clamp(jewelCount - 1, 0, 9999);
    UpdateCount();
}

void ItemReinforce::OnClick_Reinforce() {
    SoundManager::PlayButtonClick();
    SelectArrow::DoHide();
    ItemInfo::Ptr reinforced = GetReinforceItem();
    if (!reinforced) return;
    // False can mean a rate below 100 or a button switched off for lack of materials. The second
    // test stops the disabled case; the other goes to the progress window with the present rate.
    if (!CanImmediatelyReinforcement()) {
        if (reinforceButton && !reinforceButton->isEnabled()) return;
        MessageBoxManager::Instance()->Show(this, K::ReinforceProgress, item, GetSuccessPercentage(false), this,
                                            reinforceSocket);
        return;
    }
    // Once off, the button makes a repeated tap return early until UpdateCount switches it on
    // again.
    P::SetEnabled(reinforceButton, false);
    // Materials are taken before the level rises, since kinds and amounts are read from the
    // record: going from 59 to 60 can turn two materials into three.
    ConsumeMaterial();
    ApplyTry(*reinforced, true);
    CountReinforceArchivement(*reinforced);
    // The opened item is refreshed even when its socket jewel was reinforced, because the slot to
    // redraw is the opened item's.
    RefreshAfterChange(*item, false);
    Toast::Show(eToastType::CenterMessage, Locale::Text("아이템 강화가 성공했습니다."), 0, 2.3f);
    if (MissionManager::GetCurrentMissionID() == eMissionID::ItemReinforce) {
        SelectArrow::DoHide();
        MissionManager::SetCompleteCurrentMission(true);
    }
    if (reinforced->IsMaxReinforceLevel()) {
        MessageBoxManager::Instance()->CloseWindow(gameObject(), eMessageBoxResult::Confirm);
        return;
    }
    // Show clears the jewels, so the refill has to follow it. Quality C starts the next try with
    // none.
    Show(item, reinforceSocket, false);
    if (reinforced->itemQuality != eItemQuality::C) SetMaxJewel();
}

void ItemReinforce::OnClick_ReinforceTest() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, K::ItemReinforceTest, GetSuccessPercentage(false));
}

void ItemReinforce::OnClick_ContinuityReinforce() {
    SoundManager::PlayButtonClick();
    if (continuityReinforceButton && !continuityReinforceButton->isEnabled()) return;
    // Both values are copied before the message box is closed, so the next window's arguments do
    // not depend on this one's fields.
    ItemInfo::Ptr opened = item;
    const bool socket = reinforceSocket;
    MessageBoxManager* stack = MessageBoxManager::Instance();
    stack->CloseMessageBox(eMessageBoxResult::Cancel);
    stack->Show(this, K::ContinuityReinforce, opened, socket);
}

void ItemReinforce::OnClick_UpgradeLimitReinforceLevel() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, K::UpgradeLimitReinforceLevel);
}

void ItemReinforce::OnResult(eMessageBoxType type, eMessageBoxResult, engine::GameObject*) {
    switch (type) {
        case K::ReinforceProgress: {
            ItemInfo::Ptr reinforced = GetReinforceItem();
            if (!reinforced) return;
            bool done = reinforced->IsMaxReinforceLevel();
            // For quality S on a main server other than 1, the end is the limit from
            // GetReinforceMaxLevelForUpgrade(false), which replaces the answer above.
            if (DataManager::settedMainServer != 1 && reinforced->itemQuality == eItemQuality::S)
                done = reinforced->reinforceLevel >= reinforced->GetReinforceMaxLevelForUpgrade(false);
            if (done)
                MessageBoxManager::Instance()->CloseWindow(gameObject(), eMessageBoxResult::Confirm);
            else
                Show(item, reinforceSocket, false);
            break;
        }
        case K::ItemShop:
        // The opened item stays the same here, so only counts, rates and buttons are redrawn and
        // the chosen jewels are kept.
        case K::UpgradeLimitReinforceLevel: UpdateCount(); break;
        default: break;
    }
}
