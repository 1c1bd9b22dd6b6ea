/*
 * Shows one store offer as a row and carries a press on it through to the reward. Init binds a
 * StoreInfo to the widgets, and FixedUpdate keeps the countdown, ribbon and button state current.
 * A press enters OnClick_Purchase: free offers go to an ad or to DoReward, paid ones to a confirm
 * box or straight to a charge, and paid goods are handed out by GetPurchasedItem. Server replies
 * and closed message boxes come back through the two OnResult overloads. Cooldowns and purchase
 * counts live in the StoreInfo, so the row calls DoUse or DoPurchase and then redraws from it.
 */
#include "store/StoreItem.h"

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "core/UtilReward.h"
#include "core/UtilTime.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "widgets/Layout.h"
#include "engine/Time.h"
#include "itemui/ItemWindowParts.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "server/WWWManager.h"
#include "store/ADMobManager.h"
#include "store/StoreInfo.h"
#include "store/StoreUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"

namespace P = ItemWindowParts;
using ID = eStoreItemID;
using A = eAssetType;

namespace {

constexpr float kTouchGuard = 1.0f;  // seconds one press holds the row

// Has to name the same ids as the test in StoreInfoPurchase.cpp, where DoUse adds no buff for them
// when called with true.
bool IsAdOffer(ID id) { return id == ID::AdvertisementSpeed3X || id == ID::AdvertisementGoldBuff || id == ID::AdvertisementJewel; }

// The Q of the A~S boxes: S three times in ten.
eItemQuality RollAS() { return engine::Random::Value() < 0.3f ? eItemQuality::S : eItemQuality::A; }

}  // namespace

void StoreItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // Registers once per path; later calls return here.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<StoreItem>();
        engine::Ref<StoreItem> self(row);
        // Turns a member function into a button callback. It holds a Ref and checks it at each
        // press, so a press that arrives after the row is gone does nothing.
        auto tap = [self](void (StoreItem::*handler)()) {
            return [self, handler] {
                if (StoreItem* r = self.get()) (r->*handler)();
            };
        };
        row->iconButton = P::Button(go, "Icon", tap(&StoreItem::OnClick_Item));
        // The icon is the sprite on the button's own object, which is why Init also has to set the
        // button's normalSprite.
        row->icon = row->iconButton->gameObject()->GetComponent<widgets::Sprite>();
        row->title = P::Label(go, "Title");
        row->button = P::Button(go, "Button", tap(&StoreItem::OnClick_Purchase));
        row->assetIcon = P::Sprite(row->button->gameObject(), "AssetIcon");
        row->assetAmount = P::Label(row->button->gameObject(), "AssetAmount");
        row->cashAmount = P::Label(row->button->gameObject(), "CashAmount");
        engine::GameObject* ribbon = P::Object(go, "RibonContainer");
        row->ribonContainer = ribbon;
        row->ribon = P::Sprite(ribbon, "Ribon");
        row->ribonText = P::Label(ribbon, "RibonText");
        engine::GameObject* alarm = P::Object(go, "AlramContainer");
        row->alramContainer = alarm;
        row->alram = P::Toggle(alarm, "Alram", tap(&StoreItem::OnClick_Alram));
        row->alramLabel = P::Label(alarm, "AlramLabel");
        // A row 700 x 120: the icon at the left, the title beside it, the ribbon over the icon's top, the
        // alarm toggle between the title and the purchase button at the right.
        namespace L = widgets::Layout;
        // Taken as centres in a row from -350 to 350, the icon spans -340 to -240, the title -230
        // to 30, the alarm toggle 40 to 150 and the button 180 to 340. Widening one means moving
        // its neighbours.
        L::Place(row->iconButton->gameObject(), {-290, 0}, {100, 100});
        L::Place(row->title->gameObject(), {-100, 0}, {260, 40});
        L::Place(ribbon, {-290, 45});
        L::Place(alarm, {95, 0});
        L::Place(row->alram->gameObject(), {0, 10}, {110, 60});
        L::Place(row->alramLabel->gameObject(), {0, -35}, {110, 26});
        L::Place(row->button->gameObject(), {260, 0}, {160, 96});
        return go;
    });
}

// Hides the ribbon and all price widgets first; the update calls at the end switch on what this
// offer needs, so a row bound a second time keeps nothing from its last offer. With a null info
// the row stays unbound and the other methods return early.
void StoreItem::Init(StoreInfo* info) {
    item = info;
    if (!item) return;
    if (widgets::Sprite* s = icon.get()) {
        s->atlas = item->GetAtlasForReturn();
        s->SetSpriteName(item->GetSpriteForReturn());
        if (widgets::Button* b = iconButton.get()) b->normalSprite = s->spriteName();
    }
    P::SetText(title, item->GetItemTitle(false));
    P::SetActive(ribonContainer, false);
    if (widgets::Sprite* s = assetIcon.get()) s->gameObject()->SetActive(false);
    if (widgets::Label* l = assetAmount.get()) l->gameObject()->SetActive(false);
    if (widgets::Label* l = cashAmount.get()) l->gameObject()->SetActive(false);
    P::SetActive(alramContainer, item->IsFree());
    if (widgets::Toggle* t = alram.get()) t->Set(IsCheckedAlram(), false);
    P::SetText(alramLabel, Locale::Text("알림"));
    UpdateButtonAmount();
    UpdateTimeItemInfo();
    UpdateButton();
}

// One setting per server, user and offer. The enum's name is part of the key, so renaming a store
// id drops the player's stored choice back to the default.
std::string StoreItem::GetKey() const {
    if (!item) return {};
    return Format::Str("{0}{1}{2}{3}", DataManager::settedMainServer, DataManager::server, DataManager::GetUserID(),
                       std::string(codec::EnumName(item->storeItemID)));
}

// The default of 1 leaves the alarm on until the player turns it off.
bool StoreItem::IsCheckedAlram() const { return engine::Settings::GetInt(GetKey(), 1) == 1; }

bool StoreItem::CanUse() const {
    if (!item) return false;
    // For this offer the button state is an input: UpdateFreeSpeedButton disables it while a speed
    // buff runs, and the cooldown alone would not show that.
    if (item->storeItemID == ID::FreeSpeed2X) {
        const widgets::Button* b = button.get();
        if (b && !b->isEnabled()) return false;
    }
    return item->CanUse();
}

void StoreItem::UpdateButtonAmount() {
    if (!item) return;
    // A free offer shows only the cash label; its text is filled in by UpdateTimeItemInfo.
    if (item->IsFree()) {
        if (widgets::Label* l = cashAmount.get()) l->gameObject()->SetActive(true);
        return;
    }
    if (widgets::Sprite* s = assetIcon.get()) {
        s->gameObject()->SetActive(true);
        s->atlas = item->GetAtlasForNeed();
        s->SetSpriteName(item->GetSpriteForNeed());
    }
    if (widgets::Label* l = assetAmount.get()) {
        l->gameObject()->SetActive(true);
        l->SetText(ExtensionMethods::ToNumberFormat(static_cast<int>(item->needAmount)));
    }
}

void StoreItem::UpdateTimeItemInfo() {
    if (!item) return;
    if (item->IsFree()) {
        // The text comes first because GetRemainTime may start the cooldown that CanUse then
        // reads. In the other order a box would be enabled for one refresh.
        P::SetText(cashAmount, item->GetRemainTime());
        if (item->storeItemID == ID::FreeSpeed2X) UpdateFreeSpeedButton();
        else P::SetEnabled(button, item->CanUse());
        return;
    }
    if (item->IsLimitPurchaseCount()) {
        P::SetActive(ribonContainer, true);
        if (widgets::Sprite* s = ribon.get()) s->SetSpriteName("shop_ribbon_orange");
        // With 2 purchases left the ribbon reads "2회 한정".
        P::SetText(ribonText, Format::Str(Locale::Text("{0}회 한정"), item->GetRemainCanPurchaseCount()));
    }
}

void StoreItem::UpdateButton() {
    if (!item) return;
    if (item->storeItemID == ID::PaidSpeed2X) {
        const UserData* user = DataManager::Instance()->userData.get();
        // The conditional makes a temporary string, and binding it to the const reference keeps it
        // alive to the end of the block.
        const std::string& finish = user ? user->userSaveData.finish3xSpeedTime : std::string();
        // The offer stays closed while triple speed is running: an end 60 seconds ahead gives 60
        // and disables the button, an end at or before now enables it.
        P::SetEnabled(button, finish.empty() || Util::GetDiffSec(finish, Util::Now()) <= 0);
    }
    UpdateFreeSpeedButton();
}

// Looks only at running speed buffs, not at the cooldown, so the button can be enabled while the
// offer still cools down. OnClick_Purchase checks CanUse for that reason. Without user data the
// button keeps its state.
void StoreItem::UpdateFreeSpeedButton() {
    if (!item || item->storeItemID != ID::FreeSpeed2X || !button) return;
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    P::SetEnabled(button, !user->userSaveData.IsRemainSpeedTime() && !user->userSaveData.IsRemain3xSpeedTime());
}

// Needed where a purchase changes the title, as with ticket caps: "5->6" becomes "6->7".
void StoreItem::UpdateTitle() {
    if (item) P::SetText(title, item->GetItemTitle(false));
}

void StoreItem::FixedUpdate() {
    // Works only on every REFRESH_FRAMES-th frame, since each pass formats text and compares
    // times.
    if (!item || engine::Time::frameCount() % REFRESH_FRAMES != 0) return;
    UpdateTimeItemInfo();
    UpdateButton();
}

void StoreItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    if (item && icon) ToolTip::Show(icon->gameObject(), item->GetToolTip(), ePosDirection::Auto, false);
}

void StoreItem::OnClick_Alram() {
    SoundManager::PlayButtonClick();
    const widgets::Toggle* t = alram.get();
    engine::Settings::SetInt(GetKey(), t && t->value() ? 1 : 0);
}

void StoreItem::OnClick_Purchase() {
    // Ignores the press when no offer is bound, within a second of the last accepted press, or
    // while a message box is open.
    if (!item || touch || MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    if (item->IsFree() && !CanUse()) return;  // a row left enabled must not pay a cooling offer twice
    touch = true;
    // The row may be gone before the delayed call runs, so the call holds a Ref and not this.
    engine::Ref<StoreItem> self(this);
    Invoke("StoreItem.SetEnableTouch", kTouchGuard, [self] {
        if (StoreItem* r = self.get()) r->SetEnableTouch();
    });
    SoundManager::PlayButtonClick();
    if (item->IsFree()) {
        if (IsAdOffer(item->storeItemID)) {
            // Closed while the ad runs; SetRewared sets it again from CanUse.
            P::SetEnabled(button, false);
            ADMobManager::Instance()->ShowAD(this);
        } else {
            DoReward();
        }
        return;
    }
    // Purchases at counts 0, 1 and 2 go through the confirm box; from the fourth on the price is
    // taken here without asking.
    if ((item->storeItemID == ID::GoldBuff || item->storeItemID == ID::Speed3x) && item->purchaseCount > 2) {
        DataManager* data = DataManager::Instance();
        const int64_t price = static_cast<int64_t>(item->needAmount);
        if (data->IsEnoughAsset(item->needAsset, price)) {
            // Charged before the goods are given, and only after IsEnoughAsset has passed for the
            // same price.
            data->UpdateAsset(item->needAsset, -price);
            GetPurchasedItem();
        } else {
            MessageBoxManager::Instance()->Show(this, eMessageBoxType::NotEnoughAssetConfirm, item->needAsset, price, true);
        }
        return;
    }
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::PurchaseConfirm, item, true);
}

void StoreItem::DoReward() {
    if (!item) return;
    // Comes before the refresh, so that the row at once shows the cooldown that has just started.
    item->DoUse(true);
    UpdateTimeItemInfo();
    if (MissionManager::GetCurrentMissionID() == eMissionID::FreeGameSpeedUse) {
        SelectArrow::DoHide();
        MissionManager::SetCompleteCurrentMission(true);
    }
    // Depends on the enum order: assets up to HonorPoint are credited directly. The rest wait for
    // a server check, whose reply lets OnResult open a random box; buffs were already added by
    // DoUse.
    if (static_cast<int>(item->returnAsset) <= static_cast<int>(A::HonorPoint)) {
        DataManager::Instance()->UpdateAsset(item->returnAsset, item->GetReturnAmount());
        return;
    }
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::JustCheckConnect);
}

void StoreItem::SetRewared() {
    if (!item) return;
    item->DoUse(true);
    UpdateTimeItemInfo();
    // Read after DoUse, so the new useTime already counts.
    P::SetEnabled(button, item->CanUse());
}

void StoreItem::OnResult(eServerAPIType apiType, eServerResult result, const std::any&) {
    if (apiType != eServerAPIType::JustCheckConnect || !item) return;
    if (result != eServerResult::OK) {
        // A failed check gives no box and makes the free box rows usable again.
        StoreUI::SetEnableFreeRandomBoxItem(true);
        return;
    }
    if (item->returnAsset == A::RandomBox) GetRandomItem();
}

// Draws the item into retitem and shows it. Boxes marked AS roll their quality anew on each call,
// the others have a fixed one.
void StoreItem::GetRandomItem() {
    if (!item) return;
    ItemData* items = ItemData::Instance();
    switch (item->storeItemID) {
        case ID::RandomRuneB: retitem = items->GetRandomRune(eItemQuality::B); break;
        case ID::RandomWeaponB: retitem = items->GetRandomWeapon(eItemQuality::B, false); break;
        case ID::RandomArmorB: retitem = items->GetRandomArmor(eItemQuality::B, false); break;
        case ID::RandomAccessoryB: retitem = items->GetRandomAccessory(eItemQuality::B); break;
        case ID::RandomJewel1: retitem = items->GetRandomJewel(eItemQuality::A); break;
        case ID::RandomRuneAS1:
        case ID::RandomRuneAS2: retitem = items->GetRandomRune(RollAS()); break;
        case ID::RandomWeaponAS1:
        case ID::RandomWeaponAS2: retitem = items->GetRandomWeapon(RollAS(), false); break;
        case ID::RandomArmorAS1:
        case ID::RandomArmorAS2: retitem = items->GetRandomArmor(RollAS(), false); break;
        case ID::RandomAccessoryAS1:
        case ID::RandomAccessoryAS2: retitem = items->GetRandomAccessory(RollAS()); break;
        case ID::RandomJewel2:
        case ID::RandomJewel3: retitem = items->GetRandomJewel(RollAS()); break;
        // Clears the item of an earlier box, which would otherwise be shown again.
        default: retitem.reset(); break;
    }
    if (!retitem) return;  // an empty loot table gives nothing to show
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::RandomBoxOpen, retitem);
}

// Runs once the purchase is settled, from the direct charge or from a confirmed box. Goods the row
// can give are handled first; DoPurchase then counts the purchase and applies the offer's own
// effects.
void StoreItem::GetPurchasedItem() {
    if (!item) return;
    const A asset = item->returnAsset;
    if (asset == A::Speed || asset == A::Speed3X || item->storeItemID == ID::GoldBuff || item->storeItemID == ID::Speed3x) {
        item->DoUse(true);
    } else if (asset == A::Gold || asset == A::Silver || asset == A::ResetTicket) {
        DataManager::Instance()->UpdateAsset(asset, item->GetReturnAmount());
    } else if (asset == A::Item && item->returnAssetInfo) {
        const AssetInfoClass& info = *item->returnAssetInfo;
        // Looked up only for the mail title. If it is missing, the mail still goes out with an
        // empty title, since the entry is built from returnAssetInfo.
        ItemInfo::Ptr template_ = ItemData::Instance()->GetItem(info.itemID);
        AssetInfoClass entry;
        entry.assetType = A::Item;
        entry.itemID = info.itemID;
        entry.itemQuility = info.itemQuility;
        entry.amount = info.amount;
        // The item name is already in the player's language.
        Util::SendMail(template_ ? template_->GetItemName(false) : std::string(), entry);
    } else if (asset == A::RandomBox) {
        GetRandomItem();
    }
    // Called for every offer, also those without a branch above: ticket caps, packages and island
    // goods take effect in here.
    item->DoPurchase();
    // Items arrive by mail, so their toast says so.
    const std::string_view format = asset == A::Item ? Locale::Key("{0}를 메일로 발송했습니다.") : Locale::Key("{0}를 구입했습니다.");
    Toast::Show(eToastType::NormalMessage, Format::Str(Locale::Text(format), item->GetItemTitle(true)), 0, 2.3f);
    UpdateButtonAmount();
    StoreUI::UpdateItem();
}

void StoreItem::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    // The free boxes are enabled again whatever way the reward box was closed. A purchase goes on
    // only after Confirm; other boxes, such as the one for missing funds, need no action.
    if (messageBoxType == eMessageBoxType::RandomBoxOpen) {
        StoreUI::SetEnableFreeRandomBoxItem(true);
    } else if (messageBoxType == eMessageBoxType::PurchaseConfirm && result == eMessageBoxResult::Confirm) {
        GetPurchasedItem();
    }
}
